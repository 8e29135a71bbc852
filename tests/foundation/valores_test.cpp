#include <gtest/gtest.h>

#include <memory>

#include "foundation/currency.h"
#include "foundation/engine.h"
#include "foundation/mstring.h"

namespace {

TEST(Importe, LeeTextoConSeparadores) {
  struct Caso {
    const char* texto;
    double monto;
  } casos[] = {
      {"1,234.50", 1234.5}, {"-1,000", -1000}, {"1,2,3", 123},     {"", 0},
      {"hola", 0},          {"$100", 0},       {"  42.25", 42.25},
  };
  for (const Caso& c : casos)
    EXPECT_DOUBLE_EQ(CurrencyField(FXString(c.texto)).asDouble(), c.monto) << c.texto;
}

TEST(Importe, EscribeRedondeadoConSeparadores) {
  struct Caso {
    double monto;
    const char* texto;
  } casos[] = {
      {0, "0.00"},
      {999.5, "999.50"},
      {1000, "1,000.00"},
      {100, "100.00"},
      {123456, "123,456.00"},
      {1000000, "1,000,000.00"},
      {1234567.891, "1,234,567.89"},
      {-1234.5, "-1,234.50"},
      {-123456, "-123,456.00"},
      {-0.004, "0.00"},
      {-0.5, "-0.50"},
      {-999.999, "-1,000.00"},
      {0.125, "0.13"},
      {-0.125, "-0.13"},
  };
  for (const Caso& c : casos) EXPECT_STREQ(CurrencyField(c.monto).get().text(), c.texto) << c.monto;
}

TEST(Texto, CopiasIndependientes) {
  Texto vacio(80);
  EXPECT_EQ(vacio.getLen(), 1);

  Texto original("observacion");
  Texto copia(original);
  original.setTexto("otra cosa");
  char buffer[32];
  EXPECT_STREQ(copia.getTexto(buffer), "observacion");
  EXPECT_STREQ(original.getTexto(buffer), "otra cosa");
  EXPECT_EQ(original.getLen(), 10);

  Texto sinTexto;
  Texto copiaDeNada(sinTexto);
  EXPECT_STREQ(copiaDeNada.getTexto(buffer), "");
}

TEST(Rtrim, QuitaBlancosFinalesSalvoElPrimerCaracter) {
  struct Caso {
    const char* entrada;
    const char* salida;
  } casos[] = {
      {"abc  ", "abc"}, {"   ", " "}, {"", ""}, {"a b\t\n", "a b"}, {"x", "x"},
  };
  for (const Caso& c : casos) {
    std::unique_ptr<char[]> limpio(rtrim(c.entrada));
    EXPECT_STREQ(limpio.get(), c.salida) << '"' << c.entrada << '"';
  }
}

}  // namespace
