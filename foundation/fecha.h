#ifndef FOUNDATION_FECHA_H
#define FOUNDATION_FECHA_H

#include <fx.h>

#include <optional>

#include "foundation/date.h"

// The field in which dates are typed as d/m/yyyy. It refuses any keystroke
// after which the text would no longer look like a date being typed.
class cFecha : public FXTextField {
  FXDECLARE(cFecha)

public:
  cFecha(FXObject* owner, FXComposite* parent, FXint ncols, FXObject* target = nullptr, FXSelector sel = 0,
         FXuint opts = TEXTFIELD_NORMAL);
  cFecha(const cFecha&) = delete;
  cFecha& operator=(const cFecha&) = delete;

  long onValidaFecha(FXObject*, FXSelector, void*);
  long onKeyPress(FXObject*, FXSelector, void*);

protected:
  cFecha() = default;
};

// True for a date in progress: 1 or 2 digits, then optionally "/" and up to
// 2 digits, then optionally "/" and up to 4 digits, and nothing more.
bool pareceFecha(const char* texto);

// The date typed in a field, read part by part between the "/" (a missing or
// non-numeric part reads as 0), without any check.
date fechaDeTexto(const FXString& texto);

// The date typed in a field, read as fechaDeTexto reads it, but an empty or
// blank field is the empty date (day, month and year 0, which the server
// stores as none) and a year typed with one or two digits takes the date
// type's century (under 25 is 20xx, else 19xx). Nothing is refused here:
// the record's Check and the server judge the date.
date fechaTecleada(const FXString& texto);

// The day typed, read as fechaTecleada reads it, when the text holds a whole
// day, month and year of the calendar: a date still being typed, or one
// that is no day (31/02/2007), is none.
std::optional<date> fechaCompleta(const FXString& texto);

#endif
