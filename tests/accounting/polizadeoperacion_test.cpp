#include <gtest/gtest.h>

#include <string>

#include "foundation/sql.h"
#include "support/demo.h"

// An operation's voucher changes only by undoing the operation, as the
// demo's manager finds from the voucher window. The demo as loaded: loan
// PR00000001 paid out by cheque for 15,000.00 and paid once since
// (13,881.61 owed), PROCAMPO loan handed over by cheque for 7,704.00, the
// manager's receipts of 05/10 (GE-1 pays PR00000001) and the teller's of
// today.
namespace {

class PolizaDeOperacion : public DemoSucursalTest {
protected:
  void SetUp() override {
    DemoSucursalTest::SetUp();
    if (HasFatalFailure()) return;
    cargaDemo({"db/demo/10-shell.sql",       "db/demo/20-catalog.sql",     "db/demo/25-usuarios.sql",
               "db/demo/30-cuentas.sql",     "db/demo/35-rangos.sql",      "db/demo/40-polizas.sql",
               "db/demo/40-socios.sql",      "db/demo/45-grupos.sql",      "db/demo/50-prestamos.sql",
               "db/demo/51-cargos.sql",      "db/demo/52-avalados.sql",    "db/demo/55-activos.sql",
               "db/demo/55-ahorro.sql",      "db/demo/55-bancos.sql",      "db/demo/55-entregas.sql",
               "db/demo/55-inversiones.sql", "db/demo/55-solicitudes.sql", "db/demo/56-contratosgrupo.sql",
               "db/demo/57-comite.sql",      "db/demo/58-procampo.sql",    "db/demo/60-cobranza.sql",
               "db/demo/65-caja.sql",        "db/demo/66-abonos.sql"});
  }
  // What the books hold: every voucher line of a standing voucher, the
  // loans' balances and the PROCAMPO loans'.
  std::string libros() {
    return consulta(
        "select md5(string_agg(x, ',' order by x)) from ("
        " select format('%s %s %s %s %s', m.referencia_pol, m.cuentaid, m.debe, m.haber, z.fecha) x"
        "   from movipolizas m join polizas z on z.polizaid = m.referencia_pol and not z.cancelada"
        " union all select referenciaprestamo || saldoprestamo || tipoprestamoid || claveestadocredito"
        "   from prestamos"
        " union all select referenciaprestamo || saldoprestamo from procampo) l");
  }
  std::string id(const std::string& sql) { return consulta(sql); }
  // A loan of 8,000.00 of the first member, granted and never paid out.
  std::string otorgaSinEntregar() {
    ejecuta(
        sqlf("select spiprestamos('PR00000099',8000,8000,12,'2026-03-20','2027-03-20','AHO',24,36,%s,0,1,"
             "20,'2026-04-20','HIP',0,'VIG','CON',1,2,0,NULL,0,0,0,0,0,0,'2026-03-20','N',0,0,0,0)",
             id("select min(socioid) from socio").c_str()));
    return id("select prestamoid from prestamos where referenciaprestamo = 'PR00000099'");
  }
  // A voucher of 10.00 typed in the voucher window as the role `conn` runs
  // as, dated 01/12/2026: the bank credited, the account given debited,
  // for the loan id given (NULL for none). Answers the server's message.
  std::string polizaAMano(const char* cuenta, const std::string& prestamo) {
    return error(
        sqlf("do $$ declare n record; z bigint; begin"
             "  select * into n from rconspoliza(2026, 12, 'D', 'GE', 'M');"
             "  z := spipoliza(n.referencia, 'GE', 'M', n.numero_poliza, 2026, 12, '', '2026-12-01',"
             "                 'D', '', '', 'A mano', '');"
             "  perform spimovipoliza(z, '1-01-02-01-00-00-00', '', '', 0, 10, '', '', 'x');"
             "  perform spimovipoliza(z, '%s', '', '', 10, 0, '', '', 'x', %s);"
             " end $$",
             cuenta, prestamo.c_str()));
  }
};

TEST_F(PolizaDeOperacion, DesdeLaVentanaDePolizasNoSeEditaNiSeCancela) {
  const std::string cheque =
      id("select b.polizaid from movibanco b join prestamos p on p.prestamoid = b.prestamoid"
         " where p.referenciaprestamo = 'PR00000001'");
  const std::string lineaCheque =
      id("select nummovimiento from movipolizas where referencia_pol = " + cheque + " and debe = 15000");
  const std::string entrega = id("select polizaid from movibanco where procampoid is not null");
  const std::string lineaEntrega =
      id("select nummovimiento from movipolizas where referencia_pol = " + entrega + " and debe = 7704");
  const std::string recibo =
      id("select polizaid from movicaja where seriecaja = 'GE' and referenciacaja = 1");
  const std::string antes = libros();
  actuaComoGerente();
  const std::string operacion = "no se modifica a mano; se corrige deshaciendo la operacion";
  struct Caso {
    std::string sentencia, mensaje;
  };
  const Caso casos[] = {
      {"select spumovipoliza(" + lineaCheque + ", " + cheque +
           ", '1-03-02-01-00-00-00', '', '', 150000, 0, '', '', 'x')",
       "La poliza " + cheque + " es de un desembolso o entrega por banco: " + operacion},
      {"select spumovipoliza(" + lineaEntrega + ", " + entrega +
           ", '5-03-01-00-00-00-00', '', '', 7704, 0, '', '', 'x')",
       "La poliza " + entrega + " es de un desembolso o entrega por banco: " + operacion},
      {"select spupoliza(referencia, serie, tipo, numero_poliza, ejercicio, periodo, '', '1999-01-01',"
       " tipo_poliza, '', '', concepto_poliza, '', polizaid) from polizas where polizaid = " +
           recibo,
       "La poliza " + recibo + " es de un recibo de caja: " + operacion},
      {"select spdmovipolizas(" + lineaCheque + ")",
       "La poliza " + cheque + " es de un desembolso o entrega por banco: " + operacion},
      {"select cancelapoliza(" + recibo + ")",
       "La poliza " + recibo + " es del folio GE-1: se cancela cancelando el folio"},
      {"select cancelapoliza(" + cheque + ")",
       "El prestamo PR00000001 tiene pagos o devengos despues de su desembolso: cancele primero esos "
       "movimientos"},
  };
  for (const Caso& c : casos) EXPECT_EQ(error(c.sentencia), c.mensaje) << c.sentencia;
  EXPECT_EQ(libros(), antes);
}

// PR00000001 written off: its write-off's voucher is the loan's standing,
// so the voucher window neither rewrites a line of it, nor re-dates it, nor
// cancels it, and nothing of the books moves.
TEST_F(PolizaDeOperacion, ElCastigoNoSeEditaNiSeCancelaDesdeLaPoliza) {
  actuaComoGerente();
  ASSERT_EQ(
      error("select castigoprestamo(prestamoid) from prestamos where referenciaprestamo = 'PR00000001'"), "");
  const std::string castigo = id("select polizaid from castigos");
  const std::string linea =
      id("select min(nummovimiento) from movipolizas where referencia_pol = " + castigo);
  const std::string antes = libros();
  const std::string operacion =
      "La poliza " + castigo +
      " es de un castigo de prestamo: no se modifica a mano; se corrige deshaciendo la operacion";
  struct Caso {
    std::string sentencia, mensaje;
  };
  const Caso casos[] = {
      {"select spumovipoliza(" + linea + ", " + castigo +
           ", '5-03-01-00-00-00-00', '', '', 1, 0, '', '', 'x')",
       operacion},
      {"select spupoliza(referencia, serie, tipo, numero_poliza, ejercicio, periodo, '', fecha::text,"
       " tipo_poliza, '', '', 'Otro concepto', '', polizaid) from polizas where polizaid = " +
           castigo,
       operacion},
      {"select spdmovipolizas(" + linea + ")", operacion},
      {"select cancelapoliza(" + castigo + ")",
       "La poliza es de un cambio de tipo o de un castigo de prestamo: no se puede cancelar"},
  };
  for (const Caso& c : casos) EXPECT_EQ(error(c.sentencia), c.mensaje) << c.sentencia;
  EXPECT_EQ(libros(), antes);
}

// The PROCAMPO loan of 7,704.00 paid off today, before its maturity: no
// arrears, 7,704.00 into the manager's till. Its hand-over is not cancelled
// under the pay-off; cancelling the pay-off's voucher is its undo: the loan
// owes 7,704.00 again and its payment is gone, and then the hand-over may
// go too.
TEST_F(PolizaDeOperacion, ElPagoProcampoSeDeshaceConSuPoliza) {
  const auto caja = [this] {
    return id(
        "select sum(m.debe - m.haber) from movipolizas m join polizas z on z.polizaid = m.referencia_pol"
        " and not z.cancelada where m.cuentaid = '1-01-01-01-00-00-00'");
  };
  const std::string enCaja = caja();
  actuaComoGerente();
  ejecutaAdmin(
      "update parametros set serieuser = 'GE', cuentacaja = '1-01-01-01-00-00-00' where usuarioid = '" +
      rolActual + "'");
  ASSERT_EQ(error("select pagoprocampo(procampoid, to_char(current_date, 'YYYY-MM-DD')) from procampo"), "");
  const std::string pago = id("select polizaid from pagosprocampo");
  const std::string entrega = id("select polizaid from movibanco where procampoid is not null");
  const std::string referencia = id("select rtrim(referenciaprestamo) from procampo");
  EXPECT_EQ(id("select saldoprestamo || ' ' || fechaultimopago from procampo"),
            "0.00 " + id("select current_date::text"));
  EXPECT_EQ(id("select (" + enCaja + " + 7704.00)::text"), caja());
  EXPECT_EQ(error("select cancelapoliza(" + entrega + ")"),
            "El prestamo PROCAMPO " + referencia + " ya se liquido: su entrega no se cancela");
  EXPECT_EQ(error("select cancelapoliza(" + pago + ")"), "");
  EXPECT_EQ(id("select saldoprestamo || ' ' || (fechaultimopago = fecha_otorga) || ' ' ||"
               " (select count(*) from pagosprocampo) from procampo"),
            "7704.00 true 0");
  EXPECT_EQ(caja(), enCaja);
  EXPECT_EQ(error("select cancelapoliza(" + entrega + ")"), "");
}

// A voucher typed by hand whose line names a loan moved that loan's money:
// written whole in its transaction, as the bank window writes a payout's,
// it is the loan's afterwards.
TEST_F(PolizaDeOperacion, LaPolizaQueNombraUnPrestamoEsDelPrestamo) {
  const std::string prestamo = otorgaSinEntregar();
  actuaComoGerente();
  ASSERT_EQ(polizaAMano("1-03-02-02-00-00-00", prestamo), "");
  const std::string poliza = id("select max(polizaid) from polizas");
  EXPECT_EQ(
      error("select spimovipoliza(" + poliza + ", '5-03-01-00-00-00-00', '', '', 1, 0, '', '', 'x')"),
      "La poliza " + poliza +
          " es de un movimiento de prestamo o inversion: no se modifica a mano; se corrige deshaciendo la "
          "operacion");
}

// A line typed by hand moves no account only an operation moves: not the
// members' savings, not the portfolio down; and a payout by hand is held to
// what the loan has left to receive, as every payout: PR00000001 received
// its 15,000.00 by cheque, so 10.00 more is refused, while the 8,000.00 of
// a loan never paid out take 10.00. Nothing refused stays.
TEST_F(PolizaDeOperacion, UnaPartidaAManoNoMueveCuentasDeOperaciones) {
  const std::string nuevo = otorgaSinEntregar();
  const std::string entregado =
      id("select prestamoid from prestamos where referenciaprestamo = 'PR00000001'");
  actuaComoGerente();
  const std::string antes = libros();
  EXPECT_EQ(polizaAMano("1-03-02-01-00-00-00", entregado),
            "La suma del activo es mayor a la cantidad del Prestamo");
  EXPECT_EQ(polizaAMano("1-03-02-01-00-00-00", nuevo),
            "La cuenta 1-03-02-01-00-00-00 no es la cartera del prestamo " + nuevo);
  EXPECT_EQ(
      polizaAMano("2-01-01-01-00-00-00", "NULL"),
      "La cuenta 2-01-01-01-00-00-00 es de ahorros o inversiones de los socios: solo sus operaciones la "
      "mueven");
  EXPECT_EQ(
      error("do $$ declare n record; z bigint; begin"
            "  select * into n from rconspoliza(2026, 12, 'D', 'GE', 'M');"
            "  z := spipoliza(n.referencia, 'GE', 'M', n.numero_poliza, 2026, 12, '', '2026-12-01',"
            "                 'D', '', '', 'A mano', '');"
            "  perform spimovipoliza(z, '1-01-02-01-00-00-00', '', '', 10, 0, '', '', 'x');"
            "  perform spimovipoliza(z, '1-03-02-01-00-00-00', '', '', 0, 10, '', '', 'x', " +
            entregado +
            ");"
            " end $$"),
      "La cuenta 1-03-02-01-00-00-00 es de la cartera de prestamos: solo sus cobros, castigos y cambios de "
      "tipo la abonan");
  EXPECT_EQ(libros(), antes);
  EXPECT_EQ(polizaAMano("1-03-02-02-00-00-00", nuevo), "");
}

// A portfolio debit typed by hand that names no loan only hands a PROCAMPO
// loan over, for the loan's amount, which its pay-off later credits. With
// no bank movement naming one (the voucher window, or an automatic voucher
// that also credits PR00000001's portfolio), on another type's portfolio,
// or for 7,705.00 of a loan of 7,704.00 it is refused when the voucher
// commits, and nothing stays; the demo's hand-over cancelled, 7,704.00 on
// the PROCAMPO type's portfolio hands the loan over again.
TEST_F(PolizaDeOperacion, LaCarteraSinPrestamoSoloLaCargaUnaEntregaProcampo) {
  const std::string entregado =
      id("select prestamoid from prestamos where referenciaprestamo = 'PR00000001'");
  actuaComoGerente();
  ASSERT_EQ(error("select cancelapoliza(polizaid) from movibanco where procampoid is not null"), "");
  const std::string antes = libros();
  EXPECT_EQ(polizaAMano("1-03-02-01-00-00-00", "NULL"),
            "La cuenta 1-03-02-01-00-00-00 es de la cartera de prestamos: sin nombrar un prestamo solo la "
            "carga la entrega de un prestamo PROCAMPO por banco");
  const auto automatica = [this](const char* debes, const char* haberes, const std::string& prestamos) {
    return error(
        "select registrapoliza('GE', '2026-12-01', 'Automatica',"
        " array['1-03-02-01-00-00-00', '1-01-02-01-00-00-00'], array['', ''], array[" +
        std::string(debes) + "]::numeric[], array[" + haberes + "]::numeric[], array['x', 'x'], array[" +
        prestamos + "]::bigint[], array[0, 0]::bigint[])");
  };
  EXPECT_EQ(automatica("10, 0", "0, 10", "0, 0"),
            "La cuenta 1-03-02-01-00-00-00 es de la cartera de prestamos: sin nombrar un prestamo solo la "
            "carga la entrega de un prestamo PROCAMPO por banco");
  EXPECT_EQ(
      automatica("0, 1000", "1000, 0", entregado + ", 0"),
      "La cuenta 1-03-02-01-00-00-00 es de la cartera de prestamos: solo sus cobros, castigos y cambios de "
      "tipo la abonan");
  const auto entrega = [this](const char* cartera, const char* monto) {
    return error(
        sqlf("do $$ declare n record; z bigint; b bigint; begin"
             "  select * into n from rconspoliza(2026, 12, 'E', 'GE', 'P');"
             "  z := spipoliza(n.referencia, 'GE', 'P', n.numero_poliza, 2026, 12, '', '2026-12-01',"
             "                 'E', '', '', 'Entrega PROCAMPO', '');"
             "  b := spimovipoliza(z, '1-01-02-01-00-00-00', 'ENT', '', 0, %s, '', '', 'BBVA');"
             "  perform spimovipoliza(z, '%s', 'ENT', '', %s, 0, '', '', 'Entrega');"
             "  perform spimovibanco('02', 0, '0147852369', z, 0, 'ENT', 'Entrega PROCAMPO',"
             "                       'Productor', 'N', '2026-12-01', 'N', b,"
             "                       (select procampoid from procampo));"
             " end $$",
             monto, cartera, monto));
  };
  EXPECT_EQ(entrega("1-03-02-01-00-00-00", "7705"),
            "La entrega del prestamo PROCAMPO PC00000001 carga 7,705.00 a la cartera y el prestamo es de "
            "7,704.00");
  EXPECT_EQ(entrega("1-03-02-02-00-00-00", "7704"),
            "La cuenta 1-03-02-02-00-00-00 no es la cartera del prestamo PROCAMPO PC00000001");
  EXPECT_EQ(libros(), antes);
  EXPECT_EQ(entrega("1-03-02-01-00-00-00", "7704"), "");
  EXPECT_EQ(
      id("select count(*) from movibanco b join polizas z on z.polizaid = b.polizaid and not z.cancelada"
         " where b.procampoid is not null"),
      "1");
}

// A voucher typed by hand keeps its date in its own period: re-dated within
// it, it moves; out of it, it is refused.
TEST_F(PolizaDeOperacion, LaFechaDeUnaPolizaQuedaEnSuPeriodo) {
  actuaComoGerente();
  ASSERT_EQ(polizaAMano("5-03-01-00-00-00-00", "NULL"), "");
  const std::string manual = id("select max(polizaid) from polizas");
  const auto fechada = [&](const std::string& fecha) {
    return error(
        "select spupoliza(referencia, serie, tipo, numero_poliza, ejercicio, periodo, '', '" + fecha +
        "', tipo_poliza, '', '', concepto_poliza, '', polizaid) from polizas where polizaid = " + manual);
  };
  EXPECT_EQ(fechada("1999-01-01"), "La fecha 01/01/1999 no es del periodo 12/2026 de la poliza");
  EXPECT_EQ(fechada("2026-12-31"), "");
  EXPECT_EQ(id("select fecha from polizas where polizaid = " + manual), "2026-12-31");
}

// A loan granted and never paid out holds nothing in the portfolio: its
// type change and its write-off would post 8,000.00 out of it.
TEST_F(PolizaDeOperacion, SinEntregarNoCambiaDeTipoNiSeCastiga) {
  const std::string prestamo = otorgaSinEntregar();
  const std::string antes = libros();
  actuaComoGerente();
  EXPECT_EQ(error("select cambiartipo(" + prestamo + ", 'AHO', 'VIV')"),
            "El prestamo PR00000099 no se ha entregado: no esta en la cartera, no admite cambio de tipo");
  EXPECT_EQ(error("select castigoprestamo(" + prestamo + ")"),
            "El prestamo PR00000099 no se ha entregado: no esta en la cartera, no admite castigo");
  EXPECT_EQ(libros(), antes);
}

// A receipt reprinted into another series keeps its till and its day: the
// manager's GE-3 of 05/10 does not become the teller's, nor the teller's
// CA-1 of today the manager's; the supervisor, on the teller's till, takes
// CA-1 into her series.
TEST_F(PolizaDeOperacion, ElReciboReimpresoConservaSuCajaYSuDia) {
  const auto reasigna = [&](const char* serie, const char* folio, const char* nueva, const char* caja) {
    ejecutaAdmin(std::string("update parametros set serieuser = '") + nueva + "', cuentacaja = '" + caja +
                 "' where usuarioid = '" + rolActual + "'");
    return error(
        sqlf("select * from reasignar('%s', %s, (select min(fecha)::text from movicaja where seriecaja"
             " = '%s' and referenciacaja = %s))",
             serie, folio, serie, folio));
  };
  actuaComoGerente();
  EXPECT_EQ(reasigna("GE", "3", "CA", "1-01-01-02-00-00-00"),
            "El folio GE-3 no es de hoy: solo el dia en que se cobro pasa a otra serie");
  EXPECT_EQ(reasigna("CA", "1", "GE", "1-01-01-01-00-00-00"),
            "El folio CA-1 es de otra caja: no pasa a la serie GE");
  EXPECT_EQ(consulta("select count(*) from movicaja where seriecaja = 'CA' and referenciacaja = 1"), "1");
  EXPECT_EQ(reasigna("CA", "1", "SV", "1-01-01-02-00-00-00"), "");
  EXPECT_EQ(consulta("select count(*) from movicaja where seriecaja = 'SV'"), "1");
}

}  // namespace
