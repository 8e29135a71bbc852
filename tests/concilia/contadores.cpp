#include "contadores.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "operaciones.h"

namespace {

// The kind of voucher no other step writes, so its counters are new.
constexpr const char* kTipo = "O";
// Accounts of the demo chart: an expense against paid-in capital.
constexpr const char* kGasto = "5-03-01-00-00-00-00";
constexpr const char* kCapital = "3-02-01-00-00-00-00";
// How long a session is given to wait for a lock or to answer.
constexpr auto kEspera = std::chrono::seconds(3);

// Waits until `mientras` is false, or no longer than kEspera.
void espera(const std::function<bool()>& mientras) {
  const auto limite = std::chrono::steady_clock::now() + kEspera;
  while (mientras() && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

// Whether the session's server process waits for a lock, as `testigo` reads it.
bool esperaUnCandado(Sesion& testigo, Sesion& s) {
  return testigo.valor("select exists (select 1 from pg_locks where not granted and pid = " +
                       std::to_string(s.proceso()) + ")") == "t";
}

// The latest open month of the run with no voucher of the kind in the
// series: a day of it within the calendar, or none.
std::optional<Fecha> mesSinContador(Mundo& m, Sesion& g, const std::string& serie) {
  for (Fecha f = m.hoy(); f.dias >= m.inicio().dias; f = Fecha{Fecha::de(f.anio(), f.mes(), 1).dias - 1})
    if (g.filas("select 1 from polizas where ejercicio = " + std::to_string(f.anio()) +
                " and periodo = " + std::to_string(f.mes()) + " and tipo_poliza = '" + kTipo +
                "' and serie = " + g.literal(serie) + " union all select 1 from periodo where ejercicio = " +
                std::to_string(f.anio()) + " and periodo = " + std::to_string(f.mes()) + " and estatus = 'C'")
            .empty())
      return f;
  return std::nullopt;
}

// One session's voucher in a thread of its own: its transaction, and
// `antes` between its voucher and its COMMIT.
struct Poliza {
  Poliza(Sesion& s, const char* tipo) : s(s), tipo(tipo) {}
  Sesion& s;
  const char* tipo;
  std::string id, importe;
  std::atomic<bool> escrita{false};
  std::exception_ptr error;
  std::thread hilo;

  void escribe(
      Mundo& m, const Fecha& dia, const std::function<void()>& antes = [] {}) {
    importe = m.importe(1, 5000);
    hilo = std::thread([this, dia, antes] {
      try {
        s.transaccion([&] {
          id = poliza(s, dia, dia.mes(), tipo, "Poliza de un contador nuevo",
                      {{kGasto, importe, "0", "NULL"}, {kCapital, "0", importe, "NULL"}})
                   .first;
          escrita = true;
          antes();
        });
      } catch (...) {
        error = std::current_exception();
      }
    });
  }
};

}  // namespace

std::string polizasDeUnContadorNuevo(Mundo& m) {
  const std::string rama = m.rama();
  m.armaCorte(0);
  Sesion& a = m.gerente(rama);
  const std::string serie = cajaDe(a).serie;
  const std::optional<Fecha> dia = mesSinContador(m, a, serie);
  if (!dia) return "";
  Poliza otro{m.otraSesion("gerente", rama, 1), "D"}, sinContador{m.otraSesion("gerente", rama, 2), kTipo},
      conContador{m.otraSesion("gerente", rama, 3), kTipo};
  Sesion& testigo = m.otraSesion("gerente", rama);
  std::atomic<bool> sigue{false};
  std::string primera;
  const std::string importe = m.importe(1, 5000);
  try {
    a.transaccion([&] {
      primera = poliza(a, *dia, dia->mes(), kTipo, "Poliza de un contador nuevo",
                       {{kGasto, importe, "0", "NULL"}, {kCapital, "0", importe, "NULL"}})
                    .first;
      otro.escribe(m, *dia, [&] { espera([&] { return !sigue; }); });
      espera([&] { return !otro.escrita && !esperaUnCandado(testigo, otro.s); });
      sinContador.escribe(m, *dia);
      espera([&] { return !sinContador.escrita && !esperaUnCandado(testigo, sinContador.s); });
    });
    espera([&] { return !otro.escrita; });
    conContador.escribe(m, *dia);
    espera([&] { return !conContador.escrita && !esperaUnCandado(testigo, conContador.s); });
  } catch (...) {
    sigue = true;
    for (Poliza* p : {&otro, &sinContador, &conContador})
      if (p->hilo.joinable()) p->hilo.join();
    throw;
  }
  sigue = true;
  for (Poliza* p : {&otro, &sinContador, &conContador}) p->hilo.join();
  m.modelo.asienta(rama, "poliza " + primera,
                   asiento({{kGasto, centavos(importe)}, {kCapital, -centavos(importe)}}));
  std::string hechas = primera;
  std::exception_ptr error;
  for (Poliza* p : {&otro, &sinContador, &conContador}) {
    if (p->error) {
      error = error ? error : p->error;
      continue;
    }
    m.modelo.asienta(rama, "poliza " + p->id,
                     asiento({{kGasto, centavos(p->importe)}, {kCapital, -centavos(p->importe)}}));
    hechas += ", " + p->id;
  }
  if (error) std::rethrow_exception(error);
  return "polizas " + hechas + " del " + dia->iso() + " en un contador nuevo de la serie " + serie + " en " +
         rama;
}
