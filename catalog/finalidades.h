#ifndef CATALOG_FINALIDADES_H
#define CATALOG_FINALIDADES_H

#include "foundation/engine.h"

// A loan purpose: a three-letter code the user gives it and its name.
class cFinalidades : public Engine {
public:
  cFinalidades();
  cFinalidades(const char* clave, const char* descripcion, bool changed, bool isNew);
  void Copy(const cFinalidades& otro) { *this = otro; }

  void setClaveFinalidad(const char* valor);
  void setDescripcionFinalidad(const char* valor);
  void setDataChanged(bool valor) { DataChanged = valor; }
  void setIsNew(bool valor) { EsNuevo = valor; }

  const char* getClaveFinalidad() const { return ClaveFinalidad; }
  const char* getDescripcionFinalidad() const { return DescripcionFinalidad; }
  bool getDataChanged() const { return DataChanged; }
  bool IsNew() const { return EsNuevo; }
  const char* clase() const { return "Finalidad"; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  char ClaveFinalidad[4];
  char DescripcionFinalidad[31];
  bool DataChanged;
  bool EsNuevo;
};

#endif
