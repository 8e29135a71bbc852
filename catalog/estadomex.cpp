/*
 * Reads and writes state rows, whose id, key and name all live in the base class.
 */
#include "catalog/estadomex.h"

#include "foundation/sql.h"

const cIdClaveNombre::Tabla cEstadoMex::tabla = {
    "SELECT * FROM spsestadomex(%i);", Traza::No, "SELECT spdestadomex(%i);", 3, 20, "EstadoMex"};

void cEstadoMex::Fill(int fila) { leeFila(FilaResultado(res, fila), 0, 1); }

void cEstadoMex::AddNew() {
  escribeRegistro(*this, sqlf("select spiestadomex('%s','%s');", Clave, Nombre), nullptr, Traza::No,
                  leeId(Id));
}

void cEstadoMex::Update() {
  // The id comes last, after the same two values the insert sends.
  escribeRegistro(*this, sqlf("select spuestadomex('%s','%s',%i);", Clave, Nombre, Id));
}
