/*
 * Holds the main window's commands as a constant table, with the steps for running them: find a
 * row, ask whether the user may go on, open or raise a window. A selector leads through
 * buscaComando to a row, whose module key suits puedeUsar and whose window factory is used by
 * muestraVentanaDe. That function stamps the new window with the command id, which ventanaAbierta
 * looks for among the work area's children, so an open window can go to traeAlFrente instead of
 * being built again. The state that changes is the shared connection and the window tree, not the
 * table.
 */
#include "shell/comandos.h"

#include <libpq-fe.h>

#include <algorithm>

#include "accounting/wactivo.h"
#include "accounting/wcatalogo_ctas.h"
#include "accounting/wcierre.h"
#include "accounting/wcierreejercicio.h"
#include "accounting/wconsolida.h"
#include "accounting/wdepreciacioncontable.h"
#include "accounting/wdepreciacionfiscal.h"
#include "accounting/wdevengaintahorro.h"
#include "accounting/wdevengainteres.h"
#include "accounting/wdevengaintinversion.h"
#include "accounting/wpoliza.h"
#include "accounting/wpolizacierre.h"
#include "accounting/wprecierre.h"
#include "accounting/wtipodepreciaciones.h"
#include "banks/wbanco.h"
#include "banks/wconciliacion.h"
#include "banks/wmovibanco.h"
#include "banks/wtipomovibanco.h"
#include "cashdesk/wconsulta.h"
#include "cashdesk/wcortecaja.h"
#include "cashdesk/winversion.h"
#include "cashdesk/wmovicaja.h"
#include "catalog/autoriza.h"
#include "catalog/wcolonia.h"
#include "catalog/windices.h"
#include "catalog/wtablas.h"
#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/launcher.h"
#include "foundation/ventanamdi.h"
#include "groups/wgrupo.h"
#include "groups/wpagogrupal.h"
#include "groups/wsolicitudgrupal.h"
#include "import/wimportar.h"
#include "loans/wcambiotipo.h"
#include "loans/wcargoprestamo.h"
#include "loans/wprestamos.h"
#include "loans/wsolicitudprestamo.h"
#include "loans/wtasa.h"
#include "loans/wtipoprestamo.h"
#include "members/wbajasocio.h"
#include "members/wsolicitudingreso.h"
#include "procampo/wprocampo.h"
#include "reports/wcarteracrediticia.h"
#include "reports/wconsultamov.h"
#include "reports/wintdevxtipo.h"
#include "reports/wrptahorro.h"
#include "reports/wrptbalanza.h"
#include "reports/wrptcartera.h"
#include "reports/wrptcatalogosocio.h"
#include "reports/wrptconsultasocio.h"
#include "reports/wrptdiario.h"
#include "reports/wrptedobanco.h"
#include "reports/wrptedocta.h"
#include "reports/wrptestadisticoctas.h"
#include "reports/wrptfolioscancelados.h"
#include "reports/wrpthistorialsocios.h"
#include "reports/wrptingresoegreso.h"
#include "reports/wrptinversion.h"
#include "reports/wrptinversiones.h"
#include "reports/wrptinversionesportipo.h"
#include "reports/wrptlibromayor.h"
#include "reports/wrptmovimientos.h"
#include "reports/wrptmovimientosxfecha.h"
#include "reports/wrptpagosprocampo.h"
#include "reports/wrptpolizas.h"
#include "reports/wrptpresprocampo.h"
#include "reports/wrptprestamos.h"
#include "reports/wrptprestamosxt.h"
#include "reports/wrptresumencaptacion.h"
#include "reports/wrptresumencreditos.h"
#include "reports/wrptsalcorte.h"
#include "reports/wrptsaldosprestamos.h"
#include "savings/wcontrato.h"
#include "savings/wpromocion.h"
#include "savings/wreinversion.h"
#include "savings/wtipoinversion.h"
#include "savings/wtipomovimiento.h"
#include "savings/wtipopromocion.h"
#include "shell/caja.h"
#include "shell/wempresa.h"
#include "shell/wusuario.h"

namespace {

// FXPrintDialog needs a title as well as an owner, and the dialogo template passes just the owner,
// so this command has a factory of its own with the same signature.
FXDialogBox* dialogoImpresora(FXWindow* duenio) { return new FXPrintDialog(duenio, "Impresora"); }

// clang-format off
const std::vector<Comando> comandos = {
  // Inicio
  propio(Caja::ID_CONECTAR,    "onCmdConectar",    nullptr),
  propio(Caja::ID_DESCONECTAR, "onCmdDesconectar", "0102"),
  // Socio-Cliente
  modal(Caja::ID_SOCIOS,             "onCmdSocios",           "0201", dialogo<SolicitudIWindow>),
  mdi(Caja::ID_GRUPOS,               "onCmdGrupos",           "0449", Grupo_Window::kBandera, ventana<Grupo_Window>),
  modal(Caja::ID_BAJA,               "onCmdBaja",             "0433", dialogo<Baja_Window>),
  modal(Caja::ID_RPTINTERESAHORRO,   "onCmdRptInteresAhorro", "0706", dialogo<RptInteresAhorro_Window>),
  mdi(Caja::ID_PROMOCION,            "onCmdPromocion",        "0421", 92, ventana<Promocion_Window>),
  modal(Caja::ID_SUJETO,             "onCmdSujeto",           "0442", dialogo<Sujeto_Window>),
  // Contabilidad
  mdi(Caja::ID_CUENTASCONTABLES,     "onCmdCuentasContables", "0202", 0, ventana<Catalogo_Ctas_Window>),
  mdi(Caja::ID_ACTPOLIZAS,           "onCmdActPolizas",       "0304", 31, ventana<Poliza_Window>),
  modal(Caja::ID_MOVENCAJA,          "onCmdMovEnCaja",        "0305", dialogo<RptIngresoEgreso_Window>),
  modal(Caja::ID_INTERESESDEVENGADOS, "onCmdInteresesDevengados", "0306", dialogo<DevengaInteres_Window>),
  modal(Caja::ID_DEVENGAINTERESINVERSIONES, "onCmdDevengaInteresInversiones", "0312",
        dialogo<DevengaInteresInversion_Window>),
  modal(Caja::ID_DEVENGAINTERESAHORROS, "onCmdDevengaInteresAhorros", "0313",
        dialogo<DevengaInteresAhorro_Window>),
  modal(Caja::ID_DIARIOGENERAL,      "onCmdDiarioGeneral",    "030801", dialogo<RptDiario_Window>),
  modal(Caja::ID_MAYORGENERAL,       "onCmdMayorGeneral",     "030802", dialogo<RptLibroMayor_Window>),
  modal(Caja::ID_BALANZACOMPROBACION, "onCmdBalanzaComprobacion", "030803", dialogo<RptBalanza_Window>),
  modal(Caja::ID_LISTADOMOVIMIENTOS, "onCmdListadoMovimientos", "030804", dialogo<RptMovimientos_Window>),
  modal(Caja::ID_RPTPOLIZAS,         "onCmdRptPolizas",       "030808", dialogo<RptPolizas_Window>),
  modal(Caja::ID_CIERREEJERCICIO,    "onCmdCierreEjercicio",  "0903", dialogo<CierreEjercicio_Window>),
  modal(Caja::ID_POLIZACONSOLIDACION, "onCmdPolizaConsolidacion", "0904", dialogo<PolizaCierre_Window>),
  modal(Caja::ID_PRECIERRE,          "onCmdPreCierre",        "0905", dialogo<PreCierre_Window>),
  modal(Caja::ID_CIERRE,             "onCmdCierre",           "0906", dialogo<Cierre_Window>),
  // Depreciacion
  modal(Caja::ID_DEPRECIACION,       "onCmdDepreciacion",     "0302", dialogo<TipoDepreciaciones_Window>),
  modal(Caja::ID_ACTIVOS,            "onCmdActivos",          "0303", dialogo<Activo_Window>),
  modal(Caja::ID_POLIZADEPRECIACIONCONTABLE, "onCmdPolizaDepreciacionContable", "0444",
        dialogo<PolizaDepreciacionContable_Window>),
  modal(Caja::ID_POLIZADEPRECIACIONFISCAL, "onCmdPolizaDepreciacionFiscal", "0445",
        dialogo<PolizaDepreciacionFiscal_Window>),
  // Prestamos
  mdi(Caja::ID_SOLICITUDPRESTAMO,    "onCmdSolicitudPrestamo", "0310", SolicitudPrestamo_Window::kBandera,
      ventana<SolicitudPrestamo_Window>),
  mdi(Caja::ID_PRESTAMOS,            "onCmdPrestamos",        "0401", 32, ventana<Prestamos_Window>),
  modal(Caja::ID_SOLICITUDGRUPAL,    "onCmdSolicitudGrupal",  "0602", dialogo<Solicitudgrupal_Window>),
  // The credit-line list is a page in the browser, beside any window.
  {Caja::ID_LINEACREDITO,            "onCmdLineacredito",     "0401LI", Forma::Documento, kSinBandera},
  modal(Caja::ID_CAMBIATIPO,         "onCmdCambiaTipo",       "CAMBIATIPO", dialogo<CambioTipo_Window>),
  modal(Caja::ID_RPTSALDOSPRESTAMOS, "onCmdRptSaldosPrestamos", "0412", dialogo<RptSaldosPrestamos_Window>),
  modal(Caja::ID_RPTEDOCTA,          "onCmdRptEdoCta",        "0405", dialogo<RptEdoCta_Window>),
  modal(Caja::ID_RPTSALCORTE,        "onCmdRptSalCorte",      "0415", dialogo<RptSalCorte_Window>),
  mdi(Caja::ID_CARGOPRESTAMO,        "onCmdCargoPrestamo",    "0463", 2, ventana<CargoPrestamo_Window>),
  // Bancos
  modal(Caja::ID_MOVIMIENTOBANCO,    "onCmdMovimientoBanco",  "0501", dialogo<MoviBanco_Window>),
  modal(Caja::ID_RPTEDOBANCO,        "onCmdRptEdoBanco",      "0502", dialogo<RptEdoBanco_Window>),
  modal(Caja::ID_CONCILIACIONBANCO,  "onCmdConciliacionBanco", "0422", dialogo<Conciliacion_Window>),
  // Caja
  modal(Caja::ID_CAJA,               "onCmdCaja",             "0601", dialogo<MoviCaja_Window>),
  modal(Caja::ID_CONSULTA,           "onCmdConsulta",         "0602", dialogo<Consulta_Window>),
  modal(Caja::ID_PAGOGRUPAL,         "onCmdPagoGrupal",       "0602", dialogo<Pagogrupal_Window>),
  modal(Caja::ID_CORTECAJA,          "onCmdCorteCaja",        "0603", dialogo<CorteCaja_Window>),
  modal(Caja::ID_RPTCONSULTAMOV,     "onCmdRptConsultaMov",   "0604", dialogo<ConsultaMov_Window>),
  modal(Caja::ID_CONTRATO,           "onCmdContrato",         "CTOSCTAS", dialogo<Contrato_Window>),
  modal(Caja::ID_RPTSABANA,          "onCmdRptSabana",        "0425", dialogo<RptSabana_Window>),
  modal(Caja::ID_RPTESTADISTICOCTAS, "onCmdRptEstadisticoCtas", "0417", dialogo<RptEstadisticoCtas_Window>),
  modal(Caja::ID_RPTFOLIOSCANCELADOS, "onCmdRptFoliosCancelados", "0439", dialogo<RptFoliosCancelados_Window>),
  // Inversiones
  modal(Caja::ID_INVERSION,          "onCmdInversion",        "030810", dialogo<Inversion_Window>),
  modal(Caja::ID_RPTINVERSION,       "onCmdRptInversion",     "0801", dialogo<RptInversion_Window>),
  modal(Caja::ID_RPTINVERSIONESPORTIPO, "onCmdRptInversionesPorTipo", "0437",
        dialogo<RptInversionesPorTipo_Window>),
  modal(Caja::ID_RPTINVERSIONES,     "onCmdRptInversiones",   "0802", dialogo<RptInversiones_Window>),
  modal(Caja::ID_RPTRESUMENCAPTACION, "onCmdRptResumenCaptacion", "0803",
        dialogo<RptResumenCaptacion_Window>),
  // Procesos
  mdi(Caja::ID_IMPORTAR,             "onCmdImportar",         "IMPOR", Importar_Window::kBandera,
      ventana<Importar_Window>),
  {Caja::ID_REINVERSION, "onCmdReInversion", "0423", Forma::Mdi, 93, nullptr, ventana<ReInversion_Window>, "Reinversiones"},
  mdi(Caja::ID_CONSOLIDA,            "onCmdConsolida",        "0451", Consolida_Window::kBandera, ventana<Consolida_Window>),
  modal(Caja::ID_RPTETIQUETAS,       "onCmdRptEtiquetas",     "ETIQUETAS", dialogo<RptEtiquetas_Window>),
  // Ayuda
  propio(Caja::ID_ABOUT,             "onCmdAbout",            nullptr),

  // Commands without a menu entry.
  mdi(Caja::ID_PARAMETROS,           "onCmdParametros",       "0103", 91, ventana<Empresa_Window>),
  modal(Caja::ID_IMPRESORA,          "onCmdImpresora",        "0104", dialogoImpresora),
  mdi(Caja::ID_BANCOS,               "onCmdBancos",           "0204", 2, ventana<Banco_Window>),
  mdi(Caja::ID_USUARIOS,             "onCmdUsuarios",         "0206", 4, ventana<Usuario_Window>),
  mdi(Caja::ID_TIPOMOVIMIENTO,       "onCmdTipoMovimiento",   "0207", 5, ventana<TipoMovimiento_Window>),
  mdi(Caja::ID_TIPOPRESTAMOS,        "onCmdTipoPrestamos",    "0208", 6, ventana<TipoPrestamo_Window>),
  modal(Caja::ID_TIPOGARANTIA,       "onCmdTipoGarantia",     "0209", dialogo<Tipo_Garantia_Window>),
  modal(Caja::ID_ESTADOSCREDITO,     "onCmdEstadosCredito",   "0210", dialogo<Estados_Credito_Window>),
  modal(Caja::ID_FINALIDADES,        "onCmdFinalidades",      "0211", dialogo<Finalidades_Window>),
  mdi(Caja::ID_TIPOMOVIBANCOS,       "onCmdTipoMoviBancos",   "0205", 3, ventana<TipoMoviBanco_Window>),
  mdi(Caja::ID_TIPOINVERSION,        "onCmdTipoInversion",    "0212", 10, ventana<TipoInversion_Window>),
  {Caja::ID_RPTBANCOS,               "onCmdRptBancos",        "030807", Forma::SoloVerifica, kSinBandera},
  modal(Caja::ID_RPTPRESTAMOS,       "onCmdRptPrestamos",     "0402", dialogo<RptPrestamos_Window>),
  modal(Caja::ID_RPTCARTERA,         "onCmdRptCartera",       "0409", dialogo<RptCartera_Window>),
  modal(Caja::ID_PROCAMPO,           "onCmdProcampo",         "PROCAMPO", dialogo<ProCampo_Window>),
  mdi(Caja::ID_ASESOR,               "onCmdAsesor",           "0434", 1, ventana<Asesor_Window>),
  modal(Caja::ID_RPTAHORRO,          "onCmdRptAhorro",        "0704", dialogo<RptAhorro_Window>),
  modal(Caja::ID_RPTPRESTAMOSXT,     "onCmdRptPrestamosXT",   "0404", dialogo<RptPrestamosXT_Window>),
  modal(Caja::ID_RPTSALDOSXFECHA,    "onCmdRptSaldosXFecha",  "0705", dialogo<RptSaldosXFecha_Window>),
  modal(Caja::ID_RPTRESUMENCREDITOS, "onCmdRptResumenCreditos", "0410", dialogo<RptResumenCreditos_Window>),
  modal(Caja::ID_RPTCATALOGOSOCIO,   "onCmdRptCatalogoSocio", "0708", dialogo<RptCatalogoSocio_Window>),
  modal(Caja::ID_RPTSOCIOPA,         "onCmdRptSocioPA",       "0703", dialogo<RptParteSocial_Window>),
  modal(Caja::ID_RPTPAGOSPROCAMPO,   "onCmdRptPagosProcampo", "RPTPAGPROC", dialogo<RptPagosProcampo_Window>),
  modal(Caja::ID_RPTPRESPROCAMPO,    "onCmdRptPresProcampo",  "RPTPREPROC", dialogo<RptPresProcampo_Window>),
  modal(Caja::ID_RPTMOVIMIENTOXFECHA, "onCmdRptMovimientoXFecha", "0414", dialogo<RptMovimientosXFecha_Window>),
  modal(Caja::ID_RPTINTDEVXTIPO,     "onCmdRptIntDevXTipo",   "0418", dialogo<IntDevXTipo_Window>),
  modal(Caja::ID_RPTCARTERACREDITICIA, "onCmdRptCarteraCrediticia", "0436",
        dialogo<CarteraCrediticia_Window>),
  modal(Caja::ID_RPTCONSULTASOCIO,   "onCmdRptConsultaSocio", "0419", dialogo<RptConsultaSocio_Window>),
  mdi(Caja::ID_TIPOPROMOCION,        "onCmdTipoPromocion",    "0420", 91, ventana<TipoPromocion_Window>),
  mdi(Caja::ID_TASA,                 "onCmdTasa",             "0424", 94, ventana<Tasa_Window>),
  mdi(Caja::ID_RECARGOS,             "onCmdRecargos",         "0429", 1, ventana<Recargos_Window>),
  mdi(Caja::ID_MOTIVOBAJA,           "onCmdMotivoBaja",       "MOTIVOBAJA", 99, ventana<MotivoBaja_Window>),
  modal(Caja::ID_RPTHISTORIALSOCIOS, "onCmdRptHistorialSocios", "030808",
        dialogo<RptHistorialSocios_Window>),
  mdi(Caja::ID_UDIS,                 "onCmdUdis",             "0427", 1, ventana<Udis_Window>),
  mdi(Caja::ID_INPC,                 "onCmdInpc",             "0428", 1, ventana<Inpc_Window>),
  mdi(Caja::ID_INABIL,               "onCmdInabil",           "0448", 1, ventana<Inabil_Window>),
  mdi(Caja::ID_COLONIA,              "onCmdColonia",          "COLONIA", 99, ventana<Colonia_Window>),
};
// clang-format on

bool hayConexion() { return conn && PQstatus(conn) == CONNECTION_OK; }

}  // namespace

// Both factories stay null, so a row of this shape opens nothing by itself and depends on the main
// window's handler. ID_CONECTAR has a null key, which lets puedeUsar pass it before there is a
// connection; ID_DESCONECTAR carries "0102" and so needs a live one.
Comando propio(FXSelector id, const char* manejador, const char* clave) {
  return {id, manejador, clave, Forma::Propia, kSinBandera};
}
// The factory takes the sixth place in Comando, which is dialogo; ventana and traza keep their
// null defaults. The braces fill members by position, so moving a member in Comando changes what
// these helpers set.
Comando modal(FXSelector id, const char* manejador, const char* clave, FabricaDialogo fabrica) {
  return {id, manejador, clave, Forma::Modal, kSinBandera, fabrica};
}
// The null before the factory fills dialogo, so that fabrica lands in ventana. A flag of 0 is a
// real one, used by ID_CUENTASCONTABLES, and must not be read as "no flag". Flags can be shared:
// ID_UDIS and ID_INPC both carry 1, so a flag does not identify a command. There is no argument
// for traza; a row that needs it, such as ID_REINVERSION, is written out member by member.
Comando mdi(FXSelector id, const char* manejador, const char* clave, int bandera, FabricaVentana fabrica) {
  return {id, manejador, clave, Forma::Mdi, bandera, nullptr, fabrica};
}

// Returns the table itself, not a copy, so row addresses taken from it stay good while the program
// runs. It is built during static initialization, whose order between source files is not fixed;
// code that runs before main must not rely on its rows.
const std::vector<Comando>& tablaComandos() { return comandos; }

// The result points into tabla, so the vector must outlive it and must not grow meanwhile; a
// temporary vector would leave the pointer dangling. The first row with the id wins, so a repeated
// id would hide the later row. The module key cannot serve for this lookup: "0602" belongs to
// ID_SOLICITUDGRUPAL, ID_CONSULTA and ID_PAGOGRUPAL.
const Comando* buscaComando(const std::vector<Comando>& tabla, FXSelector id) {
  const auto fila = std::find_if(tabla.begin(), tabla.end(), [id](const Comando& c) { return c.id == id; });
  // The end iterator may not be dereferenced, so a miss becomes null before &*fila turns the
  // iterator into a pointer.
  return fila == tabla.end() ? nullptr : &*fila;
}

const Comando* buscaComando(FXSelector id) { return buscaComando(comandos, id); }

// The window carries its command's id as its key, so that a second open
// finds it. A window whose construction fails is destroyed whole: its
// destructor clears the flag its constructor set.
FXMDIChild* muestraVentanaDe(const Comando& comando, FXMDIClient* area, FXMDIMenu* menu) {
  // comando.ventana must not be null: rows made by modal and propio have none, and the call is not
  // guarded. It stands outside the try because a constructor that throws yields no pointer to
  // delete, and new then releases the memory itself.
  FXMDIChild* ventana = comando.ventana(area, menu);
  try {
    // ventanaAbierta compares this key with the command id; without it the next request for the
    // same command would find nothing.
    ventana->setKey(comando.id);
    creceAlContenido(*ventana);
    // In FOX a widget built after its parent was created has no window-system resources until
    // create() is called on it.
    ventana->create();
    ventana->show();
  } catch (...) {
    // Deleting also takes the window out of the work area's children, so a later ventanaAbierta
    // cannot return it. The bare throw then passes on the original exception with its full type.
    delete ventana;
    throw;
  }
  traeAlFrente(ventana);
  return ventana;
}

// The search reads the work area's live children, so no separate list needs updating when a window
// closes. area must not be null. With windows keyed ID_UDIS and ID_INPC open, asking for ID_INPC
// passes over the first and returns the second, while asking for ID_TASA runs to the end and gives
// null.
FXMDIChild* ventanaAbierta(FXMDIClient* area, FXSelector id) {
  for (FXWindow* hijo = area->getFirst(); hijo; hijo = hijo->getNext()) {
    // A child of another kind becomes null in the cast and is skipped before getKey is called.
    auto* ventana = dynamic_cast<FXMDIChild*>(hijo);
    if (ventana && ventana->getKey() == id) return ventana;
  }
  return nullptr;
}

void traeAlFrente(FXMDIChild* ventana) {
  // A minimized window would stay an icon if it were just raised, so it is restored first; true
  // also notifies its target.
  if (ventana->isMinimized()) ventana->restore(true);
  // The cast is unchecked: the window's parent must be an FXMDIClient, as it is for windows made
  // by the ventana template.
  auto* area = static_cast<FXMDIClient*>(ventana->getParent());
  // The active child, the stacking order and the keyboard focus are set by separate calls, with
  // focus last, when the window is already on top.
  area->setActiveChild(ventana);
  ventana->raise();
  ventana->setFocus();
}

// The ID_LINEACREDITO row holds Forma::Documento but no address, so the path is found here.
// Another command of that form would need an address function of its own.
FXString direccionLineaCredito() { return direccionDocumento("/lineacredito/listalineacredito"); }

// The order of the tests matters. A null key passes at once, so ID_CONECTAR works with no
// connection. A keyed command such as ID_CAJA, "0601", is stopped with a message while the
// connection is down, and autoriza is not called; with a live one, autoriza's answer is the
// result.
bool puedeUsar(FXWindow* duenio, const char* clave) {
  if (!clave) return true;
  // PQstatus reports what libpq last knew and sends nothing to the server, so a link that has just
  // dropped can still pass here and fail at the next query.
  if (!hayConexion()) {
    mensajeError(duenio, MBOX_OK, "¡DESCONECTADO!",
                 "No hay conexión con la base de datos: use Inicio › Conectar.");
    return false;
  }
  return autoriza(duenio, clave);
}
