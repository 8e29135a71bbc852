#ifndef FOUNDATION_LISTA_H
#define FOUNDATION_LISTA_H

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "foundation/engine.h"

// Rows kept in ascending order of T's own comparison; equal keys keep their
// insertion order. T supplies copy, assignment and operator> (its operator<=
// is the complement).
//
// Rows are held by position, so every positional read costs the same. A row
// that belongs at the tail is appended; rows that arrive out of order wait
// and are placed together, with one stable sort and one merge, before the
// next positional access. Filling a list from n rows in any order therefore
// costs O(n log n), and a loop over Item(0..count-1) costs O(n).
//
// setItem never re-sorts. Once it has broken the order, each new row goes
// where a walk from the head would put it: before the first greater row.
template <class T>
class lista {
public:
  lista() = default;
  lista(const lista&) = delete;
  lista& operator=(const lista&) = delete;
  ~lista() { RemoverTodos(); }

  void Primero() {
    colocaPendientes();
    cursor = 0;
  }

  void Siguiente() {
    if (cursor < tamano()) ++cursor;
  }

  // Also true once Siguiente has stepped past the tail.
  bool ListaVacia() const { return cursor >= tamano(); }

  void Insertar(T x) {
    ++count;
    cursor = 0;
    auto fila = std::make_unique<T>(std::move(x));
    if (desordenes > 0) {
      const auto mayor = std::find_if(filas.begin(), filas.end(), [&](const auto& f) { return *f > *fila; });
      filas.insert(mayor, std::move(fila));
    } else if (pendientes.empty() && (filas.empty() || !(*filas.back() > *fila))) {
      filas.push_back(std::move(fila));
    } else {
      pendientes.push_back(std::move(fila));
    }
  }

  // Positions outside 0..count-1 read the head or the tail. An empty list
  // has neither: reading or writing it throws instead of reaching no row.
  T Item(int i) { return *filas[posicion(i)]; }

  void setItem(T x, int i) {
    const std::size_t p = posicion(i);
    desordenes -= desordenesJunto(p);
    *filas[p] = std::move(x);
    desordenes += desordenesJunto(p);
  }

  void RemoverTodos() {
    count = 0;
    cursor = 0;
    desordenes = 0;
    filas.clear();
    pendientes.clear();
  }

  int count = 0;

private:
  using Fila = std::unique_ptr<T>;

  std::size_t tamano() const { return filas.size() + pendientes.size(); }

  // Stable on both sides: rows already placed go before equal rows that
  // waited, and the waiting rows keep their insertion order among equals.
  void colocaPendientes() {
    if (pendientes.empty()) return;
    const auto menor = [](const Fila& a, const Fila& b) { return *b > *a; };
    std::stable_sort(pendientes.begin(), pendientes.end(), menor);
    const auto colocadas = static_cast<std::ptrdiff_t>(filas.size());
    filas.insert(filas.end(), std::make_move_iterator(pendientes.begin()),
                 std::make_move_iterator(pendientes.end()));
    pendientes.clear();
    std::inplace_merge(filas.begin(), filas.begin() + colocadas, filas.end(), menor);
  }

  std::size_t posicion(int i) {
    Primero();
    if (filas.empty())
      throw ErrorTexto("La lista está vacía: no hay elemento en la posición " + std::to_string(i));
    if (i <= 0) return 0;
    return std::min(static_cast<std::size_t>(i), filas.size() - 1);
  }

  // How many of the two neighbour pairs of position p are out of order.
  int desordenesJunto(std::size_t p) const {
    int n = 0;
    if (p > 0 && *filas[p - 1] > *filas[p]) ++n;
    if (p + 1 < filas.size() && *filas[p] > *filas[p + 1]) ++n;
    return n;
  }

  std::vector<Fila> filas;
  std::vector<Fila> pendientes;
  // Neighbour pairs out of order; only setItem makes any.
  int desordenes = 0;
  std::size_t cursor = 0;
};

#endif
