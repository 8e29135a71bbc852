/*
 * Checks two layers: jDate's conversion between calendar dates and day numbers, and the month grid
 * that FXCalendar draws from a date. The DiaJuliano tests need no window; they convert in both
 * directions and feed in months and days out of range to see them carried over. The CalendarioTest
 * ones open a window, move the calendar with setDate or with the command messages its buttons
 * stand for, and read back the date, the title and the buttons. Title and buttons are looked up
 * once in SetUp, so these tests also rely on the calendar reusing the same widgets when the month
 * changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/FXCalendar.h"
#include "foundation/jDate.h"
#include "support/ventanas.h"

namespace {

TEST(DiaJuliano, PrimeroDeEneroDe2000) {
  EXPECT_EQ(jDate::greg2jul(2000, 1, 1), 2451545u);
  int y, m, d;
  jDate::jul2greg(2451545, y, m, d);
  EXPECT_EQ(y, 2000);
  EXPECT_EQ(m, 1);
  EXPECT_EQ(d, 1);
  EXPECT_EQ(jDate(2000, 1, 1).dayOfWeek(), 5);  // Saturday, counting from Monday
}

TEST(DiaJuliano, IdaYVueltaEnCadaDiaDeVariosSiglos) {
  // The range takes in 1900 and 2100, which are not leap years, and 2000, which is, so each side
  // of the century rule is crossed.
  const unsigned desde = jDate::greg2jul(1899, 12, 25), hasta = jDate::greg2jul(2101, 1, 5);
  int yAnterior, mAnterior, dAnterior;
  // Starts from the day before the range, so that the first pass of the loop already has a day to
  // compare with.
  jDate::jul2greg(desde - 1, yAnterior, mAnterior, dAnterior);
  for (unsigned j = desde; j <= hasta; ++j) {
    int y, m, d;
    jDate::jul2greg(j, y, m, d);
    ASSERT_EQ(jDate::greg2jul(y, m, d), j);
    // Consecutive numbers are consecutive days.
    if (d != 1) {
      ASSERT_EQ(d, dAnterior + 1) << y << "-" << m;
    } else {
      // On the 1st, the day before must have been the last of its month: reaching 1 March 1900
      // needs a previous day of 28.
      ASSERT_EQ(dAnterior, jDate(yAnterior, mAnterior, 1).daysInMonth()) << y << "-" << m;
    }
    yAnterior = y;
    mAnterior = m;
    dAnterior = d;
  }
}

TEST(DiaJuliano, AniosDeDosDigitosYDesbordes) {
  // Here year 5 means 1905, whereas the date class reads the same two digits as 2005, so short
  // years cannot be passed from one class to the other.
  const jDate corto(5, 3, 1);
  EXPECT_EQ(corto.year(), 1905);
  EXPECT_EQ(corto.month(), 3);
  EXPECT_EQ(corto.day(), 1);

  // Month 13 is January of the next year and month 0 December of the one before. Spare days run
  // into the next month: 31 February 2005 is 31 - 28 = 3 March, and in leap 2004 it is 2 March.
  struct Caso {
    int y, m, d, ey, em, ed;
  } casos[] = {
      {2005, 13, 1, 2006, 1, 1}, {2005, 0, 1, 2004, 12, 1}, {2005, 2, 31, 2005, 3, 3},
      {2004, 2, 31, 2004, 3, 2}, {2003, 2, 29, 2003, 3, 1},
  };
  for (const Caso& c : casos) {
    const jDate j(c.y, c.m, c.d);
    EXPECT_EQ(j.year() * 10000 + j.month() * 100 + j.day(), c.ey * 10000 + c.em * 100 + c.ed)
        << c.y << "-" << c.m << "-" << c.d;
  }
}

TEST(DiaJuliano, MesesAniosYNombres) {
  EXPECT_TRUE(jDate::leapYear(2000));
  EXPECT_TRUE(jDate::leapYear(2004));
  EXPECT_FALSE(jDate::leapYear(1900));
  EXPECT_FALSE(jDate::leapYear(2005));
  EXPECT_EQ(jDate(2004, 2, 10).daysInMonth(), 29);
  EXPECT_EQ(jDate(2005, 2, 10).daysInMonth(), 28);
  EXPECT_EQ(jDate(2004, 12, 31).dayOfYear(), 366);
  EXPECT_EQ(jDate(2005, 3, 1).dayOfYear(), 60);
  const jDate j(2005, 5, 1);
  EXPECT_EQ(j.dayOfWeek(), 6);  // Sunday
  EXPECT_STREQ(j.monthName(9), "Septiembre");
  // dayName counts from Sunday while dayOfWeek counts from Monday: a Sunday is 6 for one and 0 for
  // the other, so the result of dayOfWeek is not an index for dayName.
  EXPECT_STREQ(j.dayName(0), "Dom");
  EXPECT_STREQ(j.dayName(6), "Sab");
}

// The calendar as the user sees it: its title and the 42 day buttons.
class CalendarioTest : public VentanaTest {
protected:
  void SetUp() override {
    principal = new FXMainWindow(&app, "Caja");
    calendario = new FXCalendar(principal);
    principal->create();
    dias = todos<FXButton>(busca<FXMatrix>(calendario));
    titulo = busca<FXLabel>(calendario);
  }
  // Deleting the main window deletes its child widgets too, so the calendar needs no delete of its
  // own.
  void TearDown() override { delete principal; }

  std::string fecha() const {
    int y, m, d;
    calendario->getDate(y, m, d);
    return std::to_string(d) + "/" + std::to_string(m) + "/" + std::to_string(y);
  }
  // Blank buttons as "_", days by number, the marked one in brackets.
  std::string rejilla() const {
    // Each cell ends in a space, the last one included, and the expected strings must do the same.
    // On the way it checks that a button is enabled exactly when it has a number.
    std::string texto;
    for (FXButton* b : dias) {
      std::string celda = b->getText().empty() ? "_" : b->getText().text();
      EXPECT_EQ(b->isEnabled(), !b->getText().empty()) << celda;
      if (b->getTextColor() == FXRGB(255, 0, 0)) celda = "[" + celda + "]";
      texto += celda + " ";
    }
    return texto;
  }
  FXButton* boton(const char* dia) const {
    for (FXButton* b : dias) {
      if (b->getText() == dia) return b;
    }
    return nullptr;
  }
  // Calls the handler directly, with no mouse involved. The sender matters for ID_DAY, where the
  // button says which day was picked; the other messages go with the calendar itself as sender.
  long envia(FXSelector id, FXObject* emisor = nullptr) {
    return calendario->handle(emisor ? emisor : calendario, FXSEL(SEL_COMMAND, id), nullptr);
  }

  FXMainWindow* principal = nullptr;
  FXCalendar* calendario = nullptr;
  FXLabel* titulo = nullptr;
  std::vector<FXButton*> dias;
};

// Columns start on Sunday. Although 1 May 2005 is a Sunday, the first row stays blank: 7 blanks,
// 31 days and 4 blanks make the 42 cells.
TEST_F(CalendarioTest, Mayo2005EmpiezaEnDomingoEnLaSegundaFila) {
  ASSERT_EQ(dias.size(), 42u);
  calendario->setDate(2005, 5, 10);
  EXPECT_STREQ(titulo->getText().text(), "Mayo 2005");
  EXPECT_EQ(rejilla(),
            "_ _ _ _ _ _ _ "
            "1 2 3 4 5 6 7 8 9 [10] 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 "
            "_ _ _ _ ");
}

TEST_F(CalendarioTest, Marzo2005EmpiezaEnMartes) {
  calendario->setDate(2005, 3, 5);
  EXPECT_STREQ(titulo->getText().text(), "Marzo 2005");
  EXPECT_EQ(rejilla(),
            "_ _ 1 2 3 4 [5] 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 "
            "_ _ _ _ _ _ _ _ _ ");
}

TEST_F(CalendarioTest, LasFlechasMuevenPorMesYAnio) {
  calendario->setDate(2005, 12, 15);
  EXPECT_EQ(envia(FXCalendar::ID_NEXTMONTH), 1);
  EXPECT_EQ(fecha(), "15/1/2006");
  EXPECT_STREQ(titulo->getText().text(), "Enero 2006");
  envia(FXCalendar::ID_PREVMONTH);
  EXPECT_EQ(fecha(), "15/12/2005");

  // 29 February does not exist in 2003, so it carries to 1 March. The calendar keeps that new
  // date, and going forward a year gives 1 March 2004, not the 29th again.
  calendario->setDate(2004, 2, 29);
  envia(FXCalendar::ID_PREVYEAR);
  EXPECT_EQ(fecha(), "1/3/2003");
  envia(FXCalendar::ID_NEXTYEAR);
  EXPECT_EQ(fecha(), "1/3/2004");

  // From 31 January the carry lands on 3 March, and that is the day marked.
  calendario->setDate(2005, 1, 31);
  envia(FXCalendar::ID_NEXTMONTH);
  EXPECT_EQ(fecha(), "3/3/2005");
  EXPECT_STREQ(titulo->getText().text(), "Marzo 2005");
  EXPECT_EQ(boton("3")->getTextColor(), FXRGB(255, 0, 0));
  EXPECT_EQ(boton("31")->getTextColor(), FXRGB(0, 0, 0));
}

TEST_F(CalendarioTest, UnDiaSeEligeConSuBotonYUnBlancoNoHaceNada) {
  calendario->setDate(2005, 3, 5);
  EXPECT_EQ(envia(FXCalendar::ID_DAY, boton("20")), 1);
  EXPECT_EQ(fecha(), "20/3/2005");
  EXPECT_EQ(boton("20")->getTextColor(), FXRGB(255, 0, 0));
  EXPECT_EQ(boton("5")->getTextColor(), FXRGB(0, 0, 0));
  // March 2005 starts on a Tuesday, so the first cell is blank. Its message still counts as
  // handled, with 1, but the date stays.
  EXPECT_EQ(envia(FXCalendar::ID_DAY, dias[0]), 1);
  EXPECT_EQ(fecha(), "20/3/2005");
}

TEST_F(CalendarioTest, HoyVuelveALaFechaDeHoy) {
  const jDate hoy;
  calendario->setDate(1999, 7, 4);
  EXPECT_EQ(envia(FXCalendar::ID_TODAY), 1);
  EXPECT_EQ(fecha(),
            std::to_string(hoy.day()) + "/" + std::to_string(hoy.month()) + "/" + std::to_string(hoy.year()));
}

}  // namespace
