#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "accounting/catalogo_cuentas.h"
#include "banks/catalogo_bancos.h"
#include "cashdesk/wmovsocio.h"
#include "foundation/date.h"
#include "foundation/parametros.h"
#include "lineacsv.h"
#include "reports/wcarteracrediticia.h"
#include "reports/wconsultamov.h"
#include "reports/wrptahorro.h"
#include "reports/wrptaltasbajas.h"
#include "reports/wrptanexocatalogo.h"
#include "reports/wrptavales.h"
#include "reports/wrptavisos.h"
#include "reports/wrptbalanza.h"
#include "reports/wrptcartera.h"
#include "reports/wrptcatalogosocio.h"
#include "reports/wrptdiario.h"
#include "reports/wrptedobanco.h"
#include "reports/wrptfolioscancelados.h"
#include "reports/wrpthistorialsocios.h"
#include "reports/wrptinversion.h"
#include "reports/wrptinversionesportipo.h"
#include "reports/wrptmovimientos.h"
#include "reports/wrptmovimientosxfecha.h"
#include "reports/wrptpagosprocampo.h"
#include "reports/wrptpolizas.h"
#include "reports/wrptpresprocampo.h"
#include "reports/wrptprestamos.h"
#include "reports/wrptrecuperacion.h"
#include "reports/wrptresumencaptacion.h"
#include "reports/wrptresumencreditos.h"
#include "reports/wrptsalcorte.h"
#include "reports/wrptsaldosprestamos.h"
#include "savings/catalogo_ahorro.h"
#include "savings/inversion.h"
#include "support/carpeta.h"
#include "support/demo.h"
#include "support/respondedor.h"
#include "support/ventanas.h"

namespace {

// A text no CSV line may break: a quote and a comma.
const char* const kMarca = "O\"Q, ";

// The branch's demo with the mark first in every text a report writes:
// people's surnames, account, type, status and purpose names, voucher and
// bank concepts; its PROCAMPO loan paid off. Run by the manager in a folder
// of its own.
class CsvIdaYVueltaTest : public DemoSucursalTest {
protected:
  void SetUp() override {
    DemoSucursalTest::SetUp();
    if (HasFatalFailure()) return;
    cargaDemo({"db/demo/10-shell.sql", "db/demo/20-catalog.sql", "db/demo/30-cuentas.sql",
               "db/demo/35-rangos.sql", "db/demo/40-polizas.sql", "db/demo/40-socios.sql",
               "db/demo/45-grupos.sql", "db/demo/50-prestamos.sql", "db/demo/51-cargos.sql",
               "db/demo/52-avalados.sql", "db/demo/55-ahorro.sql", "db/demo/55-bancos.sql",
               "db/demo/55-entregas.sql", "db/demo/55-inversiones.sql", "db/demo/58-procampo.sql",
               "db/demo/60-cobranza.sql", "db/demo/65-caja.sql"});
    actuaComoGerente();
    cancelaUnRecibo();
    marca("sujeto", "paterno");
    marca("catalogo_ctas", "cuentanombre");
    marca("tipomovimiento", "desctipomovimiento");
    marca("tipoprestamo", "desctipoprestamo");
    marca("estados_credito", "descripcionedocredito");
    marca("finalidades", "descripcionfinalidad");
    marca("movibanco", "concepto");
    // A cancelled voucher takes no change.
    marca("polizas", "concepto_poliza", "not cancelada");
    marca("movipolizas", "descripcion",
          "referencia_pol in (select polizaid from polizas where not cancelada)");
    ejecuta(
        "insert into parametros (usuarioid, serieuser, cuentacaja) values (session_user, 'CA',"
        " '1-01-01-01-00-00-00') on conflict (usuarioid) do update set serieuser = excluded.serieuser,"
        " cuentacaja = excluded.cuentacaja;"
        "select pagoprocampo(procampoid, to_char(current_date, 'DD/MM/YYYY')) from procampo");
    gReportesLaser = 0;
    Catalogo::Catalogo_Ctas.clear();
    Catalogo::LoadCuentas();
    Catalogo::LoadBancos();
    Catalogo::LoadTipoMovimiento();
    loQueElDemoNoTiene();
  }

  // A savings deposit of the third member, posted and then cancelled by
  // the manager at the teller's till: the cancelled receipts list it. Its
  // voucher stands (the cancellation reverses it), so it takes the mark.
  void cancelaUnRecibo() {
    ejecuta("update parametros set serieuser = 'CA', cuentacaja = '1-01-01-02-00-00-00' where usuarioid = '" +
            rolActual + "'");
    const std::string folio = valor(
        "select folio from registramovcaja((select socioid from socio order by socioid offset 2 limit 1), "
        "'[{\"tipo\":\"AH\",\"debe\":250}]', '[]') limit 1");
    valor("select spcancelamovimiento('CA', " + folio + ")");
  }

  // What the demo holds none of, made by the manager as the programs make
  // it: a payment at the cash desk on the first loan with a balance, of
  // what it owes today and then 100.00 of capital, in the loan's order
  // (its history and the period's recovery), an investment of its member
  // saved as the investment window saves it and paid in at the counter,
  // and the
  // month's pre-closing of the loans (the federation's portfolio file).
  void loQueElDemoNoTiene() {
    const std::vector<std::string> prestamo =
        filas(
            "select prestamoid, socioid, rtrim(referenciaprestamo), (select rtrim(clavesocioint) from socio"
            " where socioid = p.socioid) from prestamos p where saldoprestamo > 100 order by prestamoid"
            " limit 1")
            .at(0);
    // The manager's counter, as the demo gives its manager.
    ejecuta(
        "update parametros r set serieuser = g.serieuser, cuentacaja = g.cuentacaja from parametros g"
        " where g.usuarioid = 'gerente' and r.usuarioid = '" +
        rolActual + "'");
    valor(
        sqlf("select max(r.folio) from spscalculopago(%s) d,"
             " registramovcaja(%s, json_build_array(json_build_object('tipo', '00', 'prestamoid', %s,"
             " 'debe', 100 + d.interes + d.moratorio + d.iva, 'capital', 100, 'intnormal', d.interes,"
             " 'intmoratorio', d.moratorio, 'iva', d.iva))::text, '[]') r",
             prestamo[0], prestamo[1], prestamo[0]));
    referenciaPagada = prestamo[2];
    socioPagado = prestamo[3];

    cInversion inversion;
    inversion.setSocioID(std::stol(prestamo[1]));
    inversion.setTipoInversionID("PF");
    inversion.setReferenciaInversion(inversion.NextNoPagare());
    inversion.setSerieInversion("CA");
    inversion.setDepositoInversion(5000);
    inversion.setDepositoNeto(5000);
    const date hoy = today();
    for (auto asigna : {&cInversion::setFechaInversion, &cInversion::setUltimaRenovacion,
                        &cInversion::setFechaPagoInversion, &cInversion::setFechaPagoAnterior})
      (inversion.*asigna)(hoy);
    inversion.setFechaVencimiento(hoy + 90);
    inversion.setTasaInteresNormalInversion(9);
    inversion.setReinversionAutomatica("N");
    inversion.setIsNew(true);
    inversion.AddNew();
    valor(sqlf("select depositoinversion(%li)", inversion.getInversionID()));

    valor("select precierre(to_char(current_date, 'DD/MM/YYYY'))");
  }

  // The mark put first in the rows that meet the condition, the text cut
  // to what its column holds.
  void marca(const std::string& tabla, const std::string& columna, const std::string& donde = "true") const {
    ejecuta(
        "update " + tabla + " set " + columna + " = left('O\"Q, ' || " + columna +
        ", coalesce((select character_maximum_length from information_schema.columns where table_schema = "
        "current_schema() and table_name = '" +
        tabla + "' and column_name = '" + columna + "'), 100000)) where " + donde);
  }

  FXApp& app = aplicacionPruebas();
  RespondedorGuionado respuestas;
  CarpetaDeTrabajo carpeta;
  std::string referenciaPagada;
  std::string socioPagado;
};

using Dialogo = std::function<FXDialogBox*(FXWindow*)>;

template <class Ventana>
Dialogo crea() {
  return [](FXWindow* duenio) { return new Ventana(duenio); };
}

// A report as staff run it: its dialog, the fields typed, anything else
// chosen, the command that writes it (its preview closed at once) and the
// comma-separated files it writes.
struct Caso {
  const char* reporte;
  Dialogo crea;
  std::vector<std::pair<const char*, std::string>> campos;
  std::function<void(FXDialogBox*)> elige = nullptr;
  FXSelector orden = FXDialogBox::ID_LAST;
  bool vista = false;
  std::vector<const char*> archivos = {"reporte.csv"};
};

// The reports that write a CSV with a marked text on the demo, over its
// whole range: each line that holds the mark reads back with the mark whole
// in one field, and each file has at least one such line.
TEST_F(CsvIdaYVueltaTest, UnNombreConComillaYComaSobreviveCadaCsv) {
  const std::string hoy = valor("select to_char(current_date, 'DD/MM/YYYY')");
  const std::string desde = "01/01/2000";
  const std::string hasta = "31/12/2099";
  const std::string socio = valor(
      "select s.clavesocioint from socio s join movicaja m on m.socioid = s.socioid "
      "group by s.clavesocioint order by count(*) desc, 1 limit 1");
  const std::string primerSocio = valor("select min(clavesocioint collate \"C\") from socio");
  const std::string ultimoSocio = valor("select max(clavesocioint collate \"C\") from socio");
  const std::vector<std::pair<const char*, std::string>> periodo = {{"Fecha Inic.:", desde},
                                                                    {"Fecha Final:", hasta}};
  const std::vector<std::pair<const char*, std::string>> aHoy = {{"Fecha:", hoy}};
  const Caso casos[] = {
      {"saldos a la fecha de corte", crea<RptSalCorte_Window>(), {{"Fecha Corte:", hoy}}},
      {"prestamos otorgados",
       crea<RptSaldosPrestamos_Window>(),
       {{"Fecha Inic.:", desde}, {"Fecha Final:", hasta}, {"Usuario:", ""}}},
      {"avisos", crea<RptAvisos_Window>(), periodo},
      {"movimientos por fechas", crea<RptMovimientosXFecha_Window>(), periodo},
      {"catalogo de socios", crea<RptCatalogoSocio_Window>(), {{"Fecha Ingreso Hasta:", hoy}}},
      {"parte social", crea<RptParteSocial_Window>(), {{"A la Fecha:", hoy}}},
      {"altas y bajas", crea<RptAltasBajas_Window>(), periodo},
      {"socios activos", crea<RptSocioActivo_Window>(), {{"Fecha Inic.:", hoy}}},
      {"creditos de procampo", crea<RptPresProcampo_Window>(), periodo},
      {"pagos de procampo", crea<RptPagosProcampo_Window>(), periodo},
      {"avales", crea<RptAvales_Window>(), aHoy},
      {"resumen de creditos", crea<RptResumenCreditos_Window>(), aHoy},
      {"cartera por tipo", crea<RptCartera_Window>(), {{"Fecha :", hoy}}},
      {"ahorro de socios",
       crea<RptAhorro_Window>(),
       {{"Fecha Inic.:", hoy}},
       [](FXDialogBox* d) {
         FXComboBox* movimiento = static_cast<RptAhorro_Window*>(d)->getMovimiento();
         movimiento->setCurrentItem(movimiento->findItem("AH", -1, SEARCH_PREFIX));
       }},
      {"estado de cuenta por recibos",
       crea<RptEstadoDeCuenta_Window>(),
       {{"Socio:", socio}, {"Fecha Inicial.:", desde}, {"Fecha Final:", hasta}}},
      {"prestamos por referencia",
       crea<RptPrestamos_Window>(),
       {{"De:", "0"}, {" A:", "ZZZZZZZZZZZZZZZZZZ"}},
       nullptr,
       RptPrestamos_Window::ID_PREVIEW,
       true,
       {"prestamos.csv"}},
      {"diario", crea<RptDiario_Window>(), periodo},
      {"polizas", crea<RptPolizas_Window>(), periodo},
      {"movimientos contables", crea<RptMovimientos_Window>(), periodo},
      {"movimientos de banco", crea<RptEdoBanco_Window>(), periodo,
       [](FXDialogBox* d) {
         static_cast<RptEdoBanco_Window*>(d)->getCuentaBanco()->setCurrentItem(0);
         d->handle(d, FXSEL(SEL_COMMAND, RptEdoBanco_Window::ID_CUENTABANCO), nullptr);
       }},
      {"movimientos del socio",
       [socio](FXWindow* duenio) { return new MovSocio_Window(duenio, socio.c_str(), "  "); },
       {},
       nullptr,
       MovSocio_Window::ID_IMPRIME},
      {"balanza", crea<RptBalanza_Window>(), {}},
      {"balanza por nivel",
       crea<RptBalanza_Window>(),
       {{"Digito Agrupador:", "101"}},
       nullptr,
       FXDialogBox::ID_LAST,
       false,
       {"bzaacum.csv"}},
      {"anexos del catalogo",
       crea<RptAnexoCatalogo_Window>(),
       {{"De la Cuenta:", "1"}, {"A la Cuenta:", "9"}, {"Digito Agrupador:", "101"}},
       nullptr,
       FXDialogBox::ID_LAST,
       false,
       {"reporte.csv", "bzaacum.csv"}},
      {"saldos de movimientos lado a lado",
       crea<ConsultaMov_Window>(),
       {{"Del Socio:", primerSocio}, {"Al Socio:", ultimoSocio}, {"A la Fecha:", hoy}},
       [](FXDialogBox* d) {
         static_cast<ConsultaMov_Window*>(d)->getMovimiento(0)->setCurrentItem(
             Catalogo::PosicionTipoMovimiento("AH"));
       }},
      {"folios cancelados",
       crea<RptFoliosCancelados_Window>(),
       {{"Fecha Inicial.:", hoy}, {"Fecha Final:", hoy}, {"Serie:", "CA"}}},
      {"recuperacion", crea<RptRecuperacion_Window>(), periodo},
      {"historial del credito",
       crea<RptHistorialSocios_Window>(),
       {{"Clave Socio:", socioPagado}, {"Credito:", referenciaPagada}, {"Fecha Corte:", hoy}}},
      {"inversiones a la fecha", crea<RptInversion_Window>(), aHoy},
      {"inversiones por tipo", crea<RptInversionesPorTipo_Window>(), aHoy},
      {"cartera para la federacion", crea<CarteraCrediticia_Window>(), aHoy},
      {"captacion con ahorros", crea<RptResumenCaptacion_Window>(), aHoy,
       [](FXDialogBox* d) { static_cast<RptResumenCaptacion_Window*>(d)->getAhorros()->setCheck(true); }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.reporte);
    respuestas.cajas.clear();
    for (const char* archivo : caso.archivos) std::remove(archivo);
    FXDialogBox* ventana = caso.crea(app.getRootWindow());
    ventana->create();
    for (const auto& [etiqueta, texto] : caso.campos) teclea(ventana, etiqueta, texto.c_str());
    if (caso.elige) caso.elige(ventana);
    if (caso.vista) respuestas.alEjecutar([](FXDialogBox&) -> FXuint { return 0; });
    ventana->handle(ventana, FXSEL(SEL_COMMAND, caso.orden), nullptr);
    delete ventana;
    for (const CajaMostrada& caja : respuestas.cajas) ADD_FAILURE() << caja.texto;
    for (const char* archivo : caso.archivos) {
      SCOPED_TRACE(archivo);
      size_t conMarca = 0;
      for (const std::string& linea : lineas(carpeta.lee(archivo))) {
        if (linea.find("Q, ") == std::string::npos) continue;
        ++conMarca;
        bool entera = false;
        for (const std::string& campo : camposCsv(linea))
          entera = entera || campo.find(kMarca) != std::string::npos;
        EXPECT_TRUE(entera) << linea;
      }
      EXPECT_GT(conMarca, 0u) << carpeta.lee(archivo);
    }
  }
}

}  // namespace
