#ifndef FOUNDATION_LISTA_H
#define FOUNDATION_LISTA_H

// Node of a lista: the element first, so a node pointer is an element pointer.
template <class T>
struct nodo {
  nodo(T x, nodo* siguiente, nodo* anterior) : elemento(x), siguiente(siguiente), anterior(anterior) {}

  T elemento;
  nodo* siguiente;
  nodo* anterior;
};

// Rows kept in ascending order of T's own comparison; equal keys keep their
// insertion order. T supplies copy, assignment, operator> and operator<=.
template <class T>
class lista {
public:
  lista() = default;
  lista(const lista&) = delete;
  lista& operator=(const lista&) = delete;
  ~lista() { RemoverTodos(); }

  void Primero() {
    while (cursor && cursor->anterior) cursor = cursor->anterior;
  }

  void Siguiente() {
    if (cursor) cursor = cursor->siguiente;
  }

  bool ListaVacia() const { return cursor == nullptr; }

  void Insertar(T x) {
    ++count;
    Primero();
    if (!cursor || cursor->elemento > x) {
      nodo<T>* nuevo = new nodo<T>(x, cursor, nullptr);
      if (cursor)
        cursor->anterior = nuevo;
      else
        cursor = nuevo;
      return;
    }
    while (cursor->siguiente && cursor->siguiente->elemento <= x) cursor = cursor->siguiente;
    nodo<T>* nuevo = new nodo<T>(x, cursor->siguiente, cursor);
    if (nuevo->siguiente) nuevo->siguiente->anterior = nuevo;
    cursor->siguiente = nuevo;
  }

  // Visits the rows in order until the visitor returns false.
  template <class F>
  void Recorre(F visita) {
    Primero();
    for (nodo<T>* n = cursor; n; n = n->siguiente)
      if (!visita(n->elemento)) return;
  }

  // Positions outside 0..count-1 read the head or the tail.
  T Item(int i) { return nodoEn(i)->elemento; }

  void setItem(T x, int i) { nodoEn(i)->elemento = x; }

  void RemoverTodos() {
    count = 0;
    Primero();
    while (cursor) {
      nodo<T>* siguiente = cursor->siguiente;
      delete cursor;
      cursor = siguiente;
    }
  }

  int count = 0;

private:
  nodo<T>* nodoEn(int i) {
    Primero();
    nodo<T>* n = cursor;
    for (int paso = 0; paso < i && n->siguiente; ++paso) n = n->siguiente;
    return n;
  }

  nodo<T>* cursor = nullptr;
};

#endif
