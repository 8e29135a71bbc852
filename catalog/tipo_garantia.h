/*
 * Puts guarantee names on the shared code-and-text record. The setters and getters pass straight
 * to the base, which keeps the code and the name, so a change in how they are stored or written
 * belongs there.
 */
#ifndef CATALOG_TIPO_GARANTIA_H
#define CATALOG_TIPO_GARANTIA_H

#include "catalog/clavetexto.h"

// A guarantee type: a three-letter code the user gives it and its name.
class cTipo_Garantia : public cClaveTexto {
public:
  cTipo_Garantia() : cClaveTexto(tabla) {}
  cTipo_Garantia(const char* clave, const char* descripcion, bool changed, bool isNew)
      : cClaveTexto(tabla, clave, descripcion, changed, isNew) {}
  void Copy(const cTipo_Garantia& otro) { *this = otro; }

  void setClaveGarantia(const char* valor) { setClave(valor); }
  void setDescripcionGarantia(const char* valor) { setTexto(valor); }
  const char* getClaveGarantia() const { return getClave(); }
  const char* getDescripcionGarantia() const { return getTexto(); }

private:
  static const Tabla tabla;
};

#endif
