/*
 * Types a date range into the window, sends its print command and compares the text report, the
 * CSV file and the spooler log with exact strings. The fixture stores the payments before it opens
 * the window, so a test only has to choose a period. One helper builds the expected closing
 * blocks, and their positions in the text prove the order of details, subtotals and grand total.
 */
#include "reports/wrptrecuperacion.h"

#include <gtest/gtest.h>

#include <string>

#include "reportebd.h"
#include "support/ventanas.h"

namespace {

// Payments in March 2027 on two loans of type "F" and one of type "I".
class RptRecuperacionTest : public ReporteBDTest<RptRecuperacion_Window> {
protected:
  void SetUp() override {
    ReporteBDTest::SetUp();
    // A fatal assertion in the base SetUp leaves only that function; without this check the
    // inserts would still run on a half-built fixture.
    if (HasFatalFailure()) return;
    paga(otorgaPrestamo("F", "PR00000001"), "2027-03-01", "100.00, 20.00, 1.00, 3.36");
    paga(otorgaPrestamo("F", "PR00000002"), "2027-03-02", "200.00, 40.00, 2.00, 6.72");
    paga(otorgaPrestamo("I", "PR00000003"), "2027-03-03", "300.00, 60.00, 3.00, 10.08");
    abre();
  }
  // The text in montos enters the SQL as it stands, so it must hold four values in column order:
  // capital, interest, moratorios and IVA. In "100.00, 20.00, 1.00, 3.36" the last is 16 % of
  // 20.00 + 1.00.
  void paga(long prestamo, const char* fecha, const char* montos) const {
    ejecuta(sqlf("insert into pagoprestamo (polizaid, prestamoid, referenciapagoprestamo, seriepagoprestamo,"
                 "  tipopagoprestamo, capitalpagoprestamo, interespagoprestamo, moratoriospagoprestamo,"
                 "  ivapagoprestamo, otrospagoprestamo, tasainteresnormal, tasainteresmoratorio, fechapago,"
                 "  fechapagoanterior) values (1, %li, '1', 'A1', 'N', ",
                 prestamo) +
            montos + sqlf(", 0, 24, 36, '%s', '%s')", fecha, fecha));
  }
  std::string imprime(const char* desde, const char* hasta) {
    teclea(ventana, "Fecha Inic.:", desde);
    teclea(ventana, "Fecha Final:", hasta);
    manda(RptRecuperacion_Window::ID_IMPRIME);
    EXPECT_TRUE(respuestas.cajas.empty());
    return carpeta.lee("reporte.txt");
  }
  static std::string suma(const char* etiqueta, const char* capital, const char* interes,
                          const char* moratorio, const char* iva) {
    return std::string(133, '-') + "\r\n" +
           FXStringFormat("%65.65s %14s %14s %14s %14s\r\n \r\n", etiqueta, capital, interes, moratorio, iva)
               .text();
  }
};

// Types F, F, I: each type closed by its subtotal, then the grand total of
// the three loans; the server's totals row is not listed.
TEST_F(RptRecuperacionTest, SubtotalPorTipoYTotalGeneral) {
  const std::string texto = imprime("01/03/2027", "31/03/2027");
  // Both types add up to the same amounts (100.00 + 200.00 for F, 300.00 for I), so only the label
  // tells their blocks apart.
  const size_t f = texto.find(suma("F", "300.00", "60.00", "3.00", "10.08"));
  const size_t i = texto.find(suma("I", "300.00", "60.00", "3.00", "10.08"));
  const size_t total = texto.find(suma("Total General ....", "600.00", "120.00", "6.00", "20.16"));
  // npos is the largest size_t, so a missing block could pass the "less than" checks below; the
  // test stops here instead.
  ASSERT_NE(f, std::string::npos) << texto;
  ASSERT_NE(i, std::string::npos) << texto;
  ASSERT_NE(total, std::string::npos) << texto;
  EXPECT_LT(texto.find("PR00000002"), f);
  EXPECT_LT(f, texto.find("PR00000003"));
  EXPECT_LT(texto.find("PR00000003"), i);
  EXPECT_EQ(i + suma("I", "300.00", "60.00", "3.00", "10.08").size(), total);
  EXPECT_EQ(texto.find("TOTALES"), std::string::npos);
  EXPECT_EQ(carpeta.lee("reporte.csv"),
            "\"Referencia\",\"Socio\",\"Nombre\",\"TP\",\"Capital\",\"Interes\",\"Moratorio\",\"IVA\"\n"
            "\"PR00000001\",\"'0001\",\"Juan Perez\",F,100.000000,20.000000,1.000000,3.360000\n"
            "\"PR00000002\",\"'0001\",\"Juan Perez\",F,200.000000,40.000000,2.000000,6.720000\n"
            "\"PR00000003\",\"'0001\",\"Juan Perez\",I,300.000000,60.000000,3.000000,10.080000\n");
  EXPECT_EQ(carpeta.bitacora(), "lpr\treporte.txt\n");
}

// A period without payments: a blank type's zero subtotal and zero total.
TEST_F(RptRecuperacionTest, SinCobrosTotalesEnCero) {
  const std::string texto = imprime("01/04/2027", "30/04/2027");
  EXPECT_NE(texto.find(suma(" ", "0.00", "0.00", "0.00", "0.00") +
                       suma("Total General ....", "0.00", "0.00", "0.00", "0.00")),
            std::string::npos)
      << texto;
}

}  // namespace
