/*
 * Builds the main window, offers the login as soon as it is shown, and then serves the clock and
 * the menu commands. A command's id is looked up in the program's table; its row gives the
 * permission key and the form, which decides between a modal dialog, a work window and a document.
 * The session lives in the globals `conn` and `IsConectado`, which the clock watches to notice a
 * lost server. The registry carries the window size from one run to the next and supplies the text
 * of the connection line.
 */
#include "shell/principal.h"

#include <memory>

#include "foundation/conexion.h"
#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/engine.h"
#include "foundation/iconos.h"
#include "foundation/launcher.h"
#include "foundation/mdiarray.h"
#include "foundation/parametros.h"
#include "foundation/traza.h"
#include "shell/sesion.h"
#include "shell/wlogin.h"

namespace {

// Holds the user, server, database and branch that the connection line shows.
const char* const kSeccion = "SETTINGS";
// Milliseconds. Two ticks a second keep a clock that shows seconds from visibly skipping one.
const FXuint kMedioSegundo = 500;

// The main window's size is remembered apart from the connection settings.
// It opens at the program's own first size, or maximised on a screen too
// small for it, title bar and desktop panel included.
const char* const kSeccionVentana = "VENTANA";
// Pixels added to the window's height before comparing it with the screen. On a screen 1080 high,
// a window of 1040 needs 1088 and opens maximised, while one of 1030 needs 1078 and opens at its
// own size.
const FXint kMarcoEscritorio = 48;

// A missing entry yields `inicial`, so the first start uses the program's own size.
FXint medidaGuardada(FXApp* app, const char* clave, FXint inicial) {
  return app->reg().readIntEntry(kSeccionVentana, clave, inicial);
}

}  // namespace

// clang-format off
FXDEFMAP(VentanaPrincipal) VentanaPrincipalMap[] = {
  FXMAPFUNC(SEL_COMMAND, VentanaPrincipal::ID_ABOUT,       VentanaPrincipal::onCmdAbout),
  FXMAPFUNC(SEL_COMMAND, VentanaPrincipal::ID_CONECTAR,    VentanaPrincipal::onCmdConectar),
  FXMAPFUNC(SEL_COMMAND, VentanaPrincipal::ID_DESCONECTAR, VentanaPrincipal::onCmdDesconectar),
};
// clang-format on

FXIMPLEMENT_ABSTRACT(VentanaPrincipal, FXMainWindow, VentanaPrincipalMap, ARRAYNUMBER(VentanaPrincipalMap))

VentanaPrincipal::VentanaPrincipal(FXApp* app, FXint ancho, FXint alto, FXSelector idReloj,
                                   const std::vector<Comando>& comandos)
    : FXMainWindow(app, "Velmora Orvanta V. 0.0.7a", nullptr, nullptr, DECOR_ALL, 0, 0,
                   medidaGuardada(app, "ancho", ancho), medidaGuardada(app, "alto", alto)),
      idReloj(idReloj),
      tabla(&comandos) {
  setIcon(icono(bigcaja_icon));
  setMiniIcon(icono(smallcaja));
  // Controls take the application's normal font when they are constructed, so this must come
  // before the bars and menus are built.
  if (app->getNormalFont()->getName() != "arial")
    app->setNormalFont(new FXFont(app, "arial", 9, FXFont::Normal, FXFont::Straight));

  auto* dockSuperior = new FXDockSite(this, DOCKSITE_NO_WRAP | LAYOUT_SIDE_TOP | LAYOUT_FILL_X);
  // The shell is the floating window that holds the bar when the user drags it off the dock.
  dragshellMenu = new FXToolBarShell(this, FRAME_RAISED);
  menubar = new FXMenuBar(dockSuperior, dragshellMenu,
                          LAYOUT_DOCK_NEXT | LAYOUT_SIDE_TOP | LAYOUT_FILL_X | FRAME_RAISED);
  new FXToolBarGrip(menubar, menubar, FXMenuBar::ID_TOOLBARGRIP, TOOLBARGRIP_DOUBLE);
  dragshellHerramientas = new FXToolBarShell(this, FRAME_RAISED);
  toolbar =
      new FXToolBar(dockSuperior, dragshellHerramientas, LAYOUT_DOCK_NEXT | LAYOUT_SIDE_TOP | FRAME_RAISED);
  new FXToolBarGrip(toolbar, toolbar, FXToolBar::ID_TOOLBARGRIP, TOOLBARGRIP_DOUBLE);
  // The packer places children in order and the work area fills what is left, so the status bar
  // has to be created before it.
  construyeBarraEstado();
  mdiclient = new FXMDIClient(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  mdimenu = new FXMDIMenu(this, mdiclient);
  limpiaRegistroVentanas();
}

// The size is saved first, while the window still has one. The timeout must be removed or it would
// fire on a destroyed object. Menu panes, bar shells and the MDI menu are children of the root
// window, not of this one, so the base destructor would not delete them; icons are not owned by
// the controls that show them.
VentanaPrincipal::~VentanaPrincipal() {
  guardaTamanio();
  getApp()->removeTimeout(this, idReloj);
  for (FXMenuPane* pane : panes) delete pane;
  delete dragshellMenu;
  delete dragshellHerramientas;
  delete mdimenu;
  for (FXIcon* i : iconos) delete i;
}

// The window owns the icon and deletes it in its destructor, so callers must not. Each call makes
// a new one, even for the same image.
FXIcon* VentanaPrincipal::icono(const char** imagen) {
  iconos.push_back(new FXXPMIcon(getApp(), imagen));
  return iconos.back();
}

// The title only refers to its pane; `panes` keeps it for deletion.
FXMenuPane* VentanaPrincipal::menu(const char* titulo, FXuint opciones) {
  panes.push_back(new FXMenuPane(this));
  new FXMenuTitle(menubar, titulo, nullptr, panes.back(), opciones);
  return panes.back();
}

FXMenuPane* VentanaPrincipal::cascada(FXMenuPane* padre, const char* titulo) {
  panes.push_back(new FXMenuPane(this));
  new FXMenuCascade(padre, titulo, nullptr, panes.back());
  return panes.back();
}

// The window itself is the target, so `id` must be bound in the message map of the window's class
// or a base of it.
void VentanaPrincipal::comando(FXMenuPane* pane, const char* texto, FXSelector id, const char** imagen) {
  new FXMenuCommand(pane, texto, imagen ? icono(imagen) : nullptr, this, id);
}

// Controls are laid out in creation order, so calling this before the first menu() puts the window
// button ahead of the titles. On the right, the first one created is outermost: close, then
// restore, then minimise going inwards.
void VentanaPrincipal::botonesVentanaActiva() {
  new FXMDIWindowButton(menubar, mdimenu, mdiclient, FXMDIClient::ID_MDI_MENUWINDOW, LAYOUT_LEFT);
  new FXMDIDeleteButton(menubar, mdiclient, FXMDIClient::ID_MDI_MENUCLOSE, FRAME_RAISED | LAYOUT_RIGHT);
  new FXMDIRestoreButton(menubar, mdiclient, FXMDIClient::ID_MDI_MENURESTORE, FRAME_RAISED | LAYOUT_RIGHT);
  new FXMDIMinimizeButton(menubar, mdiclient, FXMDIClient::ID_MDI_MENUMINIMIZE, FRAME_RAISED | LAYOUT_RIGHT);
}

void VentanaPrincipal::construyeBarraEstado() {
  statusbar =
      new FXStatusBar(this, LAYOUT_SIDE_BOTTOM | LAYOUT_FILL_X | STATUSBAR_WITH_DRAGCORNER | FRAME_RAISED);
  // Eleven columns fit the clock's text exactly, as in "09:05:07 PM".
  reloj = new FXTextField(statusbar, 11, nullptr, 0,
                          FRAME_SUNKEN | JUSTIFY_RIGHT | LAYOUT_RIGHT | LAYOUT_CENTER_Y | TEXTFIELD_READONLY,
                          0, 0, 0, 0, 2, 2, 1, 1);
  reloj->setBackColor(statusbar->getBackColor());
  statusbar->getStatusLine()->setNormalText("Listo.");
  lineaConexion =
      new FXLabel(statusbar, " ", nullptr, FRAME_SUNKEN | JUSTIFY_RIGHT | LAYOUT_RIGHT | LAYOUT_CENTER_Y, 0,
                  0, 0, 0, 2, 2, 1, 1);
}

void VentanaPrincipal::create() {
  FXMainWindow::create();
  // One millisecond, so the clock fills in at once; onClock() then keeps its own pace.
  getApp()->addTimeout(this, idReloj, 1);
  const FXWindow* pantalla = getRoot();
  if (medidaGuardada(getApp(), "maximizada", 0) || pantalla->getWidth() < getWidth() ||
      pantalla->getHeight() < getHeight() + kMarcoEscritorio) {
    // maximize() is what sets the state that guardaTamanio() later reads through isMaximized().
    show(PLACEMENT_MAXIMIZED);
    maximize();
  } else {
    show(PLACEMENT_SCREEN);
  }
  // The login is modal, so create() does not return until its dialog closes.
  ejecutaLogin();
  trazaf("Formato Cuenta %s", formatocuenta);
}

// The registry is written here too: the application writes it when it
// quits, before the main window is destroyed.
void VentanaPrincipal::guardaTamanio() {
  FXRegistry& registro = getApp()->reg();
  registro.writeIntEntry(kSeccionVentana, "maximizada", isMaximized());
  // While maximised, the stored width and height stay as they were, so the last normal size is not
  // replaced by the screen's.
  if (!isMaximized()) {
    registro.writeIntEntry(kSeccionVentana, "ancho", getWidth());
    registro.writeIntEntry(kSeccionVentana, "alto", getHeight());
  }
  registro.write();
}

// The login decides for itself whether the program is connected; the line
// then shows what the settings hold.
void VentanaPrincipal::ejecutaLogin() {
  Login_Window dialogo(this);
  ejecutaModal(dialogo, PLACEMENT_SCREEN);
  readRegistry();
}

// A server given as a socket folder (or left blank for PGHOST) is this
// machine's: its path means nothing to the user.
void VentanaPrincipal::readRegistry() {
  FXRegistry& registro = getApp()->reg();
  const FXString servidor = registro.readStringEntry(kSeccion, "servidor", "xxx");
  // With user caja1, server /tmp, database coop and branch 01, a connected session reads "Usuario:
  // caja1 - Suc. \\local\coop\01 *". Settings not yet stored show as "xxx".
  lineaConexion->setText(FXStringFormat(
      "Usuario: %s - Suc. \\\\%s\\%s\\%s %s", registro.readStringEntry(kSeccion, "user", "xxx"),
      servidor.empty() || servidor[0] == '/' ? "local" : servidor.text(),
      registro.readStringEntry(kSeccion, "db", "xxx"), registro.readStringEntry(kSeccion, "sucursal", "xxx"),
      IsConectado ? "*" : "¡DESCONECTADO!"));
}

long VentanaPrincipal::onClock(FXObject*, FXSelector, void*) {
  reloj->setText(FXSystem::time("%I:%M:%S %p", FXSystem::now()));
  // A FOX timeout fires once, so each tick arms the next. This happens before the question below,
  // which keeps the clock running while that dialog waits.
  getApp()->addTimeout(this, idReloj, kMedioSegundo);
  // A statement found the server gone: the session ends, and a new login is offered.
  if (IsConectado && conn && PQstatus(conn) == CONNECTION_BAD) {
    // Closing clears IsConectado before the question opens; otherwise the ticks that arrive during
    // the dialog would pass the same test and ask again.
    cierraSesion();
    readRegistry();
    if (pregunta(this, MBOX_YES_NO, "Conexión perdida",
                 "Se perdió la conexión con el servidor.\n¿Desea conectarse de nuevo?") == MBOX_CLICKED_YES)
      ejecutaLogin();
  }
  return 1;
}

long VentanaPrincipal::onCmdConectar(FXObject*, FXSelector, void*) {
  // This may run over an open session: ingresa() closes the old one after the new connection has
  // opened, so a failed attempt to connect leaves it in place.
  ejecutaLogin();
  return 1;
}

long VentanaPrincipal::onCmdDesconectar(FXObject*, FXSelector, void*) {
  if (!puedeUsar(this, "0102")) return 1;
  // Closes the branch link as well as the main connection.
  cierraSesion();
  FXRegistry& registro = getApp()->reg();
  lineaConexion->setText(
      FXStringFormat("Usuario: %s - Suc. %s %s", registro.readStringEntry(kSeccion, "user", "xxx"),
                     registro.readStringEntry(kSeccion, "sucursal", "xxx"), "¡DESCONECTADO!"));
  return 1;
}

long VentanaPrincipal::onCmdAbout(FXObject*, FXSelector, void*) {
  FXDialogBox acerca(this, "Acerca del Sistema", DECOR_TITLE | DECOR_BORDER, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* marco = new FXVerticalFrame(&acerca, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 10, 10, 10, 10);
  new FXLabel(marco, "Velmora", nullptr, JUSTIFY_LEFT | LAYOUT_FILL_X);
  new FXHorizontalSeparator(marco);
  // The final "a" is added for display; the login compares the bare Version with the company row.
  new FXLabel(marco,
              FXStringFormat("\n ORVANTA, Cliente Gráfico Versión %sa\n\n"
                             " Sistema de operación para cooperativas de ahorro y préstamo:\n"
                             " socios, ahorro, inversiones, créditos, caja, bancos y contabilidad.\n",
                             Version),
              nullptr, JUSTIFY_LEFT | LAYOUT_FILL_X);
  auto* ok = new FXButton(marco, "&OK", nullptr, &acerca, FXDialogBox::ID_ACCEPT,
                          BUTTON_DEFAULT | BUTTON_INITIAL | FRAME_RAISED | FRAME_THICK | LAYOUT_CENTER_X, 0,
                          0, 0, 0, 32, 32);
  ok->setFocus();
  ejecutaModal(acerca, PLACEMENT_OWNER);
  return 1;
}

long VentanaPrincipal::onCmdComando(FXObject*, FXSelector sel, void*) {
  const Comando* comando = buscaComando(*tabla, FXSELID(sel));
  // Zero tells FOX that the message was not handled.
  if (!comando) return 0;
  try {
    ejecuta(*comando);
  } catch (const std::exception& falla) {
    // Failures stop here, so one failed command is reported and the window goes on instead of the
    // exception reaching main() and ending the program.
    reportaFalla(this, falla);
  }
  return 1;
}

void VentanaPrincipal::ejecuta(const Comando& comando) {
  if (!puedeUsar(this, comando.clave)) return;
  switch (comando.forma) {
    case Forma::Modal:
      abreDialogo(comando);
      break;
    case Forma::Mdi:
      abreVentana(comando);
      break;
    case Forma::Documento:
      abreDocumento(comando);
      break;
    // For these two forms the permission check above is all that runs here.
    case Forma::Propia:
    case Forma::SoloVerifica:
      break;
  }
}

void VentanaPrincipal::abreDialogo(const Comando& comando) {
  if (!comando.dialogo) return;
  // The pointer frees the dialog when the modal run ends, also if it throws.
  std::unique_ptr<FXDialogBox> dialogo(comando.dialogo(this));
  ejecutaModal(*dialogo, PLACEMENT_SCREEN);
}

// A window already open is brought forward. Kinds that share a flag
// exclude each other: the one open is brought forward and the user told why
// the other did not open.
void VentanaPrincipal::abreVentana(const Comando& comando) {
  if (FXMDIChild* abierta = ventanaAbierta(mdiclient, comando.id)) {
    traeAlFrente(abierta);
    return;
  }
  // The kSinBandera test comes first because it guards the index. If two commands share flag 5 and
  // one has its window open, mdiArray[5] is set and the other is refused.
  if (comando.bandera != kSinBandera && mdiArray[comando.bandera]) {
    avisaExcluida(comando);
    return;
  }
  if (comando.traza) trazaTexto(comando.traza);
  if (!comando.ventana) return;
  muestraVentanaDe(comando, mdiclient, mdimenu);
}

void VentanaPrincipal::avisaExcluida(const Comando& comando) {
  for (FXWindow* hijo = mdiclient->getFirst(); hijo; hijo = hijo->getNext()) {
    // A child's key is the id of the command that opened it, which leads back to its table row and
    // flag.
    const Comando* suyo = buscaComando(*tabla, hijo->getKey());
    if (!suyo || suyo->forma != Forma::Mdi || suyo->bandera != comando.bandera) continue;
    auto* ventana = static_cast<FXMDIChild*>(hijo);
    traeAlFrente(ventana);
    mensajeInformacion(
        this, MBOX_OK, "Ventana abierta",
        FXStringFormat("Cierre la ventana \"%s\" para abrir ésta: no pueden estar abiertas a la vez.",
                       ventana->getTitle().text()));
    return;
  }
  // Reached when the flag is set but no child in the work area carries it, so there is no title to
  // name.
  mensajeInformacion(this, MBOX_OK, "Ventana abierta",
                     "Otra ventana abierta impide abrir ésta: ciérrela primero.");
}

// The command row is ignored: every Documento command opens the address given by
// direccionLineaCredito().
void VentanaPrincipal::abreDocumento(const Comando&) {
  const FXString direccion = direccionLineaCredito();
  trazaTexto(direccion.text());
  muestraDocumento(this, direccion);
}
