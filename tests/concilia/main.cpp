// The reconciliation run: a seeded random sequence of the operations the
// programs offer, played through the server functions the windows call as
// the demo's users, over several months of calendar; after every step each
// invariant of the books is read again. The first broken one ends the run
// with the seed, the step, the operation and what broke.
//
//   concilia [--todas] [--con NOMBRE]... [-v] SEMILLA PASOS
//
// --todas also plays the operations and hostile steps that are off because
// a known fault breaks the books through them; --con turns one of them on.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "hostiles.h"
#include "invariantes.h"
#include "mundo.h"
#include "operaciones.h"

namespace {

// The share of steps followed by a hostile one.
constexpr double kHostilesPorPaso = 0.15;

struct Cuenta {
  long hechas = 0, rechazadas = 0, vacias = 0;
};

int uso() {
  std::fprintf(stderr, "uso: concilia [--todas] [--con OPERACION]... [-v] SEMILLA PASOS\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool todas = false, detalle = false;
  std::set<std::string> con;
  std::vector<const char*> posicionales;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--todas"))
      todas = true;
    else if (!std::strcmp(argv[i], "-v"))
      detalle = true;
    else if (!std::strcmp(argv[i], "--con") && i + 1 < argc)
      con.insert(argv[++i]);
    else
      posicionales.push_back(argv[i]);
  }
  if (posicionales.size() != 2) return uso();
  const unsigned long long semilla = std::strtoull(posicionales[0], nullptr, 10);
  const long pasos = std::atol(posicionales[1]);
  if (pasos <= 0) return uso();

  std::vector<const Operacion*> activas;
  long pesoTotal = 0;
  for (const Operacion& o : kOperaciones) {
    if (!(o.activa || todas || con.erase(o.nombre))) continue;
    activas.push_back(&o);
    pesoTotal += o.peso;
  }
  std::vector<const Hostil*> hostiles;
  for (const Hostil& h : kHostiles)
    if (h.activa || todas || con.erase(h.nombre)) hostiles.push_back(&h);
  if (!con.empty()) {
    std::fprintf(stderr, "No existe la operacion %s\n", con.begin()->c_str());
    return 2;
  }

  const auto inicio = std::chrono::steady_clock::now();
  try {
    Mundo mundo(semilla, pasos);
    Libros libros;
    mundo.avanza(0);
    const std::vector<std::string> alInicio = libros.revisa(
        libros.lee(mundo.inspectores(), mundo.mesAnterior().anio(), mundo.mesAnterior().mes(), true));
    mundo.modelo.empieza(mundo.inspectores());
    if (!alInicio.empty()) {
      std::printf("FALLA semilla %llu, paso 0 de %ld, fecha %s, operacion ninguna: los datos de partida\n",
                  semilla, pasos, mundo.hoy().iso().c_str());
      for (const std::string& r : alInicio) std::printf("  invariante roto: %s\n", r.c_str());
      return 1;
    }
    std::map<std::string, Cuenta> cuentas;
    long rechazosHostiles = 0;
    for (long paso = 1; paso <= pasos; ++paso) {
      mundo.avanza(paso);
      long tiro = mundo.entre(0, pesoTotal - 1);
      const Operacion* op = activas.front();
      for (const Operacion* o : activas) {
        if (tiro < o->peso) {
          op = o;
          break;
        }
        tiro -= o->peso;
      }
      std::string hecho;
      Cuenta& c = cuentas[op->nombre];
      try {
        hecho = op->corre(mundo);
        ++(hecho.empty() ? c.vacias : c.hechas);
        // Now and then a forbidden variant, which must change nothing.
        if (mundo.azar(kHostilesPorPaso)) {
          const std::string hostil = intentaHostil(mundo, hostiles);
          if (!hostil.empty()) {
            ++rechazosHostiles;
            if (detalle) std::printf("%ld hostil %s\n", paso, hostil.c_str());
          }
        }
      } catch (const Rechazo& r) {
        ++c.rechazadas;
        hecho = std::string("rechazada: ") + r.what();
      } catch (const Falla& f) {
        hecho = f.what();
        std::printf("FALLA semilla %llu, paso %ld de %ld, fecha %s, operacion %s: %s\n", semilla, paso, pasos,
                    mundo.hoy().iso().c_str(), op->nombre, hecho.c_str());
        return 1;
      }
      if (detalle) std::printf("%ld %s %s: %s\n", paso, mundo.hoy().iso().c_str(), op->nombre, hecho.c_str());
      const bool completa = op->deCierre || paso % kCadaCuantos == 0 || paso == pasos;
      std::vector<std::string> rotos = libros.revisa(
          libros.lee(mundo.inspectores(), mundo.mesAnterior().anio(), mundo.mesAnterior().mes(), completa));
      for (std::string& r : mundo.modelo.difiere(mundo.inspectores())) rotos.push_back(std::move(r));
      if (!rotos.empty()) {
        std::printf("FALLA semilla %llu, paso %ld de %ld, fecha %s, operacion %s: %s\n", semilla, paso, pasos,
                    mundo.hoy().iso().c_str(), op->nombre, hecho.c_str());
        for (const std::string& r : rotos) std::printf("  invariante roto: %s\n", r.c_str());
        return 1;
      }
    }
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    std::printf("semilla %llu: %ld pasos del %s al %s, %zu invariantes intactos, %.1f s\n", semilla, pasos,
                mundo.inicio().iso().c_str(), mundo.hoy().iso().c_str(), kInvariantes.size() + 1, segundos);
    std::printf("  %-26s %5ld rechazados\n", "pasos hostiles", rechazosHostiles);
    for (const auto& [nombre, c] : cuentas)
      std::printf("  %-26s %5ld hechas %5ld rechazadas %5ld sin objeto\n", nombre.c_str(), c.hechas,
                  c.rechazadas, c.vacias);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "concilia: %s\n", e.what());
    return 3;
  }
  return 0;
}
