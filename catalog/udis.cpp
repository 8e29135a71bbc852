/*
 * Adds a value to the day-keyed record: Fill, Check and Clear run the base's part first and then
 * handle the value.
 */
#include "catalog/udis.h"

#include "foundation/sql.h"

const cRegistroDia::Tabla cUdis::tabla = {"SELECT * FROM spsudis('%.10s');", "SELECT spdudis('%.10s');",
                                          "Udis"};

// The day goes before the value, so both formats passed in must keep that order of placeholders.
std::string cUdis::sentencia(const char* formato) const { return sqlf(formato, Fecha.AsChar(), Valor); }

void cUdis::Fill(int fila) {
  cRegistroDia::Fill(fila);
  Valor = FilaResultado(res, fila).real(1);
}

void cUdis::AddNew() { escribeRegistro(*this, sentencia("select spiudis('%.10s',%m);"), Traza::Si); }

void cUdis::Update() { escribeRegistro(*this, sentencia("select spuudis('%.10s',%m);"), Traza::Si); }

bool cUdis::Check() const {
  cRegistroDia::Check();
  if (Valor < 0) throw ErrorTexto("El valor no puede ser negativo");
  return true;
}

void cUdis::Clear() {
  cRegistroDia::Clear();
  Valor = 0;
}
