/*
 * Fills one row of the voucher search from a query result and lets callers change its fields
 * through setters that work on the row's change mark.
 */
#include "accounting/polizas.h"

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/registro.h"

cPolizas::cPolizas() = default;

void cPolizas::setPolizaID(long valor) { asignaValor(PolizaID, valor, DataChanged); }
void cPolizas::setNumero_Poliza(long valor) { asignaValor(Numero_Poliza, valor, DataChanged); }
void cPolizas::setReferencia(long valor) { asignaValor(Referencia, valor, DataChanged); }
void cPolizas::setSerie(const char* valor) { asignaTexto(Serie, valor, DataChanged); }
void cPolizas::setFecha(date valor) { asignaValor(Fecha, valor, DataChanged); }
void cPolizas::setTipo_Poliza(const char* valor) { asignaTexto(Tipo_Poliza, valor, DataChanged); }
void cPolizas::setConcepto_Poliza(const char* valor) { asignaTexto(Concepto_Poliza, valor, DataChanged); }

void cPolizas::Fill(int fila) {
  const FilaResultado f(res, fila);
  // Columns are taken by position: 0 to 5 here, then the narrative from column 6 between the two
  // traces.
  leeColumnas(f, 0, PolizaID, Numero_Poliza, Referencia, Serie, Fecha, Tipo_Poliza);
  trazaTexto("fill");
  f.copia(6, Concepto_Poliza);
  trazaTexto("fill end");
  limpiaMarcas();
}
