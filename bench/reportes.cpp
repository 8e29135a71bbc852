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

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "accounting/catalogo_cuentas.h"
#include "bench/sesion.h"
#include "foundation/conexiones.h"
#include "foundation/engine.h"
#include "foundation/parametros.h"
#include "foundation/sql.h"
#include "reports/wrptmovimientos.h"

namespace {

double mejor(int vueltas, const std::function<void()>& trabajo) {
  double resultado = 1e100;
  for (int i = 0; i < vueltas; ++i) {
    const auto inicio = std::chrono::steady_clock::now();
    trabajo();
    resultado =
        std::min(resultado, std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  }
  return resultado;
}

long filas(const std::string& consulta) { return Engine::Busca(consulta).filas(); }

// The field beside a caption, given its text as a user types it.
bool escribe(FXWindow* raiz, const char* etiqueta, const char* texto) {
  for (FXWindow* w = raiz->getFirst(); w; w = w->getNext()) {
    auto* rotulo = dynamic_cast<FXLabel*>(w);
    auto* campo =
        rotulo && rotulo->getText() == etiqueta ? dynamic_cast<FXTextField*>(w->getNext()) : nullptr;
    if (campo) {
      campo->setText(texto);
      campo->getTarget()->handle(campo, FXSEL(SEL_COMMAND, campo->getSelector()), const_cast<char*>(texto));
      return true;
    }
    if (escribe(w, etiqueta, texto)) return true;
  }
  return false;
}

}  // namespace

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
