/*
 * Keeps the kinds of bank movement on the server, one stored function for each operation. The key
 * identifies the record in all of them, and without it Find and Delete do nothing.
 */
#include "banks/tipomovibanco.h"

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/sql.h"

void cTipoMoviBanco::setTipoMoviBancoID(const char* valor) {
  // The key is padded with blanks on the right to two characters, so "D" becomes "D ". The
  // catalog's look-up expects keys in this stored form.
  asignaTexto(TipoMoviBancoID, valor, DataChanged, "%-2s");
}
void cTipoMoviBanco::setDescriTipoMoviBanco(const char* valor) {
  asignaTexto(DescriTipoMoviBanco, valor, DataChanged);
}
void cTipoMoviBanco::setOperacionSumaResta(const char* valor) {
  asignaTexto(OperacionSumaResta, valor, DataChanged);
}

void cTipoMoviBanco::Fill(int fila) {
  // The order follows the columns of the server's answer.
  leeColumnas(FilaResultado(res, fila), 0, TipoMoviBancoID, DescriTipoMoviBanco, OperacionSumaResta);
  limpiaMarcas();
}

void cTipoMoviBanco::Find() {
  if (!*TipoMoviBancoID) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spstipomovibanco('%s');", TipoMoviBancoID), conn);
}

void cTipoMoviBanco::AddNew() {
  escribeRegistro(*this,
                  sqlf("select spitipomovibanco('%s','%s','%s');", TipoMoviBancoID, DescriTipoMoviBanco,
                       OperacionSumaResta),
                  conn);
}

void cTipoMoviBanco::Update() {
  escribeRegistro(*this,
                  sqlf("select sputipomovibanco('%s','%s','%s');", TipoMoviBancoID, DescriTipoMoviBanco,
                       OperacionSumaResta),
                  conn);
}

void cTipoMoviBanco::Delete() {
  if (!*TipoMoviBancoID) return;
  ejecutaEscritura(sqlf("SELECT spdtipomovibanco('%s');", TipoMoviBancoID), conn);
}

// Stops at the first empty field by throwing; it never returns false.
bool cTipoMoviBanco::Check() const {
  if (!*TipoMoviBancoID) throw ErrorTexto("No se especifico la clave");
  if (!*DescriTipoMoviBanco) throw ErrorTexto("No ha especificado la descripción");
  if (!*OperacionSumaResta) throw ErrorTexto("No se ha especificado el tipo de operacion del movimiento");
  return true;
}

// Also gives a new object its initial state, as the constructor only calls this.
void cTipoMoviBanco::Clear() {
  *TipoMoviBancoID = *DescriTipoMoviBanco = *OperacionSumaResta = '\0';
  limpiaMarcas();
}
