#ifndef FOUNDATION_JDATE_H
#define FOUNDATION_JDATE_H

// A day as its astronomical Julian day number (1 January 2000 is 2451545).
// The conversion from year, month and day is linear, so a month or day out of
// range carries into the next month or year: the calendar moves by months
// and years by rebuilding the date and letting the carry do the rest.
class jDate {
public:
  jDate();
  jDate(int y, int m, int d);

  bool setDate(int y, int m, int d);
  bool today();

  int year() const;
  int month() const;
  int day() const;
  int dayOfWeek() const;  // 0 Monday ... 6 Sunday
  int daysInMonth() const;
  int dayOfYear() const;
  unsigned julian() const { return jul; }

  static bool leapYear(int y);
  const char* monthName(int m) const;  // 1 Enero ... 12 Diciembre
  const char* dayName(int d) const;    // 0 Dom ... 6 Sab

  static unsigned greg2jul(int y, int m, int d);
  static void jul2greg(unsigned j, int& y, int& m, int& d);

  static const char* const monthNames[12];
  static const char* const dayNames[7];
  static const int monthDays[13];

private:
  unsigned jul;
};

#endif
