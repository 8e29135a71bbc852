#ifndef ACCOUNTING_RANGO_H
#define ACCOUNTING_RANGO_H

#include "accounting/subrango.h"
#include "foundation/engine.h"
#include "foundation/lista.h"
#include "foundation/registro.h"

// A named account range: its sub-ranges, kept in its own list, are saved
// with it in one transaction. A copy carries the identifier, name and marks,
// never the sub-ranges, which belong to the range they were read for.
class cRango : public cRegistro {
public:
  Conexion politica() const override { return Conexion::Local; }
  cRango();

  void setRangoID(long valor);
  void setNombreRango(const char* valor);

  long getRangoID() const { return RangoID; }
  const char* getNombreRango() const { return NombreRango; }
  const char* clase() const { return "Rango"; }
  lista<cSubRango>& SubRangos() { return subRangos; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check();
  void Clear();

private:
  // The range and its sub-ranges in one transaction, then the sub-ranges
  // read back, so the list holds what is stored and a later save of the
  // same range sends no sub-range again.
  void guarda(bool alta);
  void escribe(bool alta);
  void leeSubRangos();

  long RangoID;
  CampoTexto<80> NombreRango;
  listaPropia<cSubRango> subRangos;
};

// The range edited in the range window, with its sub-ranges.
extern cRango rango;

#endif
