#ifndef CATALOG_GRUPO_H
#define CATALOG_GRUPO_H

#include "catalog/idtexto.h"

// A lending group: members that borrow and pay together. The server numbers
// them; a name shorter than three characters is kept filled with blanks.
class cGrupo : public cIdTexto {
public:
  cGrupo() : cIdTexto(tabla) {}
  cGrupo(int id, const char* texto, bool changed, bool isNew) : cIdTexto(tabla, id, texto, changed, isNew) {}
  void Copy(const cGrupo& otro) { *this = otro; }

  void setGrupoID(int valor) { setId(valor); }
  void setGrupo(const char* valor) { setTexto(valor); }
  int getGrupoID() const { return static_cast<int>(getId()); }
  const char* getGrupo() const { return getTexto(); }

private:
  static const Tabla tabla;
};

// The group the administration client's group window edits.
extern cGrupo grupo;

#endif
