#ifndef CATALOG_INABIL_H
#define CATALOG_INABIL_H

#include "catalog/registrodia.h"

// A non-working day. The record remembers the day it was read with, so that
// Update moves that day to the one now set.
class cInabil : public cRegistroDia {
public:
  cInabil() : cRegistroDia(tabla) {}
  cInabil(const date& fecha, bool changed, bool isNew)
      : cRegistroDia(tabla, fecha, changed, isNew), FechaLeida(fecha) {}
  void Copy(const cInabil& otro) { *this = otro; }

  void Fill(int fila) override;
  void AddNew();
  void Update();
  void Clear();

private:
  static const Tabla tabla;
  date FechaLeida;  // the day as the table holds it
};

#endif
