#include "loans/wtipoprestamo.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "accounting/wbusqueda.h"
#include "foundation/mdiarray.h"
#include "loans/catalogo_prestamos.h"
#include "shell/cajatest.h"
#include "support/captura.h"

namespace {

using VentanaTipo = TipoPrestamo_Window;

// Positions of the fixture's chart in the catalog (it lists by code).
constexpr int kAcumula = 0;
constexpr int kAfectable = 1;
constexpr int kIntereses = 2;

// A chart of three accounts, two formulas, two purposes, two movement types
// and one loan type ("B", whose guarantee deposit account and guarantee
// movement are not in the catalog), and the window opened through its
// command by a user who holds its module.
class TipoPrestamoVentanaTest : public CajaTest {
protected:
  void SetUp() override {
    CajaTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(
        "insert into catalogo_ctas (cuentaid, identificacion, cuentanombre, tipo_cta, naturaleza) values"
        " ('1-03-00', '1', 'Cartera de credito', 'C', 'D'),"
        " ('1-03-01', '1', 'Cartera vigente de consumo con garantia', 'A', 'D'),"
        " ('5-01-01', '5', 'Intereses', 'A', 'A')");
    ejecuta(
        "insert into calculo (calculoid, descripcioncalculo, formula) values (901, 'Saldos insolutos', "
        "'S*D*T/36000'), (902, 'Moratorio', 'S*D*M/36000')");
    ejecuta("insert into finalidades values ('01', 'Consumo'), ('02', 'Vivienda')");
    ejecuta(
        "insert into tipomovimiento (tipomovimientoid, desctipomovimiento) values ('01', 'Ahorro'),"
        " ('03', 'Garantia liquida')");
    ejecuta(
        "insert into tipoprestamo (tipoprestamoid, desctipoprestamo, cuentaactivo, cuentagarantiadeudor,"
        " aplicaivaprestamo, diastraspasoavencida, calculonormalid, calculomoraid, clavefinalidad, "
        "montominimo,"
        " estatus, clavemovigarantia) values ('B', 'Consumo', rpad('1-03-01', 24), '9-99', 'S', 90, 902, 901,"
        " '02', 500, 1, '09')");
    ingresaCon({"0208"});
    pulsa(Caja::ID_TIPOPRESTAMOS);
    ASSERT_EQ(ventanas().size(), 1u);
    ventana = dynamic_cast<VentanaTipo*>(ventanas()[0]);
    ASSERT_NE(ventana, nullptr);
    lista = busca<FXList>(ventana);
  }

  void manda(FXSelector id) { ventana->handle(ventana, FXSEL(SEL_COMMAND, id), nullptr); }
  // Picks an item as a user does; the window hears of it.
  static void elige(FXComboBox* desplegado, int posicion) {
    desplegado->setCurrentItem(posicion);
    desplegado->getTarget()->handle(desplegado, FXSEL(SEL_COMMAND, desplegado->getSelector()), nullptr);
  }
  FXComboBox* desplegableDe(const char* etiqueta) { return campoDe<FXComboBox>(ventana, etiqueta); }
  std::vector<FXComboBox*> cuentas() {
    return todos<FXComboBox>(ventana, [](FXComboBox* c) {
      const FXSelector id = c->getSelector();
      return (id >= VentanaTipo::ID_CUENTAACTIVO && id <= VentanaTipo::ID_CUENTAPROVISIONIVA) ||
             id == VentanaTipo::ID_ORDENDEUDORNORMALBONIFICADO ||
             id == VentanaTipo::ID_ORDENACREDORNORMALBONIFICADO;
    });
  }
  // The search button behind a row's drop-down, pressed; the search itself
  // is run by the script given.
  void buscaCuenta(const char* etiqueta, std::function<FXuint(FXDialogBox&)> guion) {
    auto* boton = dynamic_cast<FXButton*>(desplegableDe(etiqueta)->getNext());
    ASSERT_NE(boton, nullptr);
    respuestas.alEjecutar(std::move(guion));
    boton->getTarget()->handle(boton, FXSEL(SEL_COMMAND, boton->getSelector()), nullptr);
  }
  void tilda(const char* etiqueta, bool valor) {
    FXCheckButton* casilla = campoDe<FXCheckButton>(ventana, etiqueta);
    casilla->setCheck(valor);
    casilla->getTarget()->handle(casilla, FXSEL(SEL_COMMAND, casilla->getSelector()), nullptr);
  }
  // Everything a new type needs but its minimum amount.
  void llenaNuevo() {
    manda(VentanaTipo::ID_CLEAR);
    teclea(ventana, "Clave:", "N");
    teclea(ventana, "Descripción:", "Credito d'Nomina");
    teclea(ventana, "Tasa Int. Normal:", "24.5");
    for (FXComboBox* fila : cuentas()) elige(fila, kAfectable);
    // The days field stands before its caption.
    teclea(dynamic_cast<FXTextField*>(
               busca<FXLabel>(ventana,
                              [](FXLabel* l) { return l->getText() == "Dias para traspasar a Vencida"; })
                   ->getPrev()),
           "90");
    elige(desplegableDe("Calculo Normal de Default:"), 0);
    elige(desplegableDe("Calculo Morat. de Default:"), 1);
    elige(desplegableDe("Finalidad de Default:"), 0);
    elige(desplegableDe("Mov. Garantía:"), 1);
    tilda("Aplica IVA:", true);
    tilda("Estatus:", true);
    teclea(ventana, "Monto Maximo:", "50000");
  }
  std::string columna(const char* nombre, const char* clave) {
    return consulta(std::string("select ") + nombre + "::text from tipoprestamo where tipoprestamoid = '" +
                    clave + "'");
  }

  VentanaTipo* ventana = nullptr;
  FXList* lista = nullptr;
};

TEST_F(TipoPrestamoVentanaTest, ElComandoAbreUnaSolaVentanaConLaListaDeTipos) {
  EXPECT_EQ(mdiArray[VentanaTipo::kBandera], 1);
  pulsa(Caja::ID_TIPOPRESTAMOS);
  EXPECT_EQ(ventanas().size(), 1u);
  ASSERT_EQ(lista->getNumItems(), 1);
  EXPECT_EQ(lista->getItemText(0), "Consumo");
  EXPECT_TRUE(tipoprestamo.IsNew());
  EXPECT_EQ(cuentas().size(), 26u);
  FXComboBox* movimientos = desplegableDe("Mov. Garantía:");
  ASSERT_EQ(movimientos->getNumItems(), 2);
  EXPECT_EQ(movimientos->getItemText(1), "03 Garantia liquida");
  // The code cut to 18 characters, two blanks, the name cut to 29.
  EXPECT_EQ(cuentas()[0]->getItemText(kAfectable),
            FXString("1-03-01") + FXString(' ', 13) + "Cartera vigente de consumo co");
  cierraVentanas();
  EXPECT_EQ(mdiArray[VentanaTipo::kBandera], 0);
}

TEST_F(TipoPrestamoVentanaTest, UnTipoNuevoSeRevisaSeRegistraYQuedaElegido) {
  manda(VentanaTipo::ID_CLEAR);
  manda(VentanaTipo::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "No ha capturado la descripción"}}));

  respuestas.cajas.clear();
  llenaNuevo();
  manda(VentanaTipo::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "El monto minimo debe ser mayo que cero"}}));

  respuestas.cajas.clear();
  teclea(ventana, "Monto Minimo:", "1000");
  respuestas.respondeNo();
  manda(VentanaTipo::ID_AGREGAR);
  EXPECT_EQ(cuenta("tipoprestamo"), 1);
  EXPECT_EQ(desplegableDe("Método de Amortización:")->getText(), "Pagos fijos") << "a new type's default";
  elige(desplegableDe("Método de Amortización:"), 2);
  respuestas.respondeSi();
  manda(VentanaTipo::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Tipo de Prestamo", "Registrar ?"}, {"Tipo de Prestamo", "Registrar ?"}}));
  EXPECT_EQ(
      consulta("select concat_ws('|', tipoprestamoid, desctipoprestamo, tasa_normal, rtrim(cuentaactivo),"
               " rtrim(ordenacredornormalbonificado), rtrim(cuentaprovisioniva), aplicaivaprestamo,"
               " diastraspasoavencida,"
               " calculonormalid, calculomoraid, clavefinalidad, montomaximo, montominimo, estatus,"
               " clavemovigarantia, metodoamortizacion)"
               " from tipoprestamo where tipoprestamoid = 'N'"),
      "N  |Credito d'Nomina|24.5000|1-03-01|1-03-01|1-03-01|S|90|901|902|01 |50000.00|1000.00|1|03|G");
  // The list is in key order: the new type is second, and chosen.
  ASSERT_EQ(lista->getNumItems(), 2);
  EXPECT_EQ(lista->getCurrentItem(), 1);
  EXPECT_EQ(lista->getItemText(1), "Credito d'Nomina");
  EXPECT_FALSE(tipoprestamo.IsNew());
  EXPECT_EQ(Catalogo::TipoPrestamo.size(), 2u);
}

// An account the cached chart can't post to is refused by the record's Check.
// The amount limits are read as amounts, thousands separators included;
// text that is not one is refused naming its field, and nothing is stored.
TEST_F(TipoPrestamoVentanaTest, LosLimitesDelTipoSonImportesOSeRechazan) {
  for (const char* campo : {"Monto Maximo", "Monto Minimo"}) {
    llenaNuevo();
    teclea(ventana, "Monto Maximo:", "1,234,567.89");
    teclea(ventana, "Monto Minimo:", "1,234.56");
    teclea(ventana, (std::string(campo) + ":").c_str(), "12abc");
    respuestas.respondeSi();
    manda(VentanaTipo::ID_AGREGAR);
    EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", std::string("El campo \"") + campo +
                                                          "\" no tiene un importe válido: 12abc"}}));
    EXPECT_EQ(cuenta("tipoprestamo"), 1) << campo;
    respuestas.cajas.clear();
  }
  teclea(ventana, "Monto Minimo:", "1,234.56");
  respuestas.respondeSi();
  manda(VentanaTipo::ID_AGREGAR);
  EXPECT_EQ(columna("concat_ws('|', montomaximo, montominimo)", "N"), "1234567.89|1234.56");
}

TEST_F(TipoPrestamoVentanaTest, UnaCuentaAcumulativaSeRechaza) {
  llenaNuevo();
  teclea(ventana, "Monto Minimo:", "1000");
  elige(cuentas()[0], kAcumula);
  manda(VentanaTipo::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "La cuenta de activo debe ser afectable"}}));
  EXPECT_EQ(cuenta("tipoprestamo"), 1);
}

// Picked from the list the type shows whole; unchanged, it saves nothing;
// changed, it asks, saves only to its row and keeps its place in the list.
// An account the chart doesn't hold shows no item and is saved as it was.
TEST_F(TipoPrestamoVentanaTest, UnTipoElegidoSeMuestraYSeGuardaAlCambiar) {
  lista->setCurrentItem(0);
  manda(VentanaTipo::ID_TIPOPRESTAMO);
  EXPECT_EQ(muestra(ventana, "Clave:"), "B  ");
  EXPECT_EQ(muestra(ventana, "Descripción:"), "Consumo");
  EXPECT_EQ(muestra(ventana, "Monto Minimo:"), "500.00");
  capturaVentana(*ventana, "tipoprestamo.png");
  EXPECT_EQ(desplegableDe("Calculo Normal de Default:")->getCurrentItem(), 1);
  EXPECT_EQ(desplegableDe("Calculo Morat. de Default:")->getCurrentItem(), 0);
  EXPECT_EQ(desplegableDe("Finalidad de Default:")->getCurrentItem(), 1);
  EXPECT_TRUE(campoDe<FXCheckButton>(ventana, "Aplica IVA:")->getCheck());
  EXPECT_TRUE(campoDe<FXCheckButton>(ventana, "Estatus:")->getCheck());
  EXPECT_EQ(desplegableDe("Activo:")->getCurrentItem(), kAfectable);
  EXPECT_EQ(desplegableDe("Garantia Deudor:")->getCurrentItem(), -1);
  EXPECT_EQ(desplegableDe("Garantia Deudor:")->getText(), "");
  EXPECT_EQ(desplegableDe("Mov. Garantía:")->getCurrentItem(), -1);

  manda(VentanaTipo::ID_AGREGAR);
  EXPECT_TRUE(cajas().empty());

  teclea(ventana, "Descripción:", "Consumo ordinario");
  tilda("Estatus:", false);
  manda(VentanaTipo::ID_AGREGAR);
  // The rest of its Check passes: the stored type lacks its other accounts.
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "Falta capturar Cuenta de Activo Vencido"}}));
  respuestas.cajas.clear();
  for (FXComboBox* fila : cuentas())
    if (fila->getCurrentItem() < 0 && fila != desplegableDe("Garantia Deudor:")) elige(fila, kAfectable);
  respuestas.respondeSi();
  manda(VentanaTipo::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Tipo de Prestamo", "Guardar cambios realizados ?"}}));
  EXPECT_EQ(columna("desctipoprestamo", "B"), "Consumo ordinario");
  EXPECT_EQ(columna("estatus", "B"), "0");
  EXPECT_EQ(columna("cuentagarantiadeudor", "B"), "9-99");
  EXPECT_EQ(columna("clavemovigarantia", "B"), "09");
  EXPECT_EQ(columna("rtrim(cuentaactivovencida)", "B"), "1-03-01");
  EXPECT_EQ(lista->getCurrentItem(), 0);
  EXPECT_EQ(lista->getItemText(0), "Consumo ordinario");
}

// The search opens on the row's account; the account chosen there shows in
// the row's drop-down and is saved. A search closed leaves the row as it was.
TEST_F(TipoPrestamoVentanaTest, UnaCuentaBuscadaQuedaEnSuFilaYSeGuarda) {
  llenaNuevo();
  teclea(ventana, "Monto Minimo:", "1000");
  int abiertaEn = -1;
  buscaCuenta("Activo Vencida:", [&abiertaEn](FXDialogBox& d) -> FXuint {
    auto* lista = busca<FXList>(&d);
    abiertaEn = lista->getCurrentItem();
    lista->setCurrentItem(kIntereses);
    d.handle(&d, FXSEL(SEL_COMMAND, Busqueda_Window::ID_LISTA), nullptr);
    d.handle(&d, FXSEL(SEL_COMMAND, Busqueda_Window::ID_ACEPTAR), nullptr);
    return 1;
  });
  EXPECT_EQ(abiertaEn, kAfectable);
  EXPECT_EQ(desplegableDe("Activo Vencida:")->getCurrentItem(), kIntereses);
  buscaCuenta("Cta. de IVA:", [](FXDialogBox& d) -> FXuint {
    busca<FXList>(&d)->setCurrentItem(kIntereses);
    d.handle(&d, FXSEL(SEL_COMMAND, Busqueda_Window::ID_LISTA), nullptr);
    return 0;
  });
  EXPECT_EQ(desplegableDe("Cta. de IVA:")->getCurrentItem(), kAfectable);

  respuestas.respondeSi();
  manda(VentanaTipo::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Tipo de Prestamo", "Registrar ?"}}));
  EXPECT_EQ(columna("rtrim(cuentaactivovencida)", "N"), "5-01-01");
  EXPECT_EQ(columna("rtrim(cuentaiva)", "N"), "1-03-01");
}

TEST_F(TipoPrestamoVentanaTest, BuscarYBorrarPorClave) {
  teclea(ventana, "Clave:", "Z");
  manda(VentanaTipo::ID_FIND);
  EXPECT_EQ(cajas(), (Cajas{{"Tipo de Prestamo", "Registro NO encontrado"}}));
  EXPECT_EQ(muestra(ventana, "Clave:"), "");

  respuestas.cajas.clear();
  teclea(ventana, "Clave:", "");  // three blanks: the first type the server lists
  manda(VentanaTipo::ID_FIND);
  EXPECT_TRUE(cajas().empty());
  EXPECT_EQ(muestra(ventana, "Descripción:"), "Consumo");

  teclea(ventana, "Clave:", "Z");
  manda(VentanaTipo::ID_BORRAR);
  EXPECT_TRUE(cajas().empty()) << "a key without a row only empties the form";
  EXPECT_EQ(muestra(ventana, "Descripción:"), "");

  teclea(ventana, "Clave:", "B");
  respuestas.respondeNo();
  manda(VentanaTipo::ID_BORRAR);
  EXPECT_EQ(cuenta("tipoprestamo"), 1);
  EXPECT_EQ(muestra(ventana, "Descripción:"), "Consumo");
  respuestas.respondeSi();
  manda(VentanaTipo::ID_BORRAR);
  EXPECT_EQ(cajas(), (Cajas{{"Tipo de Prestamo", "Borrar el registro ?"},
                            {"Tipo de Prestamo", "Borrar el registro ?"}}));
  EXPECT_EQ(cuenta("tipoprestamo"), 0);
  EXPECT_EQ(lista->getNumItems(), 0);
  EXPECT_EQ(muestra(ventana, "Descripción:"), "");
  EXPECT_TRUE(tipoprestamo.IsNew());
}

}  // namespace
