// Import throughput, each figure beside COPY of the same rows into a
// table of the same columns in the same round: a file of cash movements
// read as the import window reads it (lines read per second) and posted as
// it posts them, the whole file checked and posted by the server as one
// set, a receipt with its voucher per row (rows posted per second, commit
// included); then a file of group applications loaded into its staging
// table over the connection. The members are the first ones of the branch,
// used in turn. Each round posts the file again, so the books grow as a
// day's imports would; the best and the median round close the run. The
// database comes from the libpq environment.
// Usage: bench_importar <branch schema> <lines> <members> [rounds]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/sesion.h"
#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/sql.h"
#include "import/importar.h"
#include "import/lectura.h"

namespace {

double segundosDe(const std::function<void()>& trabajo) {
  const auto inicio = std::chrono::steady_clock::now();
  trabajo();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

void ejecuta(const std::string& sentencia) { const Resultado hecho = Engine::Ejecuta(sentencia, conn); }

std::string clave(long socio) {
  char texto[24];
  std::snprintf(texto, sizeof texto, "%06ld", socio);
  return texto;
}

// The plain COPY the figures are set against, into a table of the given
// columns that the run throws away.
double copiaSimple(const char* columnas, const std::string& texto) {
  ejecuta(std::string("create temporary table copia (") + columnas + ");");
  const double segundos = segundosDe([&] {
    ejecuta("copy copia from stdin delimiter as ',';");
    PQputCopyData(conn, texto.data(), static_cast<int>(texto.size()));
    PQputCopyEnd(conn, nullptr);
    const Resultado fin(PQgetResult(conn));
    while (PGresult* resto = PQgetResult(conn)) PQclear(resto);
    if (PQresultStatus(fin.get()) != PGRES_COMMAND_OK) throw ErrorTexto(PQresultErrorMessage(fin.get()));
  });
  ejecuta("drop table copia;");
  return segundos;
}

// The machine's load averages, as uptime gives them.
std::string cargaDeLaMaquina() {
  std::ifstream archivo("/proc/loadavg");
  std::string uno, cinco, quince;
  archivo >> uno >> cinco >> quince;
  return uno + " " + cinco + " " + quince;
}

void muestra(const char* que, long filas, double segundos, double copia) {
  std::printf("%s: %ld en %.2f s = %.0f/s; COPY %.2f s = %.0f/s; razon %.4f\n", que, filas, segundos,
              filas / segundos, copia, filas / copia, copia / segundos);
}

// The text the import window sends for the lines read.
std::string textoDe(const ArchivoLeido& leido) {
  std::string texto;
  for (const LineaLeida& l : leido.lineas)
    if (!l.final) texto += movimientoParaServidor(l);
  return texto;
}

struct Vuelta {
  double posteo;
  double copia;
  bool operator<(const Vuelta& otra) const { return posteo < otra.posteo; }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "uso: bench_importar <esquema> <lineas> <socios> [vueltas]\n");
    return 2;
  }
  if (!conectaALaSucursal(argv[1])) return 1;
  const long lineas = std::atol(argv[2]);
  const long socios = std::atol(argv[3]);
  const int vueltas = argc > 4 ? std::max(1, std::atoi(argv[4])) : 1;
  std::snprintf(serie_user, sizeof serie_user, "%s", "IM");
  try {
    std::string movimientos, solicitudes;
    for (long i = 0; i < lineas; ++i) {
      const std::string socio = clave(i % socios + 1);
      // Every line its own: the reading refuses a repeated line.
      movimientos += socio + ",AH,Deposito " + std::to_string(i + 1) + ",01/12/2026,100.00\n";
      solicitudes += socio + ",Grupo,N" + std::to_string(i % socios + 1) +
                     ",Socio,,1980-01-01,68000,Centro,Calle," + std::to_string(i + 1) + ",100\n";
    }
    ArchivoLeido leido;
    const double lectura =
        segundosDe([&] { leido = leeTextoImportado(movimientos, Formato::MovimientosCaja); });
    if (!leido.errores.empty()) throw ErrorTexto(leido.errores.front());
    const double copiaLeidas =
        copiaSimple("clave text, tipo text, concepto text, fecha date, monto numeric(14,2)", movimientos);
    muestra("lineas leidas (movimientos de caja)", lineas, lectura, copiaLeidas);

    const std::string texto = textoDe(leido);
    std::vector<Vuelta> hechas;
    for (int v = 1; v <= vueltas; ++v) {
      long posteados = 0;
      const double posteo = segundosDe([&] {
        const SilencioEnSalida silencio;
        cImportar importar;
        Transaccion corrida;
        for (const cImportar::LineaRegistrada& r : importar.ImportaMovimientos(texto, serie_user)) {
          if (!r.mensaje.empty()) throw ErrorTexto("Línea " + std::to_string(r.linea) + ": " + r.mensaje);
          ++posteados;
        }
        corrida.Confirma();
      });
      const double copia =
          copiaSimple("clave text, tipo text, concepto text, fecha date, monto numeric(14,2)", movimientos);
      std::printf("vuelta %d, carga %s: ", v, cargaDeLaMaquina().c_str());
      muestra("renglones registrados (movimientos de caja)", posteados, posteo, copia);
      hechas.push_back({posteo, copia});
    }
    std::sort(hechas.begin(), hechas.end());
    const Vuelta& mediana = hechas[(hechas.size() - 1) / 2];
    muestra("mejor vuelta", lineas, hechas.front().posteo, hechas.front().copia);
    muestra("vuelta mediana", lineas, mediana.posteo, mediana.copia);

    const double carga = segundosDe([&] {
      const SilencioEnSalida silencio;
      cImportar importar;
      Transaccion staging;
      importar.DeleteGrupal();
      importar.ImportaGrupo(leeTextoImportado(solicitudes, Formato::SolicitudesGrupales).contenido);
      staging.Confirma();
    });
    const double copiaSolicitudes = copiaSimple(
        "clavesocio text, grupo text, nombre text, paterno text, materno text, fechanac text, cp text,"
        " colonia text, calle text, noext text, monto text",
        solicitudes);
    ejecuta("delete from tmpalta;");
    muestra("solicitudes grupales cargadas", lineas, carga, copiaSolicitudes);
  } catch (const ErrorTexto& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  PQfinish(conn);
  return 0;
}
