#ifndef CATALOG_ESTADOMEX_H
#define CATALOG_ESTADOMEX_H

#include "foundation/engine.h"

// A Mexican state; the server numbers them. Like the cities and
// neighbourhoods it is read on the linked branch while a branch link is active.
class cEstadoMex : public Engine {
public:
  cEstadoMex();
  cEstadoMex(int id, const char* clave, const char* nombre, bool changed, bool isNew);
  void Copy(const cEstadoMex& otro) { *this = otro; }

  void setEstadoMexID(int valor);
  void setClaveEstadoMex(const char* valor);
  void setNombreEstadoMex(const char* valor);
  void setDataChanged(bool valor) { DataChanged = valor; }
  void setIsNew(bool valor) { EsNuevo = valor; }

  int getEstadoMexID() const { return EstadoMexID; }
  const char* getClaveEstadoMex() const { return ClaveEstadoMex; }
  const char* getNombreEstadoMex() const { return NombreEstadoMex; }
  bool getDataChanged() const { return DataChanged; }
  bool IsNew() const { return EsNuevo; }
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
  char ClaveEstadoMex[4];
  char NombreEstadoMex[21];
  bool DataChanged;
  bool EsNuevo;
};

#endif
