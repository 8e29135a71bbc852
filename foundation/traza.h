#ifndef FOUNDATION_TRAZA_H
#define FOUNDATION_TRAZA_H

#include <string>

#include "foundation/sql.h"

// The program's trace on standard output: the statements it sends and the
// steps of a connection. Everything traced passes here, and a value given as
// `Secreto` is masked, so no password ever reaches the trace.

enum class FinDeLinea { Si, No };

void trazaTexto(const std::string& texto, FinDeLinea fin = FinDeLinea::Si);

// A trace line from a printf-style format, checked as sqlf checks it.
template <typename... Args>
void trazaf(const char* formato, const Args&... args) {
  trazaTexto(formatSql(formato, {SqlArg(args)...}, Lector::Traza));
}

// The statement sqlf builds, once its trace line is written: as sent, but
// with each secret masked.
template <typename... Args>
std::string sqlTrazada(const char* formato, const Args&... args) {
  trazaTexto(formatSql(formato, {SqlArg(args)...}, Lector::TrazaDeSentencia));
  return sqlf(formato, args...);
}

#endif
