#ifndef SAVINGS_CONTRATOS_H
#define SAVINGS_CONTRATOS_H

#include "foundation/lista.h"
#include "foundation/registro.h"
#include "members/socio.h"
#include "savings/contrato.h"

// A member and the list of that member's contracts, by contract id. The
// contracts are snapshots without their persons: a contract is edited
// through a fresh Find of its own.
class cContratos {
public:
  cContratos() { Clear(); }

  // The key typed or chosen for the member; a new key is also given to the
  // member part.
  void setClaveSocioInt(const char* valor);
  const char* getClaveSocioInt() const { return ClaveSocioInt; }
  void setDataChanged(bool valor) { DataChanged = valor; }
  void setIsNew(bool valor) { EsNuevo = valor; }
  bool getDataChanged() const { return DataChanged; }
  bool IsNew() const { return EsNuevo; }

  cSocio& Socio() { return socio; }
  lista<cContrato>& Contratos() { return contratos; }

  // The member's contracts, read again; nothing when no member is chosen.
  void Find();
  // The key and the list emptied; the member part stays as it is.
  void Clear();

private:
  cSocio socio;
  CampoTexto<15> ClaveSocioInt;
  bool DataChanged = false;
  bool EsNuevo = false;
  lista<cContrato> contratos;
};

#endif
