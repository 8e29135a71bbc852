/*
 * Keeps one interest rate in step with its row on the server through the sps, spi, spu and spd
 * functions. Setters note changes in DataChanged, Fill loads a result row and resets the flags,
 * and Check throws on the first rule the rate breaks. AddNew and Update do not run Check
 * themselves, so that step belongs to the caller.
 */
#include "catalog/tasa.h"

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

cTasa::cTasa() { Clear(); }

cTasa::cTasa(long id, const char* tipoPrestamo, const char* tipoInversion, const char* tipoMovimiento,
             const date& inicial, const date& final, double normal, double moratorio, bool changed)
    : cRegistro(changed),
      TasaID(id),
      FechaInicial(inicial),
      FechaFinal(final),
      TasaNormal(normal),
      TasaMoratorio(moratorio) {
  // Copied with copiaCampo and not through the setters, so building a rate leaves the changed flag
  // as the caller passed it.
  copiaCampo(TipoPrestamoID, tipoPrestamo);
  copiaCampo(TipoInversionID, tipoInversion);
  copiaCampo(TipoMovimientoID, tipoMovimiento);
}

void cTasa::setTasaID(long valor) { asignaValor(TasaID, valor, DataChanged); }
void cTasa::setTipoPrestamoID(const char* valor) { asignaTexto(TipoPrestamoID, valor, DataChanged); }
void cTasa::setTipoInversionID(const char* valor) { asignaTexto(TipoInversionID, valor, DataChanged); }
void cTasa::setTipoMovimientoID(const char* valor) { asignaTexto(TipoMovimientoID, valor, DataChanged); }
void cTasa::setFechaInicial(date valor) { asignaValor(FechaInicial, valor, DataChanged); }
void cTasa::setFechaFinal(date valor) { asignaValor(FechaFinal, valor, DataChanged); }
void cTasa::setTasaNormal(double valor) { asignaValor(TasaNormal, valor, DataChanged); }
void cTasa::setTasaMoratorio(double valor) { asignaValor(TasaMoratorio, valor, DataChanged); }

void cTasa::Fill(int fila) {
  // The arguments follow the column order of spstasa from column 0: the id is column 0 and the
  // penalty rate column 7. A column inserted in between would shift those after it.
  leeColumnas(FilaResultado(res, fila), 0, TasaID, TipoPrestamoID, TipoInversionID, TipoMovimientoID,
              FechaInicial, FechaFinal, TasaNormal, TasaMoratorio);
  DataChanged = EsNuevo = false;
}

void cTasa::Find() {
  // An id of 0, as Clear leaves it, or below names no row: nothing is sent and the fields stay as
  // they are.
  if (TasaID <= 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spstasa(%li);", TasaID), Traza::Si);
}

// A registered rate stays new: the rate window registers another rate when
// the user changes it again.
void cTasa::AddNew() {
  // Saved here and put back after the write, so whatever the write does to the flag does not
  // outlast it. The number the server answers goes into TasaID.
  const bool nuevo = EsNuevo;
  escribeRegistro(
      *this,
      sqlf("SELECT spitasa('%s','%s','%s','%.10s','%.10s',%m,%m);", TipoPrestamoID, TipoInversionID,
           TipoMovimientoID, FechaInicial.AsChar(), FechaFinal.AsChar(), TasaNormal, TasaMoratorio),
      Traza::Si, leeId(TasaID));
  EsNuevo = nuevo;
}

void cTasa::Update() {
  escribeRegistro(*this, sqlf("SELECT sputasa(%li,'%s','%s','%s','%.10s','%.10s',%m,%m);", TasaID,
                              TipoPrestamoID, TipoInversionID, TipoMovimientoID, FechaInicial.AsChar(),
                              FechaFinal.AsChar(), TasaNormal, TasaMoratorio));
}

void cTasa::Delete() {
  if (TasaID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdtasa(%li);", TasaID), conexionDe(*this));
}

// True is the only value returned; a broken rule leaves as an exception. The final date may be
// missing, and equal dates pass: a rate from 1 March to 1 March covers one day.
bool cTasa::Check() const {
  if (!*TipoPrestamoID) throw ErrorTexto("No ha especificado el tipo de prestamo");
  if (!*TipoInversionID) throw ErrorTexto("No ha especificado el tipo de inversion");
  if (!*TipoMovimientoID) throw ErrorTexto("No ha especificado el tipo de movimiento");
  if (!fechaEspecificada(FechaInicial)) throw ErrorTexto("No ha especificado la fecha de incio");
  // A rate that ends before it starts would never apply.
  if (fechaEspecificada(FechaFinal) && FechaFinal < FechaInicial)
    throw ErrorTexto("La fecha inicial no puede ser posterior a la fecha final");
  if (TasaNormal < 0) throw ErrorTexto("No ha especificado la Tasa Normal");
  if (TasaMoratorio < 0) throw ErrorTexto("No ha especificado la Tasa Normal");
  return true;
}

// Leaves IsNew as it was: the rate window marks new rates itself.
void cTasa::Clear() {
  TasaID = 0;
  *TipoPrestamoID = *TipoInversionID = *TipoMovimientoID = '\0';
  FechaInicial = FechaFinal = date();
  TasaNormal = TasaMoratorio = 0;
  DataChanged = false;
}
