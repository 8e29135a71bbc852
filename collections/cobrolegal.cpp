/*
 * Reads and saves the court record of a loan, working on the cobrolegal table. Find and Fill
 * depend on one shared column order, and the two long texts can also be reloaded singly without
 * reading the whole row. AddNew goes through a server function that gives back the id, while
 * Update is a plain UPDATE statement for an id already known.
 */
#include "collections/cobrolegal.h"

#include "collections/textocobranza.h"
#include "foundation/columnas.h"
#include "foundation/sql.h"

cCobroLegal::cCobroLegal(int cobroLegalId, long prestamoId, int abogadoId, const date& fechaCobroLegal,
                         int tipoCobroLegalId, const char* realiza, const char* textoCobroLegal,
                         const char* textoResultado, bool changed, bool isNew)
    : cRegistro(changed, isNew),
      CobroLegalID(cobroLegalId),
      PrestamoID(prestamoId),
      AbogadoID(abogadoId),
      FechaCobroLegal(fechaCobroLegal),
      TipoCobroLegalID(tipoCobroLegalId),
      TextoCobroLegal(textoCobroLegal ? textoCobroLegal : ""),
      TextoResultado(textoResultado ? textoResultado : "") {
  copiaCampo(Realiza, realiza);
}

void cCobroLegal::Fill(int fila) {
  // Eight columns by position, in the order that the SELECT in Find lists them; a change to one
  // order must be made in both.
  leeColumnas(FilaResultado(res, fila), 0, CobroLegalID, PrestamoID, AbogadoID, FechaCobroLegal,
              TipoCobroLegalID, Realiza, TextoCobroLegal, TextoResultado);
  limpiaMarcas();
}

void cCobroLegal::Find() {
  if (CobroLegalID <= 0) return;
  trazaTexto("Entra al FIND");
  buscaRegistro(*this,
                sqlf("SELECT cobrolegalid,prestamoid,abogadoid,fechacobrolegal,tipocobrolegalid,realiza,"
                     "textocobrolegal,textoresultado FROM cobrolegal WHERE cobrolegalid=%i;",
                     CobroLegalID),
                Traza::Si);
}

bool cCobroLegal::Check() const {
  // The loan is the one requirement. A record with lawyer 0, no date or empty texts passes.
  exige(PrestamoID > 0, "No ha especificado el prestamo");
  return true;
}

void cCobroLegal::AddNew() {
  escribeRegistro(
      *this,
      sqlf("select * from spicobrolegal(%li,'%i','%.10s',%i,'%s','%s','%s');", PrestamoID, AbogadoID,
           FechaCobroLegal.AsChar(), TipoCobroLegalID, Realiza, TextoCobroLegal, TextoResultado),
      Traza::Si, leeId(CobroLegalID));
}

// Always written, even unchanged: the window reports each save it asked for.
void cCobroLegal::Update() {
  ejecutaEscritura(
      sqlf("UPDATE cobrolegal SET prestamoid=%li,abogadoid=%i,fechacobrolegal=", PrestamoID, AbogadoID) +
          fechaParaActualizar(FechaCobroLegal) +
          sqlf(",tipocobrolegalid=%i,realiza='%s',textocobrolegal='%s',textoresultado='%s' "
               "WHERE cobrolegalid=%i;",
               TipoCobroLegalID, Realiza, TextoCobroLegal, TextoResultado, CobroLegalID),
      conexionDe(*this), Traza::Si);
  limpiaMarcas();
}

void cCobroLegal::LoadTextoCobroLegal() {
  // An unsaved record has id 0 and keeps the text it holds in memory.
  if (CobroLegalID == 0) return;
  recargaTexto(*this, sqlf("select textocobrolegal from cobrolegal where cobrolegalid=%i;", CobroLegalID),
               TextoCobroLegal);
}

void cCobroLegal::LoadTextoResultado() {
  if (CobroLegalID == 0) return;
  recargaTexto(*this, sqlf("select textoresultado from cobrolegal where cobrolegalid=%i;", CobroLegalID),
               TextoResultado);
}

void cCobroLegal::Clear() {
  CobroLegalID = AbogadoID = TipoCobroLegalID = 0;
  PrestamoID = 0;
  FechaCobroLegal = date();
  *Realiza = '\0';
  TextoCobroLegal.clear();
  TextoResultado.clear();
  limpiaMarcas();
}
