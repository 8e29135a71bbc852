/*
 * Checks that six money amounts of a cActivo share one rounding and one sign rule. A table pairs a
 * setter with its getter and the message Check should throw, and one loop runs the rows. A row
 * starts from a fresh asset filled in by a helper, so the message caught can come only from the
 * amount under test.
 */
#include "accounting/activos.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/engine.h"

namespace {

// An asset every check accepts, so each case changes one amount alone.
cActivo activoCompleto() {
  cActivo a;
  a.setDepreciacionID(1);
  a.setActivoClave("V1");
  a.setActivoDescripcion("Camioneta");
  a.setLocalizacion("Matriz");
  a.setActivoNoSerie("3N1AB");
  a.setFecInicioDepConta(date(5, 3, 2024));
  a.setFecInicioDepFiscal(date(5, 3, 2024));
  a.setActDeduccionInme("N");
  a.setMonedaID("MN");
  return a;
}

// The amounts keep the cents they were given, rounded half up once, and a
// negative amount is refused by the cent, however small.
TEST(ActivoMontos, GuardaCentavosYRechazaNegativos) {
  using Setter = void (cActivo::*)(double);
  using Getter = double (cActivo::*)() const;
  struct Caso {
    Setter set;
    Getter get;
    const char* error;
  };
  const Caso casos[] = {
      {&cActivo::setActivo_Valor, &cActivo::getActivo_Valor, "El valor no puede ser negativo"},
      {&cActivo::setValorMercado, &cActivo::getValorMercado, "El valor de mercado no puede ser negativo"},
      {&cActivo::setActDepreAcumConta, &cActivo::getActDepreAcumConta,
       "La depreciación acumulada contable no puede ser negativo"},
      {&cActivo::setActDepreAcumFiscal, &cActivo::getActDepreAcumFiscal,
       "La tasa de depreciacion acumulada fiscal no puede ser negativa"},
      {&cActivo::setActMonMaxDeduFiscal, &cActivo::getActMonMaxDeduFiscal,
       "El monto maximo de deduccion fiscal no puede ser negativo"},
      {&cActivo::setMontoOriginal, &cActivo::getMontoOriginal, "El monto origial no puede ser negativo"},
  };
  for (const Caso& c : casos) {
    cActivo a = activoCompleto();
    (a.*c.set)(1234567.125);
    // The fraction .125 is exact in binary, so this is a true tie: half up gives .13, where
    // rounding to even would give .12.
    EXPECT_EQ((a.*c.get)(), 1234567.13);
    (a.*c.set)(0.004);
    // Under half a cent becomes 0, and Check accepts a zero amount.
    EXPECT_EQ((a.*c.get)(), 0.0);
    EXPECT_TRUE(a.Check());
    (a.*c.set)(-0.01);
    try {
      a.Check();
      // Reached when Check returns instead of throwing; the text tells which amount was let
      // through.
      ADD_FAILURE() << c.error;
    } catch (const ErrorTexto& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  }
}

}  // namespace
