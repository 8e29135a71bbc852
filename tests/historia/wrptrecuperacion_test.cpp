#include "reports/wrptrecuperacion.h"

#include <gtest/gtest.h>

#include <string>

#include "historia/cajaendia.h"
#include "reports/reportebd.h"
#include "support/ventanas.h"

namespace {

// Three loans of 10,000.00 at 24 % (arrears 36 %, VAT 16 %), 12 monthly
// instalments from 01/02/2025 (1: 745.60 of capital, 200.00 of interest;
// 2: 760.51 and 185.09), paid out at the counter on 01/01/2025; PR00000003
// moved from type "F" to "I" on 15/02/2025. Each pays at the counter all
// it owes, instalments 1 and 2, in March: arrears on instalment 1 since
// 01/02 and on instalment 2 since 01/03, capital x days x 36 / 36000 each
// rounded, and VAT 16 % of each instalment's interest and arrears.
// - PR00000001 on 01/03: arrears 745.60 x 28 / 1000 = 20.8768 -> 20.88;
//   VAT 32.00 + 3.34 + 29.61 = 64.95.
// - PR00000002 on 02/03: 745.60 x 29 / 1000 = 21.6224 -> 21.62 and 760.51
//   x 1 / 1000 = 0.76, 22.38; VAT 32.00 + 3.46 + 29.61 + 0.12 = 65.19.
// - PR00000003 on 03/03, under "I": 745.60 x 30 / 1000 = 22.368 -> 22.37
//   and 760.51 x 2 / 1000 = 1.52, 23.89; VAT 32.00 + 3.58 + 29.61 + 0.24 =
//   65.43.
// Each paid capital 1,506.11 and interest 385.09.
class RptRecuperacionTest : public ReporteBDTest<RptRecuperacion_Window, CajaEnDiaTest> {
protected:
  void SetUp() override {
    ReporteBDTest::SetUp();
    if (HasFatalFailure()) return;
    enDia("2025-01-01");
    long prestamos[3];
    for (int i = 0; i < 3; ++i) {
      const std::string referencia = "PR0000000" + std::to_string(i + 1);
      prestamos[i] = otorgaPrestamoEn(2025, "F", referencia.c_str());
      desembolsa(referencia.c_str());
    }
    enDia("2025-02-15");
    ASSERT_EQ(error(sqlf("select cambiartipo(%li, 'F', 'I')", prestamos[2])), "");
    for (int i = 0; i < 3; ++i) {
      enDia("2025-03-0" + std::to_string(i + 1));
      pagaLoQueDebe(prestamos[i]);
    }
    enDia("");
    abre();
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
  const std::string texto = imprime("01/03/2025", "31/03/2025");
  const size_t f = texto.find(suma("F", "3,012.22", "770.18", "43.26", "130.14"));
  const size_t i = texto.find(suma("I", "1,506.11", "385.09", "23.89", "65.43"));
  const size_t total = texto.find(suma("Total General ....", "4,518.33", "1,155.27", "67.15", "195.57"));
  ASSERT_NE(f, std::string::npos) << texto;
  ASSERT_NE(i, std::string::npos) << texto;
  ASSERT_NE(total, std::string::npos) << texto;
  EXPECT_LT(texto.find("PR00000002"), f);
  EXPECT_LT(f, texto.find("PR00000003"));
  EXPECT_LT(texto.find("PR00000003"), i);
  EXPECT_EQ(i + suma("I", "1,506.11", "385.09", "23.89", "65.43").size(), total);
  EXPECT_EQ(texto.find("TOTALES"), std::string::npos);
  EXPECT_EQ(carpeta.lee("reporte.csv"),
            "\"Referencia\",\"Socio\",\"Nombre\",\"TP\",\"Capital\",\"Interes\",\"Moratorio\",\"IVA\"\n"
            "\"PR00000001\",\"'0001\",\"Juan Perez\",F,1506.110000,385.090000,20.880000,64.950000\n"
            "\"PR00000002\",\"'0001\",\"Juan Perez\",F,1506.110000,385.090000,22.380000,65.190000\n"
            "\"PR00000003\",\"'0001\",\"Juan Perez\",I,1506.110000,385.090000,23.890000,65.430000\n");
  EXPECT_EQ(carpeta.bitacora(), "lpr\treporte.txt\n");
}

// A period without payments: a blank type's zero subtotal and zero total.
TEST_F(RptRecuperacionTest, SinCobrosTotalesEnCero) {
  const std::string texto = imprime("01/04/2025", "30/04/2025");
  EXPECT_NE(texto.find(suma(" ", "0.00", "0.00", "0.00", "0.00") +
                       suma("Total General ....", "0.00", "0.00", "0.00", "0.00")),
            std::string::npos)
      << texto;
}

}  // namespace
