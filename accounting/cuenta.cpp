#include "accounting/cuenta.h"

#include "foundation/utf8.h"

// clang-format off
FXDEFMAP(cCuenta) cCuentaMap[] = {
  FXMAPFUNC(SEL_VERIFY, 0, cCuenta::onValidaCuenta),
};
// clang-format on

FXIMPLEMENT(cCuenta, FXTextField, cCuentaMap, ARRAYNUMBER(cCuentaMap))

cCuenta::cCuenta(FXObject*, FXComposite* p, FXint ncols, FXObject* tgt, FXSelector sel, FXuint opts)
    : FXTextField(p, ncols, tgt, sel, opts, 0, 0, 0, 0, 2, 2, 2, 2) {}

// The field's own limit counts columns, not the code's length: only the
// length decides, in characters.
long cCuenta::onValidaCuenta(FXObject* sender, FXSelector sel, void* ptr) {
  FXTextField::onVerify(sender, sel, ptr);
  const char* propuesto = static_cast<const char*>(ptr);
  return propuesto && cuentaCaracteres(propuesto) > kLargo ? 1 : 0;
}
