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
// The rows live in one array in the order they arrived (no allocation per
// row, and a refill reuses the room of the last fill); a second array holds
// their places in list order, so every positional read costs the same. A row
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
    const std::size_t fila = elementos.size();
    elementos.push_back(std::move(x));
    ++count;
    cursor = 0;
    const T& nuevo = elementos.back();
    if (desordenes > 0) {
      const auto mayor =
          std::find_if(orden.begin(), orden.end(), [&](std::size_t f) { return elementos[f] > nuevo; });
      orden.insert(mayor, fila);
    } else if (pendientes.empty() && (orden.empty() || !(elementos[orden.back()] > nuevo))) {
      orden.push_back(fila);
    } else {
      pendientes.push_back(fila);
    }
  }

  // Makes room for `filas` more rows, so a fill whose size is known never
  // moves the rows already held.
  void Reserva(int filas) {
    if (filas <= 0) return;
    elementos.reserve(elementos.size() + static_cast<std::size_t>(filas));
    orden.reserve(orden.size() + static_cast<std::size_t>(filas));
  }

  // Positions outside 0..count-1 read the head or the tail. An empty list
  // has neither: reading or writing it throws instead of reaching no row.
  T Item(int i) { return enPosicion(posicion(i)); }

  void setItem(T x, int i) {
    const std::size_t p = posicion(i);
    desordenes -= desordenesJunto(p);
    enPosicion(p) = std::move(x);
    desordenes += desordenesJunto(p);
  }

  void RemoverTodos() {
    count = 0;
    cursor = 0;
    desordenes = 0;
    elementos.clear();
    orden.clear();
    pendientes.clear();
  }

  int count = 0;

private:
  std::size_t tamano() const { return elementos.size(); }
  T& enPosicion(std::size_t p) { return elementos[orden[p]]; }
  const T& enPosicion(std::size_t p) const { return elementos[orden[p]]; }

  // Stable on both sides: rows already placed go before equal rows that
  // waited, and the waiting rows keep their insertion order among equals.
  void colocaPendientes() {
    if (pendientes.empty()) return;
    const auto menor = [this](std::size_t a, std::size_t b) { return elementos[b] > elementos[a]; };
    std::stable_sort(pendientes.begin(), pendientes.end(), menor);
    const auto colocadas = static_cast<std::ptrdiff_t>(orden.size());
    orden.insert(orden.end(), pendientes.begin(), pendientes.end());
    pendientes.clear();
    std::inplace_merge(orden.begin(), orden.begin() + colocadas, orden.end(), menor);
  }

  std::size_t posicion(int i) {
    Primero();
    if (orden.empty())
      throw ErrorTexto("La lista está vacía: no hay elemento en la posición " + std::to_string(i));
    if (i <= 0) return 0;
    return std::min(static_cast<std::size_t>(i), orden.size() - 1);
  }

  // How many of the two neighbour pairs of position p are out of order.
  int desordenesJunto(std::size_t p) const {
    int n = 0;
    if (p > 0 && enPosicion(p - 1) > enPosicion(p)) ++n;
    if (p + 1 < orden.size() && enPosicion(p) > enPosicion(p + 1)) ++n;
    return n;
  }

  std::vector<T> elementos;
  // Indexes into elementos: the placed rows in list order, and the rows
  // still waiting for their place in arrival order.
  std::vector<std::size_t> orden;
  std::vector<std::size_t> pendientes;
  // Neighbour pairs out of order; only setItem makes any.
  int desordenes = 0;
  std::size_t cursor = 0;
};

#endif
