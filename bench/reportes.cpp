// The accountant's reports over a year of vouchers: times, on the program's
// connection, the trial balance of a period (`balanza`), the balance
// accumulated to it (`balanzaacum`), the year's movements of the whole
// chart (`movimientos`) and the whole movements report
// (`RptMovimientos_Window::Genera`, statement, lines and files), each
// fetched whole, against the plain sum of the year's lines per account in
// the same run. Prints each time (best of the rounds) and its ratio to the
// plain sum. The database comes from the libpq environment.
// Usage: bench_reportes <branch schema> <year> <period> <rounds>
#include <fx.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "accounting/catalogo_cuentas.h"
#include "bench/medicion.h"
#include "bench/sesion.h"
#include "foundation/conexiones.h"
#include "foundation/engine.h"
#include "foundation/parametros.h"
#include "foundation/sql.h"
#include "reports/wrptmovimientos.h"

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "uso: bench_reportes <esquema> <ejercicio> <periodo> <vueltas>\n");
    return 2;
  }
  const int anio = std::atoi(argv[2]);
  const int periodo = std::atoi(argv[3]);
  const int vueltas = std::atoi(argv[4]);
  if (!conectaALaSucursal(argv[1])) return 1;
  std::strcpy(glogin, "bench");
  FXApp app("bench_reportes", "cooperativa");
  const std::string desde = FXStringFormat("01/01/%d", anio).text();
  const std::string hasta = FXStringFormat("31/12/%d", anio).text();

  try {
    long cuentas = 0, balanza = 0, acumulada = 0, movimientos = 0;
    double tBase = 0, tBalanza = 0, tAcumulada = 0, tMovimientos = 0, tReporte = 0;
    {
      SilencioEnSalida silencio;
      Catalogo::LoadCuentas();
      tBase = mejor(vueltas, [&] {
        cuentas =
            filas(sqlf("select m.cuentaid, sum(m.debe), sum(m.haber) from movipolizas m join polizas p on "
                       "p.polizaid = m.referencia_pol where p.ejercicio = %i and not p.cancelada group by "
                       "m.cuentaid;",
                       anio));
      });
      tBalanza = mejor(vueltas,
                       [&] { balanza = filas(sqlf("select * from balanza('','',%i,%i);", anio, periodo)); });
      tAcumulada = mejor(
          vueltas, [&] { acumulada = filas(sqlf("select * from balanzaacum(%i,%i);", anio, periodo)); });
      tMovimientos = mejor(vueltas, [&] {
        movimientos =
            filas(sqlf("select * from movimientos('','','%s','%s','N','N') order by "
                       "cuentaid,fecha,serie,numero_poliza;",
                       desde, hasta));
      });
      RptMovimientos_Window ventana(app.getRootWindow());
      if (!escribe(&ventana, "Fecha Inic.:", desde.c_str()) ||
          !escribe(&ventana, "Fecha Final:", hasta.c_str()))
        throw ErrorTexto("El reporte no tiene los campos de fecha.");
      tReporte = mejor(vueltas, [&] { ventana.Genera(); });
    }
    std::printf("suma por cuenta: %.3f s (%ld cuentas)\n", tBase, cuentas);
    std::printf("balanza:         %.3f s (%ld filas)  razon %.2f\n", tBalanza, balanza, tBalanza / tBase);
    std::printf("balanzaacum:     %.3f s (%ld filas)  razon %.2f\n", tAcumulada, acumulada,
                tAcumulada / tBase);
    std::printf("movimientos:     %.3f s (%ld filas)  razon %.2f\n", tMovimientos, movimientos,
                tMovimientos / tBase);
    std::printf("reporte:         %.3f s  razon %.2f\n", tReporte, tReporte / tBase);
  } catch (const ErrorTexto& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
