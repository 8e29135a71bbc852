#include "reports/wrptedobanco.h"

#include <gtest/gtest.h>

#include <string>

#include "banks/catalogo_bancos.h"
#include "foundation/wpreview.h"
#include "reportecontable.h"

namespace {

// Account "0651234987" on the BBVA ledger account with an initial balance
// of 900.00: a deposit of 100.00 in February, then in March a deposit of
// 200.00 (cheque series CH, number 42) and a cheque of 50.00, and a
// cancelled deposit.
class RptEdoBancoTest : public ReporteContableTest<RptEdoBanco_Window> {
protected:
  void SetUp() override {
    ReporteContableTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(
        "insert into tipomovibanco values ('01', 'Deposito', '+'), ('02', 'Cheque', '-');"
        "insert into banco (no_cuenta, cuentaid, banco, saldo_inicial, serie, nocheque)"
        "  values ('0651234987', '1-01-02-01-00-00-00', 'BBVA', 900, 'CH', 118)");
    movimiento("2025-02-10", "01", 40, 100, 0);
    movimiento("2025-03-05", "01", 42, 200, 0);
    movimiento("2025-03-09", "02", 43, 0, 50);
    movimiento("2025-03-07", "01", 44, 999, 0, true);
    Catalogo::LoadBancos();
    abre();
    ventana->getCuentaBanco()->setCurrentItem(0);
    ventana->handle(ventana, FXSEL(SEL_COMMAND, RptEdoBanco_Window::ID_CUENTABANCO), nullptr);
    teclea(ventana, "Fecha Inic.:", "01/03/2025");
    teclea(ventana, "Fecha Final:", "31/03/2025");
  }
  // A bank movement and its voucher: the bank's ledger account takes the
  // debit or the credit, the cash account the other side.
  void movimiento(const std::string& fecha, const char* tipo, int consecutivo, double debe, double haber,
                  bool cancelada = false) {
    const std::string polizaid = poliza(
        fecha, debe > 0 ? 'I' : 'E', "A1",
        {{ctas::bancos, debe, haber, "Linea banco"}, {ctas::caja, haber, debe, "Linea caja"}}, cancelada);
    ejecuta(
        "insert into movibanco (tipomovibancoid, no_cuenta, polizaid, consecutivo, serie, referenciamovi, "
        "concepto, beneficiario, fecha_pen, movipolizaid) select '" +
        std::string(tipo) + "', '0651234987', " + polizaid + ", " + std::to_string(consecutivo) +
        ", 'CH', 'REF" + std::to_string(consecutivo) + "', 'Concepto', 'Beneficiario', '" + fecha +
        "', nummovimiento from movipolizas where referencia_pol = " + polizaid + " and cuentaid = '" +
        ctas::bancos + "'");
  }
};

// The opening balance takes the movements before the range; each movement
// shows the balance before and after it, the totals no balance.
TEST_F(RptEdoBancoTest, SaldoAntesYDespuesDeCadaMovimiento) {
  previsualiza(RptEdoBanco_Window::ID_CONSULTA);
  EXPECT_TRUE(terminaEn(lineaCon("reporte.txt", "Saldo Inicial .... "), "       1,000.00"))
      << carpeta.lee("reporte.txt");
  const std::string deposito = lineaCon("reporte.txt", "REF42");
  EXPECT_EQ(deposito.substr(0, 10), "2025-03-05");
  EXPECT_NE(deposito.find("CH-000042"), std::string::npos) << deposito;
  EXPECT_TRUE(terminaEn(deposito, columnas(15, {"1,000.00", "200.00", "0.00", "1,200.00"}))) << deposito;
  EXPECT_TRUE(
      terminaEn(lineaCon("reporte.txt", "REF43"), columnas(15, {"1,200.00", "0.00", "50.00", "1,150.00"})));
  EXPECT_EQ(lineaCon("reporte.txt", "REF44"), "");
  EXPECT_TRUE(terminaEn(lineaCon("reporte.txt", "Totales"), columnas(15, {"200.00", "50.00"})));
  EXPECT_EQ(lineas("reporte.csv").size(), 3u);
  EXPECT_NE(lineaCon("reporte.csv", "REF43").find("\"1,150.00\",\"Poliza"), std::string::npos)
      << lineaCon("reporte.csv", "REF43");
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
