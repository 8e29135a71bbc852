#include "catalog/ciudadmex.h"

#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

cCiudadMex::cCiudadMex() { Clear(); }

cCiudadMex::cCiudadMex(int id, const char* clave, const char* nombre, int estado, bool changed, bool isNew)
    : cRegistro(changed, isNew), CiudadMexID(id), EstadoMexID(estado) {
  copiaCampo(ClaveCiudadMex, clave);
  copiaCampo(NombreCiudadMex, nombre);
}

void cCiudadMex::setCiudadMexID(int valor) { asignaValor(CiudadMexID, valor, DataChanged); }
void cCiudadMex::setClaveCiudadMex(const char* valor) {
  asignaTexto(ClaveCiudadMex, valor, DataChanged, "%-4s");
}
void cCiudadMex::setNombreCiudadMex(const char* valor) { asignaTexto(NombreCiudadMex, valor, DataChanged); }
void cCiudadMex::setEstadoMexID(int valor) { asignaValor(EstadoMexID, valor, DataChanged); }

void cCiudadMex::Fill(int fila) {
  const FilaResultado f(res, fila);
  CiudadMexID = f.entero(0);
  EstadoMexID = f.entero(1);
  f.copia(2, ClaveCiudadMex);
  f.copia(3, NombreCiudadMex);
  DataChanged = EsNuevo = false;
}

void cCiudadMex::Find() {
  if (CiudadMexID <= 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsciudadmex(%i);", CiudadMexID), nullptr, Traza::Si);
}

void cCiudadMex::AddNew() {
  escribeRegistro(*this,
                  sqlf("select spiciudadmex(%i,'%s','%s');", EstadoMexID, ClaveCiudadMex, NombreCiudadMex),
                  nullptr, Traza::No, leeId(CiudadMexID));
}

void cCiudadMex::Update() {
  escribeRegistro(*this, sqlf("select spuciudadmex('%s','%s',%i,%i);", ClaveCiudadMex, NombreCiudadMex,
                              EstadoMexID, CiudadMexID));
}

void cCiudadMex::Delete() {
  if (CiudadMexID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdciudadmex(%i);", CiudadMexID));
}

bool cCiudadMex::Check() const {
  if (!*ClaveCiudadMex) throw ErrorTexto("No se especifico la clave");
  if (!*NombreCiudadMex) throw ErrorTexto("No ha especificado el nombre");
  if (EstadoMexID <= 0) throw ErrorTexto("No ha especificado el Estado al cual pertenece");
  return true;
}

void cCiudadMex::Clear() {
  CiudadMexID = EstadoMexID = 0;
  *ClaveCiudadMex = *NombreCiudadMex = '\0';
  DataChanged = EsNuevo = false;
}
