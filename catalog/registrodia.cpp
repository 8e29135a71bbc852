/*
 * Formats the derived record's own statements with its day, so one Find and one Delete serve
 * tables that differ only in their Tabla. Without a day those two return silently, while Check
 * throws.
 */
#include "catalog/registrodia.h"

#include "foundation/conexiones.h"
#include "foundation/sql.h"

void cRegistroDia::Fill(int fila) {
  Fecha = FilaResultado(res, fila).fecha(0);
  limpiaMarcas();
}

void cRegistroDia::Find() {
  if (!fechaEspecificada(Fecha)) return;
  buscaRegistro(*this, sqlf(tabla->busca, Fecha.AsChar()), Traza::Si);
}

void cRegistroDia::Delete() {
  if (!fechaEspecificada(Fecha)) return;
  ejecutaEscritura(sqlf(tabla->borra, Fecha.AsChar()), conexionDe(*this), Traza::Si);
}

bool cRegistroDia::Check() const {
  if (!fechaEspecificada(Fecha)) throw ErrorTexto("No ha especificado la fecha");
  return true;
}

void cRegistroDia::Clear() {
  Fecha = date();
  limpiaMarcas();
}
