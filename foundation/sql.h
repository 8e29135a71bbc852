#ifndef FOUNDATION_SQL_H
#define FOUNDATION_SQL_H

#include <fx.h>

#include <initializer_list>
#include <string>

#include "foundation/dinero.h"

// A password or other secret given to a statement: the statement carries it,
// its trace line (foundation/traza.h) shows a mask instead.
struct Secreto {
  const char* valor;
};

// One argument of a statement: a text (escaped before it is placed between
// quotes), a number (formatted from its typed value) or an amount of money
// (its exact cents) or an exact decimal, both through %m only.
class SqlArg {
public:
  enum class Tipo { Texto, Entero, Real, Monto, Exacto };

  SqlArg(const char* s) : tipo(Tipo::Texto), texto(s ? s : "") {}
  SqlArg(const std::string& s) : tipo(Tipo::Texto), texto(s) {}
  SqlArg(const FXString& s) : tipo(Tipo::Texto), texto(s.text()) {}
  SqlArg(Secreto s) : tipo(Tipo::Texto), texto(s.valor ? s.valor : ""), secreto(true) {}
  SqlArg(int n) : tipo(Tipo::Entero), entero(n) {}
  SqlArg(long n) : tipo(Tipo::Entero), entero(n) {}
  SqlArg(long long n) : tipo(Tipo::Entero), entero(n) {}
  SqlArg(unsigned n) : tipo(Tipo::Entero), entero(n) {}
  SqlArg(unsigned long n) : tipo(Tipo::Entero), entero(static_cast<long long>(n)) {}
  SqlArg(char c) : tipo(Tipo::Entero), entero(c) {}
  SqlArg(double x) : tipo(Tipo::Real), real(x) {}
  SqlArg(Dinero d) : tipo(Tipo::Monto), monto(d) {}
  SqlArg(Decimal d) : tipo(Tipo::Exacto), exacto(d) {}

  Tipo tipo;
  std::string texto;
  long long entero = 0;
  double real = 0.0;
  Dinero monto;
  Decimal exacto;
  bool secreto = false;
};

// Who reads the text built: the server gets every value escaped; a
// statement's trace line gets it as sent but each secret masked; any other
// trace line gets texts as they are, secrets masked.
enum class Lector { Servidor, TrazaDeSentencia, Traza };

// Builds a statement from a printf-style format. Every %s argument is escaped
// for the server (quotes and backslashes can never end the literal), numbers
// follow their own conversion; a text's width and precision count characters.
// An amount or an exact decimal goes with %m, written as a numeric literal
// of its exact digits ("1234.56", "0.333", a negative one in parentheses so
// no operator before it can join its sign); no other conversion takes them.
// A rate or a factor a record keeps as a double goes with %m too, as the
// decimal it was typed as (its fifteen significant digits: 1.125 is
// "1.125", 0.0000125 stays "0.0000125" where %f would send "0.000013").
// A text given to a numeric conversion, or the
// reverse, is a programming error and throws std::logic_error.
std::string formatSql(const char* formato, std::initializer_list<SqlArg> args,
                      Lector lector = Lector::Servidor);

template <typename... Args>
std::string sqlf(const char* formato, const Args&... args) {
  return formatSql(formato, {SqlArg(args)...});
}

// The text escaped for a single-quoted literal. A text with a NUL byte or
// that is not UTF-8 throws ErrorTexto with this message.
extern const char* const mensajeTextoNoValido;
std::string escapaTexto(const std::string& texto);

// A text sent as a parameter of a prepared statement, checked as a literal's
// text is: one that is not valid UTF-8 or holds a NUL throws the same way.
std::string textoDeParametro(const std::string& texto);

#endif
