/*
 * Checks the reading of import files without a database or a window: text goes in, and split
 * fields, faults by line and converted text come out. Two tables drive the parameterized tests,
 * one for separaCampos, which only splits, and one for leeTextoImportado, which also judges what
 * it split. The remaining tests look at what the tables don't compare: the lines and contenido of
 * an ArchivoLeido, the amount and date parsers, and the exception for a file that can't be opened.
 * Faults in the content are returned in errores, while failure to open throws ErrorTexto.
 */
#include "import/lectura.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/engine.h"
#include "support/carpeta.h"

namespace {

using Campos = std::vector<std::string>;

// One line and the exact fields its format must give. The splitter never refuses: a short line is
// padded with empty fields and a surplus is dropped or kept in the last field, depending on the
// format.
struct Separacion {
  const char* nombre;
  Formato formato;
  std::string linea;
  Campos campos;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the struct's own namespace; without it a failing case is shown as raw bytes.
std::ostream& operator<<(std::ostream& os, const Separacion& s) { return os << s.nombre; }

// clang-format off
const Separacion kSeparaciones[] = {
  {"PalabraGuardaElRestoConSusComas", Formato::CreditoPalabra, "a,b,c,10,d,e,f",
   {"a", "b", "c", "10", "d", "e,f"}},
  {"MovimientoCortoDejaVacios", Formato::MovimientosCaja, "0001,AH,x", {"0001", "AH", "x", "", ""}},
  {"MovimientoIgnoraLoQueSigue", Formato::MovimientosCaja, "a,b,c,01/01/2026,5,sobra,mas",
   {"a", "b", "c", "01/01/2026", "5"}},
  {"RetornoDeCarroQuedaEnElUltimo", Formato::MovimientosCaja, "a,b,c,01/01/2026,5\r",
   {"a", "b", "c", "01/01/2026", "5\r"}},
  {"PagoSinRecortarBlancos", Formato::PagosReferenciados, " PR1 ,0001,10,2026-01-01,ref,0,7",
   {" PR1 ", "0001", "10", "2026-01-01", "ref", "0", "7"}},
};
// clang-format on

class SeparaCamposTest : public ::testing::TestWithParam<Separacion> {};

// For CreditoPalabra only the first five commas separate, so "a,b,c,10,d,e,f" ends in the single
// field "e,f". MovimientosCaja stops at five fields and drops "sobra,mas". Blanks and a carriage
// return stay in the fields, so whoever uses the fields has to allow for them.
TEST_P(SeparaCamposTest, CamposDeLaLinea) {
  EXPECT_EQ(separaCampos(GetParam().linea, GetParam().formato), GetParam().campos);
}

// The name becomes part of the test's name, so it must be unique in its table and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Formatos, SeparaCamposTest, ::testing::ValuesIn(kSeparaciones),
                         [](const auto& info) { return std::string(info.param.nombre); });

// What a file says, and the faults its reading reports: each names its line,
// and a file with any of them is not to be posted.
struct Revision {
  const char* nombre;
  Formato formato;
  // A std::string because the CaracterNulo case holds a zero byte: it is built with its length,
  // 21, and a C string would end after "Lopez", at 11 characters.
  std::string texto;
  // Exact messages in file order; an empty list means the file is accepted.
  std::vector<std::string> errores;
};

std::ostream& operator<<(std::ostream& os, const Revision& r) { return os << r.nombre; }

// clang-format off
const Revision kRevisiones[] = {
  {"LimpioConSaltoFinal", Formato::MovimientosCaja, "0001,AH,a,01/12/2026,10\n0001,AH,b,2026-12-01,1250.50\n", {}},
  {"ComaDeMilesSinComillas", Formato::MovimientosCaja, "0001,AH,b,2026-12-01,1,250.50\n",
   {"Línea 1: tiene 6 campos y el formato pide 5"}},
  {"CampoDeMenos", Formato::PagosReferenciados, "PR1,0001,10,01/12/2026,r,0\n",
   {"Línea 1: tiene 6 campos y el formato pide 7"}},
  {"MasDeDosDecimales", Formato::MovimientosCaja, "0001,AH,a,01/12/2026,10.005\n",
   {"Línea 1: el importe \"10.005\" no es un número"}},
  {"PlazoQueNoEsEntero", Formato::CreditoPalabra, "0001,F,doce,10,01/12/2026,CON\n",
   {"Línea 1: \"doce\" no es un número entero"}},
  {"LineaRepetida", Formato::CreditoPalabra, "0001,F,12,10,01/12/2026,CON\n0001,F,12,10,01/12/2026,CON\r\n",
   {"Línea 2: repite la línea 1"}},
  {"ReferenciaBancariaRepetida", Formato::PagosReferenciados,
   "PR1,0001,10,01/12/2026,B1,0,1\nPR2,0002,20,01/12/2026, B1 ,0,2\n",
   {"Línea 2: la referencia bancaria B1 ya está en la línea 1"}},
  {"GrupoConCamposDeMas", Formato::SolicitudesGrupales, "0001,G,Juan,Perez,,,,,,,100,sobra\n",
   {"Línea 1: tiene 12 campos y el formato pide 11"}},
  {"ListaConCamposDeMenos", Formato::ListasNegras, "Ruiz\tLuis\n", {"Línea 1: tiene 2 campos y el formato pide 6"}},
  {"ImporteCeroNoEsFalta", Formato::MovimientosCaja, "0001,AH,a,01/12/2026,0.00", {}},
  {"FechaQueNoExiste", Formato::MovimientosCaja, "0001,AH,a,01/12/2026,10\n0001,AH,b,31/02/2024,10\n",
   {"Línea 2: la fecha \"31/02/2024\" no es una fecha"}},
  {"ImporteQueNoEsNumero", Formato::MovimientosCaja, "0001,AH,a,01/12/2026,abc\n",
   {"Línea 1: el importe \"abc\" no es un número"}},
  {"LineaSinSuImporte", Formato::CreditoPalabra, "0001,F,12, ,01/12/2026,CON\n", {"Línea 1: le falta el importe"}},
  {"LineaVaciaEnMedio", Formato::MovimientosCaja, "0001,AH,a,01/12/2026,10\n\n0001,AH,b,01/12/2026,10",
   {"Línea 2: está vacía"}},
  {"SinPrimerCampo", Formato::PagosReferenciados, ",0001,10,01/12/2026,r,0,1", {"Línea 1: le falta el primer campo"}},
  {"SegundoImporteMalo", Formato::PagosReferenciados, "PR1,0001,10,01/12/2026,r,x1,1",
   {"Línea 1: el importe \"x1\" no es un número"}},
  {"LineaDemasiadoLarga", Formato::CreditoPalabra, "0001,F,12,10,01/12/2026," + std::string(500, 'x'),
   {"Línea 1: tiene más de 511 caracteres"}},
  {"CaracterNulo", Formato::ListasNegras, std::string("Perez\tLopez\0\tJuan\t\t\t\n", 21),
   {"Línea 1: contiene un caracter nulo"}},
  {"ArchivoVacio", Formato::SolicitudesGrupales, "", {"El archivo está vacío"}},
  {"ImporteMayorQueLosLibros", Formato::MovimientosCaja,
   "0001,AH,a,01/12/2026,10\n0001,AH,b,01/12/2026,1000000000000.00\n0001,AH,c,01/12/2026,999999999999.99\n",
   {"Línea 2: el importe \"1000000000000.00\" pasa del máximo de 999,999,999,999.99"}},
  {"CargosMayoresQueLosLibros", Formato::PagosReferenciados, "PR1,0001,10,01/12/2026,r,-99999999999999,1",
   {"Línea 1: el importe \"-99999999999999\" pasa del máximo de 999,999,999,999.99"}},
  {"MarcaDeOrdenSolaEsVacio", Formato::MovimientosCaja, "\xEF\xBB\xBF", {"El archivo está vacío"}},
};
// clang-format on

class RevisionTest : public ::testing::TestWithParam<Revision> {};

TEST_P(RevisionTest, FaltasPorLinea) {
  EXPECT_EQ(leeTextoImportado(GetParam().texto, GetParam().formato).errores, GetParam().errores);
}

INSTANTIATE_TEST_SUITE_P(Archivos, RevisionTest, ::testing::ValuesIn(kRevisiones),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The empty line a final line feed leaves is read (the preview shows it)
// but marked, so nothing posts it; without the line feed there is none.
TEST(LecturaTest, ElSaltoFinalDejaUnaLineaVaciaMarcada) {
  const ArchivoLeido con = leeTextoImportado("a,b,c,1,d,e\na,b,c,2,d,e\n", Formato::CreditoPalabra);
  // An assertion that stops the test, because the next checks index up to the third line.
  ASSERT_EQ(con.lineas.size(), 3u);
  EXPECT_FALSE(con.lineas[1].final);
  EXPECT_TRUE(con.lineas[2].final);
  // Six empty strings: even the marked line is padded to its format's field count.
  EXPECT_EQ(con.lineas[2].campos, Campos(6));
  EXPECT_EQ(leeTextoImportado("a,b,c,1,d,e\na,b,c,2,d,e", Formato::CreditoPalabra).lineas.size(), 2u);
}

// ISO-8859-1 lines reach the server as UTF-8; the server's formats keep
// their text whole, line feeds included.
// A UTF-8 file that starts with the byte-order mark: the mark is not the
// first member's key, in either kind of file.
TEST(LecturaTest, MarcaDeOrdenNoEsDato) {
  // The mark is a literal of its own because a hex escape takes every hex digit that follows:
  // joined to "0001", the last escape would run on into the digits.
  const ArchivoLeido movimientos = leeTextoImportado(
      "\xEF\xBB\xBF"
      "0001,AH,a,01/12/2026,10\n",
      Formato::MovimientosCaja);
  EXPECT_TRUE(movimientos.errores.empty());
  // Uses at() so that a reading with no lines fails the test by exception instead of reading out
  // of bounds.
  EXPECT_EQ(movimientos.lineas.at(0).campos.at(0), "0001");
  const ArchivoLeido grupos = leeTextoImportado(
      "\xEF\xBB\xBF"
      "0001,G,Juan,Perez,,,,,,,100\n",
      Formato::SolicitudesGrupales);
  EXPECT_TRUE(grupos.errores.empty());
  // This format is checked through contenido, which must lose the three bytes of the mark and
  // nothing else.
  EXPECT_EQ(grupos.contenido, "0001,G,Juan,Perez,,,,,,,100\n");
}

TEST(LecturaTest, LatinoSeVuelveUtf8) {
  // The "e" is written \x65 because a plain "e" after \xf1 would be taken as another hex digit.
  // The bytes \xfa and \xf1 are ú and ñ in ISO-8859-1.
  const ArchivoLeido leido = leeTextoImportado("N\xfa\xf1\x65z\tO'Brien\t\t\t\t\n", Formato::ListasNegras);
  EXPECT_TRUE(leido.errores.empty());
  EXPECT_EQ(leido.contenido, "Núñez\tO'Brien\t\t\t\t\n");
  // The conversion must reach the split fields as well as contenido.
  EXPECT_EQ(leeTextoImportado("0001,AH,Se\xf1or,01/12/2026,5", Formato::MovimientosCaja).lineas[0].campos[2],
            "Señor");
}

TEST(LecturaTest, ImportesYFechas) {
  struct Importe {
    const char* texto;
    bool numero;
    long long centavos;
  };
  // Accepted amounts may have a sign, surrounding blanks or a carriage return, and no digit before
  // the point: " -12.5\r" gives -1250 centavos. Thousands commas, a third decimal, trailing
  // letters, exponents and empty text are refused.
  for (const Importe& c : {Importe{"1,234.50", false, 0}, Importe{" -12.5\r", true, -1250},
                           Importe{".75", true, 75}, Importe{"1234.567", false, 0},
                           Importe{"12abc", false, 0}, Importe{"", false, 0}, Importe{"1e3", false, 0}}) {
    // Declared inside the loop so that no amount carries over: a refused text must leave it at
    // zero centavos.
    Dinero valor;
    EXPECT_EQ(leeImporte(c.texto, valor), c.numero) << c.texto;
    EXPECT_EQ(valor.centavos(), c.centavos) << c.texto;
  }
  struct Fecha {
    const char* texto;
    const char* iso;
  };
  // Both day/month/year and ISO order are read, and the result is always ISO. The day must exist,
  // so 29 February passes in 2024 but not in 2023, and "1/2/2024" fails for lack of two-digit
  // parts. A null iso marks a text to be refused.
  for (const Fecha& c :
       {Fecha{"29/02/2024", "2024-02-29"}, Fecha{"2026-12-01", "2026-12-01"}, Fecha{"29/02/2023", nullptr},
        Fecha{"1/2/2024", nullptr}, Fecha{"", nullptr}, Fecha{"2024-13-01", nullptr}}) {
    std::string iso;
    EXPECT_EQ(leeFecha(c.texto, iso), c.iso != nullptr) << c.texto;
    // The guard is needed because comparing a std::string with a null pointer is undefined; what
    // iso holds after a refusal is not checked.
    if (c.iso) {
      EXPECT_EQ(iso, c.iso);
    }
  }
}

TEST(LecturaTest, ArchivoQueNoSePuedeAbrir) {
  const CarpetaDeTrabajo carpeta;
  EXPECT_THROW(leeArchivoImportado(carpeta.ruta() + "/no-existe.csv", Formato::MovimientosCaja), ErrorTexto);
}

}  // namespace
