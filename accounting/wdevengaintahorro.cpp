/*
 * Builds the savings accrual statement from the two dates typed, initial before final; the fields,
 * the warning and the success box come from Devengamiento_Window.
 */
#include "accounting/wdevengaintahorro.h"

#include "foundation/sql.h"

FXIMPLEMENT(DevengaInteresAhorro_Window, ProcesoPeriodo_Window, nullptr, 0)

DevengaInteresAhorro_Window::DevengaInteresAhorro_Window(FXWindow* owner)
    : Devengamiento_Window(owner, "Devenga Intereses Ahorro") {}

std::string DevengaInteresAhorro_Window::sentencia() const {
  return sqlf("select * from devengaahorro('%10.10s','%10.10s');", inicial->getText(), final->getText());
}
