#include "catalog/tipoasentamiento.h"

#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

cTipoAsentamiento::cTipoAsentamiento() { Clear(); }

cTipoAsentamiento::cTipoAsentamiento(int id, const char* asentamiento, bool changed, bool isNew)
    : TipoAsentamientoID(id), DataChanged(changed), EsNuevo(isNew) {
  copiaCampo(Asentamiento, asentamiento);
}

void cTipoAsentamiento::setTipoAsentamientoID(long valor) {
  asignaValor(TipoAsentamientoID, valor, DataChanged);
}
void cTipoAsentamiento::setAsentamiento(const char* valor) {
  asignaTexto(Asentamiento, valor, DataChanged, "%-50s");
}

void cTipoAsentamiento::Fill(int fila) {
  const FilaResultado f(res, fila);
  TipoAsentamientoID = f.entero(0);
  f.copia(1, Asentamiento);
  DataChanged = EsNuevo = false;
}

void cTipoAsentamiento::Find() {
  if (TipoAsentamientoID == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsasentamiento(%i);", TipoAsentamientoID), conn);
}

void cTipoAsentamiento::AddNew() {
  escribeRegistro(*this, sqlf("select spitipoasentamiento(%i,'%s');", TipoAsentamientoID, Asentamiento), conn,
                  Traza::No, leeId(TipoAsentamientoID));
}

void cTipoAsentamiento::Update() {
  escribeRegistro(*this, sqlf("select sputipoasentamiento(%i,'%s');", TipoAsentamientoID, Asentamiento), conn,
                  Traza::Si);
}

void cTipoAsentamiento::Delete() {
  if (TipoAsentamientoID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdtipoasentamiento(%i);", TipoAsentamientoID), conn);
}

bool cTipoAsentamiento::Check() const {
  if (!*Asentamiento) throw ErrorTexto("No describio el Asentamiento");
  return true;
}

void cTipoAsentamiento::Clear() {
  TipoAsentamientoID = 0;
  *Asentamiento = '\0';
  DataChanged = EsNuevo = false;
}
