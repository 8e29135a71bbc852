#ifndef FOUNDATION_RESPALDO_H
#define FOUNDATION_RESPALDO_H

#include <functional>
#include <tuple>
#include <vector>

#include "foundation/engine.h"
#include "foundation/lista.h"

// How a record made of several parts (person, address and goods; user,
// permissions and parameters) is saved: in one transaction, and when the
// save fails each part is put back as it was before it, stored marks and
// drawn ids included, so that saving again sends all of it.

// A part as it was: a copy, put back by assignment.
template <class Parte>
class Respaldo {
public:
  explicit Respaldo(Parte& parte) : parte(parte), antes(parte) {}
  void restaura() { parte = antes; }

private:
  Parte& parte;
  const Parte antes;
};

// A list of parts as it was, row by row.
template <class T>
class Respaldo<lista<T>> {
public:
  explicit Respaldo(lista<T>& parte) : parte(parte) {
    for (int i = 0; i < parte.count; ++i) antes.push_back(parte.Item(i));
  }
  void restaura() {
    parte.RemoverTodos();
    for (const T& fila : antes) parte.Insertar(fila);
  }

private:
  lista<T>& parte;
  std::vector<T> antes;
};

// A list its owner's copy leaves out is put back row by row all the same.
template <class T>
class Respaldo<listaPropia<T>> : public Respaldo<lista<T>> {
public:
  using Respaldo<lista<T>>::Respaldo;
};

// Runs the writes in one transaction and commits it; when anything throws,
// the transaction is rolled back, the parts are put back in the order given
// (a part whose restoring empties another comes before it) and it throws again.
// Inside a caller's transaction it is a guard of the kind given.
template <class... Partes>
void guardaOComoEstaba(Anidada anidada, const std::function<void()>& escribe, Partes&... partes) {
  std::tuple<Respaldo<Partes>...> respaldos{Respaldo<Partes>{partes}...};
  try {
    Transaccion transaccion(anidada);
    escribe();
    transaccion.Confirma();
  } catch (...) {
    std::apply([](auto&... respaldo) { (respaldo.restaura(), ...); }, respaldos);
    throw;
  }
}

template <class... Partes>
void guardaOComoEstaba(const std::function<void()>& escribe, Partes&... partes) {
  guardaOComoEstaba(Anidada::ConPunto, escribe, partes...);
}

#endif
