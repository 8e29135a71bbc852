#ifndef CATALOG_ESTADOMEX_H
#define CATALOG_ESTADOMEX_H

#include "foundation/engine.h"
#include "foundation/registro.h"

// A Mexican state; the server numbers them. Like the cities and
// neighbourhoods it is read on the linked branch while a branch link is active.
class cEstadoMex : public cRegistro {
public:
  cEstadoMex();
  cEstadoMex(int id, const char* clave, const char* nombre, bool changed, bool isNew);
  void Copy(const cEstadoMex& otro) { *this = otro; }

  void setEstadoMexID(int valor);
  void setClaveEstadoMex(const char* valor);
  void setNombreEstadoMex(const char* valor);

  int getEstadoMexID() const { return EstadoMexID; }
  const char* getClaveEstadoMex() const { return ClaveEstadoMex; }
  const char* getNombreEstadoMex() const { return NombreEstadoMex; }
  const char* clase() const { return "EstadoMex"; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  int EstadoMexID;
  CampoTexto<3> ClaveEstadoMex;
  CampoTexto<20> NombreEstadoMex;
};

#endif
