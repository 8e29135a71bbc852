#include <gtest/gtest.h>

#include <string>

#include "cajabd.h"
#include "foundation/dinero.h"

// The server's split of a loan payment, and what it refuses, as the demo's
// manager reaches it through psql. The loan of PrestamoBDTest granted on
// 1 January 2026 (10,000.00 at 24 %, arrears 36 %, VAT 16 %), seen on
// 15 February: its first instalment, due on 1 February, owes capital
// 745.60, interest 200.00 (VAT 32.00) and 14 days of arrears on 745.60,
// 745.60 x 14 x 36 / 36000 = 10.4384 -> 10.44 (VAT 1.6704 -> 1.67); in all
// 244.11 of interest, arrears and VAT.
namespace {

class AbonoServidorTest : public CajaBDTest {
protected:
  void SetUp() override {
    CajaBDTest::SetUp();
    if (HasFatalFailure()) return;
    id = otorgaYEntregaEn(2026);
    ejecuta(
        "update parametros set fechacalculo = '2026-02-15' where usuarioid = session_user;"
        "update empresa set abonointeres = 1");
    actuaComoGerente();
  }
  // A receipt of one loan payment line, posted and rolled back: the
  // server's message, empty when it took it.
  std::string paga(const char* capital, const char* moratorio, const char* normal, const char* iva,
                   bool parcial, const char* bonificacion = "0") {
    EXPECT_EQ(error("begin"), "");
    const std::string mensaje = registra(capital, moratorio, normal, iva, parcial, bonificacion);
    EXPECT_EQ(error("rollback"), "");
    return mensaje;
  }
  // The receipt of one loan payment line, as the teller posts it.
  std::string registra(const char* capital, const char* moratorio, const char* normal, const char* iva,
                       bool parcial, const char* bonificacion = "0") {
    const Dinero debe = Dinero::deTexto(capital) + Dinero::deTexto(moratorio) + Dinero::deTexto(normal) +
                        Dinero::deTexto(iva);
    const std::string linea = sqlf(
        "[{\"tipo\":\"00\",\"debe\":%s,\"capital\":%s,\"intmoratorio\":%s,\"intnormal\":%s,\"iva\":%s,"
        "\"bonificacion\":%s,\"prestamoid\":%li%s}]",
        debe.sql().c_str(), capital, moratorio, normal, iva, bonificacion, id,
        parcial ? ",\"parcial\":true" : "");
    return error(registroDe(socioId, linea));
  }
  long id = 0;
};

// Every payment from 0.01 to 700.00, in one statement on the figures the
// posting uses: the parts add up to the cash, no capital is paid while
// interest or arrears are owed, arrears go before interest, and each
// part's VAT passes the posting's VAT check.
TEST_F(AbonoServidorTest, CadaAbonoCuadraConLaCaja) {
  EXPECT_EQ(
      valor(sqlf("select concat_ws(' ', moratorio, normal, ivainteres, capital, saldo) from adeudoabono(%li)",
                 id)),
      "10.44 200.00 33.67 745.60 10000.00");
  // Compiling the plan would cost more than running it.
  ASSERT_EQ(error("set jit = off"), "");
  EXPECT_EQ(
      valor(sqlf(
          "with a as materialized (select * from adeudoabono(%li))"
          "select concat_ws(' ', count(*),"
          "  count(*) filter (where r.cobranza + r.ivacobranza + r.comision + r.ivacomision + r.moratorio"
          "                         + r.normal + r.iva + r.seguro + r.ivaseguro + r.capital + r.ahorro"
          "                         <> c / 100.0),"
          "  count(*) filter (where r.capital > 0 and (r.moratorio < a.moratorio or r.normal < a.normal)),"
          "  count(*) filter (where r.normal > 0 and r.moratorio < a.moratorio),"
          "  count(*) filter (where r.moratorio + r.normal < a.moratorio + a.normal"
          "                     and round((r.moratorio + r.normal + r.iva) / (1 + a.tasainteres), 2)"
          "                         <> r.moratorio + r.normal))"
          "  from a, generate_series(1, 70000) c,"
          "       repartoabono(c / 100.0, a.cobranza, a.ivacobranza, a.comision, a.ivacomision, a.moratorio,"
          "                    a.normal, a.ivainteres, a.seguro, a.ivaseguro, a.capital, a.ahorro,"
          "                    a.tasainteres, a.tasacargos) r",
          id)),
      "70000 0 0 0 0");
}

// Worked by hand: the cash over 1.16, rounded, is arrears then interest,
// the rest VAT; a full 244.11 pays them whole and the rest is capital.
TEST_F(AbonoServidorTest, ElServidorReparteElAbono) {
  const struct {
    const char *pago, *reparto;
  } casos[] = {
      {"0.01", "0.01 0.00 0.00 0.00"},        // 0.00862 -> 0.01 of arrears
      {"12.11", "10.44 0.00 1.67 0.00"},      // 10.43966 -> 10.44
      {"174.18", "10.44 139.72 24.02 0.00"},  // 150.15517 -> 150.16
      {"244.10", "10.44 199.99 33.67 0.00"},  // 210.43103 -> 210.43
      {"244.11", "10.44 200.00 33.67 0.00"}, {"700.00", "10.44 200.00 33.67 455.89"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(
        valor(sqlf("select concat_ws(' ', moratorio, normal, iva, capital) from distribuyeabono(%li, %s)", id,
                   c.pago)),
        c.reparto)
        << c.pago;
  // 10,244.12 leaves 10,000.01 for capital, a cent past the balance.
  EXPECT_EQ(valor(sqlf("select capital from distribuyeabono(%li, 10244.11)", id)), "10000.00");
  EXPECT_EQ(error(sqlf("select * from distribuyeabono(%li, 10244.12)", id)), "El pago es mayor a el adeudo.");
  ejecutaAdmin("update empresa set abonointeres = 0");
  EXPECT_EQ(error(sqlf("select * from distribuyeabono(%li, 244.10)", id)),
            "Procede abono a cuenta de intereses.");
  EXPECT_EQ(valor(sqlf("select capital from distribuyeabono(%li, 244.11)", id)), "0.00");
}

// What the partial-payment dialog shows and posts for what the teller typed
// (payment, advance, discount number, punctual bonus, instalments asked),
// worked by hand from the dues above; a refusal is the server's message.
// The officer's discount 31 forgives 50.00 of interest: 150.00 with VAT
// 160.44 x 16 % = 25.6704 -> 25.67. The punctual bonus of 10.00 counts only
// while the company grants it: 190.00, VAT 200.44 x 16 % = 32.0704 -> 32.07.
TEST_F(AbonoServidorTest, ElAbonoParcialEsElDelServidor) {
  ejecutaAdmin(
      sqlf("insert into autorizabonificacion (numero, prestamoid, bonnormal) values (31, %li, 50);"
           "insert into autorizabonificacion (numero, prestamoid, bonnormal, usada)"
           " values (32, %li, 50, true)",
           id, id));
  const struct {
    int otorga, porAmortizaciones;
    const char *pago, *adelantado;
    int autorizacion;
    const char* bono;
    int amortizaciones;
    const char* esperado;
  } casos[] = {
      {0, 0, "700", "0", 0, "0", 0, "0.00 0 10.44 200.00 33.67 455.89 9544.11 f {}"},
      {0, 0, "700", "50", 0, "0", 0,
       "0.00 0 10.44 200.00 33.67 455.89 9544.11 f "
       "{\"No puede realizar pagos adelantados en el mismo folio del pago normal \"}"},
      {0, 0, "0", "50", 0, "0", 0, "No puede realizar pagos adelantados cuando debe interés normal"},
      {0, 0, "-0.01", "0", 0, "0", 0, "El pago no puede ser negativo"},
      {0, 0, "700", "-0.01", 0, "0", 0, "El pago no puede ser negativo"},
      {0, 0, "700", "0", 31, "0", 0, "50.00 31 10.44 150.00 25.67 513.89 9486.11 f {}"},
      {0, 0, "700", "0", 32, "0", 0, "0.00 0 10.44 200.00 33.67 455.89 9544.11 f {}"},
      {0, 0, "700", "0", 0, "10", 0, "0.00 0 10.44 200.00 33.67 455.89 9544.11 f {}"},
      {1, 0, "700", "0", 0, "10", 0, "10.00 0 10.44 190.00 32.07 467.49 9532.51 f {}"},
      {0, 0, "10244.12", "0", 0, "0", 0, "El pago es mayor a el adeudo."},
      // Whole instalments: 3,000.00 reaches three (989.71, then the
      // capital of the next two, not due yet); the first owes all the
      // interest, and every peso left goes to capital.
      {0, 1, "3000", "0", 0, "0", 3, "0.00 0 10.44 200.00 33.67 2755.89 7244.11 f {}"},
      {0, 1, "3000", "0", 0, "0", 2,
       "0.00 0 10.44 200.00 33.67 2755.89 7244.11 f {\"El pago alcanza para 3 amortizaciones\"}"},
      // One reached is split as any payment, and no longer asked for.
      {0, 1, "1000", "0", 0, "0", 3, "0.00 0 10.44 200.00 33.67 755.89 9244.11 t {}"},
      {0, 1, "0", "0", 0, "0", 2, "El pago no alcanza para los cargos y los intereses de las amortizaciones"},
      // Asked for while the company does not take them: split as any payment.
      {0, 0, "3000", "0", 0, "0", 3, "0.00 0 10.44 200.00 33.67 2755.89 7244.11 f {}"},
  };
  for (const auto& c : casos) {
    ejecutaAdmin(sqlf("update empresa set bonificaenpagopuntual = %i, manejopagoamortizacion = %i", c.otorga,
                      c.porAmortizaciones));
    const std::string consulta = sqlf(
        "select concat_ws(' ', bonificacion, autorizacion, moratorio, normal, iva, capital, saldonuevo,"
        " sinamortizaciones, avisos) from abonoparcial(%li, %s, %s, %i, %s, %i)",
        id, c.pago, c.adelantado, c.autorizacion, c.bono, c.amortizaciones);
    const std::string rechazo = error(consulta);
    EXPECT_EQ(rechazo.empty() ? valor(consulta) : rechazo, c.esperado)
        << c.pago << " " << c.adelantado << " " << c.autorizacion << " " << c.bono << " " << c.amortizaciones;
  }
  // The settlement: the balance with the interest, arrears and their VAT.
  EXPECT_EQ(
      valor(sqlf("select concat_ws(' ', capital, normal, moratorio, iva, total) from liquidacionabono(%li)",
                 id)),
      "10000.00 200.00 10.44 33.67 10244.11");
}

// A balance left between a cent and 9.99 is most likely a payment typed
// short: the dialog warns, and the split goes on. Paid down at the counter
// to 10.00 (10,234.11 = 244.11 of arrears, interest and VAT, and 9,990.00
// of capital), then a cent at a time; each time a payment of 0.01 is asked.
TEST_F(AbonoServidorTest, UnSaldoMinimoSeAdvierte) {
  const std::string aviso =
      "{\"Verifique que haya capturado el total del pago correctamente\n\n"
      "La cantidad para liquidar el Prestamo es minima.\"}";
  ASSERT_EQ(registra("9990.00", "10.44", "200.00", "33.67", true), "");
  const struct {
    const char* capital;
    std::string esperado;
  } casos[] = {
      {nullptr, "0.01 9.99 {}"},       // 10.00: no warning
      {"0.01", "0.01 9.98 " + aviso},  // 9.99
      {"9.98", "0.01 0.00 " + aviso},  // 0.01
  };
  for (const auto& c : casos) {
    if (c.capital) {
      ASSERT_EQ(registra(c.capital, "0", "0", "0", true), "") << c.capital;
    }
    EXPECT_EQ(
        valor(sqlf(
            "select concat_ws(' ', capital, saldonuevo, avisos) from abonoparcial(%li, 0.01, 0, 0, 0, 0)",
            id)),
        c.esperado)
        << (c.capital ? c.capital : "");
  }
}

// What the teller's partial payment posts is the server's split to the
// cent: a cent moved between its parts is refused.
TEST_F(AbonoServidorTest, SoloSeAsientaElRepartoDelServidor) {
  const struct {
    const char *capital, *moratorio, *normal, *iva;
    bool parcial;
    const char* mensaje;
  } casos[] = {
      {"0", "10.44", "139.72", "24.02", true, ""},
      {"0", "10.44", "139.73", "24.01", true,
       "El IVA del pago del prestamo PR00000001 es 24.01 y el servidor calcula 24.03"},
      {"0.01", "10.44", "139.71", "24.02", true,
       "El abono del prestamo PR00000001 paga 139.71 de interes normal y el servidor calcula 139.72"},
      {"0", "10.43", "139.73", "24.02", true,
       "El abono del prestamo PR00000001 paga 10.43 de interes moratorio y el servidor calcula 10.44"},
      {"455.89", "10.44", "200.00", "33.67", true, ""},
      {"745.60", "10.44", "200.00", "33.67", false, ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(paga(c.capital, c.moratorio, c.normal, c.iva, c.parcial), c.mensaje)
        << c.capital << " " << c.moratorio << " " << c.normal << " " << c.iva;
  ejecutaAdmin("update empresa set abonointeres = 0");
  EXPECT_EQ(paga("0", "10.44", "139.72", "24.02", true), "Procede abono a cuenta de intereses.");
  EXPECT_EQ(consulta("select count(*) from movicaja where seriecaja = 'CA'"), "0");
  EXPECT_EQ(consulta(sqlf("select saldoprestamo from prestamos where prestamoid = %li", id)), "10000.00");
}

// The punctual payment's bonus on 1 February, nothing in arrears: at
// 7.0025 % of the interest, 200.00 x 0.070025 = 14.005 -> 14.01, leaving
// 185.99 of interest with VAT 29.7584 -> 29.76. Any other bonus, or one
// the company does not grant, is refused.
TEST_F(AbonoServidorTest, LaBonificacionPuntualEsLaDelServidor) {
  ejecutaAdmin(
      sqlf("update parametros set fechacalculo = '2026-02-01';"
           "update empresa set bonificaenpagopuntual = 1, porcentajebonifica = 7.0025;"
           "update tipoprestamo set ordendeudornormalbonificado = '%s', ordenacredornormalbonificado = '%s'",
           kOrdenDeudor, kOrdenAcreedor));
  EXPECT_EQ(paga("745.60", "0", "185.99", "29.76", true, "14.01"), "");
  EXPECT_EQ(paga("745.60", "0", "186.00", "29.76", true, "14.00"),
            "La bonificacion del pago del prestamo PR00000001 es 14.00 y el servidor calcula 14.01");
  ejecutaAdmin("update empresa set bonificaenpagopuntual = 0");
  EXPECT_EQ(paga("745.60", "0", "185.99", "29.76", true, "14.01"),
            "La bonificacion del pago del prestamo PR00000001 es 14.01 y el servidor calcula 0.00");
  EXPECT_EQ(paga("745.60", "0", "200.00", "32.00", false), "");
}

// A payment line not marked partial (a full payment, capital alone)
// keeps the loan's order too: no interest while the 10.44 of arrears are
// owed, no capital while arrears or the 200.00 of interest are; 199.99 of
// interest leaves a cent (its VAT, 210.43 x 16 % = 33.6688 -> 33.67).
// What the officer's discount 31 waives (50.00 of interest) is no longer
// owed, so 150.00 pays the rest (VAT 160.44 x 16 % = 25.6704 -> 25.67).
// A collection charge of 10.00 on the first instalment (VAT 1.60, 11.60
// in all) comes before everything: a receipt's "0A" line of 5.80 leaves
// 5.80 of it owed, one of 11.60 pays it.
TEST_F(AbonoServidorTest, TodoPagoSigueElOrdenDelPrestamo) {
  ejecutaAdmin(
      sqlf("insert into autorizabonificacion (numero, prestamoid, bonnormal) values (31, %li, 50);"
           "update tipoprestamo set ordendeudornormalbonificado = '%s', ordenacredornormalbonificado = '%s';"
           "insert into tipomovimiento (tipomovimientoid, desctipomovimiento, cuentadeposito, cuentaretiro,"
           "  cuentacomision, cuentaivacomision, aplicasaldo, cuentaorden, cuentaordendeudor,"
           "  cuentaordenacredor, aceptadeposito, aceptaretiro)"
           "  values ('0A', 'Cobranza', '%s', '', '', '%s', 'N', 'N', '', '', 'S', 'N')",
           id, kOrdenDeudor, kOrdenAcreedor, kComision, kIva));
  const std::string prestamo = "El pago del prestamo PR00000001 abona ";
  const struct {
    const char *capital, *moratorio, *normal, *iva, *descuento;
    std::string mensaje;
  } casos[] = {
      {"745.60", "0", "0", "0", "", prestamo + "capital con 10.44 de interes moratorio pendiente"},
      {"0", "0", "200.00", "32.00", "", prestamo + "interes con 10.44 de interes moratorio pendiente"},
      {"745.60", "10.44", "0", "1.67", "", prestamo + "capital con 200.00 de interes pendiente"},
      {"745.60", "10.44", "199.99", "33.67", "", prestamo + "capital con 0.01 de interes pendiente"},
      {"745.60", "10.44", "150.00", "25.67", "", prestamo + "capital con 50.00 de interes pendiente"},
      {"745.60", "10.44", "150.00", "25.67", R"(,"bonificacion":50,"autorizacion":31)", ""},
      {"745.60", "10.44", "200.00", "33.67", "", ""},
      {"0", "10.44", "0", "1.67", "", ""},
      {"0", "10.44", "100.00", "17.67", "", ""},  // 110.44 x 16 % = 17.6704 -> 17.67
  };
  // The receipt of one payment line, and the charge lines given, posted
  // and rolled back.
  const auto paga = [this](const char* capital, const char* moratorio, const char* normal, const char* iva,
                           const std::string& descuento, const std::string& cargos) {
    const Dinero debe = Dinero::deTexto(capital) + Dinero::deTexto(moratorio) + Dinero::deTexto(normal) +
                        Dinero::deTexto(iva);
    const std::string lineas =
        sqlf(
            R"([{"tipo":"00","debe":%s,"capital":%s,"intmoratorio":%s,"intnormal":%s,"iva":%s,"prestamoid":%li)",
            debe.sql().c_str(), capital, moratorio, normal, iva, id) +
        descuento + "}" + cargos + "]";
    EXPECT_EQ(error("begin"), "");
    const std::string mensaje = error(registroDe(socioId, lineas));
    EXPECT_EQ(error("rollback"), "");
    return mensaje;
  };
  for (const auto& c : casos)
    EXPECT_EQ(paga(c.capital, c.moratorio, c.normal, c.iva, c.descuento, ""), c.mensaje)
        << c.capital << " " << c.moratorio << " " << c.normal << " " << c.descuento;

  ejecutaAdmin(
      sqlf("update amortizaciones set cobranza = 10 where prestamoid = %li and numamortizacion = 1", id));
  const auto cobranza = [this](const char* debe) {
    return debe ? sqlf(R"(,{"tipo":"0A","debe":%s,"prestamoid":%li})", debe, id) : std::string();
  };
  const struct {
    const char *capital, *normal, *iva, *cobranza;
    std::string mensaje;
  } conCobranza[] = {
      {"745.60", "200.00", "33.67", nullptr, prestamo + "capital con 11.60 de gastos de cobranza pendientes"},
      {"0", "0", "1.67", nullptr, prestamo + "interes moratorio con 11.60 de gastos de cobranza pendientes"},
      {"745.60", "200.00", "33.67", "5.80", prestamo + "capital con 5.80 de gastos de cobranza pendientes"},
      {"745.60", "200.00", "33.67", "11.60", ""},
  };
  for (const auto& c : conCobranza)
    EXPECT_EQ(paga(c.capital, "10.44", c.normal, c.iva, "", cobranza(c.cobranza)), c.mensaje)
        << c.capital << " " << (c.cobranza ? c.cobranza : "");
  EXPECT_EQ(consulta("select count(*) from movicaja where seriecaja = 'CA'"), "0");
  EXPECT_EQ(consulta(sqlf("select saldoprestamo from prestamos where prestamoid = %li", id)), "10000.00");
}

// What a payment's discounts waive the loan no longer owes: paid on 1
// February with the punctual bonus (200.00 x 7.0025 % = 14.005 -> 14.01)
// or with the officer's discount 31 (50.00 of interest), the first
// instalment is settled, the voucher's memorandum lines carry the waiver,
// and on 1 March the loan owes only the second instalment's interest:
// 9,254.40 x 2 % = 185.088 -> 185.09, VAT 29.6144 -> 29.61. The bonus is
// judged on the calculation date, on which nothing is overdue, not today.
TEST_F(AbonoServidorTest, LoBonificadoYaNoSeDebe) {
  ejecutaAdmin(
      sqlf("update parametros set fechacalculo = '2026-02-01';"
           "update empresa set bonificaenpagopuntual = 1, porcentajebonifica = 7.0025;"
           "update tipoprestamo set ordendeudornormalbonificado = '%s', ordenacredornormalbonificado = '%s';"
           "insert into autorizabonificacion (numero, prestamoid, bonnormal) values (31, %li, 50)",
           kOrdenDeudor, kOrdenAcreedor, id));
  EXPECT_EQ(valor(sqlf("select spsbonifica(%li)", id)), "14.01");
  const struct {
    const char *normal, *iva, *bonificacion, *autorizacion;
  } casos[] = {
      {"185.99", "29.76", "14.01", "0"},  // 185.99 x 16 % = 29.7584 -> 29.76
      {"150.00", "24.00", "50.00", "31"},
  };
  for (const auto& c : casos) {
    ASSERT_EQ(error("begin"), "");
    const std::string linea = sqlf(
        "[{\"tipo\":\"00\",\"debe\":%s,\"capital\":745.60,\"intnormal\":%s,\"iva\":%s,"
        "\"bonificacion\":%s,\"autorizacion\":%s,\"prestamoid\":%li}]",
        (Dinero::deTexto("745.60") + Dinero::deTexto(c.normal) + Dinero::deTexto(c.iva)).sql().c_str(),
        c.normal, c.iva, c.bonificacion, c.autorizacion, id);
    EXPECT_EQ(error(registroDe(socioId, linea)), "") << c.bonificacion;
    EXPECT_EQ(valor(sqlf("select concat_ws(' ', claveestadocredito, interespagado) from amortizaciones"
                         " where prestamoid = %li and numamortizacion = 1",
                         id)),
              "LIQ 200.00")
        << c.bonificacion;
    EXPECT_EQ(
        valor(sqlf("select string_agg(rtrim(cuentaid) || ' ' || (debe + haber), ',' order by nummovimiento)"
                   " from movipolizas where rtrim(cuentaid) in ('%s', '%s')",
                   kOrdenDeudor, kOrdenAcreedor)),
        std::string(kOrdenDeudor) + " " + c.bonificacion + "," + kOrdenAcreedor + " " + c.bonificacion);
    EXPECT_EQ(
        valor(sqlf("select concat_ws(' ', interes, iva) from calculopagoprestamo(%li, '2026-03-01')", id)),
        "185.09 29.61")
        << c.bonificacion;
    ASSERT_EQ(error("rollback"), "");
  }
}

// What a discount waives of interest already accrued leaves the accrued
// interest receivable with it, back out of the accrued income: January's
// accrual, 30 days x 10,000.00 x 24 % / 360 = 200.00, is the first
// instalment's interest. Paid on 1 February with the punctual bonus, the
// receivable takes the 185.99 paid and the 14.01 waived; with the
// officer's discount 31, the 150.00 paid and the 50.00 waived. Either way
// the receivable holds nothing of the loan, and the payment's row keeps
// what was waived.
TEST_F(AbonoServidorTest, LoBonificadoDevengadoSaleDeLaCuentaPorCobrar) {
  constexpr const char* kPorCobrar = "1-06-01-00-00-00-00";
  constexpr const char* kDevengado = "4-01-03-00-00-00-00";
  ejecutaAdmin(
      sqlf("update parametros set fechacalculo = '2026-02-01';"
           "update empresa set bonificaenpagopuntual = 1, porcentajebonifica = 7.0025;"
           "update tipoprestamo set ordendeudornormalbonificado = '%s', ordenacredornormalbonificado = '%s',"
           "  cuentaintnormalnocob = '%s', cuentaintdevnocobres = '%s';"
           "insert into autorizabonificacion (numero, prestamoid, bonnormal) values (31, %li, 50)",
           kOrdenDeudor, kOrdenAcreedor, kPorCobrar, kDevengado, id));
  ASSERT_EQ(error("select precierre('2026-01-31')"), "");
  ASSERT_EQ(error("select devengaintereses('2026-01-31', '2026-01-01')"), "");
  const std::string porCobrar = sqlf(
      "select coalesce(sum(m.debe - m.haber), 0) from movipolizas m join polizas z on z.polizaid = "
      "m.referencia_pol"
      " and not z.cancelada where rtrim(m.cuentaid) = '%s'",
      kPorCobrar);
  ASSERT_EQ(valor(porCobrar), "200.00");
  const struct {
    const char *normal, *iva, *bonificacion, *autorizacion;
  } casos[] = {
      {"185.99", "29.76", "14.01", "0"},
      {"150.00", "24.00", "50.00", "31"},
  };
  for (const auto& c : casos) {
    ASSERT_EQ(error("begin"), "");
    const std::string linea = sqlf(
        "[{\"tipo\":\"00\",\"debe\":%s,\"capital\":745.60,\"intnormal\":%s,\"iva\":%s,"
        "\"bonificacion\":%s,\"autorizacion\":%s,\"prestamoid\":%li}]",
        (Dinero::deTexto("745.60") + Dinero::deTexto(c.normal) + Dinero::deTexto(c.iva)).sql().c_str(),
        c.normal, c.iva, c.bonificacion, c.autorizacion, id);
    EXPECT_EQ(error(registroDe(socioId, linea)), "") << c.bonificacion;
    EXPECT_EQ(
        valor(sqlf("select string_agg(rtrim(m.cuentaid) || ' ' || m.debe || ' ' || m.haber, ', '"
                   " order by m.nummovimiento) from movipolizas m"
                   " where m.referencia_pol = (select max(polizaid) from pagoprestamo where prestamoid = %li)"
                   " and rtrim(m.cuentaid) in ('%s', '%s')",
                   id, kPorCobrar, kDevengado)),
        sqlf("%s 0.00 %s, %s %s 0.00, %s 0.00 %s", kPorCobrar, c.normal, kDevengado, c.bonificacion,
             kPorCobrar, c.bonificacion))
        << c.bonificacion;
    EXPECT_EQ(valor(porCobrar), "0.00") << c.bonificacion;
    EXPECT_EQ(valor(sqlf("select interescondonado from pagoprestamo where prestamoid = %li", id)),
              c.bonificacion);
    ASSERT_EQ(error("rollback"), "");
  }
}

// A type may take its arrears to its interest income account: the payment
// of the first instalment, 745.60 + 10.44 + 200.00 + VAT 33.67 = 989.71,
// credits that account 200.00 and 10.44 on two lines, and the receipt's
// line and the member's statement still keep each part apart.
TEST_F(AbonoServidorTest, LosMoratoriosEnLaCuentaDelInteresNoSeCuentanDosVeces) {
  ejecutaAdmin(sqlf("update tipoprestamo set cuentaintmora = '%s' where tipoprestamoid = 'F'", kInteres));
  ASSERT_EQ(error("begin"), "");
  EXPECT_EQ(registra("745.60", "10.44", "200.00", "33.67", false), "");
  EXPECT_EQ(valor(sqlf("select concat_ws(' ', debe, capital, intnormal, intmoratorio, iva) from movicaja"
                       " where prestamoid = %li and tipomovimientoid = '00'",
                       id)),
            "989.71 745.60 200.00 10.44 33.67");
  EXPECT_EQ(valor(sqlf("select string_agg(haber::text, ' ' order by nummovimiento) from movipolizas"
                       " where prestamoid = %li and rtrim(cuentaid) = '%s'",
                       id, kInteres)),
            "200.00 10.44");
  EXPECT_EQ(valor("select string_agg(descripcion || ' ' || deposito, ', ' order by n) from"
                  " movimientoscaja((select clavesocioint from socio where socioid = " +
                  std::to_string(socioId) +
                  "), '00') with ordinality as m(fecha, codigo, numero, serie, folio,"
                  " descripcion, referencia, deposito, retiro, tipo, refmovimiento, n)"),
            "Abono Capital 745.60, Abono Interes 200.00, Abono Moratorio 10.44, IVA 33.67");
  ASSERT_EQ(error("rollback"), "");
}

// A payment's row in the loan's history keeps, from the dues read before
// it, the capital paid beyond the capital due (745.60) and whether arrears
// (10.44) stay owed: 1,000.00 of capital is 254.40 ahead; 5.00 of the
// arrears (VAT 0.80) leaves them pending.
TEST_F(AbonoServidorTest, ElPagoGuardaSuAdelantoYSuMoratorioPendiente) {
  const struct {
    const char *capital, *moratorio, *normal, *iva, *historia;
  } casos[] = {
      {"1000.00", "10.44", "200.00", "33.67", "254.40 f"},
      {"745.60", "10.44", "200.00", "33.67", "0.00 f"},
      {"0", "5.00", "0", "0.80", "0.00 t"},
  };
  for (const auto& c : casos) {
    ASSERT_EQ(error("begin"), "");
    EXPECT_EQ(registra(c.capital, c.moratorio, c.normal, c.iva, false), "")
        << c.capital << " " << c.moratorio;
    EXPECT_EQ(valor(sqlf("select concat_ws(' ', capitaladelantado, moratoriopendiente) from pagoprestamo"
                         " where prestamoid = %li",
                         id)),
              c.historia)
        << c.capital << " " << c.moratorio;
    ASSERT_EQ(error("rollback"), "");
  }
}

}  // namespace
