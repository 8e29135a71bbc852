#include "catalog/udis.h"

#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

cUdis::cUdis() { Clear(); }

cUdis::cUdis(const date& fecha, double valor, bool changed, bool isNew)
    : cRegistro(changed, isNew), Fecha(fecha), Valor(valor) {}

void cUdis::setFecha(date valor) { asignaValor(Fecha, valor, DataChanged); }
void cUdis::setValor(double valor) { asignaValor(Valor, valor, DataChanged); }

void cUdis::Fill(int fila) {
  const FilaResultado f(res, fila);
  Fecha = f.fecha(0);
  Valor = f.real(1);
  DataChanged = EsNuevo = false;
}

void cUdis::Find() {
  if (!fechaEspecificada(Fecha)) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsudis('%.10s');", Fecha.AsChar()), Traza::Si);
}

void cUdis::AddNew() {
  escribeRegistro(*this, sqlf("select spiudis('%.10s',%f);", Fecha.AsChar(), Valor), Traza::Si);
}

void cUdis::Update() {
  escribeRegistro(*this, sqlf("select spuudis('%.10s',%f);", Fecha.AsChar(), Valor), Traza::Si);
}

void cUdis::Delete() {
  if (!fechaEspecificada(Fecha)) return;
  ejecutaEscritura(sqlf("SELECT spdudis('%.10s');", Fecha.AsChar()), conexionDe(*this), Traza::Si);
}

bool cUdis::Check() const {
  if (!fechaEspecificada(Fecha)) throw ErrorTexto("No ha especificado la fecha");
  if (Valor < 0) throw ErrorTexto("El valor no puede ser negativo");
  return true;
}

void cUdis::Clear() {
  Fecha = date();
  Valor = 0;
  DataChanged = EsNuevo = false;
}
