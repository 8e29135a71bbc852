#ifndef FOUNDATION_LISTA_H
#define FOUNDATION_LISTA_H

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "foundation/engine.h"

// Rows kept in ascending order of T's own comparison; equal keys keep their
// insertion order. T supplies copy, assignment and operator> (its operator<=
// is the complement).
//
// The rows live in one array in list order, so every positional read costs
// the same and a fill allocates nothing per row (a refill reuses the room of
// the last one). A row that belongs at the tail is appended in place; rows
// that arrive out of order wait behind the placed ones and take their places
// together, with one stable sort and one merge, before the next positional
// access. Filling a list from n rows in any order therefore costs
// O(n log n), and a loop over Item(0..count-1) costs O(n).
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
    if (cursor < filas.size()) ++cursor;
  }

  // Also true once Siguiente has stepped past the tail.
  bool ListaVacia() const { return cursor >= filas.size(); }

  void Insertar(T x) {
    if (desordenes > 0) {
      const auto mayor = std::find_if(filas.begin(), filas.end(), [&](const T& f) { return f > x; });
      filas.insert(mayor, std::move(x));
      ++colocadas;
    } else {
      const bool enSuLugar = colocadas == filas.size() && (filas.empty() || !(filas.back() > x));
      filas.push_back(std::move(x));
      if (enSuLugar) ++colocadas;
    }
    ++count;
    cursor = 0;
  }

  // Makes room for `cuantas` more rows, so a fill whose size is known never
  // moves the rows already held.
  void Reserva(int cuantas) {
    if (cuantas > 0) filas.reserve(filas.size() + static_cast<std::size_t>(cuantas));
  }

  // Positions outside 0..count-1 read the head or the tail. An empty list
  // has neither: reading or writing it throws instead of reaching no row.
  T Item(int i) { return filas[posicion(i)]; }

  void setItem(T x, int i) {
    const std::size_t p = posicion(i);
    desordenes -= desordenesJunto(p);
    filas[p] = std::move(x);
    desordenes += desordenesJunto(p);
  }

  void RemoverTodos() {
    count = 0;
    cursor = 0;
    desordenes = 0;
    colocadas = 0;
    filas.clear();
  }

  int count = 0;

private:
  // Stable on both sides: rows already placed go before equal rows that
  // waited, and the waiting rows keep their insertion order among equals.
  void colocaPendientes() {
    if (colocadas == filas.size()) return;
    const auto menor = [](const T& a, const T& b) { return b > a; };
    const auto esperan = filas.begin() + static_cast<std::ptrdiff_t>(colocadas);
    std::stable_sort(esperan, filas.end(), menor);
    std::inplace_merge(filas.begin(), esperan, filas.end(), menor);
    colocadas = filas.size();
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
    if (p > 0 && filas[p - 1] > filas[p]) ++n;
    if (p + 1 < filas.size() && filas[p] > filas[p + 1]) ++n;
    return n;
  }

  // The placed rows in list order, then the rows waiting for their place in
  // arrival order.
  std::vector<T> filas;
  std::size_t colocadas = 0;
  // Neighbour pairs out of order; only setItem makes any, and none wait then.
  int desordenes = 0;
  std::size_t cursor = 0;
};

// A list its owner's copy does not take: the copy starts empty, and an
// assignment empties it (a person's goods belong to the person they were
// read for).
template <class T>
class listaPropia : public lista<T> {
public:
  listaPropia() = default;
  listaPropia(const listaPropia&) : lista<T>() {}
  listaPropia& operator=(const listaPropia& otra) {
    if (this != &otra) this->RemoverTodos();
    return *this;
  }
};

#endif
