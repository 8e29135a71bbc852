#ifndef TESTS_SUPPORT_MENSAJECHECK_H
#define TESTS_SUPPORT_MENSAJECHECK_H

#include <string>

#include "foundation/engine.h"

// The message a record's Check refuses it with; empty when it passes.
template <class R>
std::string mensajeDeCheck(const R& r) {
  try {
    r.Check();
    return "";
  } catch (const ErrorTexto& e) {
    return e.what();
  }
}

#endif
