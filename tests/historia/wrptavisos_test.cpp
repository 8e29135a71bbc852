#include "reports/wrptavisos.h"

#include <gtest/gtest.h>

#include <string>

#include "historia/cajaendia.h"
#include "reports/reportebd.h"
#include "support/ventanas.h"

namespace {

// A loan of 10,000.00 granted and paid out in cash on 1 January 2027, each
// step on its day (tests/historia/conreloj): 12 instalments from 1
// February, the first of 745.60 of capital and 200.00 of interest, the
// second of 760.51 and 185.09, neither paid. On 10 March a notice is sent
// about it, 37 days overdue, and it has one guarantor.
class RptAvisosTest : public ReporteBDTest<RptAvisos_Window, CajaEnDiaTest> {
protected:
  void SetUp() override {
    ReporteBDTest::SetUp();
    if (HasFatalFailure()) return;
    enDia("2027-01-01");
    const long prestamo = otorgaPrestamoEn(2027, "F", "PR00000001");
    desembolsa("PR00000001");
    ejecuta(
        "insert into tipoaviso (descripciontipoaviso, procedimientoaimprimir, diainicial, diafinal, "
        "clasificacion) values ('Primer aviso', 'avisouno', 1, 60, 'A');"
        "insert into sujeto (paterno, nombre) values ('Lopez', 'Maria')");
    ASSERT_EQ(
        error(sqlf("select spiaval(%li, null, (select max(sujetoid) from sujeto), 100, 'HERMANA', 0, 1, null,"
                   " null)",
                   prestamo)),
        "");
    enDia("2027-03-10");
    ASSERT_EQ(
        error(sqlf("select spiaviso((select max(tipoavisoid) from tipoaviso), %li, '10/03/2027', null, 37,"
                   " 2, 1506.11, 385.09, '', '1')",
                   prestamo)),
        "");
    enDia("");
    abre();
  }
  std::string imprime(const char* desde, const char* hasta) {
    teclea(ventana, "Fecha Inic.:", desde);
    teclea(ventana, "Fecha Final:", hasta);
    manda(RptAvisos_Window::ID_IMPRIME);
    EXPECT_TRUE(respuestas.cajas.empty());
    return carpeta.lee("reporte.txt");
  }
};

// What the loan owed on the day the notice was sent: capital 745.60 +
// 760.51 = 1,506.11, interest 200.00 + 185.09 = 385.09, arrears 745.60 x
// 37 days x 36 % / 360 = 27.5872 -> 27.59 and 760.51 x 9 x 0.001 =
// 6.84459 -> 6.84 (34.43), VAT 32.00 + 29.61 on the interest and 4.41 +
// 1.09 on the arrears (67.11): "Total Pago" 1,992.74. The two instalments
// due are a count, 2 in both files, never an amount.
TEST_F(RptAvisosTest, ElAvisoMuestraLoQueSeDebiaAlEnviarlo) {
  const std::string texto = imprime("01/03/2027", "31/03/2027");
  EXPECT_NE(texto.find(FXStringFormat("%-18s %-40.40s %8s %9li %12s %12s %12s %10.10s\r\n", "0001",
                                      "Juan Perez", "2", 37L, "10,000.00", "1,506.11", "385.09", "10/03/2027")
                           .text()),
            std::string::npos)
      << texto;
  const std::string csv = carpeta.lee("reporte.csv");
  EXPECT_NE(
      csv.find("\n\"'0001\",\"Juan Perez\",\"\",\"Primer aviso\",\"2\",\"10,000.00\",\"10,000.00\","
               "\"1,891.20\",   37,\"10/03/2027\",\"1,506.11\",\"385.09\",\"34.43\",\"67.11\",\"1,992.74\","
               "\" \",\"\",\"Maria Lopez\",\"\",\"\",\"\",\"Pagos fijos\" \n"),
      std::string::npos)
      << csv;
  EXPECT_EQ(carpeta.bitacora(), "lpr\t-l\treporte.txt\n");
}

// A period without notices: the headings, the blank line under them, the
// closing dashes and the form feed; the CSV file holds its header alone.
TEST_F(RptAvisosTest, SinAvisosSoloEncabezados) {
  const std::string texto = imprime("01/04/2027", "30/04/2027");
  EXPECT_NE(texto.find("Envio\r\n" + std::string(133, '-') + "\r\n\r\n" + std::string(133, '-') + "\r\n\f"),
            std::string::npos)
      << texto;
  const std::string csv = carpeta.lee("reporte.csv");
  EXPECT_EQ(csv.find('\n'), csv.size() - 1);
  EXPECT_EQ(csv.substr(csv.size() - 15), "\"TipoCredito\" \n");
}

}  // namespace
