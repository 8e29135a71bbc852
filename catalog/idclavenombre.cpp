/*
 * Handles the number, key and name that derived records share, with statements and widths taken
 * from the descriptor each one passes in. Find hands the record to buscaRegistro with its look-up,
 * and leeFila serves a derived Fill that knows its own column positions.
 */
#include "catalog/idclavenombre.h"

#include "foundation/conexiones.h"
#include "foundation/sql.h"

// The key is taken without the padding format that setClave applies.
cIdClaveNombre::cIdClaveNombre(const Tabla& t, int id, const char* clave, const char* nombre, bool changed,
                               bool isNew)
    : cRegistro(changed, isNew),
      Id(id),
      Clave(primerosCaracteres(clave, t.anchoClave)),
      Nombre(primerosCaracteres(nombre, t.anchoNombre)),
      tabla(&t) {}

void cIdClaveNombre::setClave(const char* valor) {
  // The width comes from the descriptor: 3 gives "%-3s", which turns "AB" into "AB ".
  const std::string formato = "%-" + std::to_string(tabla->anchoClave) + "s";
  asignaTexto(Clave, valor, DataChanged, tabla->anchoClave, formato.c_str());
}

void cIdClaveNombre::setNombre(const char* valor) {
  asignaTexto(Nombre, valor, DataChanged, tabla->anchoNombre);
}

void cIdClaveNombre::leeFila(const FilaResultado& f, int columnaId, int columnaClave) {
  Id = f.entero(columnaId);
  Clave = f.texto(columnaClave);
  // The name is expected in the column right after the key.
  Nombre = f.texto(columnaClave + 1);
  limpiaMarcas();
}

void cIdClaveNombre::Find() {
  // Zero and negative numbers send no query and leave the record as it was.
  if (Id <= 0) return;
  buscaRegistro(*this, sqlf(tabla->busca, Id), tabla->trazaBusca);
}

void cIdClaveNombre::Delete() {
  if (Id == 0) return;
  ejecutaEscritura(sqlf(tabla->borra, Id));
}

bool cIdClaveNombre::Check() const {
  if (Clave.empty()) throw ErrorTexto("No se especifico la clave");
  if (Nombre.empty()) throw ErrorTexto("No ha especificado el nombre");
  return true;
}

void cIdClaveNombre::Clear() {
  Id = 0;
  Clave.clear();
  Nombre.clear();
  limpiaMarcas();
}
