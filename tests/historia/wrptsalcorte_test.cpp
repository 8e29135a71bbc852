#include "reports/wrptsalcorte.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "historia/prestamosde2026.h"
#include "reports/reportebd.h"
#include "support/ventanas.h"

namespace {

// The member's loans of 2026 (historia/prestamosde2026.h) at a cut-off.
class RptSalCorteTest : public ReporteBDTest<RptSalCorte_Window, PrestamosDe2026Test> {
protected:
  void SetUp() override {
    ReporteBDTest::SetUp();
    if (HasFatalFailure()) return;
    abre();
  }
  std::string imprime(const char* corte) {
    teclea(ventana, "Fecha Corte:", corte);
    manda(RptSalCorte_Window::ID_IMPRIME);
    return carpeta.lee("reporte.txt");
  }
  // A loan's row of the file: member, loan, name, grant, maturity, amount
  // and balance, then days overdue, instalments due, what they amount to,
  // the capital, interest, arrears, VAT and total due and the last
  // payment.
  static std::string fila(const char* socio, const char* prestamo, const char* nombre, const char* saldo,
                          const char* adeudos) {
    return std::string("\"'") + socio + "\",\"'" + prestamo + "\",\"" + nombre +
           "\",\"01/01/2026\",\"01/01/2027\",\"10,000.00\",\"" + saldo + "\"," + adeudos + ",";
  }
  // The totals line under the rule: amounts and balances.
  static std::string totales(const std::string& monto, const std::string& saldo) {
    return std::string(71, ' ') + "Totales ........ " + std::string(15 - monto.size(), ' ') + monto + " " +
           std::string(15 - saldo.size(), ' ') + saldo + "\r\n";
  }
};

// 15/03: PR00000001 up to date (8,493.89 owing nothing due); PR00000002
// owes instalment 2 for 14 days: 760.51, 185.09 of interest, arrears
// 760.51 x 14 x 36 / 36000 = 10.6471 -> 10.65, VAT 185.09 x 16 % =
// 29.6144 -> 29.61 plus 10.65 x 16 % = 1.704 -> 1.70: 31.31, in all
// 987.56; PR00000003 instalments 1 (42 days) and 2 (14 days): 1,506.11,
// 200.00 + 185.09, arrears 745.60 x 42 x 0.001 = 31.3152 -> 31.32 and
// 10.65 (41.97), VAT 32.00 + 29.61 + 5.01 + 1.70 = 68.32, in all
// 2,001.49; two instalments of 745.60 + 200.00 and 760.51 + 185.09 amount
// to 1,891.20, one to 945.60. 31/03: PR00000003 is written off and gone; PR00000002 owes
// instalment 2 for 30 days: arrears 22.8153 -> 22.82, VAT 29.61 + 3.65,
// 1,001.68 in all. "Solo Vencidos:" leaves the loan up to date out.
TEST_F(RptSalCorteTest, LosAdeudosDeCadaPrestamoEseDia) {
  const std::string alDia =
      fila("0001", "PR00000001", "Juan Perez", "8,493.89",
           "0,\"0\",\"0.00\",\"0.00\",\"0.00\",\"0.00\",\"0.00\",\"0.00\",\"01/03/2026\"");
  const struct {
    const char* corte;
    bool soloVencidos;
    std::string segundo, tercero, monto, saldo;
  } casos[] = {
      {"15/03/2026", false,
       fila("0001", "PR00000002", "Juan Perez", "7,254.40",
            "14,\"1\",\"945.60\",\"760.51\",\"185.09\",\"10.65\",\"31.31\",\"987.56\",\"01/02/2026\""),
       fila("0001", "PR00000003", "Juan Perez", "10,000.00",
            "42,\"2\",\"1,891.20\",\"1,506.11\",\"385.09\",\"41.97\",\"68.32\",\"2,001.49\",\" \""),
       "30,000.00", "25,748.29"},
      {"15/03/2026", true,
       fila("0001", "PR00000002", "Juan Perez", "7,254.40",
            "14,\"1\",\"945.60\",\"760.51\",\"185.09\",\"10.65\",\"31.31\",\"987.56\",\"01/02/2026\""),
       fila("0001", "PR00000003", "Juan Perez", "10,000.00",
            "42,\"2\",\"1,891.20\",\"1,506.11\",\"385.09\",\"41.97\",\"68.32\",\"2,001.49\",\" \""),
       "20,000.00", "17,254.40"},
      {"31/03/2026", false,
       fila("0001", "PR00000002", "Juan Perez", "7,254.40",
            "30,\"1\",\"945.60\",\"760.51\",\"185.09\",\"22.82\",\"33.26\",\"1,001.68\",\"01/02/2026\""),
       "", "20,000.00", "15,748.29"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.corte) + (c.soloVencidos ? " solo vencidos" : ""));
    ventana->getSoloVencidos()->setCheck(c.soloVencidos);
    const std::string texto = imprime(c.corte);
    EXPECT_TRUE(respuestas.cajas.empty());
    const std::string csv = carpeta.lee("reporte.csv");
    EXPECT_EQ(csv.find(alDia) != std::string::npos, !c.soloVencidos) << csv;
    EXPECT_NE(csv.find(c.segundo), std::string::npos) << c.segundo << "\n" << csv;
    if (c.tercero.empty())
      EXPECT_EQ(csv.find("PR00000003"), std::string::npos) << csv;
    else
      EXPECT_NE(csv.find(c.tercero), std::string::npos) << c.tercero << "\n" << csv;
    EXPECT_EQ(csv.find("PR00000004"), std::string::npos) << "nunca se entrego";
    EXPECT_NE(texto.find(totales(c.monto, c.saldo)), std::string::npos) << texto;
  }
}

// A range without loans prints the zero totals and a CSV of the header;
// heading line 4 is one printed line; the spooler gets "-l reporte.txt".
TEST_F(RptSalCorteTest, SinPrestamosImprimeTotalesEnCero) {
  teclea(ventana, "Del Socio:", "9000");
  teclea(ventana, "Al Socio:", "9999");
  const std::string texto = imprime("15/03/2026");
  EXPECT_NE(texto.find(std::string(133, '-') + "\r\n" + totales("0.00", "0.00")), std::string::npos) << texto;
  EXPECT_NE(texto.find("Saldo Atraso\r\n" + std::string(133, '-') + "\r\n"), std::string::npos) << texto;
  EXPECT_EQ(carpeta.lee("reporte.csv").find('\n'), carpeta.lee("reporte.csv").size() - 1);
  EXPECT_EQ(carpeta.bitacora(), "lpr\t-l\treporte.txt\n");
}

// Without a cut-off date the server's refusal is shown and nothing printed.
TEST_F(RptSalCorteTest, SinFechaSeMuestraElRechazo) {
  imprime("");
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_NE(respuestas.cajas[0].texto.find("Debe indicar la fecha de corte"), std::string::npos);
  EXPECT_NE(access("reporte.txt", F_OK), 0);
}

// Consolidated, the other branch's loan, paid out there on 05/01/2026 and
// unpaid, owes on 15/03 what PR00000003 does (the same schedule), listed
// after this branch's by member key; the totals add its 10,000.00.
TEST_F(RptSalCorteTest, ConsolidadoSumaLasSucursales) {
  sucursalNorteConPrestamo("2026-01-05", "NO00000001");
  ventana->getConsolidado()->setCheck(true);
  const std::string texto = imprime("15/03/2026");
  EXPECT_TRUE(respuestas.cajas.empty());
  EXPECT_NE(texto.find("REPORTE DE CARTERA DE PRESTAMOS A LA FECHA CONSOLIDADO"), std::string::npos);
  const std::string csv = carpeta.lee("reporte.csv");
  const size_t norte =
      csv.find(fila("00020000001", "NO00000001", "Juan Carlos López Mendoza", "10,000.00",
                    "42,\"2\",\"1,891.20\",\"1,506.11\",\"385.09\",\"41.97\",\"68.32\",\"2,001.49\",\" \""));
  EXPECT_NE(norte, std::string::npos) << csv;
  EXPECT_LT(csv.find("PR00000003"), norte);
  EXPECT_NE(texto.find(totales("40,000.00", "35,748.29")), std::string::npos) << texto;
}

}  // namespace
