#ifndef CATALOG_MOTIVOBAJA_H
#define CATALOG_MOTIVOBAJA_H

#include "catalog/idtexto.h"

// A reason for a member's withdrawal; the server numbers them. A short description is padded to three
// characters.
class cMotivoBaja : public cIdTexto {
public:
  cMotivoBaja() : cIdTexto(tabla) {}
  cMotivoBaja(int id, const char* texto, bool changed, bool isNew)
      : cIdTexto(tabla, id, texto, changed, isNew) {}
  void Copy(const cMotivoBaja& otro) { *this = otro; }

  void setMotivoBajaID(int valor) { setId(valor); }
  void setDescripcionMotivo(const char* valor) { setTexto(valor); }
  int getMotivoBajaID() const { return static_cast<int>(getId()); }
  const char* getDescripcionMotivo() const { return getTexto(); }

private:
  static const Tabla tabla;
};

#endif
