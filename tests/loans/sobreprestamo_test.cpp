#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cashdesk/cajabd.h"
#include "foundation/sql.h"

namespace {

using Filas = std::vector<std::vector<std::string>>;
using PolizaDeSobrePrestamo = CajaBDTest;

// An over-loan settles the old loan whole with what the new one lends, or
// does nothing. Settled, one voucher of the teller's series passes the old
// loan's balance, interest, arrears and VAT through the till, which nets to
// nothing: the old loan's accounts are credited and the new loan's asset
// debited, so the new loan counts as paid out by that much; the old loan's
// payment history takes the settlement as one row of type "S", on the
// session's till. A new loan too small to settle the old one is refused.
TEST_F(PolizaDeSobrePrestamo, LiquidaElAnteriorConSuPolizaONadaCambia) {
  const long viejo = otorgaYEntregaEn(2026, "F", "PR00000001");
  const std::string entrega = valor("select polizaid from polizas");
  otorgaPrestamoEn(2026, "F", "PR00000003");
  const long nuevo = std::stol(valor(
      sqlf("select spiprestamos('PR00000002',15000,15000,12,'2026-03-20','2027-03-20','F',24,36,%li,0,1,20,"
           "'2026-04-20','HIP',0,'VIG','CON',1,2,1,NULL,0,0,0,0,0,0,'2026-03-20','N',0,0,0,0)",
           socioId)));
  const auto d = filas(sqlf("select * from spscalculopagod(%li, '2026-03-20')", viejo)).at(0);
  ejecutaAdmin("update parametros set fechacalculo = '2026-03-20'");
  const auto sobreprestamo = [&](const char* saldo, const char* nueva = "PR00000002") {
    return sqlf("select sobreprestamo('PR00000001', %s, %s, %s, %s, '%s')", saldo, d[5].c_str(), d[6].c_str(),
                d[7].c_str(), nueva);
  };
  EXPECT_NE(error(sobreprestamo("10000", "PR00000003")).find("no alcanza a liquidar el prestamo PR00000001"),
            std::string::npos)
      << "a new loan of 10,000.00 cannot settle 10,000.00 and its interest";
  EXPECT_EQ(error(sobreprestamo("9000")), "El sobre-prestamo no liquida el prestamo PR00000001");
  EXPECT_EQ(valor("select string_agg(polizaid::text, ' ') from polizas"), entrega) << "only the payout's";
  EXPECT_EQ(cuenta("pagoprestamo"), 0);
  EXPECT_EQ(valor(sqlf("select saldoprestamo from prestamos where prestamoid = %li", viejo)), "10000.00");

  valor(sobreprestamo("10000"));
  EXPECT_EQ(valor(sqlf("select saldoprestamo || ' ' || claveestadocredito from spsprestamo(%li)", viejo)),
            "0.00 LIQ");
  EXPECT_EQ(valor("select referenciaprestamoorigen from spsprestamos('PR00000002')"), "PR00000001");
  const std::string total =
      valor(sqlf("select (10000 + %s + %s + %s)::numeric(14,2)", d[5].c_str(), d[6].c_str(), d[7].c_str()));
  const std::string v = std::to_string(viejo), n = std::to_string(nuevo);
  Filas esperadas{{kCaja, total, "0.00", ""}, {kActivo, "0.00", "10000.00", v}};
  for (const auto& [cuenta, importe] : {std::pair{kInteres, d[5]}, {kMoratorio, d[6]}, {kIva, d[7]}})
    if (importe != "0.00") esperadas.push_back({cuenta, "0.00", importe, v});
  esperadas.push_back({kActivo, total, "0.00", n});
  esperadas.push_back({kCaja, "0.00", total, ""});
  EXPECT_EQ(filas("select rtrim(cuentaid), debe, haber, coalesce(prestamoid::text, '') from movipolizas"
                  " where referencia_pol <> " +
                  entrega + " order by nummovimiento"),
            esperadas);
  EXPECT_EQ(
      valor("select count(*) || ' ' || min(cuadrada(polizaid)) from polizas where polizaid <> " + entrega),
      "1 1");
  EXPECT_EQ(valor("select suma from sumaactivoprestamo('PR00000002')"), total);
  EXPECT_EQ(filas("select tipopagoprestamo, prestamoid::text, capitalpagoprestamo, interespagoprestamo,"
                  " moratoriospagoprestamo, ivapagoprestamo, polizaid::text from pagoprestamo"),
            (Filas{{"S", v, "10000.00", d[5], d[6], d[7],
                    valor("select polizaid from polizas where polizaid <> " + entrega)}}));
}

// The split of what settles the old loan is the server's, on the manager's
// calculation date (no date of the caller's): on 20 March 2026
// the loan of 10,000.00 (24 %, arrears 36 %) owes two instalments' interest,
// 200.00 + 9,254.40 x 2 % = 185.088 -> 185.09, 385.09; their arrears,
// 745.60 x 47 x 36 / 36000 = 35.0432 -> 35.04 and 760.51 x 19 x 36 / 36000 =
// 14.4497 -> 14.45, 49.49; and VAT 32.00 + 29.6144 -> 29.61 + 5.6064 -> 5.61
// + 2.312 -> 2.31, 69.53. The VAT sent as interest, or the interest as
// arrears, moves the same cash and is refused; 385.085 of interest rounds
// to 385.09 and stands.
TEST_F(PolizaDeSobrePrestamo, ElRepartoEsElDelServidor) {
  const long viejo = otorgaYEntregaEn(2026, "F", "PR00000001");
  valor(
      sqlf("select spiprestamos('PR00000002',15000,15000,12,'2026-03-20','2027-03-20','F',24,36,%li,0,1,20,"
           "'2026-04-20','HIP',0,'VIG','CON',1,2,1,NULL,0,0,0,0,0,0,'2026-03-20','N',0,0,0,0)",
           socioId));
  ejecutaAdmin("update parametros set fechacalculo = '2026-03-20'");
  actuaComoGerente();
  const auto sobreprestamo = [](const char* interes, const char* moratorio, const char* iva) {
    return sqlf("select sobreprestamo('PR00000001', 10000, %s, %s, %s, 'PR00000002')", interes, moratorio,
                iva);
  };
  const struct {
    const char *interes, *moratorio, *iva, *mensaje;
  } casos[] = {
      {"454.62", "49.49", "0",
       "El sobre-prestamo paga 454.62 de interes del prestamo PR00000001 y el servidor calcula 385.09"},
      {"0", "434.58", "69.53",
       "El sobre-prestamo paga 0.00 de interes del prestamo PR00000001 y el servidor calcula 385.09"},
      {"385.09", "49.48", "69.54",
       "El sobre-prestamo paga 49.48 de interes moratorio del prestamo PR00000001 y el servidor calcula "
       "49.49"},
      {"385.09", "49.49", "69.52",
       "El sobre-prestamo paga 69.52 de IVA del prestamo PR00000001 y el servidor calcula 69.53"},
  };
  for (const auto& c : casos) EXPECT_EQ(error(sobreprestamo(c.interes, c.moratorio, c.iva)), c.mensaje);
  EXPECT_EQ(cuenta("pagoprestamo"), 0);
  valor(sobreprestamo("385.085", "49.49", "69.53"));
  EXPECT_EQ(
      filas(sqlf("select capitalpagoprestamo, interespagoprestamo, moratoriospagoprestamo, ivapagoprestamo"
                 " from pagoprestamo where prestamoid = %li",
                 viejo)),
      (Filas{{"10000.00", "385.09", "49.49", "69.53"}}));
}

}  // namespace
