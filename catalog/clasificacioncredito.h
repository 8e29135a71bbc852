#ifndef CATALOG_CLASIFICACIONCREDITO_H
#define CATALOG_CLASIFICACIONCREDITO_H

#include "catalog/idtexto.h"

// A credit classification; the server numbers them. A short description is padded to three characters.
class cClasificacionCredito : public cIdTexto {
public:
  cClasificacionCredito() : cIdTexto(tabla) {}
  cClasificacionCredito(int id, const char* texto, bool changed, bool isNew)
      : cIdTexto(tabla, id, texto, changed, isNew) {}
  void Copy(const cClasificacionCredito& otro) { *this = otro; }

  void setClasificacionCreditoID(int valor) { setId(valor); }
  void setDescripcion(const char* valor) { setTexto(valor); }
  int getClasificacionCreditoID() const { return static_cast<int>(getId()); }
  const char* getDescripcion() const { return getTexto(); }

private:
  static const Tabla tabla;
};

#endif
