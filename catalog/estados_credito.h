/*
 * Gives the generic key-and-description record the names used for loan states, forwarding every
 * accessor to the base.
 */
#ifndef CATALOG_ESTADOS_CREDITO_H
#define CATALOG_ESTADOS_CREDITO_H

#include "catalog/clavetexto.h"

// A loan state: a three-letter code the user gives it and its name.
class cEstados_Credito : public cClaveTexto {
public:
  cEstados_Credito() : cClaveTexto(tabla) {}
  cEstados_Credito(const char* clave, const char* descripcion, bool changed, bool isNew)
      : cClaveTexto(tabla, clave, descripcion, changed, isNew) {}
  void Copy(const cEstados_Credito& otro) { *this = otro; }

  void setClaveEstadoCredito(const char* valor) { setClave(valor); }
  void setDescripcionEdoCredito(const char* valor) { setTexto(valor); }
  const char* getClaveEstadoCredito() const { return getClave(); }
  const char* getDescripcionEdoCredito() const { return getTexto(); }

private:
  // The base keeps a pointer to this descriptor, not a copy, so it must outlive the records;
  // static storage ensures that.
  static const Tabla tabla;
};

#endif
