/*
 * Sends the tax depreciation for the date typed to the database, with the same confirmation and
 * success box as the book voucher; the rest of the run belongs to ProcesoPeriodo_Window.
 */
#include "accounting/wdepreciacionfiscal.h"

#include "accounting/wdepreciacioncontable.h"
#include "foundation/parametros.h"
#include "foundation/sql.h"

FXIMPLEMENT(PolizaDepreciacionFiscal_Window, ProcesoPeriodo_Window, nullptr, 0)

PolizaDepreciacionFiscal_Window::PolizaDepreciacionFiscal_Window(FXWindow* owner)
    : ProcesoPeriodo_Window(owner, "Depreciación Fiscal", &procesoDepreciacion) {
  fecha = campoFecha("Fecha:");
}

std::string PolizaDepreciacionFiscal_Window::sentencia() const {
  return sqlf("select * from depreciacionfiscal('%10.10s');", fecha->getText());
}
