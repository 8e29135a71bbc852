#include <gtest/gtest.h>

#include <string>

#include "support/basedatos.h"

namespace {

class RfcTest : public BaseDatosTest {
protected:
  std::string rfc(const std::string& paterno, const std::string& materno, const std::string& nombre,
                  const std::string& nacimiento) const {
    return valor("select coalesce((select rfc from generarfc('" + paterno + "','" + materno + "','" + nombre +
                 "','" + nacimiento + "')), '(ninguno)')");
  }
};

// The tax authority's own worked example, homoclave and check digit
// included, with the accents it is written with.
TEST_F(RfcTest, ElEjemploPublicadoCompleto) {
  EXPECT_EQ(rfc("Gómez", "Díaz", "Emma", "31/12/1956"), "GODE561231GR8");
}

// The letters and the date, by the published rules and their examples.
TEST_F(RfcTest, LetrasYFechaSegunLasReglas) {
  struct Caso {
    const char *paterno, *materno, *nombre, *nacimiento, *esperado;
  };
  const Caso casos[] = {
      {"Barrios", "Fernández", "Juan", "13/12/1970", "BAFJ701213"},
      {"de la Peña", "Ramírez", "Carmen", "1970-05-02", "PERC700502"},  // particles skipped
      {"Sánchez de la Barquera", "Gómez", "Mario", "01/01/1980", "SAGM800101"},
      {"Camargo", "Hernández", "José Antonio", "01/01/1980", "CAHA800101"},  // JOSE gives way
      {"Ramírez", "Sánchez", "María Luisa", "01/01/1980", "RASL800101"},     // MARIA gives way
      {"Pérez", "López", "José", "01/01/1980", "PELJ800101"},                // a lone JOSE is the name
      {"Martínez", "", "Juan", "01/01/1980", "MAJU800101"},                  // a single surname:
      {"Cruz", "", "Juan", "1970-01-01", "CRJU700101"},                      // its first two letters,
      {"Flores", "", "María", "01/01/1980", "FLMA800101"},                   // not letter and vowel
      {"", "Cruz", "Juan", "1970-01-01", "CRJU700101"},                      // the second one alone
      {"Cruz", "", "José Luis", "1970-01-01", "CRLU700101"},
      {"de la O", "Lozano", "Álvaro", "01/01/1980", "OLAL800101"},     // a surname of one letter
      {"Ek", "Rivera", "Ernesto", "01/01/1980", "ERER800101"},         // and of two
      {"Pedrero", "Domínguez", "Ofelia", "01/01/1980", "PEDX800101"},  // inconvenient word
      {"Bustos", "Estrada", "Yolanda", "01/01/1980", "BUEX800101"},
      {"Pérez", "Ñuñez", "Carlos", "01/01/1980", "PEXC800101"},  // Ñ reads as X
  };
  for (const Caso& c : casos)
    EXPECT_EQ(rfc(c.paterno, c.materno, c.nombre, c.nacimiento).substr(0, 10), c.esperado) << c.paterno;
}

// A proposal needs a surname, a name and a birth date; without them there is
// no row and the form keeps what it holds.
TEST_F(RfcTest, SinDatosNoProponeNada) {
  EXPECT_EQ(rfc("Gómez", "Díaz", "Emma", ""), "(ninguno)");
  EXPECT_EQ(rfc("Gómez", "Díaz", "Emma", "00/00/0000"), "(ninguno)");
  EXPECT_EQ(rfc("", "", "Emma", "31/12/1956"), "(ninguno)");
  EXPECT_EQ(rfc("Gómez", "Díaz", "", "31/12/1956"), "(ninguno)");
}

}  // namespace
