#include "import/lectura.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <unordered_map>

#include "foundation/date.h"
#include "foundation/dinero.h"
#include "foundation/engine.h"
#include "foundation/utf8.h"

namespace {

// A line holds what the other systems' 512-byte buffers hold.
constexpr std::size_t kMaximoCaracteres = 511;
// The largest amount a column of the books holds (numeric(14,2)).
const Dinero kImporteMaximo = Dinero::deCentavos(99999999999999);
// Some editors start a UTF-8 file with this mark; it is no part of the data.
const std::string kMarcaDeOrden = "\xEF\xBB\xBF";

// clang-format off
const Disposicion kDisposiciones[] = {
  {6,  ',',  true,  3,  -1,  4,  2, false, -1}, // credit on your word
  {5,  ',',  false, 4,  -1,  3, -1, true,  -1}, // cash movements
  {11, ',',  false, -1, -1, -1, -1, false, -1}, // group applications: the server reads them
  {7,  ',',  false, 2,   5,  3,  6, true,   4}, // referenced payments
  {6,  '\t', false, -1, -1, -1, -1, false, -1}, // blacklist: the server reads it
};
// clang-format on

std::string recorta(const std::string& texto) {
  const auto inicio = texto.find_first_not_of(" \t\r");
  if (inicio == std::string::npos) return "";
  return texto.substr(inicio, texto.find_last_not_of(" \t\r") - inicio + 1);
}

// The other systems write ISO-8859-1 as often as UTF-8: a line that is not
// UTF-8 is taken as the former.
std::string comoUtf8(const std::string& linea) {
  if (textoValido(linea)) return linea;
  std::string salida;
  for (const char c : linea) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      salida += c;
    } else {
      salida += static_cast<char>(0xC0 | (byte >> 6));
      salida += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return salida;
}

std::string enLinea(int numero, const std::string& razon) {
  return "Línea " + std::to_string(numero) + ": " + razon;
}

const char* const kConNulo = "contiene un caracter nulo";
bool conNulo(const std::string& linea) { return linea.find('\0') != std::string::npos; }

// What makes a line unusable before its fields are looked at.
std::string faltaDeLinea(const std::string& linea) {
  if (conNulo(linea)) return kConNulo;
  if (cuentaCaracteres(linea) > kMaximoCaracteres)
    return "tiene más de " + std::to_string(kMaximoCaracteres) + " caracteres";
  return "";
}

// How many fields a line holds by its format's separator.
int cuentaCampos(const std::string& linea, char separador) {
  return 1 + static_cast<int>(std::count(linea.begin(), linea.end(), separador));
}

// A line with fewer or more fields than its format would have them
// shifted or dropped: an unquoted "1,500.00" would post 1.00.
std::string faltaDeForma(const std::string& linea, const Disposicion& d) {
  const int hay = cuentaCampos(linea, d.separador);
  if (hay == d.campos || (d.restoEnUltimo && hay > d.campos)) return "";
  return "tiene " + std::to_string(hay) + " campos y el formato pide " + std::to_string(d.campos);
}

// An amount the books cannot hold is refused here, where its line is known.
std::string faltaDeImporte(const std::string& campo) {
  Dinero importe;
  if (!leeImporte(campo, importe)) return "el importe \"" + recorta(campo) + "\" no es un número";
  if (importe > kImporteMaximo || -importe > kImporteMaximo)
    return "el importe \"" + recorta(campo) + "\" pasa del máximo de 999,999,999,999.99";
  return "";
}

// What the posting would misread or drop in a line the program reads.
std::string faltaDeCampos(const std::string& linea, const std::vector<std::string>& campos,
                          const Disposicion& d) {
  if (recorta(linea).empty()) return "está vacía";
  const std::string forma = faltaDeForma(linea, d);
  if (!forma.empty()) return forma;
  if (d.exigePrimero && campos[0].empty()) return "le falta el primer campo";
  if (d.importe >= 0 && recorta(campos[d.importe]).empty()) return "le falta el importe";
  for (const int campo : {d.importe, d.importeOpcional}) {
    if (campo < 0 || recorta(campos[campo]).empty()) continue;
    const std::string falta = faltaDeImporte(campos[campo]);
    if (!falta.empty()) return falta;
  }
  std::string iso;
  if (d.fecha >= 0 && !leeFecha(campos[d.fecha], iso))
    return "la fecha \"" + recorta(campos[d.fecha]) + "\" no es una fecha";
  static const std::regex entero("[0-9]{1,9}");
  if (d.entero >= 0 && !std::regex_match(recorta(campos[d.entero]), entero))
    return "\"" + recorta(campos[d.entero]) + "\" no es un número entero";
  return "";
}

// A line posted twice is money moved twice: the same line, or the same
// bank reference, may appear once in a file.
class Repetidas {
public:
  explicit Repetidas(const Disposicion& d) : disposicion(d) {}
  std::string revisa(int numero, const std::string& linea, const std::vector<std::string>& campos) {
    const auto previa = lineas.emplace(recorta(linea), numero);
    if (!previa.second) return "repite la línea " + std::to_string(previa.first->second);
    if (disposicion.referenciaUnica < 0) return "";
    const std::string referencia = recorta(campos[static_cast<std::size_t>(disposicion.referenciaUnica)]);
    if (referencia.empty()) return "";
    const auto otra = referencias.emplace(referencia, numero);
    if (otra.second) return "";
    return "la referencia bancaria " + referencia + " ya está en la línea " +
           std::to_string(otra.first->second);
  }

private:
  const Disposicion& disposicion;
  std::unordered_map<std::string, int> lineas;
  std::unordered_map<std::string, int> referencias;
};

}  // namespace

bool seLeePorLineas(Formato formato) {
  return formato == Formato::CreditoPalabra || formato == Formato::MovimientosCaja ||
         formato == Formato::PagosReferenciados;
}

const Disposicion& disposicionDe(Formato formato) { return kDisposiciones[static_cast<int>(formato)]; }

std::vector<std::string> separaCampos(const std::string& linea, Formato formato) {
  const Disposicion& d = disposicionDe(formato);
  std::vector<std::string> campos(static_cast<std::size_t>(d.campos));
  std::size_t inicio = 0;
  for (int k = 0; k < d.campos && inicio <= linea.size(); ++k) {
    const bool ultimo = k == d.campos - 1;
    const std::size_t coma = ultimo && d.restoEnUltimo ? std::string::npos : linea.find(',', inicio);
    campos[k] = linea.substr(inicio, coma == std::string::npos ? std::string::npos : coma - inicio);
    if (coma == std::string::npos) break;
    inicio = coma + 1;
  }
  return campos;
}

std::string movimientoParaServidor(const LineaLeida& linea) {
  const Disposicion& d = disposicionDe(Formato::MovimientosCaja);
  const auto& c = linea.campos;
  Dinero importe;
  std::string fecha;
  leeImporte(c[static_cast<std::size_t>(d.importe)], importe);
  leeFecha(c[static_cast<std::size_t>(d.fecha)], fecha);
  return std::to_string(linea.numero) + "," + c[0] + "," + c[1] + "," + c[2] + "," + fecha + "," +
         importe.sql() + "\n";
}

std::string pagoParaServidor(const LineaLeida& linea) {
  const Disposicion& d = disposicionDe(Formato::PagosReferenciados);
  const auto& c = linea.campos;
  Dinero importe;
  Dinero cargos;
  std::string fecha;
  leeImporte(c[static_cast<std::size_t>(d.importe)], importe);
  leeImporte(c[static_cast<std::size_t>(d.importeOpcional)], cargos);
  leeFecha(c[static_cast<std::size_t>(d.fecha)], fecha);
  return std::to_string(linea.numero) + "," + c[0] + "," + c[1] + "," + importe.sql() + "," + fecha + "," +
         c[4] + "," + cargos.sql() + "," +
         std::to_string(std::atol(c[static_cast<std::size_t>(d.entero)].c_str())) + "\n";
}

std::string listaRenglones(const std::vector<std::string>& errores) {
  constexpr std::size_t kMostrados = 20;
  std::string texto;
  for (std::size_t i = 0; i < errores.size() && i < kMostrados; ++i) texto += (i ? "\n" : "") + errores[i];
  if (errores.size() > kMostrados) texto += "\n... y " + std::to_string(errores.size() - kMostrados) + " más";
  return texto;
}

bool leeImporte(const std::string& texto, Dinero& importe) {
  const std::string numero = recorta(texto);
  static const std::regex forma(R"([-+]?([0-9]+(\.[0-9]{0,2})?|\.[0-9]{1,2}))");
  if (!std::regex_match(numero, forma)) return false;
  importe = Dinero::deTexto(numero);
  return true;
}

bool leeFecha(const std::string& texto, std::string& iso) {
  const std::string t = recorta(texto);
  static const std::regex forma(R"([0-9]{2}/[0-9]{2}/[0-9]{4}|[0-9]{4}-[0-9]{2}-[0-9]{2})");
  if (!std::regex_match(t, forma)) return false;
  const date fecha(t.c_str());
  if (!fecha.valid() || fecha.year() < 1900) return false;
  iso = fecha.AsChar();
  return true;
}

ArchivoLeido leeTextoImportado(const std::string& conMarca, Formato formato) {
  ArchivoLeido leido;
  const std::string texto = conMarca.compare(0, kMarcaDeOrden.size(), kMarcaDeOrden) == 0
                                ? conMarca.substr(kMarcaDeOrden.size())
                                : conMarca;
  if (texto.empty()) {
    leido.errores.push_back("El archivo está vacío");
    return leido;
  }
  // A line ends at a line feed; the carriage return before it stays.
  std::vector<std::string> lineas;
  for (std::size_t inicio = 0;;) {
    const std::size_t fin = texto.find('\n', inicio);
    lineas.push_back(texto.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio));
    if (fin == std::string::npos) break;
    inicio = fin + 1;
  }
  const bool conSaltoFinal = texto.back() == '\n';
  const Disposicion& d = disposicionDe(formato);
  Repetidas repetidas(d);
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    const int numero = static_cast<int>(i) + 1;
    const bool final = conSaltoFinal && i + 1 == lineas.size();
    const std::string linea = comoUtf8(lineas[i]);
    if (!seLeePorLineas(formato)) {
      // The server reads these lines, at any length; a wrong field count
      // is named here rather than in the server's words.
      std::string falta = conNulo(linea) ? kConNulo : "";
      if (falta.empty() && !final) falta = faltaDeForma(linea, d);
      if (falta.empty() && !final && formato == Formato::SolicitudesGrupales)
        falta = repetidas.revisa(numero, linea, {});
      if (!falta.empty()) leido.errores.push_back(enLinea(numero, falta));
      leido.contenido += linea + (i + 1 == lineas.size() ? "" : "\n");
      continue;
    }
    std::string falta = faltaDeLinea(linea);
    std::vector<std::string> campos = separaCampos(linea, formato);
    if (falta.empty() && !final) falta = faltaDeCampos(linea, campos, d);
    if (falta.empty() && !final) falta = repetidas.revisa(numero, linea, campos);
    if (!falta.empty()) leido.errores.push_back(enLinea(numero, falta));
    leido.lineas.push_back({numero, std::move(campos), final});
  }
  return leido;
}

ArchivoLeido leeArchivoImportado(const std::string& ruta, Formato formato) {
  std::ifstream archivo(ruta, std::ios::binary);
  if (!archivo) throw ErrorTexto("No se puede abrir el archivo " + ruta);
  const std::string texto((std::istreambuf_iterator<char>(archivo)), std::istreambuf_iterator<char>());
  if (archivo.bad()) throw ErrorTexto("No se pudo leer el archivo " + ruta);
  return leeTextoImportado(texto, formato);
}
