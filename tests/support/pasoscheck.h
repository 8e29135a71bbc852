#ifndef TESTS_SUPPORT_PASOSCHECK_H
#define TESTS_SUPPORT_PASOSCHECK_H

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/cuentasencatalogo.h"
#include "support/mensajecheck.h"

// One rule of a record's Check: the message it refuses with, and the
// correction that lets the record past it.
template <class R>
struct PasoCheck {
  const char* mensaje;
  std::function<void(R&)> corrige;
};

template <class R>
using PasosCheck = std::vector<PasoCheck<R>>;

template <class R>
PasoCheck<R> asignaTexto(const char* mensaje, void (R::*set)(const char*), const char* valor) {
  return {mensaje, [set, valor](R& r) { (r.*set)(valor); }};
}

// An account that must be given and must take postings: left as a roll-up
// account it is refused as missing, then as not taking postings.
template <class R>
void exigeCuenta(PasosCheck<R>& pasos, const char* falta, const char* noAfectable,
                 void (R::*set)(const char*)) {
  pasos.push_back(asignaTexto(falta, set, kAcum));
  pasos.push_back(asignaTexto(noAfectable, set, kAfec));
}

// Each correction uncovers the next rule, in order; the last leaves none.
template <class R>
void revisaEnOrden(R& r, const PasosCheck<R>& pasos) {
  for (const PasoCheck<R>& paso : pasos) {
    ASSERT_EQ(mensajeDeCheck(r), paso.mensaje);
    paso.corrige(r);
  }
  EXPECT_EQ(mensajeDeCheck(r), "");
}

#endif
