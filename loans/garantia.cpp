/*
 * Keeps one guarantee record in step with the database through stored functions. A caller sets the
 * loan id or the application id and calls the matching Find, or fills the fields and calls AddNew
 * or Update, which share the value list built by valores. Fill and Clear both leave the record
 * marked as neither changed nor new.
 */
#include "loans/garantia.h"

#include <cstdio>

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "loans/idonulo.h"

cGarantia::cGarantia(long garantiaId, long solicitudPrestamoId, long prestamoId, long otroId,
                     const char* noHip, const char* folio, const date& fechaRegistro,
                     const date& fechaVencimiento, const char* descripcion, bool changed, bool isNew)
    : cRegistro(changed, isNew),
      GarantiaID(garantiaId),
      SolicitudPrestamoID(solicitudPrestamoId),
      PrestamoID(prestamoId),
      OtroID(otroId),
      FechaRegistro(fechaRegistro),
      FechaVencimiento(fechaVencimiento) {
  // The texts are copied into the record's own fields, so the caller's strings need not outlive
  // the call.
  copiaCampo(NoHip, noHip);
  copiaCampo(Folio, folio);
  copiaCampo(Descripcion, descripcion);
}

// The setters hand DataChanged to the shared helpers along with the field. OtroID has no setter:
// it comes from the constructor or Fill, and Clear puts it back to 0.
void cGarantia::setGarantiaID(long valor) { asignaValor(GarantiaID, valor, DataChanged); }
void cGarantia::setSolicitudPrestamoID(long valor) { asignaValor(SolicitudPrestamoID, valor, DataChanged); }
void cGarantia::setPrestamoID(long valor) { asignaValor(PrestamoID, valor, DataChanged); }
void cGarantia::setNoHip(const char* valor) { asignaTexto(NoHip, valor, DataChanged); }
void cGarantia::setFolio(const char* valor) { asignaTexto(Folio, valor, DataChanged); }
void cGarantia::setDescripcion(const char* valor) { asignaTexto(Descripcion, valor, DataChanged); }
void cGarantia::setFechaRegistro(const date& valor) { asignaValor(FechaRegistro, valor, DataChanged); }
void cGarantia::setFechaVencimiento(const date& valor) { asignaValor(FechaVencimiento, valor, DataChanged); }

void cGarantia::Fill(int fila) {
  const FilaResultado f(res, fila);
  // Columns are read by position from 0, so this order must be that of the rows returned by both
  // searches.
  leeColumnas(f, 0, GarantiaID, SolicitudPrestamoID, PrestamoID, OtroID, NoHip, Folio, FechaRegistro,
              FechaVencimiento, Descripcion);
  DataChanged = EsNuevo = false;
}

void cGarantia::FindPorPrestamo() {
  // With no loan id there is no query, and the record keeps what it held.
  if (PrestamoID == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsgarantiap(%li);", PrestamoID));
}

void cGarantia::FindPorSolicitud() {
  if (SolicitudPrestamoID == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsgarantias(%li);", SolicitudPrestamoID));
}

// The application id (and the further id) travel as NULL when 0, the loan
// id as its number; the dates as yyyy-mm-dd.
std::string cGarantia::valores() const {
  // Application 12 with loan 0 and no further id begins "12,0,NULL,". Both spigarantia and
  // spugarantia receive these eight values in this order, so a new field has to be added to both.
  // The format %10.10s gives exactly ten characters, dropping anything after the day.
  return idONulo(SolicitudPrestamoID) + sqlf(",%li,", PrestamoID) + idONulo(OtroID) +
         sqlf(",'%s','%s','%10.10s','%10.10s','%s'", NoHip, Folio, FechaRegistro.AsChar(),
              FechaVencimiento.AsChar(), Descripcion);
}

// The id the insert draws is not read back: the guarantee is found again by
// its loan or application.
void cGarantia::AddNew() { escribeRegistro(*this, "select spigarantia(" + valores() + ");"); }

void cGarantia::Update() {
  // The guarantee's own id goes ahead of the shared values, which is the one difference in
  // arguments from the insert.
  escribeRegistro(*this, sqlf("select spugarantia(%li,", GarantiaID) + valores() + ");", Traza::Si);
}

void cGarantia::Delete() {
  // An id of 0 means there is no stored row to delete. After a delete the fields keep their
  // values; calling Clear is up to the caller.
  if (GarantiaID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdgarantia(%li);", GarantiaID), conexionDe(*this));
}

void cGarantia::Clear() {
  // The default constructor relies on this method to give the ids their first values, so a new
  // field must be reset here too.
  GarantiaID = SolicitudPrestamoID = PrestamoID = OtroID = 0;
  *NoHip = *Folio = *Descripcion = '\0';
  FechaRegistro = FechaVencimiento = date();
  DataChanged = EsNuevo = false;
}
