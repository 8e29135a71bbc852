/*
 * Checks dates while they are still being typed: the shape test that accepts an unfinished
 * day/month/year, the parser that reads such text part by part, and the input field itself. The
 * field cases send key events one at a time to a real widget and compare its text before and
 * after, so a refused key shows as unchanged text.
 */
#include "foundation/fecha.h"

#include <gtest/gtest.h>

#include <string>

#include "support/ventanas.h"

namespace {

TEST(FormaDeFecha, AceptaFechasEnCurso) {
  for (const char* texto : {"1", "15", "1/", "15/0", "15/03", "15/03/", "15/03/2", "15/03/2005", "5/3/05",
                            "1//2005", "1//", "01/1/1"}) {
    EXPECT_TRUE(pareceFecha(texto)) << texto;
  }
}

TEST(FormaDeFecha, RechazaLoQueNoEsFecha) {
  for (const char* texto : {"", "/", "/1/2005", "123", "1/123", "15/03/20051", "1/2/2005/", "1///", "a", "1a",
                            "15/0x", "15/03/2o05", " 1", "1 ", "-1", "15-03-2005"}) {
    EXPECT_FALSE(pareceFecha(texto)) << texto;
  }
}

TEST(FormaDeFecha, ElTextoDelCampoSeLeePorPartes) {
  const date d = fechaDeTexto("5/3/2005");
  EXPECT_EQ(d.day(), 5);
  EXPECT_EQ(d.month(), 3);
  EXPECT_EQ(d.year(), 2005);
  // An empty part or one without digits reads as 0: "1//x" gives day 1, month 0 and year 0, which
  // is not a valid date.
  const date parcial = fechaDeTexto("1//x");
  EXPECT_EQ(parcial.day(), 1);
  EXPECT_EQ(parcial.month(), 0);
  EXPECT_EQ(parcial.year(), 0);
  EXPECT_FALSE(parcial.valid());
}

// The field as windows make it: 10 columns, limited, sunken.
class CampoFechaTest : public VentanaTest {
protected:
  void SetUp() override {
    principal = new FXMainWindow(&app, "Caja");
    campo = new cFecha(principal, principal, 10, nullptr, 0, TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK);
    principal->create();
  }
  // A FOX window deletes its children, so the field goes with it and must not be deleted
  // separately.
  void TearDown() override { delete principal; }

  // Types one key as the keyboard would; true when the text took it.
  bool teclea(char c) {
    const FXString antes = campo->getText();
    FXEvent evento;
    evento.type = SEL_KEYPRESS;
    evento.code = static_cast<FXuint>(c);
    evento.state = 0;
    evento.text = FXString(c, 1);
    campo->handle(campo, FXSEL(SEL_KEYPRESS, 0), &evento);
    return campo->getText() != antes;
  }
  std::string teclea(const std::string& teclas) {
    for (char c : teclas) teclea(c);
    return campo->getText().text();
  }

  FXMainWindow* principal = nullptr;
  cFecha* campo = nullptr;
};

TEST_F(CampoFechaTest, AceptaUnaFechaTeclaPorTecla) {
  for (char c : std::string("15/03/2005")) EXPECT_TRUE(teclea(c)) << c;
  EXPECT_STREQ(campo->getText().text(), "15/03/2005");
}

TEST_F(CampoFechaTest, RechazaLaTeclaQueRompeLaForma) {
  EXPECT_EQ(teclea("123"), "12");
  campo->setText("");
  // Nine characters fit the ten columns, so the last key is refused for being a fifth year digit,
  // not for length.
  EXPECT_EQ(teclea("1/3/20051"), "1/3/2005");
  campo->setText("");
  EXPECT_EQ(teclea("1/3/2/"), "1/3/2");
  campo->setText("");
  EXPECT_EQ(teclea("a1b/c3"), "1/3");
  campo->setText("");
  EXPECT_EQ(teclea("/1//2005"), "1//2005");
}

}  // namespace
