/*
 * Runs the shared read, write and check work of the key-and-description tables. Each statement is
 * built from a verb prefix, the descriptor's stem and an argument list, then sqlf fills in the
 * values. Rows come back through Fill, with the key in column 0 and the description in column 1.
 */
#include "catalog/clavetexto.h"

#include "foundation/conexiones.h"
#include "foundation/sql.h"

// Both texts are limited to the descriptor's widths, but the key is not padded here as it is in
// setClave.
cClaveTexto::cClaveTexto(const Tabla& t, const char* clave, const char* texto, bool changed, bool isNew)
    : cRegistro(changed, isNew),
      tabla(&t),
      Clave(primerosCaracteres(clave, t.anchoClave)),
      Texto(primerosCaracteres(texto, t.anchoTexto)) {}

// The stem is ours, never input.
std::string cClaveTexto::sentencia(const char* inicio, const char* argumentos) const {
  // With the stem "finalidades", Find's pieces join into SELECT * FROM spsfinalidades('%s');,
  // still holding the placeholder for sqlf.
  return std::string(inicio) + tabla->raiz + argumentos;
}

void cClaveTexto::setClave(const char* valor) {
  // A key width of 3 gives the format "%-3s", which fills with blanks on the right.
  const std::string formato = "%-" + std::to_string(tabla->anchoClave) + "s";
  asignaTexto(Clave, valor, DataChanged, tabla->anchoClave, formato.c_str());
}

void cClaveTexto::setTexto(const char* valor) { asignaTexto(Texto, valor, DataChanged, tabla->anchoTexto); }

void cClaveTexto::revisaTexto(const char* valor) const {
  revisaCaptura(valor, tabla->anchoTexto, "La descripción");
}

void cClaveTexto::Fill(int fila) {
  const FilaResultado f(res, fila);
  Clave = f.texto(0);
  Texto = f.texto(1);
  limpiaMarcas();
}

void cClaveTexto::Find() {
  if (Clave.empty()) return;
  buscaRegistro(*this, sqlf(sentencia("SELECT * FROM sps", "('%s');").c_str(), Clave));
}

void cClaveTexto::AddNew() {
  escribeRegistro(*this, sqlf(sentencia("select spi", "('%s','%s');").c_str(), Clave, Texto));
}

void cClaveTexto::Update() {
  escribeRegistro(*this, sqlf(sentencia("select spu", "('%s','%s');").c_str(), Clave, Texto));
}

void cClaveTexto::Delete() {
  // Without a key there is no row to name, so nothing is sent.
  if (Clave.empty()) return;
  ejecutaEscritura(sqlf(sentencia("SELECT spd", "('%s');").c_str(), Clave), conexionDe(*this));
}

bool cClaveTexto::Check() const {
  if (Clave.empty()) throw ErrorTexto("No se especifico la clave");
  if (Texto.empty()) throw ErrorTexto(tabla->faltaTexto);
  return true;
}

void cClaveTexto::Clear() {
  Clave.clear();
  Texto.clear();
  limpiaMarcas();
}
