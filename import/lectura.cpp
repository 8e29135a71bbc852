#include "import/lectura.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>

#include "foundation/date.h"
#include "foundation/dinero.h"
#include "foundation/engine.h"
#include "foundation/utf8.h"

namespace {

// A line holds what the other systems' 512-byte buffers hold.
constexpr std::size_t kMaximoCaracteres = 511;

// clang-format off
const Disposicion kDisposiciones[] = {
  {6, true,  3, -1, -1, false},  // credit on your word
  {5, false, 4, -1,  3, true},   // cash movements
  {0, false, -1, -1, -1, false}, // group applications: the server's
  {7, false, 2,  5,  3, true},   // referenced payments
  {0, false, -1, -1, -1, false}, // blacklist: the server's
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

// What the posting would misread or drop in a line the program reads.
std::string faltaDeCampos(const std::string& linea, const std::vector<std::string>& campos,
                          const Disposicion& d) {
  if (recorta(linea).empty()) return "está vacía";
  if (d.exigePrimero && campos[0].empty()) return "le falta el primer campo";
  double importe = 0;
  if (d.importe >= 0 && recorta(campos[d.importe]).empty()) return "le falta el importe";
  for (const int campo : {d.importe, d.importeOpcional}) {
    if (campo < 0 || recorta(campos[campo]).empty()) continue;
    if (!leeImporte(campos[campo], importe))
      return "el importe \"" + recorta(campos[campo]) + "\" no es un número";
  }
  std::string iso;
  if (d.fecha >= 0 && !leeFecha(campos[d.fecha], iso))
    return "la fecha \"" + recorta(campos[d.fecha]) + "\" no es una fecha";
  return "";
}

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

long long aCentavos(double importe) { return Dinero::deReal(importe).centavos(); }

std::string listaRenglones(const std::vector<std::string>& errores) {
  constexpr std::size_t kMostrados = 20;
  std::string texto;
  for (std::size_t i = 0; i < errores.size() && i < kMostrados; ++i) texto += (i ? "\n" : "") + errores[i];
  if (errores.size() > kMostrados) texto += "\n... y " + std::to_string(errores.size() - kMostrados) + " más";
  return texto;
}

bool leeImporte(const std::string& texto, double& importe) {
  std::string sinComas;
  for (const char c : recorta(texto))
    if (c != ',') sinComas += c;
  static const std::regex numero(R"([-+]?([0-9]+(\.[0-9]*)?|\.[0-9]+))");
  if (!std::regex_match(sinComas, numero)) return false;
  importe = std::strtod(sinComas.c_str(), nullptr);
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

ArchivoLeido leeTextoImportado(const std::string& texto, Formato formato) {
  ArchivoLeido leido;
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
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    const int numero = static_cast<int>(i) + 1;
    const bool final = conSaltoFinal && i + 1 == lineas.size();
    const std::string linea = comoUtf8(lineas[i]);
    if (!seLeePorLineas(formato)) {
      // The server reads these lines by its own rules, at any length.
      if (conNulo(linea)) leido.errores.push_back(enLinea(numero, kConNulo));
      leido.contenido += linea + (i + 1 == lineas.size() ? "" : "\n");
      continue;
    }
    std::string falta = faltaDeLinea(linea);
    std::vector<std::string> campos = separaCampos(linea, formato);
    if (falta.empty() && !final) falta = faltaDeCampos(linea, campos, disposicionDe(formato));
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
