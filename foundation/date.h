#ifndef FOUNDATION_DATE_H
#define FOUNDATION_DATE_H

#include <iosfwd>

// Calendar date. The numbers are the truth; the display text "dd/mm/yyyy" and
// the SQL text "yyyy-mm-dd" are a cache rewritten by the constructors and by
// assignment, never by the set_ functions.
class date {
public:
  date();
  date(int d, int m, int y);
  explicit date(long yyyymmdd);
  explicit date(const char* text);
  date(const date&) = default;
  date& operator=(const date& other);

  int day() const { return dd; }
  int month() const { return mm; }
  int year() const { return yyyy; }
  void set_day(int d) { dd = d; }
  void set_month(int m) { mm = m; }
  void set_year(int y) { yyyy = y; }

  const char* AsChar() const { return sqlText; }
  const char* AsDMY() const;
  bool valid() const;

  date& operator++();
  date& operator--();
  date operator++(int);
  date operator--(int);

private:
  void writeTexts();

  char dmyText[12];
  int yyyy;
  int mm;
  int dd;
  char sqlText[12];
};

bool operator==(const date& a, const date& b);
bool operator!=(const date& a, const date& b);
bool operator<(const date& a, const date& b);
bool operator>(const date& a, const date& b);
bool operator<=(const date& a, const date& b);
bool operator>=(const date& a, const date& b);

date next_date(const date& d);
date previous_date(const date& d);
date operator+(const date& d, const int& days);
date operator-(const date& d, const int& days);
date operator+=(date& d, const int& days);
date operator-=(date& d, const int& days);
date add_months(const date& d, const int& months);
date next_month(const date& d);
int dif_dates(const date& from, const date& to);
// Whole years lived from `birth` to `on`: a birthday not yet reached that
// year does not count; 0 for an invalid date or one after `on`.
int aniosCumplidos(const date& birth, const date& on);
int int_date(const date& d);
std::ostream& operator<<(std::ostream& os, const date& d);
date today();

#endif
