#ifndef CATALOG_ESTADOS_CREDITO_H
#define CATALOG_ESTADOS_CREDITO_H

#include "foundation/engine.h"

// A loan state: a three-letter code the user gives it and its name.
class cEstados_Credito : public Engine {
public:
  cEstados_Credito();
  cEstados_Credito(const char* clave, const char* descripcion, bool changed, bool isNew);
  void Copy(const cEstados_Credito& otro) { *this = otro; }

  void setClaveEstadoCredito(const char* valor);
  void setDescripcionEdoCredito(const char* valor);
  void setDataChanged(bool valor) { DataChanged = valor; }
  void setIsNew(bool valor) { EsNuevo = valor; }

  const char* getClaveEstadoCredito() const { return ClaveEstadoCredito; }
  const char* getDescripcionEdoCredito() const { return DescripcionEdoCredito; }
  bool getDataChanged() const { return DataChanged; }
  bool IsNew() const { return EsNuevo; }
  const char* clase() const { return "Estado de Crédito"; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  char ClaveEstadoCredito[4];
  char DescripcionEdoCredito[31];
  bool DataChanged;
  bool EsNuevo;
};

#endif
