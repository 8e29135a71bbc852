/*
 * Loads, saves and deletes payment agreements through SQL functions on the server. An agreement is
 * found by its own id with Find or by its loan with FindPrestamoID, and Fill turns a row into
 * fields. AddNew and Update put different ids before the argument text they share from valores,
 * and both take ConvenioID from the answer. LoadTextoConvenio refreshes the free text alone.
 */
#include "collections/convenio.h"

#include "collections/columnas_cobranza.h"
#include "foundation/sql.h"

// Each text is padded with blanks to 19 characters: "Actualiza Credito" has 17 and gets two. The
// blanks are part of the value, so a comparison with the unpadded words fails.
const char* const cConvenio::Acciones[kAcciones] = {"Actualiza Credito  ", "Liquida Credito    ",
                                                    "Abona Interes      ", "Restructura Credito",
                                                    "Pasa Negociar      ", "Abona a Capital    "};

cConvenio::cConvenio(long convenioId, long prestamoId, const date& fechaConvenio, const char* textoConvenio,
                     const char* vigente, const char* usuarioId, int lugar, const date& fechaVigencia,
                     const char* accion, const date& fechaNegociar, const char* horaNegociar, bool changed,
                     bool isNew)
    : cRegistro(changed, isNew),
      ConvenioID(convenioId),
      PrestamoID(prestamoId),
      FechaConvenio(fechaConvenio),
      TextoConvenio(textoConvenio ? textoConvenio : ""),
      Lugar(lugar),
      FechaVigencia(fechaVigencia),
      FechaNegociar(fechaNegociar) {
  copiaCampo(Vigente, vigente);
  copiaCampo(UsuarioID, usuarioId);
  copiaCampo(Accion, accion);
  copiaCampo(HoraNegociar, horaNegociar);
}

void cConvenio::Fill(int fila) {
  const FilaResultado f(res, fila);
  // The row is read in stretches because the bounded texts need their own call. Each starting
  // number follows from the stretch before: Lugar and FechaVigencia take 6 and 7, so Accion is 8.
  leeColumnas(f, 0, ConvenioID, PrestamoID, FechaConvenio, TextoConvenio);
  leeColumnaAcotada(f, 4, Vigente, "La vigencia del convenio");
  leeColumnaAcotada(f, 5, UsuarioID, "El usuario del convenio");
  leeColumnas(f, 6, Lugar, FechaVigencia);
  leeColumnaAcotada(f, 8, Accion, "La acción del convenio");
  leeColumnas(f, 9, FechaNegociar);
  leeColumnaAcotada(f, 10, HoraNegociar, "La hora de negociación del convenio");
  limpiaMarcas();
}

void cConvenio::Find() {
  if (ConvenioID <= 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsconvenio(%li);", ConvenioID), Traza::Si);
}

void cConvenio::FindPrestamoID() {
  if (PrestamoID <= 0) return;
  // Here the loan is the key, so PrestamoID must be set first; ConvenioID plays no part in the
  // search.
  buscaRegistro(*this, sqlf("SELECT * FROM spsconveniop(%li);", PrestamoID), Traza::Si);
}

bool cConvenio::Check() const {
  if (PrestamoID <= 0) throw ErrorTexto("No ha especificado el prestamo");
  return true;
}

// The ten values after the ids, in the order both writing functions take.
std::string cConvenio::valores() const {
  // UsuarioID is read by Fill but is not among these values, so setting it does not change what is
  // saved. The order must match the parameters of both server functions.
  return sqlf("'%.10s','%s','%s',%i,'%.10s','%s','%.10s','%s'", FechaConvenio.AsChar(), TextoConvenio,
              Vigente, Lugar, FechaVigencia.AsChar(), Accion, FechaNegociar.AsChar(), HoraNegociar);
}

void cConvenio::AddNew() {
  escribeRegistro(*this, sqlf("select spiconvenio(%li,", PrestamoID) + valores() + ");", Traza::No,
                  leeId(ConvenioID));
}

// Always written, even unchanged: the window reports each save it asked for.
void cConvenio::Update() {
  // For agreement 12 of loan 345 the text begins "select spuconvenio(12,345," and valores
  // continues it.
  ejecutaEscritura(sqlf("select spuconvenio(%li,%li,", ConvenioID, PrestamoID) + valores() + ");", nullptr,
                   Traza::Si, leeId(ConvenioID));
  limpiaMarcas();
}

void cConvenio::Delete() {
  // An agreement that was never saved has no row to remove. The fields in memory stay as they are
  // after a delete.
  if (ConvenioID <= 0) return;
  ejecutaEscritura(sqlf("SELECT spdconvenio(%li);", ConvenioID));
}

void cConvenio::LoadTextoConvenio() {
  if (ConvenioID == 0) return;
  const Resultado texto =
      Engine::BuscaUnaONinguna(sqlf("select * from textoconvenio(%li)", ConvenioID), conexionDe(*this));
  // Without a row the current text is kept. The text is assigned directly, so loading it does not
  // mark the agreement as changed.
  if (texto.filas() > 0) TextoConvenio = FilaResultado(texto.get(), 0).texto(0);
}

void cConvenio::Clear() {
  // The default constructor relies on this for the first values of the ids and Lugar, which have
  // no initialisers.
  ConvenioID = PrestamoID = 0;
  FechaConvenio = FechaVigencia = FechaNegociar = date();
  TextoConvenio.clear();
  *Vigente = *UsuarioID = *Accion = *HoraNegociar = '\0';
  Lugar = 0;
  limpiaMarcas();
}
