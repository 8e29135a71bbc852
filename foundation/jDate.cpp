/*
 * Keeps a date as one day number and works out year, month and day from it at each read. Both
 * conversions count the year from March and share the offset 1721119, so a change to one must be
 * matched in the other.
 */
#include "foundation/jDate.h"

#include <ctime>

// Conversions after Algorithm 199 of the Collected Algorithms of the ACM.

const char* const jDate::monthNames[12] = {"Enero",      "Febrero", "Marzo",     "Abril",
                                           "Mayo",       "Junio",   "Julio",     "Agosto",
                                           "Septiembre", "Octubre", "Noviembre", "Diciembre"};
const char* const jDate::dayNames[7] = {"Dom", "Lun", "Mar", "Mie", "Jue", "Vie", "Sab"};
// Entry 0 is filler, so months 1 to 12 index it directly, unlike monthNames.
const int jDate::monthDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

jDate::jDate() : jul(0) { today(); }

jDate::jDate(int y, int m, int d) : jul(0) { setDate(y, m, d); }

// Checks nothing and returns true: 31 February 2007 is stored as 3 March 2007.
bool jDate::setDate(int y, int m, int d) {
  jul = greg2jul(y, m, d);
  return true;
}

bool jDate::today() {
  const std::time_t ahora = std::time(nullptr);
  std::tm local{};
  localtime_r(&ahora, &local);
  return setDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

int jDate::year() const {
  int y, m, d;
  jul2greg(jul, y, m, d);
  return y;
}

int jDate::month() const {
  int y, m, d;
  jul2greg(jul, y, m, d);
  return m;
}

int jDate::day() const {
  int y, m, d;
  jul2greg(jul, y, m, d);
  return d;
}

// Day 2451545, a Saturday, gives 6 and then 12 % 7 = 5. dayNames starts on Sunday, so this result
// is not its index.
int jDate::dayOfWeek() const { return static_cast<int>(((jul + 1) % 7 + 6) % 7); }

int jDate::daysInMonth() const {
  const int m = month();
  return (m == 2 && leapYear(year())) ? 29 : monthDays[m];
}

int jDate::dayOfYear() const { return static_cast<int>(jul - greg2jul(year(), 1, 1)) + 1; }

bool jDate::leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

const char* jDate::monthName(int m) const { return monthNames[m - 1]; }

const char* jDate::dayName(int d) const { return dayNames[d]; }

unsigned jDate::greg2jul(int y, int m, int d) {
  // A two-digit year is taken as 19xx: 7 becomes 1907.
  if (y <= 99) y += 1900;
  if (m < 3) {
    m += 9;
    y -= 1;
  } else {
    m -= 3;  // March counts as month 0, so February's leap day comes last
  }
  const long c = y / 100;
  const long ya = y - 100 * c;
  // 1 January 2000 arrives here as year 1999, month 10: 693960 + 36159 + 306 + 1 + 1721119 =
  // 2451545.
  return static_cast<unsigned>((146097 * c) / 4 + (1461 * ya) / 4 + (153L * m + 2) / 5 + d + 1721119);
}

void jDate::jul2greg(unsigned j, int& y, int& m, int& d) {
  long jj = static_cast<long>(j) - 1721119;
  // Takes off whole centuries, then years, then months, each step working on the remainder of the
  // one before.
  long yy = (4 * jj - 1) / 146097;
  jj = 4 * jj - 1 - 146097 * yy;
  long dd = jj / 4;
  jj = (4 * dd + 3) / 1461;
  dd = 4 * dd + 3 - 1461 * jj;
  dd = (dd + 4) / 4;
  long mm = (5 * dd - 3) / 153;
  dd = 5 * dd - 3 - 153 * mm;
  dd = (dd + 5) / 5;
  yy = 100 * yy + jj;
  // Months 10 and 11 are January and February, which belong to the next calendar year.
  if (mm < 10) {
    mm += 3;
  } else {
    mm -= 9;
    yy += 1;
  }
  y = static_cast<int>(yy);
  m = static_cast<int>(mm);
  d = static_cast<int>(dd);
}
