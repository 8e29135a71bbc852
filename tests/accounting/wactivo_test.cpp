#include "accounting/wactivo.h"

#include <gtest/gtest.h>
#include <string>

#include "conactivos.h"

namespace {

using W = Activo_Window;

// The asset dialog over the fixture's type and one asset on file: key A1,
// "Escritorio".
class ActivoVentanaTest : public ActivosTest {
protected:
  void SetUp() override {
    ActivosTest::SetUp();
    if (HasFatalFailure()) return;
    ejecutaAdmin(
        "insert into activo (depreciacionid, activoclave, activodescripcion, localizacion, "
        "activonoserie, fecinicio_depconta, fecinicio_depfiscal, monedaid) values (" +
        tipo + ", 'A1', 'Escritorio', 'Oficina', 'S-1', '2024-03-05', '2024-03-05', 'MN')");
    activo.Clear();
    ventana = new W(caja);
    ventana->create();
    lista = busca<FXList>(ventana);
  }
  void TearDown() override {
    delete ventana;
    ActivosTest::TearDown();
  }

  FXComboBox* desplegableDe(const char* etiqueta) { return campoDe<FXComboBox>(ventana, etiqueta); }
  FXTextField* campo(const char* etiqueta) { return campoDe(ventana, etiqueta); }
  // The date fields stand in a frame with their calendar button.
  FXTextField* fecha(const char* etiqueta) {
    auto* etiquetaFecha =
        busca<FXLabel>(ventana, [etiqueta](FXLabel* l) { return l->getText() == etiqueta; });
    return etiquetaFecha ? dynamic_cast<FXTextField*>(etiquetaFecha->getNext()->getFirst()) : nullptr;
  }
  FXText* descripcion() { return busca<FXText>(ventana); }

  // Every field of a new asset, leaving out what the case names.
  void llenaNuevo(bool conMetodo = true, bool conDepartamento = true) {
    manda(ventana, W::ID_CLEAR);
    escribe(campo("Clave:"), "V1");
    descripcion()->setText("Camioneta de reparto");
    elige(desplegableDe("Depreciación:"), 0);
    escribe(campo("Valor :"), "1234567.89");
    escribe(campo("Localización:"), "Matriz");
    escribe(campo("No. de Serie:"), "3N1AB");
    escribe(campo("Monto Original:"), "1234567.89");
    elige(desplegableDe("Moneda:"), 1);
    if (conDepartamento) elige(desplegableDe("Departamento:"), 2);
    escribe(fecha("Fecha Inicio Depreciación Contable:"), "5/3/2024");
    escribe(campo("Tasa Contable de Depreciación:"), "25");
    if (conMetodo) elige(desplegableDe("Metodo de Depreciación Contable:"), 1);
    escribe(fecha("Fecha Inicio Depreciación Fiscal:"), "05/03/2024");
    elige(desplegableDe("Metodo de Depreciación Fiscal:"), 0);
  }

  W* ventana = nullptr;
  FXList* lista = nullptr;
};

TEST_F(ActivoVentanaTest, LaLineaDeLaListaEsClaveBlancoDescripcion) {
  ASSERT_EQ(lista->getNumItems(), 1);
  EXPECT_EQ(lista->getItemText(0), "A1 Escritorio");
}

// Each missing choice is refused with its own message; nothing is stored.
TEST_F(ActivoVentanaTest, SinDepartamentoOSinMetodoSeRechaza) {
  struct Caso {
    bool metodo;
    bool departamento;
    const char* mensaje;
  };
  for (const Caso& c : {Caso{true, false, "No ha especificado el departemanto"},
                        Caso{false, true, "El metodo de depreciacion contable no puede ser nulo"}}) {
    llenaNuevo(c.metodo, c.departamento);
    manda(ventana, W::ID_AGREGAR);
    EXPECT_EQ(cajasNuevas(), (Cajas{{"Error en Validación", c.mensaje}}));
  }
  EXPECT_EQ(consulta("select count(*) from activo"), "1");
}

// The start date typed d/m/yyyy is stored as that day and reads back
// without leading zeros, however it was typed; the amount keeps its cents.
TEST_F(ActivoVentanaTest, RegistraYLeeLaFechaYElMontoComoSeCapturaron) {
  llenaNuevo();
  respuestas.respondeSi();
  manda(ventana, W::ID_AGREGAR);
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Activos", "Registrar ?"}}));
  const std::string id = consulta("select max(activoid) from activo");
  EXPECT_EQ(
      consulta(
          "select fecinicio_depconta || ' ' || fecinicio_depfiscal || ' ' || montooriginal || ' ' "
          "|| actmetododepreconta || ' ' || departamento || ' ' || monedaid from activo where activoid = " +
          id),
      "2024-03-05 2024-03-05 1234567.89 1 2 MN");
  EXPECT_EQ(lista->getNumItems(), 2);
  EXPECT_EQ(lista->getItemText(lista->getCurrentItem()), "V1 Camioneta de reparto");

  manda(ventana, W::ID_CLEAR);
  escribe(campo("Identificación:"), id.c_str());
  manda(ventana, W::ID_FIND);
  EXPECT_EQ(muestra(fecha("Fecha Inicio Depreciación Contable:")), "5/3/2024");
  EXPECT_EQ(muestra(fecha("Fecha Inicio Depreciación Fiscal:")), "5/3/2024");
  EXPECT_EQ(muestra(campo("Monto Original:")), "1234567.89");
  EXPECT_EQ(descripcion()->getText(), "Camioneta de reparto");
  EXPECT_EQ(desplegableDe("Departamento:")->getCurrentItem(), 2);

  // Read back unchanged, it is not saved again.
  manda(ventana, W::ID_AGREGAR);
  EXPECT_TRUE(cajasNuevas().empty());
}

// A text longer than its column is refused, never cut.
TEST_F(ActivoVentanaTest, TextosMasLargosQueSuColumnaSeRechazan) {
  struct Caso {
    const char* etiqueta;
    int largo;
    const char* mensaje;
  };
  for (const Caso& c : {Caso{"Clave:", 21, "La clave no puede pasar de 20 caracteres"},
                        Caso{"No. de Serie:", 21, "El número de serie no puede pasar de 20 caracteres"},
                        Caso{"Localización:", 51, "La localización no puede pasar de 50 caracteres"}}) {
    llenaNuevo();
    escribe(campo(c.etiqueta), std::string(c.largo, 'x').c_str());
    manda(ventana, W::ID_AGREGAR);
    EXPECT_EQ(cajasNuevas(), (Cajas{{"Error en Validación", c.mensaje}})) << c.etiqueta;
  }
  llenaNuevo();
  descripcion()->setText(std::string(256, 'd').c_str());
  manda(ventana, W::ID_AGREGAR);
  EXPECT_EQ(cajasNuevas(),
            (Cajas{{"Error en Validación", "La descripción no puede pasar de 255 caracteres"}}));
  EXPECT_EQ(consulta("select count(*) from activo"), "1");
}

TEST_F(ActivoVentanaTest, UnIdentificadorQueNoExisteVaciaElDialogo) {
  lista->setCurrentItem(0);
  manda(ventana, W::ID_ACTIVO);
  EXPECT_EQ(muestra(campo("Clave:")), "A1");
  escribe(campo("Identificación:"), "999");
  manda(ventana, W::ID_FIND);
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Activos", "Registro NO encontrado"}}));
  EXPECT_EQ(muestra(campo("Clave:")), "");
  EXPECT_EQ(desplegableDe("Depreciación:")->getCurrentItem(), -1);
}

}  // namespace

namespace {

// A catalog the user may not read leaves the dialog open and empty, with
// the reason shown, instead of a failure nobody handles.
TEST_F(ActivosTest, UnCatalogoQueNoSeLeeSeMuestraAlAbrir) {
  ejecutaAdmin("revoke select on activo from usuarios");
  Activo_Window ventana(caja);
  ventana.create();
  const Cajas mostradas = cajasNuevas();
  ASSERT_EQ(mostradas.size(), 1u);
  EXPECT_EQ(mostradas[0].first, "Error en Validación");
  EXPECT_EQ(busca<FXList>(&ventana)->getNumItems(), 0);
}

}  // namespace
