/*
 * Builds the accrual statement for term investments, final date before initial; the fields, the
 * warning and the success box come from Devengamiento_Window.
 */
#include "accounting/wdevengaintinversion.h"

#include "foundation/sql.h"

FXIMPLEMENT(DevengaInteresInversion_Window, ProcesoPeriodo_Window, nullptr, 0)

DevengaInteresInversion_Window::DevengaInteresInversion_Window(FXWindow* owner)
    : Devengamiento_Window(owner, "Devenga Intereses Inversiones") {}

std::string DevengaInteresInversion_Window::sentencia() const {
  return sqlf("select * from devengainversion('%10.10s','%10.10s');", final->getText(), inicial->getText());
}
