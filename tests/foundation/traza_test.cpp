#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/traza.h"

namespace {

using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;

// What reaches standard output: a statement's trace line shows the statement
// as sent (texts escaped) with the secret masked; any other line shows texts
// as they are. The server still gets the secret itself.
TEST(Traza, LosSecretosSalenTapadosYLoDemasComoEs) {
  struct Caso {
    const char* nombre;
    std::function<void()> escribe;
    const char* salida;
  } casos[] = {
      {"sentencia",
       [] {
         EXPECT_EQ(sqlTrazada("select login('%s','%s');", "o'neil", Secreto{"cla've"}),
                   "select login('o''neil','cla''ve');");
       },
       "select login('o''neil','********');\n"},
      {"pasos de una conexion", [] { trazaf("pguserR==%s\npgpasswdR==%s", "o'neil", Secreto{"x"}); },
       "pguserR==o'neil\npgpasswdR==********\n"},
      {"numeros", [] { trazaf("Domicilio==%li", 42L); }, "Domicilio==42\n"},
      {"sin fin de linea", [] { trazaTexto("Leyendo", FinDeLinea::No); }, "Leyendo"},
  };
  for (const Caso& c : casos) {
    CaptureStdout();
    c.escribe();
    EXPECT_EQ(GetCapturedStdout(), c.salida) << c.nombre;
  }
}

}  // namespace
