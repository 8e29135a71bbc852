#ifndef CATALOG_TIPOUSUARIO_H
#define CATALOG_TIPOUSUARIO_H

#include "foundation/engine.h"

// A kind of application user (manager, teller...). Also a base of the user
// record, so the user's type description is at hand.
class cTipoUsuario : public virtual Engine {
public:
  cTipoUsuario() { Clear(); }
  cTipoUsuario(const char* tipoUsuarioId, const char* descripcion, bool changed, bool isNew);
  void Copy(const cTipoUsuario& otro) { *this = otro; }

  void setTipoUsuarioID(const char* valor);
  void setDescripcionTipoUsuario(const char* valor);
  void setDataChanged(bool valor) { DataChanged = valor; }
  void setIsNew(bool valor) { EsNuevo = valor; }

  const char* getTipoUsuarioID() const { return TipoUsuarioID; }
  const char* getDescripcionTipoUsuario() const { return DescripcionTipoUsuario; }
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
  char TipoUsuarioID[4];
  char DescripcionTipoUsuario[21];
  bool DataChanged;
  bool EsNuevo;
};

#endif
