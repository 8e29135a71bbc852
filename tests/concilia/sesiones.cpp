#include "sesiones.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include "escenarios.h"
#include "rechazos.h"

namespace {

// The deal's stream: apart from every world's.
constexpr uint64_t kUsoReparto = 1;

}  // namespace

Reparto::Reparto(std::vector<const Operacion*> activas, uint64_t semilla)
    : activas(std::move(activas)), sorteo(semilla, kUsoReparto) {}

const Operacion& Reparto::siguiente() {
  if (mazo.empty()) {
    for (const Operacion* o : activas) mazo.insert(mazo.end(), static_cast<size_t>(o->peso), o);
    sorteo.baraja(mazo);
  }
  const Operacion* op = mazo.back();
  mazo.pop_back();
  return *op;
}

std::vector<const Operacion*> Reparto::ronda(size_t sesiones, const Operacion* primera) {
  const Operacion* prisa = sesiones > 1 && sorteo.azar(kPrisas) ? &siguiente() : nullptr;
  std::vector<const Operacion*> ops;
  for (size_t i = 0; i < sesiones; ++i)
    ops.push_back(i == 0 && primera ? primera : prisa ? prisa : &siguiente());
  return ops;
}

namespace {

// Operations that break the books or deadlock when another teller works at
// the same time, played alone until the server orders their locks.
const std::vector<const char*> kSolas = {
    // Deadlocks with a teller's loan payment (both lock the loan and its
    // payment history in different orders).
    "importa_pagos",
    // Deadlocks with a loan payment of the same branch; while it plays
    // alone, a withdrawal never meets the cancellation of its deposit.
    "cancela_recibo",
    // Deadlocks with a teller's savings withdrawal of the same branch.
    "importa_movimientos",
    // Deadlocks with another teller's receipt on the same branch.
    "vence_inversion",
    // The driver reads a loan's accrued interest before a payment of it
    // posts: an accrual, or the cancellation of one, at the same time
    // changes what the payment then credits to the receivable.
    "devengo_prestamos",
    "cancela_poliza_automatica",
    // The oracle reads the balances and assets a period process works on
    // before it posts: a movement of them at the same time would change
    // what it posts after the oracle worked it out.
    "devengo_inversiones",
    "devengo_ahorro",
    "depreciacion",
    "cierre_anual",
    "consolidacion",
    // Runs the month's accrual when it finds no accrual to race on.
    "cancela_devengo_contra_cobro",
    // The model reads the loan (or line) before the step posts: a payment,
    // write-off or withdrawal of the same loan or line at the same time
    // would change what the step moves after the driver computed it.
    "castiga_prestamo",
    "cambia_tipo",
    "disposicion_linea",
    // A second payout owes what the first, when cancelled, gave back.
    "desembolso_doble_banco",
    "desembolso_doble_banco_comision",
};

// A targeted step computes what it posts before posting, as those above,
// and its races wait for their own locks: each plays alone too.
bool sola(const Operacion& op) {
  for (const char* nombre : kSolas)
    if (!std::strcmp(nombre, op.nombre)) return true;
  return std::any_of(kEscenarios.begin(), kEscenarios.end(), [&](const Operacion& e) { return &e == &op; });
}

Paso juega(Mundo& m, const Operacion& op, bool conCortes) {
  Paso p;
  p.op = &op;
  if (conCortes) m.armaCorte(kCortes);
  try {
    p.hecho = p.op->corre(m);
    p.resultado = p.hecho.empty() ? Paso::Vacia : Paso::Hecha;
  } catch (const Rechazo& r) {
    const bool previsto =
        dynamic_cast<const RechazoVerificado*>(&r) != nullptr || rechazoPrevisto(op.nombre, r.what());
    p.resultado = previsto ? Paso::Rechazada : Paso::Fallida;
    p.hecho = std::string(previsto ? "rechazada: " : "rechazo no previsto: ") + r.what();
  } catch (const Concurrencia& c) {
    p.resultado = Paso::Concurrencia;
    p.hecho = c.what();
  } catch (const Falla& f) {
    p.resultado = Paso::Fallida;
    p.hecho = f.what();
  } catch (const ErrorDelServidor& e) {
    p.resultado = Paso::Fallida;
    p.hecho = e.what();
  } catch (const std::exception& e) {
    p.resultado = Paso::Error;
    p.hecho = e.what();
  }
  m.armaCorte(0);
  return p;
}

}  // namespace

std::vector<Paso> juegaRonda(const std::vector<Mundo*>& mundos, const std::vector<const Operacion*>& ops) {
  std::vector<Paso> pasos(mundos.size());
  if (mundos.size() == 1) {
    pasos[0] = juega(*mundos[0], *ops[0], false);
    return pasos;
  }
  std::vector<std::thread> hilos;
  for (size_t i = 0; i < mundos.size(); ++i)
    if (!sola(*ops[i])) hilos.emplace_back([&, i] { pasos[i] = juega(*mundos[i], *ops[i], true); });
  for (std::thread& h : hilos) h.join();
  for (size_t i = 0; i < mundos.size(); ++i)
    if (sola(*ops[i])) pasos[i] = juega(*mundos[i], *ops[i], true);
  return pasos;
}
