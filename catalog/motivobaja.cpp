#include "catalog/motivobaja.h"

#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

cMotivoBaja::cMotivoBaja() { Clear(); }

cMotivoBaja::cMotivoBaja(int id, const char* texto, bool changed, bool isNew)
    : MotivoBajaID(id), DataChanged(changed), EsNuevo(isNew) {
  copiaCampo(DescripcionMotivo, texto);
}

void cMotivoBaja::setMotivoBajaID(int valor) { asignaValor(MotivoBajaID, valor, DataChanged); }
void cMotivoBaja::setDescripcionMotivo(const char* valor) {
  asignaTexto(DescripcionMotivo, valor, DataChanged, "%-3s");
}

void cMotivoBaja::Fill(int fila) {
  const FilaResultado f(res, fila);
  MotivoBajaID = f.entero(0);
  f.copia(1, DescripcionMotivo);
  DataChanged = EsNuevo = false;
}

void cMotivoBaja::Find() {
  if (MotivoBajaID <= 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsmotivobaja(%i);", MotivoBajaID), conn);
}

void cMotivoBaja::AddNew() {
  escribeRegistro(*this, sqlf("select spimotivobaja('%s');", DescripcionMotivo), conn, Traza::No,
                  leeId(MotivoBajaID));
}

void cMotivoBaja::Update() {
  escribeRegistro(*this, sqlf("select spumotivobaja(%i,'%s');", MotivoBajaID, DescripcionMotivo), conn);
}

void cMotivoBaja::Delete() {
  if (MotivoBajaID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdmotivobaja(%i);", MotivoBajaID), conn);
}

bool cMotivoBaja::Check() const {
  if (!*DescripcionMotivo) throw ErrorTexto("No se especifico la descripcion");
  return true;
}

void cMotivoBaja::Clear() {
  MotivoBajaID = 0;
  *DescripcionMotivo = '\0';
  DataChanged = EsNuevo = false;
}
