/*
 * Checks the helpers that store text and values in record fields: they cut text to the room there
 * is and report through a flag whether the value changed.
 */
#include "foundation/registro.h"

#include <gtest/gtest.h>

namespace {

TEST(Registro, AsignaTextoMarcaSoloLosCambiosReales) {
  char clave[4] = "";
  bool cambio = false;
  asignaTexto(clave, "AB", cambio, "%-3s");
  EXPECT_STREQ(clave, "AB ");
  EXPECT_TRUE(cambio);

  // The stored form has a blank the given value lacks: a change again.
  cambio = false;
  asignaTexto(clave, "AB", cambio, "%-3s");
  EXPECT_TRUE(cambio);

  cambio = false;
  asignaTexto(clave, "AB ", cambio, "%-3s");
  EXPECT_FALSE(cambio);

  char corto[4] = "";
  asignaTexto(corto, "ABCDEFG", cambio);
  EXPECT_STREQ(corto, "ABC");

  double valor = 1.5;
  cambio = false;
  asignaValor(valor, 1.5, cambio);
  EXPECT_FALSE(cambio);
  asignaValor(valor, 2, cambio);
  EXPECT_TRUE(cambio);
  EXPECT_EQ(valor, 2.0);
}

}  // namespace

namespace {

TEST(Registro, CopiaCampoNoPartaUnCaracter) {
  // Room for five bytes and the terminator. In UTF-8 "Peña" takes exactly five; "ÁÉÍ" takes six,
  // and a cut at five would split the Í, so four bytes stay.
  char campo[6];
  copiaCampo(campo, "Peña Nieto");
  EXPECT_STREQ(campo, "Peña");
  copiaCampo(campo, "ÁÉÍ");
  EXPECT_STREQ(campo, "ÁÉ");
  copiaCampo(campo, nullptr);
  EXPECT_STREQ(campo, "");
}

}  // namespace
