#ifndef ACCOUNTING_CUENTA_H
#define ACCOUNTING_CUENTA_H

#include <fx.h>

// The one-line field in which an account code is typed. Account codes have
// at most 24 characters wherever they are kept, so a longer text is refused
// as it is typed or pasted; any character is accepted.
class cCuenta : public FXTextField {
  FXDECLARE(cCuenta)

public:
  // The owner is the window that creates the field, as every caller passes it.
  cCuenta(FXObject* owner, FXComposite* p, FXint ncols, FXObject* tgt = nullptr, FXSelector sel = 0,
          FXuint opts = TEXTFIELD_NORMAL);

  long onValidaCuenta(FXObject*, FXSelector, void*);

  static constexpr int kLargo = 24;

protected:
  cCuenta() = default;
};

#endif
