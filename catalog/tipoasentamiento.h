#ifndef CATALOG_TIPOASENTAMIENTO_H
#define CATALOG_TIPOASENTAMIENTO_H

#include "catalog/idtexto.h"

// A settlement type of the neighbourhoods (colonia, barrio, fraccionamiento).
// Only read through the catalog; an insert sends the record's id, which the
// server keeps when positive.
class cTipoAsentamiento : public cIdTexto {
public:
  cTipoAsentamiento() : cIdTexto(tabla) {}
  cTipoAsentamiento(int id, const char* asentamiento, bool changed, bool isNew)
      : cIdTexto(tabla, id, asentamiento, changed, isNew) {}
  void Copy(const cTipoAsentamiento& otro) { *this = otro; }

  void setTipoAsentamientoID(long valor) { setId(valor); }
  void setAsentamiento(const char* valor) { setTexto(valor); }
  int getTipoAsentamientoID() const { return static_cast<int>(getId()); }
  const char* getAsentamiento() const { return getTexto(); }

private:
  static const Tabla tabla;
};

#endif
