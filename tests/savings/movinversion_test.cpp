#include "savings/movinversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/engine.h"
#include "foundation/sql.h"
#include "inversionbd.h"

namespace {

using Movimiento = InversionBDTest;

// The tax on cash deposits with 15,000.00 exempt a month at 2 %, counted
// with the member's cash deposits of the month posted before: each case's
// deposit is posted before the next is asked.
TEST_F(Movimiento, ElIdeSeCobraSobreLoQueExcedeElExentoDelMes) {
  ejecuta("update empresa set poride = 0.02, ideexento = 15000");
  const struct {
    const char *previos, *efectivo, *ide;
    bool deposita;
  } casos[] = {
      {"0", "18000", "60.00", false},       {"0", "15000", "0.00", false},
      {"0", "-5", "0.00", false},           {"0", "14000", "0.00", true},
      {"14000.00", "2000", "20.00", false}, {"14000.00", "1000", "0.00", true},
      {"15000.00", "1000", "20.00", true},  {"16000.00", "2000", "40.00", false},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(valor(sqlf("select sumadepositos('IN', current_date, %li)", socioId)), c.previos) << c.efectivo;
    const Dinero efectivo = Dinero::deTexto(c.efectivo);
    EXPECT_EQ(IdeInversion(socioId, efectivo).sql(), c.ide) << c.previos << " + " << c.efectivo;
    if (!c.deposita) continue;
    const long id = invierte(efectivo.aReal(), 9, 0, 90);
    ejecuta(sqlf("update inversion set depositoneto = %m, ide = %m where inversionid = %li", efectivo,
                 Dinero::deTexto(c.ide), id));
    DepositaInversion(id);
  }
  // Past the exempt amount, 15,001.50 at 3 % is 450.045: half a cent goes up.
  ejecuta("update empresa set poride = 0.03");
  EXPECT_EQ(IdeInversion(socioId, Dinero::deTexto("15001.50")).sql(), "450.05");
  // The simulator counts nothing deposited before.
  EXPECT_EQ(DepositoParaInvertir(Dinero::deTexto("15001.50")).sql(), "15001.55");
}

// Interest on the commercial year, ISR on the calendar year capped at the
// interest, each rounded once.
TEST_F(Movimiento, InteresEIsrContraValoresAMano) {
  struct Caso {
    double tasa, isrAnual;
    const char *interes, *isr;
  };
  const Caso casos[] = {{9, 0.5, "227.50", "12.47"}, {0.1, 0.5, "2.53", "2.53"}, {9, 0, "227.50", "0.00"}};
  for (const Caso& c : casos) {
    ejecuta(sqlf("update empresa set porcentajeisrinversion = %f", c.isrAnual));
    const long id = invierte(10000, c.tasa, 91);
    EXPECT_EQ(valor(sqlf("select round(interesgeneradoinversionvencimiento,2) from "
                         "interesgeneradoinversionvencimiento(%li)",
                         id)),
              c.interes);
    EXPECT_EQ(valor(sqlf("select round(isrinversionvencimiento,2) from isrinversionvencimiento(%li)", id)),
              c.isr);
    EXPECT_EQ(valor(sqlf("select interesgeneradoinversion(%li)", id)), c.interes);
    EXPECT_EQ(valor(sqlf("select isrinversionmes(%li)", id)), c.isr);
  }
  ejecuta("update empresa set calculaisrinversion = 0");
  EXPECT_EQ(IsrAlVencimiento(invierte(10000, 9, 91)), Dinero());
}

// A deposit with IDE (2 % of the 3,000.00 its 18,000.00 in cash passes
// 15,000.00 exempt by): two balanced vouchers, "IN" and "ID" on one folio;
// the month's cash deposits count for the next one.
TEST_F(Movimiento, ElDepositoConIdeDejaDosPolizasBajoUnFolio) {
  const long id = invierte(18000, 9, 0, 90);
  ejecuta(
      sqlf("update empresa set poride = 0.02, ideexento = 15000;"
           "update inversion set depositoneto = 18000, ide = 60 where inversionid = %li",
           id));
  const long folio = DepositaInversion(id);
  const auto movs =
      filas(sqlf("select folio, tipomovimientoid, deposito, polizaid from movinversion"
                 " where inversionid = %li order by movinversionid",
                 id));
  ASSERT_EQ(movs.size(), 2u);
  EXPECT_EQ(movs[0][0], std::to_string(folio));
  EXPECT_EQ(movs[1][0], std::to_string(folio));
  EXPECT_EQ(movs[0][1] + movs[1][1], "INID");
  EXPECT_EQ(lineas(std::stol(movs[0][3])),
            (std::vector<std::vector<std::string>>{{kCajaInversion, "18000.00", "0.00"},
                                                   {kPasivo, "0.00", "18000.00"}}));
  EXPECT_EQ(lineas(std::stol(movs[1][3])), (std::vector<std::vector<std::string>>{
                                               {kCajaInversion, "60.00", "0.00"}, {kIde, "0.00", "60.00"}}));
  EXPECT_EQ(valor(sqlf("select sumadepositos('IN', current_date, %li)", socioId)), "18000.00");
  EXPECT_THROW(DepositaInversion(id), ErrorTexto);
}

// Posting and collecting share one transaction: a collection that does not
// happen leaves no voucher, no movement and no folio used.
TEST_F(Movimiento, UnCobroCanceladoDeshaceElDeposito) {
  const long id = invierte(5000, 9, 0, 90);
  {
    Transaccion t;
    DepositaInversion(id);
  }
  EXPECT_EQ(cuenta("movinversion"), 0);
  EXPECT_EQ(cuenta("polizas"), 0);
  {
    Transaccion t;
    EXPECT_EQ(DepositaInversion(id), 1);
    t.Confirma();
  }
  EXPECT_EQ(cuenta("movinversion"), 1);
}

struct Retiro {
  int calculaIsr;
  const char* pagado;
  std::vector<std::vector<std::string>> lineas;
};

// Capital 20,000.00 for 73 days: interest 400.00, ISR at 0.875 % a year
// 35.00 when the company withholds.
TEST_F(Movimiento, ElRetiroAlVencimientoPagaCapitalEInteresMenosIsr) {
  const std::string caja = kCajaInversion, isr = kIsr, pasivo = kPasivo, interes = kInteresPagado;
  const Retiro casos[] = {
      {1,
       "20365.00",
       {{caja, "0.00", "20365.00"},
        {isr, "0.00", "35.00"},
        {pasivo, "20000.00", "0.00"},
        {interes, "400.00", "0.00"}}},
      {0,
       "20400.00",
       {{caja, "0.00", "20400.00"}, {pasivo, "20000.00", "0.00"}, {interes, "400.00", "0.00"}}},
  };
  for (const Retiro& c : casos) {
    ejecuta(
        sqlf("update empresa set calculaisrinversion = %i, porcentajeisrinversion = 0.875", c.calculaIsr));
    const long id = inviertePagada(20000, 9.863014, 73);
    const PagoInversion pago = RetiraInversion(id);
    EXPECT_EQ(pago.pagado.sql(), c.pagado);
    EXPECT_EQ(lineas(std::stol(valor(
                  sqlf("select polizaid from movinversion where folio = %li and retiro > 0", pago.folio)))),
              c.lineas);
    EXPECT_EQ(
        valor(sqlf("select retiroinversion = depositoinversion from inversion where inversionid = %li", id)),
        "t");
    EXPECT_EQ(error(sqlf("select retiroinversion(%li)", id)), "El socio ya retiro la Inversión");
  }
}

TEST_F(Movimiento, NoSeRetiraUnaInversionQueAvalaONoVence) {
  ejecuta(
      "insert into tipoprestamo (tipoprestamoid, desctipoprestamo) values ('F', 'Consumo');"
      "insert into prestamos (tipoprestamoid, socioid, referenciaprestamo, montoprestamo, saldoprestamo,"
      "  numero_de_amor, fecha_otorga, tasa_normal, tasa_moratoria)"
      "  select 'F', max(socioid), 'PR1', 1000, 500, 1, current_date, 10, 10 from socio;");
  const long avala = inviertePagada(10000, 9, 91);
  ejecuta(sqlf("insert into garantiainversion select %li, max(prestamoid) from prestamos", avala));
  EXPECT_EQ(error(sqlf("select retiroinversion(%li)", avala)),
            "La inversión AVALA un prestamo no liquidado.");
  ejecuta("update prestamos set saldoprestamo = 0");
  EXPECT_EQ(error(sqlf("select retiroinversion(%li)", avala)), "");
  const long futura = inviertePagada(10000, 9, 1, 30);
  EXPECT_NE(error(sqlf("select retiroinversion(%li)", futura)).find("La inversión vence el"),
            std::string::npos);
}

// Interest to date less ISR; an investment at the exempt amount withholds
// nothing; moved to savings, the net goes to the savings account.
TEST_F(Movimiento, ElRetiroDeInteresRespetaElMontoExento) {
  ejecuta("update empresa set inversionexenta = 10000");
  const long exenta = inviertePagada(10000, 9, 91, 30);
  EXPECT_EQ(RetiraInteresInversion(exenta, false).pagado.sql(), "227.50");
  const long gravada = inviertePagada(10000.01, 9, 91, 30);
  const PagoInversion pago = RetiraInteresInversion(gravada, true);
  EXPECT_EQ(pago.pagado.sql(), "215.03");
  EXPECT_EQ(valor(sqlf("select sum(haber) from movipolizas where cuentaid = '%s'", kCuentaAhorro)), "215.03");
  EXPECT_EQ(
      valor(sqlf("select fechapagoinversion = current_date from inversion where inversionid = %li", gravada)),
      "t");
  EXPECT_EQ(error(sqlf("select retirointeresinversion(%li, 0)", gravada)),
            "La inversión no tiene interes por pagar");
}

// Interest accrued before a payout is already an expense owed to the
// member: the payout debits the accrued payable for it and expenses only
// the rest, so accrual and payout expense the interest once and the
// payable ends at zero. Capital 20,000.00 for 73 days earns 400.00, of
// which 235.62 were accrued 30 days before maturity; 10,000.00 for 91 days
// earns 227.50 in interest to date. 10,000.00 at 6.75 % for 60 days earns
// 112.50, but its two accruals, of 31 days (58.125) and 29 (54.375), each
// round up, to 112.51: maturity settles the payable whole and gives the
// cent back to the expense.
TEST_F(Movimiento, ElInteresDevengadoSePagaDelPasivoYNoSeVuelveAGastar) {
  const std::string porPagar = kInteresPorPagar, gasto = kInteresPagado;
  struct Caso {
    double capital, tasa;
    int dias, vence;
    std::vector<int> devengadoHace;
    bool soloInteres;
    std::vector<std::vector<std::string>> lineas;
  };
  const Caso casos[] = {
      {20000, 9.863014, 73, 0, {30}, false, {{porPagar, "235.62"}, {gasto, "164.38"}}},
      {20000, 9.863014, 73, 0, {0}, false, {{porPagar, "400.00"}}},
      {10000, 9, 91, 30, {0}, true, {{porPagar, "227.50"}}},
      {10000, 6.75, 60, 0, {29, 0}, false, {{porPagar, "112.51"}, {gasto, "0.00"}}},
  };
  for (const Caso& c : casos) {
    const long id = inviertePagada(c.capital, c.tasa, c.dias, c.vence);
    // Paid in on the day it was opened: interest runs from then.
    ejecuta(sqlf("update movinversion set fecha = current_date - %i where inversionid = %li", c.dias, id));
    for (int hace : c.devengadoHace)
      ejecuta(sqlf(
          "insert into precierreperiodo (ejercicio, periodo, fechacierre)"
          "  select extract(year from f), extract(month from f), f from (values (current_date - %i)) v (f)"
          "  on conflict do nothing;"
          "select devengainversion(to_char(current_date - %i, 'DD/MM/YYYY'),"
          "  to_char(current_date - %i, 'DD/MM/YYYY'));",
          hace, hace, c.dias));
    const long folio = c.soloInteres ? RetiraInteresInversion(id, false).folio : RetiraInversion(id).folio;
    EXPECT_EQ(filas(sqlf("select rtrim(cuentaid), debe from movipolizas where referencia_pol ="
                         "  (select polizaid from movinversion where folio = %li and retiro > 0)"
                         "  and cuentaid in ('%s', '%s') order by nummovimiento",
                         folio, kInteresPorPagar, kInteresPagado)),
              c.lineas)
        << c.capital << " " << c.dias;
  }
  EXPECT_EQ(filas(sqlf("select (select sum(debe - haber) from movipolizas where cuentaid = '%s'),"
                       "  (select sum(haber - debe) from movipolizas where cuentaid = '%s')",
                       kInteresPagado, kInteresPorPagar)),
            (std::vector<std::vector<std::string>>{{"1140.00", "0.00"}}));
}

// The maturity process: one investment renewed with its interest, one sent
// to savings; every voucher balances, the renewal names its predecessor and
// keeps its choice, and a second run changes no row.
TEST_F(Movimiento, ElVencimientoRenuevaOTraspasaUnaSolaVez) {
  ejecuta("update empresa set calculaisrinversion = 0");
  const long renueva = inviertePagada(10000, 9, 91, 0, 1);
  const long traspasa = inviertePagada(5000, 9, 91, 0, 0);
  const VencimientoInversion primera = VenceInversion(renueva);
  const VencimientoInversion segunda = VenceInversion(traspasa);
  ASSERT_TRUE(primera.liquidada);
  ASSERT_TRUE(segunda.liquidada);
  EXPECT_EQ(segunda.renovacion, 0);
  EXPECT_EQ(
      valor(sqlf("select inversionanteriorid || ' ' || depositoinversion || ' ' || noderenovaciones || ' ' ||"
                 " reinversionautomatica || ' ' || (fechavencimiento - current_date)"
                 " from inversion where inversionid = %li",
                 primera.renovacion)),
      std::to_string(renueva) + " 10227.50 1 S 90");
  EXPECT_EQ(valor(sqlf("select sum(haber) from movipolizas where cuentaid = '%s'", kCuentaAhorro)),
            "5113.75");
  EXPECT_EQ(valor("select count(*) from polizas where cuadrada(polizaid) = 0"), "0");
  EXPECT_EQ(valor(sqlf("select spspolizainversion(%li)", primera.renovacion)), "1");

  const std::string antes = valor("select count(*) || '/' || sum(debe) from movipolizas") +
                            valor("select count(*) from inversion") +
                            valor("select count(*) from movinversion");
  EXPECT_FALSE(VenceInversion(renueva).liquidada);
  EXPECT_FALSE(VenceInversion(traspasa).liquidada);
  EXPECT_EQ(valor("select count(*) || '/' || sum(debe) from movipolizas") +
                valor("select count(*) from inversion") + valor("select count(*) from movinversion"),
            antes);
}

// What an investment sends to savings is the member's savings: at
// maturity 5,000.00 at 9 % for 91 days (interest 113.75) whole, and of
// 8,000.00 renewed the net interest 8,000.00 x 9 x 91 / 36000 = 182.00;
// paid out to date 20,000.00 at 9 % for 30 days, 150.00. The member's
// balance, its balance to today and the deposit account agree at 5,445.75,
// and the receipt is undone from the investment, not at the counter.
TEST_F(Movimiento, LoQueVaAlAhorroLlegaAlSaldoDelSocio) {
  ejecuta("update empresa set calculaisrinversion = 0; update tipomovimiento set aplicasaldo = 'S';");
  ASSERT_TRUE(VenceInversion(inviertePagada(5000, 9, 91, 0, 0)).liquidada);
  ASSERT_TRUE(VenceInversion(inviertePagada(8000, 9, 91, 0, 2)).liquidada);
  const long aDiario = inviertePagada(20000, 9, 30, 60);
  valor(sqlf("select folio from retirointeresinversion(%li, 1)", aDiario));

  EXPECT_EQ(filas(sqlf("select tipomovimientoid, saldo from spssaldosmov(%li)", socioId)),
            (std::vector<std::vector<std::string>>{{"AH", "5445.75"}}));
  EXPECT_EQ(valor(sqlf("select saldodemovr(%li, 'AH', to_char(current_date, 'DD/MM/YYYY'), 0)", socioId)),
            "5445.75");
  EXPECT_EQ(valor(sqlf("select sum(haber - debe) from movipolizas where cuentaid = '%s'", kCuentaAhorro)),
            "5445.75");
  const std::vector<std::string> recibo =
      filas(sqlf("select seriecaja, referenciacaja from movicaja where inversionid = %li", aDiario)).at(0);
  EXPECT_EQ(
      error(sqlf("select spcancelamovimiento('%s', %s)", recibo[0].c_str(), recibo[1].c_str())),
      "El folio " + recibo[0] + "-" + recibo[1] + " es de una inversion: se cancela desde la inversion");
}

// The teller's cut reads the investments that crossed the drawer, as the
// demo's manager posts them: deposits of 10,000.00 and 5,000.00 in, and the
// interest to date of the first, 10,000.00 x 9 x 30 / 36000 = 75.00, out.
// The second matures into savings (5,000.00 + 5,000.00 x 9 x 91 / 36000 =
// 5,113.75): no cash moved, so the cut leaves out its payout and the
// savings it fed, which share one folio.
TEST_F(Movimiento, ElCorteLeeLasInversionesYNoElTraspaso) {
  ejecuta("update empresa set calculaisrinversion = 0");
  actuaComoGerente();
  const long aDiario = inviertePagada(10000, 9, 30, 60);
  const long vence = inviertePagada(5000, 9, 91, 0, 0);
  ASSERT_TRUE(VenceInversion(vence).liquidada);
  valor(sqlf("select folio from retirointeresinversion(%li, 0)", aDiario));
  EXPECT_EQ(filas("select tipomovimientoid, deposito, retiro from cortecaja('PR', current_date::text, 0)"),
            (std::vector<std::vector<std::string>>{
                {"IN", "10000.00", "0.00"}, {"IN", "5000.00", "0.00"}, {"IN", "0.00", "75.00"}}));
  // The maturity's payout, its transfer and the savings line: one folio,
  // which the cut does not show.
  const std::string folio =
      valor(sqlf("select string_agg(distinct folio::text, ',') from movinversion where inversionid = %li and "
                 "not efectivo",
                 vence));
  EXPECT_EQ(valor(sqlf("select string_agg(distinct referenciacaja::text, ',') from movicaja"
                       " where inversionid = %li",
                       vence)),
            folio);
  EXPECT_EQ(valor("select count(*) from cortecaja('PR', current_date::text, 0) where folio = " + folio), "0");
  EXPECT_EQ(valor(sqlf("select sum(debe) from movicaja where inversionid = %li", vence)), "5113.75");
}

// A teller without the module of the process writes nothing.
TEST_F(Movimiento, SinElModuloNoSeLiquida) {
  const long id = inviertePagada(1000, 9, 91);
  const std::string rol = nombreBase + "_c";
  ejecuta("create role " + rol + " login password 'cajero2025' in role usuarios");
  ejecuta(sqlf("insert into parametros (usuarioid, serieuser, cuentacaja) values ('%s', 'CI', '%s');", rol,
               kCajaInversion));
  const ConexionPropia cajero = conecta(rol, "cajero2025");
  PQclear(PQexec(cajero.get(), (std::string("set search_path to ") + esquema() + ", public").c_str()));
  PGresult* r = PQexec(cajero.get(), sqlf("select * from vencimientoinversion(%li)", id).c_str());
  EXPECT_STREQ(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY), "Acceso NO AUTORIZADO");
  PQclear(r);
  ejecuta("drop owned by " + rol + "; drop role " + rol + ";");
}

}  // namespace
