/*
 * Gives the generic number-and-text record occupation names. The number and text live in cIdTexto,
 * and the accessors forward to it.
 */
#ifndef CATALOG_OCUPACION_H
#define CATALOG_OCUPACION_H

#include "catalog/idtexto.h"

// An occupation of the members; the server numbers them.
class cOcupacion : public cIdTexto {
public:
  cOcupacion() : cIdTexto(tabla) {}
  cOcupacion(int id, const char* texto, bool changed, bool isNew)
      : cIdTexto(tabla, id, texto, changed, isNew) {}
  void Copy(const cOcupacion& otro) { *this = otro; }

  void setOcupacionID(int valor) { setId(valor); }
  void setOcupacion(const char* valor) { setTexto(valor); }
  // The base keeps the number as long; it is narrowed here to the int callers use.
  int getOcupacionID() const { return static_cast<int>(getId()); }
  const char* getOcupacion() const { return getTexto(); }

private:
  static const Tabla tabla;
};

#endif
