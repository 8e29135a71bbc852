#ifndef CATALOG_MOTIVOBAJA_H
#define CATALOG_MOTIVOBAJA_H

#include "foundation/engine.h"

// A reason for a member's withdrawal; the server numbers them. A short description is padded to three
// characters.
class cMotivoBaja : public Engine {
public:
  cMotivoBaja();
  cMotivoBaja(int id, const char* texto, bool changed, bool isNew);
  void Copy(const cMotivoBaja& otro) { *this = otro; }

  void setMotivoBajaID(int valor);
  void setDescripcionMotivo(const char* valor);
  void setDataChanged(bool valor) { DataChanged = valor; }
  void setIsNew(bool valor) { EsNuevo = valor; }

  int getMotivoBajaID() const { return MotivoBajaID; }
  const char* getDescripcionMotivo() const { return DescripcionMotivo; }
  bool getDataChanged() const { return DataChanged; }
  bool IsNew() const { return EsNuevo; }
  const char* clase() const { return "MotivoBaja"; }

  // The catalog keeps them sorted by id.
  bool operator>(const cMotivoBaja& otro) const { return MotivoBajaID > otro.MotivoBajaID; }
  bool operator<=(const cMotivoBaja& otro) const { return MotivoBajaID <= otro.MotivoBajaID; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  int MotivoBajaID;
  char DescripcionMotivo[30];
  bool DataChanged;
  bool EsNuevo;
};

#endif
