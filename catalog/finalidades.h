/*
 * Dresses the generic key-and-text record of cClaveTexto in loan purpose names: each accessor here
 * forwards straight to the base, which holds the values.
 */
#ifndef CATALOG_FINALIDADES_H
#define CATALOG_FINALIDADES_H

#include "catalog/clavetexto.h"

// A loan purpose: a three-letter code the user gives it and its name.
class cFinalidades : public cClaveTexto {
public:
  cFinalidades() : cClaveTexto(tabla) {}
  cFinalidades(const char* clave, const char* descripcion, bool changed, bool isNew)
      : cClaveTexto(tabla, clave, descripcion, changed, isNew) {}
  void Copy(const cFinalidades& otro) { *this = otro; }

  void setClaveFinalidad(const char* valor) { setClave(valor); }
  void setDescripcionFinalidad(const char* valor) { setTexto(valor); }
  const char* getClaveFinalidad() const { return getClave(); }
  const char* getDescripcionFinalidad() const { return getTexto(); }

private:
  // Shared by all the objects; both constructors hand it to the base, so one source file must
  // define it.
  static const Tabla tabla;
};

#endif
