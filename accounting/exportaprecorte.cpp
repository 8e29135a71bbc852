/*
 * Turns a query result into comma-separated text, driven by the table kColumnas, whose order is
 * both that of the result's columns and that of the output. escribePrecorte hands each cell's text
 * to campo, which formats it by the column's kind, and, where the column is marked as a total,
 * also to millonesimas for a running sum. Amounts go from text to whole millionths and back
 * through seisDecimales without touching floating point.
 */
#include "accounting/exportaprecorte.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/camposcsv.h"

namespace {

enum class Tipo { Texto, Entero, Monto, Fecha };

// Cells are matched by position, not by title: two entries are called "periodo". comillas matters
// just for Texto, since campo returns earlier for the other kinds.
struct Columna {
  const char* titulo;
  Tipo tipo;
  const char* formato;  // for a text, integer or date; amounts are six decimals
  bool comillas;
  bool total;
};

// clang-format off
const Columna kColumnas[] = {
  {"clavesocioint", Tipo::Texto, "%15s", true, false},
  {"referenciaprestamo", Tipo::Texto, "'%18s", true, false},
  {"ejercicio", Tipo::Entero, "%4li", false, false},
  {"periodo", Tipo::Entero, "%2li", false, false},
  {"fechacierre", Tipo::Fecha, "%.10s", false, false},
  {"diasvencidos", Tipo::Entero, "%5li", false, false},
  {"porcentajeaplicado", Tipo::Monto, nullptr, false, false},
  {"factoraplicado", Tipo::Monto, nullptr, false, false},
  {"saldoprestamo", Tipo::Monto, nullptr, false, true},
  {"reservacalculada", Tipo::Monto, nullptr, false, true},
  {"interesdevengadomenoravencido", Tipo::Monto, nullptr, false, true},
  {"interesdevengadomayoravencido", Tipo::Monto, nullptr, false, true},
  {"pagocapitalenperiodo", Tipo::Monto, nullptr, false, true},
  {"pagointeresenperiodo", Tipo::Monto, nullptr, false, true},
  {"pagomoratorioenperiodo", Tipo::Monto, nullptr, false, true},
  {"bonificacionintenperiodo", Tipo::Monto, nullptr, false, true},
  {"bonificacionmorenperiodo", Tipo::Monto, nullptr, false, true},
  {"noamorvencidas", Tipo::Entero, "%li", false, false},
  {"saldovencidomenoravencido", Tipo::Monto, nullptr, false, true},
  {"saldovencidomayoravencido", Tipo::Monto, nullptr, false, true},
  {"fechaultamorpagada", Tipo::Fecha, "%.10s", false, false},
  {"tipoprestamoid", Tipo::Texto, "%3s", false, false},
  {"montoprestamo", Tipo::Monto, nullptr, false, true},
  {"fechavencimiento", Tipo::Fecha, "%.10s", false, false},
  {"tantos", Tipo::Entero, "%li", false, false},
  {"depositogarantia", Tipo::Monto, nullptr, false, true},
  {"tasanormal", Tipo::Monto, nullptr, false, true},
  {"tasamoratoria", Tipo::Monto, nullptr, false, true},
  {"nombre", Tipo::Texto, "%s", true, false},
  {"calle", Tipo::Texto, "%s", true, false},
  {"numero", Tipo::Texto, "%s", true, false},
  {"colonia", Tipo::Texto, "%s", true, false},
  {"comunidad", Tipo::Texto, "%s", true, false},
  {"codpostal", Tipo::Entero, "%li", false, false},
  {"ciudad", Tipo::Texto, "%s", true, false},
  {"ultimoabono", Tipo::Fecha, "%.10s", false, false},
  {"diastraspasoavencida", Tipo::Entero, "%li", false, false},
  {"ultimoabonointeres", Tipo::Fecha, "%.10s", false, false},
  {"noamortizaciones", Tipo::Entero, "%li", false, false},
  {"fechaotorga", Tipo::Fecha, "%10.10s", false, false},
  {"finalidad", Tipo::Texto, "%s", true, false},
  {"diasrestantes", Tipo::Entero, "%li", false, false},
  {"periodo", Tipo::Monto, nullptr, false, false},
  {"interesdevmormenor", Tipo::Monto, nullptr, false, false},
  {"interesdevmormayor", Tipo::Monto, nullptr, false, false},
  {"condicionpago", Tipo::Texto, "%s", true, false},
};
// clang-format on
constexpr int kNumColumnas = sizeof kColumnas / sizeof kColumnas[0];

// An amount in millionths, read exactly from the server's text (commas
// ignored): "-12,000.5" is -12000500000.
long long millonesimas(const char* texto) {
  bool negativo = false;
  long long entero = 0, fraccion = 0;
  int decimales = 0;
  bool enFraccion = false;
  for (const char* c = texto; *c; ++c) {
    if (*c == '-')
      negativo = true;
    else if (*c == '.')
      enFraccion = true;
    else if (std::isdigit(static_cast<unsigned char>(*c))) {
      // Digits after the sixth decimal are dropped, not rounded: "1.2345678" gives 1234567.
      if (!enFraccion)
        entero = entero * 10 + (*c - '0');
      else if (decimales < 6)
        fraccion = fraccion * 10 + (*c - '0'), ++decimales;
    }
  }
  // Pads to six decimals, so the 5 of "0.5" becomes 500000 millionths rather than 5.
  for (; decimales < 6; ++decimales) fraccion *= 10;
  const long long valor = entero * 1000000 + fraccion;
  // The sign goes on last: in "-0.5" the whole part is 0 and could not carry it.
  return negativo ? -valor : valor;
}

// Millionths written as "%f" writes them: six decimals, no separators.
std::string seisDecimales(long long valor) {
  // Negated as unsigned because the lowest long long has no positive counterpart. The sign is
  // written apart, or -500000 would lose it in the quotient 0.
  const unsigned long long absoluto = valor < 0 ? -static_cast<unsigned long long>(valor) : valor;
  char texto[40];
  std::snprintf(texto, sizeof texto, "%s%llu.%06llu", valor < 0 ? "-" : "", absoluto / 1000000,
                absoluto % 1000000);
  return texto;
}

// A date as dd/mm/yyyy from the server's yyyy-mm-dd; one blank for none.
std::string fecha(const char* texto) {
  if (std::strlen(texto) < 10) return " ";
  // A digit in fifth place means the text is not year-first, and it is returned as it came:
  // "15/03/2024" has a 3 there, while "2024-03-15" has a dash and is turned round.
  if (!std::isdigit(static_cast<unsigned char>(texto[4])))
    return std::string(texto + 8, 2) + "/" + std::string(texto + 5, 2) + "/" + std::string(texto, 4);
  return texto;
}

std::string formatea(const char* formato, const std::string& valor) {
  // This first call only measures, so a long text is not cut; the extra byte below takes the
  // terminator and is then trimmed off. The format must hold exactly one string conversion.
  const int largo = std::snprintf(nullptr, 0, formato, valor.c_str());
  std::string texto(static_cast<size_t>(largo) + 1, '\0');
  std::snprintf(texto.data(), texto.size(), formato, valor.c_str());
  texto.resize(static_cast<size_t>(largo));
  return texto;
}

std::string campo(const Columna& columna, const char* valor) {
  switch (columna.tipo) {
    case Tipo::Monto:
      return seisDecimales(millonesimas(valor));
    case Tipo::Entero: {
      char texto[32];
      // An empty cell reads as 0, so "%5li" prints four blanks and a 0.
      std::snprintf(texto, sizeof texto, columna.formato, std::strtol(valor, nullptr, 10));
      return texto;
    }
    case Tipo::Fecha:
      return formatea(columna.formato, fecha(valor));
    case Tipo::Texto:
      break;
  }
  // Padding comes before quoting, so the blanks fall inside the quotes: "123" under "%15s" gets
  // twelve of them.
  const std::string texto = formatea(columna.formato, valor);
  if (columna.comillas) return "\"" + std::string(csvEntreComillas(texto.c_str()).text()) + "\"";
  return csvLibre(texto.c_str()).text();
}

}  // namespace

void escribePrecorte(std::FILE* archivo, const PGresult* filas) {
  for (int c = 0; c < kNumColumnas; ++c) std::fprintf(archivo, c ? ",%s" : "%s", kColumnas[c].titulo);
  std::fputc('\n', archivo);
  long long totales[kNumColumnas] = {};
  // A null result still gives the header and a line of zero totals.
  const int numFilas = filas ? PQntuples(filas) : 0;
  const int leidas = filas ? PQnfields(filas) : 0;
  for (int f = 0; f < numFilas; ++f) {
    for (int c = 0; c < kNumColumnas; ++c) {
      // A column the result lacks is treated like a NULL, for which PQgetvalue returns an empty
      // string.
      const char* valor = c < leidas ? PQgetvalue(filas, f, c) : "";
      if (kColumnas[c].total) totales[c] += millonesimas(valor);
      std::fprintf(archivo, c ? ",%s" : "%s", campo(kColumnas[c], valor).c_str());
    }
    std::fputc('\n', archivo);
  }
  // The totals stand at their columns' positions, up to the last of them.
  std::string linea;
  // 27 is the position of tasamoratoria, the last column marked as a total, so a total placed
  // beyond it needs a higher bound. The first is at position 8, so the line opens with eight
  // commas.
  for (int c = 0; c <= 27; ++c) {
    if (c) linea += ',';
    if (kColumnas[c].total) linea += seisDecimales(totales[c]);
  }
  std::fprintf(archivo, "%s\n", linea.c_str());
}
