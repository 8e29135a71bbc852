/*
 * Holds one stretch of an account range and turns it into the statements that insert, update or
 * delete it. An insert brings back the identifier that later updates and deletes rely on.
 */
#include "accounting/subrango.h"

#include "foundation/columnas.h"
#include "foundation/sql.h"

cSubRango subrango;

cSubRango::cSubRango() { Clear(); }

void cSubRango::setSubRangoID(long valor) { asignaValor(SubRangoID, valor, DataChanged); }
void cSubRango::setRangoID(long valor) { asignaValor(RangoID, valor, DataChanged); }
void cSubRango::setRangoInicial(const char* valor) { asignaTexto(RangoInicial, valor, DataChanged); }
void cSubRango::setRangoFinal(const char* valor) { asignaTexto(RangoFinal, valor, DataChanged); }
void cSubRango::setOperacion(int valor) { asignaValor(Operacion, valor, DataChanged); }
void cSubRango::setFactor(double valor) { asignaValor(Factor, valor, DataChanged); }

void cSubRango::Fill(int fila) {
  const FilaResultado columnas(res, fila);
  // The positions must match the query: identifiers in 0 and 1, account codes in 2 and 3,
  // operation and factor in 4 and 5.
  leeColumnas(columnas, 0, SubRangoID, RangoID);
  leeColumnasEnteras(columnas, 2, RangoInicial, RangoFinal);
  leeColumnas(columnas, 4, Operacion, Factor);
  limpiaMarcas();
  Borrado = false;
}

void cSubRango::AddNew() {
  escribeRegistro(
      *this,
      sqlf("select spisubrango(%li,'%s','%s',%i,%m);", RangoID, RangoInicial, RangoFinal, Operacion, Factor),
      Traza::No, leeId(SubRangoID));
}

void cSubRango::Update() {
  escribeRegistro(*this,
                  sqlf("select spusubrango(%li,%li,'%s','%s',%i,%m);", SubRangoID, RangoID, RangoInicial,
                       RangoFinal, Operacion, Factor),
                  Traza::Si);
}

void cSubRango::Delete() {
  // Identifier 0 means the sub-range was never stored, so there is no row to delete.
  if (SubRangoID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdsubrango(%li);", SubRangoID), conexionDe(*this));
}

bool cSubRango::Check() const {
  exige(*RangoInicial, "No se especifico el Rango Inicial");
  exige(*RangoFinal, "No se especifico el Rango Final");
  // Operation 0 is a valid choice; only negative values are refused. A factor of -1 passes the
  // next test, 0 does not.
  exige(Operacion >= 0, "No ha seleccionado la operación");
  exige(Factor != 0, "No ha especificado el factor");
  return true;
}

void cSubRango::Clear() {
  SubRangoID = RangoID = 0;
  *RangoInicial = *RangoFinal = '\0';
  Operacion = 0;
  // A factor of 1 leaves amounts unchanged and passes Check, while the blank account codes still
  // have to be filled in.
  Factor = 1;
  limpiaMarcas();
  Borrado = false;
}
