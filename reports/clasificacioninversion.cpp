/*
 * Decides whether a row's investment type falls under the classification picked in a report.
 */
#include "reports/clasificacioninversion.h"

#include "foundation/traza.h"
#include "savings/catalogo_ahorro.h"

bool entraEnClasificacion(int elegida, const char* tipo) {
  if (elegida == kTodasLasClasificaciones) return true;
  // Short codes are padded with blanks, so "A" and "A  " compare equal.
  const FXString clave = FXStringFormat("%-3.3s", tipo);
  for (const auto& [posicion, tipoInversion] : Catalogo::TipoInversiones)
    if (tipoInversion.getClasificacionID() == elegida &&
        FXStringFormat("%-3.3s", tipoInversion.getTipoInversionID()) == clave) {
      trazaf("ok %s", tipo);
      return true;
    }
  return false;
}
