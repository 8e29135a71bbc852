#include "groups/wgrupo.h"

#include <fxkeys.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/grupo.h"
#include "groups/wintegrante.h"
#include "groups/wintegrantesgrupo.h"
#include "support/teclado.h"
#include "ventanagrupos.h"

namespace {

class GruposCajaTest : public GruposVentanaTest {
protected:
  void SetUp() override {
    GruposVentanaTest::SetUp();
    if (HasFatalFailure()) return;
    ejecutaAdmin("insert into grupo (grupo) values ('Mujeres del Valle')");
    preparaCon({"0449"});
    pulsa(Caja::ID_GRUPOS);
    ASSERT_EQ(ventanas().size(), 1u);
    ventana = ventanas()[0];
    tabla = busca<FXTable>(ventana);
    ASSERT_NE(tabla, nullptr);
  }
  void manda(FXSelector id, void* datos = nullptr) {
    ventana->handle(ventana, FXSEL(SEL_COMMAND, id), datos);
  }
  void eligeFila(int fila) {
    FXTablePos posicion{fila, 0};
    manda(Grupo_Window::ID_GRUPO, &posicion);
  }
  std::string guardado(const std::string& nombre) {
    return consulta("select count(*) from grupo where rtrim(grupo) = '" + nombre + "'");
  }

  FXMDIChild* ventana = nullptr;
  FXTable* tabla = nullptr;
};

// What a new name becomes: stored (a short one filled out to three
// characters), refused when empty or longer than the record keeps, or left
// alone when the question is declined.
TEST_F(GruposCajaTest, UnNombreNuevoSeRegistraOSeRechazaConSuMensaje) {
  EXPECT_EQ(ventana->getTitle(), "Grupos");
  EXPECT_EQ(columna(tabla, 1), (std::vector<std::string>{"Mujeres del Valle"}));
  pulsa(Caja::ID_GRUPOS);
  EXPECT_EQ(ventanas().size(), 1u) << "un segundo comando no abre otra ventana";

  struct Caso {
    const char* nombre;
    bool acepta;
    Cajas cajas;
    const char* almacenado;  // as the server keeps it, or null when nothing is stored
  };
  const std::vector<Caso> casos = {
      {"LOS PINOS", true, {{"Grupo", "Registrar ?"}}, "LOS PINOS"},
      {"", true, {{"Error en Validación", "No se especifico la descripcion"}}, nullptr},
      {"AB", true, {{"Grupo", "Registrar ?"}}, "AB "},
      {"LOS CEDROS", false, {{"Grupo", "Registrar ?"}}, nullptr},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ",
       true,
       {{"Error en Validación", "El nombre del grupo no puede pasar de 25 caracteres"}},
       nullptr},
  };
  for (const Caso& c : casos) {
    const std::string antes = consulta("select count(*) from grupo");
    manda(Grupo_Window::ID_CLEAR);
    escribe(ventana, "Grupo:", c.nombre);
    c.acepta ? respuestas.respondeSi() : respuestas.respondeNo();
    manda(Grupo_Window::ID_AGREGAR);
    EXPECT_EQ(nuevasCajas(), c.cajas) << c.nombre;
    if (!c.almacenado) {
      EXPECT_EQ(consulta("select count(*) from grupo"), antes) << c.nombre;
      continue;
    }
    EXPECT_EQ(
        consulta("select '[' || grupo || ']' from grupo where grupoid = (select max(grupoid) from grupo)"),
        "[" + std::string(c.almacenado) + "]");
    EXPECT_EQ(muestra(ventana, "Identificador:"), consulta("select max(grupoid) from grupo")) << c.nombre;
    EXPECT_EQ(tabla->getNumRows(), std::stoi(consulta("select count(*) from grupo")));
  }
}

// A group chosen in the table is edited and deleted after its question; an
// identifier that does not exist only clears the fields.
TEST_F(GruposCajaTest, UnGrupoElegidoSeCambiaYSeBorra) {
  eligeFila(0);
  EXPECT_EQ(muestra(ventana, "Grupo:"), "Mujeres del Valle");
  escribe(ventana, "Grupo:", "Mujeres del Monte");
  respuestas.respondeSi();
  manda(Grupo_Window::ID_AGREGAR);
  EXPECT_EQ(nuevasCajas(), (Cajas{{"Grupo", "Guardar cambios realizados ?"}}));
  EXPECT_EQ(guardado("Mujeres del Monte"), "1");

  escribe(ventana, "Identificador:", "999");
  manda(Grupo_Window::ID_BORRAR);
  EXPECT_EQ(nuevasCajas(), Cajas{});
  EXPECT_EQ(muestra(ventana, "Identificador:"), "0");

  eligeFila(0);
  respuestas.respondeSi();
  manda(Grupo_Window::ID_BORRAR);
  EXPECT_EQ(nuevasCajas(), (Cajas{{"Grupo", "Borrar el registro ?"}}));
  EXPECT_EQ(consulta("select count(*) from grupo"), "0");
  EXPECT_EQ(tabla->getNumRows(), 0) << "sin grupos la tabla no muestra los que habia";
}

// Members are added through the member form from the group's member table,
// each with a role, once the form shows whose record it is (Enter in the
// key, or a first "Aceptar" that only shows it); a member already in the
// group gets the server's message, a key of no member stores nothing, and
// a removal asks first.
TEST_F(GruposCajaTest, LosIntegrantesSeAgreganConSuCargoYSeQuitanPreguntando) {
  eligeFila(0);
  const std::string grupoId = consulta("select grupoid from grupo");
  struct Alta {
    const char* clave;
    int cargo;   // position in the role list, -1 for none chosen
    bool enter;  // Enter in the key, or "Aceptar" twice
    Cajas cajas;
  };
  const char* const kRevise = "Revise los datos del socio y pulse Aceptar.";
  const std::vector<Alta> altas = {
      {"0002", 0, true, {{"Nuevo integrante", "Integrante agregado pulse cerrar."}}},
      {"0003", 1, true, {{"Nuevo integrante", "Integrante agregado pulse cerrar."}}},
      {"0001",
       -1,
       false,
       {{"Nuevo integrante", kRevise}, {"Nuevo integrante", "Integrante agregado pulse cerrar."}}},
      {"0003", 4, true, {{"Error en Validación", "El socio 0003 ya es integrante del grupo"}}},
      {"9999",
       0,
       true,
       {{"Error en Validación", "No existe el socio 9999"},
        {"Error en Validación", "No se especifico la clave del socio"}}},
  };
  std::vector<std::vector<std::string>> tablas;
  respuestas.alEjecutar([&](FXDialogBox& integrantes) -> FXuint {
    integrantes.create();
    FXTable* miembros = busca<FXTable>(&integrantes);
    for (const Alta& alta : altas) {
      respuestas.alEjecutar([&](FXDialogBox& forma) -> FXuint {
        forma.create();
        escribe(&forma, "Clave:", alta.clave);
        if (alta.enter) pulsaTecla(*campoDe(&forma, "Clave:"), KEY_Return);
        auto* cargos = campoDe<FXComboBox>(&forma, "Puesto en el grupo:");
        if (alta.cargo >= 0) {
          cargos->setCurrentItem(alta.cargo);
          forma.handle(cargos, FXSEL(SEL_COMMAND, Integrante_Window::ID_CARGOGRUPO), nullptr);
        }
        for (int veces = alta.enter ? 1 : 2; veces > 0; --veces) {
          forma.handle(&forma, FXSEL(SEL_COMMAND, Integrante_Window::ID_AGREGAR), nullptr);
          // The first press shows the member's name beside the key.
          const auto* nombre = dynamic_cast<FXTextField*>(campoDe(&forma, "Clave:")->getNext()->getNext());
          if (veces == 2) {
            EXPECT_FALSE(nombre->getText().empty());
          }
        }
        EXPECT_EQ(nuevasCajas(), alta.cajas) << alta.clave;
        return 0;
      });
      integrantes.handle(&integrantes, FXSEL(SEL_COMMAND, integrantesgrupo_Window::ID_AGREGAR), nullptr);
      tablas.push_back(columna(miembros, 3));
    }
    EXPECT_EQ(columna(miembros, 1), (std::vector<std::string>{"0002", "0003", "0001", "", ""}));

    for (const int fila : {4, 0}) {
      FXTablePos posicion{fila, 1};
      if (fila == 0) respuestas.respondeSi();
      integrantes.handle(miembros, FXSEL(SEL_DOUBLECLICKED, integrantesgrupo_Window::ID_TABLA), &posicion);
    }
    EXPECT_EQ(nuevasCajas(), (Cajas{{"Grupo", "Borrar el registro ?"}})) << "la fila vacia no pregunta";
    EXPECT_EQ(columna(miembros, 1), (std::vector<std::string>{"0003", "0001", "", ""}));
    for (int quedan = 2; quedan > 0; --quedan) {
      FXTablePos posicion{0, 1};
      respuestas.respondeSi();
      integrantes.handle(miembros, FXSEL(SEL_DOUBLECLICKED, integrantesgrupo_Window::ID_TABLA), &posicion);
    }
    EXPECT_EQ(columna(miembros, 1), (std::vector<std::string>{"", ""})) << "ya no queda ningun integrante";
    return 0;
  });
  manda(Grupo_Window::ID_INTEGRANTES);
  EXPECT_EQ(iGrupoID, std::stoi(grupoId));
  ASSERT_EQ(tablas.size(), 5u);
  EXPECT_EQ(tablas[2], (std::vector<std::string>{"Presidenta", "Tesorera", "Integrante", "", ""}))
      << "sin elegir cargo el integrante queda con el 3";
  EXPECT_EQ(tablas[3], tablas[2]);
  EXPECT_EQ(tablas[4], tablas[2]);
  EXPECT_EQ(consulta("select count(*) from integrantesgrupo"), "0");
}

}  // namespace
