#ifndef CATALOG_TABLAREGISTRO_H
#define CATALOG_TABLAREGISTRO_H

#include "catalog/wcodigos.h"

// A table of the edit panel whose current record is a program-wide record
// object: the record's own operations, as the panel asks for them.
template <class R>
class TablaRegistro : public TablaCodigo {
public:
  explicit TablaRegistro(R& actual) : actual(actual) {}
  const char* clase() const override { return actual.clase(); }
  bool esNuevo() const override { return actual.IsNew(); }
  void marcaNuevo() override { actual.setIsNew(true); }
  bool cambio() const override { return actual.getDataChanged(); }
  void Find() override { actual.Find(); }
  void AddNew() override { actual.AddNew(); }
  void Update() override { actual.Update(); }
  void Delete() override { actual.Delete(); }
  void Check() override { actual.Check(); }

protected:
  R& actual;
};

#endif
