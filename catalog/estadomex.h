#ifndef CATALOG_ESTADOMEX_H
#define CATALOG_ESTADOMEX_H

#include "catalog/idclavenombre.h"

// A Mexican state; the server numbers them. Like the cities and
// neighbourhoods it is read on the linked branch while a branch link is active.
class cEstadoMex : public cIdClaveNombre {
public:
  cEstadoMex() : cIdClaveNombre(tabla) {}
  cEstadoMex(int id, const char* clave, const char* nombre, bool changed, bool isNew)
      : cIdClaveNombre(tabla, id, clave, nombre, changed, isNew) {}
  void Copy(const cEstadoMex& otro) { *this = otro; }

  void setEstadoMexID(int valor) { setId(valor); }
  void setClaveEstadoMex(const char* valor) { setClave(valor); }
  void setNombreEstadoMex(const char* valor) { setNombre(valor); }

  int getEstadoMexID() const { return Id; }
  const char* getClaveEstadoMex() const { return Clave.c_str(); }
  const char* getNombreEstadoMex() const { return Nombre.c_str(); }

  void Fill(int fila) override;
  void AddNew();
  void Update();

private:
  static const Tabla tabla;
};

#endif
