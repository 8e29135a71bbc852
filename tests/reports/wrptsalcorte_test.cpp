#include "reports/wrptsalcorte.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "foundation/currency.h"
#include "reportebd.h"
#include "support/sucursales.h"
#include "support/ventanas.h"

namespace {

// Two loans of member 0001: PR00000001 with instalments from 1 February
// 2027 and PR00000002, granted the same day, whose first instalment falls
// due on 1 June 2027.
class RptSalCorteTest : public ReporteBDTest<RptSalCorte_Window> {
protected:
  void SetUp() override {
    ReporteBDTest::SetUp();
    if (HasFatalFailure()) return;
    vencido = otorgaPrestamo("F", "PR00000001");
    valor(sqlf(
        "select "
        "spiprestamos('PR00000002',5000,5000,12,'2027-01-01','2028-06-01','F',24,36,%li,0,1,1,'2027-06-01',"
        "'HIP',0,'VIG','CON',1,2,0,NULL,0,0,0,0,0,0,'2027-01-01','N',0,0,0,0)",
        socioId));
    abre();
    teclea(ventana, "Fecha Corte:", "15/04/2027");
  }
  std::string imprime() {
    manda(RptSalCorte_Window::ID_IMPRIME);
    return carpeta.lee("reporte.txt");
  }
  // The dues column of the loan on the date, as the report writes money.
  std::string debe(const char* columna, const char* fecha) const {
    return Dinero::deTexto(valor(sqlf("select %s from spscalculopagod(%li,'%s')", columna, vencido, fecha)))
        .texto();
  }

  long vencido = 0;
};

// The overdue loan's dues are those of spscalculopagod on the cut-off,
// "Total Pago" their sum, "Venc." the instalments due; "Solo Vencidos:"
// leaves the loan not yet due out.
TEST_F(RptSalCorteTest, LosAdeudosSonLosDelCalculoDePagoALaFecha) {
  for (bool soloVencidos : {false, true}) {
    SCOPED_TRACE(soloVencidos ? "solo vencidos" : "todos");
    ventana->getSoloVencidos()->setCheck(soloVencidos);
    const std::string texto = imprime();
    EXPECT_TRUE(respuestas.cajas.empty());
    const std::string csv = carpeta.lee("reporte.csv");
    const std::string total =
        Dinero::deTexto(
            valor(sqlf("select capital + interes + moratorio + iva from spscalculopagod(%li,'2027-04-15')",
                       vencido)))
            .texto();
    const std::string adeudos = "\"3\",\"" + debe("vencidas", "2027-04-15") + "\",\"" +
                                debe("capital", "2027-04-15") + "\",\"" + debe("interes", "2027-04-15") +
                                "\",\"" + debe("moratorio", "2027-04-15") + "\",\"" +
                                debe("iva", "2027-04-15") + "\",\"" + total + "\",\" \",";
    EXPECT_EQ(valor(sqlf("select amortizacion from spscalculopagod(%li,'2027-04-15')", vencido)), "3")
        << "las amortizaciones vencidas son una cuenta, no un importe";
    EXPECT_NE(csv.find("\"'0001\",\"'PR00000001\",\"Juan Perez\",\"01/01/2027\",\"01/01/2028\",\"10,000.00\","
                       "\"10,000.00\",73," +
                       adeudos),
              std::string::npos)
        << csv;
    EXPECT_EQ(csv.find("PR00000002") != std::string::npos, !soloVencidos) << csv;
    EXPECT_EQ(texto.find("PR00000002") != std::string::npos, !soloVencidos);
    const std::string monto = soloVencidos ? "10,000.00" : "15,000.00";
    EXPECT_NE(texto.find(std::string(71, ' ') + "Totales ........ " + std::string(15 - monto.size(), ' ') +
                         monto + " " + std::string(15 - monto.size(), ' ') + monto + "\r\n"),
              std::string::npos)
        << texto;
  }
}

// A range without loans prints the zero totals and a CSV of the header;
// heading line 4 is one printed line; the spooler gets "-l reporte.txt".
TEST_F(RptSalCorteTest, SinPrestamosImprimeTotalesEnCero) {
  teclea(ventana, "Del Socio:", "9000");
  teclea(ventana, "Al Socio:", "9999");
  const std::string texto = imprime();
  EXPECT_NE(texto.find(std::string(133, '-') + "\r\n" + std::string(71, ' ') + "Totales ........ " +
                       std::string(11, ' ') + "0.00 " + std::string(11, ' ') + "0.00\r\n"),
            std::string::npos)
      << texto;
  EXPECT_NE(texto.find("Saldo Atraso\r\n" + std::string(133, '-') + "\r\n"), std::string::npos) << texto;
  EXPECT_EQ(carpeta.lee("reporte.csv").find('\n'), carpeta.lee("reporte.csv").size() - 1);
  EXPECT_EQ(carpeta.bitacora(), "lpr\t-l\treporte.txt\n");
}

// Without a cut-off date the server's refusal is shown and nothing printed.
TEST_F(RptSalCorteTest, SinFechaSeMuestraElRechazo) {
  teclea(ventana, "Fecha Corte:", "");
  imprime();
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_NE(respuestas.cajas[0].texto.find("Debe indicar la fecha de corte"), std::string::npos);
  EXPECT_NE(access("reporte.txt", F_OK), 0);
}

// Consolidated, the other branch's loan comes with its dues on its own
// instalments (3,000.00 due 45 days, arrears at 36 %), by member key.
TEST_F(RptSalCorteTest, ConsolidadoSumaLasSucursales) {
  ejecuta(sqlDosSucursales(nombreBase, std::getenv("PGHOST")));
  ejecuta(
      "insert into norte.tipoprestamo (tipoprestamoid, desctipoprestamo, montominimo, montomaximo, estatus,"
      "  plazomaximo, avalesminimos) values ('F', 'Pagos fijos', 1000, 50000, 1, 396, 0);"
      "insert into norte.prestamos (tipoprestamoid, socioid, referenciaprestamo, montoprestamo, "
      "saldoprestamo,"
      "  numero_de_amor, fecha_otorga, fecha_vencimiento, tasa_normal, tasa_moratoria)"
      "  select 'F', min(socioid), 'NO00000001', 3000, 3000, 1, '2027-01-01', '2027-03-01', 24, 36"
      "  from norte.socio;"
      "insert into norte.amortizaciones (prestamoid, numamortizacion, fechadepago, importeamortizacion)"
      "  select prestamoid, 1, '2027-03-01', 3000 from norte.prestamos;");
  ventana->getConsolidado()->setCheck(true);
  const std::string texto = imprime();
  EXPECT_TRUE(respuestas.cajas.empty());
  EXPECT_NE(texto.find("REPORTE DE CARTERA DE PRESTAMOS A LA FECHA CONSOLIDADO"), std::string::npos);
  const std::string csv = carpeta.lee("reporte.csv");
  const size_t norte = csv.find(
      "\"'00020000001\",\"'NO00000001\",\"Juan Carlos López Mendoza\",\"01/01/2027\",\"01/03/2027\","
      "\"3,000.00\",\"3,000.00\",45,\"1\",\"3,000.00\",\"3,000.00\",\"0.00\",\"135.00\",\"0.00\","
      "\"3,135.00\",");
  EXPECT_NE(norte, std::string::npos) << csv;
  EXPECT_LT(csv.find("PR00000002"), norte);
  EXPECT_NE(texto.find("18,000.00       18,000.00\r\n"), std::string::npos) << texto;
}

}  // namespace
