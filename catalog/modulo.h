#ifndef CATALOG_MODULO_H
#define CATALOG_MODULO_H

#include "catalog/clavetexto.h"

// A unit of the system that permissions are granted on: the key that menu
// commands and windows give the permission gate.
class cModulo : public cClaveTexto {
public:
  cModulo() : cClaveTexto(tabla) {}
  cModulo(const char* claveModulo, const char* descripcion, bool changed, bool isNew)
      : cClaveTexto(tabla, claveModulo, descripcion, changed, isNew) {}
  void Copy(const cModulo& otro) { *this = otro; }

  void setClaveModulo(const char* valor) { setClave(valor); }
  void setDescriModulo(const char* valor) { setTexto(valor); }
  const char* getClaveModulo() const { return getClave(); }
  const char* getDescriModulo() const { return getTexto(); }

private:
  static const Tabla tabla;
};

#endif
