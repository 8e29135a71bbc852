/*
 * Fills rate-type records from catalog rows and pads their codes.
 */
#include "admin/tipotasainteres.h"

#include "foundation/columnas.h"
#include "foundation/conexiones.h"

cTipoTasaInteres::cTipoTasaInteres(int numero, const char* tipotasa, const char* descripcion)
    : numero(numero) {
  copiaCampo(this->tipotasa, tipotasa);
  copiaCampo(this->descripcion, descripcion);
}

void cTipoTasaInteres::Fill(int fila) { leeColumnas(FilaResultado(res, fila), 0, tipotasa, descripcion); }

// The width pads but never cuts: "ABCD" stays four characters, and null gives three spaces.
std::string claveTipoTasa(const char* tipo) { return formateaTexto("%-3s", tipo ? tipo : ""); }
