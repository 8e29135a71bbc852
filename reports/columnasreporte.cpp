/*
 * Turns rows of raw text values into report lines, for the printed page and for a CSV sheet, from
 * one list of column descriptions. A row given to fila adds its totalled columns to two running
 * sums, the group's and the general one, before its lines are written. totales and totalGeneral
 * print those sums and set them back to zero, so they go after the rows they cover. Output ends in
 * linea and lineaCsv, which throw if the file reports an error.
 */
#include "reports/columnasreporte.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "foundation/camposcsv.h"
#include "foundation/utf8.h"
#include "reports/dialogoreporte.h"

namespace {

bool tiene(const ColumnaReporte& c, unsigned opcion) { return (c.opciones & opcion) != 0; }
bool enPagina(const ColumnaReporte& c) { return !tiene(c, kSoloCsv); }
bool enCsv(const ColumnaReporte& c) { return !tiene(c, kSoloPagina); }

// What goes on the page between a column and the one before it.
std::string separador(const ColumnaReporte& c) { return std::string(static_cast<size_t>(c.espacio), ' '); }

// "%-18s": padded to the width, never cut.
std::string relleno(int ancho) { return (ancho < 0 ? "%-" : "%") + std::to_string(std::abs(ancho)) + "s"; }

// "%-18.18s": padded and cut to the width.
std::string anchoTexto(int ancho) {
  const std::string numero = std::to_string(std::abs(ancho));
  return (ancho < 0 ? "%-" : "%") + numero + "." + numero + "s";
}

long long cantidad(const char* crudo) { return std::llround(std::strtod(crudo, nullptr)); }

// Pads with zeros up to the column's width and keeps a longer number whole: "42" gives "000042" at
// width 6 or -6.
std::string folio(const char* crudo, int ancho) {
  const std::string numero = std::to_string(cantidad(crudo));
  const size_t digitos = static_cast<size_t>(std::abs(ancho));
  return numero.size() < digitos ? std::string(digitos - numero.size(), '0') + numero : numero;
}

// The exact value with this many decimals, rounded once, half away from
// zero: the value over 10^(2 - decimales) taken to cents is the value in
// units of the last decimal.
std::string conDecimales(const char* crudo, int decimales) {
  // With "12.34567" and 4 decimals, dividing by 0.01 gives 1234.567, which rounds to 123457 cents
  // and splits below into "12" and "3457".
  const long long unidades = Dinero::redondea(Decimal::deTexto(crudo), Decimal(1, decimales - 2)).centavos();
  long long escala = 1;
  for (int i = 0; i < decimales; ++i) escala *= 10;
  const std::string fraccion = std::to_string(std::llabs(unidades) % escala);
  // The sign is written apart because integer division loses it: -50 at 2 decimals splits into 0
  // and 50, hence "-0.50".
  return (unidades < 0 ? "-" : "") + std::to_string(std::llabs(unidades) / escala) + "." +
         std::string(static_cast<size_t>(decimales) - fraccion.size(), '0') + fraccion;
}

// A total as its column shows it: a count stays a count.
std::string textoTotal(const ColumnaReporte& c, Dinero suma) {
  // Sums are held as money even for counts, so a count of 12 is 1200 cents and is divided back.
  return c.formato == Formato::Cantidad ? std::to_string(suma.centavos() / 100) : suma.texto();
}

}  // namespace

std::vector<std::string> valoresDe(const Resultado& r, int fila) {
  std::vector<std::string> valores;
  for (int c = 0; c < PQnfields(r.get()); ++c) valores.emplace_back(columna(r, fila, c));
  return valores;
}

// The sums are sized from this->columnas because the parameter of the same name has already been
// moved from; columnas must therefore stay declared ahead of them in the class. The report is kept
// by address and must outlive the writer.
EscritorReporte::EscritorReporte(std::vector<ColumnaReporte> columnas, Reporte& reporte, FILE* texto,
                                 const char* rutaTexto, FILE* csv, const char* rutaCsv)
    : columnas(std::move(columnas)),
      sumas(this->columnas.size()),
      generales(this->columnas.size()),
      reporte(&reporte),
      texto(texto),
      rutaTexto(rutaTexto),
      csv(csv),
      rutaCsv(rutaCsv) {}

// For a sheet with no page: the null reporte makes linea return at once, while rows still add to
// the totals.
EscritorReporte::EscritorReporte(std::vector<ColumnaReporte> columnas, FILE* csv, const char* rutaCsv)
    : columnas(std::move(columnas)),
      sumas(this->columnas.size()),
      generales(this->columnas.size()),
      reporte(nullptr),
      texto(nullptr),
      rutaTexto(""),
      csv(csv),
      rutaCsv(rutaCsv) {}

std::string EscritorReporte::celdaPagina(const ColumnaReporte& c, const std::string& valor) const {
  // A number or an amount is never cut: a digit less would show another one.
  if (c.formato != Formato::Texto && c.formato != Formato::Fecha)
    return tiene(c, kSinRelleno) ? valor : formateaTexto(relleno(c.ancho), valor);
  // At width -5, "Hernandez" gives "Herna" and "Ana" gets two blanks after it. With kSinRelleno
  // text is only cut, and a width of 0 then means no limit.
  if (!tiene(c, kSinRelleno)) return formateaTexto(anchoTexto(c.ancho), valor);
  return c.ancho == 0 ? valor : formateaTexto("%." + std::to_string(std::abs(c.ancho)) + "s", valor);
}

std::string EscritorReporte::encabezados() const {
  std::string linea;
  for (const ColumnaReporte& c : columnas) {
    if (!enPagina(c)) continue;
    if (!linea.empty()) linea += separador(c);
    linea +=
        formateaTexto(relleno(tiene(c, kEncabezadoIzquierda) ? -std::abs(c.ancho) : c.ancho), c.encabezado);
  }
  // On a line of blanks find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole line
  // is erased.
  linea.erase(linea.find_last_not_of(' ') + 1);
  return linea;
}

void EscritorReporte::encabezadosCsv(bool entreComillas) {
  std::string linea;
  for (const ColumnaReporte& c : columnas) {
    if (!enCsv(c)) continue;
    if (!linea.empty()) linea += ',';
    linea += entreComillas ? "\"" + std::string(csvEntreComillas(c.encabezado).text()) + "\""
                           : std::string(csvLibre(c.encabezado).text());
  }
  lineaCsv(linea);
}

std::string EscritorReporte::valorPagina(const ColumnaReporte& c, const char* crudo) const {
  switch (c.formato) {
    case Formato::Fecha:
      return fechaDMY(crudo).text();
    case Formato::Dinero:
      return Dinero::deTexto(crudo).texto();
    case Formato::Cantidad:
      return std::to_string(cantidad(crudo));
    case Formato::Tasa:
      return conDecimales(crudo, 2);
    case Formato::Folio:
      return folio(crudo, c.ancho);
    case Formato::Seis:
      return Dinero::deTexto(crudo).sql() + "0000";
    case Formato::Cuatro:
      // An empty value stays blank here, whereas an empty Cantidad prints as 0.
      return *crudo == '\0' ? "" : conDecimales(crudo, 4);
    case Formato::Texto:
      break;
  }
  return crudo;
}

// A bare amount keeps six decimals, as the spreadsheets were always written;
// a quoted one is written as the page shows it.
std::string EscritorReporte::celdaCsv(const ColumnaReporte& c, const std::string& crudo) const {
  std::string valor;
  if (c.formato == Formato::Dinero && tiene(c, kDosDecimales))
    valor = Dinero::deTexto(crudo).sql();
  else if ((c.formato == Formato::Dinero && !tiene(c, kComillas)) || c.formato == Formato::Seis)
    valor = Dinero::deTexto(crudo).sql() + "0000";
  else if (c.formato == Formato::Tasa && !tiene(c, kComillas))
    valor = conDecimales(crudo.c_str(), 6);
  else if (c.formato == Formato::Folio)
    valor = std::to_string(cantidad(crudo.c_str()));
  else
    valor = valorPagina(c, crudo.c_str());
  // Padding and indent go on the formatted value; the enclosing quotes come last, so they stay
  // outside the width.
  if (c.anchoCsv != 0) valor = formateaTexto(relleno(c.anchoCsv), valor);
  valor.insert(0, static_cast<size_t>(c.sangriaCsv), ' ');
  // First, however it is padded, so the spreadsheet keeps the rest as text.
  if (tiene(c, kApostrofo)) valor = "'" + valor;
  if (tiene(c, kComillas)) return "\"" + std::string(csvEntreComillas(valor.c_str()).text()) + "\"";
  return csvLibre(valor.c_str()).text();
}

void EscritorReporte::fila(const Resultado& r, int i, bool alCsv) {
  filaDe([&](int fuente) { return columna(r, i, fuente); }, alCsv);
}

void EscritorReporte::fila(const std::vector<std::string>& crudos, bool alCsv) {
  // at() throws std::out_of_range if a column's fuente lies past the end of the vector.
  filaDe([&](int fuente) { return crudos.at(static_cast<size_t>(fuente)).c_str(); }, alCsv);
}

std::string EscritorReporte::lineaDe(const std::vector<std::string>& crudos) const {
  return paginaDe([&](int fuente) { return crudos.at(static_cast<size_t>(fuente)).c_str(); });
}

std::string EscritorReporte::paginaDe(const std::function<const char*(int)>& valor) const {
  std::string pagina;
  // A blank first cell still takes its place.
  bool primera = true;
  for (const ColumnaReporte& c : columnas) {
    if (!enPagina(c)) continue;
    if (!primera) pagina += separador(c);
    primera = false;
    pagina += celdaPagina(c, valorPagina(c, c.fuente < 0 ? "" : valor(c.fuente)));
  }
  return pagina;
}

// For a page column valor is called twice, here and again in paginaDe, so it must give the same
// text both times.
void EscritorReporte::filaDe(const std::function<const char*(int)>& valor, bool alCsv) {
  std::string hoja;
  bool primeraHoja = true;
  for (size_t k = 0; k < columnas.size(); ++k) {
    const ColumnaReporte& c = columnas[k];
    const char* crudo = c.fuente < 0 ? "" : valor(c.fuente);
    // Adds the raw value, not the formatted cell, and before asking where the column is shown, so
    // one left off the page or the sheet still totals.
    if (tiene(c, kTotaliza)) {
      sumas[k] += Dinero::deTexto(crudo);
      generales[k] += Dinero::deTexto(crudo);
    }
    if (enCsv(c)) {
      if (!primeraHoja) hoja += ',';
      primeraHoja = false;
      hoja += celdaCsv(c, crudo);
    }
  }
  linea(paginaDe(valor));
  if (alCsv) lineaCsv(hoja);
}

void EscritorReporte::linea(const std::string& texto) {
  if (!reporte) return;
  reporte->Imprime(this->texto, texto.c_str());
  revisa(this->texto, rutaTexto);
}

// Closes a group: its sums restart from zero, while generales keeps running for totalGeneral.
void EscritorReporte::totales(const char* etiqueta, bool izquierda, bool alCsv) {
  lineaTotales(sumas, etiqueta, izquierda, alCsv);
  for (Dinero& s : sumas) s = Dinero();
}

// Clears the group sums too, so rows not yet closed by totales do not carry over into the next
// group.
void EscritorReporte::totalGeneral(const char* etiqueta, bool izquierda, bool alCsv) {
  lineaTotales(generales, etiqueta, izquierda, alCsv);
  for (Dinero& s : generales) s = Dinero();
  for (Dinero& s : sumas) s = Dinero();
}

// Prints totals that a row of the result already holds. The group sums are dropped unprinted,
// while generales keeps what the rows added. A totalled column needs a fuente of 0 or more, as it
// is read directly.
void EscritorReporte::totalesDe(const Resultado& r, int i, const char* etiqueta, bool izquierda, bool alCsv) {
  std::vector<Dinero> montos(columnas.size());
  for (size_t k = 0; k < columnas.size(); ++k)
    if (tiene(columnas[k], kTotaliza)) montos[k] = Dinero::deTexto(columna(r, i, columnas[k].fuente));
  lineaTotales(montos, etiqueta, izquierda, alCsv);
  for (Dinero& s : sumas) s = Dinero();
}

// One column marked kEtiquetaTotales is enough to hand the line to lineaTotalesEnColumna.
// Otherwise the label spreads over the page columns ahead of the first total.
void EscritorReporte::lineaTotales(const std::vector<Dinero>& montos, const char* etiqueta, bool izquierda,
                                   bool alCsv) {
  for (const ColumnaReporte& c : columnas)
    if (tiene(c, kEtiquetaTotales)) return lineaTotalesEnColumna(montos, etiqueta, izquierda, alCsv);
  std::string pagina, hoja;
  // Starts at -1 to cancel one gap too many: widths 10 and 20 with espacio 1 give -1 + 11 + 21 =
  // 31, which is 10 + 1 + 20.
  int anchoEtiqueta = -1;
  bool etiquetada = false;
  for (size_t k = 0; k < columnas.size(); ++k) {
    const ColumnaReporte& c = columnas[k];
    const bool suma = tiene(c, kTotaliza);
    if (enPagina(c)) {
      if (!suma && !etiquetada) {
        anchoEtiqueta += std::abs(c.ancho) + c.espacio;
      } else {
        // With no column before the first total there is no room for a label.
        if (!etiquetada && anchoEtiqueta >= 0) {
          pagina = formateaTexto(anchoTexto(izquierda ? -anchoEtiqueta : anchoEtiqueta), etiqueta);
          pagina += separador(c);
        } else if (etiquetada) {
          pagina += separador(c);
        }
        // From the first total on, each page column gets its own cell, blank if not totalled, so
        // later totals stay aligned.
        etiquetada = true;
        pagina += celdaPagina(c, suma ? textoTotal(c, montos[k]) : "");
      }
    }
    if (alCsv && enCsv(c)) {
      // The label takes the sheet's first cell, even if that column is totalled. Its quotes leave
      // hoja non-empty, so this test is true only once.
      const bool primera = hoja.empty();
      if (!primera) hoja += ',';
      if (primera)
        hoja += "\"" + std::string(csvEntreComillas(etiqueta).text()) + "\"";
      else if (suma)
        hoja += celdaCsv(c, montos[k].sql());
    }
  }
  // With no total on the page, the label gets the width of all the page columns.
  if (!etiquetada) pagina = formateaTexto(anchoTexto(izquierda ? -anchoEtiqueta : anchoEtiqueta), etiqueta);
  pagina.erase(pagina.find_last_not_of(' ') + 1);
  linea(pagina);
  if (alCsv) lineaCsv(hoja);
}

// Columns keep their places and the label is cut to the marked column's width, so totals may stand
// on either side of it. If that column is also totalled, the label wins.
void EscritorReporte::lineaTotalesEnColumna(const std::vector<Dinero>& montos, const char* etiqueta,
                                            bool izquierda, bool alCsv) {
  std::string pagina, hoja;
  // Flags are used because a first sheet cell without a total adds no text: testing hoja for
  // emptiness would then lose its comma.
  bool primeraPagina = true, primeraCsv = true;
  for (size_t k = 0; k < columnas.size(); ++k) {
    const ColumnaReporte& c = columnas[k];
    const bool rotulo = tiene(c, kEtiquetaTotales);
    const bool suma = tiene(c, kTotaliza);
    if (enPagina(c)) {
      if (!primeraPagina) pagina += separador(c);
      primeraPagina = false;
      if (rotulo)
        pagina += formateaTexto(anchoTexto(izquierda ? -std::abs(c.ancho) : std::abs(c.ancho)), etiqueta);
      else
        pagina += celdaPagina(c, suma ? textoTotal(c, montos[k]) : "");
    }
    if (alCsv && enCsv(c)) {
      if (!primeraCsv) hoja += ',';
      primeraCsv = false;
      if (rotulo)
        hoja += "\"" + std::string(csvEntreComillas(etiqueta).text()) + "\"";
      else if (suma)
        hoja += celdaCsv(c, montos[k].sql());
    }
  }
  pagina.erase(pagina.find_last_not_of(' ') + 1);
  linea(pagina);
  if (alCsv) lineaCsv(hoja);
}

// fin goes between the last cell and the line break on headings, rows and totals alike.
void EscritorReporte::lineaCsv(const std::string& linea) {
  if (!csv) return;
  std::fputs((linea + fin + "\n").c_str(), csv);
  revisa(csv, rutaCsv);
}

// The stream's error flag stays set until cleared, so an earlier failed write is also caught at
// the next line.
void EscritorReporte::revisa(FILE* f, const char* ruta) const {
  if (std::ferror(f))
    throw ErrorTexto(std::string("No se pudo escribir completo el archivo ") + ruta +
                     " (¿disco lleno?): el reporte no se generó.");
}
