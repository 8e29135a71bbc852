#include "reports/wrptedobanco.h"

#include <gtest/gtest.h>

#include <string>

#include "banks/catalogo_bancos.h"
#include "foundation/sql.h"
#include "foundation/wpreview.h"
#include "reportecontable.h"

namespace {

// Account "0651234987" on the BBVA ledger account, opened on 01/01/2025
// with a balance of 900.00 and its next cheque 118, and its movements as
// the bank window stores them (series A1): a deposit of 100.00 in
// February, then in March a deposit of 200.00 (REF42), cheque 118 of
// 50.00 and a deposit of 999.00 whose voucher is cancelled.
class RptEdoBancoTest : public ReporteContableTest<RptEdoBanco_Window> {
protected:
  void SetUp() override {
    ReporteContableTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(
        "select spitipomovibanco('01', 'Deposito', '+');"
        "select spitipomovibanco('02', 'Cheque', '-');"
        "select spibanco('0651234987', 'BBVA', '2025-01-01', 900, 900, 0, '1-01-02-01-00-00-00', 'CH', 118)");
    movimiento("2025-02-10", "01", "REF40", 100, 0);
    movimiento("2025-03-05", "01", "REF42", 200, 0);
    movimiento("2025-03-09", "02", "REF43", 0, 50);
    movimiento("2025-03-07", "01", "REF44", 999, 0, true);
    Catalogo::LoadBancos();
    abre();
    ventana->getCuentaBanco()->setCurrentItem(0);
    ventana->handle(ventana, FXSEL(SEL_COMMAND, RptEdoBanco_Window::ID_CUENTABANCO), nullptr);
    teclea(ventana, "Fecha Inic.:", "01/03/2025");
    teclea(ventana, "Fecha Final:", "31/03/2025");
  }
  // A bank movement as the bank window stores it: its voucher (income or
  // expense), the bank's ledger account taking the debit or the credit and
  // the cash account the other side, then the movement on the bank's line;
  // the voucher cancelled afterwards when asked.
  void movimiento(const std::string& fecha, const char* tipo, const char* referencia, double debe,
                  double haber, bool cancelada = false) {
    const std::string polizaid =
        poliza(fecha, debe > 0 ? 'I' : 'E', "A1",
               {{ctas::bancos, debe, haber, "Linea banco"}, {ctas::caja, haber, debe, "Linea caja"}});
    ASSERT_EQ(error(sqlf("select spimovibanco('%s', 0, '0651234987', %s, 0, '%s', 'Concepto', 'Beneficiario',"
                         " 'N', '%s', 'N', (select nummovimiento from movipolizas where referencia_pol = %s"
                         " and cuentaid = '%s'), 0)",
                         tipo, polizaid, referencia, fecha, polizaid, ctas::bancos)),
              "");
    if (cancelada) {
      ASSERT_EQ(error("select cancelapoliza(" + polizaid + ")"), "");
    }
  }
};

// The opening balance takes the movements before the range (900.00 +
// 100.00); each movement shows the balance before and after it, the
// totals no balance; the cheque goes by its number, the cancelled deposit
// not at all.
TEST_F(RptEdoBancoTest, SaldoAntesYDespuesDeCadaMovimiento) {
  previsualiza(RptEdoBanco_Window::ID_CONSULTA);
  EXPECT_TRUE(terminaEn(lineaCon("reporte.txt", "Saldo Inicial .... "), "       1,000.00"))
      << carpeta.lee("reporte.txt");
  const std::string deposito = lineaCon("reporte.txt", "REF42");
  EXPECT_EQ(deposito.substr(0, 10), "2025-03-05");
  EXPECT_NE(deposito.find("A1-000002"), std::string::npos) << deposito;
  EXPECT_TRUE(terminaEn(deposito, columnas(15, {"1,000.00", "200.00", "0.00", "1,200.00"}))) << deposito;
  EXPECT_TRUE(
      terminaEn(lineaCon("reporte.txt", "CH-00118"), columnas(15, {"1,200.00", "0.00", "50.00", "1,150.00"})))
      << carpeta.lee("reporte.txt");
  EXPECT_EQ(lineaCon("reporte.txt", "REF44"), "");
  EXPECT_TRUE(terminaEn(lineaCon("reporte.txt", "Totales"), columnas(15, {"200.00", "50.00"})));
  EXPECT_EQ(lineas("reporte.csv").size(), 3u);
  EXPECT_NE(lineaCon("reporte.csv", "CH-00118").find("\"1,150.00\",\"Poliza"), std::string::npos)
      << lineaCon("reporte.csv", "CH-00118");
}

// Without an account chosen the server says so.
TEST_F(RptEdoBancoTest, SinCuentaSeRechaza) {
  ventana->getCuentaBanco()->setCurrentItem(-1);
  ventana->handle(ventana, FXSEL(SEL_COMMAND, RptEdoBanco_Window::ID_CUENTABANCO), nullptr);
  manda(RptEdoBanco_Window::ID_CONSULTA);
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas.front().texto, "No existe la cuenta de banco \"\"");
}

// The files go to the working folder: the preview names the text it shows
// and the spreadsheet written beside it by their full paths.
TEST_F(RptEdoBancoTest, LaVistaNombraLosArchivosEscritos) {
  std::string rotulo;
  respuestas.alEjecutar([&](FXDialogBox& dialogo) {
    if (auto* vista = dynamic_cast<Preview_Window*>(&dialogo))
      rotulo = vista->getArchivos()->getText().text();
    return 0u;
  });
  manda(RptEdoBanco_Window::ID_CONSULTA);
  EXPECT_EQ(rotulo, "Archivos: " + carpeta.ruta() + "/reporte.txt, " + carpeta.ruta() + "/reporte.csv");
}

}  // namespace
