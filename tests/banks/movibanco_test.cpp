#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <string>

#include "bancosbd.h"
#include "banks/movibanco.h"
#include "foundation/sql.h"

namespace {

using MoviBancoTest = BancosBDTest;

// A cheque takes the account's next number when it is stored, whatever the
// window proposed, and its voucher lines carry that number too.
TEST_F(MoviBancoTest, UnChequeTomaElSiguienteNumeroDeLaCuenta) {
  ejecuta("update banco set nocheque = 118");
  const long id = cheque(1500);
  EXPECT_EQ(valor(sqlf("select referenciamovi from movibanco where movibancoid = %li", id)), "CH-00118");
  EXPECT_EQ(valor("select nocheque from banco"), "119");

  cMoviBanco m;
  prepara(m, "02", "CH-00118");
  linea(0, cuentasBanco::bbva, 0, 200);
  linea(1, cuentasBanco::renta, 200, 0);
  registra(m);
  EXPECT_EQ(valor(sqlf("select referenciamovi from movibanco where movibancoid = %li", m.getMoviBancoID())),
            "CH-00119");
  EXPECT_EQ(valor(sqlf("select count(*) from movipolizas l join movibanco b on b.polizaid = l.referencia_pol"
                       " where b.movibancoid = %li and l.referencia_mov = 'CH-00119'",
                       m.getMoviBancoID())),
            "2");
  EXPECT_EQ(valor("select nocheque from banco"), "120");
  EXPECT_EQ(valor("select string_agg(consecutivo::text, ',' order by consecutivo) from movibanco"), "1,2");
}

// Two tellers storing a cheque on one account at once: the second waits for
// the first's lock on the account and takes the next number.
TEST_F(MoviBancoTest, DosConexionesAlMismoTiempoTomanChequesDistintos) {
  auto uno = conecta();
  auto dos = conecta();
  const std::string ruta = std::string("set search_path to ") + esquema() + ", public;";
  // The voucher and the movement of one cheque, in the caller's open
  // transaction, named by the connection's own reference.
  auto sentencias = [&](const char* propia) {
    return ruta + sqlf(
                      "begin;"
                      "create temp table n as select * from rconspoliza(2026, 1, 'E', 'A1', 'P');"
                      "create temp table p as select spipoliza((select referencia from n), 'A1', 'P',"
                      "  (select numero_poliza from n), 2026, 1, '', '2026-01-15', 'E', '', '', 'Cheque', "
                      "'2026-01-15')"
                      "  as id;"
                      "create temp table l as select spimovipoliza((select id from p), '%s', '%s', '', 0, "
                      "100, '', '',"
                      "  'Banco') as id;"
                      "select spimovipoliza((select id from p), '%s', '%s', '', 100, 0, '', '', 'Renta');"
                      "select spimovibanco('02', 0, '0651234987', (select id from p), 0, '%s', 'Renta',"
                      "  'Inmobiliaria', 'N', '2026-01-15', 'N', (select id from l), 0);",
                      cuentasBanco::bbva, propia, cuentasBanco::renta, propia, propia);
  };
  PGresult* r = PQexec(uno.get(), sentencias("UNO").c_str());
  ASSERT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r);
  PQclear(r);
  ASSERT_EQ(PQsendQuery(dos.get(), sentencias("DOS").c_str()), 1);
  // The second is held by the first's lock on the account.
  for (int i = 0; i < 20; ++i) {
    PQconsumeInput(dos.get());
    ASSERT_EQ(PQisBusy(dos.get()), 1);
    r = PQexec(uno.get(), "select pg_sleep(0.01)");
    PQclear(r);
  }
  r = PQexec(uno.get(), "commit");
  ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
  PQclear(r);
  bool fallo = false;
  while ((r = PQgetResult(dos.get())) != nullptr) {
    if (PQresultStatus(r) == PGRES_FATAL_ERROR) fallo = true;
    PQclear(r);
  }
  ASSERT_FALSE(fallo) << PQerrorMessage(dos.get());
  r = PQexec(dos.get(), "commit");
  PQclear(r);
  EXPECT_EQ(valor("select string_agg(referenciamovi, ',' order by movibancoid) from movibanco"),
            "CH-00118,CH-00119");
  EXPECT_EQ(valor("select nocheque from banco"), "120");
}

// A voucher without its bank line is refused after the voucher was written
// in the transaction: neither the voucher nor the movement stays, and the
// record can be saved again once the line is there.
TEST_F(MoviBancoTest, SinLaLineaDelBancoNoQuedaNiPolizaNiMovimiento) {
  cMoviBanco m;
  prepara(m, "02", "CH-00118");
  linea(1, cuentasBanco::bbva, 0, 500);
  linea(2, cuentasBanco::renta, 500, 0);
  try {
    registra(m);
    FAIL() << "sin la linea del banco";
  } catch (const ErrorTexto& e) {
    EXPECT_STREQ(e.what(), "No se ha especificado la cuenta de banco");
  }
  EXPECT_EQ(cuenta("polizas"), 0);
  EXPECT_EQ(cuenta("movibanco"), 0);
  EXPECT_EQ(m.getMoviBancoID(), 0);

  cPoliza::MoviPolizas.clear();
  linea(0, cuentasBanco::bbva, 0, 500);
  linea(1, cuentasBanco::renta, 500, 0);
  registra(m);
  EXPECT_EQ(cuenta("polizas"), 1);
  EXPECT_EQ(cuenta("movibanco"), 1);
}

// The bank line must be the account's own ledger account: it is what moves
// the account's balance.
TEST_F(MoviBancoTest, LaLineaDelBancoDebeSerLaCuentaDelBanco) {
  cMoviBanco m;
  prepara(m, "01", "DEP-1");
  linea(0, cuentasBanco::caja, 800, 0);
  linea(1, cuentasBanco::renta, 0, 800);
  try {
    registra(m);
    FAIL() << "linea de otra cuenta";
  } catch (const ErrorTexto& e) {
    EXPECT_NE(std::string(e.what()).find("debe ser la cuenta contable del banco"), std::string::npos)
        << e.what();
  }
  EXPECT_EQ(cuenta("polizas"), 0);
}

// The balance follows every stored movement: a credit on the bank line
// lowers it, an update moves it by the difference, a cancellation reverses
// it once and cancels the voucher; a second cancellation is refused.
TEST_F(MoviBancoTest, ElSaldoSigueAlMovimientoYLaCancelacionLoRegresaUnaVez) {
  EXPECT_EQ(saldo(), "10000.00");
  const long id = cheque(2750);
  EXPECT_EQ(saldo(), "7250.00");

  cMoviBanco m;
  m.setMoviBancoID(id);
  m.Find();
  ASSERT_FALSE(m.IsNew());
  ASSERT_EQ(cPoliza::MoviPolizas.size(), 2u);
  cPoliza::MoviPolizas[0].setHaber(3000);
  cPoliza::MoviPolizas[0].setDataChanged(true);
  cPoliza::MoviPolizas[1].setDebe(3000);
  cPoliza::MoviPolizas[1].setDataChanged(true);
  m.Update();
  EXPECT_EQ(saldo(), "7000.00");
  cPoliza::MoviPolizas[0].setHaber(2750);
  cPoliza::MoviPolizas[1].setDebe(2750);
  m.Update();
  EXPECT_EQ(saldo(), "7250.00");

  m.Cancelar();
  EXPECT_EQ(saldo(), "10000.00");
  EXPECT_EQ(valor(sqlf("select cancelada from polizas where polizaid = %li", m.getPolizaID())), "t");

  cMoviBanco otra;
  otra.setMoviBancoID(id);
  otra.Find();
  EXPECT_THROW(otra.Cancelar(), ErrorTexto);
  // Even a record that missed the first cancellation is refused by the server.
  EXPECT_THROW(
      {
        Transaccion t;
        ejecutaEscritura(sqlf("SELECT * FROM cancelapoliza(%li);", m.getPolizaID()));
        t.Confirma();
      },
      ErrorTexto);
  EXPECT_EQ(saldo(), "10000.00");
}

// An account with movements keeps its opening balance, start and ledger
// account: its balance moves only with its movements. Its bank's name is
// no money.
TEST_F(MoviBancoTest, UnaCuentaConMovimientosConservaSuSaldoInicial) {
  cheque(2750);
  const auto edita = [this](const std::string& inicial, const std::string& cuenta, const std::string& banco) {
    return error("select spubanco(b.no_cuenta, " + banco + ", b.fecha_inicio::text, " + inicial +
                 ", 0, b.saldo_pen, " + cuenta + ", b.serie, b.nocheque) from banco b");
  };
  const std::string mensaje =
      "La cuenta bancaria 0651234987 ya tiene movimientos: use un movimiento bancario";
  EXPECT_EQ(edita("b.saldo_inicial + 100000", "b.cuentaid", "b.banco"), mensaje);
  EXPECT_EQ(edita("b.saldo_inicial", "'1-01-01-02-00-00-00'", "b.banco"), mensaje);
  EXPECT_EQ(saldo(), "7250.00");
  EXPECT_EQ(edita("b.saldo_inicial", "b.cuentaid", "'BBVA Bancomer'"), "");
}

// A movement's bank line stays in the movement's voucher, even where the
// vouchers would stay balanced: two cheques of the same amount swapping
// their bank lines would each stop moving the account's balance.
TEST_F(MoviBancoTest, LaLineaDelBancoNoPasaAOtraPoliza) {
  const long primero = cheque(100), segundo = cheque(100);
  const auto de = [this](const char* columna, long movimiento) {
    return valor(sqlf("select %s from movibanco where movibancoid = %li", columna, movimiento));
  };
  const std::string linea = de("movipolizaid", primero), poliza = de("polizaid", primero);
  const auto mueve = [](const std::string& partida, const std::string& destino) {
    return "select spumovipoliza(" + partida + ", " + destino + ", '" + cuentasBanco::bbva +
           "', 'CH-00118', '', 0, 100, '', '', 'Prueba'); ";
  };
  actuaComoGerente();
  EXPECT_EQ(
      error("begin; " + mueve(linea, de("polizaid", segundo)) + mueve(de("movipolizaid", segundo), poliza) +
            "commit"),
      "La partida " + linea + " es la del banco de un movimiento bancario: no puede pasar a otra poliza");
  error("rollback");
  EXPECT_EQ(consulta("select referencia_pol from movipolizas where nummovimiento = " + linea), poliza);
  EXPECT_EQ(saldo(), "9800.00");
}

// A save never resets the reconciled mark; printing keeps a mark of its own.
TEST_F(MoviBancoTest, GuardarNoQuitaLaConciliacionEImprimirNoLaPone) {
  const long id = cheque(100);
  cMoviBanco m;
  m.setMoviBancoID(id);
  m.Find();
  m.MarcaImpreso();
  EXPECT_TRUE(m.getImpreso());
  EXPECT_EQ(valor(sqlf("select impreso || conciliado from movibanco where movibancoid = %li", id)), "SN");

  EXPECT_EQ(error(sqlf("select spuconciliabanco('S', %li)", id)), "");
  m.Find();
  m.setConciliado("N");
  m.setConcepto("Pago de renta de enero");
  m.Update();
  EXPECT_EQ(valor(sqlf("select conciliado || impreso from movibanco where movibancoid = %li", id)), "SS");
  EXPECT_EQ(valor(sqlf("select concepto from movibanco where movibancoid = %li", id)),
            "Pago de renta de enero");
}

// Look-ups by consecutive run only with account, series and a number.
TEST_F(MoviBancoTest, BuscaPorConsecutivoSoloConCuentaSerieYNumero) {
  const long id = cheque(100);
  cMoviBanco m;
  m.setNo_Cuenta(numeroCuenta);
  m.setSerie("A1");
  m.setConsecutivo(0);
  m.FindConsecutivo();
  EXPECT_EQ(m.getMoviBancoID(), 0);
  EXPECT_EQ(m.Numero_Poliza(), 0);
  m.setNo_Cuenta(Catalogo::Bancos.at(0).getNo_Cuenta());
  m.setConsecutivo(1);
  m.FindConsecutivo();
  EXPECT_EQ(m.getMoviBancoID(), id);
  EXPECT_EQ(m.Numero_Poliza(), 1);
  EXPECT_EQ(cPoliza::MoviPolizas.size(), 2u);
  m.LoadFormatoCheque();
  EXPECT_NE(m.getFormatoCheque().find("CIEN PESOS 00/100 M.N."), std::string::npos) << m.getFormatoCheque();
}

}  // namespace
