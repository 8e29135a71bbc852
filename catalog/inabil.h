#ifndef CATALOG_INABIL_H
#define CATALOG_INABIL_H

#include "foundation/date.h"
#include "foundation/engine.h"
#include "foundation/registro.h"

// A non-working day. The record remembers the day it was read with, so that
// Update moves that day to the one now set.
class cInabil : public cRegistro {
public:
  Conexion politica() const override { return Conexion::Local; }
  cInabil();
  cInabil(const date& fecha, bool changed, bool isNew);
  void Copy(const cInabil& otro) { *this = otro; }

  void setFecha(date valor);

  date getFecha() const { return Fecha; }
  const char* clase() const { return "Inabil"; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  date Fecha;
  date FechaLeida;  // the day as the table holds it
};

#endif
