#include "sesiones.h"

#include <thread>

Sorteo::Sorteo(std::vector<const Operacion*> activas) : activas(std::move(activas)) {
  for (const Operacion* o : this->activas) pesoTotal += o->peso;
}

const Operacion& Sorteo::elige(Mundo& m) const {
  long tiro = m.entre(0, pesoTotal - 1);
  for (const Operacion* o : activas) {
    if (tiro < o->peso) return *o;
    tiro -= o->peso;
  }
  return *activas.front();
}

namespace {

Paso juega(Mundo& m, const Sorteo& sorteo, bool conCortes) {
  Paso p;
  p.op = &sorteo.elige(m);
  if (conCortes) m.armaCorte(kCortes);
  try {
    p.hecho = p.op->corre(m);
    p.resultado = p.hecho.empty() ? Paso::Vacia : Paso::Hecha;
  } catch (const Rechazo& r) {
    p.resultado = Paso::Rechazada;
    p.hecho = std::string("rechazada: ") + r.what();
  } catch (const Concurrencia& c) {
    p.resultado = Paso::Concurrencia;
    p.hecho = c.what();
  } catch (const std::exception& e) {
    p.resultado = Paso::Error;
    p.hecho = e.what();
  }
  m.armaCorte(0);
  return p;
}

}  // namespace

std::vector<Paso> juegaRonda(const std::vector<Mundo*>& mundos, const Sorteo& sorteo) {
  std::vector<Paso> pasos(mundos.size());
  if (mundos.size() == 1) {
    pasos[0] = juega(*mundos[0], sorteo, false);
    return pasos;
  }
  std::vector<std::thread> hilos;
  for (size_t i = 0; i < mundos.size(); ++i)
    hilos.emplace_back([&, i] { pasos[i] = juega(*mundos[i], sorteo, true); });
  for (std::thread& h : hilos) h.join();
  return pasos;
}
