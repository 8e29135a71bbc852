/*
 * Keeps a calendar date as three numbers plus two cached texts, and does all its arithmetic by
 * building candidate dates and asking valid() whether they exist. Stepping one day is the base:
 * adding days, subtracting them and counting the days between two dates all repeat that step,
 * while months are computed directly. Since set_ functions leave the texts alone, a changed date
 * shows its old text until it is assigned. Invalid dates can be held, and the arithmetic and
 * comparisons test for them first.
 */
#include "foundation/date.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>

namespace {

int twoDigitYear(int y) {
  // 24 becomes 2024 and 25 becomes 1925; years from 100 up pass unchanged.
  if (y < 25) return y + 2000;
  if (y < 100) return y + 1900;
  return y;
}

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int monthLength(int m, int y) {
  static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return (m == 2 && isLeap(y)) ? 29 : lengths[m - 1];
}

// atoi over a fixed column range of the first 11 characters.
int column(const char* text, size_t length, size_t from, size_t to) {
  // The zero fill ends the piece for atoi, and a column past the end of the text stays empty and
  // reads as 0.
  char piece[12] = {0};
  size_t n = 0;
  for (size_t i = from; i <= to && i < length; ++i) piece[n++] = text[i];
  return std::atoi(piece);
}

}  // namespace

date::date() : dmyText("01/01/1900"), yyyy(1900), mm(1), dd(1), sqlText("1900-01-01") {}

date::date(int d, int m, int y) : yyyy(twoDigitYear(y)), mm(m), dd(d) { writeTexts(); }

// A two-digit year takes the century the day-month-year constructor gives it.
date::date(long n) {
  // 20240315 splits into 2024, 3 and 15; 240315 gives year 24, which becomes 2024.
  yyyy = twoDigitYear(static_cast<int>(n / 10000));
  mm = static_cast<int>((n % 10000) / 100);
  dd = static_cast<int>(n % 100);
  writeTexts();
}

date::date(const char* text) {
  // Null and empty text both give the all-zero date, which is invalid.
  const size_t length = text ? strnlen(text, 11) : 0;
  // The fifth character tells the two layouts apart: it is a separator in "2024-03-15" and a digit
  // in "15/03/2024".
  if (length == 0) {
    yyyy = mm = dd = 0;
  } else if (length < 5 || text[4] < '0' || text[4] > '9') {
    yyyy = column(text, length, 0, 3);
    mm = column(text, length, 5, 6);
    dd = column(text, length, 8, 9);
  } else {
    dd = column(text, length, 0, 1);
    mm = column(text, length, 3, 4);
    yyyy = column(text, length, 6, 9);
  }
  writeTexts();
}

// The texts are rebuilt from the numbers, not copied, so assigning also refreshes a date altered
// through set_ functions. The copy constructor takes the texts as they are.
date& date::operator=(const date& other) {
  yyyy = other.yyyy;
  mm = other.mm;
  dd = other.dd;
  writeTexts();
  return *this;
}

// Numbers out of range make longer texts; the fields keep their first 11
// characters.
void date::writeTexts() {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", dd, mm, yyyy);
  std::snprintf(dmyText, sizeof dmyText, "%.11s", buffer);
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", yyyy, mm, dd);
  std::snprintf(sqlText, sizeof sqlText, "%.11s", buffer);
}

// The pointer leads into this object, so it lasts no longer than the date and its text changes
// with the next assignment.
const char* date::AsDMY() const { return std::strcmp(dmyText, "00/00/0000") == 0 ? " " : dmyText; }

bool date::valid() const {
  // The month range must be tested before monthLength, which uses the month as an index into its
  // table.
  return yyyy >= 0 && mm >= 1 && mm <= 12 && dd >= 1 && dd <= monthLength(mm, yyyy);
}

date& date::operator++() { return *this = next_date(*this); }
date& date::operator--() { return *this = previous_date(*this); }

date date::operator++(int) {
  date before(*this);
  *this = next_date(*this);
  return before;
}

date date::operator--(int) {
  date before(*this);
  *this = previous_date(*this);
  return before;
}

bool operator==(const date& a, const date& b) {
  // An invalid date equals nothing, not even itself.
  return a.valid() && b.valid() && a.day() == b.day() && a.month() == b.month() && a.year() == b.year();
}

bool operator!=(const date& a, const date& b) { return !(a == b); }

bool operator<(const date& a, const date& b) {
  if (!a.valid() || !b.valid()) return false;
  if (a.year() != b.year()) return a.year() < b.year();
  if (a.month() != b.month()) return a.month() < b.month();
  return a.day() < b.day();
}

bool operator>(const date& a, const date& b) { return !(a == b) && !(a < b); }
bool operator<=(const date& a, const date& b) { return a == b || a < b; }
bool operator>=(const date& a, const date& b) { return a == b || a > b; }

date next_date(const date& d) {
  if (!d.valid()) return date();
  // Tries the next day, then the first of the next month, then 1 January. From 31/12/2023, day 32
  // and month 13 both fail, leaving 01/01/2024.
  date candidate(d.day() + 1, d.month(), d.year());
  if (candidate.valid()) return candidate;
  candidate = date(1, d.month() + 1, d.year());
  if (candidate.valid()) return candidate;
  return date(1, 1, d.year() + 1);
}

date previous_date(const date& d) {
  if (!d.valid()) return date();
  date candidate(d.day() - 1, d.month(), d.year());
  if (candidate.valid()) return candidate;
  // Finds the last day of the previous month by trial: from 01/03/2024, 31 and 30 fail and 29
  // February holds. From January, month 0 fails throughout and the year steps back.
  for (int day = 31; day >= 28; --day) {
    candidate = date(day, d.month() - 1, d.year());
    if (candidate.valid()) return candidate;
  }
  return date(31, 12, d.year() - 1);
}

date operator+(const date& d, const int& days) {
  if (!d.valid()) return date();
  // INT_MIN has no positive counterpart to hand to the other operator, so it gives the default
  // date.
  if (days < 0) return days == INT_MIN ? date() : d - (-days);
  date result(d);
  for (int i = 0; i < days; ++i) result = next_date(result);
  return result;
}

date operator-(const date& d, const int& days) {
  if (!d.valid()) return date();
  if (days < 0) return days == INT_MIN ? date() : d + (-days);
  date result(d);
  for (int i = 0; i < days; ++i) result = previous_date(result);
  return result;
}

date operator+=(date& d, const int& days) { return d = d + days; }
date operator-=(date& d, const int& days) { return d = d - days; }

// The day stays unless the target month is shorter, then it is that month's
// last day; the result is built whole, so its texts always match its numbers.
date add_months(const date& d, const int& months) {
  if (!d.valid() || months == 0) return d;
  // Counts months from year 0 so that years carry by themselves: 31/01/2024 plus 1 is 24289,
  // giving year 2024 and month 2. The loop then backs from 31 to 29.
  const long total = 12L * d.year() + (d.month() - 1) + months;
  const int year = static_cast<int>(total / 12);
  const int month = static_cast<int>(total % 12) + 1;
  for (int back = 0; back <= 3; ++back) {
    date candidate(d.day() - back, month, year);
    if (candidate.valid()) return candidate;
  }
  std::cerr << " Error in Add month " << std::endl;
  return d;
}

date next_month(const date& d) { return add_months(d, 1); }

int dif_dates(const date& from, const date& to) {
  // An invalid date makes this test and the loop's both false, so the count is 0.
  if (to < from) return 0;
  date work(from);
  int count = 0;
  while (work++ < to) ++count;
  return count;
}

// Born 15/08/2000, on 14/08/2024 the birthday is still ahead, so 24 drops to 23. A birth on 29
// February counts from 1 March in common years.
int aniosCumplidos(const date& birth, const date& on) {
  if (!birth.valid() || !on.valid() || on < birth) return 0;
  const bool cumplio = on.month() > birth.month() || (on.month() == birth.month() && on.day() >= birth.day());
  return on.year() - birth.year() - (cumplio ? 0 : 1);
}

int int_date(const date& d) { return d.valid() ? d.year() * 10000 + d.month() * 100 + d.day() : -1; }

std::ostream& operator<<(std::ostream& os, const date& d) {
  if (d.valid()) return os << " " << int_date(d) << " ";
  return os << " invalid date ";
}

date today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return date(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}
