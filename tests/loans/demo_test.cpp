#include <gtest/gtest.h>

#include <string>

#include "accounting/catalogo_cuentas.h"
#include "loans/tipoprestamo.h"
#include "support/demo.h"

namespace {

class PrestamosDemoTest : public DemoSucursalTest {
protected:
  void carga() const {
    cargaDemo({"db/demo/10-shell.sql", "db/demo/20-catalog.sql", "db/demo/30-cuentas.sql",
               "db/demo/40-socios.sql", "db/demo/50-prestamos.sql", "db/demo/55-solicitudes.sql"});
  }
  std::string cuentas() {
    return valor(
        "select concat_ws('/', (select count(*) from tipoprestamo), (select count(*) from tasa),"
        " (select count(*) from tipomovimiento), (select count(*) from tipoinversion),"
        " (select count(*) from prestamos), (select count(*) from amortizaciones))");
  }
};

// A new user finds a loan type of each method that the type window can save
// as it stands, rates for every product, and the branch's members with a
// loan of each type, whose table sums to the amount.
TEST_F(PrestamosDemoTest, CargarDosVecesNoCambiaNadaYHayPrestamosQueVer) {
  carga();
  const std::string primera = cuentas();
  carga();
  EXPECT_EQ(cuentas(), primera);
  EXPECT_EQ(primera, "3/6/2/1/3/36");
  EXPECT_EQ(valor("select string_agg(rtrim(tipoprestamoid) || metodoamortizacion, ' ' order by "
                  "tipoprestamoid) from tipoprestamo"),
            "AHOI ORDF VIVG");

  Catalogo::Catalogo_Ctas.clear();
  Catalogo::LoadCuentas();
  for (const char* clave : {"ORD", "AHO", "VIV"}) {
    cTipoPrestamo tipo;
    tipo.setTipoPrestamoID(clave);
    tipo.Find();
    ASSERT_FALSE(tipo.IsNew()) << clave;
    try {
      EXPECT_TRUE(tipo.Check()) << clave;
    } catch (const ErrorTexto& e) {
      ADD_FAILURE() << clave << ": " << e.what();
    }
  }
  Catalogo::Catalogo_Ctas.clear();

  EXPECT_EQ(valor("select count(*) from prestamos p"
                  " where (select sum(a.importeamortizacion) from amortizaciones a"
                  "         where a.prestamoid = p.prestamoid) = p.montoprestamo"),
            "3");
  EXPECT_EQ(valor("select count(distinct p.socioid) from prestamos p"), "3");
}

// The loans' payments are the cash desk's receipts, each in the loan's
// history on the day it was paid: every loan's first instalment on its due
// date. Each balance is the amount less the capital of its payment rows,
// loading the payments again posts nothing, and the users' parameters are
// left as they were. Each receipt and its voucher carry the payment's day,
// the voucher numbered in that month's run after the month's other
// vouchers, and today's run keeps no gap: the next voucher drawn today
// follows the demo's own.
TEST_F(PrestamosDemoTest, LosAbonosSonRecibosFechadosComoSePagaron) {
  carga();
  ejecutaArchivo("db/demo/55-ahorro.sql");
  ejecutaArchivo("db/demo/40-polizas.sql");
  // Paid out by cheque on their grant days, as the demo loads them.
  ejecutaArchivo("db/demo/55-bancos.sql");
  ejecutaArchivo("db/demo/55-entregas.sql");
  // A voucher of the payments' month already there, as a branch's own.
  ejecuta(
      "do $$ declare dia date := (select min(fechadepago) from amortizaciones where numamortizacion = 1);"
      " n record; id bigint; begin"
      " n := numerapoliza(extract(year from dia)::int, extract(month from dia)::int, 'D', 'GE');"
      " id := spipoliza(n.referencia, 'GE', 'A', n.numero_poliza, extract(year from dia)::int,"
      "                 extract(month from dia)::int, '', dia::text, 'D', '', '', 'Gasto', dia::text);"
      " perform spimovipoliza(id, '5-03-03-00-00-00-00', 'DEMO', '', 10, 0, '', '', 'Demo');"
      " perform spimovipoliza(id, '1-01-01-03-00-00-00', 'DEMO', '', 0, 10, '', '', 'Demo'); end $$");
  const std::string parametros = valor("select string_agg(usuarioid || fechacalculo, ' ') from parametros");
  for (int vez = 0; vez < 2; ++vez) ejecutaArchivo("db/demo/66-abonos.sql");
  EXPECT_EQ(
      valor("select string_agg(concat_ws(' ', rtrim(p.tipoprestamoid), q.fechapago - a.fechadepago,"
            "                            q.capitalpagoprestamo - a.importeamortizacion,"
            "                            q.interespagoprestamo - a.interesnormal, a.claveestadocredito),"
            "                  ', ' order by p.tipoprestamoid)"
            "  from pagoprestamo q join prestamos p on p.prestamoid = q.prestamoid"
            "  join amortizaciones a on a.prestamoid = q.prestamoid and a.numamortizacion = 1"),
      "AHO 0 0.00 0.00 LIQ, ORD 0 0.00 0.00 LIQ, VIV 0 0.00 0.00 LIQ");
  EXPECT_EQ(
      valor(
          "select count(*) from prestamos p"
          " where p.saldoprestamo = p.montoprestamo - (select sum(q.capitalpagoprestamo) from pagoprestamo q"
          "                                             where q.prestamoid = p.prestamoid)"),
      "3");
  EXPECT_EQ(valor("select count(*) from movicaja where tipomovimientoid = '00'"), "3");
  EXPECT_EQ(valor("select string_agg(usuarioid || fechacalculo, ' ') from parametros"), parametros);
  // Receipt, voucher and the voucher's log on the payment's day; numbers
  // per month in the order posted, the payments' after the month's own.
  EXPECT_EQ(
      valor("select string_agg(concat_ws(' ', rtrim(t.tipoprestamoid), m.fecha = q.fechapago,"
            "                            p.fecha = q.fechapago, p.fecha_fin_aceptacion = q.fechapago,"
            "                            (p.ejercicio, p.periodo) = (extract(year from q.fechapago),"
            "                                                        extract(month from q.fechapago)),"
            "                            p.numero_poliza, m.registro::date = q.fechapago,"
            "                            (select string_agg(l.accion || (l.fecha::date = q.fechapago), '')"
            "                               from logpoliza l where l.polizaid = p.polizaid)),"
            "                  ', ' order by t.tipoprestamoid)"
            "  from pagoprestamo q join movicaja m on m.polizaid = q.polizaid"
            "  join polizas p on p.polizaid = q.polizaid join prestamos t on t.prestamoid = q.prestamoid"),
      "AHO t t t t 3 t Itrue, ORD t t t t 2 t Itrue, VIV t t t t 4 t Itrue");
  // Every counter at its run's last number and each run without a gap, so
  // the next voucher of today's month follows the month's four.
  // (The counters are read as the owner: the application roles may not.)
  const std::string esquema = DemoSucursalTest::esquema();
  EXPECT_EQ(consulta("select count(*) from " + esquema +
                     ".consecutivopoliza c where c.ultimo <> (select count(*)"
                     " from " +
                     esquema +
                     ".polizas p where (p.ejercicio, p.periodo, p.tipo_poliza, p.serie)"
                     " = (c.ejercicio, c.periodo, c.tipo_poliza, c.serie) and p.numero_poliza <= c.ultimo)"
                     " or c.ultimo <> (select coalesce(max(p.numero_poliza), 0) from " +
                     esquema +
                     ".polizas p"
                     " where (p.ejercicio, p.periodo, p.tipo_poliza, p.serie)"
                     " = (c.ejercicio, c.periodo, c.tipo_poliza, c.serie))"),
            "0");
  EXPECT_EQ(consulta("select count(*) from " + esquema +
                     ".referenciapoliza r where r.ultima <> (select"
                     " count(distinct p.referencia) from " +
                     esquema +
                     ".polizas p where (p.ejercicio, p.serie)"
                     " = (r.ejercicio, r.serie)) or r.ultima <> (select max(p.referencia) from " +
                     esquema + ".polizas p where (p.ejercicio, p.serie) = (r.ejercicio, r.serie))"),
            "0");
  EXPECT_EQ(valor("select numero_poliza from rconspoliza(extract(year from current_date)::int,"
                  " extract(month from current_date)::int, 'D', 'GE', 'A')"),
            "5");
}

// The demo's term deposit accrues its interest into a postable liability
// apart from its interest expense, so an accrual never debits and credits
// one account; a demo loaded when both were the expense is mended.
TEST_F(PrestamosDemoTest, ElPlazoFijoDevengaAUnPasivoDistintoDeSuGasto) {
  carga();
  const char* cuentasDelPlazoFijo =
      "select rtrim(t.cuentaintinvernocob) || ' ' || c.tipo_cta || c.naturaleza || ' ' ||"
      " (t.cuentaintinvernocob <> t.cuentaintinver) from tipoinversion t"
      " join catalogo_ctas c on c.cuentaid = t.cuentaintinvernocob where t.tipoinversionid = 'PF'";
  for (const char* antes : {"", "update tipoinversion set cuentaintinvernocob = cuentaintinver"}) {
    if (*antes) ejecuta(antes);
    ejecutaArchivo("db/demo/55-inversiones.sql");
    EXPECT_EQ(valor(cuentasDelPlazoFijo), "2-01-03-00-00-00-00 AA true") << antes;
  }
}

// The applications' window finds one authorised and one pending
// application with their employers and guarantors, numbered in order.
TEST_F(PrestamosDemoTest, HaySolicitudesAutorizadaYPendienteConEmpleadorYAval) {
  carga();
  carga();
  EXPECT_EQ(
      valor(
          "select string_agg(nosolicitud || ' ' || estatus, ', ' order by nosolicitud) from solicitudesp()"),
      "1 AUTORIZADA, 2 PENDIENTE");
  EXPECT_EQ(
      valor("select count(*) from solicitudprestamo s join sujeto e on e.sujetoid = s.sujetoid"
            " join domicilio d on d.domicilioid = s.domicilioid"
            " where e.razonsocial = s.empresatrabaja and s.sujetoid <> (select so.sujetoid from socio so"
            " where so.socioid = s.socioid)"),
      "2");
  EXPECT_EQ(valor("select count(*) from avales where solicitudprestamoid is not null"), "2");
  EXPECT_EQ(valor("select nextsolicitudprestamo()"), "3");
}

}  // namespace
