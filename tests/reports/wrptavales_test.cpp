#include "reports/wrptavales.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lineacsv.h"
#include "reportebd.h"
#include "support/ventanas.h"

namespace {

// Member 0001 living at "Av. Universidad, 3000", postal code 04510, with a
// loan, no spouse and one guarantor whose given names hold a comma.
class RptAvalesTest : public ReporteBDTest<RptAvales_Window> {
protected:
  void SetUp() override {
    ReporteBDTest::SetUp();
    if (HasFatalFailure()) return;
    const long prestamo = otorgaPrestamo("F", "PR00000001");
    ejecuta(sqlf(
        "insert into estadomex (claveestadomex, nombreestadomex) values ('CDM', 'CIUDAD DE MEXICO');"
        "insert into ciudadmex (estadomexid, claveciudadmex, nombreciudadmex)"
        "  select max(estadomexid), '0001', 'COYOACAN' from estadomex;"
        "insert into tipoasentamiento (asentamiento) values ('Colonia');"
        "insert into colonia (ciudadmexid, nombrecolonia, cp, tipoasentamientoid)"
        "  select max(ciudadmexid), 'Ciudad Universitaria', 4510, (select max(tipoasentamientoid)"
        "  from tipoasentamiento) from ciudadmex;"
        "insert into domicilio (ciudadmexid, sujetoid, calle, numero_ext, codpostal, coloniaid)"
        "  select c.ciudadmexid, s.sujetoid, 'Av. Universidad, 3000', '3000', 04510, c.coloniaid"
        "  from colonia c, socio s;"
        "insert into sujeto (paterno, nombre, curp) values ('Lopez', 'Maria, Jose', 'LOMA800101MDFPRR09');"
        "insert into avales (prestamoid, sujetoid, porcentajeavala, relacionconsocio, noaval)"
        "  select %li, max(sujetoid), 100, 'HERMANA', 1 from sujeto;",
        prestamo));
    abre();
  }
};

// 70 fields per line as a spreadsheet reads them; the header's eleventh name
// after 16 blanks, the data line's after 19, inside the field, so the
// guarantor's name at that place keeps its comma; the member's key as text;
// the postal code as a number; the missing spouse as age 0.000000 and a
// blank birth date; a comma in a text quotes it.
TEST_F(RptAvalesTest, CadaLineaTieneSusSetentaCampos) {
  manda(RptAvales_Window::ID_IMPRIME);
  EXPECT_TRUE(respuestas.cajas.empty());
  const std::vector<std::string> archivo = lineas(carpeta.lee("reporte.csv"));
  ASSERT_EQ(archivo.size(), 2u);
  const std::vector<std::string> encabezado = camposCsv(archivo[0]);
  const std::vector<std::string> datos = camposCsv(archivo[1]);
  ASSERT_EQ(encabezado.size(), 70u);
  ASSERT_EQ(datos.size(), 70u) << archivo[1];
  EXPECT_EQ(encabezado[10], std::string(16, ' ') + "fecha_nacimiento");
  EXPECT_EQ(datos[10], std::string(19, ' ') + std::string(10, ' '));
  EXPECT_EQ(datos[2], "'0001");
  EXPECT_EQ(datos[14], "Av. Universidad, 3000");
  EXPECT_NE(archivo[1].find(",\"Av. Universidad, 3000\","), std::string::npos);
  EXPECT_EQ(datos[17], "Ciudad Universitaria");
  EXPECT_EQ(datos[18], "4510");
  EXPECT_EQ(datos[22], "PR00000001");
  EXPECT_EQ(datos[23], "01/01/2027");
  EXPECT_EQ(datos[24], "10000.000000");
  EXPECT_EQ(datos[27], "          ");
  EXPECT_EQ(datos[32], "");
  EXPECT_EQ(datos[37], "0.000000");
  EXPECT_EQ(datos[38], "          ");
  EXPECT_EQ(datos[40], std::string(19, ' ') + "Maria, Jose");
  EXPECT_EQ(datos[41], "Lopez");
  EXPECT_EQ(datos[47], "0");
  EXPECT_EQ(datos[48], "LOMA800101MDFPRR09");
  EXPECT_EQ(datos[50], std::string(19, ' '));
  EXPECT_EQ(datos[57], "0");
  EXPECT_EQ(carpeta.bitacora(), "lpr\t-l\treporte.csv\n");
}

}  // namespace
