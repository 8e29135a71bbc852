/*
 * Keeps the account movements the run expects, in whole centavos, and compares them with the
 * vouchers in the database. empieza must come first: it creates each branch's entry and records
 * its starting ledger, and the other calls look the branch up with at(), which throws if it is
 * absent. From then on asienta and revierte change the expectation, and difiere subtracts the
 * starting ledger and the expectation from the current one.
 */
#include "modelo.h"

#include <cstdio>
#include <cstdlib>

Centavos centavos(const std::string& importe) {
  const bool negativo = !importe.empty() && importe[0] == '-';
  const size_t punto = importe.find('.');
  // The sign is kept apart because the whole part of -0.50 parses as 0 and would lose it.
  Centavos enteros =
      std::atoll(importe.substr(negativo, punto == std::string::npos ? punto : punto - negativo).c_str());
  Centavos fraccion = 0;
  if (punto != std::string::npos) {
    std::string f = importe.substr(punto + 1) + "00";
    fraccion = std::atoll(f.substr(0, 2).c_str());
    // With the two padding zeros, a size above 4 means at least three decimals. 1.995 gives 99 + 1
    // = 100, which carries into 200 centavos.
    if (f.size() > 4 && f[2] >= '5') ++fraccion;
  }
  const Centavos c = enteros * 100 + fraccion;
  return negativo ? -c : c;
}

std::string pesos(Centavos c) {
  char texto[32];
  const Centavos a = c < 0 ? -c : c;
  std::snprintf(texto, sizeof texto, "%s%lld.%02lld", c < 0 ? "-" : "", a / 100, a % 100);
  return texto;
}

// Halves round away from zero: 50 at 1/100 gives 1, and -50 gives -1. escala must be positive and
// the product must fit in a long long.
Centavos redondea(Centavos c, long long tasa, long long escala) {
  const long long producto = c * tasa, mitad = escala / 2;
  return producto >= 0 ? (producto + mitad) / escala : -((-producto + mitad) / escala);
}

namespace {

void suma(Asiento& a, const Asiento& b, int signo) {
  for (const auto& [cuenta, importe] : b) {
    a[cuenta] += signo * importe;
    // Zero balances are dropped, so an empty result means that both sides agree.
    if (!a[cuenta]) a.erase(cuenta);
  }
}

Asiento lee(Sesion& s, const std::string& consulta) {
  Asiento a;
  for (const Fila& f : s.filas(consulta))
    if (const Centavos c = centavos(f.at(1))) a[f.at(0)] = c;
  return a;
}

}  // namespace

Asiento Modelo::mayor(Sesion& s) {
  return lee(s,
             "select rtrim(l.cuentaid), sum(l.debe - l.haber)::text from movipolizas l"
             "  join polizas z on z.polizaid = l.referencia_pol and not z.cancelada group by 1");
}

Asiento Modelo::lineas(Sesion& s, const std::string& polizaid, bool aunCancelada) {
  return lee(s,
             "select rtrim(l.cuentaid), sum(l.debe - l.haber)::text from movipolizas l"
             "  join polizas z on z.polizaid = l.referencia_pol" +
                 std::string(aunCancelada ? "" : " and not z.cancelada") + " where z.polizaid = " + polizaid +
                 " group by 1");
}

void Modelo::empieza(const std::vector<Sesion*>& sucursales) {
  for (Sesion* s : sucursales) {
    Rama& r = ramas[s->esquema];
    r.inicial = mayor(*s);
  }
}

void Modelo::asienta(const std::string& rama, const std::string& clave, const Asiento& a) {
  const std::lock_guard<std::mutex> cerrado(candado);
  Rama& r = ramas.at(rama);
  suma(r.esperado, a, 1);
  // Repeated entries under one key accumulate, so revierte undoes them together.
  suma(r.porClave[clave], a, 1);
}

void Modelo::revierte(const std::string& rama, const std::string& clave) {
  const std::lock_guard<std::mutex> cerrado(candado);
  Rama& r = ramas.at(rama);
  const auto a = r.porClave.find(clave);
  if (a == r.porClave.end()) throw Falla("El modelo no conoce " + clave + " de " + rama + " que se deshizo");
  // The sum reads the stored entry, so it must come before the erase.
  suma(r.esperado, a->second, -1);
  r.porClave.erase(a);
}

bool Modelo::conoce(const std::string& rama, const std::string& clave) {
  const std::lock_guard<std::mutex> cerrado(candado);
  return ramas.at(rama).porClave.count(clave) > 0;
}

std::vector<std::string> Modelo::difiere(const std::vector<Sesion*>& sucursales) {
  std::vector<std::string> rotos;
  for (Sesion* s : sucursales) {
    Rama& r = ramas.at(s->esquema);
    Asiento movido = mayor(*s);
    suma(movido, r.inicial, -1);
    Asiento diferencia = movido;
    suma(diferencia, r.esperado, -1);
    for (const auto& [cuenta, importe] : diferencia) {
      const auto m = movido.find(cuenta);
      const auto e = r.esperado.find(cuenta);
      rotos.push_back("cuenta_contra_modelo " + s->esquema + " " + cuenta + ": el mayor movio " +
                      pesos(m == movido.end() ? 0 : m->second) + ", el modelo espera " +
                      pesos(e == r.esperado.end() ? 0 : e->second));
    }
  }
  return rotos;
}
