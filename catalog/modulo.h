#ifndef CATALOG_MODULO_H
#define CATALOG_MODULO_H

#include "foundation/engine.h"

// A unit of the system that permissions are granted on: the key that menu
// commands and windows give the permission gate.
class cModulo : public Engine {
public:
  cModulo() { Clear(); }
  cModulo(const char* claveModulo, const char* descripcion, bool changed, bool isNew);
  void Copy(const cModulo& otro) { *this = otro; }

  void setClaveModulo(const char* valor);
  void setDescriModulo(const char* valor);
  void setDataChanged(bool valor) { DataChanged = valor; }
  void setIsNew(bool valor) { EsNuevo = valor; }

  const char* getClaveModulo() const { return ClaveModulo; }
  const char* getDescriModulo() const { return DescriModulo; }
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
  char ClaveModulo[11];
  char DescriModulo[81];
  bool DataChanged;
  bool EsNuevo;
};

#endif
