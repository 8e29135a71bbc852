#include "reports/wrpthistorialsocios.h"

#include <gtest/gtest.h>

#include <string>

#include "reportebd.h"
#include "support/ventanas.h"

namespace {

// A loan payment at the cash desk: receipt 42 of series A1 posted with
// voucher 7 on 1 March 2027.
class RptHistorialSociosTest : public ReporteBDTest<RptHistorialSocios_Window> {
protected:
  void SetUp() override {
    ReporteBDTest::SetUp();
    if (HasFatalFailure()) return;
    ejecutaArchivo("db/demo/30-cuentas.sql");
    const long prestamo = otorgaPrestamo("F", "PR00000001");
    ejecuta(sqlf(
        "insert into polizas (serie, numero_poliza, ejercicio, periodo, fecha, tipo_poliza, concepto_poliza)"
        "  values ('A1', 7, 2027, 3, '2027-03-01', 'I', 'Abono a prestamo PR00000001');"
        "insert into movipolizas (referencia_pol, cuentaid, debe, haber)"
        "  select max(polizaid), '1-01-01-01-00-00-00', 1234.50, 0 from polizas union all"
        "  select max(polizaid), '2-01-01-01-00-00-00', 0, 1234.50 from polizas;"
        "insert into movicaja (socioid, tipomovimientoid, polizaid, referenciacaja, seriecaja, movipolizaid,"
        "  prestamoid, fecha, debe)"
        "  select %li, 'PR', max(referencia_pol), 42, 'A1', min(nummovimiento), %li, '2027-03-01', 1234.50"
        "  from movipolizas;",
        socioId, prestamo));
    abre();
    teclea(ventana, "Clave Socio:", "0001");
    teclea(ventana, "Credito:", "PR00000001");
    teclea(ventana, "Fecha Corte:", "31/03/2027");
  }
};

// Receipt and voucher print with six digits, the debit as money; the
// spreadsheet file carries the same movement.
TEST_F(RptHistorialSociosTest, ImprimeCadaMovimientoDelPrestamo) {
  manda(RptHistorialSocios_Window::ID_IMPRIME);
  EXPECT_TRUE(respuestas.cajas.empty());
  const std::string texto = carpeta.lee("reporte.txt");
  EXPECT_NE(texto.find(FXStringFormat("000042 A1 000007 PR 01/03/2027 %-33.33s %-33s %15s %15s\r\n",
                                      "Abono a prestamo PR00000001", "", "1,234.50", "0.00")
                           .text()),
            std::string::npos)
      << texto;
  EXPECT_EQ(carpeta.lee("reporte.csv"),
            "\"Referencia\",\"Serie\",\"Poliza\",\"     Fecha\",\"                      Concepto\","
            "\"                          Tipo\",\"Debe\",Haber\n"
            "\"42\",\"A1\",\"7\",\"01/03/2027\",\"Abono a prestamo PR00000001\",\"\",1234.50,0.00\n");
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
