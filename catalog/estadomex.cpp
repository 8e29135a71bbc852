#include "catalog/estadomex.h"

#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

cEstadoMex::cEstadoMex() { Clear(); }

cEstadoMex::cEstadoMex(int id, const char* clave, const char* nombre, bool changed, bool isNew)
    : cRegistro(changed, isNew), EstadoMexID(id) {
  copiaCampo(ClaveEstadoMex, clave);
  copiaCampo(NombreEstadoMex, nombre);
}

void cEstadoMex::setEstadoMexID(int valor) { asignaValor(EstadoMexID, valor, DataChanged); }
void cEstadoMex::setClaveEstadoMex(const char* valor) {
  asignaTexto(ClaveEstadoMex, valor, DataChanged, "%-3s");
}
void cEstadoMex::setNombreEstadoMex(const char* valor) { asignaTexto(NombreEstadoMex, valor, DataChanged); }

void cEstadoMex::Fill(int fila) {
  const FilaResultado f(res, fila);
  EstadoMexID = f.entero(0);
  f.copia(1, ClaveEstadoMex);
  f.copia(2, NombreEstadoMex);
  DataChanged = EsNuevo = false;
}

void cEstadoMex::Find() {
  if (EstadoMexID <= 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsestadomex(%i);", EstadoMexID));
}

void cEstadoMex::AddNew() {
  escribeRegistro(*this, sqlf("select spiestadomex('%s','%s');", ClaveEstadoMex, NombreEstadoMex), nullptr,
                  Traza::No, leeId(EstadoMexID));
}

void cEstadoMex::Update() {
  escribeRegistro(*this,
                  sqlf("select spuestadomex('%s','%s',%i);", ClaveEstadoMex, NombreEstadoMex, EstadoMexID));
}

void cEstadoMex::Delete() {
  if (EstadoMexID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdestadomex(%i);", EstadoMexID));
}

bool cEstadoMex::Check() const {
  if (!*ClaveEstadoMex) throw ErrorTexto("No se especifico la clave");
  if (!*NombreEstadoMex) throw ErrorTexto("No ha especificado el nombre");
  return true;
}

void cEstadoMex::Clear() {
  EstadoMexID = 0;
  *ClaveEstadoMex = *NombreEstadoMex = '\0';
  DataChanged = EsNuevo = false;
}
