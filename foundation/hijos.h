#ifndef FOUNDATION_HIJOS_H
#define FOUNDATION_HIJOS_H

#include <map>

#include "foundation/lista.h"

// How a record writes the list of its children (a loan's guarantors, an
// application's relations, a voucher's lines): each child is written through
// its own AddNew, Update or Delete and what the server answered stays in the
// list, so a second save of the same record updates and never inserts again.
// The owner runs it inside its own save (`guardaOComoEstaba`, naming the
// list), so a failed save puts the list back too.
//
// `prepara` gives a child what it takes from its owner (the owner's id, the
// marks the owner forces) and answers false for a child the owner leaves
// alone. Then a deleted child is deleted when stored and kept as new, so it
// is never sent again; a new one is inserted; a stored one is updated.
template <class Hijo, class Prepara>
void guardaHijo(Hijo& hijo, Prepara& prepara) {
  if (!prepara(hijo)) return;
  if (hijo.Deleted()) {
    if (!hijo.IsNew()) hijo.Delete();
    hijo.setIsNew(true);
  } else if (hijo.IsNew()) {
    hijo.AddNew();
  } else {
    hijo.Update();
  }
}

template <class T, class Prepara>
void guardaHijos(lista<T>& hijos, Prepara prepara) {
  for (int i = 0; i < hijos.count; ++i) {
    T hijo = hijos.Item(i);
    guardaHijo(hijo, prepara);
    hijos.setItem(hijo, i);
  }
}

template <class Clave, class T, class Prepara>
void guardaHijos(std::map<Clave, T>& hijos, Prepara prepara) {
  for (auto& [clave, hijo] : hijos) guardaHijo(hijo, prepara);
}

#endif
