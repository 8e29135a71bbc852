/*
 * Loads a lawyer record from a result row or empties it, clearing its marks after either; nothing
 * here writes to the database.
 */
#include "collections/abogado.h"

#include "foundation/columnas.h"

cAbogado::cAbogado(int abogadoId, const char* nombre, const char* direccion, const char* telefono,
                   const char* correoElectronico, bool changed, bool isNew)
    : cRegistro(changed, isNew), AbogadoID(abogadoId) {
  copiaCampo(Nombre, nombre);
  copiaCampo(Direccion, direccion);
  copiaCampo(Telefono, telefono);
  copiaCampo(CorreoElectronico, correoElectronico);
}

void cAbogado::Fill(int fila) {
  // Columns are taken by position from 0, so the query must select these five in this order.
  leeColumnas(FilaResultado(res, fila), 0, AbogadoID, Nombre, Direccion, Telefono, CorreoElectronico);
  limpiaMarcas();
}

void cAbogado::Clear() {
  AbogadoID = 0;
  *Nombre = *Direccion = *Telefono = *CorreoElectronico = '\0';
  limpiaMarcas();
}
