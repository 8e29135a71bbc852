/*
 * Draws a month as a grid of day buttons with arrows for moving by month or year and a button for
 * today. The selected date, fecha, is the state behind everything shown. Each handler works out a
 * new date and passes it to setDate, which stores it and redraws the title, the 42 cells and the
 * tip for today. A caller reads the selection back with getDate. No message is sent to a target
 * when the date changes, so the owner has to ask for it.
 */
#include "foundation/FXCalendar.h"

namespace {

// 16x16 GIF arrows drawn with ImageMagick; light grey is transparent.
static const unsigned char flechaIzquierda[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x10, 0x00, 0x10, 0x00, 0xf0, 0x00, 0x00, 0x00, 0x00, 0x00, 0xc0,
    0xc0, 0xc0, 0x21, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
    0x10, 0x00, 0x00, 0x02, 0x19, 0x8c, 0x8f, 0xa9, 0xcb, 0xed, 0x07, 0x1e, 0x8c, 0x0f, 0x58, 0xda, 0xae,
    0x75, 0x7a, 0x73, 0x2d, 0x81, 0xa1, 0x37, 0x4a, 0x90, 0x89, 0xa6, 0x4f, 0x01, 0x00, 0x3b,
};

static const unsigned char flechaDobleIzquierda[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x10, 0x00, 0x10, 0x00, 0xf0, 0x00, 0x00, 0x00, 0x00, 0x00,
    0xc0, 0xc0, 0xc0, 0x21, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00,
    0x10, 0x00, 0x10, 0x00, 0x00, 0x02, 0x23, 0x8c, 0x8f, 0xa9, 0xcb, 0xed, 0x90, 0xe0, 0x02, 0xd2,
    0x50, 0x45, 0x6f, 0xc8, 0xd5, 0xf2, 0xfd, 0x1d, 0xdc, 0x98, 0x45, 0xdf, 0x88, 0x95, 0xa0, 0x66,
    0x56, 0x6a, 0x8a, 0xb0, 0x58, 0xe4, 0xd4, 0xf6, 0x8d, 0x14, 0x00, 0x3b,
};

static const unsigned char flechaDerecha[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x10, 0x00, 0x10, 0x00, 0xf0, 0x00, 0x00, 0x00, 0x00, 0x00, 0xc0,
    0xc0, 0xc0, 0x21, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
    0x10, 0x00, 0x00, 0x02, 0x1a, 0x8c, 0x8f, 0xa9, 0xcb, 0xcd, 0xe0, 0x12, 0x80, 0xd1, 0xcc, 0x59, 0x2f,
    0x76, 0x7a, 0x3f, 0x1d, 0x81, 0xa1, 0xc7, 0x51, 0x59, 0x85, 0xa6, 0x2a, 0x52, 0x00, 0x00, 0x3b,
};

static const unsigned char flechaDobleDerecha[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x10, 0x00, 0x10, 0x00, 0xf0, 0x00, 0x00, 0x00, 0x00,
    0x00, 0xc0, 0xc0, 0xc0, 0x21, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
    0x00, 0x00, 0x10, 0x00, 0x10, 0x00, 0x00, 0x02, 0x21, 0x8c, 0x8f, 0xa9, 0xcb, 0x9d, 0xf0,
    0x1a, 0x80, 0x67, 0xb2, 0x69, 0x03, 0xa6, 0x68, 0x43, 0xff, 0x78, 0x62, 0xb7, 0x69, 0x25,
    0x99, 0x9d, 0x68, 0x95, 0x85, 0xe4, 0x15, 0x39, 0xf2, 0x4c, 0x33, 0x05, 0x00, 0x3b,
};

// Text colour of the first and last weekday headings.
const FXColor gris = FXRGB(100, 100, 100);
// Given to FXGIFIcon as the colour to treat as transparent, so it must match the arrows' light
// grey background, or that would be drawn as a solid square.
const FXColor transparente = FXRGB(192, 192, 192);

}  // namespace

// clang-format off
FXDEFMAP(FXCalendar) FXCalendarMap[] = {
  FXMAPFUNC(SEL_COMMAND, FXCalendar::ID_NEXTMONTH, FXCalendar::nextMonth),
  FXMAPFUNC(SEL_COMMAND, FXCalendar::ID_PREVMONTH, FXCalendar::prevMonth),
  FXMAPFUNC(SEL_COMMAND, FXCalendar::ID_NEXTYEAR,  FXCalendar::nextYear),
  FXMAPFUNC(SEL_COMMAND, FXCalendar::ID_PREVYEAR,  FXCalendar::prevYear),
  FXMAPFUNC(SEL_COMMAND, FXCalendar::ID_DAY,       FXCalendar::dayButton),
  FXMAPFUNC(SEL_COMMAND, FXCalendar::ID_TODAY,     FXCalendar::today),
};
// clang-format on

FXIMPLEMENT(FXCalendar, FXVerticalFrame, FXCalendarMap, ARRAYNUMBER(FXCalendarMap))

FXCalendar::FXCalendar(FXComposite* p, FXuint opts, FXint x, FXint y, FXint w, FXint h, FXint pl, FXint pr,
                       FXint pt, FXint pb, FXint hs, FXint vs)
    : FXVerticalFrame(p, opts, x, y, w, h, pl, pr, pt, pb, hs, vs) {
  // The title starts empty; setDate writes the month and year.
  titulo = new FXLabel(this, "", nullptr, LAYOUT_FILL_X, 0, 0, 0, 0, 2, 2, 2, 2);
  new FXHorizontalSeparator(this, SEPARATOR_GROOVE | LAYOUT_FILL_X, 0, 0, 0, 0, 1, 1, 0, 0);

  // Rows of uniform height too: a blank row keeps its place, and a month
  // that needs six rows fits the dialog sized for one that needs five.
  FXMatrix* rejilla = new FXMatrix(
      this, 7, MATRIX_BY_COLUMNS | PACK_UNIFORM_WIDTH | PACK_UNIFORM_HEIGHT | LAYOUT_FILL_X | LAYOUT_FILL_Y,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  // Column 0 is Sunday, because setDate puts a month's first Monday-based weekday one column to
  // the right. The headings match only if dayName(0) is Sunday too.
  for (int i = 0; i < 7; ++i) {
    FXLabel* nombre = new FXLabel(rejilla, fecha.dayName(i));
    if (i == 0 || i == 6) nombre->setTextColor(gris);
  }
  // The matrix fills row by row, so after the seven headings these buttons form the week rows, and
  // dias[i] lies in column i % 7. The loop variable is a reference so that the new pointer is
  // stored in the array.
  for (FXButton*& dia : dias) {
    dia = new FXButton(rejilla, "", nullptr, this, ID_DAY,
                       FRAME_NONE | LAYOUT_FILL_X | LAYOUT_FILL_Y | LAYOUT_FILL_COLUMN | LAYOUT_FILL_ROW, 0,
                       0, 0, 0, 2, 2, 2, 2);
  }

  FXHorizontalFrame* barra = new FXHorizontalFrame(
      this, LAYOUT_FILL_X | PACK_UNIFORM_WIDTH | PACK_UNIFORM_HEIGHT, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4);
  const unsigned char* imagenes[4] = {flechaIzquierda, flechaDobleIzquierda, flechaDerecha,
                                      flechaDobleDerecha};
  // The order matches the indexes used by the four buttons below.
  for (int i = 0; i < 4; ++i)
    flechas[i] = new FXGIFIcon(getApp(), imagenes[i], transparente, IMAGE_ALPHACOLOR);
  const FXuint flecha = FRAME_RAISED | FRAME_THICK | LAYOUT_CENTER_Y;
  // FOX splits the text at the tab: the part before it is the label, empty here, and the part
  // after it is the tip.
  new FXButton(barra, "\tMes Anterior", flechas[0], this, ID_PREVMONTH, flecha);
  new FXButton(barra, "\tAño Anterior", flechas[1], this, ID_PREVYEAR, flecha);
  // Children with LAYOUT_RIGHT are placed from the right edge inwards, so next month ends up
  // outermost and next year inside it, mirroring the left side.
  new FXButton(barra, "\tMes Siguiente", flechas[2], this, ID_NEXTMONTH, flecha | LAYOUT_RIGHT);
  new FXButton(barra, "\tAño Siguiente", flechas[3], this, ID_NEXTYEAR, flecha | LAYOUT_RIGHT);
  hoy = new FXButton(barra, "Hoy\t" + textoHoy(), nullptr, this, ID_TODAY,
                     FRAME_RAISED | FRAME_THICK | LAYOUT_FILL_X | LAYOUT_CENTER_Y);

  fecha.today();
  // This call comes last because setDate writes to the title, the day buttons and the today
  // button, which must all exist.
  setDate(fecha.year(), fecha.month(), fecha.day());
}

FXCalendar::~FXCalendar() {
  // FOX buttons do not delete the icons they show, so the calendar frees them.
  for (FXIcon* icono : flechas) delete icono;
}

// Reads a fresh date instead of fecha, which holds the selected day and may be far from today.
FXString FXCalendar::textoHoy() const {
  const jDate ahora;
  return FXStringFormat("%s %d, %d", ahora.monthName(ahora.month()), ahora.day(), ahora.year());
}

void FXCalendar::setDate(int y, int m, int d) {
  // Callers may pass values out of range, such as month 13 or 0, and rely on jDate to carry them.
  // The code below therefore reads the date back from fecha and does not use y, m and d again.
  fecha.setDate(y, m, d);
  const jDate primero(fecha.year(), fecha.month(), 1);
  titulo->setText(FXStringFormat("%s %d", primero.monthName(primero.month()), primero.year()));

  // A month that begins on Sunday leaves its whole first row blank: the
  // blanks are the Monday-based weekday plus one.
  const int blancos = primero.dayOfWeek() + 1;
  // One past the last used cell. A 30-day month starting on Wednesday (weekday 2) has 3 blanks and
  // ends at 33, so days 1 to 30 fill cells 3 to 32. The largest case, 31 days starting on Sunday,
  // gives 7 + 31 = 38, which fits in the 42 cells.
  const int ultimo = blancos + primero.daysInMonth();
  for (int i = 0; i < 42; ++i) {
    FXButton* boton = dias[i];
    if (i < blancos || i >= ultimo) {
      boton->setText("");
      boton->setTextColor(FXRGB(0, 0, 0));
      // A disabled cell cannot be clicked, so blanks never select a day.
      boton->disable();
      continue;
    }
    // Cells count from 0 and days from 1: with 3 blanks, cell 3 is day 1.
    const int dia = i - blancos + 1;
    boton->setText(FXStringFormat("%d", dia));
    // The cell may have been blank, and so disabled, in the month shown before.
    boton->enable();
    // After a carry (next month from 31 January) the shown month is the
    // date's, so the date's own day is the one to mark.
    boton->setTextColor(dia == fecha.day() ? resalta : FXRGB(0, 0, 0));
  }
  // Refreshed at each redraw, since the day may have changed while the calendar was open.
  hoy->setTipText(textoHoy());
}

// Converts the stored day number back into year, month and day, writing them to the caller's
// variables.
void FXCalendar::getDate(int& y, int& m, int& d) const { jDate::jul2greg(fecha.julian(), y, m, d); }

long FXCalendar::nextMonth(FXObject*, FXSelector, void*) {
  // From December this passes month 13, leaving the step into the next year to jDate.
  setDate(fecha.year(), fecha.month() + 1, fecha.day());
  return 1;
}

long FXCalendar::prevMonth(FXObject*, FXSelector, void*) {
  // From January this passes month 0, which jDate has to turn into December of the year before.
  setDate(fecha.year(), fecha.month() - 1, fecha.day());
  return 1;
}

long FXCalendar::nextYear(FXObject*, FXSelector, void*) {
  // 29 February moved to a common year is a day that does not exist, so it also depends on the
  // carry in setDate.
  setDate(fecha.year() + 1, fecha.month(), fecha.day());
  return 1;
}

long FXCalendar::prevYear(FXObject*, FXSelector, void*) {
  setDate(fecha.year() - 1, fecha.month(), fecha.day());
  return 1;
}

long FXCalendar::dayButton(FXObject* sender, FXSelector, void*) {
  FXButton* boton = dynamic_cast<FXButton*>(sender);
  // The button's label is the day number itself. An empty label, or a sender that is not a button,
  // gives 0 and leaves the date alone.
  const int n = boton ? FXIntVal(boton->getText()) : 0;
  if (n != 0) setDate(fecha.year(), fecha.month(), n);
  return 1;
}

long FXCalendar::today(FXObject*, FXSelector, void*) {
  // Moves fecha to the current day first; setDate then redraws from its parts, returning to the
  // current month from wherever the user had gone.
  fecha.today();
  setDate(fecha.year(), fecha.month(), fecha.day());
  return 1;
}
