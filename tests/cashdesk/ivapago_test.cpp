#include <gtest/gtest.h>

#include <string>

#include "cajabd.h"
#include "foundation/dinero.h"
#include "support/comogerente.h"

// The VAT of a loan payment line, as the manager posts it through psql:
// the server books only its own figure. The loan of PrestamoBDTest granted
// on 1 January 2026, seen on 1 February, when its first instalment
// (capital 745.60, interest 200.00, VAT 32.00 at 16 %) falls due.
namespace {

class IvaPagoTest : public ComoGerente<CajaBDTest> {
protected:
  void SetUp() override {
    ComoGerente<CajaBDTest>::SetUp();
    if (HasFatalFailure()) return;
    id = otorgaYEntregaEn(2026);
    creaGerente(kCaja, "2026-02-01");
  }
  std::string paga(const char* capital, const char* interes, const char* iva) {
    const Dinero debe = Dinero::deTexto(capital) + Dinero::deTexto(interes) + Dinero::deTexto(iva);
    const std::string linea =
        sqlf("[{\"tipo\":\"00\",\"debe\":%s,\"capital\":%s,\"intnormal\":%s,\"iva\":%s,\"prestamoid\":%li}]",
             debe.sql().c_str(), capital, interes, iva, id);
    comoGerente("begin");
    const std::string mensaje = comoGerente(registroDe(socioId, linea));
    comoGerente("rollback");
    return mensaje;
  }
  long id = 0;
};

// Worked by hand: the whole interest carries the instalment's 32.00; a part
// of 100.00 carries 16.00; a cash of 100.00 to interest splits into
// 100.00 / 1.16 = 86.2069 -> 86.21 and 13.79. A cent off either way is
// refused, and so is VAT on no interest at all.
TEST_F(IvaPagoTest, SoloSeAsientaElIvaDelServidor) {
  const struct {
    const char *capital, *interes, *iva, *mensaje;
  } casos[] = {
      {"745.60", "200.00", "32.00", ""},
      {"745.60", "200.00", "32.01",
       "El IVA del pago del prestamo PR00000001 es 32.01 y el servidor calcula 32.00"},
      {"745.60", "200.00", "31.99",
       "El IVA del pago del prestamo PR00000001 es 31.99 y el servidor calcula 32.00"},
      {"0", "100.00", "16.00", ""},
      {"0", "100.00", "16.01",
       "El IVA del pago del prestamo PR00000001 es 16.01 y el servidor calcula 16.00"},
      {"0", "86.21", "13.79", ""},
      {"0", "86.21", "13.80", "El IVA del pago del prestamo PR00000001 es 13.80 y el servidor calcula 13.79"},
      {"942.65", "0", "500.00",
       "El IVA del pago del prestamo PR00000001 es 500.00 y el servidor calcula 0.00"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(paga(c.capital, c.interes, c.iva), c.mensaje) << c.interes << " + " << c.iva;
  EXPECT_EQ(valor("select count(*) from movicaja where seriecaja = 'CA'"), "0");
  EXPECT_EQ(valor(sqlf("select saldoprestamo from prestamos where prestamoid = %li", id)), "10000.00");
}

}  // namespace
