#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/parametros.h"
#include "lineacsv.h"
#include "reports/wrptaltasbajas.h"
#include "reports/wrptavisos.h"
#include "reports/wrptcatalogosocio.h"
#include "reports/wrptmovimientosxfecha.h"
#include "reports/wrptsalcorte.h"
#include "reports/wrptsaldosprestamos.h"
#include "support/carpeta.h"
#include "support/demo.h"
#include "support/respondedor.h"
#include "support/ventanas.h"

namespace {

// A name no CSV line may break: a quote and a comma.
const char* const kMarca = "O\"Q, ";

// The branch's demo with every person's surname starting with the mark,
// run by the manager in a folder of its own.
class CsvIdaYVueltaTest : public DemoSucursalTest {
protected:
  void SetUp() override {
    DemoSucursalTest::SetUp();
    if (HasFatalFailure()) return;
    cargaDemo({"db/demo/10-shell.sql", "db/demo/20-catalog.sql", "db/demo/30-cuentas.sql",
               "db/demo/35-rangos.sql", "db/demo/40-polizas.sql", "db/demo/40-socios.sql",
               "db/demo/45-grupos.sql", "db/demo/50-prestamos.sql", "db/demo/51-cargos.sql",
               "db/demo/52-avalados.sql", "db/demo/55-ahorro.sql", "db/demo/55-bancos.sql",
               "db/demo/55-inversiones.sql", "db/demo/60-cobranza.sql", "db/demo/65-caja.sql"});
    ejecuta(std::string("update sujeto set paterno = '") + "O\"Q, " + "' || paterno");
    gReportesLaser = 0;
    actuaComoGerente();
  }

  FXApp& app = aplicacionPruebas();
  RespondedorGuionado respuestas;
  CarpetaDeTrabajo carpeta;
};

struct Caso {
  const char* reporte;
  std::function<FXDialogBox*(FXWindow*)> crea;
  std::vector<std::pair<const char*, std::string>> campos;
  const char* archivo;
};

template <class Dialogo>
std::function<FXDialogBox*(FXWindow*)> crea() {
  return [](FXWindow* duenio) { return new Dialogo(duenio); };
}

// The reports that write a member's name into a CSV, run over the demo's
// whole range: each line that holds the name reads back with the name whole in
// one field, and at least one line holds it.
TEST_F(CsvIdaYVueltaTest, UnNombreConComillaYComaSobreviveCadaCsv) {
  const std::string hoy = valor("select to_char(current_date, 'DD/MM/YYYY')");
  const std::string desde = "01/01/2000";
  const std::string hasta = "31/12/2099";
  const Caso casos[] = {
      {"saldos a la fecha de corte", crea<RptSalCorte_Window>(), {{"Fecha Corte:", hoy}}, "reporte.csv"},
      {"prestamos otorgados",
       crea<RptSaldosPrestamos_Window>(),
       {{"Fecha Inic.:", desde}, {"Fecha Final:", hasta}, {"Usuario:", ""}},
       "reporte.csv"},
      {"avisos", crea<RptAvisos_Window>(), {{"Fecha Inic.:", desde}, {"Fecha Final:", hasta}}, "reporte.csv"},
      {"movimientos por fechas",
       crea<RptMovimientosXFecha_Window>(),
       {{"Fecha Inic.:", desde}, {"Fecha Final:", hasta}},
       "reporte.csv"},
      {"catalogo de socios", crea<RptCatalogoSocio_Window>(), {{"Fecha Ingreso Hasta:", hoy}}, "reporte.csv"},
      {"altas y bajas",
       crea<RptAltasBajas_Window>(),
       {{"Fecha Inic.:", desde}, {"Fecha Final:", hasta}},
       "reporte.csv"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.reporte);
    respuestas.cajas.clear();
    std::remove(caso.archivo);
    FXDialogBox* ventana = caso.crea(app.getRootWindow());
    ventana->create();
    for (const auto& [etiqueta, texto] : caso.campos) teclea(ventana, etiqueta, texto.c_str());
    // Every dialog here maps "&Imprimir" to its first id.
    ventana->handle(ventana, FXSEL(SEL_COMMAND, FXDialogBox::ID_LAST), nullptr);
    delete ventana;
    for (const CajaMostrada& caja : respuestas.cajas) ADD_FAILURE() << caja.texto;
    size_t conNombre = 0;
    for (const std::string& linea : lineas(carpeta.lee(caso.archivo))) {
      if (linea.find("Q, ") == std::string::npos) continue;
      ++conNombre;
      bool entero = false;
      for (const std::string& campo : camposCsv(linea))
        entero = entero || campo.find(kMarca) != std::string::npos;
      EXPECT_TRUE(entero) << linea;
    }
    EXPECT_GT(conNombre, 0u) << carpeta.lee(caso.archivo);
  }
}

}  // namespace
