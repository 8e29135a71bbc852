/*
 * Keeps one additional phone in memory and moves it to and from the table telefonosadicional. The
 * setters pass the change mark along with the field, and Update writes only while that mark is
 * set. An id of 0 stands for a phone without a stored row, which Find and Delete leave alone.
 * AddNew receives the id that later calls need.
 */
#include "members/telefonosdetalle.h"

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

cTelefonosadicional::cTelefonosadicional() { Clear(); }

cTelefonosadicional::cTelefonosadicional(long telefonoAdicionalId, long socioId, int prioridad,
                                         const char* telefono, const char* observacion, bool changed)
    : cRegistro(changed), TelefonoAdicionalID(telefonoAdicionalId), SocioID(socioId), Prioridad(prioridad) {
  copiaCampo(Telefono, telefono);
  copiaCampo(Observacion, observacion);
}

void cTelefonosadicional::setTelefonoAdicionalID(long valor) {
  asignaValor(TelefonoAdicionalID, valor, DataChanged);
}
void cTelefonosadicional::setSocioID(long valor) { asignaValor(SocioID, valor, DataChanged); }
void cTelefonosadicional::setPrioridad(int valor) { asignaValor(Prioridad, valor, DataChanged); }
void cTelefonosadicional::setTelefono(const char* valor) { asignaTexto(Telefono, valor, DataChanged); }
void cTelefonosadicional::setObservacion(const char* valor) { asignaTexto(Observacion, valor, DataChanged); }

void cTelefonosadicional::Fill(int fila) {
  const FilaResultado f(res, fila);
  // Columns are read by position from 0, so this order has to match what the "select *" in Find
  // returns; a column added in the middle of the table would shift the fields.
  leeColumnas(f, 0, TelefonoAdicionalID, SocioID, Prioridad, Telefono, Observacion);
  // What was just read equals its row, so Update does nothing until the record is marked changed.
  DataChanged = EsNuevo = false;
}

void cTelefonosadicional::Find() {
  if (TelefonoAdicionalID == 0) return;
  buscaRegistro(*this,
                sqlf("SELECT * from telefonosadicional where telefonoadicionalid=%li;", TelefonoAdicionalID));
}

// A missing phone is reported by throwing; false is never answered, so a caller has to be ready
// for the exception.
bool cTelefonosadicional::Check() const {
  if (!*Telefono) throw ErrorTexto("No ha especificado el telefono.");
  return true;
}

void cTelefonosadicional::AddNew() {
  // The insert goes through a database function whose result supplies the new id, read into
  // TelefonoAdicionalID.
  const bool escrito = escribeRegistro(*this,
                                       sqlf("select * from spitelefonoadicional(%li,%i,'%s','%s');", SocioID,
                                            Prioridad, Telefono, Observacion),
                                       nullptr, Traza::No, leeId(TelefonoAdicionalID));
  if (escrito) trazaf("lTelefonoAdicionalID == %li", TelefonoAdicionalID);
}

void cTelefonosadicional::Update() {
  if (!DataChanged || !Check()) return;
  // The member id is not among the columns written: only AddNew stores it.
  ejecutaEscritura(
      sqlf("update telefonosadicional set prioridad=%i,telefono='%s',observacion='%s' where "
           "telefonoadicionalid=%li;",
           Prioridad, Telefono, Observacion, TelefonoAdicionalID));
  // Reached only when the write did not throw, so a failed update stays marked and can be tried
  // again.
  DataChanged = false;
}

void cTelefonosadicional::Delete() {
  if (TelefonoAdicionalID == 0) return;
  ejecutaEscritura(
      sqlf("delete from telefonosadicional where telefonoadicionalid=%li;", TelefonoAdicionalID));
}

void cTelefonosadicional::Clear() {
  TelefonoAdicionalID = SocioID = 0;
  Prioridad = 0;
  *Telefono = *Observacion = '\0';
  DataChanged = false;
}
