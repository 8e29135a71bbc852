/*
 * Generates the monthly depreciation voucher for the date typed. The window adds just that date
 * field and the statement; its texts go to the base in a Proceso.
 */
#include "accounting/wdepreciacioncontable.h"

#include "foundation/parametros.h"
#include "foundation/sql.h"

const ProcesoPeriodo_Window::Proceso procesoDepreciacion = {
    "Generar Poliza",
    "Antes de correr el proceso debio haber dado de alta todos sus activos adquiridos hasta la fecha "
    "capturada\n\nEsta Usted seguro de Correr el PROCESO \n\nQue generara la poliza de Depreciación Mensual "
    "de "
    "Activos ?",
    "Depreciación", "Transacción Exitosa"};

// The class has no message map of its own, so its messages are handled by the base's.
FXIMPLEMENT(PolizaDepreciacionContable_Window, ProcesoPeriodo_Window, nullptr, 0)

PolizaDepreciacionContable_Window::PolizaDepreciacionContable_Window(FXWindow* owner)
    : ProcesoPeriodo_Window(owner, "Depreciación Contable", &procesoDepreciacion) {
  fecha = campoFecha("Fecha:");
}

std::string PolizaDepreciacionContable_Window::sentencia() const {
  // The format sends exactly ten characters: longer text is cut and shorter text is padded with
  // blanks on the left.
  return sqlf("select * from spdepreciacioncontable('%10.10s');", fecha->getText());
}
