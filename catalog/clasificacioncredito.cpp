#include "catalog/clasificacioncredito.h"

#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

cClasificacionCredito::cClasificacionCredito() { Clear(); }

cClasificacionCredito::cClasificacionCredito(int id, const char* texto, bool changed, bool isNew)
    : ClasificacionCreditoID(id), DataChanged(changed), EsNuevo(isNew) {
  copiaCampo(Descripcion, texto);
}

void cClasificacionCredito::setClasificacionCreditoID(int valor) {
  asignaValor(ClasificacionCreditoID, valor, DataChanged);
}
void cClasificacionCredito::setDescripcion(const char* valor) {
  asignaTexto(Descripcion, valor, DataChanged, "%-3s");
}

void cClasificacionCredito::Fill(int fila) {
  const FilaResultado f(res, fila);
  ClasificacionCreditoID = f.entero(0);
  f.copia(1, Descripcion);
  DataChanged = EsNuevo = false;
}

void cClasificacionCredito::Find() {
  if (ClasificacionCreditoID <= 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsclasificacioncredito(%i);", ClasificacionCreditoID), conn);
}

void cClasificacionCredito::AddNew() {
  escribeRegistro(*this, sqlf("select spiclasificacioncredito('%s');", Descripcion), conn, Traza::No,
                  leeId(ClasificacionCreditoID));
}

void cClasificacionCredito::Update() {
  escribeRegistro(
      *this, sqlf("select spuclasificacioncredito(%i,'%s');", ClasificacionCreditoID, Descripcion), conn);
}

void cClasificacionCredito::Delete() {
  if (ClasificacionCreditoID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdclasificacioncredito(%i);", ClasificacionCreditoID), conn);
}

bool cClasificacionCredito::Check() const {
  if (!*Descripcion) throw ErrorTexto("No se especifico la descripcion");
  return true;
}

void cClasificacionCredito::Clear() {
  ClasificacionCreditoID = 0;
  *Descripcion = '\0';
  DataChanged = EsNuevo = false;
}
