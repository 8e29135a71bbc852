#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>

#include "accounting/wcierre.h"
#include "accounting/wcierreejercicio.h"
#include "accounting/wdevengaintahorro.h"
#include "accounting/wdevengainteres.h"
#include "accounting/wdevengaintinversion.h"
#include "accounting/wpolizacierre.h"
#include "accounting/wprecierre.h"
#include "conperiodos.h"
#include "foundation/date.h"
#include "support/rolprueba.h"
#include "support/sucursales.h"

namespace {

const char* const kQ1 =
    "Antes de correr el proceso debio haber generado los precierres\n\nEsta Usted seguro de Correr el "
    "PROCESO "
    "\n\nQue generara la poliza de devengamiento de intereses ?";
const char* const kQ5 = "Esta Usted seguro de Correr el PROCESO ?";

class DevengamientoTest : public PeriodosTest {
protected:
  // Runs a dialog of the family with its dates typed, answering yes.
  template <class Dialogo>
  void devenga(const char* inicial, const char* final) {
    Dialogo dialogo(caja);
    dialogo.create();
    campoDe(&dialogo, "Fecha Inic.:")->setText(inicial);
    campoDe(&dialogo, "Fecha Final:")->setText(final);
    respuestas.respondeSi();
    manda(&dialogo, ProcesoPeriodo_Window::ID_ACEPTAR);
  }
  void precierre(const char* fecha) {
    PreCierre_Window dialogo(caja);
    dialogo.create();
    campoDe(&dialogo, "Fecha:")->setText(fecha);
    respuestas.respondeSi();
    manda(&dialogo, PreCierre_Window::ID_IMPRIME);
  }
};

// 12,000.00 at 18 % granted on 31 March: April's 30 days accrue 180.00,
// once; May's 31 days then add 186.00.
TEST_F(DevengamientoTest, UnPrestamoDevengaCadaDiaUnaSolaVez) {
  prestamo("PR01", 12000, 18, "2024-03-31", "2025-03-31");

  devenga<DevengaInteres_Window>("01/04/2024", "30/04/2024");
  EXPECT_EQ(cajasNuevas(),
            (Cajas{{"Devengar Intereses", kQ1},
                   {"Error en Validación",
                    "No se ha generado el precierre del periodo 04/2024: generelo antes de devengar"}}));
  EXPECT_EQ(consulta("select count(*) from polizas"), "0");

  precierre("30/04/2024");
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Pre-Corte", kQ5}, {"Pre-Corte", "Transacción Exitosa (con horas)"}}));
  devenga<DevengaInteres_Window>("01/04/2024", "30/04/2024");
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Devengar Intereses", kQ1},
                                  {"Intereses Devengados", "Transacción Exitosa (con horas)"}}));
  EXPECT_EQ(lineas("Devengamiento"), "1-06-01-00-00-00-00 180.00 0.00; 4-01-01-00-00-00-00 0.00 180.00");

  devenga<DevengaInteres_Window>("01/04/2024", "30/04/2024");
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Devengar Intereses", kQ1},
                                  {"Error en Validación", "No hay intereses por devengar al 30/04/2024"}}));
  EXPECT_EQ(consulta("select count(*) from polizas"), "1");

  precierre("31/05/2024");
  devenga<DevengaInteres_Window>("01/05/2024", "31/05/2024");
  EXPECT_EQ(consulta("select string_agg(interes::text, ' ' order by hasta) from devengo"), "180.00 186.00");
  EXPECT_EQ(consulta("select string_agg(p.fecha || ' ' || (select sum(debe) from movipolizas m where "
                     "m.referencia_pol = p.polizaid), '; ' order by p.polizaid) from polizas p"),
            "2024-04-30 180.00; 2024-05-31 186.00");
}

// 10,000.00 invested at 7.5 % on 1 April until 10 May and paid in that
// day: April accrues its 29 days after the deposit day (60.42), May only
// up to maturity (20.83), into the expense and the payable of the
// investment type. 30,000.00 opened beside it and never paid in accrues
// nothing, so deleting it leaves no accrual behind.
TEST_F(DevengamientoTest, UnaInversionDevengaDesdeQueSePagaHastaSuVencimiento) {
  ejecutaAdmin(
      "insert into tipoinversion (tipoinversionid, desctipoinversion, cuentaintinver, cuentaintinvernocob, "
      "cuentapasivo) values ('PF', 'Plazo fijo', '5-01-02-00-00-00-00', '2-01-03-00-00-00-00', "
      "'2-01-02-01-00-00-00');"
      "insert into inversion (socioid, tipoinversionid, referenciainversion, depositoinversion, "
      "fechainversion, fechavencimiento, tasainteresnormalinversion) select max(socioid), 'PF', r, d, "
      "'2024-04-01', '2024-05-10', 7.5 from socio, (values (1, 10000), (2, 30000)) v(r, d) group by r, d;"
      "do $$ declare p bigint := polizaautomatica('A1', '2024-04-01', 'DEPOSITO DE INVERSION 1'); "
      "i inversion; begin select * into i from inversion where referenciainversion = 1; "
      "insert into movinversion (folio, serie, fecha, socioid, tipomovimientoid, inversionid, polizaid, "
      "nummovimiento, deposito, capital) values (1, 'A1', '2024-04-01', i.socioid, 'IN', i.inversionid, p, "
      "lineapolizaautomatica(p, '1-01-01-02-00-00-00', 10000, 0, 'caja'), 10000, 10000); "
      "perform lineapolizaautomatica(p, '2-01-02-01-00-00-00', 0, 10000, 'inversion', i.inversionid); end "
      "$$");
  precierre("30/04/2024");
  precierre("31/05/2024");
  devenga<DevengaInteresInversion_Window>("01/04/2024", "30/04/2024");
  devenga<DevengaInteresInversion_Window>("01/05/2024", "31/05/2024");
  EXPECT_EQ(lineas("Devengamiento"),
            "5-01-02-00-00-00-00 60.42 0.00; 2-01-03-00-00-00-00 0.00 60.42; "
            "5-01-02-00-00-00-00 20.83 0.00; 2-01-03-00-00-00-00 0.00 20.83");
  EXPECT_EQ(consulta("select string_agg(i.referenciainversion || '=' || d.interes, ' ' order by d.hasta) "
                     "from devengo d join inversion i on i.inversionid = d.origenid"),
            "1=60.42 1=20.83");
  otorga({"030810"});
  valor("select spdinversion(inversionid) from inversion where referenciainversion = 2");
  EXPECT_EQ(
      consulta("select count(*) || ' ' || (select count(distinct origenid) from devengo) from inversion"),
      "1 1");
}

// A savings contract at 6 % accrues day by day on what the member holds
// of its product at the end of each day: deposits less withdrawals up to
// that day, leaving out a cancelled receipt, later deposits and other
// products. The interest reaches the member's balance as a movement of the
// product dated on the final date, besides the ledger.
TEST_F(DevengamientoTest, UnContratoDeAhorroDevengaSobreElSaldoDelSocio) {
  ejecutaAdmin(
      "insert into tipomovimiento (tipomovimientoid, desctipomovimiento, aplicasaldo, tasainteres, "
      "cuentaintpagado, cuentadeposito) values "
      "('AV', 'Ahorro a la vista', 'S', 4, '5-01-01-00-00-00-00', '2-01-01-01-00-00-00'), "
      "('AI', 'Ahorro infantil', 'S', 4, '5-01-01-00-00-00-00', '2-01-01-02-00-00-00');"
      "insert into contrato (socioid, tipomovimientoid, fechacontrato, nocontrato, manejo, tasacontrato, "
      "fechaven) select max(socioid), t, '2024-04-01', n, 0, 6, v.vence from socio, (values ('AV', 1, null), "
      "('AI', 2, null), ('AV', 3, date '2024-06-30')) v(t, n, vence) group by t, n, v.vence order by n");
  struct Movimiento {
    const char *tipo, *fecha, *deposito, *retiro, *estatus;
  };
  for (const Movimiento& m :
       {Movimiento{"AV", "2024-04-05", "10000", "0", "A"}, Movimiento{"AV", "2024-05-10", "2500", "0", "A"},
        Movimiento{"AV", "2024-05-12", "7000", "0", "C"}, Movimiento{"AV", "2024-05-20", "0", "1500", "A"},
        Movimiento{"AV", "2024-06-03", "900", "0", "A"}, Movimiento{"AI", "2024-05-17", "1702", "0", "A"}})
    ejecutaAdmin(std::string("do $$ declare p bigint := polizaautomatica('A1', '") + m.fecha +
                 "', 'caja'); c bigint; begin c := lineapolizaautomatica(p, '1-01-01-02-00-00-00', " +
                 m.deposito + ", " + m.retiro + ", 'caja'); perform lineapolizaautomatica(p, '" +
                 (m.tipo == std::string("AV") ? "2-01-01-01-00-00-00" : "2-01-01-02-00-00-00") + "', " +
                 m.retiro + ", " + m.deposito +
                 ", 'ahorro'); insert into movicaja (socioid, tipomovimientoid, polizaid, referenciacaja, "
                 "seriecaja, movipolizaid, estatusmovicaja, fecha, debe, haber) select max(socioid), '" +
                 m.tipo + "', p, 1, 'A1', c, '" + m.estatus + "', '" + m.fecha + "', " + m.deposito + ", " +
                 m.retiro + " from socio; end $$");

  const struct {
    const char *tipo, *fecha, *saldo;
  } saldos[] = {{"AV", "04/04/2024", "0.00"},     {"AV", "05/04/2024", "10000.00"},
                {"AV", "15/05/2024", "12500.00"}, {"AV", "31/05/2024", "11000.00"},
                {"AV", "", "11900.00"},           {"AI", "16/05/2024", "0.00"},
                {"AI", "31/05/2024", "1702.00"}};
  for (const auto& s : saldos)
    EXPECT_EQ(consulta(std::string("select saldodemovr(max(socioid), '") + s.tipo + "', '" + s.fecha +
                       "', 0) from socio"),
              s.saldo)
        << s.tipo << " al " << s.fecha;

  // AV: 10,000.00 for 1-9 May, 12,500.00 for 10-19 May and 11,000.00 for
  // 20-31 May: 347,000.00 x 6 % / 36000 = 57.8333... AI: 1,702.00 from 17
  // to 31 May: 25,530.00 x 6 % / 36000 = 4.255, up to 4.26. The term
  // contract of AV accrues nothing: it is paid at maturity (else AV would
  // take 115.66 and the expense 119.92).
  precierre("31/05/2024");
  devenga<DevengaInteresAhorro_Window>("01/05/2024", "31/05/2024");
  EXPECT_EQ(lineas("Devengamiento"),
            "5-01-01-00-00-00-00 62.09 0.00; 2-01-01-01-00-00-00 0.00 57.83; 2-01-01-02-00-00-00 0.00 4.26");
  EXPECT_EQ(consulta("select string_agg(saldo || ' ' || tasa || ' ' || desde || ' ' || hasta, '; ' order by "
                     "origenid) from devengo"),
            "11193.55 6.000000 2024-04-30 2024-05-31; 823.55 6.000000 2024-04-30 2024-05-31");
  const struct {
    const char *tipo, *fecha, *saldo;
  } conInteres[] = {{"AV", "30/05/2024", "11000.00"},
                    {"AV", "31/05/2024", "11057.83"},
                    {"AV", "", "11957.83"},
                    {"AI", "31/05/2024", "1706.26"}};
  for (const auto& s : conInteres)
    EXPECT_EQ(consulta(std::string("select saldodemovr(max(socioid), '") + s.tipo + "', '" + s.fecha +
                       "', 0) from socio"),
              s.saldo)
        << s.tipo << " al " << s.fecha;
  // It moved no cash: the day's cut of the series shows nothing.
  EXPECT_EQ(valor("select count(*) from cortecaja('A1', '31/05/2024', 0)"), "0");
}

// The manager's savings accrual and a receipt of the same series, while a
// voucher of the series stands open holding its numbers: the accrual takes
// the till's folio before it waits for the voucher's number, as the
// receipt does, so the receipt waits behind it and both post once the
// voucher commits; drawn the other way round, each held what the other
// waited for.
TEST_F(DevengamientoTest, ElDevengoDeAhorroYUnReciboDeLaSerieNoSeBloqueanMutuamente) {
  ejecutaAdmin(
      "insert into tipomovimiento (tipomovimientoid, desctipomovimiento, aplicasaldo, aceptadeposito, "
      "tasainteres, cuentaintpagado, cuentadeposito) values "
      "('AV', 'Ahorro a la vista', 'S', 'S', 4, '5-01-01-00-00-00-00', '2-01-01-01-00-00-00');"
      "insert into contrato (socioid, tipomovimientoid, fechacontrato, nocontrato, manejo, tasacontrato) "
      "select max(socioid), 'AV', '2024-04-01', 1, 0, 6 from socio;"
      "do $$ declare p bigint := polizaautomatica('A1', '2024-04-05', 'caja'); c bigint; begin "
      "c := lineapolizaautomatica(p, '1-01-01-02-00-00-00', 10000, 0, 'caja'); "
      "perform lineapolizaautomatica(p, '2-01-01-01-00-00-00', 0, 10000, 'ahorro'); "
      "insert into movicaja (socioid, tipomovimientoid, polizaid, referenciacaja, seriecaja, movipolizaid, "
      "fecha, debe) select max(socioid), 'AV', p, 1, 'A1', c, '2024-04-05', 10000 from socio; end $$");
  const std::string hoy = valor("select to_char(current_date, 'DD/MM/YYYY')");
  precierre(hoy.c_str());
  const RolPrueba gerente(admin.get(), nombreBase, esquema(), nombreBase + "_g", {"0313", "0601", "0304"},
                          "B1", "1-01-01-02-00-00-00");
  const ConexionPropia poliza = gerente.conecta(), devengo = gerente.conecta(), recibo = gerente.conecta();
  const auto respuesta = [](PGconn* c) {
    std::string mensaje;
    while (PGresult* r = PQgetResult(c)) {
      if (PQresultStatus(r) == PGRES_FATAL_ERROR && mensaje.empty())
        mensaje = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
      PQclear(r);
    }
    return mensaje;
  };
  for (PGconn* c : {poliza.get(), devengo.get(), recibo.get()}) ASSERT_EQ(RolPrueba::corre(c, "begin"), "");
  // The voucher window draws its number for today's month.
  ASSERT_EQ(RolPrueba::corre(poliza.get(),
                             "select * from rconspoliza(extract(year from current_date)::integer, "
                             "extract(month from current_date)::integer, 'D', 'B1', 'M')"),
            "");
  ASSERT_TRUE(
      PQsendQuery(devengo.get(),
                  ("select devengaahorro(to_char(current_date - 10, 'DD/MM/YYYY'), '" + hoy + "')").c_str()));
  ASSERT_TRUE(esperaUnCandado(devengo.get()));
  ASSERT_TRUE(PQsendQuery(recibo.get(),
                          "select folio from registramovcaja((select max(socioid) from socio), "
                          "'[{\"tipo\":\"AV\",\"debe\":100}]', "
                          "'[]')"));
  ASSERT_TRUE(esperaUnCandado(recibo.get()));
  ASSERT_EQ(RolPrueba::corre(poliza.get(), "rollback"), "");
  // The accrual goes on first, and the receipt once the accrual commits.
  EXPECT_EQ(respuesta(devengo.get()), "");
  EXPECT_EQ(RolPrueba::corre(devengo.get(), "commit"), "");
  EXPECT_EQ(respuesta(recibo.get()), "");
  EXPECT_EQ(RolPrueba::corre(recibo.get(), "commit"), "");
  EXPECT_EQ(consulta("select string_agg(referenciacaja || ' ' || tipomovimientoid, ', ' order by "
                     "referenciacaja) from movicaja where seriecaja = 'B1'"),
            "1 AV, 2 AV");
}

// Each accrual reads its final date as the final one, whichever order its
// function takes them in: with nothing to accrue each names that date.
TEST_F(DevengamientoTest, CadaDevengamientoLeeSuFechaFinal) {
  precierre("31/05/2024");
  cajasNuevas();
  const std::string nada = "No hay intereses por devengar al 31/05/2024";
  devenga<DevengaInteres_Window>("01/05/2024", "31/05/2024");
  devenga<DevengaInteresInversion_Window>("01/05/2024", "31/05/2024");
  devenga<DevengaInteresAhorro_Window>("01/05/2024", "31/05/2024");
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Devengar Intereses", kQ1},
                                  {"Error en Validación", nada},
                                  {"Devengar Intereses", kQ1},
                                  {"Error en Validación", nada},
                                  {"Devengar Intereses", kQ1},
                                  {"Error en Validación", nada}}));
}

// No day after today accrues: a final date of tomorrow is refused.
TEST_F(DevengamientoTest, UnaFechaFinalFuturaSeRechaza) {
  const std::string texto = (today() + 1).AsDMY();
  devenga<DevengaInteres_Window>(texto.c_str(), texto.c_str());
  EXPECT_EQ(cajasNuevas(),
            (Cajas{{"Devengar Intereses", kQ1},
                   {"Error en Validación", "La fecha final " + texto +
                                               " es posterior a hoy: solo se devengan dias transcurridos"}}));
  EXPECT_EQ(consulta("select count(*) from polizas"), "0");
}

// 10,000.00 at 18 % granted and paid out on 31 March 2024 in two instalments (4,000.00
// due 10 May 2024, 6,000.00 due 31 March 2025), of which 3,999.50 of
// capital was paid on 11 April (a receipt of another teller): the first
// instalment stays 0.50 short.
class DevengoPrestamoTest : public DevengamientoTest {
protected:
  void SetUp() override {
    DevengamientoTest::SetUp();
    if (HasFatalFailure()) return;
    ejecutaAdmin(
        "update tipoprestamo set cuentaactivo = '1-03-02-01-00-00-00', cuentaintnormal = "
        "'4-01-01-00-00-00-00', cuentaintdevnocobres = '4-01-03-00-00-00-00';"
        "insert into tipomovimiento (tipomovimientoid, desctipomovimiento, aplicasaldo, aceptadeposito)"
        " values ('00', 'Abono', 'N', 'S');"
        "update parametros set cuentacaja = '1-01-01-02-00-00-00'");
    prestamo("PR01", 10000, 18, "2024-03-31", "2024-05-10");
    ejecutaAdmin(
        "update amortizaciones set importeamortizacion = 4000, interesnormal = 300;"
        "insert into amortizaciones (prestamoid, numamortizacion, fechadepago, importeamortizacion) "
        "select prestamoid, 2, '2025-03-31', 6000 from prestamos;"
        "update prestamos set saldoprestamo = 6000.50;"
        "update amortizaciones set abonopagado = 3999.50 where numamortizacion = 1;"
        "do $$ declare e bigint := polizaautomatica('A1', '2024-03-31', 'Poliza Aut. de caja'); "
        "p bigint := polizaautomatica('A1', '2024-04-11', 'Poliza Aut. de caja'); "
        "x prestamos; begin select * into x from prestamos; "
        "perform lineapolizaautomatica(e, '1-03-02-01-00-00-00', 10000, 0, 'entrega', null, x.prestamoid); "
        "perform lineapolizaautomatica(e, '1-01-01-02-00-00-00', 0, 10000, 'entrega'); "
        "insert into movicaja (socioid, tipomovimientoid, polizaid, referenciacaja, seriecaja, movipolizaid, "
        "prestamoid, fecha, debe, capital) values (x.socioid, '00', p, 1, 'X1', "
        "lineapolizaautomatica(p, '1-01-01-02-00-00-00', 3999.50, 0, 'caja'), x.prestamoid, '2024-04-11', "
        "3999.50, 3999.50); perform lineapolizaautomatica(p, '1-03-02-01-00-00-00', 0, 3999.50, 'caja', "
        "null, x.prestamoid); insert into pagoprestamo (polizaid, prestamoid, referenciapagoprestamo, "
        "seriepagoprestamo, tipopagoprestamo, capitalpagoprestamo, interespagoprestamo, "
        "moratoriospagoprestamo, otrospagoprestamo, ivapagoprestamo, tasainteresnormal, "
        "tasainteresmoratorio, fechapago, fechapagoanterior) values (p, x.prestamoid, '1', 'X1', 'C', "
        "3999.50, 0, 0, 0, 0, 18, 0, '2024-04-11', '2024-03-31'); end $$");
    for (const char* fecha : {"30/04/2024", "31/08/2024", "30/09/2024"}) precierre(fecha);
    cajasNuevas();
  }
  // The teller collects interest (or capital) on the loan through the cash
  // desk.
  std::string cobraInteres(const char* importe, const char* concepto = "intnormal") {
    return valor(std::string("select polizaid from registramovcaja((select socioid from prestamos), "
                             "'[{\"tipo\":\"00\",\"debe\":") +
                 importe + ",\"" + concepto + "\":" + importe +
                 ",\"prestamoid\":' || (select prestamoid from prestamos) || '}]', '[]')");
  }
  std::string lineasDe(const std::string& poliza) {
    return consulta(
        "select string_agg(rtrim(cuentaid) || ' ' || debe || ' ' || haber, '; ' order by "
        "nummovimiento) from movipolizas where referencia_pol = " +
        poliza);
  }
};

// Each day accrues on that day's capital, a payment's capital through its
// day: 11 days (1-11 April) of 10,000.00 and 19 of 6,000.50, 224,009.50 x
// 18 % / 36000 = 112.00475, down to 112.00. From 9 August the first instalment is more than 90 days overdue:
// August accrues its first 8 days, 48,004.00 x 18 % / 36000 = 24.002, and
// September nothing.
TEST_F(DevengoPrestamoTest, DevengaElCapitalDeCadaDiaHastaPasarAVencida) {
  devenga<DevengaInteres_Window>("01/04/2024", "30/04/2024");
  devenga<DevengaInteres_Window>("01/08/2024", "31/08/2024");
  devenga<DevengaInteres_Window>("01/09/2024", "30/09/2024");
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Devengar Intereses", kQ1},
                                  {"Intereses Devengados", "Transacción Exitosa (con horas)"},
                                  {"Devengar Intereses", kQ1},
                                  {"Intereses Devengados", "Transacción Exitosa (con horas)"},
                                  {"Devengar Intereses", kQ1},
                                  {"Error en Validación", "No hay intereses por devengar al 30/09/2024"}}));
  EXPECT_EQ(lineas("Devengamiento"),
            "1-06-01-00-00-00-00 112.00 0.00; 4-01-03-00-00-00-00 0.00 112.00; "
            "1-06-01-00-00-00-00 24.00 0.00; 4-01-03-00-00-00-00 0.00 24.00");
}

// Interest collected settles the accrued receivable first (136.00 of the
// 150.00) and only the rest is income; once the receivable is settled, the
// next collection is all income. A cancelled receipt puts it back.
TEST_F(DevengoPrestamoTest, ElInteresCobradoSaldaPrimeroElDevengado) {
  devenga<DevengaInteres_Window>("01/04/2024", "30/04/2024");
  devenga<DevengaInteres_Window>("01/08/2024", "31/08/2024");
  otorga({"0601", "CANCMOV"});
  EXPECT_EQ(
      lineasDe(cobraInteres("150")),
      "1-01-01-02-00-00-00 150.00 0.00; 1-06-01-00-00-00-00 0.00 136.00; 4-01-01-00-00-00-00 0.00 14.00");
  EXPECT_EQ(lineasDe(cobraInteres("20")), "1-01-01-02-00-00-00 20.00 0.00; 4-01-01-00-00-00-00 0.00 20.00");
  EXPECT_EQ(valor("select string_agg(intnormal::text, ' ' order by movicajaid) from movicaja where "
                  "fecha = current_date"),
            "150.00 20.00");
  // The receivable of the loan nets to nothing: accrued 136.00, collected 136.00.
  EXPECT_EQ(consulta("select sum(debe) - sum(haber) from movipolizas where cuentaid = '1-06-01-00-00-00-00'"),
            "0.00");

  valor("select spcancelamovimiento('A1', 2)");
  valor("select spcancelamovimiento('A1', 1)");
  EXPECT_EQ(lineasDe(cobraInteres("40")), "1-01-01-02-00-00-00 40.00 0.00; 1-06-01-00-00-00-00 0.00 40.00");
}

// Interest collected before its month is accrued was income at the
// counter: 100.00 collected first, then April's 112.00 posts only 12.00 and
// August's 24.00 all of it, so the receivable holds 136.00 - 100.00 = 36.00
// and the next 40.00 settles that and takes 4.00 to income. Each step
// is undone in the order it was made: the first receipt not while an
// accrual followed it, the August accrual not while a collection followed
// it.
TEST_F(DevengoPrestamoTest, ElInteresCobradoAntesDelDevengoNoSeDevengaOtraVez) {
  otorga({"0306", "0601", "CANCMOV", "0304"});
  EXPECT_EQ(lineasDe(cobraInteres("100")),
            "1-01-01-02-00-00-00 100.00 0.00; 4-01-01-00-00-00-00 0.00 100.00");
  devenga<DevengaInteres_Window>("01/04/2024", "30/04/2024");
  devenga<DevengaInteres_Window>("01/08/2024", "31/08/2024");
  EXPECT_EQ(lineas("Devengamiento"),
            "1-06-01-00-00-00-00 12.00 0.00; 4-01-03-00-00-00-00 0.00 12.00; "
            "1-06-01-00-00-00-00 24.00 0.00; 4-01-03-00-00-00-00 0.00 24.00");
  const std::string agosto = consulta("select max(polizaid) from devengo");
  EXPECT_EQ(error("select spcancelamovimiento('A1', 1)"),
            "El prestamo PR01 devengo intereses despues de este cobro: cancele primero la poliza " + agosto +
                " del devengamiento");
  EXPECT_EQ(lineasDe(cobraInteres("40")),
            "1-01-01-02-00-00-00 40.00 0.00; 1-06-01-00-00-00-00 0.00 36.00; 4-01-01-00-00-00-00 0.00 4.00");
  EXPECT_EQ(consulta("select sum(debe) - sum(haber) from movipolizas where cuentaid = '1-06-01-00-00-00-00'"),
            "0.00");
  EXPECT_EQ(error("select cancelapoliza(" + agosto + ")"),
            "El prestamo PR01 cobro intereses despues de este devengamiento: cancele primero ese cobro");

  valor("select spcancelamovimiento('A1', 2)");
  valor("select cancelapoliza(" + agosto + ")");
  valor("select cancelapoliza((select max(polizaid) from devengo))");
  valor("select spcancelamovimiento('A1', 1)");
  EXPECT_EQ(consulta("select count(*) from devengo"), "0");
  EXPECT_EQ(consulta("select count(*) from pagoprestamo where interespagoprestamo > 0"), "0");
}

// Interest collected ahead may cover a whole month: 120.00 collected, then
// April's 112.00 is accrued into the receivable and settled from it at
// once, and its days are marked accrued, so that August's 24.00 posts what
// the collection no longer covers, 112.00 + 24.00 - 120.00 = 16.00, not
// nothing, as it would if April were left to be accrued again.
TEST_F(DevengoPrestamoTest, UnMesCubiertoPorElInteresAdelantadoQuedaDevengado) {
  otorga({"0306", "0601"});
  cobraInteres("120");
  devenga<DevengaInteres_Window>("01/04/2024", "30/04/2024");
  devenga<DevengaInteres_Window>("01/08/2024", "31/08/2024");
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Devengar Intereses", kQ1},
                                  {"Intereses Devengados", "Transacción Exitosa (con horas)"},
                                  {"Devengar Intereses", kQ1},
                                  {"Intereses Devengados", "Transacción Exitosa (con horas)"}}));
  EXPECT_EQ(lineas("Devengamiento"),
            "1-06-01-00-00-00-00 112.00 0.00; 1-06-01-00-00-00-00 0.00 112.00; "
            "1-06-01-00-00-00-00 16.00 0.00; 4-01-03-00-00-00-00 0.00 16.00");
  EXPECT_EQ(consulta("select string_agg(interes::text, ' ' order by hasta) from devengo"), "112.00 24.00");
}

// An interest collection and the cancellation of the accrual it settles,
// at once: April put 112.00 in the receivable and the teller's 50.00
// takes it from there (62.00 left). The cancellation waits for the loan
// the receipt holds, then finds the collection and is refused, so the
// receivable still holds 62.00 instead of -50.00.
TEST_F(DevengoPrestamoTest, CancelarElDevengoEsperaAlCobroQueLoSalda) {
  devenga<DevengaInteres_Window>("01/04/2024", "30/04/2024");
  const std::string abril = consulta("select max(polizaid) from devengo");
  const RolPrueba cajera(admin.get(), nombreBase, esquema(), nombreBase + "_c", {"0601"}, "A2",
                         "1-01-01-02-00-00-00");
  const RolPrueba contadora(admin.get(), nombreBase, esquema(), nombreBase + "_k", {"0304"});
  const std::string cobro =
      "select folio from registramovcaja((select socioid from prestamos), "
      "'[{\"tipo\":\"00\",\"debe\":50,\"intnormal\":50,\"prestamoid\":' || (select prestamoid from "
      "prestamos) || '}]', '[]')";
  std::string cancelacion = "sin correr";
  std::promise<void> cobrado;
  std::thread caja([&] {
    const ConexionPropia c = cajera.conecta();
    EXPECT_EQ(RolPrueba::corre(c.get(), "begin"), "");
    EXPECT_EQ(RolPrueba::corre(c.get(), cobro), "");
    cobrado.set_value();
    RolPrueba::corre(c.get(), "select pg_sleep(0.6)");
    EXPECT_EQ(RolPrueba::corre(c.get(), "commit"), "");
  });
  cobrado.get_future().wait();
  {
    const ConexionPropia c = contadora.conecta();
    cancelacion = RolPrueba::corre(c.get(), "select cancelapoliza(" + abril + ")");
  }
  caja.join();
  EXPECT_EQ(cancelacion,
            "El prestamo PR01 cobro intereses despues de este devengamiento: cancele primero ese cobro");
  EXPECT_EQ(consulta("select sum(debe) - sum(haber) from movipolizas m join polizas z on z.polizaid = "
                     "m.referencia_pol and not z.cancelada where cuentaid = '1-06-01-00-00-00-00'"),
            "62.00");
}

// The loan's capital is read on the days its payments took it (the
// teller's calculation date), not on the day the receipt was stored: paid
// off on 5 August, August accrues its first 5 days on 6,000.50 (the
// capital earns through the day it is paid), 30,002.50 x 18 % / 36000 =
// 15.00125, 15.00, and not the 8 days to past-due.
//
// The pay-off on 5 August settles the loan in its order: what its dues
// ask of interest and arrears first, then the 6,000.50 of capital. None of
// that interest was accrued before, so it was income when collected, and
// August's 15.00 is covered by it: the voucher accrues the 15.00 against
// the interest collected ahead instead of income again.
TEST_F(DevengoPrestamoTest, UnPrestamoLiquidadoDevengaHastaElDiaQueSePaga) {
  otorga({"0306", "0601"});
  ejecutaAdmin("update parametros set fechacalculo = '2024-08-05'");
  valor(
      "select r.polizaid from prestamos p, spscalculopago(p.prestamoid) d, registramovcaja(p.socioid,"
      " json_build_array(json_build_object('tipo', '00', 'prestamoid', p.prestamoid, 'debe', p.saldoprestamo"
      " + d.interes + d.moratorio + d.iva, 'capital', p.saldoprestamo, 'intnormal', d.interes,"
      " 'intmoratorio', d.moratorio, 'iva', d.iva))::text, '[]') r");
  EXPECT_EQ(consulta("select saldoprestamo from prestamos"), "0.00");
  devenga<DevengaInteres_Window>("01/08/2024", "31/08/2024");
  EXPECT_EQ(lineas("Devengamiento"), "1-06-01-00-00-00-00 15.00 0.00; 1-06-01-00-00-00-00 0.00 15.00");
}

// Cancelling an accrual voucher takes its days back, so running the month
// again accrues them again; the older of two is refused until the later
// one is cancelled, naming it.
TEST_F(DevengoPrestamoTest, CancelarLaPolizaDeDevengoPermiteCorrerloOtraVez) {
  devenga<DevengaInteres_Window>("01/04/2024", "30/04/2024");
  devenga<DevengaInteres_Window>("01/08/2024", "31/08/2024");
  otorga({"0304", "0306"});
  const std::string abril = consulta("select min(polizaid) from devengo");
  const std::string agosto = consulta("select max(polizaid) from devengo");
  EXPECT_EQ(error("select cancelapoliza(" + abril + ")"),
            "La poliza es de un devengamiento de intereses con otro posterior: cancele primero la poliza " +
                agosto);
  valor("select cancelapoliza(" + agosto + ")");
  valor("select cancelapoliza(" + abril + ")");
  EXPECT_EQ(consulta("select count(*) from devengo"), "0");
  cajasNuevas();
  devenga<DevengaInteres_Window>("01/04/2024", "30/04/2024");
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Devengar Intereses", kQ1},
                                  {"Intereses Devengados", "Transacción Exitosa (con horas)"}}));
  EXPECT_EQ(consulta("select string_agg(interes::text, ' ') from devengo"), "112.00");
}

class CierreTest : public PeriodosTest {
protected:
  void corre(int anio, int periodo, FXSelector boton) {
    Cierre_Window dialogo(caja);
    dialogo.create();
    campoDe(&dialogo, "Ejercicio:")->setText(FXStringVal(anio));
    campoDe(&dialogo, "Periodo:")->setText(FXStringVal(periodo));
    respuestas.respondeSi();
    manda(&dialogo, boton);
  }
  // What the server says to a voucher of the administrator's in April 2024
  // (rolled back when it is taken).
  std::string polizaDeAbril() {
    PGresult* r =
        PQexec(admin.get(), "begin; select polizaautomatica('A1', '2024-04-15', 'prueba'); rollback");
    std::string mensaje;
    if (PQresultStatus(r) == PGRES_FATAL_ERROR) mensaje = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
    PQclear(r);
    PQclear(PQexec(admin.get(), "rollback"));
    return mensaje;
  }
};

TEST_F(CierreTest, AbreEnElEjercicioYPeriodoDeHoy) {
  Cierre_Window dialogo(caja);
  dialogo.create();
  const date hoy = today();
  EXPECT_EQ(campoDe(&dialogo, "Ejercicio:")->getText(), FXStringVal(hoy.year()));
  EXPECT_EQ(campoDe(&dialogo, "Periodo:")->getText(), FXStringVal(hoy.month()));
  EXPECT_EQ(campoDe(&dialogo, "Periodo:")->getNumColumns(), 2);
}

// The month in course, or one still to come, is not closed without a
// warning: "No" closes nothing, "Yes" goes on to the usual question.
TEST_F(CierreTest, UnMesSinTerminarAvisaAntesDeCerrar) {
  const date hoy = today();
  const std::string antes = consulta("select count(*) from saldoperiodo");
  for (const int mes : {hoy.month(), hoy.month() % 12 + 1}) {
    const int anio = mes >= hoy.month() ? hoy.year() : hoy.year() + 1;
    Cierre_Window dialogo(caja);
    dialogo.create();
    campoDe(&dialogo, "Ejercicio:")->setText(FXStringVal(anio));
    campoDe(&dialogo, "Periodo:")->setText(FXStringVal(mes));
    respuestas.respondeNo();
    manda(&dialogo, Cierre_Window::ID_CIERRA);
    const Cajas vistas = cajasNuevas();
    ASSERT_EQ(vistas.size(), 1u) << "el No deja de preguntar";
    EXPECT_EQ(vistas[0].first, "Cierre de Periodo");
    EXPECT_EQ(
        vistas[0].second.rfind(FXStringFormat("El periodo %02d/%04d no ha terminado", mes, anio).text(), 0),
        0u)
        << vistas[0].second;
    EXPECT_EQ(consulta("select count(*) from saldoperiodo"), antes);
  }
}

// The close stores the balances and shuts the period to vouchers; a second
// close is refused; reopening lets vouchers in again.
TEST_F(CierreTest, CerrarGuardaSaldosYCierraElPeriodoHastaQueSeAbre) {
  poliza("2024-04-10", "1-01-01-01-00-00-00", "4-03-00-00-00-00-00", "750");
  corre(2024, 4, Cierre_Window::ID_CIERRA);
  EXPECT_EQ(cajasNuevas(),
            (Cajas{{"Cierre de Periodo", kQ5}, {"Cierre", "Transacción Exitosa (con horas)"}}));
  EXPECT_EQ(
      consulta("select saldoinicial || ' ' || cargos || ' ' || abonos || ' ' || saldofinal from saldoperiodo "
               "where ejercicio = 2024 and periodo = 4 and cuentaid = '1-01-01-01-00-00-00'"),
      "85000.00 750.00 0.00 85750.00");
  EXPECT_EQ(
      consulta("select saldofinal from saldoperiodo where periodo = 4 and cuentaid = '4-03-00-00-00-00-00'"),
      "750.00");
  EXPECT_EQ(polizaDeAbril(), "El periodo 4/2024 esta cerrado");

  corre(2024, 4, Cierre_Window::ID_CIERRA);
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Cierre de Periodo", kQ5},
                                  {"Error en Validación", "El periodo 4/2024 ya esta cerrado"}}));

  corre(2024, 4, Cierre_Window::ID_ABRE);
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Abrir el Periodo", kQ5}, {"Cierre", "Transacción Exitosa (con horas)"}}));
  EXPECT_EQ(polizaDeAbril(), "");
  EXPECT_EQ(consulta("select estatus || ' ' || (usuarioid = '" + usuario + "') from periodo"), "A true");
}

// May closed while April stays open: May's stored balances count April's
// 750.00 (cash 85,000.00 + 750.00 = 85,750.00 at its opening), so a
// voucher of April, new or cancelled, is refused naming May until May is
// reopened; closed again after April's cancellation, May opens with
// 85,000.00.
TEST_F(CierreTest, UnPeriodoCerradoGuardaSusSaldosDeLasPolizasAnteriores) {
  poliza("2024-04-10", "1-01-01-01-00-00-00", "4-03-00-00-00-00-00", "750");
  const std::string abril = consulta("select max(polizaid) from polizas");
  otorga({"0304", "0906"});
  const auto mayo = [this] {
    return consulta(
        "select saldoinicial || ' ' || cargos || ' ' || abonos || ' ' || saldofinal from saldoperiodo"
        " where ejercicio = 2024 and periodo = 5 and cuentaid = '1-01-01-01-00-00-00'");
  };
  corre(2024, 5, Cierre_Window::ID_CIERRA);
  cajasNuevas();
  EXPECT_EQ(mayo(), "85750.00 0.00 0.00 85750.00");
  EXPECT_EQ(error("select cancelapoliza(" + abril + ")"), "El periodo 5/2024 esta cerrado");
  EXPECT_EQ(polizaDeAbril(), "El periodo 5/2024 esta cerrado");
  EXPECT_EQ(consulta("select cancelada from polizas where polizaid = " + abril), "f");
  EXPECT_EQ(mayo(), "85750.00 0.00 0.00 85750.00");

  corre(2024, 5, Cierre_Window::ID_ABRE);
  valor("select cancelapoliza(" + abril + ")");
  corre(2024, 5, Cierre_Window::ID_CIERRA);
  EXPECT_EQ(mayo(), "85000.00 0.00 0.00 85000.00");
}

// An accountant's voucher of 300.00 still being written when the period
// closes: the close waits for it, so the stored balances hold the 750.00
// before it and the 300.00, not a period closed around a voucher its
// balances leave out.
TEST_F(CierreTest, CerrarEsperaLaPolizaQueSeEstaEscribiendo) {
  poliza("2024-04-10", "1-01-01-01-00-00-00", "4-03-00-00-00-00-00", "750");
  const RolPrueba contadora(admin.get(), nombreBase, esquema(), nombreBase + "_k", {"0304"}, "A1",
                            "1-01-01-01-00-00-00");
  std::promise<void> escrita;
  std::thread contabilidad([&] {
    const ConexionPropia c = contadora.conecta();
    EXPECT_EQ(RolPrueba::corre(c.get(), "begin"), "");
    EXPECT_EQ(
        RolPrueba::corre(
            c.get(),
            "with n as (select * from rconspoliza(2024, 4, 'D', 'A1', 'M')),"
            " p as (select spipoliza(n.referencia, 'A1', 'M', n.numero_poliza, 2024, 4, '', '2024-04-20',"
            "  'D', '', '', 'en curso', '') as id from n)"
            " select spimovipoliza(id, '1-01-01-01-00-00-00', 'CONC', '', 300, 0, '', '', 'x', null),"
            "        spimovipoliza(id, '4-03-00-00-00-00-00', 'CONC', '', 0, 300, '', '', 'x', null) from p"),
        "");
    escrita.set_value();
    RolPrueba::corre(c.get(), "select pg_sleep(0.6)");
    EXPECT_EQ(RolPrueba::corre(c.get(), "commit"), "");
  });
  escrita.get_future().wait();
  corre(2024, 4, Cierre_Window::ID_CIERRA);
  contabilidad.join();
  EXPECT_EQ(cajasNuevas(),
            (Cajas{{"Cierre de Periodo", kQ5}, {"Cierre", "Transacción Exitosa (con horas)"}}));
  EXPECT_EQ(
      consulta("select saldofinal from saldoperiodo where periodo = 4 and cuentaid = '4-03-00-00-00-00-00'"),
      "1050.00");
}

TEST_F(CierreTest, AbrirUnPeriodoQueNoExisteLoDice) {
  corre(2030, 5, Cierre_Window::ID_ABRE);
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Abrir el Periodo", kQ5},
                                  {"Error en Validación", "El periodo no existe: no hay nada que abrir"}}));
}

// A year with 5,000.00 of income and 3,000.00 of expenses.
class CierreEjercicioTest : public PeriodosTest {
protected:
  void SetUp() override {
    PeriodosTest::SetUp();
    if (HasFatalFailure()) return;
    poliza("2024-06-15", "1-01-01-01-00-00-00", "4-03-00-00-00-00-00", "5000");
    poliza("2024-07-15", "5-03-01-00-00-00-00", "1-01-01-01-00-00-00", "3000");
  }
  void cierra(const char* cuenta) {
    CierreEjercicio_Window dialogo(caja);
    dialogo.create();
    campoDe(&dialogo, "Fecha:")->setText("31/12/2024");
    if (cuenta) {
      auto* lista = busca<FXComboBox>(&dialogo);
      int posicion = -1;
      for (const auto& [clave, c] : Catalogo::Catalogo_Ctas)
        if (std::string(c.getCuentaID()).rfind(cuenta, 0) == 0) posicion = clave;
      lista->setCurrentItem(posicion);
      lista->getTarget()->handle(lista, FXSEL(SEL_COMMAND, lista->getSelector()), nullptr);
    }
    respuestas.respondeSi();
    manda(&dialogo, CierreEjercicio_Window::ID_ACEPTAR);
  }
  const Cajas kPregunta{
      {"Cerrar Ejercicio",
       "Para correr este proceso debe haber primeramente cerrado el periodo 12 del ejercicio\n\n"
       "Esta Usted seguro de Correr el PROCESO \n\nQue generara la poliza de cierre de Ejercicio ?"}};
  Cajas con(const char* titulo, const char* texto) {
    Cajas esperadas = kPregunta;
    esperadas.emplace_back(titulo, texto);
    return esperadas;
  }
};

TEST_F(CierreEjercicioTest, SeRehusaHastaQueElPeriodo12EsteCerradoYHayaCuenta) {
  cierra("3-02-03");
  EXPECT_EQ(cajasNuevas(),
            con("Error en Validación", "Debe cerrar primero el periodo 12 del ejercicio 2024"));
  ejecutaAdmin("insert into periodo (ejercicio, periodo, estatus) values (2024, 12, 'C')");
  cierra(nullptr);
  EXPECT_EQ(cajasNuevas(), con("Error en Validación", "No ha seleccionado la cuenta contable"));
  cierra("4-03");
  EXPECT_EQ(cajasNuevas(),
            con("Error en Validación",
                "La cuenta 4-03-00-00-00-00-00 es de resultados: elija una cuenta de capital"));
  EXPECT_EQ(consulta("select count(*) from polizas where periodo = 13"), "0");
}

// The result goes to the account chosen in period 13, and the next year
// opens with the balance sheet alone.
TEST_F(CierreEjercicioTest, LlevaElResultadoALaCuentaYAbreElSiguienteEjercicio) {
  ejecutaAdmin("insert into periodo (ejercicio, periodo, estatus) values (2024, 12, 'C')");
  cierra("3-02-03");
  EXPECT_EQ(cajasNuevas(), con("Cierre de Ejercicio", "Transacción Exitosa (con horas)"));
  EXPECT_EQ(
      lineas("Cierre del ejercicio"),
      "4-03-00-00-00-00-00 5000.00 0.00; 5-03-01-00-00-00-00 0.00 3000.00; 3-02-03-00-00-00-00 0.00 2000.00");
  EXPECT_EQ(consulta("select periodo || ' ' || fecha from polizas where concepto_poliza like 'Cierre%'"),
            "13 2024-12-31");
  // Period 1 of 2025 opens with each closing balance; results start at 0.
  EXPECT_EQ(consulta("select string_agg(rtrim(cuentaid) || '=' || saldo_inic_ejer, ' ' order by cuentaid) "
                     "from balanza('', '', 2025, 1) where cuentaid in ('1-01-01-01-00-00-00', "
                     "'3-02-03-00-00-00-00', '4-03-00-00-00-00-00', '5-03-01-00-00-00-00', "
                     "'3-02-01-00-00-00-00')"),
            "1-01-01-01-00-00-00=87000.00 3-02-01-00-00-00-00=210000.00 3-02-03-00-00-00-00=2000.00 "
            "4-03-00-00-00-00-00=0 5-03-01-00-00-00-00=0");
  // The opening balances balance: assets equal liabilities and capital.
  EXPECT_EQ(
      consulta("select sum(case when c.naturaleza = 'D' then s.saldo else -s.saldo end) from saldoinicial s "
               "join catalogo_ctas c using (cuentaid) where s.ejercicio = 2025 and c.identificacion <> '5'"),
      "0.00");
  // The closed year still reads as it was.
  EXPECT_EQ(
      consulta("select saldo_inic_ejer from balanza('', '', 2024, 1) where cuentaid = '1-01-01-01-00-00-00'"),
      "85000.00");

  cierra("3-02-03");
  EXPECT_EQ(cajasNuevas(), con("Error en Validación", "El ejercicio 2024 ya esta cerrado"));
}

// The closed year has every period closed, 13 included, and none of them
// opens again: an expense posted into period 13 afterwards is refused, so
// the opening balances of 2025 stay the closing ones of 2024.
TEST_F(CierreEjercicioTest, UnEjercicioCerradoNoSeReabreNiAceptaCorrecciones) {
  ejecutaAdmin("insert into periodo (ejercicio, periodo, estatus) values (2024, 12, 'C')");
  cierra("3-02-03");
  EXPECT_EQ(consulta("select count(*) || ' ' || bool_and(estatus = 'C') from periodo where ejercicio = 2024"),
            "13 true");

  Cierre_Window dialogo(caja);
  dialogo.create();
  campoDe(&dialogo, "Ejercicio:")->setText("2024");
  campoDe(&dialogo, "Periodo:")->setText("12");
  cajasNuevas();
  respuestas.respondeSi();
  manda(&dialogo, Cierre_Window::ID_ABRE);
  EXPECT_EQ(
      cajasNuevas(),
      (Cajas{{"Abrir el Periodo", "Esta Usted seguro de Correr el PROCESO ?"},
             {"Error en Validación", "El ejercicio 2024 esta cerrado: su periodo 12 no se puede abrir"}}));
  EXPECT_EQ(consulta("select estatus from periodo where ejercicio = 2024 and periodo = 12"), "C");

  PGresult* r = PQexec(admin.get(), "select polizaautomatica('A1', '2024-12-31', 'correccion', 13)");
  EXPECT_STREQ(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY), "El periodo 13/2024 esta cerrado");
  PQclear(r);
  EXPECT_EQ(consulta("select saldo from saldoinicial where ejercicio = 2025 and cuentaid = "
                     "'1-01-01-01-00-00-00'"),
            "87000.00");
}

// Two branches on the same chart; the other branch moved 400.00 from
// other income into its till in April 2024 (and cancelled another
// voucher), and this one posted 750.00 of its own.
class ConsolidacionTest : public PeriodosTest {
protected:
  void SetUp() override {
    PeriodosTest::SetUp();
    if (HasFatalFailure()) return;
    ejecutaAdmin(sqlDosSucursales(nombreBase, std::getenv("PGHOST")));
    ejecutaAdmin("insert into norte.catalogo_ctas select * from centro.catalogo_ctas order by cuentaid");
    // The voucher helpers post in the branch the search path reaches.
    for (const char* importe : {"400", "99"})
      ejecutaAdmin(std::string("set search_path to norte, public; with p as (select polizaautomatica('N1', "
                               "'2024-04-10', 'norte') as id) select lineapolizaautomatica(id, "
                               "'1-01-01-01-00-00-00', ") +
                   importe + ", 0, 'x'), lineapolizaautomatica(id, '4-03-00-00-00-00-00', 0, " + importe +
                   ", 'x') from p; set search_path to public, centro");
    ejecutaAdmin(
        "update norte.polizas set cancelada = true where polizaid = (select max(polizaid) from "
        "norte.polizas)");
    poliza("2024-04-12", "1-01-01-01-00-00-00", "4-03-00-00-00-00-00", "750");
  }
  void corre() {
    PolizaCierre_Window dialogo(caja);
    dialogo.create();
    campoDe(&dialogo, "Fecha:")->setText("30/04/2024");
    respuestas.respondeSi();
    manda(&dialogo, PolizaCierre_Window::ID_ACEPTAR);
  }
  Cajas con(const char* titulo, const std::string& texto) {
    return {{"Generar Poliza de Consolidacion",
             "Para correr este proceso debe encontrarse en la sucursal 0\n\nEsta Usted seguro de Correr el "
             "PROCESO "
             "\n\nQue generara la poliza de consolidacion ?"},
            {titulo, texto}};
  }
};

TEST_F(ConsolidacionTest, TraeElPeriodoDeLasOtrasSucursalesUnaVez) {
  corre();
  EXPECT_EQ(cajasNuevas(), con("Poliza de Consolidación", "Transacción Exitosa (con horas)"));
  EXPECT_EQ(lineas("Consolidacion"), "1-01-01-01-00-00-00 400.00 0.00; 4-03-00-00-00-00-00 0.00 400.00");
  EXPECT_EQ(consulta("select serie || ' ' || fecha || ' ' || periodo from polizas where concepto_poliza like "
                     "'Consolidacion%'"),
            "A1 2024-04-30 4");
  corre();
  EXPECT_EQ(cajasNuevas(),
            con("Error en Validación", "La poliza de consolidacion del periodo 4/2024 ya fue generada"));
  EXPECT_EQ(consulta("select count(*) from polizas where concepto_poliza like 'Consolidacion%'"), "1");

  // The consolidated balance counts norte's 400.00 once, beside centro's
  // own 750.00, though centro now holds a copy of it.
  EXPECT_EQ(valor("select cargos_acum_ejer || ' ' || (select abonos_acum_ejer from consolidabalanza(2024, 4) "
                  "where cuentaid = '4-03-00-00-00-00-00') from consolidabalanza(2024, 4) where cuentaid = "
                  "'1-01-01-01-00-00-00'"),
            "1150.00 1150.00");
}

// Cancelling the consolidation voucher takes its period back: it can be
// generated again.
TEST_F(ConsolidacionTest, CancelarLaPolizaPermiteGenerarlaOtraVez) {
  corre();
  otorga({"0304", "0904"});
  valor("select cancelapoliza(polizaid) from consolidacion");
  cajasNuevas();
  corre();
  EXPECT_EQ(cajasNuevas(), con("Poliza de Consolidación", "Transacción Exitosa (con horas)"));
  EXPECT_EQ(consulta("select count(*) || ' ' || count(*) filter (where cancelada) from polizas where "
                     "concepto_poliza like 'Consolidacion%'"),
            "2 1");
}

TEST_F(ConsolidacionTest, SoloLaPrimeraSucursalLaGenera) {
  ejecutaAdmin(
      "update public.sucursales set posicion = posicion + 10;"
      "update public.sucursales set posicion = case esquema when 'norte' then 0 else 1 end");
  corre();
  EXPECT_EQ(cajasNuevas(),
            con("Error en Validación", "La poliza de consolidacion se genera solo en la sucursal Norte"));
  EXPECT_EQ(consulta("select count(*) from polizas where concepto_poliza like 'Consolidacion%'"), "0");
}

}  // namespace
