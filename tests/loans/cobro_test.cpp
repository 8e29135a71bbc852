#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loans/prestamobd.h"

// What a loan owes on a day and how a payment reduces it, against a hand
// calculation on the stored loan of PrestamoBDTest: 10,000.00 at 24 %,
// fixed instalments, due on the 1st from February 2027, arrears at 36 %.
namespace {

// The first two instalments: capital and interest (the second on the
// balance after the first), worked out from the fixed instalment 945.60.
constexpr Centavos kCapital1 = 94560 - 20000, kInteres1 = 20000;
constexpr Centavos kInteres2 = (2 * (1000000 - kCapital1) * 2 + 100) / 200, kCapital2 = 94560 - kInteres2;

class Cobro : public PrestamoBDTest {
protected:
  std::vector<std::string> adeudo(long id, const char* fecha) const {
    return filas(sqlf("select * from spscalculopagod(%li, '%s')", id, fecha)).at(0);
  }
};

// On 20 March the February and March instalments are unpaid: 47 and 19
// days late. Arrears = pending capital x days x 36 / 36000, each rounded.
TEST_F(Cobro, DosAmortizacionesVencidasDanElAdeudoDeUnCalculoAMano) {
  const long id = otorgaPrestamo();
  const Centavos mora1 = divide(kCapital1 * 47 * 36, 36000), mora2 = divide(kCapital2 * 19 * 36, 36000);
  const Centavos iva = divide(kInteres1 * 16, 100) + divide(kInteres2 * 16, 100) + divide(mora1 * 16, 100) +
                       divide(mora2 * 16, 100);
  const Centavos capital = kCapital1 + kCapital2, interes = kInteres1 + kInteres2;
  const std::vector<std::string> esperado = {std::to_string(id),
                                             "2",
                                             pesos(capital + interes),
                                             "47",
                                             pesos(capital),
                                             pesos(interes),
                                             pesos(mora1 + mora2),
                                             pesos(iva),
                                             pesos(capital + interes + mora1 + mora2 + iva)};
  EXPECT_EQ(adeudo(id, "2027-03-20"), esperado);

  // Paying exactly that total leaves nothing due and both instalments paid.
  EXPECT_EQ(valor(sqlf("select spabonoprestamo(%li, %s, '2027-03-20')", id, esperado[8].c_str())),
            pesos(1000000 - capital));
  const auto despues = adeudo(id, "2027-03-20");
  EXPECT_EQ(despues[1], "0");
  EXPECT_EQ(despues[8], "0.00");
  const auto filasPagadas =
      filas(sqlf("select numamortizacion, claveestadocredito, abonopagado = importeamortizacion,"
                 " interespagado = interesnormal, ultimoabono from spsamortizaciones(%li)"
                 " where numamortizacion <= 3",
                 id));
  EXPECT_EQ(filasPagadas[0], (std::vector<std::string>{"1", "LIQ", "t", "t", "2027-03-20"}));
  EXPECT_EQ(filasPagadas[1], (std::vector<std::string>{"2", "LIQ", "t", "t", "2027-03-20"}));
  EXPECT_EQ(filasPagadas[2], (std::vector<std::string>{"3", "2", "f", "f", "2027-01-01"}));
  EXPECT_EQ(valor(sqlf("select fechaultimopago from spsprestamo(%li)", id)), "2027-03-20");
}

// Before anything is due a loan owes nothing; on the due date it owes the
// instalment without arrears.
TEST_F(Cobro, AntesYElDiaDelVencimiento) {
  const long id = otorgaPrestamo();
  EXPECT_EQ(adeudo(id, "2027-01-31")[8], "0.00");
  const auto diaDelPago = adeudo(id, "2027-02-01");
  EXPECT_EQ(diaDelPago[3], "0");
  EXPECT_EQ(diaDelPago[6], "0.00");
  EXPECT_EQ(diaDelPago[8], pesos(94560 + divide(kInteres1 * 16, 100)));
}

// A partial payment goes to arrears and VAT first, then interest, then
// capital: 100.00 on 20 March covers both instalments' arrears with their
// VAT and part of the February interest with its VAT, and no capital.
TEST_F(Cobro, UnPagoParcialSigueElOrdenDePrelacion) {
  const long id = otorgaPrestamo();
  valor(sqlf("select spabonoprestamo(%li, 100, '2027-03-20')", id));
  const auto pagado =
      filas(sqlf("select moratoriopagado, interespagado, abonopagado from spsamortizaciones(%li)"
                 " where numamortizacion <= 2",
                 id));
  const Centavos mora1 = divide(kCapital1 * 47 * 36, 36000), mora2 = divide(kCapital2 * 19 * 36, 36000);
  const Centavos resto = 10000 - mora1 - divide(mora1 * 16, 100) - mora2 - divide(mora2 * 16, 100);
  EXPECT_EQ(pagado[0], (std::vector<std::string>{pesos(mora1), pesos(divide(resto * 100, 116)), "0.00"}));
  EXPECT_EQ(pagado[1], (std::vector<std::string>{pesos(mora2), "0.00", "0.00"}));
  EXPECT_EQ(valor(sqlf("select saldoprestamo from spsprestamo(%li)", id)), "10000.00");
}

// Capital paid ahead reduces the last instalments, whose interest is then
// no longer owed; more than the loan owes is refused and changes nothing.
TEST_F(Cobro, UnPrepagoReduceLasUltimasYUnExcesoSeRechaza) {
  const long id = otorgaPrestamo();
  const std::string ultima =
      valor(sqlf("select importeamortizacion from spsamortizaciones(%li)"
                 " where numamortizacion = 12",
                 id));
  valor(sqlf("select spabonoprestamo(%li, %s, '2027-01-15')", id, ultima.c_str()));
  EXPECT_EQ(
      filas(sqlf("select claveestadocredito, interesnormal from spsamortizaciones(%li)"
                 " where numamortizacion in (11, 12) order by 1",
                 id)),
      (std::vector<std::vector<std::string>>{{"2", filas(sqlf("select interes from sptablaamor(10000,"
                                                              "'2027-02-01','F',12,0,1,1,'2027-01-01',24,0)"
                                                              " where numamortizacion = 11"))[0][0]},
                                             {"LIQ", "0.00"}}));
  const std::string saldo = valor(sqlf("select saldoprestamo from spsprestamo(%li)", id));
  EXPECT_EQ(error(sqlf("select spabonoprestamo(%li, 20000, '2027-01-15')", id)),
            "El abono excede el adeudo del prestamo PR00000001");
  EXPECT_EQ(error(sqlf("select spabonoprestamo(%li, -1, '2027-01-15')", id)),
            "El importe del abono es incorrecto");
  EXPECT_EQ(valor(sqlf("select saldoprestamo from spsprestamo(%li)", id)), saldo);
}

// An over-loan settles the old loan whole with what the new one brings, or
// does nothing.
TEST_F(Cobro, ElSobrePrestamoLiquidaElAnteriorONadaCambia) {
  const long viejo = otorgaPrestamo("F", "PR00000001");
  otorgaPrestamo("F", "PR00000002");
  const auto d = adeudo(viejo, "2027-03-20");
  EXPECT_EQ(
      error(sqlf("select sobreprestamo('PR00000001', 9000, %s, %s, %s, '2027-03-20', 'PR00000002', 'A', '')",
                 d[5].c_str(), d[6].c_str(), d[7].c_str())),
      "El sobre-prestamo no liquida el prestamo PR00000001");
  valor(sqlf("select sobreprestamo('PR00000001', 10000, %s, %s, %s, '2027-03-20', 'PR00000002', 'A', '')",
             d[5].c_str(), d[6].c_str(), d[7].c_str()));
  EXPECT_EQ(valor(sqlf("select saldoprestamo || ' ' || claveestadocredito from spsprestamo(%li)", viejo)),
            "0.00 LIQ");
  EXPECT_EQ(valor("select referenciaprestamoorigen from spsprestamos('PR00000002')"), "PR00000001");
}

TEST_F(Cobro, CambioDeTipoCastigoYReferencias) {
  EXPECT_EQ(valor("select referencia from nextprestamo()"), "PR00000001");
  EXPECT_EQ(valor("select referencia from nextprestamo()"), "PR00000001") << "showing it changes nothing";
  const long id = otorgaPrestamo();
  EXPECT_EQ(valor("select referencia from nextprestamo()"), "PR00000002");
  EXPECT_EQ(error(sqlf("select cambiartipo(%li, 'I', 'G')", id)), "No existe el prestamo con el tipo I");
  valor(sqlf("select cambiartipo(%li, 'F', 'G')", id));
  EXPECT_EQ(valor(sqlf("select tipoprestamoid from spsprestamo(%li)", id)), "G  ");
  valor(sqlf("select castigoprestamo(%li, 'cajero')", id));
  EXPECT_EQ(valor(sqlf("select claveestadocredito from spsprestamo(%li)", id)), "CAS");
  EXPECT_EQ(error(sqlf("select castigoprestamo(%li, 'cajero')", id)),
            "El prestamo PR00000001 no tiene saldo que castigar");
}

}  // namespace
