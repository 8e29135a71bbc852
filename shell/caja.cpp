/*
 * Builds the main window's menus, tool bar and function keys on top of VentanaPrincipal, which
 * receives the initial size, the clock's timer id and the command table. The three ways in share
 * command ids, so a menu item, a button and a key with the same id run the same command. The
 * message map sends the id range from the base's ID_LAST up to Caja's own to onCmdComando, so an
 * id added inside that range needs no map entry of its own. The clock arrives separately, as a
 * timeout.
 */
#include "shell/caja.h"

#include <fxkeys.h>

#include "foundation/iconos.h"
#include "shell/comandos.h"

namespace {

// The first size holds every window whole (the widest is the membership
// application, the tallest the chart of accounts in the work area).
const FXint kAnchoInicial = 1100;
const FXint kAltoInicial = 780;

}  // namespace

// clang-format off
FXDEFMAP(Caja) CajaMap[] = {
  FXMAPFUNC(SEL_TIMEOUT, Caja::ID_CLOCK, Caja::onClock),
  FXMAPFUNCS(SEL_COMMAND, VentanaPrincipal::ID_LAST, Caja::ID_LAST - 1, Caja::onCmdComando),
};
// clang-format on

FXIMPLEMENT(Caja, VentanaPrincipal, CajaMap, ARRAYNUMBER(CajaMap))

Caja::Caja(FXApp* app) : VentanaPrincipal(app, kAnchoInicial, kAltoInicial, ID_CLOCK, tablaComandos()) {
  construyeMenus();
  construyeBarraHerramientas();

  // Each key sends the same SEL_COMMAND as the matching menu item. MKUINT puts the key in the low
  // half and the modifiers in the high half: F2 is 0xffbf with modifiers 0, so Shift+F2 does not
  // match. The tool-bar labels spell out these keys, so a change here must be made there too.
  const struct {
    FXuint tecla;
    FXSelector id;
  } teclas[] = {{KEY_F2, ID_SOCIOS},          {KEY_F3, ID_PRESTAMOS},  {KEY_F4, ID_CAJA},
                {KEY_F5, ID_MOVIMIENTOBANCO}, {KEY_F6, ID_ACTPOLIZAS}, {KEY_F7, ID_CONSULTA},
                {KEY_F8, ID_INVERSION}};
  for (const auto& t : teclas) getAccelTable()->addAccel(MKUINT(t.tecla, 0), this, FXSEL(SEL_COMMAND, t.id));
}

void Caja::construyeMenus() {
  FXMenuPane* inicio = menu("&Inicio");
  // FOX splits the text at the tabs into label, shortcut and status-line help. The double tab
  // leaves the shortcut empty; with a single one, the help would be taken for a shortcut.
  comando(inicio, "&Conectar\t\tConectarse al sistema", ID_CONECTAR, login_icon);
  comando(inicio, "&Desconectar\t\tDesconectarse del sistema", ID_DESCONECTAR);
  new FXMenuSeparator(inicio);
  // Built directly because comando takes no target, and this one goes to the application instead
  // of the window. FOX registers the middle field, "Ctl-Q", as the shortcut.
  new FXMenuCommand(inicio, "&Salir\tCtl-Q\tSalir del sistema", icono(quit_gif), getApp(), FXApp::ID_QUIT);

  FXMenuPane* socios = menu("&Socio-Cliente");
  comando(socios, "&Socio-Cliente\t\tCatalogo de Socio-Cliente", ID_SOCIOS, socio_icon);
  comando(socios, "Grupos\t\tGrupos", ID_GRUPOS);
  comando(socios, "&Baja de Socios\t\tBajas de Socios", ID_BAJA);
  comando(socios, "&Reporte Por Tipo de Movimiento", ID_RPTINTERESAHORRO);
  comando(socios, "&Promociones", ID_PROMOCION);
  comando(socios, "&Consulta de Sujeto", ID_SUJETO);

  // The ampersand marks the Alt letter: here it is O, since C belongs to "&Caja".
  FXMenuPane* contabilidad = menu("C&ontabilidad");
  comando(contabilidad, "&Cuentas Contables\t\tCatalogo de cuentas contables", ID_CUENTASCONTABLES,
          ctacontable_icon);
  new FXMenuSeparator(contabilidad);
  comando(contabilidad, "&Actualización de Polizas\t\tABC de Polizas Contables", ID_ACTPOLIZAS, poliza_icon);
  comando(contabilidad, "Poliza de &movimientos en caja", ID_MOVENCAJA);
  comando(contabilidad, "Poliza de &riesgos crediticios", ID_RIESGOSCREDITICIOS);
  // The submenu is a pane of its own: commands added to devengamiento go inside it, while later
  // ones added to contabilidad follow it in the parent menu.
  FXMenuPane* devengamiento = cascada(contabilidad, "&Devengamiento de Interes");
  comando(devengamiento, "Devengar intereses de Prestamos", ID_INTERESESDEVENGADOS);
  comando(devengamiento, "Devengar intereses de Inversiones", ID_DEVENGAINTERESINVERSIONES);
  comando(devengamiento, "Devengar intereses de Movimientos", ID_DEVENGAINTERESAHORROS);
  new FXMenuSeparator(contabilidad);
  FXMenuPane* financieros = cascada(contabilidad, "&Reportes Financieros");
  // The id, not the label, picks the command: this item sends ID_DIARIOGENERAL. When tracing a
  // menu item, search for its id.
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

  // Without an ampersand this title has no Alt letter; "Procesos" below is the same.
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
  // Sends ID_RPTSALCORTE; ID_RPTCARTERA is a different id, despite the label.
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
  // ID_RPTINVERSION, ID_RPTINVERSIONESPORTIPO and ID_RPTINVERSIONES are three separate commands
  // whose names are easy to swap.
  comando(inversiones, "&Reporte de Inversiones", ID_RPTINVERSION);
  comando(inversiones, "&Reporte de Inversiones Por Tipo", ID_RPTINVERSIONESPORTIPO);
  comando(inversiones, "&Rep. otorgadas y vencidas", ID_RPTINVERSIONES);
  comando(inversiones, "&Resumen de captación", ID_RPTRESUMENCAPTACION);

  botonesVentanaActiva();

  FXMenuPane* procesos = menu("Procesos");
  comando(procesos, "Importar", ID_IMPORTAR);
  comando(procesos, "ReInversiones", ID_REINVERSION);
  comando(procesos, "Catalogo de Sucursales\t\tCatalogo de Sucursales", ID_CONSOLIDA);
  comando(procesos, "Imprimir Etiquetas", ID_RPTETIQUETAS);

  // LAYOUT_RIGHT asks for the right end of the menu bar; the other menus take the default options,
  // 0.
  FXMenuPane* ayuda = menu("A&yuda", LAYOUT_RIGHT);
  comando(ayuda, "&Acerca del Sistema ...", ID_ABOUT);
}

// Button texts split at the tabs too, but here the middle field is the tooltip, left empty, and
// the last is the status-line help. "Consulta" has neither, and its label does not name its key,
// F7.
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
  // Buttons are created in table order, which is also their order on the bar. Each sends its id to
  // this window, as the menu items do.
  for (const auto& b : botones)
    new FXButton(barraHerramientas(), b.texto, icono(b.imagen), this, b.id,
                 ICON_ABOVE_TEXT | BUTTON_TOOLBAR | FRAME_RAISED | LAYOUT_TOP | LAYOUT_LEFT);
}
