/*
 * Gives the interest accruals their two date fields and one shared warning and success text, and
 * implements the loan accrual, whose sentencia supplies the statement with the final date first.
 */
#include "accounting/wdevengainteres.h"

#include "foundation/sql.h"

namespace {

const ProcesoPeriodo_Window::Proceso procesoDevengamiento = {
    "Devengar Intereses",
    "Antes de correr el proceso debio haber generado los precierres\n\nEsta Usted seguro de Correr el "
    "PROCESO \n\nQue generara la poliza de devengamiento de intereses ?",
    "Intereses Devengados", "Transacción Exitosa", true};

}  // namespace

Devengamiento_Window::Devengamiento_Window(FXWindow* owner, const char* titulo)
    : ProcesoPeriodo_Window(owner, titulo, &procesoDevengamiento) {
  inicial = campoFecha("Fecha Inic.:");
  final = campoFecha("Fecha Final:");
}

// Devengamiento_Window declares no metaclass of its own, so the parent named here is the nearest
// class above that has one.
FXIMPLEMENT(DevengaInteres_Window, ProcesoPeriodo_Window, nullptr, 0)

DevengaInteres_Window::DevengaInteres_Window(FXWindow* owner)
    : Devengamiento_Window(owner, "Devenga Intereses Prestamos") {}

std::string DevengaInteres_Window::sentencia() const {
  return sqlf("select * from devengaintereses('%10.10s','%10.10s');", final->getText(), inicial->getText());
}
