// Import throughput of every format, each figure beside COPY of the same
// rows into a table of as many columns in the same round: the file read as
// the import window reads it, then staged and posted as the window posts
// it, commit included (lines posted per second). Cash movements and
// referenced payments are quoted and posted in parts as the window does; credit on your
// word is staged row by row in one round trip and granted; the group
// applications and the blacklist are loaded by COPY and processed. The
// members are the first ones of the branch, used in turn, each with the
// loan the payments pay. Each round posts a file again (its bank
// references its own), so the books grow as a day's imports would; the
// best and the median round close each format. The database comes from
// the libpq environment.
// Rounds are numbered from the first given (1 by default), so runs against
// the same books keep their bank references apart.
// Usage: [FORMATOS=names] bench_importar <branch schema> <lines> <members> [rounds] [first round]
// FORMATOS, when given, measures only the formats it names by a word
// ("pagos listas").
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/sesion.h"
#include "foundation/clavereenvio.h"
#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/sql.h"
#include "import/importar.h"
#include "import/lectura.h"
#include "import/partesimportadas.h"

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

// The plain COPY the figures are set against, into a table of text
// columns, as many as the file's, that the run throws away.
double copiaSimple(int columnas, char separador, const std::string& texto) {
  std::string tabla = "create temporary table copia (c1 text";
  for (int c = 2; c <= columnas; ++c) tabla += ", c" + std::to_string(c) + " text";
  ejecuta(tabla + ");");
  const double segundos = segundosDe([&] {
    ejecuta(separador == '\t' ? "copy copia from stdin;" : "copy copia from stdin delimiter as ',';");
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

void muestra(const std::string& que, long filas, double segundos, double copia) {
  std::printf("%s: %ld en %.2f s = %.0f/s; COPY %.2f s = %.0f/s; razon %.4f\n", que.c_str(), filas, segundos,
              filas / segundos, copia, filas / copia, copia / segundos);
  std::fflush(stdout);
}

// The lines the server posted, or the first one it refused.
long registradas(const std::vector<cImportar::LineaRegistrada>& lineas) {
  for (const cImportar::LineaRegistrada& r : lineas)
    if (!r.mensaje.empty()) throw ErrorTexto("Línea " + std::to_string(r.linea) + ": " + r.mensaje);
  return static_cast<long>(lineas.size());
}

// The lines read, posted as the import window posts them: quoted part by
// part, then posted part by part under the file's key (the cash the
// window would ask for taken at once).
long porPartes(const char* formato, const ArchivoLeido& leido,
               std::string (*paraServidor)(const LineaLeida&)) {
  std::vector<PartesImportadas::Renglon> renglones;
  for (const LineaLeida& l : leido.lineas)
    if (!l.final) renglones.push_back({l.campos[0], paraServidor(l)});
  PartesImportadas partes(formato, renglones);
  const auto sigue = [](int) { return true; };
  partes.cotiza(sigue);
  partes.postea(claveDePosteo(), sigue);
  return registradas(partes.registradas());
}

ArchivoLeido leeSinErrores(const std::string& texto, Formato formato) {
  ArchivoLeido leido = leeTextoImportado(texto, formato);
  if (!leido.errores.empty()) throw ErrorTexto(leido.errores.front());
  return leido;
}

long listados() {
  const Resultado r = Engine::BuscaUna("select count(*) from listaprevencion;", conn);
  return std::atol(PQgetvalue(r.get(), 0, 0));
}

// Whether FORMATOS, when given, names the format by one of its words.
bool elegido(const std::string& nombre) {
  const char* solo = std::getenv("FORMATOS");
  if (!solo) return true;
  std::istringstream palabras(solo);
  for (std::string palabra; palabras >> palabra;)
    if (nombre.find(palabra) != std::string::npos) return true;
  return false;
}

struct Vuelta {
  double posteo;
  double copia;
  bool operator<(const Vuelta& otra) const { return posteo < otra.posteo; }
};

// A format measured: the file of a round, and its posting (read included)
// answering the lines posted.
struct Formateado {
  const char* nombre;
  Formato formato;
  std::function<std::string(int vuelta)> archivo;
  std::function<long(const std::string& texto)> postea;
};

void mide(const Formateado& f, long lineas, int primera, int vueltas) {
  const Disposicion& d = disposicionDe(f.formato);
  std::vector<Vuelta> hechas;
  for (int v = primera; v < primera + vueltas; ++v) {
    const std::string texto = f.archivo(v);
    long posteados = 0;
    const double posteo = segundosDe([&] {
      const SilencioEnSalida silencio;
      posteados = f.postea(texto);
    });
    if (posteados != lineas)
      throw ErrorTexto(std::string(f.nombre) + ": " + std::to_string(posteados) + " de " +
                       std::to_string(lineas) + " lineas registradas");
    const double copia = copiaSimple(d.campos, d.separador, texto);
    std::printf("vuelta %d, carga %s: ", v, cargaDeLaMaquina().c_str());
    muestra(f.nombre, posteados, posteo, copia);
    hechas.push_back({posteo, copia});
  }
  std::sort(hechas.begin(), hechas.end());
  const Vuelta& mediana = hechas[(hechas.size() - 1) / 2];
  muestra(std::string(f.nombre) + ", mejor vuelta", lineas, hechas.front().posteo, hechas.front().copia);
  muestra(std::string(f.nombre) + ", vuelta mediana", lineas, mediana.posteo, mediana.copia);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "uso: bench_importar <esquema> <lineas> <socios> [vueltas] [primera vuelta]\n");
    return 2;
  }
  if (!conectaALaSucursal(argv[1])) return 1;
  const long lineas = std::atol(argv[2]);
  const long socios = std::atol(argv[3]);
  const int vueltas = argc > 4 ? std::max(1, std::atoi(argv[4])) : 1;
  const int primera = argc > 5 ? std::max(1, std::atoi(argv[5])) : 1;
  std::snprintf(serie_user, sizeof serie_user, "%s", "IM");
  // Every line its own: the reading refuses a repeated line.
  auto porLinea = [lineas](const std::function<std::string(long i)>& linea) {
    std::string texto;
    for (long i = 0; i < lineas; ++i) texto += linea(i);
    return texto;
  };
  auto socioDe = [socios](long i) { return i % socios + 1; };
  const Formateado formatos[] = {
      {"movimientos de caja", Formato::MovimientosCaja,
       [&](int) {
         return porLinea([&](long i) {
           return clave(socioDe(i)) + ",AH,Deposito " + std::to_string(i + 1) + ",01/12/2026,100.00\n";
         });
       },
       [](const std::string& texto) {
         return porPartes("movimientos", leeSinErrores(texto, Formato::MovimientosCaja),
                          movimientoParaServidor);
       }},
      {"pagos referenciados", Formato::PagosReferenciados,
       [&](int v) {
         return porLinea([&](long i) {
           const long s = socioDe(i);
           return "B" + clave(s) + "," + clave(s) + ",10.00,01/12/2026,V" + std::to_string(v) + "-" +
                  std::to_string(i + 1) + ",0," + std::to_string(i + 1) + "\n";
         });
       },
       [](const std::string& texto) {
         return porPartes("pagos", leeSinErrores(texto, Formato::PagosReferenciados), pagoParaServidor);
       }},
      {"credito a la palabra", Formato::CreditoPalabra,
       [&](int) {
         return porLinea([&](long i) {
           char monto[24];
           std::snprintf(monto, sizeof monto, "%ld.%02ld", 5000 + i / 100, i % 100);
           return clave(socioDe(i)) + ",F,12," + monto + ",01/12/2026,CON\n";
         });
       },
       [](const std::string& texto) {
         const ArchivoLeido leido = leeSinErrores(texto, Formato::CreditoPalabra);
         cImportar importar;
         Transaccion corrida;
         importar.Delete_AlaPalabra();
         {
           LoteDeEscrituras lote;
           for (const LineaLeida& l : leido.lineas) {
             if (l.final) continue;
             const auto& c = l.campos;
             Dinero monto;
             leeImporte(c[3], monto);
             importar.AddNew(c[0].c_str(), c[1].c_str(), c[2].c_str(), monto.aReal(), c[4].c_str(),
                             c[5].c_str());
           }
         }
         const long hechas = importar.Importa_AlaPalabra();
         corrida.Confirma();
         return hechas;
       }},
      {"solicitudes grupales", Formato::SolicitudesGrupales,
       [&](int v) {
         return porLinea([&](long i) {
           return clave(socioDe(i)) + ",Grupo,N" + std::to_string(socioDe(i)) +
                  ",Socio,,1980-01-01,68000,Centro," + std::to_string(v) + "," + std::to_string(i + 1) +
                  ",100\n";
         });
       },
       [](const std::string& texto) {
         const ArchivoLeido leido = leeSinErrores(texto, Formato::SolicitudesGrupales);
         cImportar importar;
         Transaccion corrida;
         importar.DeleteGrupal();
         importar.ImportaGrupo(leido.contenido);
         const long hechas = importar.ProcesaGrupo();
         corrida.Confirma();
         return hechas;
       }},
      {"listas negras", Formato::ListasNegras,
       [&](int v) {
         return porLinea([&](long i) {
           return "Paterno" + std::to_string(v) + "\tMaterno\tNombre" + std::to_string(i + 1) +
                  "\t\t\tOFAC\n";
         });
       },
       [&](const std::string& texto) {
         const ArchivoLeido leido = leeSinErrores(texto, Formato::ListasNegras);
         cImportar importar;
         const long antes = listados();
         importar.DeleteLista();
         importar.ImportaLista(leido.contenido);
         return listados() - antes;
       }},
  };
  try {
    const std::string primero = formatos[0].archivo(0);
    ArchivoLeido leido;
    const double lectura = segundosDe([&] { leido = leeSinErrores(primero, Formato::MovimientosCaja); });
    muestra("lineas leidas (movimientos de caja)", lineas, lectura, copiaSimple(5, ',', primero));
    for (const Formateado& f : formatos)
      if (elegido(f.nombre)) mide(f, lineas, primera, vueltas);
  } catch (const ErrorTexto& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  PQfinish(conn);
  return 0;
}
