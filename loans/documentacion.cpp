/*
 * Keeps the record of which documents a member and a loan have handed in, with the notification
 * date and a free-text history. Find loads the row through Fill, Check validates the flags and
 * texts, and AddNew, Update and Delete write on the connection conexionDe picks. The history
 * travels apart: Fill reads it, but the insert and the update leave it out, and GuardaHistorial
 * stores it with a statement of its own. That needs an id, so a new record is inserted first.
 */
#include "loans/documentacion.h"

#include <cstdio>
#include <cstring>

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

namespace {

// Padded with blanks to `ancho` characters (not bytes), as the update sends
// the missing-document texts.
std::string rellena(const char* texto, size_t ancho) {
  std::string relleno(texto);
  size_t caracteres = 0;
  // In UTF-8 the bytes after a character's first have 10 as their top bits and are skipped: "año"
  // is four bytes but three characters, so padding it to 5 adds two blanks.
  for (unsigned char c : relleno)
    if ((c & 0xC0) != 0x80) ++caracteres;
  // A longer text is passed on uncut, and the test keeps the unsigned subtraction from wrapping
  // round.
  if (caracteres < ancho) relleno.append(ancho - caracteres, ' ');
  return relleno;
}

}  // namespace

// A null history becomes an empty text, because a std::string cannot be built from a null pointer.
cDocumentacion::cDocumentacion(long documentacionId, const char* completaSocio, const char* faltanteSocio,
                               const char* completaPres, const char* faltantePres, const char* historial,
                               const date& fechaNotificacion, bool changed, bool isNew)
    : cRegistro(changed, isNew),
      DocumentacionID(documentacionId),
      FechaNotificacion(fechaNotificacion),
      Historial(historial ? historial : "") {
  copiaCampo(DocuCompletaSocio, completaSocio);
  copiaCampo(DocuFaltanteSocio, faltanteSocio);
  copiaCampo(DocuCompletaPres, completaPres);
  copiaCampo(DocuFaltantePres, faltantePres);
}

void cDocumentacion::setDocumentacionID(long valor) { asignaValor(DocumentacionID, valor, DataChanged); }
void cDocumentacion::setDocuCompletaSocio(const char* valor) {
  asignaTexto(DocuCompletaSocio, valor, DataChanged);
}
void cDocumentacion::setDocuFaltanteSocio(const char* valor) {
  asignaTexto(DocuFaltanteSocio, valor, DataChanged);
}
void cDocumentacion::setDocuCompletaPres(const char* valor) {
  asignaTexto(DocuCompletaPres, valor, DataChanged);
}
void cDocumentacion::setDocuFaltantePres(const char* valor) {
  asignaTexto(DocuFaltantePres, valor, DataChanged);
}

void cDocumentacion::setFechaNotificacion(const date& valor) {
  asignaValor(FechaNotificacion, valor, DataChanged);
}

void cDocumentacion::Fill(int fila) {
  const FilaResultado f(res, fila);
  leeColumnas(f, 0, DocumentacionID, DocuCompletaSocio, DocuFaltanteSocio, DocuCompletaPres, DocuFaltantePres,
              FechaNotificacion);
  // Read apart from the other columns because it is a std::string of any length, not a fixed-size
  // field.
  Historial = f.texto(6);
  DataChanged = EsNuevo = false;
}

void cDocumentacion::Find() {
  // An id of 0 means there is no row yet, so the fields are left as they are.
  if (DocumentacionID == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsdocumentacion(%li);", DocumentacionID));
}

bool cDocumentacion::Check() const {
  // Throws at the first rule broken. The member's missing documents are demanded only when the
  // flag is exactly "N".
  if (!*DocuCompletaSocio)
    throw ErrorTexto("No se especifico si la documentación del socio es completa o no");
  if (std::strcmp(DocuCompletaSocio, "N") == 0 && !*DocuFaltanteSocio)
    throw ErrorTexto("No ha especificado la documentación faltante del socio");
  if (!*DocuCompletaPres)
    throw ErrorTexto("No se especifico si la documentaciónn del prestamo es completa o no");
  if (FechaNotificacion.year() == 0) throw ErrorTexto("No ha espeficidado la fecha de notificación");
  return true;
}

// A date that is not one travels as the empty date's 1900-1-1.
std::string cDocumentacion::fechaTexto() const {
  const date fecha = FechaNotificacion.valid() ? FechaNotificacion : date();
  // Month and day carry no leading zero, so 5 March ends in -3-5, which PostgreSQL reads as a
  // date.
  return std::to_string(fecha.year()) + "-" + std::to_string(fecha.month()) + "-" +
         std::to_string(fecha.day());
}

// A refused insert throws the server's message like every other write.
void cDocumentacion::AddNew() {
  // The texts go as typed, without the update's padding, and leeId is given the field for the new
  // id.
  escribeRegistro(*this,
                  sqlf("select spidocumentacion( '%s','%s','%s','%s','%s' );", DocuCompletaSocio,
                       DocuFaltanteSocio, DocuCompletaPres, DocuFaltantePres, fechaTexto()),
                  Traza::No, leeId(DocumentacionID));
}

void cDocumentacion::Update() {
  // Both missing-document texts are filled to 254 characters, counted as characters so that
  // accents do not shorten the padding.
  escribeRegistro(*this, sqlf("select spudocumentacion(%li,'%s','%s','%s','%s','%s');", DocumentacionID,
                              DocuCompletaSocio, rellena(DocuFaltanteSocio, 254), DocuCompletaPres,
                              rellena(DocuFaltantePres, 254), fechaTexto()));
}

void cDocumentacion::Delete() {
  if (DocumentacionID == 0) return;
  ejecutaEscritura(sqlf("SELECT spddocumentacion(%li);", DocumentacionID), conexionDe(*this));
}

// The text is escaped by the statement builder; the trace line keeps the
// lengths of the escaped and the given text.
void cDocumentacion::GuardaHistorial(const char* historial) {
  // Null or empty text changes nothing, so a stored history cannot be blanked through here.
  if (!historial || !*historial) return;
  // Used for the trace alone. The statement takes the original text, since sending this one would
  // escape it twice.
  const std::string escapado = escapaTexto(historial);
  std::printf("%zu       %zu      %d\n", escapado.size(), std::strlen(historial), 0);
  // Comes after the trace, so a text for a record without an id is still traced but not stored.
  if (DocumentacionID <= 0) return;
  ejecutaEscritura(sqlf("select spuhistorial(%li,'%s');", DocumentacionID, historial), conexionDe(*this));
}

void cDocumentacion::HistoricoDefault() {
  if (DocumentacionID == 0) return;
  const Resultado fila = Engine::Busca(sqlf("SELECT * FROM historicodefault(%i);", 1), conexionDe(*this));
  if (fila.filas() == 0) return;
  Historial = PQgetvalue(res, 0, 0);
}

void cDocumentacion::Clear() {
  // With the id at 0, Find, Delete and GuardaHistorial send nothing until another id is set.
  DocumentacionID = 0;
  *DocuCompletaSocio = *DocuFaltanteSocio = *DocuCompletaPres = *DocuFaltantePres = '\0';
  FechaNotificacion = date();
  Historial.clear();
  DataChanged = EsNuevo = false;
}
