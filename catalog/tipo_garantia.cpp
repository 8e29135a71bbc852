#include "catalog/tipo_garantia.h"

#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

cTipo_Garantia::cTipo_Garantia() { Clear(); }

cTipo_Garantia::cTipo_Garantia(const char* clave, const char* descripcion, bool changed, bool isNew)
    : DataChanged(changed), EsNuevo(isNew) {
  copiaCampo(ClaveGarantia, clave);
  copiaCampo(DescripcionGarantia, descripcion);
}

void cTipo_Garantia::setClaveGarantia(const char* valor) {
  asignaTexto(ClaveGarantia, valor, DataChanged, "%-3s");
}
void cTipo_Garantia::setDescripcionGarantia(const char* valor) {
  asignaTexto(DescripcionGarantia, valor, DataChanged);
}

void cTipo_Garantia::Fill(int fila) {
  const FilaResultado f(res, fila);
  f.copia(0, ClaveGarantia);
  f.copia(1, DescripcionGarantia);
  DataChanged = EsNuevo = false;
}

void cTipo_Garantia::Find() {
  if (!*ClaveGarantia) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spstipo_garantia('%s');", ClaveGarantia), conn);
}

void cTipo_Garantia::AddNew() {
  escribeRegistro(*this, sqlf("select spitipo_garantia('%s','%s');", ClaveGarantia, DescripcionGarantia),
                  conn);
}

void cTipo_Garantia::Update() {
  escribeRegistro(*this, sqlf("select sputipo_garantia('%s','%s');", ClaveGarantia, DescripcionGarantia),
                  conn);
}

void cTipo_Garantia::Delete() {
  if (!*ClaveGarantia) return;
  ejecutaEscritura(sqlf("SELECT spdtipo_garantia('%s');", ClaveGarantia), conn);
}

bool cTipo_Garantia::Check() const {
  if (!*ClaveGarantia) throw ErrorTexto("No se especifico la clave");
  if (!*DescripcionGarantia) throw ErrorTexto("No ha especificado la descripción");
  return true;
}

void cTipo_Garantia::Clear() {
  *ClaveGarantia = *DescripcionGarantia = '\0';
  DataChanged = EsNuevo = false;
}
