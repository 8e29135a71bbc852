#ifndef FOUNDATION_REGISTROSOBRE_H
#define FOUNDATION_REGISTROSOBRE_H

#include "foundation/engine.h"

// A record built on other records (a person on its address, a member on a
// person and a member type) keeps change and is-new marks of its own: each
// base keeps its marks, so each part is written only when it changed. The
// accessors declared here hide every base's, so no call is ambiguous.
template <class Principal, class... Otras>
class cRegistroSobre : public Principal, public Otras... {
public:
  void setDataChanged(bool valor) { DataChanged = valor; }
  void setIsNew(bool valor) { EsNuevo = valor; }
  bool getDataChanged() const { return DataChanged; }
  bool IsNew() const { return EsNuevo; }

  // Runs where its first base, the main part, runs, unless the record says
  // otherwise; bases that run in different places leave the choice here.
  Conexion politica() const override { return Principal::politica(); }

protected:
  explicit cRegistroSobre(bool changed = false, bool isNew = false) : DataChanged(changed), EsNuevo(isNew) {}

  bool DataChanged;
  bool EsNuevo;
};

#endif
