/*
 * Moves a neighbourhood between its fields and the server's functions. Fill unpacks a result row,
 * Find and Delete work from the id, and AddNew and Update send the remaining fields. Check must be
 * called separately, since neither write calls it.
 */
#include "catalog/colonia.h"

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "foundation/utf8.h"

cColonia::cColonia() { Clear(); }

cColonia::cColonia(long id, int ciudad, const char* nombre, long cp, int tipoAsentamiento, bool changed,
                   bool isNew)
    : cRegistro(changed, isNew),
      ColoniaID(id),
      CP(cp),
      CiudadMexID(ciudad),
      TipoAsentamientoID(tipoAsentamiento),
      NombreColonia(primerosCaracteres(nombre, anchoNombre)) {}

void cColonia::setColoniaID(long valor) { asignaValor(ColoniaID, valor, DataChanged); }
void cColonia::setCiudadMexID(int valor) { asignaValor(CiudadMexID, valor, DataChanged); }
void cColonia::setNombreColonia(const char* valor) {
  // The padding and the limit differ: "Centro" gains 44 blanks to reach 50 characters, while a
  // longer name may run to 103.
  asignaTexto(NombreColonia, valor, DataChanged, anchoNombre, "%-50s");
}
void cColonia::setCP(long valor) { asignaValor(CP, valor, DataChanged); }
void cColonia::setTipoAsentamientoID(int valor) { asignaValor(TipoAsentamientoID, valor, DataChanged); }

void cColonia::Fill(int fila) {
  // The fields are listed in the order of the result's columns, starting at 0, so reordering them
  // would put values in the wrong members.
  leeColumnas(FilaResultado(res, fila), 0, ColoniaID, CiudadMexID, NombreColonia, CP, TipoAsentamientoID);
  DataChanged = EsNuevo = false;
}

void cColonia::Find() {
  // Id 0 is what Clear leaves, a record the server has not numbered, so there is nothing to look
  // up.
  if (ColoniaID == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spscolonia(%li);", ColoniaID));
}

void cColonia::AddNew() {
  escribeRegistro(
      *this, sqlf("select spicolonia(%i,'%s',%li,%i);", CiudadMexID, NombreColonia, CP, TipoAsentamientoID),
      nullptr, Traza::Si, leeId(ColoniaID));
}

void cColonia::Update() {
  escribeRegistro(*this,
                  sqlf("select spucolonia(%li,%i,'%s',%li,%i);", ColoniaID, CiudadMexID, NombreColonia, CP,
                       TipoAsentamientoID),
                  nullptr, Traza::Si);
}

void cColonia::Delete() {
  if (ColoniaID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdcolonia(%li);", ColoniaID));
}

// The first missing field ends the check with an exception, so a caller sees one message at a time
// and never gets false.
bool cColonia::Check() const {
  if (CiudadMexID <= 0) throw ErrorTexto("El se especifico la clave de la ciudad");
  if (NombreColonia.empty()) throw ErrorTexto("No se especifico el nombre de la colonia");
  if (CP <= 0) throw ErrorTexto("El codigo postal no se ha especificado");
  if (TipoAsentamientoID <= 0) throw ErrorTexto("El tipo de asentamiento no se ha especificado");
  return true;
}

void cColonia::Clear() {
  ColoniaID = CP = 0;
  CiudadMexID = TipoAsentamientoID = 0;
  NombreColonia.clear();
  DataChanged = EsNuevo = false;
}
