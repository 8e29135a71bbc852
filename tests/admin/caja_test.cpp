/*
 * Checks the administration client's main window from the outside: the menu it builds, the switch
 * for connection options, the gate in front of its commands and the layout. Menus are read back
 * from the widget tree and commands are sent by id, so a test sees what a user would. The state to
 * watch lies outside the window: the registry, read while the window is built, and the user's
 * granted keys, which the gate consults when a command is chosen. Tests therefore prepare the
 * registry before inicia and change the keys between cases.
 */
#include "admin/caja.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "admintest.h"
#include "foundation/mdiarray.h"
#include "support/disposicion.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// Label, help text and message id of a menu entry, as the user and the
// window see it.
using Entrada = std::tuple<std::string, std::string, FXSelector>;

// Keeps the order in which the widgets are found, so comparing the result also pins the order of
// the entries.
std::vector<Entrada> entradas(const FXWindow* barra) {
  std::vector<Entrada> vistas;
  for (FXMenuCommand* c : todos<FXMenuCommand>(barra))
    vistas.emplace_back(c->getText().text(), c->getHelpText().text(), c->getSelector());
  return vistas;
}

TEST_F(CajaAdminTest, CadaMenuTieneSusEtiquetasYSusIds) {
  inicia("", nullptr);
  FXMenuBar* barra = busca<FXMenuBar>(caja);
  ASSERT_NE(barra, nullptr);
  std::vector<std::string> titulos;
  // In FOX, menu commands derive from FXMenuCaption too; the filter keeps just the titles of the
  // bar and the cascades inside them.
  for (FXMenuCaption* t : todos<FXMenuCaption>(barra, [](FXMenuCaption* c) {
         return dynamic_cast<FXMenuTitle*>(c) || dynamic_cast<FXMenuCascade*>(c);
       }))
    titulos.push_back(t->getText().text());
  EXPECT_EQ(titulos, (std::vector<std::string>{"Inicio", "Catalogos", "Prestamos", "Socios", "Seguridad",
                                               "Contables", "Otros", "Ayuda"}));
  // Most ids are plain numbers, so shifting the enum fails here even if every name still matches.
  const std::vector<Entrada> esperadas = {
      {"Conectar", "Conectarse al sistema", 61},
      {"Desconectar", "Desconectarse del sistema", 62},
      {"NO permitir opciones de conexion", "", 63},
      {"Salir", "Salir del sistema", FXApp::ID_QUIT},
      {"Monedas", "Catalogo de tipos de monedas", 64},
      {"Bancos", "Catalogo de cuentas bancarias", 65},
      {"Movimientos Bancarios", "Catalogo de tipo de movimientos de bancos", 72},
      {"Tipo de Movimientos", "Catalogo de tipos de movimientos", 67},
      {"Tipo de Inversión", "Catalogo de Tipos de Inversión", 73},
      {"Tipo de Prestamos", "Catalogo de tipos de prestamos", 68},
      {"Estados del Credito", "Catalogo de estados del credito", 70},
      {"Finalidades del credito", "Catalogo de finalidades de creditos", 71},
      {"Clasificacion de Creditos", "Catalogo de Clasificacion de Creditos", 91},
      {"Tipo de Garantias", "Catalogo de tipos de garantias", 69},
      {"Tipo Tasa Interes", "", 98},
      {"Tasa Interes", "", 99},
      {"Tipo de Socios", "Catalogo de Tipo de Socios", 77},
      {"Ocupaciones", "Ocupaciones", 96},
      {"Motivos Baja", "Catalogo de Motivos de Baja de Socios", 90},
      {"Usuarios", "Mto. de usuarios y accesos a opciones del sistema", 66},
      {"Tipo de Usuarios", "Catalogo de tipos de usuarios", 79},
      {"Modulos", "Catalogo de Modulos del Sistema", 76},
      {"INPC", "Catalogo de INPC", 86},
      {"UDIS", "Catalogo de UDIS", 87},
      {"Recargos", "Catalogo de Recargos", 88},
      {"Formulas", "Catalogo de Formulas para Calculo de intereses", 78},
      {"Tipo Promoción", "Catalogo de Tipos de Promociones", 83},
      {"Tasas", "Historico de Tasas de Interes", 84},
      {"Dias Inabiles", "Dias Inabiles", 94},
      {"Conceptos Scoring", "Concepto", 97},
      {"Acerca del Sistema ...", "", 60},
  };
  EXPECT_EQ(entradas(barra), esperadas);
  EXPECT_EQ(caja->getTitle(), "Velmora Orvanta V. 0.0.7a");
  // The clock's own timer message.
  EXPECT_EQ(admin::Caja::ID_CLOCK, 100u);
}

// The switch stores the other value every time it is chosen; its label is
// read once, when the window is built.
TEST_F(CajaAdminTest, ElInterruptorDeOpcionesAlternaElAjusteYNoSuEtiqueta) {
  // primera and segunda are the output of two presses in a row. With no key the options count as
  // permitted, so the first press stores N and the second S. The value "x" counts like N: the
  // label offers SI and the first press stores S.
  struct Caso {
    const char* inicial;  // null: no key
    const char* etiqueta;
    const char* primera;
    const char* segunda;
  } casos[] = {
      {nullptr, "NO permitir opciones de conexion", "Opciones NO\nPermitirN\n", "Opciones SI\nPermitirS\n"},
      {"N", "SI permitir opciones de conexion", "Opciones SI\nPermitirS\n", "Opciones NO\nPermitirN\n"},
      {"x", "SI permitir opciones de conexion", "Opciones SI\nPermitirS\n", "Opciones NO\nPermitirN\n"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.inicial ? caso.inicial : "sin clave");
    // The label is fixed when the window is built, so each case needs a new window, and the key
    // must be in place before inicia.
    delete caja;
    caja = nullptr;
    app.reg().deleteEntry("SETTINGS", "permitirop");
    if (caso.inicial) ajuste("permitirop", caso.inicial);
    inicia("", nullptr);
    const auto interruptor = [this] {
      return busca<FXMenuCommand>(caja, [](FXMenuCommand* c) { return c->getSelector() == 63; });
    };
    ASSERT_NE(interruptor(), nullptr);
    EXPECT_EQ(interruptor()->getText(), caso.etiqueta);

    CaptureStdout();
    pulsa(admin::Caja::ID_PERMITIROP);
    EXPECT_EQ(GetCapturedStdout(), caso.primera);
    CaptureStdout();
    pulsa(admin::Caja::ID_PERMITIROP);
    EXPECT_EQ(GetCapturedStdout(), caso.segunda);
    EXPECT_EQ(interruptor()->getText(), caso.etiqueta);
    EXPECT_TRUE(respuestas.cajas.empty());
  }
}

// Each command asks the gate for its own key first; a work window opens
// once, and windows that share a registry flag keep each other out, saying
// which one to close.
TEST_F(CajaAdminTest, CadaComandoPideSuClaveYAbreSuVentanaUnaVez) {
  const Cajas negado = {{"Acceso NO AUTORIZADO", "No tiene acceso a la opción ..."}};
  const auto cierraPrimero = [](const std::string& titulo) {
    return std::make_pair(
        std::string("Ventana abierta"),
        "Cierre la ventana \"" + titulo + "\" para abrir ésta: no pueden estar abiertas a la vez.");
  };
  const auto monedasAbierta = cierraPrimero("Catalogo de Monedas");
  // Each case grants claves, sends comandos in order and compares what is left. In the INPC case
  // five keys and five commands leave one window and four boxes, since Monedas holds the flag the
  // other four need.
  struct Caso {
    const char* nombre;
    std::vector<std::string> claves;
    std::vector<FXSelector> comandos;
    std::vector<std::string> titulos;  // of the work windows open afterwards
    Cajas cajas;
  } casos[] = {
      {"monedas sin permiso", {}, {admin::Caja::ID_MONEDAS}, {}, negado},
      {"monedas", {"0203"}, {admin::Caja::ID_MONEDAS, admin::Caja::ID_MONEDAS}, {"Catalogo de Monedas"}, {}},
      {"inpc con monedas abierta",
       {"0203", "0428", "0427", "0429", "0448"},
       {admin::Caja::ID_MONEDAS, admin::Caja::ID_INPC, admin::Caja::ID_UDIS, admin::Caja::ID_RECARGOS,
        admin::Caja::ID_INABILES},
       {"Catalogo de Monedas"},
       {monedasAbierta, monedasAbierta, monedasAbierta, monedasAbierta}},
      {"motivos de baja sin su clave", {"0450"}, {admin::Caja::ID_MOTIVOBAJA}, {}, negado},
      {"motivos de baja con ocupaciones abierta",
       {"0450", "MOTIVOBAJA"},
       {admin::Caja::ID_OCUPACIONES, admin::Caja::ID_MOTIVOBAJA},
       {"Ocupacions"},
       {cierraPrimero("Ocupacions")}},
      {"grupos", {"0449"}, {admin::Caja::ID_GRUPOS}, {"Grupos"}, {}},
      {"clasificacion de creditos no hace nada", {}, {admin::Caja::ID_CLASIFICACIONCREDITOS}, {}, {}},
      {"negado aunque su ventana este abierta",
       {"0203"},
       {admin::Caja::ID_MONEDAS, admin::Caja::ID_INPC},
       {"Catalogo de Monedas"},
       negado},
  };
  usuario = creaUsuario("u");
  inicia(usuario, kClave);
  ASSERT_TRUE(IsConectado);
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // The grants replace those of the case before: the last case is refused INPC although an
    // earlier one was allowed past the gate. That same case shows the gate is asked before the
    // check for open windows, or its box would name Monedas.
    otorga(caso.claves);
    respuestas.cajas.clear();
    for (FXSelector id : caso.comandos) pulsa(id);
    std::vector<std::string> titulos;
    for (FXMDIChild* v : ventanas()) titulos.push_back(v->getTitle().text());
    EXPECT_EQ(titulos, caso.titulos);
    EXPECT_EQ(cajas(), caso.cajas);
    // A window left open would keep its flag and block commands of the next case.
    cierraVentanas();
  }
  // Closed, it opens again.
  otorga({"0449"});
  pulsa(admin::Caja::ID_GRUPOS);
  EXPECT_EQ(ventanas().size(), 1u);
}

TEST_F(CajaAdminTest, CadaControlQuedaAlAlcanceDelRaton) {
  // Values saved under VENTANA by earlier runs could shape the window, so the section goes before
  // inicia and again at the end.
  app.reg().deleteSection("VENTANA");
  inicia("", nullptr);
  disponTodo(*caja);
  // Compared with an empty list, not with empty(), so a failure prints the controls out of reach.
  EXPECT_EQ(controlesFueraDeVista(*caja), std::vector<std::string>{});
  app.reg().deleteSection("VENTANA");
}

}  // namespace
