#ifndef CATALOG_TIPO_GARANTIA_H
#define CATALOG_TIPO_GARANTIA_H

#include "foundation/engine.h"

// A guarantee type: a three-letter code the user gives it and its name.
class cTipo_Garantia : public Engine {
public:
  cTipo_Garantia();
  cTipo_Garantia(const char* clave, const char* descripcion, bool changed, bool isNew);
  void Copy(const cTipo_Garantia& otro) { *this = otro; }

  void setClaveGarantia(const char* valor);
  void setDescripcionGarantia(const char* valor);
  void setDataChanged(bool valor) { DataChanged = valor; }
  void setIsNew(bool valor) { EsNuevo = valor; }

  const char* getClaveGarantia() const { return ClaveGarantia; }
  const char* getDescripcionGarantia() const { return DescripcionGarantia; }
  bool getDataChanged() const { return DataChanged; }
  bool IsNew() const { return EsNuevo; }
  const char* clase() const { return "Tipo de Garantía"; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  char ClaveGarantia[4];
  char DescripcionGarantia[31];
  bool DataChanged;
  bool EsNuevo;
};

#endif
