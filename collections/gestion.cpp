/*
 * Moves one collection action between memory and the gestion table. Find selects a row by id and
 * Fill reads it by column position; AddNew inserts through a server function, while Update writes
 * a plain UPDATE statement. The two LoadTexto methods reread a single long text without touching
 * the other fields. An id of 0 stands for a record not yet stored, and the reading methods return
 * at once on it.
 */
#include "collections/gestion.h"

#include "collections/textocobranza.h"
#include "foundation/columnas.h"
#include "foundation/sql.h"

// The order is data: a stored kind of 2 means the entry at index 2, Convenio, so moving an entry
// would relabel existing records. Each label is padded with blanks to 19 characters.
const char* const cGestion::Tipos[kTipos] = {"Llamada Telefonica ", "Aviso              ",
                                             "Convenio           ", "Visita             ",
                                             "Tablon             ", "Cobro Legal        "};

cGestion::cGestion(long gestionId, long prestamoId, const date& fechaGestion, int tipoGestionId,
                   const char* realiza, const char* textoGestion, const char* textoResultado, bool changed,
                   bool isNew)
    : cRegistro(changed, isNew),
      GestionID(gestionId),
      PrestamoID(prestamoId),
      FechaGestion(fechaGestion),
      TipoGestionID(tipoGestionId),
      TextoGestion(textoGestion ? textoGestion : ""),
      TextoResultado(textoResultado ? textoResultado : "") {
  copiaCampo(Realiza, realiza);
}

void cGestion::Fill(int fila) {
  // Read by position from column 0, so this order must match the column list selected in Find.
  leeColumnas(FilaResultado(res, fila), 0, GestionID, PrestamoID, FechaGestion, TipoGestionID, Realiza,
              TextoGestion, TextoResultado);
  limpiaMarcas();
}

void cGestion::Find() {
  if (GestionID <= 0) return;
  buscaRegistro(*this,
                sqlf("SELECT gestionid,prestamoid,fechagestion,tipogestionid,realiza,textogestion,"
                     "textoresultado FROM gestion WHERE gestionid=%li;",
                     GestionID),
                Traza::Si);
}

bool cGestion::Check() const {
  exige(PrestamoID > 0, "No ha especificado el prestamo");
  return true;
}

void cGestion::AddNew() {
  escribeRegistro(*this,
                  sqlf("select * from spigestion(%li,'%.10s',%i,'%s','%s','%s');", PrestamoID,
                       FechaGestion.AsChar(), TipoGestionID, Realiza, TextoGestion, TextoResultado),
                  Traza::Si, leeId(GestionID));
}

// Always written, even unchanged: the window reports each save it asked for.
void cGestion::Update() {
  // The date is joined in as its own piece because it is a function call in SQL, not a value to
  // put between quotes.
  ejecutaEscritura(sqlf("UPDATE gestion SET prestamoid=%li,fechagestion=", PrestamoID) +
                       fechaParaActualizar(FechaGestion) +
                       sqlf(",tipogestionid=%i,realiza='%s',textogestion='%s',textoresultado='%s' "
                            "WHERE gestionid=%li;",
                            TipoGestionID, Realiza, TextoGestion, TextoResultado, GestionID),
                   conexionDe(*this), Traza::Si);
  // Reached only when the write did not throw, so a failed update leaves the marks as they were.
  limpiaMarcas();
}

void cGestion::LoadTextoGestion() {
  if (GestionID == 0) return;
  recargaTexto(*this, sqlf("select textogestion from gestion where gestionid=%li;", GestionID), TextoGestion);
}

void cGestion::LoadTextoResultado() {
  if (GestionID == 0) return;
  recargaTexto(*this, sqlf("select textoresultado from gestion where gestionid=%li;", GestionID),
               TextoResultado);
}

void cGestion::Clear() {
  GestionID = PrestamoID = 0;
  FechaGestion = date();
  TipoGestionID = 0;
  *Realiza = '\0';
  TextoGestion.clear();
  TextoResultado.clear();
  limpiaMarcas();
}
