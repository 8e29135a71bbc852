// The loan book's reports over many loans: times, on the program's
// connection, the credit summary of one date (`spsresumenprestamos`), the
// portfolio by purpose and loan type (`spscarteraxtipo`) and the whole
// credit summary dialog's run (`RptResumenCreditos_Window::Genera`:
// statement and file), each fetched whole, against a plain per-loan sum of
// the same amortization rows in the same run. Prints each time (best of the
// rounds) and its ratio to the plain sum. The database comes from the libpq
// environment; the file is written in the working folder.
// Usage: bench_resumen <branch schema> <date dd/mm/yyyy> <rounds>
#include <fx.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/medicion.h"
#include "bench/sesion.h"
#include "foundation/conexiones.h"
#include "foundation/engine.h"
#include "foundation/parametros.h"
#include "foundation/sql.h"
#include "reports/wrptresumencreditos.h"

namespace {

// The dialog with its run in reach of the benchmark.
class ResumenMedido : public RptResumenCreditos_Window {
public:
  using RptResumenCreditos_Window::Genera;
  using RptResumenCreditos_Window::RptResumenCreditos_Window;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "uso: bench_resumen <esquema> <fecha dd/mm/aaaa> <vueltas>\n");
    return 2;
  }
  const char* fecha = argv[2];
  const int vueltas = std::atoi(argv[3]);
  if (!conectaALaSucursal(argv[1])) return 1;
  std::strcpy(glogin, "bench");
  std::strcpy(gsucid, "0001");
  FXApp app("bench_resumen", "cooperativa");

  try {
    long prestamos = 0, resumen = 0, cartera = 0;
    double tBase = 0, tResumen = 0, tCartera = 0, tDialogo = 0;
    {
      SilencioEnSalida silencio;
      tBase = mejor(vueltas, [&] {
        prestamos = filas(
            "select prestamoid, sum(importeamortizacion - abonopagado), sum(interesnormal - interespagado) "
            "from amortizaciones group by prestamoid;");
      });
      tResumen = mejor(
          vueltas, [&] { resumen = filas(sqlf("select * from spsresumenprestamos('%s','0001');", fecha)); });
      tCartera =
          mejor(vueltas, [&] { cartera = filas(sqlf("select * from spscarteraxtipo('%s');", fecha)); });
      ResumenMedido ventana(app.getRootWindow());
      if (!escribe(&ventana, "Fecha:", fecha)) throw ErrorTexto("El reporte no tiene el campo de fecha.");
      tDialogo = mejor(vueltas, [&] { ventana.Genera(); });
    }
    std::printf("suma por prestamo:   %.3f s (%ld prestamos)\n", tBase, prestamos);
    std::printf("spsresumenprestamos: %.3f s (%ld filas)  razon %.2f\n", tResumen, resumen, tResumen / tBase);
    std::printf("spscarteraxtipo:     %.3f s (%ld filas)  razon %.2f\n", tCartera, cartera, tCartera / tBase);
    std::printf("Genera del resumen:  %.3f s  razon %.2f\n", tDialogo, tDialogo / tBase);
  } catch (const ErrorTexto& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
