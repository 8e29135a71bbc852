/*
 * Loads, checks and saves a named account range together with its list of sub-ranges. Both saving
 * methods go through one path: check, write the parent, write the children under its identifier,
 * then read the children back. Find follows the same reading path once the range itself has been
 * found.
 */
#include "accounting/rango.h"

#include <string>

#include "foundation/columnas.h"
#include "foundation/hijos.h"
#include "foundation/respaldo.h"
#include "foundation/sql.h"

cRango rango;

cRango::cRango() { Clear(); }

void cRango::setRangoID(long valor) { asignaValor(RangoID, valor, DataChanged); }
void cRango::setNombreRango(const char* valor) { asignaTexto(NombreRango, valor, DataChanged); }

void cRango::Fill(int fila) {
  const FilaResultado columnas(res, fila);
  RangoID = columnas.largo(0);
  leeColumnasEnteras(columnas, 1, NombreRango);
  limpiaMarcas();
}

void cRango::Find() {
  if (RangoID == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsrango(%li);", RangoID));
  if (!IsNew()) leeSubRangos();
}

void cRango::leeSubRangos() {
  const std::string consulta = sqlf("SELECT * FROM spssubrango(%li);", RangoID);
  trazaTexto(consulta);
  // The list is emptied first, so rows from an earlier read are not kept beside the new ones.
  subRangos.RemoverTodos();
  const Resultado filas = Engine::Busca(consulta, conexionDe(*this));
  cSubRango leido;
  for (int i = 0; i < filas.filas(); ++i) {
    leido.Fill(i);
    subRangos.Insertar(leido);
  }
}

void cRango::AddNew() { guarda(true); }
void cRango::Update() { guarda(false); }

void cRango::guarda(bool alta) {
  // Only the range's own mark is tested: with it unset, nothing is checked or written, whatever
  // the sub-ranges hold.
  if (!DataChanged) return;
  Check();
  guardaOComoEstaba([this, alta] { escribe(alta); }, *this, subRangos);
  DataChanged = EsNuevo = false;
  leeSubRangos();
}

// A new range stores only its new sub-ranges; a stored one also rewrites
// every kept sub-range and deletes the ones marked deleted.
void cRango::escribe(bool alta) {
  if (alta) {
    ejecutaEscritura(sqlf("select spirango('%s');", NombreRango), conexionDe(*this), Traza::No,
                     leeId(RangoID));
    trazaTexto(" RANGOID == " + std::to_string(RangoID), FinDeLinea::No);
  } else {
    ejecutaEscritura(sqlf("select spurango(%li,'%s');", RangoID, NombreRango), conexionDe(*this), Traza::Si);
  }
  // The parent is written first because a new range gets its identifier there. On an update with
  // sub-ranges 0, 4 and 9, where 9 is deleted, only 4 is marked changed here.
  guardaHijos(subRangos, [this, alta](cSubRango& sub) {
    sub.setRangoID(RangoID);
    if (alta) return sub.IsNew() && !sub.Deleted();
    trazaTexto(sub.getRangoInicial());
    if (!sub.IsNew() && !sub.Deleted()) sub.setDataChanged(true);
    return true;
  });
}

void cRango::Delete() {
  if (RangoID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdrango(%li);", RangoID), conexionDe(*this));
}

// Every sub-range is checked, the deleted ones too.
bool cRango::Check() {
  exige(*NombreRango, "No se especifico el nombre del Rango");
  for (int i = 0; i < subRangos.count; ++i) subRangos.Item(i).Check();
  return true;
}

// The sub-range list is left as it is.
void cRango::Clear() {
  RangoID = 0;
  *NombreRango = '\0';
  limpiaMarcas();
}
