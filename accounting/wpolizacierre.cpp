/*
 * Runs the consolidation process for one date through the base dialog, which asks for
 * confirmation, sends the statement built here and takes a first value of 1 as success.
 */
#include "accounting/wpolizacierre.h"

#include "foundation/sql.h"

namespace {

const ProcesoPeriodo_Window::Proceso procesoConsolidacion = {
    "Generar Poliza de Consolidacion",
    "Para correr este proceso debe encontrarse en la sucursal 0\n\nEsta Usted seguro de Correr el PROCESO "
    "\n\nQue generara la poliza de consolidacion ?",
    "Poliza de Consolidación", "Transacción Exitosa", true};

}  // namespace

// The empty map sends every command to the base class's handlers.
FXIMPLEMENT(PolizaCierre_Window, ProcesoPeriodo_Window, nullptr, 0)

PolizaCierre_Window::PolizaCierre_Window(FXWindow* owner)
    : ProcesoPeriodo_Window(owner, "Poliza de Consolidación", &procesoConsolidacion) {
  fecha = campoFecha("Fecha:");
}

std::string PolizaCierre_Window::sentencia() const {
  // Width and precision of 10 fit a full date such as "07/03/2006".
  return sqlf("select * from polizacierre('%10.10s');", fecha->getText());
}
