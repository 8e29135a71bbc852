/*
 * Stores, reads, deletes and checks one guarantor's scoring answers through functions on the
 * server. Find looks them up by AvalID, whereas Update and Delete name the stored row by
 * ScoringID, so a record just added has to be found before either can reach it. AddNew and Update
 * send the same argument list, built by valores.
 */
#include "loans/scoring.h"

#include <cstdio>

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

// The setters here differ only in the field and the helper for its type; each passes the one
// DataChanged mark of the record.
void cScoring::setScoringID(long valor) { asignaValor(ScoringID, valor, DataChanged); }
void cScoring::setSolicitudPrestamoID(long valor) { asignaValor(SolicitudPrestamoID, valor, DataChanged); }
void cScoring::setAvalID(long valor) { asignaValor(AvalID, valor, DataChanged); }
void cScoring::setGenero(int valor) { asignaValor(Genero, valor, DataChanged); }
void cScoring::setEstadoCivil(int valor) { asignaValor(EstadoCivil, valor, DataChanged); }
void cScoring::setTipoVivienda(int valor) { asignaValor(TipoVivienda, valor, DataChanged); }
void cScoring::setTiempoEnDomicilio(int valor) { asignaValor(TiempoEnDomicilio, valor, DataChanged); }
void cScoring::setTiempoEnTrabajo(int valor) { asignaValor(TiempoEnTrabajo, valor, DataChanged); }
void cScoring::setDependientesEconomicos(int valor) {
  asignaValor(DependientesEconomicos, valor, DataChanged);
}
void cScoring::setCalificacionBuro(int valor) { asignaValor(CalificacionBuro, valor, DataChanged); }
void cScoring::setTelefono1(const char* valor) { asignaTexto(Telefono1, valor, DataChanged); }
void cScoring::setTelefono2(const char* valor) { asignaTexto(Telefono2, valor, DataChanged); }
void cScoring::setFuenteIngreso(const char* valor) { asignaTexto(FuenteIngreso, valor, DataChanged); }
void cScoring::setActividad(const char* valor) { asignaTexto(Actividad, valor, DataChanged); }
void cScoring::setVerificado(int valor) { asignaValor(Verificado, valor, DataChanged); }
void cScoring::setObs(const char* valor) { asignaTexto(Obs, valor, DataChanged); }

void cScoring::Fill(int fila) {
  const FilaResultado f(res, fila);
  // Columns are taken by position, from ScoringID at 0 to Obs at 17, so this list must keep the
  // order in which spsscoring returns them.
  leeColumnas(f, 0, ScoringID, SolicitudPrestamoID, AvalID, Genero, EstadoCivil, TipoVivienda,
              TiempoEnDomicilio, TiempoEnTrabajo, comoMonto(IngresoMensual), comoMonto(EgresoMensual),
              DependientesEconomicos, CalificacionBuro, Telefono1, Telefono2, FuenteIngreso, Actividad,
              Verificado, Obs);
  std::puts("Lee scoring");
  // Values just read are not pending changes, so the marks are cleared once the fields are filled.
  limpiaMarcas();
}

// The answers live where their guarantor does: on a linked branch while the
// link is active, so a guarantor and its answers are written on one
// connection inside one transaction.
void cScoring::Find() {
  // With no guarantor there is nothing to look up, and the record stays as it is.
  if (AvalID == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsscoring(%li);", AvalID), Traza::Si);
}

// The seventeen values the insert and the update share.
std::string cScoring::valores() const {
  // Conversions and arguments must agree in number, order and type; %m takes the Dinero amounts.
  // With application 12, guarantor 7 and Genero 1 the text begins "12,7,1,".
  return sqlf("%li,%li,%i,%i,%i,%i,%i,%m,%m,%i,%i,'%s','%s','%s','%s',%i,'%s'", SolicitudPrestamoID, AvalID,
              Genero, EstadoCivil, TipoVivienda, TiempoEnDomicilio, TiempoEnTrabajo,
              comoDinero(IngresoMensual), comoDinero(EgresoMensual), DependientesEconomicos, CalificacionBuro,
              Telefono1, Telefono2, FuenteIngreso, Actividad, Verificado, Obs);
}

// The id the insert draws is not kept: the answers are found again by the
// guarantor's id.
void cScoring::AddNew() { escribeRegistro(*this, "select spiscoring(" + valores() + ");", Traza::Si); }

void cScoring::Update() {
  std::puts("spuscoring");
  // The row's id goes last, as the eighteenth argument: with ScoringID 9 the statement ends in
  // ",9);".
  escribeRegistro(*this, "select spuscoring(" + valores() + sqlf(",%li);", ScoringID));
}

void cScoring::Delete() {
  // Zero means no stored row is known.
  if (ScoringID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdscoring(%li);", ScoringID), conexionDe(*this));
}

// Throws at the first missing answer and never returns false. Zero passes, being the first choice
// of a list; the -1 set by Clear does not.
bool cScoring::Check() const {
  if (Genero < 0) throw ErrorTexto("No ha especificado el Genero");
  if (EstadoCivil < 0) throw ErrorTexto("No ha especificado el Estado Civil");
  if (TipoVivienda < 0) throw ErrorTexto("No ha especificado el Tipo de vivienda");
  if (TiempoEnTrabajo < 0) throw ErrorTexto("No ha especificado el Tiempo en el Trabajo");
  if (CalificacionBuro < 0) throw ErrorTexto("No ha especificado la calificación del Buro");
  return true;
}

void cScoring::Clear() {
  ScoringID = SolicitudPrestamoID = AvalID = 0;
  Genero = EstadoCivil = TipoVivienda = TiempoEnDomicilio = TiempoEnTrabajo = CalificacionBuro = -1;
  IngresoMensual = EgresoMensual = 0.0;
  // These two start at zero, not at -1.
  DependientesEconomicos = Verificado = 0;
  *Telefono1 = *Telefono2 = *FuenteIngreso = *Actividad = *Obs = '\0';
  limpiaMarcas();
}
