/*
 * Runs number-and-text records from a descriptor: the statements, text width, padding and messages
 * come from the table passed at construction. A derived class supplies that table and its accessor
 * names, while the reading, writing and checking happen here.
 */
#include "catalog/idtexto.h"

#include "foundation/conexiones.h"
#include "foundation/sql.h"

cIdTexto::cIdTexto(const Tabla& t, long id, const char* texto, bool changed, bool isNew)
    : cRegistro(changed, isNew), tabla(&t), Id(id), Texto(primerosCaracteres(texto, t.ancho)) {}

void cIdTexto::setTexto(const char* valor) {
  asignaTexto(Texto, valor, DataChanged, tabla->ancho, tabla->formato);
}

void cIdTexto::revisaTexto(const char* valor) const { revisaCaptura(valor, tabla->ancho, "El texto"); }

void cIdTexto::Fill(int fila) {
  const FilaResultado f(res, fila);
  Id = f.largo(0);
  Texto = f.texto(1);
  limpiaMarcas();
}

void cIdTexto::Find() {
  // With an outside catalog -5 is looked up and 0 is not; with server numbering both return at
  // once.
  if (tabla->idExterno ? Id == 0 : Id <= 0) return;
  buscaRegistro(*this, sqlf(tabla->busca, Id));
}

void cIdTexto::AddNew() {
  // An outside number goes before the text, so the descriptor's insert must have its placeholders
  // in that order.
  const std::string alta = tabla->idExterno ? sqlf(tabla->alta, Id, Texto) : sqlf(tabla->alta, Texto);
  // leeId gets Id by reference to take the number from the server's answer.
  escribeRegistro(*this, alta, Traza::No, leeId(Id));
}

void cIdTexto::Update() { escribeRegistro(*this, sqlf(tabla->cambio, Id, Texto), tabla->trazaCambio); }

void cIdTexto::Delete() {
  if (Id == 0) return;
  ejecutaEscritura(sqlf(tabla->baja, Id), conexionDe(*this));
}

// The setter pads short texts with blanks: blanks alone are no text either.
bool cIdTexto::Check() const {
  // An empty text and one of blanks alone both give npos, so both throw.
  if (Texto.find_first_not_of(' ') == std::string::npos) throw ErrorTexto(tabla->faltaTexto);
  return true;
}

void cIdTexto::Clear() {
  Id = 0;
  Texto.clear();
  limpiaMarcas();
}
