#include "catalog/tiposocio.h"

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

namespace {

// Member types are a local code table, also when a member that follows the
// branch link reads them: so a fixed connection, not the virtual policy.
PGconn* conexionTipos() { return conexionPara(Conexion::Local); }

}  // namespace

cTipoSocio::cTipoSocio() { Clear(); }

cTipoSocio::cTipoSocio(const char* id, const char* descripcion, const char* observaciones, bool changed,
                       bool isNew)
    : cRegistro(changed, isNew) {
  copiaCampo(TipoSocioID, id);
  copiaCampo(DescriTipoSocio, descripcion);
  copiaCampo(Observaciones, observaciones);
}

void cTipoSocio::setTipoSocioID(const char* valor) { asignaTexto(TipoSocioID, valor, DataChanged, "%-2s"); }
void cTipoSocio::setDescriTipoSocio(const char* valor) {
  asignaTexto(DescriTipoSocio, valor, DataChanged, "%.30s");
}
void cTipoSocio::setObservaciones(const char* valor) {
  asignaTexto(Observaciones, valor, DataChanged, "%.254s");
}

void cTipoSocio::Fill(int fila) {
  leeColumnas(FilaResultado(res, fila), 0, TipoSocioID, DescriTipoSocio, Observaciones);
  DataChanged = EsNuevo = false;
}

void cTipoSocio::Find() {
  if (!*TipoSocioID) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spstiposocio('%s');", TipoSocioID), conexionTipos());
}

void cTipoSocio::AddNew() {
  escribeRegistro(*this,
                  sqlf("select spitiposocio('%s','%s','%s');", TipoSocioID, DescriTipoSocio, Observaciones),
                  conexionTipos());
}

// The remarks go whole, as the insert sends them: an update never cuts them.
void cTipoSocio::Update() {
  escribeRegistro(*this,
                  sqlf("select sputiposocio('%s','%s','%s');", TipoSocioID, DescriTipoSocio, Observaciones),
                  conexionTipos());
}

void cTipoSocio::Delete() {
  if (!*TipoSocioID) return;
  ejecutaEscritura(sqlf("SELECT spdtiposocio('%s');", TipoSocioID), conexionTipos());
}

// The description is tested before the key.
bool cTipoSocio::Check() const {
  if (!*DescriTipoSocio) throw ErrorTexto("No se especifico la descripciòn del socio");
  if (!*TipoSocioID) throw ErrorTexto("No ha especifico el identipicador");
  return true;
}

void cTipoSocio::Clear() {
  *TipoSocioID = *DescriTipoSocio = *Observaciones = '\0';
  DataChanged = EsNuevo = false;
}
