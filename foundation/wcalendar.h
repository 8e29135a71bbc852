#ifndef FOUNDATION_WCALENDAR_H
#define FOUNDATION_WCALENDAR_H

#include <fx.h>

#include "foundation/date.h"

class FXCalendar;

// The date the picker and its callers hand each other. Every picker command
// assigns it before opening the dialog.
extern date gFecha;

// The small modal calendar behind the button beside each date field. On
// "&Aceptar" it leaves the chosen day in gFecha; closing leaves gFecha alone.
class Calendario_Window : public FXDialogBox {
  FXDECLARE(Calendario_Window)

public:
  Calendario_Window(FXWindow* owner, date d);
  ~Calendario_Window() override;
  Calendario_Window(const Calendario_Window&) = delete;
  Calendario_Window& operator=(const Calendario_Window&) = delete;

  FXCalendar* getCalendario() const { return calendario; }

  long onCmdAceptar(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_ACEPTAR = FXDialogBox::ID_LAST, ID_LAST };

protected:
  Calendario_Window() = default;

private:
  FXCalendar* calendario = nullptr;
  FXButton* aceptar = nullptr;
  FXButton* cerrar = nullptr;
  FXIcon* iconoCerrar = nullptr;  // owned: a button does not delete its icon
  FXIcon* iconoAceptar = nullptr;
};

// The calendar command of a window with a date field: opens the picker under
// the pointer on the field's date and writes gFecha back into the field with
// the format given (day, month, year), whether the user accepted or closed.
void eligeFecha(FXWindow* owner, FXTextField& campo, const char* formato = "%02d/%02d/%04d");

#endif
