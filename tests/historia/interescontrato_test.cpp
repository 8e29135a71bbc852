#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cashdesk/consultascaja.h"
#include "foundation/sql.h"
#include "historia/cajaendia.h"

namespace {

using Filas = std::vector<std::vector<std::string>>;

// The message of what the call threw; empty when it ran.
std::string errorDe(const std::function<void()>& llamada) {
  try {
    llamada();
  } catch (const ErrorTexto& e) {
    return e.what();
  }
  return "";
}

// The counter's fixture worked on its days (historia/cajaendia.h), with
// the demo's savings types.
class InteresContratoTest : public CajaEnDiaTest {
protected:
  void SetUp() override {
    CajaEnDiaTest::SetUp();
    if (HasFatalFailure()) return;
    ejecutaArchivo("db/demo/55-ahorro.sql");
    Catalogo::LoadTipoMovimiento();
  }
  // Pays the amount into the contract at the counter (a withdrawal when
  // negative) on the day given (yyyy-mm-dd): the receipt and its voucher
  // are of that day.
  void mueveContrato(long contrato, double importe, const char* dia) {
    cMoviCaja l = importe > 0 ? deposito(tipoDeContrato(contrato).c_str(), importe)
                              : retiro(tipoDeContrato(contrato).c_str(), -importe);
    l.setContratoID(contrato);
    enDia(dia);
    const long folio = registraRecibo({l});
    enDia("");
    EXPECT_EQ(valor(sqlf("select m.fecha || ' ' || z.fecha from movicaja m join polizas z on z.polizaid = "
                         "m.polizaid where m.seriecaja = 'CA' and m.referenciacaja = %li",
                         folio)),
              std::string(dia) + " " + dia);
  }
};

// A matured term contract earns, day by day, on what was paid into it, at
// its rate, never on the amount it states; what its interest lines paid is
// taken off, and a receipt pays no more than is left. No contract, an
// open-ended one or one never paid into earns none.
TEST_F(InteresContratoTest, ElInteresDeUnContrato) {
  const long vencido = abreContrato("AH", date(31, 12, 2025), 12, 10000);
  const long abierto = abreContrato("AH", date(""), 12, 10000);
  const long vacio = abreContrato("AH", date(31, 12, 2025), 12, 1000000);
  // 3,000.00 from 1 January (364 days to 31 December), 2,000.00 from 1 July
  // (183 days), 495.00 out from 1 October (91 days): 1,092,000 + 366,000 -
  // 45,045 = 1,412,955 peso-days x 12 / 36000 = 470.985, half up 470.99.
  mueveContrato(vencido, 3000, "2025-01-01");
  mueveContrato(vencido, 2000, "2025-07-01");
  mueveContrato(vencido, -495, "2025-10-01");
  mueveContrato(abierto, 1000, "2025-01-01");
  EXPECT_EQ(interesContrato(vencido).sql(), "470.99");
  EXPECT_EQ(interesContrato(abierto).sql(), "0.00");
  EXPECT_EQ(interesContrato(vacio).sql(), "0.00");
  EXPECT_EQ(interesContrato(0).sql(), "0.00");

  // Paid at the counter under the demo's own interest type, out of the
  // period's savings interest expense; a cent more, in two lines or in one,
  // is refused and leaves nothing.
  const auto interes = [this](long contrato, double importe) {
    cMoviCaja l = retiro("IA", importe);
    l.setContratoID(contrato);
    return l;
  };
  for (const std::vector<cMoviCaja>& demasiado :
       {std::vector<cMoviCaja>{interes(vencido, 471.00)},
        std::vector<cMoviCaja>{interes(vencido, 400.00), interes(vencido, 70.99), interes(vencido, 0.01)},
        std::vector<cMoviCaja>{interes(vacio, 50000.00)}}) {
    const long lineas = cuenta("movicaja");
    EXPECT_NE(errorDe([&] { registraRecibo(demasiado); }).find("excede lo que el contrato"),
              std::string::npos);
    EXPECT_EQ(cuenta("movicaja"), lineas);
  }
  registraRecibo({interes(vencido, 470.99)});
  EXPECT_EQ(interesContrato(vencido).sql(), "0.00");
  EXPECT_EQ(filas(sqlf("select rtrim(v.cuentaid), v.debe, v.haber from movipolizas v"
                       " where v.referencia_pol = (select polizaid from movicaja where contratoid = %li"
                       "                            and tipomovimientoid = 'IA')"
                       " order by v.nummovimiento",
                       vencido)),
            (Filas{{kCaja, "0.00", "470.99"}, {"5-01-01-00-00-00-00", "470.99", "0.00"}}));
  EXPECT_NE(errorDe([&] { registraRecibo({interes(vencido, 0.01)}); }).find("excede lo que el contrato"),
            std::string::npos);
}

}  // namespace
