#include "reports/wrptavisos.h"

#include <gtest/gtest.h>

#include <string>

#include "reportebd.h"
#include "support/ventanas.h"

namespace {

// A loan left with two instalments of 1,000.00 capital and 40.00 interest,
// due on 1 and 7 March 2027, a notice sent about it on 10 March and one
// guarantor.
class RptAvisosTest : public ReporteBDTest<RptAvisos_Window> {
protected:
  void SetUp() override {
    ReporteBDTest::SetUp();
    if (HasFatalFailure()) return;
    const long prestamo = otorgaPrestamo("F", "PR00000001");
    ejecuta(
        sqlf("delete from amortizaciones where prestamoid = %li and numamortizacion > 2;"
             "update amortizaciones set importeamortizacion = 1000, interesnormal = 40,"
             "  fechadepago = case numamortizacion when 1 then date '2027-03-01' else date '2027-03-07' end"
             "  where prestamoid = %li;"
             "insert into tipoaviso (descripciontipoaviso, procedimientoaimprimir, diainicial, diafinal, "
             "clasificacion)"
             "  values ('Primer aviso', 'avisouno', 1, 30, 'A');"
             "insert into aviso (tipoavisoid, prestamoid, fechaenvio, diasatrasoprestamo)"
             "  select max(tipoavisoid), %li, '2027-03-10', 9 from tipoaviso;"
             "insert into sujeto (paterno, nombre) values ('Lopez', 'Maria');"
             "insert into avales (prestamoid, sujetoid, porcentajeavala, relacionconsocio, noaval)"
             "  select %li, max(sujetoid), 100, 'HERMANA', 1 from sujeto;",
             prestamo, prestamo, prestamo, prestamo));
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

// Capital 2,000.00, interest 80.00, arrears 12.00 (9 and 3 days at 36 %)
// and VAT 14.72 make "Total Pago" 2,106.72; the two instalments due are a
// count, 2 in both files, never an amount.
TEST_F(RptAvisosTest, ElAvisoMuestraLoQueSeDebiaAlEnviarlo) {
  const std::string texto = imprime("01/03/2027", "31/03/2027");
  EXPECT_NE(texto.find(FXStringFormat("%-18s %-40.40s %8s %9li %12s %12s %12s %10.10s\r\n", "0001",
                                      "Juan Perez", "2", 9L, "10,000.00", "2,000.00", "80.00", "10/03/2027")
                           .text()),
            std::string::npos)
      << texto;
  const std::string csv = carpeta.lee("reporte.csv");
  EXPECT_NE(
      csv.find("\n\"'0001\",\"Juan Perez\",\"\",\"Primer aviso\",\"2\",\"10,000.00\",\"10,000.00\","
               "\"2,080.00\",    9,\"10/03/2027\",\"2,000.00\",\"80.00\",\"12.00\",\"14.72\",\"2,106.72\","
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
