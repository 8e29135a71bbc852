/*
 * Loads, checks, stores and deletes a member's note through server functions. Find looks it up by
 * its own id and FindSocioID by the member's; both need rows laid out as Fill reads them. AddNew
 * and Update share the argument list made by valores and differ in the function called and the ids
 * put before it.
 */
#include "collections/tablon.h"

#include "collections/columnas_cobranza.h"
#include "foundation/sql.h"

cTablon::cTablon(long tablonId, long socioId, const date& fechaTablon, const char* textoTablon,
                 const char* vigente, const char* usuarioId, const date& fechaVigencia, bool changed,
                 bool isNew)
    : cRegistro(changed, isNew),
      TablonID(tablonId),
      SocioID(socioId),
      FechaTablon(fechaTablon),
      TextoTablon(textoTablon ? textoTablon : ""),
      FechaVigencia(fechaVigencia) {
  copiaCampo(Vigente, vigente);
  copiaCampo(UsuarioID, usuarioId);
}

void cTablon::Fill(int fila) {
  const FilaResultado f(res, fila);
  // Columns are taken by position: 0 to 3 here, 4 and 5 with a caption for each bounded field, and
  // 6 for the validity date.
  leeColumnas(f, 0, TablonID, SocioID, FechaTablon, TextoTablon);
  leeColumnaAcotada(f, 4, Vigente, "La vigencia de la nota");
  leeColumnaAcotada(f, 5, UsuarioID, "El usuario de la nota");
  leeColumnas(f, 6, FechaVigencia);
  limpiaMarcas();
}

void cTablon::Find() {
  if (TablonID <= 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spstablon(%li);", TablonID), Traza::Si);
}

void cTablon::FindSocioID() {
  if (SocioID <= 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spstablonsocio(%li);", SocioID), Traza::Si);
}

bool cTablon::Check() const {
  if (SocioID <= 0) throw ErrorTexto("No ha especificado el socio");
  return true;
}

// The values after the ids, in the order both writing functions take.
std::string cTablon::valores() const {
  // %.10s keeps at most ten characters of a date, the length of yyyy-mm-dd.
  return sqlf("'%.10s','%s','%s','%.10s'", FechaTablon.AsChar(), TextoTablon, Vigente,
              FechaVigencia.AsChar());
}

void cTablon::AddNew() {
  // The values are joined with + and not passed through a second format, so a % in the note's text
  // is not read as a conversion.
  escribeRegistro(*this, sqlf("select spitablon(%li,", SocioID) + valores() + ");", Traza::No,
                  leeId(TablonID));
}

// Always written: the window asks before every save.
void cTablon::Update() {
  ejecutaEscritura(sqlf("select sputablon(%li,%li,", TablonID, SocioID) + valores() + ");", nullptr,
                   Traza::Si, leeId(TablonID));
  limpiaMarcas();
}

void cTablon::Delete() {
  if (TablonID <= 0) return;
  // Only the stored note is addressed; the fields here, the id included, keep their values.
  ejecutaEscritura(sqlf("SELECT spdtablon(%li);", TablonID));
}

void cTablon::LoadTextoTablon() {
  if (TablonID == 0) return;
  const Resultado texto =
      Engine::BuscaUnaONinguna(sqlf("select * from textotablon(%li)", TablonID), conexionDe(*this));
  if (texto.filas() > 0) TextoTablon = FilaResultado(texto.get(), 0).texto(0);
}

void cTablon::Clear() {
  // With both ids at 0, Find, FindSocioID, Delete and LoadTextoTablon do nothing until an id is
  // set.
  TablonID = SocioID = 0;
  FechaTablon = FechaVigencia = date();
  TextoTablon.clear();
  *Vigente = *UsuarioID = '\0';
  limpiaMarcas();
}
