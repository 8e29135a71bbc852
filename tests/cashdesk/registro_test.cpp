#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cajabd.h"
#include "foundation/respaldo.h"
#include "support/traza.h"

namespace {

using Registro = CajaBDTest;
using Lineas = std::vector<LineaPoliza>;

std::string mensajeDe(cMovCaja& recibo) {
  try {
    recibo.AddNew();
  } catch (const ErrorTexto& e) {
    return e.what();
  }
  return "";
}

// Savings charge a fixed 10.00 with VAT 1.60. A deposit of 500.00 cash
// credits the account with what is left after them, 488.40; a withdrawal
// of 300.00 debits it with what is paid out plus them, 311.60; the charges
// come into cash on a line of their own, so the member's balance moves as
// the ledger does. A type kept in memorandum accounts records the cash
// amount there too.
TEST_F(Registro, LaPolizaDeLosDemasMovimientos) {
  const std::string caja = kCaja, ahorro = kAhorro, comision = kComision, iva = kIva, infantil = kInfantil,
                    deudor = kOrdenDeudor, acreedor = kOrdenAcreedor;
  ejecuta("update tipomovimiento set comision = 10, porivacomision = 16 where tipomovimientoid = 'AH'");
  struct Caso {
    cMoviCaja linea;
    Lineas poliza;
  };
  const Caso casos[] = {
      {deposito("AH", 500, 10, 1.60),
       {{caja, "488.40", "0.00"},
        {caja, "11.60", "0.00"},
        {comision, "0.00", "10.00"},
        {iva, "0.00", "1.60"},
        {ahorro, "0.00", "488.40"}}},
      {retiro("AH", 300, 10, 1.60),
       {{caja, "0.00", "311.60"},
        {caja, "11.60", "0.00"},
        {comision, "0.00", "10.00"},
        {iva, "0.00", "1.60"},
        {ahorro, "311.60", "0.00"}}},
      {deposito("AI", 75),
       {{caja, "75.00", "0.00"},
        {infantil, "0.00", "75.00"},
        {deudor, "75.00", "0.00"},
        {acreedor, "0.00", "75.00"}}},
  };
  for (const Caso& c : casos) {
    cMovCaja r = recibo({c.linea});
    r.AddNew();
    const cMoviCaja guardada = r.Movimientos.Item(0);
    EXPECT_EQ(lineasDe(guardada.getPolizaID()), c.poliza) << c.linea.getTipoMovimientoID();
  }
  EXPECT_EQ(valor("select string_agg(referenciacaja::text, ',' order by movicajaid) from movicaja"), "1,2,3");
}

// Capital alone, before anything falls due (15 January 2025), is a
// prepayment that lowers the balance by it; capital that rounds to no cent
// writes no capital line (10.00 of the 200.00 of interest the first
// instalment owes on its due date).
TEST_F(Registro, LaPolizaDelPagoDePrestamo) {
  const std::string caja = kCaja, interes = kInteres, activo = kActivo;
  tipoSinIva();
  const long prestamo = otorgaYEntregaEn(2025, "E");
  struct Caso {
    const char* dia;
    double capital, intnormal;
    Lineas poliza;
    const char* saldo;
  };
  const Caso casos[] = {
      {"2025-01-15", 500, 0, {{caja, "500.00", "0.00"}, {activo, "0.00", "500.00"}}, "9500.00"},
      {"2025-02-01", 0.004, 10, {{caja, "10.00", "0.00"}, {interes, "0.00", "10.00"}}, "9500.00"},
  };
  for (const Caso& c : casos) {
    diaDeCalculo(c.dia);
    cMovCaja r = recibo({pago(prestamo, c.capital, c.intnormal)});
    r.AddNew();
    EXPECT_EQ(lineasDe(r.Movimientos.Item(0).getPolizaID()), c.poliza) << c.capital;
    EXPECT_EQ(valor(sqlf("select saldoprestamo from prestamos where prestamoid = %li", prestamo)), c.saldo);
  }
  EXPECT_EQ(valor("select string_agg(capital || '/' || intnormal, ',' order by movicajaid) from movicaja"
                  " where seriecaja = 'CA'"),
            "500.00/0.00,0.00/10.00");
}

// A disbursement may take the loan's asset up to its amount, not a cent
// beyond; the refused one leaves nothing.
TEST_F(Registro, UnDesembolsoNoPasaDelMontoDelPrestamo) {
  otorgaPrestamoEn(2025);
  ejecuta(sqlf(
      "select lineapolizaautomatica(p, '%s', 2500, 0, 'banco', null, (select max(prestamoid) from prestamos))"
      "  + lineapolizaautomatica(p, '1-01-02-01-00-00-00', 0, 2500, 'banco')"
      "  from (select polizaautomatica('BA', current_date, 'desembolso') as p) x",
      kActivo));
  const std::string antes = huella();
  cMovCaja demas = recibo({desembolso("PR00000001", 7500.01)});
  EXPECT_EQ(mensajeDe(demas), "La suma del activo es mayor a la cantidad del Prestamo");
  EXPECT_EQ(huella(), antes);
  cMovCaja justo = recibo({desembolso("PR00000001", 7500)});
  EXPECT_EQ(mensajeDe(justo), "");
  EXPECT_EQ(valor("select haber from movicaja"), "7500.00");
}

// Every line of a mixed receipt points at its own cash line, whatever
// commission or memorandum lines stand between them. The payment, on the
// first instalment's due date: its 200.00 of interest and 100.00 of
// capital.
TEST_F(Registro, CadaLineaApuntaASuLineaDeCaja) {
  tipoSinIva();
  const long prestamo = otorgaYEntregaEn(2025, "E");
  otorgaPrestamoEn(2025, "F", "PR00000002");
  diaDeCalculo("2025-02-01");
  cMovCaja r = recibo({deposito("AH", 500, 10, 1.60), deposito("AI", 75), deposito("AH", 200, 4, 0.64),
                       desembolso("PR00000002", 1000), pago(prestamo, 100, 200)});
  r.AddNew();
  const auto filasCaja =
      filas(sqlf("select m.tipomovimientoid, m.debe, m.haber, rtrim(p.cuentaid), p.debe, p.haber"
                 "  from movicaja m join movipolizas p on p.nummovimiento = m.movipolizaid"
                 "    and p.referencia_pol = m.polizaid where m.seriecaja = 'CA' order by m.movicajaid"));
  EXPECT_EQ(filasCaja, (std::vector<std::vector<std::string>>{
                           {"00", "300.00", "0.00", kCaja, "300.00", "0.00"},
                           {"RM", "0.00", "1000.00", kCaja, "0.00", "1000.00"},
                           {"AH", "500.00", "0.00", kCaja, "500.00", "0.00"},
                           {"AH", "200.00", "0.00", kCaja, "200.00", "0.00"},
                           {"AI", "75.00", "0.00", kCaja, "75.00", "0.00"},
                       }));
  EXPECT_EQ(valor("select count(distinct movipolizaid) from movicaja where seriecaja = 'CA'"), "5");
  for (int i = 0; i < r.Movimientos.count; ++i) {
    const cMoviCaja l = r.Movimientos.Item(i);
    EXPECT_GT(l.getMoviCajaID(), 0) << i;
    EXPECT_EQ(l.getReferenciaCaja(), 1) << i;
  }
}

// A receipt's vouchers are numbered in the order it fills them, whichever
// loan it locks first: each payment's in the order of its lines, then the
// disbursements', then the one of every other line. Each payment, on the
// first instalment's due date, pays its 200.00 of interest before capital.
TEST_F(Registro, LasPolizasDelReciboSeNumeranEnElOrdenEnQueSeLlenan) {
  tipoSinIva();
  const long primero = otorgaYEntregaEn(2025, "E");
  const long segundo = otorgaYEntregaEn(2025, "E", "PR00000002");
  const long tercero = otorgaPrestamoEn(2025, "F", "PR00000003");
  diaDeCalculo("2025-02-01");
  cMovCaja r = recibo({deposito("AH", 500), pago(segundo, 100, 200), desembolso("PR00000003", 1000),
                       pago(primero, 200, 200), deposito("AI", 75)});
  r.AddNew();
  const std::string uno = std::to_string(primero), dos = std::to_string(segundo),
                    tres = std::to_string(tercero);
  EXPECT_EQ(
      filas("select m.tipomovimientoid, coalesce(m.prestamoid::text, ''),"
            "       dense_rank() over (order by p.numero_poliza), dense_rank() over (order by p.polizaid)"
            "  from movicaja m join polizas p on p.polizaid = m.polizaid where m.seriecaja = 'CA'"
            " order by m.movicajaid"),
      (std::vector<std::vector<std::string>>{{"00", dos, "1", "1"},
                                             {"00", uno, "2", "2"},
                                             {"RM", tres, "3", "3"},
                                             {"AH", "", "4", "4"},
                                             {"AI", "", "4", "4"}}));
}

// A failure in the last voucher undoes the loan payments already applied
// (on the first instalment's due date, its 200.00 of interest and 100.00 of
// capital), leaves the receipt and its tally as they were, and posting
// again stores them under the same folio; on this branch and on a linked
// one.
TEST_F(Registro, UnFalloAlFinalNoDejaNadaYElReintentoUsaElMismoFolio) {
  tipoSinIva();
  for (const bool enlazada : {false, true}) {
    if (enlazada) enlazaSucursal();
    const std::string referencia = enlazada ? "PR00000002" : "PR00000001";
    const long prestamo = otorgaYEntregaEn(2025, "E", referencia.c_str());
    diaDeCalculo("2025-02-01");
    ejecuta("update tipomovimiento set cuentadeposito = '' where tipomovimientoid = 'AI'");
    const std::string antes = huella();
    const long folio = std::stol(valor("select nextreferencia('CA')"));
    cMovCaja r = recibo({pago(prestamo, 100, 200), deposito("AI", 75)});
    {
      Transaccion t;
      ejecutaEscritura(sqlf("select spisabana(5,%li,'CA',0,'01/01/2026',5,1,0,'','','','',0)", socioId),
                       conn);
      EXPECT_EQ(mensajeDe(r), "No ha seleccionado la cuenta contable");
    }
    EXPECT_EQ(huella(), antes) << enlazada;
    EXPECT_EQ(valor(sqlf("select saldoprestamo from prestamos where prestamoid = %li", prestamo)),
              "10000.00");
    EXPECT_EQ(r.getFolio(), 0);
    EXPECT_EQ(r.Movimientos.count, 2);
    EXPECT_EQ(r.Movimientos.Item(0).getMoviCajaID(), 0);
    ejecuta(sqlf("update tipomovimiento set cuentadeposito = '%s' where tipomovimientoid = 'AI'", kInfantil));
    {
      Transaccion t;
      r.AddNew();
      t.Confirma();
    }
    EXPECT_EQ(r.getFolio(), folio);
    EXPECT_EQ(valor(sqlf("select count(*) || '/' || min(referenciacaja) from movicaja"
                         " where seriecaja = 'CA' and referenciacaja = %li",
                         folio)),
              "2/" + std::to_string(folio));
    EXPECT_EQ(
        valor(sqlf("select count(*) from sabana where seriecaja = 'CA' and referenciacaja = %li", folio)),
        "1");
  }
}

// A payment that settles a loan gives back the reciprocity the loan held:
// out of the reciprocity type ("RG") and into savings ("DV"), in the same
// receipt, which gets both lines.
TEST_F(Registro, ElPagoQueLiquidaDevuelveLaReciprocidad) {
  ejecuta(
      "update tipoprestamo set reciprocidad = 10;"
      "update empresa set aplicareciprocidad = 'S', retirareciprocidad = 1;");
  const long prestamo = otorgaYEntregaEn(2025);
  const auto debe =
      filas(sqlf("select capital, interes, moratorio, iva from spscalculopagod(%li, '')", prestamo)).at(0);
  const auto monto = [&debe](int i) { return Dinero::deTexto(debe.at(i)).aReal(); };
  cMovCaja r = recibo({pago(prestamo, monto(0), monto(1), monto(2), monto(3))});
  r.AddNew();
  EXPECT_EQ(valor(sqlf("select saldoprestamo from prestamos where prestamoid = %li", prestamo)), "0.00");
  ASSERT_EQ(r.Movimientos.count, 3);
  EXPECT_STREQ(r.Movimientos.Item(1).getTipoMovimientoID(), "DV");
  EXPECT_EQ(r.Movimientos.Item(1).getDebe().sql(), "1000.00");
  EXPECT_STREQ(r.Movimientos.Item(2).getTipoMovimientoID(), "RG");
  EXPECT_EQ(r.Movimientos.Item(2).getHaber().sql(), "1000.00");
  EXPECT_EQ(lineasDe(r.Movimientos.Item(2).getPolizaID()), (Lineas{{kCaja, "0.00", "1000.00"},
                                                                   {kInfantil, "1000.00", "0.00"},
                                                                   {kCaja, "1000.00", "0.00"},
                                                                   {kAhorro, "0.00", "1000.00"}}));
}

// A credit-line withdrawal that carries a debit is refused before anything
// is written; a credit line that does not exist stops the posting.
TEST_F(Registro, UnaDisposicionDeLineaMalFormadaNoSeRegistra) {
  struct Caso {
    double debe, haber;
    const char* mensaje;
  };
  const Caso casos[] = {
      {50, 0, "Una disposicion de linea de credito solo paga efectivo: no admite deposito"},
      {0, 50, "No existe la linea de credito LC00000009"},
  };
  const std::string antes = huella();
  for (const Caso& c : casos) {
    cMoviCaja l = linea("L0", c.debe, c.haber);
    l.setConcepto("LC00000009");
    cMovCaja r = recibo({l});
    EXPECT_EQ(mensajeDe(r), c.mensaje);
    EXPECT_EQ(huella(), antes);
  }
}

// A posted receipt reads back with its member and amounts.
TEST_F(Registro, UnReciboRegistradoSeVuelveALeer) {
  cMovCaja r = recibo({deposito("AH", 500, 10, 1.60), retiro("AH", 40)});
  r.AddNew();
  cMovCaja leido;
  leido.Load("CA", r.getFolio(), today().AsChar());
  EXPECT_TRUE(leido.Found());
  EXPECT_EQ(leido.getSocioID(), socioId);
  ASSERT_EQ(leido.Movimientos.count, 2);
  EXPECT_EQ(leido.Movimientos.Item(0).getDebe().sql(), "500.00");
  EXPECT_EQ(leido.Movimientos.Item(1).getHaber().sql(), "40.00");
  leido.Find();
  ASSERT_EQ(leido.Saldos.count, 1);
  EXPECT_DOUBLE_EQ(leido.Saldos.Item(0).getSaldo(), 460);
}

// The lines reach the server as typed: quotes, backslashes, accents and
// control characters in a concept, and the amount's exact cents; a
// concept that is not UTF-8 is refused in Spanish and nothing is stored.
TEST_F(Registro, LasLineasLleganComoSeTeclearon) {
  const char* const concepto = "Pago \"a\" \\ niño\tfin";
  cMoviCaja linea = deposito("AH", 1234.57);
  linea.setConcepto(concepto);
  cMovCaja r = recibo({linea});
  r.AddNew();
  EXPECT_EQ(filas("select descripcion, debe from movipolizas where debe > 0"),
            (std::vector<std::vector<std::string>>{{concepto, "1234.57"}}));
  linea.setConcepto("pago \xff");
  cMovCaja malo = recibo({linea});
  EXPECT_EQ(mensajeDe(malo), "El texto contiene caracteres no válidos");
  EXPECT_EQ(cuenta("movicaja"), 1);
}

// A receipt that is a transaction of its own goes with its BEGIN and its
// COMMIT in one round trip, without a savepoint, as the statement the
// connection prepared once, and reads its answer.
TEST_F(Registro, UnReciboSoloEsUnViaje) {
  cMovCaja r = recibo({deposito("AH", 500)});
  TrazaSentencias traza(conn);
  r.AddNew();
  EXPECT_EQ(traza.viajes(), 1);
  const auto enviadas = traza.sentencias(TrazaSentencias::PuntosDeGuardado::Incluidos);
  ASSERT_EQ(enviadas.size(), 3u);
  EXPECT_EQ(enviadas[0], "BEGIN;");
  EXPECT_EQ(enviadas[1], "EXECUTE registramovcaja");
  EXPECT_EQ(enviadas[2], "COMMIT;");
  EXPECT_EQ(r.getFolio(), 1);
  EXPECT_GT(r.Movimientos.Item(0).getMoviCajaID(), 0);
}

}  // namespace
