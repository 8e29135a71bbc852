/*
 * Moves a currency between its fields and the server's currency functions. Setters record changes
 * in DataChanged, which Update consults before it checks and writes; AddNew sends the insert
 * without calling Check itself. Fill and Clear both leave the record unmarked.
 */
#include "catalog/monedas.h"

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

// MonedaValor has no initialiser of its own, so Clear gives it its first value.
cMonedas::cMonedas() { Clear(); }

cMonedas::cMonedas(const char* id, const char* descri, double valor, bool changed, bool isNew)
    : cRegistro(changed, isNew), MonedaValor(valor) {
  copiaCampo(MonedaID, id);
  copiaCampo(MonedaDescri, descri);
}

// The format pads a short code to two characters: "M" becomes "M ".
void cMonedas::setMonedaID(const char* valor) { asignaTexto(MonedaID, valor, DataChanged, "%-2s"); }
void cMonedas::setMonedaDescri(const char* valor) { asignaTexto(MonedaDescri, valor, DataChanged); }
void cMonedas::setMonedaValor(double valor) { asignaValor(MonedaValor, valor, DataChanged); }

void cMonedas::Fill(int fila) {
  // The row carries the value before the name, while the insert and update send the name first;
  // keep the two orders apart.
  leeColumnas(FilaResultado(res, fila), 0, MonedaID, MonedaValor, MonedaDescri);
  DataChanged = EsNuevo = false;
}

void cMonedas::Find() {
  // Without a code no query is sent and the fields keep their values.
  if (!*MonedaID) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsmoneda('%s');", MonedaID));
}

void cMonedas::AddNew() {
  escribeRegistro(*this, sqlf("select spimoneda('%s','%s',%m);", MonedaID, MonedaDescri, MonedaValor));
}

void cMonedas::Update() {
  // An unchanged record returns before the check, so it neither writes nor throws.
  if (!DataChanged) return;
  Check();  // a refused check is no server error: it writes nothing
  try {
    escribeRegistro(*this, sqlf("select spumoneda('%s','%s',%m);", MonedaID, MonedaDescri, MonedaValor),
                    Traza::Si);
  } catch (const ErrorTexto&) {
    trazaTexto("entrando a error");
    // Rethrown after the trace, so the caller still learns that the write failed.
    throw;
  }
}

void cMonedas::Delete() {
  if (!*MonedaID) return;
  ejecutaEscritura(sqlf("SELECT spdmoneda('%s');", MonedaID), conexionDe(*this));
}

bool cMonedas::Check() const {
  if (!*MonedaID) throw ErrorTexto("No se especifico la clave");
  if (!*MonedaDescri) throw ErrorTexto("No ha especificado la descripción");
  // Zero is accepted; -0.01 is refused.
  if (MonedaValor < 0) throw ErrorTexto("El valor de la moneda no puede ser negativo");
  return true;
}

void cMonedas::Clear() {
  *MonedaID = *MonedaDescri = '\0';
  MonedaValor = 0;
  DataChanged = EsNuevo = false;
}
