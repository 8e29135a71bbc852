#include "reports/wrpthistorialsocios.h"

#include <gtest/gtest.h>

#include <string>

#include "historia/cajaendia.h"
#include "reports/reportebd.h"
#include "support/ventanas.h"

namespace {

// A loan's movements at the counter, each on its day: 10,000.00 granted
// and paid out in cash on 1 January 2027 (12 instalments from 1 February,
// the first of 745.60 of capital, 200.00 of interest and 32.00 of VAT,
// the second of 760.51, 185.09 and 29.61), instalment 1 paid on its day,
// 977.60, and instalment 2 on its day, 975.21, after the cut-off of 28
// February.
class RptHistorialSociosTest : public ReporteBDTest<RptHistorialSocios_Window, CajaEnDiaTest> {
protected:
  void SetUp() override {
    ReporteBDTest::SetUp();
    if (HasFatalFailure()) return;
    enDia("2027-01-01");
    const long prestamo = otorgaPrestamoEn(2027, "F", "PR00000001");
    desembolsa("PR00000001");
    enDia("2027-02-01");
    paga(prestamo, "745.60", "200.00", "32.00");
    enDia("2027-03-01");
    paga(prestamo, "760.51", "185.09", "29.61");
    enDia("");
    abre();
    teclea(ventana, "Clave Socio:", "0001");
    teclea(ventana, "Credito:", "PR00000001");
    teclea(ventana, "Fecha Corte:", "28/02/2027");
  }
};

// Receipt and voucher print with six digits (receipts 1 and 2 of the
// counter's series, each the first cash voucher of its month), the debit
// and the credit as money, in the order they were made; the payment of 1
// March is past the cut-off. The spreadsheet file carries the same
// movements.
TEST_F(RptHistorialSociosTest, ImprimeCadaMovimientoDelPrestamo) {
  manda(RptHistorialSocios_Window::ID_IMPRIME);
  EXPECT_TRUE(respuestas.cajas.empty());
  const std::string texto = carpeta.lee("reporte.txt");
  const std::string movimientos =
      std::string(FXStringFormat("000001 CA 000001 RM 01/01/2027 %-33.33s %-33s %15s %15s\r\n",
                                 "Poliza Aut. de caja", "Desembolso", "0.00", "10,000.00")
                      .text()) +
      FXStringFormat("000002 CA 000001 00 01/02/2027 %-33.33s %-33s %15s %15s\r\n", "Poliza Aut. de caja",
                     "Abono a prestamo", "977.60", "0.00")
          .text();
  EXPECT_NE(texto.find(movimientos), std::string::npos) << texto;
  EXPECT_EQ(texto.find("01/03/2027"), std::string::npos) << texto;
  EXPECT_EQ(carpeta.lee("reporte.csv"),
            "\"Referencia\",\"Serie\",\"Poliza\",\"     Fecha\",\"                      Concepto\","
            "\"                          Tipo\",\"Debe\",Haber\n"
            "\"1\",\"CA\",\"1\",\"01/01/2027\",\"Poliza Aut. de caja\",\"Desembolso\",0.00,10000.00\n"
            "\"2\",\"CA\",\"1\",\"01/02/2027\",\"Poliza Aut. de caja\",\"Abono a prestamo\",977.60,0.00\n");
  EXPECT_EQ(muestra(ventana, "Clave Socio:"), "0001");
  EXPECT_EQ(carpeta.bitacora(), "lpr\t-l\treporte.txt\n");
}

// A consultation leaves the three fields empty for the next member.
TEST_F(RptHistorialSociosTest, LaConsultaVaciaLosCampos) {
  respuestas.alEjecutar([](FXDialogBox&) { return 0u; });
  manda(RptHistorialSocios_Window::ID_CONSULTA);
  EXPECT_TRUE(respuestas.cajas.empty());
  for (const char* campo : {"Clave Socio:", "Credito:", "Fecha Corte:"}) {
    EXPECT_EQ(muestra(ventana, campo), "") << campo;
    EXPECT_EQ(ventana->parametro(campo), "") << campo;
  }
}

// Without a member there is no loan to search: the box, and the loan
// field as it was.
TEST_F(RptHistorialSociosTest, BuscarPrestamoPideElSocio) {
  teclea(ventana, "Clave Socio:", "");
  manda(RptHistorialSocios_Window::ID_PRESTAMO);
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].titulo, "Error");
  EXPECT_EQ(respuestas.cajas[0].texto, "Debe capturar primeramente el socio.");
  EXPECT_EQ(ventana->parametro("Credito:"), "PR00000001");
}

}  // namespace
