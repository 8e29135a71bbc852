/*
 * Runs the year-end close for a date and an account chosen by the user. The constructor gives the
 * base its Proceso and adds the two inputs; picking from the list stores the account's code in
 * cuenta, and sentencia joins that code and the date into the call.
 */
#include "accounting/wcierreejercicio.h"

#include "accounting/catalogo_cuentas.h"
#include "foundation/parametros.h"
#include "foundation/sql.h"

namespace {

const ProcesoPeriodo_Window::Proceso procesoCierreEjercicio = {
    "Cerrar Ejercicio",
    "Para correr este proceso debe haber primeramente cerrado el periodo 12 del ejercicio\n\nEsta Usted "
    "seguro de Correr el PROCESO \n\nQue generara la poliza de cierre de Ejercicio ?",
    "Cierre de Ejercicio", "Transacción Exitosa", true};

}  // namespace

// clang-format off
FXDEFMAP(CierreEjercicio_Window) CierreEjercicio_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, CierreEjercicio_Window::ID_CUENTA, CierreEjercicio_Window::onCmdCuenta),
};
// clang-format on

FXIMPLEMENT(CierreEjercicio_Window, ProcesoPeriodo_Window, CierreEjercicio_WindowMap,
            ARRAYNUMBER(CierreEjercicio_WindowMap))

CierreEjercicio_Window::CierreEjercicio_Window(FXWindow* owner)
    : ProcesoPeriodo_Window(owner, "Cierre de EJERCICIO", &procesoCierreEjercicio) {
  fecha = campoFecha("Fecha:");
  new FXLabel(campos, "Cta. Contable:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  cuentas = new FXComboBox(campos, 40, this, ID_CUENTA, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  cuentas->setNumVisible(10);
  // onCmdCuenta uses an item's index as the map key, so the keys must run 0, 1, 2... in the order
  // of this loop.
  for (const auto& [posicion, c] : Catalogo::Catalogo_Ctas)
    cuentas->appendItem(FXStringFormat("%.18s  %.29s", c.getCuentaID(), c.getCuentaNombre()));
  // An empty child after the label and the list, so that this row gives campos three children.
  new FXFrame(campos, 0);
}

long CierreEjercicio_Window::onCmdCuenta(FXObject*, FXSelector, void*) {
  // The code comes from the catalog entry, not from the item's text, which is cut to 18
  // characters. An index that is no key leaves cuenta as it was.
  const auto fila = Catalogo::Catalogo_Ctas.find(cuentas->getCurrentItem());
  if (fila != Catalogo::Catalogo_Ctas.end()) cuenta = fila->second.getCuentaID();
  return 1;
}

std::string CierreEjercicio_Window::sentencia() const {
  return sqlf("select * from cierreanual('%s','%10.10s');", cuenta, fecha->getText());
}
