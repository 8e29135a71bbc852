#ifndef CATALOG_ASESOR_H
#define CATALOG_ASESOR_H

#include "foundation/engine.h"

// A loan adviser; the server numbers them.
class cAsesor : public Engine {
public:
  cAsesor();
  cAsesor(int id, const char* nombre, bool changed, bool isNew);
  void Copy(const cAsesor& otro) { *this = otro; }

  void setAsesorID(int valor);
  void setNomAsesor(const char* valor);
  void setDataChanged(bool valor) { DataChanged = valor; }
  void setIsNew(bool valor) { EsNuevo = valor; }

  int getAsesorID() const { return AsesorID; }
  const char* getNomAsesor() const { return NomAsesor; }
  bool getDataChanged() const { return DataChanged; }
  bool IsNew() const { return EsNuevo; }
  const char* clase() const { return "Asesor"; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  int AsesorID;
  char NomAsesor[51];
  bool DataChanged;
  bool EsNuevo;
};

#endif
