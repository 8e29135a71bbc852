/*
 * Moves a rate value between the object and the server. Find, AddNew and Update send a server
 * function's call through the shared record helpers, while Delete runs its own statement. Fill
 * takes one row of the result into the fields.
 */
#include "admin/tasainteres.h"

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/sql.h"

cTasaInteres::cTasaInteres(int id, const char* tipotasa, const date& inicial, const date& final,
                           double valor1, double valor2, bool changed)
    : cRegistro(changed),
      tasavariableid(id),
      fechainicial(inicial),
      fechafinal(final),
      valor1(valor1),
      valor2(valor2) {
  // Unlike setTipotasa, this does not pass the code through claveTipoTasa, so the caller gives it
  // already padded.
  copiaCampo(this->tipotasa, tipotasa);
}

void cTasaInteres::Fill(int fila) {
  // Columns are read by position from 0, so this list must follow the order of the query's
  // columns.
  leeColumnas(FilaResultado(res, fila), 0, tasavariableid, tipotasa, fechainicial, fechafinal, valor1,
              valor2);
  // Values just read from the server are not edits.
  limpiaMarcas();
}

// Dates compare as days: a text typed again for the same day is no change.
void cTasaInteres::asignaFecha(date& campo, const date& fecha) {
  if (!(campo != fecha)) return;
  campo = fecha;
  DataChanged = true;
}

void cTasaInteres::Check() const {
  // The trim matters because codes are padded: an empty type is stored as three spaces, which
  // would otherwise pass as filled in.
  exige(!FXString(tipotasa.c_str()).trim().empty(), "No se especifico el tipo de tasa");
  exige(fechaEspecificada(fechainicial), "No se especifico la fecha de inicio");
  exige(fechaEspecificada(fechafinal), "No se especifico la fecha final");
}

void cTasaInteres::Find() {
  // Id 0 means the server has not numbered the record, so there is nothing to look up.
  if (tasavariableid == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spstasavariable(%i);", tasavariableid), Traza::Si);
}

void cTasaInteres::AddNew() {
  // The answer to the insert carries the new number, which leeId puts in tasavariableid.
  escribeRegistro(*this,
                  sqlf("SELECT * FROM spitasavariable('%s', '%.10s','%.10s',%m,%m);", tipotasa,
                       fechainicial.AsChar(), fechafinal.AsChar(), valor1, valor2),
                  Traza::Si, leeId(tasavariableid));
}

void cTasaInteres::Update() {
  escribeRegistro(*this,
                  sqlf("select * from sputasavariable(%i,'%s','%s','%s',%m,%m);", tasavariableid, tipotasa,
                       fechainicial.AsChar(), fechafinal.AsChar(), valor1, valor2),
                  Traza::Si);
}

// A plain statement: the table's row policy asks for the rate window's
// module.
void cTasaInteres::Delete() {
  if (tasavariableid == 0) return;
  ejecutaEscritura(sqlf("delete from tasavariable where tasavariableid=%i;", tasavariableid),
                   conexionDe(*this));
}
