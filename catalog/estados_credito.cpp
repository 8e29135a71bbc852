#include "catalog/estados_credito.h"

#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

cEstados_Credito::cEstados_Credito() { Clear(); }

cEstados_Credito::cEstados_Credito(const char* clave, const char* descripcion, bool changed, bool isNew)
    : DataChanged(changed), EsNuevo(isNew) {
  copiaCampo(ClaveEstadoCredito, clave);
  copiaCampo(DescripcionEdoCredito, descripcion);
}

void cEstados_Credito::setClaveEstadoCredito(const char* valor) {
  asignaTexto(ClaveEstadoCredito, valor, DataChanged, "%-3s");
}
void cEstados_Credito::setDescripcionEdoCredito(const char* valor) {
  asignaTexto(DescripcionEdoCredito, valor, DataChanged);
}

void cEstados_Credito::Fill(int fila) {
  const FilaResultado f(res, fila);
  f.copia(0, ClaveEstadoCredito);
  f.copia(1, DescripcionEdoCredito);
  DataChanged = EsNuevo = false;
}

void cEstados_Credito::Find() {
  if (!*ClaveEstadoCredito) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsestados_credito('%s');", ClaveEstadoCredito), conn);
}

void cEstados_Credito::AddNew() {
  escribeRegistro(
      *this, sqlf("select spiestados_credito('%s','%s');", ClaveEstadoCredito, DescripcionEdoCredito), conn);
}

void cEstados_Credito::Update() {
  escribeRegistro(
      *this, sqlf("select spuestados_credito('%s','%s');", ClaveEstadoCredito, DescripcionEdoCredito), conn);
}

void cEstados_Credito::Delete() {
  if (!*ClaveEstadoCredito) return;
  ejecutaEscritura(sqlf("SELECT spdestados_credito('%s');", ClaveEstadoCredito), conn);
}

bool cEstados_Credito::Check() const {
  if (!*ClaveEstadoCredito) throw ErrorTexto("No se especifico la clave");
  if (!*DescripcionEdoCredito) throw ErrorTexto("No ha especificado la descripción");
  return true;
}

void cEstados_Credito::Clear() {
  *ClaveEstadoCredito = *DescripcionEdoCredito = '\0';
  DataChanged = EsNuevo = false;
}
