#include "shell/caja.h"

#include <fxkeys.h>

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
#include "shell/comandos.h"
#include "shell/sesion.h"
#include "shell/wlogin.h"

namespace {

const char* const kSeccion = "SETTINGS";
const FXuint kMedioSegundo = 500;

// The main window's size is remembered apart from the connection settings.
// It opens at a size that holds every window whole (the widest is the
// membership application, the tallest the chart of accounts in the work
// area), or maximised on a screen too small for it, title bar and desktop
// panel included.
const char* const kSeccionVentana = "VENTANA";
const FXint kAnchoInicial = 1100;
const FXint kAltoInicial = 780;
const FXint kMarcoEscritorio = 48;

FXint medidaGuardada(FXApp* app, const char* clave, FXint inicial) {
  return app->reg().readIntEntry(kSeccionVentana, clave, inicial);
}

}  // namespace

// clang-format off
FXDEFMAP(Caja) CajaMap[] = {
  FXMAPFUNC(SEL_TIMEOUT, Caja::ID_CLOCK,       Caja::onClock),
  FXMAPFUNC(SEL_COMMAND, Caja::ID_ABOUT,       Caja::onCmdAbout),
  FXMAPFUNC(SEL_COMMAND, Caja::ID_CONECTAR,    Caja::onCmdConectar),
  FXMAPFUNC(SEL_COMMAND, Caja::ID_DESCONECTAR, Caja::onCmdDesconectar),
  FXMAPFUNCS(SEL_COMMAND, Caja::ID_ABOUT, Caja::ID_LAST - 1, Caja::onCmdComando),
};
// clang-format on

FXIMPLEMENT(Caja, FXMainWindow, CajaMap, ARRAYNUMBER(CajaMap))

Caja::Caja(FXApp* app)
    : FXMainWindow(app, "Velmora Orvanta V. 0.0.7a", nullptr, nullptr, DECOR_ALL, 0, 0,
                   medidaGuardada(app, "ancho", kAnchoInicial), medidaGuardada(app, "alto", kAltoInicial)) {
  setIcon(icono(bigcaja_icon));
  setMiniIcon(icono(smallcaja));
  if (app->getNormalFont()->getName() != "arial")
    app->setNormalFont(new FXFont(app, "arial", 9, FXFont::Normal, FXFont::Straight));

  auto* dockSuperior = new FXDockSite(this, DOCKSITE_NO_WRAP | LAYOUT_SIDE_TOP | LAYOUT_FILL_X);
  dragshellMenu = new FXToolBarShell(this, FRAME_RAISED);
  menubar = new FXMenuBar(dockSuperior, dragshellMenu,
                          LAYOUT_DOCK_NEXT | LAYOUT_SIDE_TOP | LAYOUT_FILL_X | FRAME_RAISED);
  new FXToolBarGrip(menubar, menubar, FXMenuBar::ID_TOOLBARGRIP, TOOLBARGRIP_DOUBLE);
  dragshellHerramientas = new FXToolBarShell(this, FRAME_RAISED);
  toolbar =
      new FXToolBar(dockSuperior, dragshellHerramientas, LAYOUT_DOCK_NEXT | LAYOUT_SIDE_TOP | FRAME_RAISED);
  new FXToolBarGrip(toolbar, toolbar, FXToolBar::ID_TOOLBARGRIP, TOOLBARGRIP_DOUBLE);
  construyeBarraEstado();
  mdiclient = new FXMDIClient(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  mdimenu = new FXMDIMenu(this, mdiclient);

  construyeMenus();
  construyeBarraHerramientas();

  const struct {
    FXuint tecla;
    FXSelector id;
  } teclas[] = {{KEY_F2, ID_SOCIOS},          {KEY_F3, ID_PRESTAMOS},  {KEY_F4, ID_CAJA},
                {KEY_F5, ID_MOVIMIENTOBANCO}, {KEY_F6, ID_ACTPOLIZAS}, {KEY_F7, ID_CONSULTA},
                {KEY_F8, ID_INVERSION}};
  for (const auto& t : teclas) getAccelTable()->addAccel(MKUINT(t.tecla, 0), this, FXSEL(SEL_COMMAND, t.id));

  limpiaRegistroVentanas();
}

Caja::~Caja() {
  guardaTamanio();
  getApp()->removeTimeout(this, ID_CLOCK);
  for (FXMenuPane* pane : panes) delete pane;
  delete dragshellMenu;
  delete dragshellHerramientas;
  delete mdimenu;
  for (FXIcon* i : iconos) delete i;
}

FXIcon* Caja::icono(const char** imagen) {
  iconos.push_back(new FXXPMIcon(getApp(), imagen));
  return iconos.back();
}

FXMenuPane* Caja::menu(const char* titulo, FXuint opciones) {
  panes.push_back(new FXMenuPane(this));
  new FXMenuTitle(menubar, titulo, nullptr, panes.back(), opciones);
  return panes.back();
}

FXMenuPane* Caja::cascada(FXMenuPane* padre, const char* titulo) {
  panes.push_back(new FXMenuPane(this));
  new FXMenuCascade(padre, titulo, nullptr, panes.back());
  return panes.back();
}

void Caja::comando(FXMenuPane* pane, const char* texto, FXSelector id, const char** imagen) {
  new FXMenuCommand(pane, texto, imagen ? icono(imagen) : nullptr, this, id);
}

void Caja::construyeMenus() {
  FXMenuPane* inicio = menu("&Inicio");
  comando(inicio, "&Conectar\t\tConectarse al sistema", ID_CONECTAR, login_icon);
  comando(inicio, "&Desconectar\t\tDesconectarse del sistema", ID_DESCONECTAR);
  new FXMenuSeparator(inicio);
  new FXMenuCommand(inicio, "&Salir\tCtl-Q\tSalir del sistema", icono(quit_gif), getApp(), FXApp::ID_QUIT);

  FXMenuPane* socios = menu("&Socio-Cliente");
  comando(socios, "&Socio-Cliente\t\tCatalogo de Socio-Cliente", ID_SOCIOS, socio_icon);
  comando(socios, "Grupos\t\tGrupos", ID_GRUPOS);
  comando(socios, "&Baja de Socios\t\tBajas de Socios", ID_BAJA);
  comando(socios, "&Reporte Por Tipo de Movimiento", ID_RPTINTERESAHORRO);
  comando(socios, "&Promociones", ID_PROMOCION);
  comando(socios, "&Consulta de Sujeto", ID_SUJETO);

  FXMenuPane* contabilidad = menu("C&ontabilidad");
  comando(contabilidad, "&Cuentas Contables\t\tCatalogo de cuentas contables", ID_CUENTASCONTABLES,
          ctacontable_icon);
  new FXMenuSeparator(contabilidad);
  comando(contabilidad, "&Actualización de Polizas\t\tABC de Polizas Contables", ID_ACTPOLIZAS, poliza_icon);
  comando(contabilidad, "Poliza de &movimientos en caja", ID_MOVENCAJA);
  comando(contabilidad, "Poliza de &riesgos crediticios", ID_RIESGOSCREDITICIOS);
  FXMenuPane* devengamiento = cascada(contabilidad, "&Devengamiento de Interes");
  comando(devengamiento, "Devengar intereses de Prestamos", ID_INTERESESDEVENGADOS);
  comando(devengamiento, "Devengar intereses de Inversiones", ID_DEVENGAINTERESINVERSIONES);
  comando(devengamiento, "Devengar intereses de Movimientos", ID_DEVENGAINTERESAHORROS);
  new FXMenuSeparator(contabilidad);
  FXMenuPane* financieros = cascada(contabilidad, "&Reportes Financieros");
  comando(financieros, "&Poliza Concentrada", ID_DIARIOGENERAL);
  comando(financieros, "&Mayor General", ID_MAYORGENERAL);
  comando(financieros, "&Balanza Comprobación", ID_BALANZACOMPROBACION);
  comando(financieros, "Listado de &movimientos", ID_LISTADOMOVIMIENTOS);
  comando(financieros, "&Reporte de Diario", ID_RPTPOLIZAS);
  comando(contabilidad, "Cierre Ejercicio", ID_CIERREEJERCICIO);
  new FXMenuSeparator(contabilidad);
  comando(contabilidad, "Poliza de Consolidación", ID_POLIZACONSOLIDACION);
  comando(contabilidad, "Pre-Cierre", ID_PRECIERRE);
  comando(contabilidad, "Cierre de Periodo", ID_CIERRE);

  FXMenuPane* depreciacion = menu("Depreciacion");
  comando(depreciacion, "&Tipos de Depreciación\t\tCatalogo de tipos de depreciaciones", ID_DEPRECIACION,
          depreciacion_icon);
  comando(depreciacion, "Activos\t\tCatalogo de Activos", ID_ACTIVOS, activo_icon);
  comando(depreciacion, "Poliza Depreciación Contable\t\tPoliza Depreciación Contable",
          ID_POLIZADEPRECIACIONCONTABLE);
  comando(depreciacion, "Poliza Depreciación Fiscal\t\tPoliza Depreciación Fiscal",
          ID_POLIZADEPRECIACIONFISCAL);

  FXMenuPane* prestamos = menu("&Prestamos");
  comando(prestamos, "Solicitud de &Crédito", ID_SOLICITUDPRESTAMO);
  comando(prestamos, "Registro de C&rédito", ID_PRESTAMOS);
  comando(prestamos, "Solicitud &grupal", ID_SOLICITUDGRUPAL);
  comando(prestamos, "&Linea de Crédito", ID_LINEACREDITO);
  comando(prestamos, "Cambiar Tipo de Crédito", ID_CAMBIATIPO);
  comando(prestamos, "&Reporte de Créditos Otorgados", ID_RPTSALDOSPRESTAMOS);
  comando(prestamos, "&Estado de Cuenta", ID_RPTEDOCTA);
  comando(prestamos, "&Reporte de Cartera", ID_RPTSALCORTE);
  comando(prestamos, "Cargos Prestamo", ID_CARGOPRESTAMO);

  FXMenuPane* bancos = menu("&Bancos");
  comando(bancos, "Registro de &Movimientos", ID_MOVIMIENTOBANCO);
  comando(bancos, "Reporte de Movimientos", ID_RPTEDOBANCO);
  comando(bancos, "Conciliación Bancaria", ID_CONCILIACIONBANCO);

  FXMenuPane* caja = menu("&Caja");
  comando(caja, "Registro de &Movimientos", ID_CAJA);
  comando(caja, "Consulta de Movimientos", ID_CONSULTA);
  comando(caja, "Pago grupal", ID_PAGOGRUPAL);
  comando(caja, "Corte de Caja", ID_CORTECAJA);
  comando(caja, "Reporte de Movimientos", ID_RPTCONSULTAMOV);
  comando(caja, "&Contrato de cuentas", ID_CONTRATO);
  comando(caja, "Efectivo en Caja", ID_RPTSABANA);
  comando(caja, "Estadistico de Ctas", ID_RPTESTADISTICOCTAS);
  comando(caja, "Folios Cancelados", ID_RPTFOLIOSCANCELADOS);
  new FXMenuSeparator(caja);

  FXMenuPane* inversiones = menu("&Inversiones");
  comando(inversiones, "&Movimientos Inversiones", ID_INVERSION);
  comando(inversiones, "&Reporte de Inversiones", ID_RPTINVERSION);
  comando(inversiones, "&Reporte de Inversiones Por Tipo", ID_RPTINVERSIONESPORTIPO);
  comando(inversiones, "&Rep. otorgadas y vencidas", ID_RPTINVERSIONES);
  comando(inversiones, "&Resumen de captación", ID_RPTRESUMENCAPTACION);

  // The controls of a maximised work window: its menu on the left, close,
  // restore and minimise at the right end.
  new FXMDIWindowButton(menubar, mdimenu, mdiclient, FXMDIClient::ID_MDI_MENUWINDOW, LAYOUT_LEFT);
  new FXMDIDeleteButton(menubar, mdiclient, FXMDIClient::ID_MDI_MENUCLOSE, FRAME_RAISED | LAYOUT_RIGHT);
  new FXMDIRestoreButton(menubar, mdiclient, FXMDIClient::ID_MDI_MENURESTORE, FRAME_RAISED | LAYOUT_RIGHT);
  new FXMDIMinimizeButton(menubar, mdiclient, FXMDIClient::ID_MDI_MENUMINIMIZE, FRAME_RAISED | LAYOUT_RIGHT);

  FXMenuPane* procesos = menu("Procesos");
  comando(procesos, "Importar", ID_IMPORTAR);
  comando(procesos, "ReInversiones", ID_REINVERSION);
  comando(procesos, "Catalogo de Sucursales\t\tCatalogo de Sucursales", ID_CONSOLIDA);
  comando(procesos, "Imprimir Etiquetas", ID_RPTETIQUETAS);

  FXMenuPane* ayuda = menu("A&yuda", LAYOUT_RIGHT);
  comando(ayuda, "&Acerca del Sistema ...", ID_ABOUT);
}

void Caja::construyeBarraHerramientas() {
  const struct {
    const char* texto;
    const char** imagen;
    FXSelector id;
  } botones[] = {
      {"F2-Socio-Cliente\t\tCatalogo de Socio o Cliente.", office11, ID_SOCIOS},
      {"F3-Prestamos\t\tCatalogo de Registro de Prestamos.", regiscredito, ID_PRESTAMOS},
      {"F4-Caja\t\tMovimientos de Caja.", money, ID_CAJA},
      {"F5-Bancos\t\tMovimientos a Bancos.", bigbanco, ID_MOVIMIENTOBANCO},
      {"F6-Polizas\t\tMovimients a Polizas.", polizas2, ID_ACTPOLIZAS},
      {"F8-Inversión\t\tRegistro de Inversiones.", icoInversion, ID_INVERSION},
      {"Consulta", docs, ID_CONSULTA},
  };
  for (const auto& b : botones)
    new FXButton(toolbar, b.texto, icono(b.imagen), this, b.id,
                 ICON_ABOVE_TEXT | BUTTON_TOOLBAR | FRAME_RAISED | LAYOUT_TOP | LAYOUT_LEFT);
}

void Caja::construyeBarraEstado() {
  statusbar =
      new FXStatusBar(this, LAYOUT_SIDE_BOTTOM | LAYOUT_FILL_X | STATUSBAR_WITH_DRAGCORNER | FRAME_RAISED);
  reloj = new FXTextField(statusbar, 11, nullptr, 0,
                          FRAME_SUNKEN | JUSTIFY_RIGHT | LAYOUT_RIGHT | LAYOUT_CENTER_Y | TEXTFIELD_READONLY,
                          0, 0, 0, 0, 2, 2, 1, 1);
  reloj->setBackColor(statusbar->getBackColor());
  statusbar->getStatusLine()->setNormalText("Listo.");
  lineaConexion =
      new FXLabel(statusbar, " ", nullptr, FRAME_SUNKEN | JUSTIFY_RIGHT | LAYOUT_RIGHT | LAYOUT_CENTER_Y, 0,
                  0, 0, 0, 2, 2, 1, 1);
}

void Caja::create() {
  FXMainWindow::create();
  getApp()->addTimeout(this, ID_CLOCK, 1);
  const FXWindow* pantalla = getRoot();
  if (medidaGuardada(getApp(), "maximizada", 0) || pantalla->getWidth() < getWidth() ||
      pantalla->getHeight() < getHeight() + kMarcoEscritorio) {
    show(PLACEMENT_MAXIMIZED);
    maximize();
  } else {
    show(PLACEMENT_SCREEN);
  }
  ejecutaLogin();
  trazaf("Formato Cuenta %s", formatocuenta);
}

// The registry is written here too: the application writes it when it
// quits, before the main window is destroyed.
void Caja::guardaTamanio() {
  FXRegistry& registro = getApp()->reg();
  registro.writeIntEntry(kSeccionVentana, "maximizada", isMaximized());
  if (!isMaximized()) {
    registro.writeIntEntry(kSeccionVentana, "ancho", getWidth());
    registro.writeIntEntry(kSeccionVentana, "alto", getHeight());
  }
  registro.write();
}

// The login decides for itself whether the program is connected; the line
// then shows what the settings hold.
void Caja::ejecutaLogin() {
  Login_Window dialogo(this);
  ejecutaModal(dialogo, PLACEMENT_SCREEN);
  readRegistry();
}

void Caja::readRegistry() {
  FXRegistry& registro = getApp()->reg();
  lineaConexion->setText(FXStringFormat(
      "Usuario: %s - Suc. \\\\%s\\%s\\%s %s", registro.readStringEntry(kSeccion, "user", "xxx"),
      registro.readStringEntry(kSeccion, "servidor", "xxx"), registro.readStringEntry(kSeccion, "db", "xxx"),
      registro.readStringEntry(kSeccion, "sucursal", "xxx"), IsConectado ? "*" : "¡DESCONECTADO!"));
}

long Caja::onClock(FXObject*, FXSelector, void*) {
  reloj->setText(FXSystem::time("%I:%M:%S %p", FXSystem::now()));
  getApp()->addTimeout(this, ID_CLOCK, kMedioSegundo);
  // A statement found the server gone: the session ends, and a new login is offered.
  if (IsConectado && conn && PQstatus(conn) == CONNECTION_BAD) {
    cierraSesion();
    readRegistry();
    if (pregunta(this, MBOX_YES_NO, "Conexión perdida",
                 "Se perdió la conexión con el servidor.\n¿Desea conectarse de nuevo?") == MBOX_CLICKED_YES)
      ejecutaLogin();
  }
  return 1;
}

long Caja::onCmdConectar(FXObject*, FXSelector, void*) {
  ejecutaLogin();
  return 1;
}

long Caja::onCmdDesconectar(FXObject*, FXSelector, void*) {
  if (!puedeUsar(this, "0102")) return 1;
  cierraSesion();
  FXRegistry& registro = getApp()->reg();
  lineaConexion->setText(
      FXStringFormat("Usuario: %s - Suc. %s %s", registro.readStringEntry(kSeccion, "user", "xxx"),
                     registro.readStringEntry(kSeccion, "sucursal", "xxx"), "¡DESCONECTADO!"));
  return 1;
}

long Caja::onCmdAbout(FXObject*, FXSelector, void*) {
  FXDialogBox acerca(this, "Acerca del Sistema", DECOR_TITLE | DECOR_BORDER, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* marco = new FXVerticalFrame(&acerca, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 10, 10, 10, 10);
  new FXLabel(marco, "Velmora", nullptr, JUSTIFY_LEFT | LAYOUT_FILL_X);
  new FXHorizontalSeparator(marco);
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

long Caja::onCmdComando(FXObject*, FXSelector sel, void*) {
  const Comando* comando = buscaComando(FXSELID(sel));
  if (!comando) return 0;
  try {
    ejecuta(*comando);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

void Caja::ejecuta(const Comando& comando) {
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
    case Forma::Propia:
    case Forma::SoloVerifica:
      break;
  }
}

void Caja::abreDialogo(const Comando& comando) {
  if (!comando.dialogo) return;
  std::unique_ptr<FXDialogBox> dialogo(comando.dialogo(this));
  ejecutaModal(*dialogo, PLACEMENT_SCREEN);
}

// A window already open is left as it is, not brought forward.
void Caja::abreVentana(const Comando& comando) {
  if (mdiArray[comando.bandera]) return;
  if (comando.traza) trazaTexto(comando.traza);
  if (!comando.ventana) return;
  muestraVentanaDe(comando, mdiclient, mdimenu);
}

void Caja::abreDocumento(const Comando& comando) {
  if (mdiArray[comando.bandera]) return;
  const FXString direccion = direccionLineaCredito();
  trazaTexto(direccion.text());
  fxexecute(direccion);
}
