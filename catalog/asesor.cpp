#include "catalog/asesor.h"

#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

cAsesor::cAsesor() { Clear(); }

cAsesor::cAsesor(int id, const char* nombre, bool changed, bool isNew)
    : AsesorID(id), DataChanged(changed), EsNuevo(isNew) {
  copiaCampo(NomAsesor, nombre);
}

void cAsesor::setAsesorID(int valor) { asignaValor(AsesorID, valor, DataChanged); }
void cAsesor::setNomAsesor(const char* valor) { asignaTexto(NomAsesor, valor, DataChanged); }

void cAsesor::Fill(int fila) {
  const FilaResultado f(res, fila);
  AsesorID = f.entero(0);
  f.copia(1, NomAsesor);
  DataChanged = EsNuevo = false;
}

void cAsesor::Find() {
  if (AsesorID <= 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsasesor(%i);", AsesorID), conn);
}

// The server draws the number: the insert always sends 0.
void cAsesor::AddNew() {
  escribeRegistro(*this, sqlf("select spiasesor(%i,'%s');", 0, NomAsesor), conn, Traza::No, leeId(AsesorID));
}

void cAsesor::Update() {
  escribeRegistro(*this, sqlf("select spuasesor(%i,'%s');", AsesorID, NomAsesor), conn, Traza::Si);
}

void cAsesor::Delete() {
  if (AsesorID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdasesor(%i);", AsesorID), conn);
}

bool cAsesor::Check() const {
  if (!*NomAsesor) throw ErrorTexto("No ha especificado el nombre del asesor");
  return true;
}

void cAsesor::Clear() {
  AsesorID = 0;
  *NomAsesor = '\0';
  DataChanged = EsNuevo = false;
}
