// Every window the program can open, each at its own default size inside the
// main window at the size of the smallest screen, fits that screen and shows
// every control where a user can reach it with the mouse. A window joins by adding its row below; a window
// the command table opens, or a window class of the program's, without a
// row fails the test. scripts/capturas takes a picture of each.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "accounting/wbusqueda.h"
#include "accounting/wmovipolizas.h"
#include "accounting/wnavegapoliza.h"
#include "accounting/wpoliza.h"
#include "accounting/wpolizas.h"
#include "accounting/wprepoliza.h"
#include "accounting/wrango.h"
#include "accounting/wsubrango.h"
#include "admin/wgrupo.h"
#include "admin/wtasainteres.h"
#include "admin/wtipotasainteres.h"
#include "admin/wusuario.h"
#include "banks/wbusquedamovibanco.h"
#include "cajatest.h"
#include "cashdesk/wabonoparcial.h"
#include "cashdesk/wcancelamovimiento.h"
#include "cashdesk/wfechacal.h"
#include "cashdesk/winversiondetalle.h"
#include "cashdesk/wmovcajad.h"
#include "cashdesk/wmovsocio.h"
#include "cashdesk/wpago.h"
#include "cashdesk/wreimprimemov.h"
#include "cashdesk/wsabana.h"
#include "cashdesk/wsimulainversion.h"
#include "cashdesk/wtextorecibo.h"
#include "catalog/wgeografia.h"
#include "catalog/wtablas.h"
#include "collections/wavisodetalle.h"
#include "collections/wcobrolegaldetalle.h"
#include "collections/wconveniodetalle.h"
#include "collections/wgestion.h"
#include "collections/wgestiondetalle.h"
#include "collections/wobssolicitud.h"
#include "collections/wtablondetalle.h"
#include "foundation/dialogoarchivo.h"
#include "foundation/programa.h"
#include "foundation/wcalendar.h"
#include "foundation/wpreview.h"
#include "groups/wahorrogrupo.h"
#include "groups/wbusquedagrupo.h"
#include "groups/wcancelafoliogrupal.h"
#include "groups/wcontratogrupo.h"
#include "groups/wintegrante.h"
#include "groups/wintegrantesgrupo.h"
#include "loans/aval.h"
#include "loans/solicitudprestamo.h"
#include "loans/wamortizacion.h"
#include "loans/waval.h"
#include "loans/wbusquedaprestamo.h"
#include "loans/wbusquedasolicitud.h"
#include "loans/wscoring.h"
#include "loans/wsobreprestamo.h"
#include "loans/wtasa.h"
#include "loans/wtipoprestamo.h"
#include "members/beneficiario.h"
#include "members/socio.h"
#include "members/solicitudingreso.h"
#include "members/wbeneficiario.h"
#include "members/wbien.h"
#include "members/wbusquedasocio.h"
#include "members/wbusquedasujeto.h"
#include "members/wconyuge.h"
#include "members/wdireccionesdetalle.h"
#include "members/wrelacion.h"
#include "members/wtelefonosdetalle.h"
#include "procampo/wpagoprocampo.h"
#include "reports/wdesagregadoprestamo.h"
#include "reports/wrptaltasbajas.h"
#include "reports/wrptanexocatalogo.h"
#include "reports/wrptavales.h"
#include "reports/wrptavisos.h"
#include "reports/wrptbanco.h"
#include "reports/wrptcatalogoctas.h"
#include "reports/wrptfolioscancelados.h"
#include "reports/wrptrecuperacion.h"
#include "reports/wrptreqcapitalporriesgo.h"
#include "savings/contrato.h"
#include "savings/inversion.h"
#include "savings/wbeneficiariocontrato.h"
#include "savings/wcontratodetalle.h"
#include "savings/wpromocion.h"
#include "savings/wtipomovimiento.h"
#include "shell/comandos.h"
#include "support/captura.h"
#include "support/disposicion.h"

namespace {

// Where a window is opened: the main window and its work area.
struct Entorno {
  // Owner handed to the dialogs a row builds.
  Caja& caja;
  // Parent handed to the work windows. Both members are references to objects the fixture looks
  // after, so an Entorno must not outlive the call that uses it.
  FXMDIClient& area;
};

using Apertura = std::function<FXWindow*(Entorno&)>;

// One row of the table below. The name serves three times: as the test's name, as the text printed
// for the parameter and as the picture's file name. It must therefore be unique and hold only
// letters, digits and underscores, which is why the administration client's rows end in _admin.
struct VentanaRevisada {
  const char* nombre;
  Apertura abre;
  // Zero stands for no command. The coverage test skips zero when it collects the commands that
  // have a row, so rows built without porComando can leave it out.
  FXSelector comando = 0;  // the command that opens it, if one does
};

// A dialog or work window through its row of the command table.
VentanaRevisada porComando(const char* nombre, FXSelector id) {
  // Captures only the id and looks the command up when the window is opened. The table of rows is
  // built during static initialization, so a lookup here would depend on the command table being
  // ready by then.
  return {nombre,
          [id](Entorno& e) -> FXWindow* {
            // The id must have a row in the command table, because the pointer is used on the next
            // line as it comes. buscaComando returns null for an id without one.
            const Comando* comando = buscaComando(id);
            // A command with a dialog factory gets its dialog built directly and not run, so no
            // modal loop holds up the test. The other rows go through muestraVentanaDe, in the
            // work area.
            if (comando->dialogo) return comando->dialogo(&e.caja);
            return muestraVentanaDe(*comando, &e.area, nullptr);
          },
          id};
}

// The test's name is the window's.
void PrintTo(const VentanaRevisada& fila, std::ostream* salida) { *salida << fila.nombre; }

// The arguments are taken by value and kept inside the row until the window is built. A
// constructor that wants a reference is given std::ref or std::cref, which survives the copying
// and converts back to a reference to the original object: std::ref(prestamoVacio) hands
// Amortizacion_Window the shared loan, not a copy.
template <class Dialogo, class... Argumentos>
VentanaRevisada dialogoRevisado(const char* nombre, Argumentos... argumentos) {
  // Each call builds a new dialog, which matters because a row is opened twice in a full run: once
  // by its own test and once by the coverage test. Whoever calls must delete the result.
  return {nombre, [argumentos...](Entorno& e) -> FXWindow* { return new Dialogo(&e.caja, argumentos...); }};
}

// The same for windows of the work area, whose constructors take the area and a second pointer,
// null here, before their own arguments.
template <class Ventana, class... Argumentos>
VentanaRevisada ventanaRevisada(const char* nombre, Argumentos... argumentos) {
  return {nombre,
          [argumentos...](Entorno& e) -> FXWindow* { return new Ventana(&e.area, nullptr, argumentos...); }};
}

// A window as the administration client builds it.
template <class Ventana>
VentanaRevisada ventanaDeAdmin(const char* nombre) {
  return {nombre, [](Entorno& e) -> FXWindow* {
            // The program is switched only while the constructor runs. The create, show and layout
            // that follow in abre happen with cordala set again, as do the rows opened afterwards.
            fijaPrograma(Programa::admin);
            auto* ventana = new Ventana(&e.area, nullptr);
            // Put back before returning, since the setting outlives this call and would otherwise
            // decide how later windows are built.
            fijaPrograma(Programa::cordala);
            return ventana;
          }};
}

// Default-built records for the windows that edit or show one. The rows keep their addresses or
// references, so they have to live as long as the table, hence the namespace scope. Several rows
// share one object, as contratoVacio serves both ContratoDetalle_Window and
// BeneficiarioContrato_Window, so a window that changed its record would hand the change on to the
// next one opened in the same process.
cSolicitudIngreso solicitudVacia;
lista<cBeneficiario> beneficiariosVacios;
cSujeto conyugeVacio;
cSocio socioVacio;
cConvenio convenioVacio;
cAviso avisoVacio;
cTablon tablonVacio;
cGestion gestionVacia;
cCobroLegal cobroLegalVacio;
cContrato contratoVacio;
cInversion inversionVacia;
lista<cSubRango> subRangosVacios;
lista<cAval> avalesVacios;
cSolicitudPrestamo solicitudPrestamoVacia;
cPrestamos prestamoVacio;
cMovCaja reciboVacio;
MontosCaja montosVacios;

// clang-format off
const std::vector<VentanaRevisada> kVentanas = {
  // The main window itself, and the dialogs of its own.
  {"Caja", [](Entorno& e) -> FXWindow* { return &e.caja; }},
  {"Login_Window", [](Entorno& e) -> FXWindow* { return new Login_Window(&e.caja); }},
  // Everything the command table opens.
  porComando("SolicitudIWindow", Caja::ID_SOCIOS),
  porComando("Baja_Window", Caja::ID_BAJA),
  porComando("Contrato_Window", Caja::ID_CONTRATO),
  porComando("Inversion_Window", Caja::ID_INVERSION),
  porComando("Catalogo_Ctas_Window", Caja::ID_CUENTASCONTABLES),
  porComando("Poliza_Window", Caja::ID_ACTPOLIZAS),
  porComando("Empresa_Window", Caja::ID_PARAMETROS),
  porComando("FXPrintDialog", Caja::ID_IMPRESORA),
  porComando("Usuario_Window", Caja::ID_USUARIOS),
  porComando("TipoPrestamo_Window", Caja::ID_TIPOPRESTAMOS),
  porComando("TipoMovimiento_Window", Caja::ID_TIPOMOVIMIENTO),
  porComando("TipoPromocion_Window", Caja::ID_TIPOPROMOCION),
  porComando("Promocion_Window", Caja::ID_PROMOCION),
  porComando("Tipo_Garantia_Window", Caja::ID_TIPOGARANTIA),
  porComando("Estados_Credito_Window", Caja::ID_ESTADOSCREDITO),
  porComando("Finalidades_Window", Caja::ID_FINALIDADES),
  porComando("Asesor_Window", Caja::ID_ASESOR),
  porComando("Tasa_Window", Caja::ID_TASA),
  porComando("Recargos_Window", Caja::ID_RECARGOS),
  porComando("MotivoBaja_Window", Caja::ID_MOTIVOBAJA),
  porComando("Udis_Window", Caja::ID_UDIS),
  porComando("Inpc_Window", Caja::ID_INPC),
  porComando("Inabil_Window", Caja::ID_INABIL),
  porComando("Colonia_Window", Caja::ID_COLONIA),
  porComando("RptPrestamos_Window", Caja::ID_RPTPRESTAMOS),
  porComando("RptCartera_Window", Caja::ID_RPTCARTERA),
  porComando("RptSaldosPrestamos_Window", Caja::ID_RPTSALDOSPRESTAMOS),
  porComando("RptSalCorte_Window", Caja::ID_RPTSALCORTE),
  porComando("IntDevXTipo_Window", Caja::ID_RPTINTDEVXTIPO),
  porComando("CarteraCrediticia_Window", Caja::ID_RPTCARTERACREDITICIA),
  porComando("RptHistorialSocios_Window", Caja::ID_RPTHISTORIALSOCIOS),
  porComando("Sujeto_Window", Caja::ID_SUJETO),
  porComando("RptConsultaSocio_Window", Caja::ID_RPTCONSULTASOCIO),
  porComando("RptCatalogoSocio_Window", Caja::ID_RPTCATALOGOSOCIO),
  porComando("RptParteSocial_Window", Caja::ID_RPTSOCIOPA),
  porComando("RptEtiquetas_Window", Caja::ID_RPTETIQUETAS),
  porComando("RptFoliosCancelados_Window", Caja::ID_RPTFOLIOSCANCELADOS),
  porComando("ConsultaMov_Window", Caja::ID_RPTCONSULTAMOV),
  porComando("RptAhorro_Window", Caja::ID_RPTAHORRO),
  porComando("RptSaldosXFecha_Window", Caja::ID_RPTSALDOSXFECHA),
  porComando("RptInteresAhorro_Window", Caja::ID_RPTINTERESAHORRO),
  porComando("RptMovimientosXFecha_Window", Caja::ID_RPTMOVIMIENTOXFECHA),
  porComando("RptSabana_Window", Caja::ID_RPTSABANA),
  porComando("RptEstadisticoCtas_Window", Caja::ID_RPTESTADISTICOCTAS),
  porComando("RptInversion_Window", Caja::ID_RPTINVERSION),
  porComando("RptInversionesPorTipo_Window", Caja::ID_RPTINVERSIONESPORTIPO),
  porComando("RptInversiones_Window", Caja::ID_RPTINVERSIONES),
  porComando("RptResumenCaptacion_Window", Caja::ID_RPTRESUMENCAPTACION),
  porComando("RptBalanza_Window", Caja::ID_BALANZACOMPROBACION),
  porComando("RptDiario_Window", Caja::ID_DIARIOGENERAL),
  porComando("RptPolizas_Window", Caja::ID_RPTPOLIZAS),
  porComando("RptEdoBanco_Window", Caja::ID_RPTEDOBANCO),
  porComando("RptMovimientos_Window", Caja::ID_LISTADOMOVIMIENTOS),
  porComando("RptLibroMayor_Window", Caja::ID_MAYORGENERAL),
  porComando("RptIngresoEgreso_Window", Caja::ID_MOVENCAJA),
  porComando("RptPresProcampo_Window", Caja::ID_RPTPRESPROCAMPO),
  porComando("RptPagosProcampo_Window", Caja::ID_RPTPAGOSPROCAMPO),
  porComando("RptPrestamosXT_Window", Caja::ID_RPTPRESTAMOSXT),
  porComando("RptResumenCreditos_Window", Caja::ID_RPTRESUMENCREDITOS),
  porComando("RptEdoCta_Window", Caja::ID_RPTEDOCTA),
  porComando("Banco_Window", Caja::ID_BANCOS),
  porComando("TipoMoviBanco_Window", Caja::ID_TIPOMOVIBANCOS),
  porComando("MoviBanco_Window", Caja::ID_MOVIMIENTOBANCO),
  porComando("Conciliacion_Window", Caja::ID_CONCILIACIONBANCO),
  porComando("TipoInversion_Window", Caja::ID_TIPOINVERSION),
  porComando("ReInversion_Window", Caja::ID_REINVERSION),
  porComando("TipoDepreciaciones_Window", Caja::ID_DEPRECIACION),
  porComando("Activo_Window", Caja::ID_ACTIVOS),
  porComando("PolizaDepreciacionContable_Window", Caja::ID_POLIZADEPRECIACIONCONTABLE),
  porComando("PolizaDepreciacionFiscal_Window", Caja::ID_POLIZADEPRECIACIONFISCAL),
  porComando("Grupo_Window", Caja::ID_GRUPOS),
  porComando("Solicitudgrupal_Window", Caja::ID_SOLICITUDGRUPAL),
  porComando("Pagogrupal_Window", Caja::ID_PAGOGRUPAL),
  porComando("DevengaInteres_Window", Caja::ID_INTERESESDEVENGADOS),
  porComando("DevengaInteresInversion_Window", Caja::ID_DEVENGAINTERESINVERSIONES),
  porComando("DevengaInteresAhorro_Window", Caja::ID_DEVENGAINTERESAHORROS),
  porComando("Cierre_Window", Caja::ID_CIERRE),
  porComando("CierreEjercicio_Window", Caja::ID_CIERREEJERCICIO),
  porComando("PolizaCierre_Window", Caja::ID_POLIZACONSOLIDACION),
  porComando("PreCierre_Window", Caja::ID_PRECIERRE),
  porComando("Consolida_Window", Caja::ID_CONSOLIDA),
  porComando("Importar_Window", Caja::ID_IMPORTAR),
  porComando("ProCampo_Window", Caja::ID_PROCAMPO),
  porComando("Prestamos_Window", Caja::ID_PRESTAMOS),
  porComando("SolicitudPrestamo_Window", Caja::ID_SOLICITUDPRESTAMO),
  porComando("CargoPrestamo_Window", Caja::ID_CARGOPRESTAMO),
  porComando("CambioTipo_Window", Caja::ID_CAMBIATIPO),
  porComando("Consulta_Window", Caja::ID_CONSULTA),
  porComando("CorteCaja_Window", Caja::ID_CORTECAJA),
  porComando("MoviCaja_Window", Caja::ID_CAJA),
  // Code tables no command of this program opens yet.
  dialogoRevisado<ConceptoScoring_Window>("ConceptoScoring_Window"),
  // Report dialogs no command opens.
  dialogoRevisado<RptAltasBajas_Window>("RptAltasBajas_Window"),
  dialogoRevisado<RptSocioActivo_Window>("RptSocioActivo_Window"),
  dialogoRevisado<RptEstadoDeCuenta_Window>("RptEstadoDeCuenta_Window"),
  ventanaRevisada<Monedas_Window>("Monedas_Window"),
  ventanaRevisada<ClasificacionCredito_Window>("ClasificacionCredito_Window"),
  ventanaRevisada<Ocupacion_Window>("Ocupacion_Window"),
  ventanaRevisada<Rango_Window>("Rango_Window"),
  ventanaRevisada<TextoRecibo_Window>("TextoRecibo_Window"),
  dialogoRevisado<TipoUsuario_Window>("TipoUsuario_Window"),
  // Report dialogs no command opens.
  dialogoRevisado<RptAnexoCatalogo_Window>("RptAnexoCatalogo_Window"),
  dialogoRevisado<RptCatalogoCtas_Window>("RptCatalogoCtas_Window"),
  dialogoRevisado<RptBanco_Window>("RptBanco_Window"),
  dialogoRevisado<RptReqCapitalPorRiesgo_Window>("RptReqCapitalPorRiesgo_Window"),
  // The dialogs and windows the others open.
  ventanaRevisada<NuevoTasa_Window>("NuevoTasa_Window", 0L, 0),
  dialogoRevisado<Calendario_Window>("Calendario_Window", date(1, 1, 2025)),
  dialogoRevisado<Preview_Window>("Preview_Window", FXString("sin-reporte.txt")),
  dialogoRevisado<DialogoArchivo>("DialogoArchivo", FXString("Importar Archivo")),
  dialogoRevisado<Busqueda_Window>("Busqueda_Window"),
  dialogoRevisado<MovPoliza_Window>("MovPoliza_Window", std::ref(poliza), -1),
  dialogoRevisado<NavegaPoliza_Window>("NavegaPoliza_Window"),
  dialogoRevisado<BusquedaPoliza_Window>("BusquedaPoliza_Window", date(1, 1, 2025), "D"),
  dialogoRevisado<PrePoliza_Window>("PrePoliza_Window"),
  dialogoRevisado<BusquedaMoviBanco_Window>("BusquedaMoviBanco_Window", "0147852369", date(1, 1, 2025), "GE", 1),
  dialogoRevisado<Bien_Window>("Bien_Window", &socioVacio, -1),
  dialogoRevisado<BusquedaSocio_Window>("BusquedaSocio_Window"),
  dialogoRevisado<BusquedaSujeto_Window>("BusquedaSujeto_Window"),
  dialogoRevisado<PromocionSocio_Window>("PromocionSocio_Window", 0L, 0),
  dialogoRevisado<ContratoDetalle_Window>("ContratoDetalle_Window", &contratoVacio, -1),
  dialogoRevisado<InversionDetalle_Window>("InversionDetalle_Window", &inversionVacia, -1),
  dialogoRevisado<BeneficiarioContrato_Window>("BeneficiarioContrato_Window", &contratoVacio, -1),
  dialogoRevisado<Conyuge_Window>("Conyuge_Window", &conyugeVacio),
  dialogoRevisado<Relacion_Window>("Relacion_Window", &solicitudVacia, -1),
  dialogoRevisado<Beneficiario_Window>("Beneficiario_Window", &beneficiariosVacios, -1),
  dialogoRevisado<Telefonosadicional_Window>("Telefonosadicional_Window"),
  dialogoRevisado<Direccionesadicional_Window>("Direccionesadicional_Window"),
  dialogoRevisado<BusquedaSolicitud_Window>("BusquedaSolicitud_Window"),
  dialogoRevisado<BusquedaPrestamo_Window>("BusquedaPrestamo_Window", "0001"),
  dialogoRevisado<Amortizacion_Window>("Amortizacion_Window", std::ref(prestamoVacio)),
  dialogoRevisado<SobrePrestamo_Window>("SobrePrestamo_Window", &prestamoVacio),
  dialogoRevisado<AbonoParcial_Window>("AbonoParcial_Window", std::cref(prestamoVacio), std::ref(reciboVacio),
                                       std::ref(montosVacios)),
  dialogoRevisado<ConvenioDetalle_Window>("ConvenioDetalle_Window", &convenioVacio, -1),
  dialogoRevisado<AvisoDetalle_Window>("AvisoDetalle_Window", &avisoVacio),
  dialogoRevisado<TablonDetalle_Window>("TablonDetalle_Window", &tablonVacio, -1),
  dialogoRevisado<Gestion_Window>("Gestion_Window", std::cref(prestamoVacio), "0001"),
  dialogoRevisado<GestionDetalle_Window>("GestionDetalle_Window", &gestionVacia, -1),
  dialogoRevisado<CobroLegalDetalle_Window>("CobroLegalDetalle_Window", &cobroLegalVacio, -1),
  dialogoRevisado<ObsSolicitud_Window>("ObsSolicitud_Window", 0L),
  dialogoRevisado<integrantesgrupo_Window>("integrantesgrupo_Window"),
  dialogoRevisado<Integrante_Window>("Integrante_Window"),
  dialogoRevisado<Busquedagrupo_Window>("Busquedagrupo_Window"),
  dialogoRevisado<contratogrupo_Window>("contratogrupo_Window"),
  dialogoRevisado<Ahorrogrupo_Window>("Ahorrogrupo_Window", true, "0001", "TA"),
  dialogoRevisado<Cancelafoliogrupal_Window>("Cancelafoliogrupal_Window"),
  dialogoRevisado<SubRango_Window>("SubRango_Window", &subRangosVacios, -1),
  dialogoRevisado<PagoProcampo_Window>("PagoProcampo_Window", 0L),
  dialogoRevisado<Aval_Window>("Aval_Window", &avalesVacios, -1),
  dialogoRevisado<Scoring_Window>("Scoring_Window", &solicitudPrestamoVacia),
  dialogoRevisado<Desagregadoprestamo_Window>("Desagregadoprestamo_Window", std::cref(prestamoVacio)),
  dialogoRevisado<RptRecuperacion_Window>("RptRecuperacion_Window"),
  dialogoRevisado<RptAvales_Window>("RptAvales_Window"),
  dialogoRevisado<RptAvisos_Window>("RptAvisos_Window"),
  dialogoRevisado<FechaCal_Window>("FechaCal_Window"),
  dialogoRevisado<MovCajaD_Window>("MovCajaD_Window", true),
  dialogoRevisado<Pago_Window>("Pago_Window", 1234.5),
  dialogoRevisado<Sabana_Window>("Sabana_Window", Dinero::deCentavos(123450), &reciboVacio),
  dialogoRevisado<CancelaMovimiento_Window>("CancelaMovimiento_Window", false),
  dialogoRevisado<ReimprimeMov_Window>("ReimprimeMov_Window", false),
  dialogoRevisado<SimulaInversion_Window>("SimulaInversion_Window"),
  dialogoRevisado<MovSocio_Window>("MovSocio_Window", "0001", "  "),
  // The administration client's own windows.
  ventanaRevisada<admin::Grupo_Window>("Grupo_Window_admin"),
  ventanaDeAdmin<TipoPrestamo_Window>("TipoPrestamo_Window_admin"),
  ventanaDeAdmin<TipoMovimiento_Window>("TipoMovimiento_Window_admin"),
  ventanaDeAdmin<admin::Usuario_Window>("Usuario_Window_admin"),
  dialogoRevisado<Modulo_Window>("Modulo_Window"),
  dialogoRevisado<TipoSocio_Window>("TipoSocio_Window"),
  dialogoRevisado<Calculo_Window>("Calculo_Window"),
  dialogoRevisado<EstadoMex_Window>("EstadoMex_Window"),
  dialogoRevisado<CiudadMex_Window>("CiudadMex_Window"),
  dialogoRevisado<TasaInteres_Window>("TasaInteres_Window"),
  dialogoRevisado<TipoTasaInteres_Window>("TipoTasaInteres_Window"),
};
// clang-format on

class DisposicionTest : public CajaTest {
protected:
  // The order counts: the screen size is set up on the application before inicia starts the main
  // window, and the main window is laid out last, so that a child opened later is measured against
  // a work area that already has its size.
  void SetUp() override {
    CajaTest::SetUp();
    abreALaMedidaDePantalla(app);
    inicia("", nullptr);
    disponTodo(*caja);
  }
  // The VENTANA section of the registry is deleted before the base class tears down, so window
  // settings kept there during this test are not picked up by one that follows.
  void TearDown() override {
    app.reg().deleteSection("VENTANA");
    CajaTest::TearDown();
  }

  // Opens the row's window as its opener shows it; the main window is only
  // looked at.
  FXWindow* abre(const VentanaRevisada& fila) {
    // The work area is found by its type inside the main window. The result is dereferenced at
    // once, so inicia must have built the main window by now.
    Entorno entorno{*caja, *busca<FXMDIClient>(caja)};
    FXWindow* w = fila.abre(entorno);
    // In FOX a window has no id until it is created on the display. The main window already has
    // one, and so may a window shown by muestraVentanaDe, while a dialog fresh from new does not
    // and could not be shown yet.
    if (!w->id()) w->create();
    // Only top-level windows accept a placement, hence the cast. The main window is one too, but
    // it is left out because placing it again could move it from the position and size under test.
    if (auto* tope = dynamic_cast<FXTopWindow*>(w); tope && tope != caja) {
      // Placed over its owner, the main window. A dialog larger than the owner can then reach past
      // the screen, which excedePantalla looks for.
      tope->show(PLACEMENT_OWNER);
    } else {
      // Work windows and the main window itself come here. Showing a window that is already
      // visible does no harm.
      w->show();
    }
    return w;
  }
  // Ends what abre began. For anything but the main window the pointer is dead afterwards, so
  // callers must read what they need first.
  void cierra(FXWindow* w) {
    // The main window belongs to the fixture, which takes it down in TearDown.
    if (w == caja) return;
    if (auto* hija = dynamic_cast<FXMDIChild*>(w)) {
      // A work window is sent the toolkit's own close command, the message its close button sends,
      // so that its closing code runs as it does for a user. FOX deletes the window as part of
      // closing, so a delete here would be a second one.
      hija->handle(hija, FXSEL(SEL_COMMAND, FXMDIChild::ID_MDI_CLOSE), nullptr);
    } else {
      // Closing a FOX dialog only hides it. Nothing else frees the one the row built, so it is
      // deleted here.
      delete w;
    }
  }
};

// Adds the row as a parameter on top of the common fixture. It is a class apart because the
// coverage test below uses the plain fixture and goes through the whole table by itself.
class DisposicionVentanaTest : public DisposicionTest,
                               public ::testing::WithParamInterface<VentanaRevisada> {};

// The checks are EXPECTs, so one failing check does not hide the others, and the picture and the
// closing still follow. An ASSERT here would leave the window open.
TEST_P(DisposicionVentanaTest, CadaControlQuedaAlAlcanceDelRaton) {
  FXWindow* w = abre(GetParam());
  EXPECT_EQ(controlesQueSeHacenPasarPorLaVentana(*w), std::vector<std::string>{});
  EXPECT_EQ(excedePantalla(*w), "");
  // The controls out of view are joined one to a line, so a single failure names all of them,
  // together with the window's size and the main window's at that moment.
  std::ostringstream fallas;
  for (const std::string& falla : controlesFueraDeVista(*w)) fallas << "\n  " << falla;
  EXPECT_EQ(fallas.str(), "") << GetParam().nombre << " a " << w->getWidth() << "x" << w->getHeight()
                              << " en una ventana principal de " << caja->getWidth() << "x"
                              << caja->getHeight();
  // Taken while the window is still on display, and after a failed check as well, so a bad layout
  // can be looked at. The row for Caja gives Caja.png.
  capturaVentana(*w, std::string(GetParam().nombre) + ".png");
  cierra(w);
}

// Makes one test per row, named after it, so a single window can be run alone with a filter ending
// in, say, /Pago_Window. GoogleTest rejects repeated names and characters other than letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ventanas, DisposicionVentanaTest, ::testing::ValuesIn(kVentanas),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The window classes the program declares to the toolkit, read from its
// headers.
std::set<std::string> clasesDeclaradas() {
  // One level above the tests directory. The macro must carry no trailing slash: "/x/tests" gives
  // "/x", but "/x/tests/" would give "/x/tests", where the filter below skips all the headers.
  const std::filesystem::path raiz = std::filesystem::path(TEST_SOURCE_DIR).parent_path();
  // Captures the name between the parentheses, so FXDECLARE(Pago_Window) gives Pago_Window.
  // FXDECLARE_ABSTRACT does not match, as the parenthesis must follow directly; an abstract class
  // could not have a row anyway.
  const std::regex declaracion(R"(FXDECLARE\((\w+)\))");
  std::set<std::string> clases;
  for (const auto& entrada : std::filesystem::recursive_directory_iterator(raiz)) {
    const std::string ruta = entrada.path().string();
    // Only headers count. Build trees are passed over by prefix, so /build-debug is skipped like
    // /build, and classes declared by the tests need no row.
    if (entrada.path().extension() != ".h" || ruta.find("/build") != std::string::npos ||
        ruta.find("/tests/") != std::string::npos)
      continue;
    std::ifstream archivo(entrada.path());
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration. The text is a named variable because the regex iterators below point
    // into it.
    const std::string texto((std::istreambuf_iterator<char>(archivo)), std::istreambuf_iterator<char>());
    for (std::sregex_iterator m(texto.begin(), texto.end(), declaracion), fin; m != fin; ++m) {
      // Asks the toolkit's register of classes, which is keyed by name, what the declared class
      // descends from.
      const FXMetaClass* clase = FXMetaClass::getMetaClassFromName((*m)[1].str().c_str());
      // Main windows and dialogs descend from FXTopWindow, work windows from FXMDIChild. A control
      // of the program's own descends from neither and is dropped. A name the toolkit does not
      // know is kept, so it ends as a failure below instead of passing unnoticed.
      if (!clase || clase->isSubClassOf(FXMETACLASS(FXTopWindow)) ||
          clase->isSubClassOf(FXMETACLASS(FXMDIChild)))
        clases.insert((*m)[1].str());
    }
  }
  return clases;
}

// Keeps the table complete. It opens each row for real, because the class behind a command's row
// is known only from the window that comes out, and then compares both the commands and the
// classes with what the program declares.
TEST_F(DisposicionTest, NingunaVentanaQuedaSinRevisar) {
  std::set<FXSelector> comandosRevisados;
  std::set<std::string> clasesRevisadas;
  for (const VentanaRevisada& fila : kVentanas) {
    if (fila.comando) comandosRevisados.insert(fila.comando);
    FXWindow* w = abre(fila);
    // The class name comes from the window, not from the row, so TipoPrestamo_Window_admin counts
    // as TipoPrestamo_Window. It must be read before cierra, which destroys the window.
    clasesRevisadas.insert(w->getClassName());
    // Closed before the next row opens, so windows do not pile up in the work area.
    cierra(w);
  }
  for (const Comando& comando : tablaComandos()) {
    // A command with neither a dialog nor a window factory has nothing to measure and needs no
    // row.
    if (!comando.dialogo && !comando.ventana) continue;
    EXPECT_TRUE(comandosRevisados.count(comando.id))
        << "el comando " << comando.manejador << " no tiene fila";
  }
  // Checked in this direction only: a row may open a class the program's headers do not declare,
  // as the printer command does with the toolkit's FXPrintDialog.
  for (const std::string& clase : clasesDeclaradas())
    EXPECT_TRUE(clasesRevisadas.count(clase)) << "la ventana " << clase << " no tiene fila";
}

}  // namespace
