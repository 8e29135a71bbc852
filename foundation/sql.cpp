#include "foundation/sql.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "foundation/conexiones.h"
#include "foundation/engine.h"
#include "foundation/utf8.h"

const char* const mensajeTextoNoValido = "El texto contiene caracteres no válidos";

std::string textoDeParametro(const std::string& texto) {
  if (!textoValido(texto)) throw ErrorTexto(mensajeTextoNoValido);
  return texto;
}

std::string escapaTexto(const std::string& texto) {
  // A NUL would end the text early on the server; bad UTF-8 would be refused
  // there. Either is the user's input, never a programming error.
  if (!textoValido(texto)) throw ErrorTexto(mensajeTextoNoValido);
  PGconn* c = connEnUso();
  if (!c) c = conn;
  if (c) {
    std::vector<char> buffer(2 * texto.size() + 1);
    int error = 0;
    PQescapeStringConn(c, buffer.data(), texto.data(), texto.size(), &error);
    if (error) throw ErrorTexto(mensajeTextoNoValido);
    return buffer.data();
  }
  // Without a connection the server's standard_conforming_strings rule applies:
  // only the quote needs doubling.
  std::string escapado;
  for (char ch : texto) {
    if (ch == '\'') escapado += '\'';
    escapado += ch;
  }
  return escapado;
}

namespace {

// The exact decimal a number argument of %m stands for: a double as the
// decimal it was typed or computed as.
Decimal exacto(const SqlArg& arg) {
  switch (arg.tipo) {
    case SqlArg::Tipo::Exacto:
      return arg.exacto;
    case SqlArg::Tipo::Real:
      return Decimal::deReal(arg.real);
    default:
      return Decimal(arg.entero, 0);
  }
}

template <typename T>
std::string conFormato(const std::string& directiva, T valor) {
  const int n = std::snprintf(nullptr, 0, directiva.c_str(), valor);
  if (n < 0) throw std::logic_error("formato de sentencia no valido");
  std::string texto(static_cast<size_t>(n), '\0');
  std::snprintf(texto.data(), texto.size() + 1, directiva.c_str(), valor);
  return texto;
}

// What a trace line shows in place of a secret.
constexpr char kSecretoOculto[] = "********";

}  // namespace

std::string formatSql(const char* formato, std::initializer_list<SqlArg> args, Lector lector) {
  std::string sentencia;
  auto siguiente = args.begin();
  for (const char* p = formato; *p; ++p) {
    if (*p != '%') {
      sentencia += *p;
      continue;
    }
    if (p[1] == '%') {
      sentencia += '%';
      ++p;
      continue;
    }
    // Flags, width and precision are kept; length modifiers are replaced by
    // the one that matches the typed value.
    std::string directiva = "%";
    ++p;
    while (*p && std::strchr("-+ #0123456789.", *p)) directiva += *p++;
    while (*p && std::strchr("hlLqjzt", *p)) ++p;
    const char conversion = *p;
    if (!conversion) throw std::logic_error("formato de sentencia incompleto");
    if (siguiente == args.end()) throw std::logic_error("faltan argumentos de la sentencia");
    const SqlArg& arg = *siguiente++;

    const bool esReal = std::strchr("feEgGF", conversion) != nullptr;
    const bool esEntero = std::strchr("diuxXoc", conversion) != nullptr;
    if (conversion == 's' && arg.secreto && lector != Lector::Servidor) {
      sentencia += kSecretoOculto;
    } else if (conversion == 's' && arg.tipo == SqlArg::Tipo::Texto) {
      const std::string texto = formateaTexto(directiva, arg.texto);
      sentencia += lector == Lector::Traza ? texto : escapaTexto(texto);
    } else if (esEntero && arg.tipo == SqlArg::Tipo::Entero) {
      directiva += conversion == 'c' ? std::string("c") : std::string("ll") + conversion;
      sentencia += conversion == 'c' ? conFormato(directiva, static_cast<int>(arg.entero))
                                     : conFormato(directiva, arg.entero);
    } else if (conversion == 'm' && arg.tipo == SqlArg::Tipo::Monto) {
      sentencia += arg.monto < Dinero() ? "(" + arg.monto.sql() + ")" : arg.monto.sql();
    } else if (conversion == 'm' && arg.tipo != SqlArg::Tipo::Texto) {
      const std::string texto = exacto(arg).sql();
      sentencia += texto[0] == '-' ? "(" + texto + ")" : texto;
    } else if (esReal && (arg.tipo == SqlArg::Tipo::Real || arg.tipo == SqlArg::Tipo::Entero)) {
      const double valor = arg.tipo == SqlArg::Tipo::Real ? arg.real : static_cast<double>(arg.entero);
      sentencia += conFormato(directiva + conversion, valor);
    } else {
      throw std::logic_error(std::string("argumento de tipo incorrecto para %") + conversion);
    }
  }
  if (siguiente != args.end()) throw std::logic_error("sobran argumentos de la sentencia");
  return sentencia;
}
