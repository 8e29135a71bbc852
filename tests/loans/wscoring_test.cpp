#include "loans/wscoring.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/parametros.h"
#include "foundation/registro.h"
#include "loans/solicitudprestamo.h"
#include "members/ventanasolicitud.h"
#include "support/empresa.h"

namespace {

// An application of 10,000.00 by Juan Perez (40, married, owns his home,
// more than 5 years there, 2 to 5 at work, 1,500.00 a month left over,
// two dependants, a good bureau rating, no land line) with one guarantor
// whose name is longer than the report's column (22, a widow, renting,
// under a year there, 1 to 2 at work, 300.00 left over, no dependants,
// no bureau history). The report is written in the test's own folder.
class ScoringTest : public VentanaSolicitudTest {
protected:
  void SetUp() override {
    VentanaSolicitudTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(
        "insert into tipoprestamo (tipoprestamoid, desctipoprestamo, estatus) values ('F', 'Fijos', 1);"
        "with p as (insert into sujeto (paterno, nombre, edad) values ('Perez', 'Juan', 40) returning "
        "sujetoid),"
        " i as (insert into solicitudingreso (nosolicitud, sujetoid, sexo, estadocivilid, tipocasaid)"
        "  select 1, sujetoid, 0, 1, 1 from p returning solicitudingresoid, sujetoid)"
        " insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta, solicitudingresoid)"
        "  select sujetoid, '01', '00010000001', '2024-05-01', solicitudingresoid from i;");
    solicitud = std::stol(consulta(
        "insert into solicitudprestamo (socioid, sujetoid, tipoprestamoid, clavefinalidad, clavegarantia, "
        "nosolicitud, abonospropuestos, montosolicitado, totalingresos, totalegresos, tiempoendomicilio, "
        "tiempoentrabajo, dependienteseconomicos, calificacionburo) select socioid, sujetoid, 'F', 'CON', "
        "'HIP', 1, 12, 10000, 3000, 1500, 3, 2, 2, 0 from socio returning solicitudprestamoid"));
    ejecuta(
        "with p as (insert into sujeto (paterno, materno, nombre, edad) values ('Hernández', 'Villanueva', "
        "'María de los Ángeles Guadalupe', 22) returning sujetoid),"
        " a as (insert into avales (sujetoid, porcentajeavala, relacionconsocio, noaval, solicitudprestamoid)"
        "  select sujetoid, 100, 'Hermana', 1, " +
        std::to_string(solicitud) +
        " from p returning avalid)"
        " insert into scoring (solicitudprestamoid, avalid, genero, estadocivil, tipovivienda, "
        "tiempoendomicilio,"
        "  tiempoentrabajo, ingresomensual, egresomensual, dependienteseconomicos, calificacionburo)"
        " select " +
        std::to_string(solicitud) + ", avalid, 1, 4, 1, 0, 1, 800, 500, 0, 2 from a");
    copiaCampo(gnombrecaja, kNombreCaja);
    gReportesLaser = 0;
    char* actual = getcwd(nullptr, 0);
    antes = actual;
    free(actual);
    ASSERT_EQ(chdir(dir.c_str()), 0);
  }
  void TearDown() override {
    if (!antes.empty()) {
      EXPECT_EQ(chdir(antes.c_str()), 0);
    }
    VentanaSolicitudTest::TearDown();
  }

  cSolicitudPrestamo aplicacion() const {
    cSolicitudPrestamo s;
    s.setSolicitudPrestamoID(solicitud);
    s.setMontoSolicitado(10000);
    return s;
  }

  std::vector<std::string> reporte() const {
    std::ifstream archivo(dir + "/reporte.txt");
    std::vector<std::string> lineas;
    for (std::string l; std::getline(archivo, l, '\n');) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      lineas.push_back(l);
    }
    return lineas;
  }

  static std::vector<std::string> renglon(const FXTable* tabla, int r) {
    std::vector<std::string> celdas;
    for (int c = 0; c < tabla->getNumColumns(); ++c) celdas.push_back(tabla->getItemText(r, c).text());
    return celdas;
  }

  long solicitud = 0;
  std::string antes;
};

// The points by hand from the seeded table: applicant 5 (man) + 10 (35 to
// 54) + 10 (married) + 10 (owner) + 10 (over 5 years) + 0 (no land line) +
// 8 (2 to 5 years) + 7 (15 % of the amount) + 8 (1 or 2 dependants) + 15
// (good rating) = 83; guarantor 5 + 5 (18 to 24) + 6 (widow) + 4 (renting)
// + 2 + 0 + 5 + 0 (3 %) + 10 + 5 (no history) = 42; the average total,
// 62.5, is cut to 62.
TEST_F(ScoringTest, TablaReporteEImpresion) {
  cSolicitudPrestamo s = aplicacion();
  Scoring_Window ventana(app.getRootWindow(), &s);
  ventana.create();
  const FXTable* tabla = busca<FXTable>(&ventana);
  ASSERT_EQ(tabla->getNumRows(), 3);
  using Celdas = std::vector<std::string>;
  EXPECT_EQ(renglon(tabla, 0), (Celdas{"1", "Juan Perez", "10,000.00", "5", "10", "10", "10", "10", "0", "8",
                                       "7", "8", "15", "83"}));
  EXPECT_EQ(renglon(tabla, 1),
            (Celdas{"2", "María de los Ángeles Guadalupe Hernández Villanueva", "10,000.00", "5", "5", "6",
                    "4", "2", "0", "5", "0", "10", "5", "42"}));
  EXPECT_EQ(renglon(tabla, 2), (Celdas{"", "TOTALES", "20,000.00", "10", "15", "16", "14", "12", "0", "13",
                                       "7", "18", "20", "62.00"}));

  const std::vector<std::string> lineas = reporte();
  ASSERT_GE(lineas.size(), 13u);
  EXPECT_NE(lineas[0].find(kNombreCaja), std::string::npos) << lineas[0];
  const std::string guiones(133, '-');
  EXPECT_EQ(lineas[4], guiones);
  EXPECT_EQ(lineas[5], "Importe:           5,000.00");
  EXPECT_EQ(
      lineas[7],
      "N Nombre                                           Monto   Sexo   Edad EdoCiv    Viv  EnDom    Tel "
      "EnTrab IngVsC   Dep.   Buro  Total");
  EXPECT_EQ(lineas[7].size(), 133u);
  EXPECT_EQ(lineas[8], guiones);
  EXPECT_EQ(
      lineas[10],
      "1 Juan Perez                                   10,000.00      5     10     10     10     10      0 "
      "     8      7      8     15     83");
  EXPECT_EQ(
      lineas[11],
      "2 María de los Ángeles Guadalupe Hernánd       10,000.00      5      5      6      4      2      0 "
      "     5      0     10      5     42");
  EXPECT_EQ(lineas[12], guiones);
  EXPECT_EQ(
      lineas[13],
      "  TOTALES                                      20,000.00     10     15     16     14     12      0 "
      "    13      7     18     20     62");

  pulsa(&ventana, Scoring_Window::ID_IMPRIME);
  EXPECT_EQ(bitacora(1), std::vector<std::string>{"lpr\t-l\treporte.txt"});
  EXPECT_EQ(cajas(), Cajas{});
}

// With no one scored the heading shows the whole amount and the table only
// its totals row, empty but for its caption.
TEST_F(ScoringTest, SinPersonasCalificadas) {
  cSolicitudPrestamo s = aplicacion();
  s.setSolicitudPrestamoID(solicitud + 1000);
  Scoring_Window ventana(app.getRootWindow(), &s);
  ventana.create();
  const FXTable* tabla = busca<FXTable>(&ventana);
  ASSERT_EQ(tabla->getNumRows(), 1);
  EXPECT_EQ(tabla->getItemText(0, 1), "TOTALES");
  EXPECT_EQ(tabla->getItemText(0, 2), "0.00");
  const std::vector<std::string> lineas = reporte();
  ASSERT_GE(lineas.size(), 6u);
  EXPECT_EQ(lineas[5], "Importe:          10,000.00");
  EXPECT_EQ(cajas(), Cajas{});
}

}  // namespace
