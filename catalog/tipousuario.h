#ifndef CATALOG_TIPOUSUARIO_H
#define CATALOG_TIPOUSUARIO_H

#include "catalog/clavetexto.h"

// A kind of application user (manager, teller...). Also a base of the user
// record, so the user's type description is at hand.
class cTipoUsuario : public cClaveTexto {
public:
  cTipoUsuario() : cClaveTexto(tabla) {}
  cTipoUsuario(const char* tipoUsuarioId, const char* descripcion, bool changed, bool isNew)
      : cClaveTexto(tabla, tipoUsuarioId, descripcion, changed, isNew) {}
  void Copy(const cTipoUsuario& otro) { *this = otro; }

  void setTipoUsuarioID(const char* valor) { setClave(valor); }
  void setDescripcionTipoUsuario(const char* valor) { setTexto(valor); }
  const char* getTipoUsuarioID() const { return getClave(); }
  const char* getDescripcionTipoUsuario() const { return getTexto(); }

private:
  static const Tabla tabla;
};

#endif
