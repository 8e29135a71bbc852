#ifndef CATALOG_OCUPACION_H
#define CATALOG_OCUPACION_H

#include "foundation/engine.h"

// An occupation of the members; the server numbers them.
class cOcupacion : public Engine {
public:
  cOcupacion();
  cOcupacion(int id, const char* texto, bool changed, bool isNew);
  void Copy(const cOcupacion& otro) { *this = otro; }

  void setOcupacionID(int valor);
  void setOcupacion(const char* valor);
  void setDataChanged(bool valor) { DataChanged = valor; }
  void setIsNew(bool valor) { EsNuevo = valor; }

  int getOcupacionID() const { return OcupacionID; }
  const char* getOcupacion() const { return Ocupacion; }
  bool getDataChanged() const { return DataChanged; }
  bool IsNew() const { return EsNuevo; }
  const char* clase() const { return "Ocupacion"; }

  // The catalog keeps them sorted by id.
  bool operator>(const cOcupacion& otro) const { return OcupacionID > otro.OcupacionID; }
  bool operator<=(const cOcupacion& otro) const { return OcupacionID <= otro.OcupacionID; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  int OcupacionID;
  char Ocupacion[41];
  bool DataChanged;
  bool EsNuevo;
};

#endif
