#ifndef CATALOG_TIPOACREDITADOR_H
#define CATALOG_TIPOACREDITADOR_H

#include "foundation/engine.h"

// A borrower type of the regulator's reports. Only read through the catalog;
// an insert sends the record's id, which the server keeps when positive.
class cTipoAcreditadoR : public Engine {
public:
  cTipoAcreditadoR();
  cTipoAcreditadoR(int id, const char* descripcion, bool changed, bool isNew);
  void Copy(const cTipoAcreditadoR& otro) { *this = otro; }

  void setTipoAcreditadoID(int valor);
  void setDescripcionTipoAcreditado(const char* valor);
  void setDataChanged(bool valor) { DataChanged = valor; }
  void setIsNew(bool valor) { EsNuevo = valor; }

  int getTipoAcreditadoID() const { return TipoAcreditadoID; }
  const char* getDescripcionTipoAcreditado() const { return DescripcionTipoAcreditado; }
  bool getDataChanged() const { return DataChanged; }
  bool IsNew() const { return EsNuevo; }

  // The catalog keeps them sorted by id.
  bool operator>(const cTipoAcreditadoR& otro) const { return TipoAcreditadoID > otro.TipoAcreditadoID; }
  bool operator<=(const cTipoAcreditadoR& otro) const { return TipoAcreditadoID <= otro.TipoAcreditadoID; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  int TipoAcreditadoID;
  char DescripcionTipoAcreditado[31];
  bool DataChanged;
  bool EsNuevo;
};

#endif
