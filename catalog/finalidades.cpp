#include "catalog/finalidades.h"

#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

cFinalidades::cFinalidades() { Clear(); }

cFinalidades::cFinalidades(const char* clave, const char* descripcion, bool changed, bool isNew)
    : DataChanged(changed), EsNuevo(isNew) {
  copiaCampo(ClaveFinalidad, clave);
  copiaCampo(DescripcionFinalidad, descripcion);
}

void cFinalidades::setClaveFinalidad(const char* valor) {
  asignaTexto(ClaveFinalidad, valor, DataChanged, "%-3s");
}
void cFinalidades::setDescripcionFinalidad(const char* valor) {
  asignaTexto(DescripcionFinalidad, valor, DataChanged);
}

void cFinalidades::Fill(int fila) {
  const FilaResultado f(res, fila);
  f.copia(0, ClaveFinalidad);
  f.copia(1, DescripcionFinalidad);
  DataChanged = EsNuevo = false;
}

void cFinalidades::Find() {
  if (!*ClaveFinalidad) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsfinalidades('%s');", ClaveFinalidad), conn);
}

void cFinalidades::AddNew() {
  escribeRegistro(*this, sqlf("select spiFinalidades('%s','%s');", ClaveFinalidad, DescripcionFinalidad),
                  conn);
}

void cFinalidades::Update() {
  escribeRegistro(*this, sqlf("select spufinalidades('%s','%s');", ClaveFinalidad, DescripcionFinalidad),
                  conn);
}

void cFinalidades::Delete() {
  if (!*ClaveFinalidad) return;
  ejecutaEscritura(sqlf("SELECT spdfinalidades('%s');", ClaveFinalidad), conn);
}

bool cFinalidades::Check() const {
  if (!*ClaveFinalidad) throw ErrorTexto("No se especifico la clave");
  if (!*DescripcionFinalidad) throw ErrorTexto("No ha especificado la descripción");
  return true;
}

void cFinalidades::Clear() {
  *ClaveFinalidad = *DescripcionFinalidad = '\0';
  DataChanged = EsNuevo = false;
}
