#ifndef CASHDESK_WFECHACAL_H
#define CASHDESK_WFECHACAL_H

#include <fx.h>

class cFecha;

// The user's calculation date: the date the cash desk computes and posts
// with, stored in the user's own row of the parameters. A date stored goes
// back to the opener, as typed, through `some_fechausu`.
class FechaCal_Window : public FXDialogBox {
  FXDECLARE(FechaCal_Window)

public:
  explicit FechaCal_Window(FXWindow* owner);
  ~FechaCal_Window() override;
  FechaCal_Window(const FechaCal_Window&) = delete;
  FechaCal_Window& operator=(const FechaCal_Window&) = delete;

  // Today's date in the field.
  void Clear();

  long onCmdAceptar(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_ACEPTAR = FXDialogBox::ID_LAST, ID_CALENDARIO, ID_LAST };

protected:
  FechaCal_Window() = default;

private:
  cFecha* campoFecha = nullptr;
  FXIcon* iconos[3] = {};
};

// The opener's side: with the right "FECHACAL" it hands its date to the
// dialog through `some_fechausu`, runs the dialog over `owner` and answers
// the date to show afterwards, the last one stored or its own; without the
// right, the denial box and its own.
FXString cambiaFechaCalculo(FXWindow* owner, const FXString& fechaMostrada);

#endif
