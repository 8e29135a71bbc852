// The reconciliation run: a seeded random sequence of the operations the
// programs offer, played through the server functions the windows call as
// the demo's users, over several months of calendar; after every round each
// invariant of the books is read again. The first broken one ends the run
// with the seed, the step, the operation and what broke.
//
//   concilia [--todas] [--con NOMBRE]... [--sesiones K] [--informes N] [-v] SEMILLA PASOS
//   concilia --revisa | --informes      (revision.h)
//
// --todas also plays the operations and hostile steps that are off because
// a known fault breaks the books through them; --con turns one of them on,
// or (--con reciprocidad_devuelta) the setups that give reciprocity back. --sesiones
// plays K tellers at once (default 4): a round is a step of each, then the
// invariants; with 1, a round is one step and a seed replays exactly. With
// any K, the seed alone deals each teller's operations, each step's draws,
// its cuts and the hostile steps: only what the tellers' races decide
// differs between two runs of a seed.
// --informes keeps a day every N days (default every day, 0 never) at
// which every dated report is read at the end against the oracle.

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "configuraciones.h"
#include "escenarios.h"
#include "hostiles.h"
#include "informes.h"
#include "invariantes.h"
#include "mundo.h"
#include "operaciones.h"
#include "revision.h"
#include "sesiones.h"

namespace {

// The annual ISR rate (%) withheld on investment interest.
constexpr const char* kIsr = "0.97";

// The share of steps followed by a hostile one: about half, so that each
// hostile step is dealt several times in a run of a few hundred steps.
constexpr double kHostilesPorPaso = 0.5;

// What the steps of one operation did: done, found nothing to do on, and
// each refusal by its reason.
struct Cuenta {
  long hechas = 0, rechazadas = 0, vacias = 0;
  std::map<std::string, long> motivos;
};

// Every operation is to be done at least this many times in 2,000 steps.
constexpr long kHechasPorDosMil = 10;

// A refusal's reason: its message with every number as "#", so that the
// refusals of one rule count together whatever folio or amount they name.
std::string motivo(const std::string& hecho) {
  std::string texto;
  for (char c : hecho.substr(hecho.rfind("rechazada: ", 0) == 0 ? 11 : 0))
    if (!std::isdigit(static_cast<unsigned char>(c)))
      texto += c;
    else if (texto.empty() || texto.back() != '#')
      texto += '#';
  return texto.substr(0, texto.find('\n'));
}

int uso() {
  std::fprintf(
      stderr,
      "uso: concilia [--todas] [--con OPERACION]... [--sesiones K] [--informes N] [-v] SEMILLA PASOS\n");
  return 2;
}

// The round's operations, for the line that names where the run stopped.
std::string nombres(const std::vector<Paso>& ronda) {
  std::string texto;
  for (const Paso& p : ronda) texto += (texto.empty() ? "" : " + ") + std::string(p.op->nombre);
  return texto;
}

// The round's other steps whose connections the server's message names
// (a deadlock names every process of its cycle), else all of them.
std::string contrapartes(const std::vector<Paso>& ronda, const std::vector<Mundo*>& mundos, size_t cual) {
  std::string texto;
  for (size_t j = 0; j < ronda.size(); ++j) {
    if (j == cual) continue;
    for (int proceso : mundos[j]->procesos())
      if (ronda[cual].hecho.find("process " + std::to_string(proceso) + " ") != std::string::npos ||
          ronda[cual].hecho.find("process " + std::to_string(proceso) + ".") != std::string::npos) {
        texto += (texto.empty() ? "" : " + ") + std::string(ronda[j].op->nombre);
        break;
      }
  }
  return texto.empty() ? nombres(ronda) : texto;
}

void detalla(const std::vector<Paso>& ronda) {
  if (ronda.size() == 1) return;
  for (size_t i = 0; i < ronda.size(); ++i)
    std::printf("  sesion %zu, %s: %s\n", i + 1, ronda[i].op->nombre, ronda[i].hecho.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (!std::strcmp(argv[1], "--revisa") || !std::strcmp(argv[1], "--informes")))
    return revisa(argv[1]);
  bool todas = false, detalle = false;
  long sesiones = 4, cadaInformes = 1;
  std::set<std::string> con;
  std::vector<const char*> posicionales;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--todas"))
      todas = true;
    else if (!std::strcmp(argv[i], "-v"))
      detalle = true;
    else if (!std::strcmp(argv[i], "--con") && i + 1 < argc)
      con.insert(argv[++i]);
    else if (!std::strcmp(argv[i], "--sesiones") && i + 1 < argc)
      sesiones = std::atol(argv[++i]);
    else if (!std::strcmp(argv[i], "--informes") && i + 1 < argc)
      cadaInformes = std::atol(argv[++i]);
    else
      posicionales.push_back(argv[i]);
  }
  if (posicionales.size() != 2 || sesiones < 1 || cadaInformes < 0) return uso();
  const unsigned long long semilla = std::strtoull(posicionales[0], nullptr, 10);
  const long pasos = std::atol(posicionales[1]);
  if (pasos <= 0) return uso();

  std::vector<const Operacion*> activas, dirigidas;
  // A name asked for with --con is known even when it plays by default.
  for (const Operacion& o : kOperaciones) {
    const bool pedida = con.erase(o.nombre) > 0;
    if (pedida || o.activa || todas) activas.push_back(&o);
  }
  for (const Operacion& o : kEscenarios) {
    const bool pedida = con.erase(o.nombre) > 0;
    if (pedida || o.activa || todas) {
      activas.push_back(&o);
      dirigidas.push_back(&o);
    }
  }
  std::vector<const Hostil*> hostilesActivos;
  for (const Hostil& h : kHostiles) {
    const bool pedido = con.erase(h.nombre) > 0;
    if (pedido || h.activa || todas) hostilesActivos.push_back(&h);
  }
  Baraja hostiles(hostilesActivos, semilla);
  const bool conReciprocidad = con.erase(kReciprocidadDevuelta) > 0 || todas;
  if (!con.empty()) {
    std::fprintf(stderr, "No existe la operacion %s\n", con.begin()->c_str());
    return 2;
  }
  Reparto reparto(activas, semilla);

  const auto inicio = std::chrono::steady_clock::now();
  try {
    Modelo modelo;
    std::vector<std::unique_ptr<Mundo>> mundos;
    for (int k = 0; k < sesiones; ++k) mundos.push_back(std::make_unique<Mundo>(modelo, semilla, pasos, k));
    Mundo& mundo = *mundos.front();
    Libros libros;
    mundo.avanza(0);
    // The company withholds ISR on investment interest, as its window sets
    // it, so that investment payouts carry it.
    for (Sesion* s : mundo.inspectores()) {
      s->filas("update empresa set calculaisrinversion = 1, porcentajeisrinversion = " + std::string(kIsr) +
               " where calculaisrinversion = 0");
      creaAhorroConComision(*s);
    }
    // A cash payout records its guarantors in memorandum accounts: no
    // window sets it, the demo has it off.
    mundo.instala("update empresa set ordenaval = 1 where empresaid = 1");
    // The seed's two setups: the first from the start, the second halfway.
    Configuracion configuraciones[] = {sorteaConfiguracion(semilla, 0), sorteaConfiguracion(semilla, 1)};
    if (!conReciprocidad)
      for (Configuracion& c : configuraciones) c.reciprocidad = "0";
    aplicaConfiguracion(mundo, configuraciones[0]);
    std::printf("configuracion 1: %s\n", configuraciones[0].describe().c_str());
    const std::vector<std::string> alInicio = libros.revisa(
        libros.lee(mundo.inspectores(), mundo.mesAnterior().anio(), mundo.mesAnterior().mes(), true));
    if (!alInicio.empty()) {
      std::printf("FALLA semilla %llu, paso 0 de %ld, fecha %s, operacion ninguna: los datos de partida\n",
                  semilla, pasos, mundo.hoy().iso().c_str());
      for (const std::string& r : alInicio) std::printf("  invariante roto: %s\n", r.c_str());
      return 1;
    }
    modelo.empieza(mundo.inspectores());
    long rechazosHostiles = 0;
    std::map<std::string, Cuenta> cuentas;
    Historia historia;
    size_t dirigida = 0;
    for (long paso = 0, vuelta = 0; paso < pasos; ++vuelta) {
      const long hasta = std::min(paso + sesiones, pasos);
      const Fecha dia = mundo.hoy();
      std::vector<Mundo*> enJuego;
      for (long k = 0; k < hasta - paso; ++k) {
        mundos[k]->avanza(hasta);
        enJuego.push_back(mundos[k].get());
      }
      if (paso > 0 && mundo.hoy().dias != dia.dias && cadaInformes && dia.dias % cadaInformes == 0)
        historia.guarda(dia);
      // The targeted steps, one every few rounds from the second on.
      const Operacion* primera =
          vuelta % kCadaEscenario == 1 && dirigida < dirigidas.size() ? dirigidas[dirigida++] : nullptr;
      if (paso < pasos / 2 && hasta >= pasos / 2) {
        aplicaConfiguracion(mundo, configuraciones[1]);
        std::printf("configuracion 2 desde el paso %ld: %s\n", paso, configuraciones[1].describe().c_str());
      }
      const std::vector<Paso> ronda = juegaRonda(enJuego, reparto.ronda(enJuego.size(), primera));
      bool deCierre = false;
      for (const Paso& p : ronda) {
        Cuenta& c = cuentas[p.op->nombre];
        ++(p.resultado == Paso::Hecha ? c.hechas : p.resultado == Paso::Vacia ? c.vacias : c.rechazadas);
        if (p.resultado == Paso::Rechazada) ++c.motivos[motivo(p.hecho)];
        deCierre |= p.op->deCierre;
        if (detalle)
          std::printf("%ld %s %s: %s\n", hasta, mundo.hoy().iso().c_str(), p.op->nombre, p.hecho.c_str());
        if (p.resultado == Paso::Error) throw std::runtime_error(p.op->nombre + std::string(": ") + p.hecho);
      }
      std::vector<std::string> rotos;
      for (size_t i = 0; i < ronda.size(); ++i)
        if (ronda[i].resultado == Paso::Concurrencia)
          rotos.push_back("concurrencia: " + std::string(ronda[i].op->nombre) + " contra " +
                          contrapartes(ronda, enJuego, i) + ": " + ronda[i].hecho);
        else if (ronda[i].resultado == Paso::Fallida)
          rotos.push_back(std::string(ronda[i].op->nombre) + ": " + ronda[i].hecho);
      const bool completa = deCierre || hasta / kCadaCuantos != paso / kCadaCuantos || hasta == pasos;
      if (rotos.empty())
        rotos = libros.revisa(
            libros.lee(mundo.inspectores(), mundo.mesAnterior().anio(), mundo.mesAnterior().mes(), completa));
      if (rotos.empty()) rotos = modelo.difiere(mundo.inspectores());
      // Now and then a forbidden variant, alone, which must change nothing.
      for (size_t i = 0; i < ronda.size() && rotos.empty(); ++i) try {
          if (!hostiles.toca(kHostilesPorPaso)) continue;
          const std::string hostil = hostiles.intenta(mundo);
          if (hostil.empty()) continue;
          ++rechazosHostiles;
          if (detalle) std::printf("%ld hostil %s\n", hasta, hostil.c_str());
        } catch (const Falla& f) {
          rotos.push_back(f.what());
        }
      if (!rotos.empty()) {
        std::printf("FALLA semilla %llu, paso %ld de %ld, fecha %s, operacion %s: %s\n", semilla, hasta,
                    pasos, mundo.hoy().iso().c_str(), nombres(ronda).c_str(),
                    ronda.size() == 1 ? ronda[0].hecho.c_str() : "ronda de varias sesiones");
        detalla(ronda);
        for (const std::string& r : rotos) std::printf("  invariante roto: %s\n", r.c_str());
        return 1;
      }
      paso = hasta;
    }
    if (cadaInformes) historia.guarda(mundo.hoy());
    const std::vector<std::string> distintos = historia.repite(mundo.inspectores());
    if (!distintos.empty()) {
      std::printf("FALLA semilla %llu, paso %ld de %ld, fecha %s, operacion informes: %ld dias leidos\n",
                  semilla, pasos, pasos, mundo.hoy().iso().c_str(), historia.cuantos());
      for (const std::string& d : distintos)
        std::printf("  invariante roto: informe_contra_oraculo: %s\n", d.c_str());
      return 1;
    }
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    std::printf("semilla %llu: %ld pasos del %s al %s en %ld sesiones, %zu invariantes intactos, %.1f s\n",
                semilla, pasos, mundo.inicio().iso().c_str(), mundo.hoy().iso().c_str(), sesiones,
                kInvariantes.size() + 1, segundos);
    std::printf("  %-26s %5ld rechazados\n", "pasos hostiles", rechazosHostiles);
    for (const auto& [nombre, c] : hostiles.cuentas())
      std::printf("  hostil %-28s %5ld rechazados %5ld sin objeto\n", nombre.c_str(), c.first, c.second);
    // Each operation: done, refused (by reason) and found nothing to do
    // on, marked when done fewer times than its share of kHechasPorDosMil.
    const long pocas = (kHechasPorDosMil * pasos + 1999) / 2000;
    for (const Operacion* o : activas) cuentas[o->nombre];
    for (const auto& [nombre, c] : cuentas) {
      std::printf("  %-34s %5ld hechas %5ld rechazadas %5ld sin objeto%s\n", nombre.c_str(), c.hechas,
                  c.rechazadas, c.vacias, c.hechas < pocas ? "  (pocas)" : "");
      for (const auto& [porque, veces] : c.motivos) std::printf("      %5ld: %s\n", veces, porque.c_str());
    }
    // A run long enough to show it must have done each operation often.
    std::string pocasVeces;
    for (const auto& [nombre, c] : cuentas)
      if (c.hechas < pocas) pocasVeces += (pocasVeces.empty() ? "" : ", ") + nombre;
    if (pasos >= 2000 && !pocasVeces.empty()) {
      std::printf(
          "FALLA semilla %llu, paso %ld de %ld, fecha %s, operacion cuenta: hechas menos de %ld veces\n",
          semilla, pasos, pasos, mundo.hoy().iso().c_str(), pocas);
      std::printf("  invariante roto: operaciones_pocas: %s\n", pocasVeces.c_str());
      return 1;
    }
    Cortes total;
    for (const auto& m : mundos) {
      total.antes += m->cortes().antes;
      total.durante += m->cortes().durante;
      total.despues += m->cortes().despues;
      total.reenviadas += m->cortes().reenviadas;
    }
    std::printf("  informes contra el oraculo a %ld dias\n", historia.cuantos());
    if (sesiones > 1)
      std::printf(
          "  procesos terminados: %ld antes del commit, %ld durante, %ld despues; %ld transacciones "
          "reenviadas\n",
          total.antes, total.durante, total.despues, total.reenviadas);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "concilia: %s\n", e.what());
    return 3;
  }
  return 0;
}
