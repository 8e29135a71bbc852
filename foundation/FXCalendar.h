#ifndef FOUNDATION_FXCALENDAR_H
#define FOUNDATION_FXCALENDAR_H

#include <fx.h>

#include "foundation/jDate.h"

// The month grid of the date picker: title, weekday names, six rows of day
// buttons and a bar to move by month and year or back to today.
class FXCalendar : public FXVerticalFrame {
  FXDECLARE(FXCalendar)

public:
  FXCalendar(FXComposite* p, FXuint opts = 0, FXint x = 0, FXint y = 0, FXint w = 0, FXint h = 0,
             FXint pl = DEFAULT_SPACING, FXint pr = DEFAULT_SPACING, FXint pt = DEFAULT_SPACING,
             FXint pb = DEFAULT_SPACING, FXint hs = DEFAULT_SPACING, FXint vs = DEFAULT_SPACING);
  ~FXCalendar() override;
  FXCalendar(const FXCalendar&) = delete;
  FXCalendar& operator=(const FXCalendar&) = delete;

  void setDate(int y, int m, int d);
  void getDate(int& y, int& m, int& d) const;

  long nextMonth(FXObject*, FXSelector, void*);
  long prevMonth(FXObject*, FXSelector, void*);
  long nextYear(FXObject*, FXSelector, void*);
  long prevYear(FXObject*, FXSelector, void*);
  long dayButton(FXObject*, FXSelector, void*);
  long today(FXObject*, FXSelector, void*);

  enum {
    ID_NEXTMONTH = FXVerticalFrame::ID_LAST,
    ID_PREVMONTH,
    ID_NEXTYEAR,
    ID_PREVYEAR,
    ID_DAY,
    ID_TODAY,
    ID_LAST
  };

protected:
  FXCalendar() = default;

private:
  FXString textoHoy() const;

  FXButton* dias[42] = {};
  FXButton* hoy = nullptr;
  FXLabel* titulo = nullptr;
  jDate fecha;
  FXColor resalta = FXRGB(255, 0, 0);
  FXIcon* flechas[4] = {};  // owned: a button does not delete its icon
};

#endif
