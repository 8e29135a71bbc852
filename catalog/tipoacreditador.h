#ifndef CATALOG_TIPOACREDITADOR_H
#define CATALOG_TIPOACREDITADOR_H

#include "catalog/idtexto.h"

// A borrower type of the regulator's reports. Only read through the catalog;
// an insert sends the record's id, which the server keeps when positive.
class cTipoAcreditadoR : public cIdTexto {
public:
  cTipoAcreditadoR() : cIdTexto(tabla) {}
  cTipoAcreditadoR(int id, const char* descripcion, bool changed, bool isNew)
      : cIdTexto(tabla, id, descripcion, changed, isNew) {}
  void Copy(const cTipoAcreditadoR& otro) { *this = otro; }

  void setTipoAcreditadoID(int valor) { setId(valor); }
  void setDescripcionTipoAcreditado(const char* valor) { setTexto(valor); }
  int getTipoAcreditadoID() const { return static_cast<int>(getId()); }
  const char* getDescripcionTipoAcreditado() const { return getTexto(); }

private:
  static const Tabla tabla;
};

#endif
