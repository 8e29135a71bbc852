/*
 * Reads and writes one promotion type through the server's stored functions. The fields live
 * together in d, so Clear and Copy treat them as one value. Find and Delete do nothing while the
 * id is unset, and AddNew writes only a changed record that has gone through Check. The order of
 * the arguments in each statement is part of the contract with the server.
 */
#include "savings/tipopromocion.h"

#include <cstring>

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/sql.h"

// Columns are taken by position from 0, so the fields must stay in the order in which
// spstipopromocion returns them.
void cTipoPromocion::Fill(int fila) {
  leeColumnas(FilaResultado(res, fila), 0, d.TipoPromocionID, d.TipoMovimientoID, d.FechaInicial,
              d.FechaFinal, d.Condicion, d.Estatus, d.Descripcion);
  limpiaMarcas();
}

void cTipoPromocion::Find() {
  if (d.TipoPromocionID <= 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spstipopromocion(%i);", d.TipoPromocionID), Traza::Si);
}

// The end date always travels: no end date goes as the zero date, which the
// server stores as none.
void cTipoPromocion::AddNew() {
  if (!DataChanged || !Check()) return;
  ejecutaEscritura(
      sqlf("SELECT spitipopromocion('%s','%.10s','%.10s','%s',%i,'%s');", d.TipoMovimientoID,
           d.FechaInicial.AsChar(), d.FechaFinal.AsChar(), d.Condicion, d.Estatus, d.Descripcion),
      conexionDe(*this), Traza::Si, leeId(d.TipoPromocionID));
  // Reached only when the write returns; if it throws, the mark stays and a second attempt still
  // writes.
  DataChanged = false;
}

// A type without an end date is updated with the form that has none.
void cTipoPromocion::Update() {
  // The test compares text, so it depends on AsChar giving exactly "0000-00-00" for the zero date.
  if (std::strcmp(d.FechaFinal.AsChar(), "0000-00-00") == 0)
    escribeRegistro(*this,
                    sqlf("SELECT sputipopromocion(%i,'%s','%.10s','%s',%i,'%s');", d.TipoPromocionID,
                         d.TipoMovimientoID, d.FechaInicial.AsChar(), d.Condicion, d.Estatus, d.Descripcion));
  else
    escribeRegistro(*this, sqlf("SELECT sputipopromocion(%i,'%s','%.10s','%.10s','%s',%i,'%s');",
                                d.TipoPromocionID, d.TipoMovimientoID, d.FechaInicial.AsChar(),
                                d.FechaFinal.AsChar(), d.Condicion, d.Estatus, d.Descripcion));
}

void cTipoPromocion::Delete() {
  if (d.TipoPromocionID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdtipopromocion(%i);", d.TipoPromocionID), conexionDe(*this));
}

// True is the only value returned, so a missing field shows only through what exige does.
bool cTipoPromocion::Check() const {
  exige(*d.TipoMovimientoID, "No ha especificado el Tipo de movimiento");
  exige(fechaEspecificada(d.FechaInicial), "No ha especificado la fecha de incio");
  exige(*d.Condicion, "No ha especificado la condicion");
  // Status 0 is a real choice and passes; -1 does not.
  exige(d.Estatus >= 0, "No ha especificado el Estatus");
  exige(*d.Descripcion, "No ha especificado la descripcion");
  return true;
}

void cTipoPromocion::Clear() {
  d = Datos();
  DataChanged = false;
}
