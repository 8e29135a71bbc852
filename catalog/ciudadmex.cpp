/*
 * Supplies the statements and checks for city rows, adding the owning state's id to the id, key
 * and name kept by the base class.
 */
#include "catalog/ciudadmex.h"

#include "foundation/sql.h"

const cIdClaveNombre::Tabla cCiudadMex::tabla = {
    "SELECT * FROM spsciudadmex(%i);", Traza::Si, "SELECT spdciudadmex(%i);", 4, 50, "Ciudadades"};

void cCiudadMex::Fill(int fila) {
  const FilaResultado f(res, fila);
  // Column 1 holds the state's id, so the base reads from positions 0 and 2 around it.
  leeFila(f, 0, 2);
  EstadoMexID = f.entero(1);
}

void cCiudadMex::AddNew() {
  escribeRegistro(*this, sqlf("select spiciudadmex(%i,'%s','%s');", EstadoMexID, Clave, Nombre), nullptr,
                  Traza::No, leeId(Id));
}

void cCiudadMex::Update() {
  // The id goes last here, and the state follows the name, whereas the insert takes the state
  // first.
  escribeRegistro(*this, sqlf("select spuciudadmex('%s','%s',%i,%i);", Clave, Nombre, EstadoMexID, Id));
}

bool cCiudadMex::Check() const {
  cIdClaveNombre::Check();
  if (EstadoMexID <= 0) throw ErrorTexto("No ha especificado el Estado al cual pertenece");
  return true;
}

void cCiudadMex::Clear() {
  cIdClaveNombre::Clear();
  EstadoMexID = 0;
}
