#ifndef CATALOG_CLASIFICACIONCREDITO_H
#define CATALOG_CLASIFICACIONCREDITO_H

#include "foundation/engine.h"

// A credit classification; the server numbers them. A short description is padded to three characters.
class cClasificacionCredito : public Engine {
public:
  cClasificacionCredito();
  cClasificacionCredito(int id, const char* texto, bool changed, bool isNew);
  void Copy(const cClasificacionCredito& otro) { *this = otro; }

  void setClasificacionCreditoID(int valor);
  void setDescripcion(const char* valor);
  void setDataChanged(bool valor) { DataChanged = valor; }
  void setIsNew(bool valor) { EsNuevo = valor; }

  int getClasificacionCreditoID() const { return ClasificacionCreditoID; }
  const char* getDescripcion() const { return Descripcion; }
  bool getDataChanged() const { return DataChanged; }
  bool IsNew() const { return EsNuevo; }
  const char* clase() const { return "ClasificacionCredito"; }

  // The catalog keeps them sorted by id.
  bool operator>(const cClasificacionCredito& otro) const {
    return ClasificacionCreditoID > otro.ClasificacionCreditoID;
  }
  bool operator<=(const cClasificacionCredito& otro) const {
    return ClasificacionCreditoID <= otro.ClasificacionCreditoID;
  }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  int ClasificacionCreditoID;
  char Descripcion[30];
  bool DataChanged;
  bool EsNuevo;
};

#endif
