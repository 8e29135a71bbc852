#ifndef GROUPS_CARGOGRUPO_H
#define GROUPS_CARGOGRUPO_H

#include <string>

#include "catalog/idtexto.h"

// The role a member holds in a lending group. The database keeps the roles;
// neither program writes them, so the writes do nothing here.
class ccargogrupo : public cIdTexto {
public:
  ccargogrupo() : cIdTexto(tabla) {}

  void setcargogrupoid(long valor) { setId(valor); }
  void setdescripcion(const char* valor) { setTexto(valor); }
  void setactividades(const char* valor) { actividades = valor ? valor : ""; }
  long getcargogrupoid() const { return getId(); }
  const char* getdescripcion() const { return getTexto(); }
  const char* getactividades() const { return actividades.c_str(); }

  void AddNew() {}
  void Update() {}
  void Delete() {}

private:
  static const Tabla tabla;
  std::string actividades;
};

#endif
