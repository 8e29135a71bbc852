// The loan window's look-ups for a member with many loans: times, on the
// program's connection, the opening of the member's loan look-up
// (`BusquedaPrestamo_Window`, its list loaded and sorted) and one loan found
// by its reference and shown in the loan window with the loans its member
// guarantees ("Avalados"). Prints each best time of the rounds; then runs
// each once more with the server logging its statements under the step's
// name ("apertura", "hallazgo"), so that bench/run-busqueda can time psql
// fetching the same rows. The database comes from the libpq environment.
// Usage: bench_busqueda <branch schema> <member key> <reference> <rounds>
#include <fx.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "bench/medicion.h"
#include "bench/sesion.h"
#include "foundation/conexiones.h"
#include "foundation/engine.h"
#include "foundation/parametros.h"
#include "foundation/sql.h"
#include "loans/wbusquedaprestamo.h"
#include "loans/wprestamos.h"

namespace {

// Runs the step once with every statement it sends logged under its name.
void registrada(const char* paso, const std::function<void()>& trabajo) {
  const auto fija = [](const std::string& ajuste) {
    const Resultado hecho = Engine::Ejecuta("set " + ajuste);
  };
  fija(sqlf("application_name to '%s'", paso));
  fija("log_statement to 'all'");
  trabajo();
  fija("log_statement to 'none'");
  fija("application_name to 'bench'");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "uso: bench_busqueda <esquema> <clave socio> <referencia> <vueltas>\n");
    return 2;
  }
  const char* clave = argv[2];
  const char* referencia = argv[3];
  const int vueltas = std::atoi(argv[4]);
  if (!conectaALaSucursal(argv[1])) return 1;
  std::strcpy(glogin, "bench");
  FXApp app("bench_busqueda", "cooperativa");
  auto* principal = new FXMainWindow(&app, "bench");
  auto* area = new FXMDIClient(principal);
  auto* menu = new FXMDIMenu(principal, area);

  try {
    double tApertura = 0, tHallazgo = 0;
    int lineas = 0, avalados = 0;
    {
      SilencioEnSalida silencio;
      const auto apertura = [&] {
        BusquedaPrestamo_Window busqueda(app.getRootWindow(), clave);
        lineas = busqueda.lista()->getNumItems();
      };
      auto* ventana = new Prestamos_Window(area, menu);
      const auto hallazgo = [&] {
        if (!escribe(ventana, "Ref.:", referencia)) throw ErrorTexto("La ventana no tiene el campo Ref.:");
        ventana->handle(ventana, FXSEL(SEL_COMMAND, Prestamos_Window::ID_FIND), nullptr);
        avalados = ventana->tablaAvalados()->getNumRows();
      };
      tApertura = mejor(vueltas, apertura);
      tHallazgo = mejor(vueltas, hallazgo);
      registrada("apertura", apertura);
      registrada("hallazgo", hallazgo);
    }
    std::printf("apertura de la busqueda: %.4f s (%d prestamos)\n", tApertura, lineas);
    std::printf("prestamo hallado con avalados: %.4f s (%d avalados)\n", tHallazgo, avalados);
  } catch (const ErrorTexto& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
