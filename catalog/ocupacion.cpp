#include "catalog/ocupacion.h"

#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

cOcupacion::cOcupacion() { Clear(); }

cOcupacion::cOcupacion(int id, const char* texto, bool changed, bool isNew)
    : OcupacionID(id), DataChanged(changed), EsNuevo(isNew) {
  copiaCampo(Ocupacion, texto);
}

void cOcupacion::setOcupacionID(int valor) { asignaValor(OcupacionID, valor, DataChanged); }
void cOcupacion::setOcupacion(const char* valor) { asignaTexto(Ocupacion, valor, DataChanged); }

void cOcupacion::Fill(int fila) {
  const FilaResultado f(res, fila);
  OcupacionID = f.entero(0);
  f.copia(1, Ocupacion);
  DataChanged = EsNuevo = false;
}

void cOcupacion::Find() {
  if (OcupacionID <= 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsocupacion(%i);", OcupacionID), conn);
}

void cOcupacion::AddNew() {
  escribeRegistro(*this, sqlf("select spiocupacion('%s');", Ocupacion), conn, Traza::No, leeId(OcupacionID));
}

void cOcupacion::Update() {
  escribeRegistro(*this, sqlf("select spuocupacion(%i,'%s');", OcupacionID, Ocupacion), conn);
}

void cOcupacion::Delete() {
  if (OcupacionID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdocupacion(%i);", OcupacionID), conn);
}

bool cOcupacion::Check() const {
  if (!*Ocupacion) throw ErrorTexto("No se especifico la descripcion");
  return true;
}

void cOcupacion::Clear() {
  OcupacionID = 0;
  *Ocupacion = '\0';
  DataChanged = EsNuevo = false;
}
