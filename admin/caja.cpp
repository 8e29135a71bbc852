/*
 * Builds the main window's menus and answers the one command this class handles itself. The
 * constructor gives the base window its size, clock id and command table, then adds the menus.
 * Their entries send ids, which the message map routes: ID_PERMITIROP to its own handler, the rest
 * of the range to onCmdComando. ID_PERMITIROP is also the first id of that range, so its entry
 * must stay above the range entry, because FOX takes the first match. The builder and the handler
 * share one registry value.
 */
#include "admin/caja.h"

#include <cstdio>
#include <cstring>

#include "admin/comandos.h"
#include "admin/iconos.h"
#include "foundation/iconos.h"

namespace admin {

namespace {

const char* const kSeccion = "SETTINGS";
// Holds "S" or "N". Each read gives "S" as the default, so a registry without the key counts as
// allowing the options; keep the defaults equal, or the label and the switch would start from
// different states.
const char* const kPermitirop = "permitirop";
// The first size holds every window whole in the work area (the widest is
// the users window, the tallest the movement types).
const FXint kAnchoInicial = 960;
const FXint kAltoInicial = 720;

}  // namespace

// clang-format off
FXDEFMAP(Caja) CajaMap[] = {
  FXMAPFUNC(SEL_TIMEOUT, Caja::ID_CLOCK,       Caja::onClock),
  FXMAPFUNC(SEL_COMMAND, Caja::ID_PERMITIROP,  Caja::onCmdPermitirop),
  FXMAPFUNCS(SEL_COMMAND, VentanaPrincipal::ID_LAST, Caja::ID_LAST - 1, Caja::onCmdComando),
};
// clang-format on

FXIMPLEMENT(Caja, VentanaPrincipal, CajaMap, ARRAYNUMBER(CajaMap))

Caja::Caja(FXApp* app) : VentanaPrincipal(app, kAnchoInicial, kAltoInicial, ID_CLOCK, tablaComandos()) {
  construyeMenus();
}

void Caja::construyeMenus() {
  // The label is chosen once: the command switches the stored value, not
  // the label.
  const bool permite = std::strcmp(getApp()->reg().readStringEntry(kSeccion, kPermitirop, "S"), "S") == 0;
  // FOX lays children out in creation order, so the order of the calls below is the order on
  // screen. An ampersand marks the letter that follows it as the hot key.
  FXMenuPane* inicio = menu("&Inicio");
  comando(inicio, "&Conectar\t\tConectarse al sistema", ID_CONECTAR, login_icon);
  comando(inicio, "&Desconectar\t\tDesconectarse del sistema", ID_DESCONECTAR);
  // The label names what a click would do, not the present state: with "S" stored it offers "&NO
  // permitir", with anything else "&SI permitir".
  comando(inicio, permite ? "&NO permitir opciones de conexion" : "&SI permitir opciones de conexion",
          ID_PERMITIROP);
  new FXMenuSeparator(inicio);
  // The tabs split the text into label, accelerator and help; the entries with two tabs in a row
  // leave the accelerator empty. This entry targets the application itself, so quitting does not
  // pass through the command table.
  new FXMenuCommand(inicio, "&Salir\tCtl-Q\tSalir del sistema", icono(quit_gif), getApp(), FXApp::ID_QUIT);

  FXMenuPane* catalogos = menu("C&atalogos");
  comando(catalogos, "&Monedas\t\tCatalogo de tipos de monedas", ID_MONEDAS, moneda_icon);
  new FXMenuSeparator(catalogos);
  comando(catalogos, "&Bancos\t\tCatalogo de cuentas bancarias", ID_BANCOS, banco_icon);
  comando(catalogos, "Movimientos Bancarios\t\tCatalogo de tipo de movimientos de bancos", ID_TIPOMOVIBANCOS);
  new FXMenuSeparator(catalogos);
  comando(catalogos, "&Tipo de Movimientos\t\tCatalogo de tipos de movimientos", ID_TIPOMOVIMIENTO,
          tipomovimiento_icon);
  comando(catalogos, "Tipo de Inversión\t\tCatalogo de Tipos de Inversión", ID_TIPOINVERSION);
  new FXMenuSeparator(catalogos);

  // A submenu inside Catalogos: the later entries hang from the pane returned here, not from the
  // catalog's own pane.
  FXMenuPane* prestamos = cascada(catalogos, "Prestamos");
  comando(prestamos, "Tipo de &Prestamos\t\tCatalogo de tipos de prestamos", ID_TIPOPRESTAMOS,
          tipoprestamo_icon);
  comando(prestamos, "Estados del Credito\t\tCatalogo de estados del credito", ID_ESTADOSCREDITO);
  comando(prestamos, "Finalidades del credito\t\tCatalogo de finalidades de creditos", ID_FINALIDADES);
  comando(prestamos, "Clasificacion de Creditos\t\tCatalogo de Clasificacion de Creditos",
          ID_CLASIFICACIONCREDITOS);
  comando(prestamos, "Tipo de &Garantias\t\tCatalogo de tipos de garantias", ID_TIPOGARANTIA);
  comando(prestamos, "Tipo Tasa &Interes", ID_TASAINTERES);
  comando(prestamos, "Ta&sa Interes", ID_TIPOTASAINTERES);

  FXMenuPane* socios = cascada(catalogos, "Socios");
  comando(socios, "Tipo de Socios\t\tCatalogo de Tipo de Socios", ID_TIPOSOCIOS);
  comando(socios, "Ocupaciones\t\tOcupaciones", ID_OCUPACIONES);
  comando(socios, "Motivos Baja\t\tCatalogo de Motivos de Baja de Socios", ID_MOTIVOBAJA);

  FXMenuPane* seguridad = cascada(catalogos, "Seguridad");
  comando(seguridad, "&Usuarios\t\tMto. de usuarios y accesos a opciones del sistema", ID_USUARIOS,
          user_icon);
  comando(seguridad, "Tipo de Usuarios\t\tCatalogo de tipos de usuarios", ID_TIPOUSUARIOS);
  comando(seguridad, "Modulos\t\tCatalogo de Modulos del Sistema", ID_MODULOS);

  FXMenuPane* contables = cascada(catalogos, "Contables");
  comando(contables, "INPC\t\tCatalogo de INPC", ID_INPC);
  comando(contables, "UDIS\t\tCatalogo de UDIS", ID_UDIS);
  comando(contables, "Recargos\t\tCatalogo de Recargos", ID_RECARGOS);

  FXMenuPane* otros = cascada(catalogos, "Otros");
  comando(otros, "Formulas\t\tCatalogo de Formulas para Calculo de intereses", ID_CALCULOS);
  comando(otros, "Tipo Promoción\t\tCatalogo de Tipos de Promociones", ID_TIPOPROMOCION);
  comando(otros, "Tasas\t\tHistorico de Tasas de Interes", ID_TASA);
  comando(otros, "Dias Inabiles\t\tDias Inabiles", ID_INABILES);
  comando(otros, "Conceptos Scoring\t\tConcepto", ID_CONCEPTOSCORING);

  // The layout hint sets this menu at the right end of the bar, apart from the others.
  FXMenuPane* ayuda = menu("A&yuda", LAYOUT_RIGHT);
  comando(ayuda, "&Acerca del Sistema ...", ID_ABOUT);

  botonesVentanaActiva();
}

// Switches whether the tellers' login shows its connection options, whatever
// the label says; the trace tells the value stored.
long Caja::onCmdPermitirop(FXObject*, FXSelector, void*) {
  FXRegistry& registro = getApp()->reg();
  // Only an exact "S" leads to "N"; any other stored text goes to the else branch and becomes "S".
  // On a fresh registry the first click therefore stores "N".
  if (std::strcmp(registro.readStringEntry(kSeccion, kPermitirop, "S"), "S") == 0) {
    registro.writeStringEntry(kSeccion, kPermitirop, "N");
    std::printf("Opciones NO\n");
  } else {
    registro.writeStringEntry(kSeccion, kPermitirop, "S");
    std::printf("Opciones SI\n");
  }
  // Reads the value back instead of printing a constant, so the line shows what the registry now
  // holds: "PermitirN" after a switch from "S".
  std::printf("Permitir%s\n", registro.readStringEntry(kSeccion, kPermitirop, "S"));
  // Standard output is buffered when it goes to a file or pipe; without the flush the trace could
  // appear much later.
  std::fflush(stdout);
  return 1;
}

}  // namespace admin
