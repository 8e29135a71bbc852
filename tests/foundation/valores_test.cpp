/*
 * Checks how typed text becomes amounts and numbers, how amounts are written back, and how text is
 * copied and trimmed. Most tests run a table of cases through one conversion. Refusals arrive as
 * ErrorTexto, and the tests keep the message in a string beside or in place of the result, so that
 * accepted and refused input go through the same comparisons.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/currency.h"
#include "foundation/engine.h"
#include "foundation/mstring.h"

namespace {

TEST(Importe, LeeTextoConSeparadores) {
  // Commas are dropped wherever they stand, so 1,2,3 reads as 123. Empty text is zero, and a third
  // decimal is rounded: 0.125 becomes 0.13.
  struct Caso {
    const char* texto;
    double monto;
  } casos[] = {
      {"1,234.50", 1234.5}, {"-1,000", -1000}, {"1,2,3", 123}, {"", 0}, {"  42.25", 42.25}, {"0.125", 0.13},
  };
  for (const Caso& c : casos)
    EXPECT_DOUBLE_EQ(CurrencyField(FXString(c.texto)).asDouble(), c.monto) << c.texto;
}

// Typed text through each way a money field is read: the amount to the
// cent, or a Spanish refusal that names the field; never 0 for text that
// is not an amount.
TEST(Importe, UnCampoDeImporteRechazaLoQueNoEsImporte) {
  struct Caso {
    const char* texto;
    const char* monto;  // null: refused
    // The exact refusal, empty when the text is accepted.
    const char* mensaje;
  } casos[] = {
      {"1,234.57", "1234.57", ""},
      {"1234.5", "1234.50", ""},
      {"1234.565", "1234.57", ""},
      {"", "0.00", ""},
      {"-0.01", "-0.01", ""},
      {"99999999999.99", "99999999999.99", ""},
      {"999,999,999,999.99", "999999999999.99", ""},
      {"abc", nullptr, "El campo \"Importe\" no tiene un importe válido: abc"},
      {"$100", nullptr, "El campo \"Importe\" no tiene un importe válido: $100"},
      {"12.3.4", nullptr, "El campo \"Importe\" no tiene un importe válido: 12.3.4"},
      {"1,000,000,000,000.00", nullptr,
       "El campo \"Importe\" excede el importe máximo de 999,999,999,999.99"},
  };
  for (const Caso& c : casos) {
    const FXString texto(c.texto);
    std::string leido, mensaje, campo, generico;
    // Each way of reading has its own try, so a refusal in one does not keep the others from
    // running.
    try {
      leido = montoCapturado(texto, "Importe").sql();
    } catch (const ErrorTexto& e) {
      mensaje = e.what();
    }
    try {
      campo = CurrencyField(texto, "Importe").asDinero().sql();
    } catch (const ErrorTexto& e) {
      campo = e.what();
    }
    try {
      generico = CurrencyField(texto).asDinero().sql();
    } catch (const ErrorTexto& e) {
      generico = "rechazado";
    }
    // On a refusal the assignment never took place, so leido is still empty.
    EXPECT_EQ(leido, c.monto ? c.monto : "") << c.texto;
    EXPECT_EQ(mensaje, c.mensaje) << c.texto;
    EXPECT_EQ(campo, c.monto ? c.monto : c.mensaje) << c.texto;
    // Without the field's name the amount is the same; a refusal stays one.
    if (c.monto || mensaje.find("válido") != std::string::npos) {
      // Not reached for 1,000,000,000,000.00, whose message speaks of the maximum and lacks the
      // word looked for.
      EXPECT_EQ(generico, c.monto ? c.monto : "rechazado") << c.texto;
    }
  }
}

// Hectares, rates and percentages: the number exactly as typed, or a refusal
// naming the field; never the digits before the first stray character.
TEST(Numero, UnCampoDeNumeroRechazaLoQueNoEsNumero) {
  // Stricter than an amount: thousands separators and empty text are refused. Outer blanks are
  // dropped and .5 gains its zero, but a blank between digits is an error.
  struct Caso {
    const char* texto;
    const char* numero;  // null: refused
  } casos[] = {
      {"0.333", "0.333"}, {" 12.5 ", "12.5"},   {"-0.75", "-0.75"}, {"7", "7"},        {".5", "0.5"},
      {"12abc", nullptr}, {"1,234.5", nullptr}, {"", nullptr},      {"  ", nullptr},   {"1.2.3", nullptr},
      {"-", nullptr},     {".", nullptr},       {"1e3", nullptr},   {"12 5", nullptr},
  };
  for (const Caso& c : casos) {
    std::string leido;
    try {
      // The label is passed as a window shows it, with leading blanks and a colon; the message
      // must name the field without them.
      leido = numeroCapturado(c.texto, "  No. de hect.:").sql();
    } catch (const ErrorTexto& e) {
      leido = e.what();
    }
    // The message repeats the text untrimmed, so an entry of two blanks is quoted as two blanks.
    EXPECT_EQ(leido, c.numero
                         ? std::string(c.numero)
                         : std::string("El campo \"No. de hect.\" no tiene un número válido: ") + c.texto)
        << '"' << c.texto << '"';
  }
  // Exact: a third of a hectare at 1,500.00 a hectare is 499.50, not 499.4999.
  EXPECT_EQ(Dinero::deCentavos(150000).por(numeroCapturado("0.333", "Hect.")).sql(), "499.50");
}

TEST(Importe, EscribeRedondeadoConSeparadores) {
  // Halves round away from zero, 0.125 to 0.13 and -0.125 to -0.13. Rounding comes before the sign
  // and the separators: -0.004 loses its minus, and -999.999 grows to four digits and needs a
  // comma.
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
  // The 80 given to the constructor does not count as text. getLen includes the terminator, so no
  // text gives 1 and the nine characters of "otra cosa" give 10.
  EXPECT_EQ(vacio.getLen(), 1);

  Texto original("observacion");
  Texto copia(original);
  // Changed after the copy was made: the copy must have storage of its own to keep the old text.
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
  // The first character stays even if it is a blank, so three blanks give one, while empty text
  // stays empty.
  struct Caso {
    const char* entrada;
    const char* salida;
  } casos[] = {
      {"abc  ", "abc"}, {"   ", " "}, {"", ""}, {"a b\t\n", "a b"}, {"x", "x"},
  };
  for (const Caso& c : casos) {
    // The result is a new array that the caller owns, here released with delete[].
    std::unique_ptr<char[]> limpio(rtrim(c.entrada));
    EXPECT_STREQ(limpio.get(), c.salida) << '"' << c.entrada << '"';
  }
}

}  // namespace
