#include "reports/wrptedocta.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "historia/cajaendia.h"
#include "reports/reportebd.h"
#include "support/ventanas.h"

// The statement of the loans fixture's loan granted and paid out in cash
// on 1 January 2026 (10,000.00, twelve monthly instalments from 1
// February, the first with capital 745.60, interest 200.00 and VAT 32.00),
// paid twice at the counter, each on its day (tests/historia/conreloj):
// its first instalment on 1 February, and on 10 March, in the
// loan's order, what the second (capital 945.60 - 185.09 = 760.51) owes:
// its interest 9,254.40 x 2 % = 185.088 -> 185.09, 9 days of arrears
// 760.51 x 36 % x 9 / 360 = 6.84459 -> 6.84, their VAT 29.6144 -> 29.61
// and 1.0944 -> 1.09 (30.70), then 500.00 of capital: 722.63.
namespace {

class RptEdoCtaTest : public ReporteBDTest<RptEdoCta_Window, CajaEnDiaTest> {
protected:
  void SetUp() override {
    ReporteBDTest::SetUp();
    if (HasFatalFailure()) return;
    enDia("2026-01-01");
    id = otorgaPrestamoEn(2026);
    desembolsa("PR00000001");
    enDia("2026-02-01");
    primero = paga("\"debe\":977.60,\"capital\":745.60,\"intnormal\":200,\"iva\":32");
    enDia("2026-03-10");
    segundo =
        paga("\"debe\":722.63,\"capital\":500,\"intnormal\":185.09,\"intmoratorio\":6.84,\"iva\":30.70");
    enDia("");
    abre();
    teclea(ventana, "Del Socio:", "0001");
    teclea(ventana, "Ref.:", "PR00000001");
    teclea(ventana, "Fecha Corte:", "31/12/2026");
  }
  void TearDown() override {
    gNivel = 0;
    gReportesLaser = 0;
    ReporteBDTest::TearDown();
  }
  // A receipt paying the loan, posted at the counter on the day the clock
  // stands at.
  struct Recibo {
    long folio = 0;
    long poliza = 0;
  };
  Recibo paga(const char* importes) {
    Recibo recibo;
    const std::string lineas = sqlf(R"([{"tipo":"00",%s,"prestamoid":%li}])", importes, id);
    recibo.folio = std::stol(valor(registroDe(socioId, lineas, "folio") + " limit 1"));
    recibo.poliza = std::stol(valor(sqlf(
        "select z.numero_poliza from movicaja m join polizas z using (polizaid) where m.referenciacaja = "
        "%li",
        recibo.folio)));
    return recibo;
  }
  std::string imprime() {
    manda(RptEdoCta_Window::ID_IMPRIME);
    EXPECT_TRUE(respuestas.cajas.empty());
    return carpeta.lee("reporte.txt");
  }
  std::string amortizaciones() {
    ventana->getConAmortizaciones()->setCheck(true);
    return imprime();
  }
  // A server amount as the report writes it.
  std::string importeServidor(const std::string& expresion) const {
    return valor(sqlf("select to_char(%s, 'FM999,990.00') from amortizaciones where prestamoid = %li",
                      expresion.c_str(), id));
  }
  static std::string pago(const char* fecha, const std::string& saldo, const char* capital,
                          const char* interes, const char* moratorio, const char* iva, const char* total) {
    return FXStringFormat("%-3s %-10s %.10s %13s %15s %15s %15s %15s %13s %15s\r\n", " ", " ", fecha, "0.00",
                          saldo.c_str(), capital, interes, moratorio, iva, total)
        .text();
  }
  static std::string saldoFinal(const char* saldo) {
    return FXStringFormat("%-3s %-10s %-10s %13s %15s %15s\r\n", " ", " ", " ", " ", " ", saldo).text();
  }
  static std::string saldoMovimientos(const char* saldo) {
    return FXStringFormat("%27s %15s %15s\r\n", "Saldo Prestamo ....", " ", saldo).text();
  }

  long id = 0;
  Recibo primero;
  Recibo segundo;
};

// The schedule: each instalment raises the running balance, each payment
// lowers it by its capital; each receipt shows its split, the second its
// capital alone; the last line is the schedule's
// total less the capital paid, the loan's balance.
TEST_F(RptEdoCtaTest, AmortizacionesConSaldoCorriente) {
  const std::string texto = amortizaciones();
  const std::string primera = FXStringFormat("%3i %-10s %-10s %13s %15s %-15s %-15s %-15s %-13s %-15s\r\n", 1,
                                             "2026-02-01", " ", "745.60", "745.60", " ", " ", " ", " ", " ")
                                  .text();
  const size_t p1 = texto.find(primera);
  const size_t p2 = texto.find(pago("2026-02-01", "0.00", "745.60", "200.00", "0.00", "32.00", "977.60"));
  ASSERT_NE(p1, std::string::npos) << texto;
  ASSERT_NE(p2, std::string::npos) << texto;
  EXPECT_LT(p1, p2);
  // After the second instalment the balance is its amount; the 500.00 lowers it.
  const std::string segunda = importeServidor("sum(importeamortizacion) filter (where numamortizacion = 2)");
  const std::string tras =
      importeServidor("sum(importeamortizacion) filter (where numamortizacion = 2) - 500");
  const size_t p3 = texto.find(
      FXStringFormat("%3i %-10s %-10s %13s %15s", 2, "2026-03-01", " ", segunda.c_str(), segunda.c_str())
          .text());
  const size_t p4 = texto.find(pago("2026-03-10", tras, "500.00", "185.09", "6.84", "30.70", "722.63"));
  ASSERT_NE(p3, std::string::npos) << texto;
  ASSERT_NE(p4, std::string::npos) << texto;
  EXPECT_LT(p2, p3);
  EXPECT_LT(p3, p4);
  const std::string totales =
      FXStringFormat("%-3s %-10s %-10s %13s %15s %15s %15s %15s %13s %15s\r\n", " ", " ", " ", "10,000.00",
                     " ", "1,245.60", "385.09", "6.84", "62.70", "1,700.23")
          .text();
  EXPECT_NE(texto.find(std::string(133, '-') + "\r\n" + totales + saldoFinal("---------------") +
                       saldoFinal("8,754.40")),
            std::string::npos)
      << texto;
  EXPECT_EQ(valor(sqlf("select saldoprestamo from prestamos where prestamoid = %li", id)), "8754.40");
  EXPECT_NE(texto.find("Socio: 0001 Juan Perez  Prestamo: PR00000001"), std::string::npos) << texto;
  EXPECT_EQ(carpeta.bitacora(), "lpr\t-l\treporte.txt\n");
}

// The movements: the payout with its amount, its receipt the counter's
// first (folio 1, the first cash voucher of January), each payment's
// receipt with its voucher and folio; the balance is the amounts less the
// capital, that of the loan.
TEST_F(RptEdoCtaTest, MovimientosDanElSaldoDelPrestamo) {
  const std::string texto = imprime();
  const auto linea = [](const char* fecha, const char* serie, long pol, long fol, const char* monto,
                        const char* capital, const char* interes, const char* moratorio, const char* iva,
                        const char* total) -> std::string {
    return FXStringFormat("%10s %2s-%06li %06li %15s %15s %15s %15s %15s %15s\r\n", fecha, serie, pol, fol,
                          monto, capital, interes, moratorio, iva, total)
        .text();
  };
  const size_t otorga =
      texto.find(linea("2026-01-01", "CA", 1, 1, "10,000.00", "0.00", "0.00", "0.00", "0.00", "10,000.00"));
  const size_t recibo = texto.find(linea("2026-02-01", "CA", primero.poliza, primero.folio, "0.00", "745.60",
                                         "200.00", "0.00", "32.00", "977.60"));
  const size_t abono = texto.find(linea("2026-03-10", "CA", segundo.poliza, segundo.folio, "0.00", "500.00",
                                        "185.09", "6.84", "30.70", "722.63"));
  ASSERT_NE(otorga, std::string::npos) << texto;
  ASSERT_NE(recibo, std::string::npos) << texto;
  ASSERT_NE(abono, std::string::npos) << texto;
  EXPECT_LT(otorga, recibo);
  EXPECT_LT(recibo, abono);
  EXPECT_NE(
      texto.find(FXStringFormat("%27s %15s %15s\r\n \r\n", "Totales .....", "10,000.00", "1,245.60").text() +
                 saldoMovimientos("8,754.40")),
      std::string::npos)
      << texto;
}

// The cut-off date leaves later payments out of both forms, and a member
// key that is not the loan's member gives an empty statement with zero
// totals (the report still runs).
TEST_F(RptEdoCtaTest, CorteYSocioAjeno) {
  struct Caso {
    const char* socio;
    const char* corte;
    const char* saldoAmortizaciones;
    const char* saldoMovimientos;
  };
  for (const Caso& c :
       {Caso{"0001", "15/02/2026", "9,254.40", "9,254.40"}, Caso{"9999", "31/12/2026", "0.00", "0.00"}}) {
    SCOPED_TRACE(std::string(c.socio) + " " + c.corte);
    teclea(ventana, "Del Socio:", c.socio);
    teclea(ventana, "Fecha Corte:", c.corte);
    ventana->getConAmortizaciones()->setCheck(false);
    const std::string movimientos = imprime();
    EXPECT_NE(movimientos.find(saldoMovimientos(c.saldoMovimientos)), std::string::npos) << movimientos;
    const std::string cuotas = amortizaciones();
    EXPECT_NE(cuotas.find(saldoFinal(c.saldoAmortizaciones)), std::string::npos) << cuotas;
    EXPECT_EQ(veces(cuotas, "2026-03-10"), 0u);
  }
}

// The laser prefix goes ahead of the report unless the company's level is 3.
TEST_F(RptEdoCtaTest, PrefijoLaserSalvoNivelTres) {
  gReportesLaser = 1;
  EXPECT_EQ(imprime().rfind(gLetraChicaLaser, 0), 0u);
  gNivel = 3;
  EXPECT_NE(imprime().rfind(gLetraChicaLaser, 0), 0u);
}

// Without a member the loan look-up asks for one.
TEST_F(RptEdoCtaTest, BusquedaDePrestamoPideElSocio) {
  teclea(ventana, "Del Socio:", "");
  manda(RptEdoCta_Window::ID_PRESTAMO);
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].texto, "Debe capturar primeramente el socio.");
}

}  // namespace
