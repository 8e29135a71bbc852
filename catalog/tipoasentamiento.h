#ifndef CATALOG_TIPOASENTAMIENTO_H
#define CATALOG_TIPOASENTAMIENTO_H

#include "foundation/engine.h"

// A settlement type of the neighbourhoods (colonia, barrio, fraccionamiento).
// Only read through the catalog; an insert sends the record's id, which the
// server keeps when positive.
class cTipoAsentamiento : public Engine {
public:
  cTipoAsentamiento();
  cTipoAsentamiento(int id, const char* asentamiento, bool changed, bool isNew);
  void Copy(const cTipoAsentamiento& otro) { *this = otro; }

  void setTipoAsentamientoID(long valor);
  void setAsentamiento(const char* valor);
  void setDataChanged(bool valor) { DataChanged = valor; }
  void setIsNew(bool valor) { EsNuevo = valor; }

  int getTipoAsentamientoID() const { return TipoAsentamientoID; }
  const char* getAsentamiento() const { return Asentamiento; }
  bool getDataChanged() const { return DataChanged; }
  bool IsNew() const { return EsNuevo; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  int TipoAsentamientoID;
  char Asentamiento[51];
  bool DataChanged;
  bool EsNuevo;
};

#endif
