#include "catalog/modulo.h"

#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

cModulo::cModulo(const char* claveModulo, const char* descripcion, bool changed, bool isNew)
    : DataChanged(changed), EsNuevo(isNew) {
  copiaCampo(ClaveModulo, claveModulo);
  copiaCampo(DescriModulo, descripcion);
}

void cModulo::setClaveModulo(const char* valor) { asignaTexto(ClaveModulo, valor, DataChanged, "%-10s"); }
void cModulo::setDescriModulo(const char* valor) { asignaTexto(DescriModulo, valor, DataChanged); }

void cModulo::Fill(int fila) {
  const FilaResultado f(res, fila);
  f.copia(0, ClaveModulo);
  f.copia(1, DescriModulo);
  DataChanged = EsNuevo = false;
}

void cModulo::Find() {
  if (!*ClaveModulo) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsmodulo('%s');", ClaveModulo), conn);
}

void cModulo::AddNew() {
  escribeRegistro(*this, sqlf("select spimodulo('%s','%s');", ClaveModulo, DescriModulo), conn);
}

void cModulo::Update() {
  escribeRegistro(*this, sqlf("select spumodulo('%s','%s');", ClaveModulo, DescriModulo), conn);
}

void cModulo::Delete() {
  if (!*ClaveModulo) return;
  ejecutaEscritura(sqlf("SELECT spdmodulo('%s');", ClaveModulo), conn);
}

bool cModulo::Check() const {
  if (!*ClaveModulo) throw ErrorTexto("No se especifico la clave");
  if (!*DescriModulo) throw ErrorTexto("No ha especificado el descripcion");
  return true;
}

void cModulo::Clear() {
  *ClaveModulo = *DescriModulo = '\0';
  DataChanged = EsNuevo = false;
}
