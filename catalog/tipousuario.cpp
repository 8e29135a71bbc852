#include "catalog/tipousuario.h"

#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

cTipoUsuario::cTipoUsuario(const char* tipoUsuarioId, const char* descripcion, bool changed, bool isNew)
    : DataChanged(changed), EsNuevo(isNew) {
  copiaCampo(TipoUsuarioID, tipoUsuarioId);
  copiaCampo(DescripcionTipoUsuario, descripcion);
}

void cTipoUsuario::setTipoUsuarioID(const char* valor) {
  asignaTexto(TipoUsuarioID, valor, DataChanged, "%-3s");
}
void cTipoUsuario::setDescripcionTipoUsuario(const char* valor) {
  asignaTexto(DescripcionTipoUsuario, valor, DataChanged);
}

void cTipoUsuario::Fill(int fila) {
  const FilaResultado f(res, fila);
  f.copia(0, TipoUsuarioID);
  f.copia(1, DescripcionTipoUsuario);
  DataChanged = EsNuevo = false;
}

void cTipoUsuario::Find() {
  if (!*TipoUsuarioID) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spstipousuario('%s');", TipoUsuarioID), conn);
}

void cTipoUsuario::AddNew() {
  escribeRegistro(*this, sqlf("select spitipousuario('%s','%s');", TipoUsuarioID, DescripcionTipoUsuario),
                  conn);
}

void cTipoUsuario::Update() {
  escribeRegistro(*this, sqlf("select sputipousuario('%s','%s');", TipoUsuarioID, DescripcionTipoUsuario),
                  conn);
}

void cTipoUsuario::Delete() {
  if (!*TipoUsuarioID) return;
  ejecutaEscritura(sqlf("SELECT spdtipousuario('%s');", TipoUsuarioID), conn);
}

bool cTipoUsuario::Check() const {
  if (!*TipoUsuarioID) throw ErrorTexto("No se especifico la clave");
  if (!*DescripcionTipoUsuario) throw ErrorTexto("No ha especificado el descripcion");
  return true;
}

void cTipoUsuario::Clear() {
  *TipoUsuarioID = *DescripcionTipoUsuario = '\0';
  DataChanged = EsNuevo = false;
}
