#ifndef CATALOG_MONEDAS_H
#define CATALOG_MONEDAS_H

#include "foundation/engine.h"

// A currency: the two-letter code the user gives it, its name and its value.
class cMonedas : public Engine {
public:
  cMonedas();
  cMonedas(const char* id, const char* descri, float valor, bool changed, bool isNew);
  void Copy(const cMonedas& otro) { *this = otro; }

  void setMonedaID(const char* valor);
  void setMonedaDescri(const char* valor);
  void setMonedaValor(float valor);
  void setDataChanged(bool valor) { DataChanged = valor; }
  void setIsNew(bool valor) { EsNuevo = valor; }

  const char* getMonedaID() const { return MonedaID; }
  const char* getMonedaDescri() const { return MonedaDescri; }
  float getMonedaValor() const { return MonedaValor; }
  bool getDataChanged() const { return DataChanged; }
  bool IsNew() const { return EsNuevo; }
  const char* clase() const { return "Moneda"; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  char MonedaID[3];
  char MonedaDescri[32];
  float MonedaValor;
  bool DataChanged;
  bool EsNuevo;
};

#endif
