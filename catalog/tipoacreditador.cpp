#include "catalog/tipoacreditador.h"

#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

cTipoAcreditadoR::cTipoAcreditadoR() { Clear(); }

cTipoAcreditadoR::cTipoAcreditadoR(int id, const char* descripcion, bool changed, bool isNew)
    : TipoAcreditadoID(id), DataChanged(changed), EsNuevo(isNew) {
  copiaCampo(DescripcionTipoAcreditado, descripcion);
}

void cTipoAcreditadoR::setTipoAcreditadoID(int valor) { asignaValor(TipoAcreditadoID, valor, DataChanged); }

// Padded with blanks to the whole field.
void cTipoAcreditadoR::setDescripcionTipoAcreditado(const char* valor) {
  asignaTexto(DescripcionTipoAcreditado, valor, DataChanged, "%-30s");
}

void cTipoAcreditadoR::Fill(int fila) {
  const FilaResultado f(res, fila);
  TipoAcreditadoID = f.entero(0);
  f.copia(1, DescripcionTipoAcreditado);
  DataChanged = EsNuevo = false;
}

void cTipoAcreditadoR::Find() {
  if (TipoAcreditadoID == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spstipoacreditador(%i);", TipoAcreditadoID), conn);
}

void cTipoAcreditadoR::AddNew() {
  escribeRegistro(*this,
                  sqlf("select spitipiacreditador(%i,'%s');", TipoAcreditadoID, DescripcionTipoAcreditado),
                  conn, Traza::No, leeId(TipoAcreditadoID));
}

void cTipoAcreditadoR::Update() {
  escribeRegistro(*this,
                  sqlf("select sputipoacreditador(%i,'%s');", TipoAcreditadoID, DescripcionTipoAcreditado),
                  conn, Traza::Si);
}

void cTipoAcreditadoR::Delete() {
  if (TipoAcreditadoID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdtipoacreditador(%i);", TipoAcreditadoID), conn);
}

bool cTipoAcreditadoR::Check() const {
  if (!*DescripcionTipoAcreditado) throw ErrorTexto("No describio  el Tipo Acreditado");
  return true;
}

void cTipoAcreditadoR::Clear() {
  TipoAcreditadoID = 0;
  *DescripcionTipoAcreditado = '\0';
  DataChanged = EsNuevo = false;
}
