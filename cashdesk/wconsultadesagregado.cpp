// The query's way into the portfolio breakdown, apart from the query's own
// files: the report frame's header brings names of its own.
#include "cashdesk/wconsulta.h"
#include "foundation/dialogos.h"
#include "foundation/traza.h"
#include "loans/prestamoactual.h"
#include "reports/wdesagregadoprestamo.h"

// The portfolio breakdown of the loan chosen; nothing without one.
long Consulta_Window::onCmdDesagregado(FXObject*, FXSelector, void*) {
  trazaTexto("DESAGREADOS");
  if (prestamo.getPrestamoID() == 0) return 1;
  Desagregadoprestamo_Window desagregado(this, prestamo);
  ejecutaModal(desagregado, PLACEMENT_SCREEN);
  return 1;
}
