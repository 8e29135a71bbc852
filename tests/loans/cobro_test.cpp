#include <gtest/gtest.h>

#include <functional>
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

// Arrears in cents of a capital (cents) pending some days at 36 % a year,
// before rounding: capital x days x 36 / 36000, kept as a numerator over
// 36000 so stretches add up exactly.
constexpr Centavos tramo(Centavos capital, int dias) { return capital * dias * 36; }
Centavos mora(Centavos tramos) { return divide(tramos, 36000); }

// Payments are dated on the caller's calculation date, which must have
// come, so these loans are granted on 1 January 2026.
class Cobro : public PrestamoBDTest {
protected:
  long otorga(const char* tipo = "F", const char* referencia = "PR00000001") const {
    return otorgaPrestamoEn(2026, tipo, referencia);
  }
  std::vector<std::string> adeudo(long id, const char* fecha) const {
    return filas(sqlf("select * from spscalculopagod(%li, '%s')", id, fecha)).at(0);
  }
  void fechaCalculo(const char* fecha) const {
    ejecuta(
        sqlf("insert into parametros (usuarioid, fechacalculo) values (session_user, '%s')"
             " on conflict (usuarioid) do update set fechacalculo = excluded.fechacalculo",
             fecha));
  }
  // Capital applied as the receipt's posting applies it, on the caller's
  // calculation date. Only the receipt's posting may call this step, so it
  // runs here as its owner.
  std::string abona(long id, const char* capital) {
    return consulta(sqlf("select abonacapital(%li, %s, fechacalculode())", id, capital));
  }
  std::string errorAlAbonar(long id, const char* capital) {
    return errorDelDueno(sqlf("select abonacapital(%li, %s, fechacalculode())", id, capital));
  }
  std::string saldo(long id) const { return valor(sqlf("select saldoprestamo from spsprestamo(%li)", id)); }
};

// On 20 March the February and March instalments are unpaid: 47 and 19
// days late. Arrears = pending capital x days x 36 / 36000, each rounded.
TEST_F(Cobro, DosAmortizacionesVencidasDanElAdeudoDeUnCalculoAMano) {
  const long id = otorga();
  const Centavos mora1 = mora(tramo(kCapital1, 47)), mora2 = mora(tramo(kCapital2, 19));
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
  EXPECT_EQ(adeudo(id, "2026-03-20"), esperado);
  EXPECT_EQ(filas("select * from calculopagos('2026-03-20')"),
            (std::vector<std::vector<std::string>>{esperado}))
      << "the portfolio's form gives the loan's own dues";
}

// The VAT of the dues follows the loan type's rule however the rule
// reaches the loan: the type's rule changed by the loan type window's save,
// or the loan moved to a type with the other rule (and back). The figures
// of the first test, with and without its VAT.
TEST_F(Cobro, ElIvaDelAdeudoSigueLaReglaDeSuTipo) {
  const long id = otorga();
  ejecuta(
      "create temp table tiposiniva as select * from tipoprestamo where tipoprestamoid = 'F';"
      "update tiposiniva set tipoprestamoid = 'X', desctipoprestamo = 'Sin IVA', aplicaivaprestamo = 'N';"
      "insert into tipoprestamo select * from tiposiniva;"
      "drop table tiposiniva;");
  const std::string rol = creaUsuario("tipos");
  otorgaModulos(rol, {"0208", "CAMBIATIPO"});
  actuaComo(rol);
  const Centavos mora1 = mora(tramo(kCapital1, 47)), mora2 = mora(tramo(kCapital2, 19));
  const Centavos iva = divide(kInteres1 * 16, 100) + divide(kInteres2 * 16, 100) + divide(mora1 * 16, 100) +
                       divide(mora2 * 16, 100);
  const Centavos sinIva = kCapital1 + kCapital2 + kInteres1 + kInteres2 + mora1 + mora2;
  // The save of the loan type window, with every column as stored but the
  // VAT rule.
  const auto reglaDelTipo = [&](const char* aplica) {
    valor(sqlf(
        "select sputipoprestamo(t.tipoprestamoid, t.desctipoprestamo, t.tantos, t.tasa_normal,"
        " t.tasa_mora, t.clavemovigarantia, t.cuentaactivo, t.cuentaactivovencida, t.cuentaintnormal,"
        " t.cuentaintnormalvencida, t.cuentaintnormalnocob, t.cuentaintmora, t.cuentaintmoravencida,"
        " t.cuentaiva, t.cuentariesgocred, t.cuentaordenaval, t.cuentaordeninteres, '%s',"
        " t.diastraspasoavencida, t.cuentaintdevnocobres, t.cuentariesgocredres, t.cuentaintmoranocobact,"
        " t.cuentaintmoradevnocobres, t.ordendeudornormalbonificado, t.ordenacredornormalbonificado,"
        " t.cuentafondorecuperacion, t.cuentagtosadm, t.cuentaintnormalresvencida, t.ordeninteresacreedor,"
        " coalesce(t.calculonormalid, 0), coalesce(t.calculomoraid, 0), t.clavefinalidad)"
        " from tipoprestamo t where t.tipoprestamoid = 'F'",
        aplica));
  };
  struct Paso {
    const char* que;
    std::function<void()> hace;
    Centavos total;
  };
  const Paso pasos[] = {
      {"the type applies VAT", [] {}, sinIva + iva},
      {"the type's rule turned off", [&] { reglaDelTipo("N"); }, sinIva},
      {"the type's rule turned on again", [&] { reglaDelTipo("S"); }, sinIva + iva},
      {"the loan moved to a type without VAT", [&] { valor(sqlf("select cambiartipo(%li, 'F', 'X')", id)); },
       sinIva},
      {"the loan back on its type", [&] { valor(sqlf("select cambiartipo(%li, 'X', 'F')", id)); },
       sinIva + iva},
  };
  for (const Paso& paso : pasos) {
    paso.hace();
    EXPECT_EQ(adeudo(id, "2026-03-20").at(8), pesos(paso.total)) << paso.que;
    EXPECT_EQ(valor("select sum(total) from calculopagos('2026-03-20')"), pesos(paso.total))
        << paso.que << ", over the portfolio";
  }
}

// One statement may ask a loan's dues on a different date for each row, as
// the overdue notices do (each on its own day): each row gets its own
// date's dues, worked out once for that row.
TEST_F(Cobro, CadaFilaTieneLosAdeudosDeSuPropiaFecha) {
  const long id = otorga();
  EXPECT_EQ(filas(sqlf("select f.fecha, d.amortizacion, d.diasint, d.capital"
                       " from (values ('2026-03-20'), ('2026-01-31'), ('2026-02-01')) f(fecha)"
                       " cross join lateral spscalculopagod(%li, f.fecha) d order by f.fecha",
                       id)),
            (std::vector<std::vector<std::string>>{{"2026-01-31", "0", "0", "0.00"},
                                                   {"2026-02-01", "1", "0", pesos(kCapital1)},
                                                   {"2026-03-20", "2", "47", pesos(kCapital1 + kCapital2)}}));
}

// Before anything is due a loan owes nothing (zeros, not a missing row); on
// the due date it owes the instalment without arrears.
TEST_F(Cobro, AntesYElDiaDelVencimiento) {
  const long id = otorga();
  EXPECT_EQ(adeudo(id, "2026-01-31"), (std::vector<std::string>{std::to_string(id), "0", "0.00", "0", "0.00",
                                                                "0.00", "0.00", "0.00", "0.00"}));
  const auto diaDelPago = adeudo(id, "2026-02-01");
  EXPECT_EQ(diaDelPago[3], "0");
  EXPECT_EQ(diaDelPago[6], "0.00");
  EXPECT_EQ(diaDelPago[8], pesos(94560 + divide(kInteres1 * 16, 100)));
}

// Paying the overdue capital lowers the balance by exactly that capital:
// the interest and arrears stay owed for the receipt's own interest line,
// and the arrears stop growing with the capital gone.
TEST_F(Cobro, UnAbonoDeCapitalBajaElSaldoExactamenteEnElCapital) {
  const long id = otorga();
  fechaCalculo("2026-03-20");
  EXPECT_EQ(abona(id, pesos(kCapital1 + kCapital2).c_str()), pesos(1000000 - kCapital1 - kCapital2));
  EXPECT_EQ(saldo(id), "8493.89");
  const Centavos mora1 = mora(tramo(kCapital1, 47)), mora2 = mora(tramo(kCapital2, 19));
  const auto despues = adeudo(id, "2026-03-25");
  EXPECT_EQ(despues[1], "2");
  EXPECT_EQ(despues[4], "0.00");
  EXPECT_EQ(despues[5], pesos(kInteres1 + kInteres2));
  EXPECT_EQ(despues[6], pesos(mora1 + mora2));
  EXPECT_EQ(filas(sqlf("select abonopagado, interespagado, moratoriopagado, claveestadocredito, ultimoabono"
                       " from spsamortizaciones(%li) where numamortizacion <= 2",
                       id)),
            (std::vector<std::vector<std::string>>{{pesos(kCapital1), "0.00", "0.00", "2", "2026-03-20"},
                                                   {pesos(kCapital2), "0.00", "0.00", "2", "2026-03-20"}}));
}

// Arrears accrue per day on the capital pending that day. 1,000.00 on 10
// March pays the February instalment whole (37 days late) and leaves the
// March one at 506.11 after 9 days late; 300.00 on 20 March leaves it at
// 206.11 after 10 more days.
TEST_F(Cobro, ElMoratorioCorrePorDiaSobreElCapitalPendiente) {
  const long id = otorga();
  fechaCalculo("2026-03-10");
  abona(id, "1000");
  const Centavos pendiente = kCapital2 - (100000 - kCapital1);
  ASSERT_EQ(pendiente, 50611);
  const Centavos febrero = mora(tramo(kCapital1, 37));
  EXPECT_EQ(adeudo(id, "2026-03-13")[6], pesos(febrero + mora(tramo(kCapital2, 9) + tramo(pendiente, 3))));

  fechaCalculo("2026-03-20");
  abona(id, "300");
  const Centavos marzo = mora(tramo(kCapital2, 9) + tramo(pendiente, 10) + tramo(pendiente - 30000, 11));
  const auto dia31 = adeudo(id, "2026-03-31");
  EXPECT_EQ(dia31[6], pesos(febrero + marzo));
  EXPECT_EQ(dia31[6], "41.76") << "27.59 + 14.17";
  EXPECT_EQ(dia31[4], pesos(pendiente - 30000));
  EXPECT_EQ(saldo(id), pesos(1000000 - 130000));
}

// A receipt's payment line applied in one pass on 20 March: all February's
// capital, arrears (47 days) and interest, 100.00 of March's capital and
// 1.00 of its arrears (19 days). February is settled; March's arrears then
// run on what is left of its capital from the payment on, and its interest
// stays owed. More than is owed of any part is refused and changes nothing.
TEST_F(Cobro, UnPagoDeCajaAplicaCapitalInteresYMoratorioDeUnaVez) {
  const long id = otorga();
  fechaCalculo("2026-03-20");
  const Centavos mora1 = mora(tramo(kCapital1, 47));
  const auto paga = [&](Centavos capital, Centavos interes, Centavos moratorio) {
    return sqlf("select abonapago(%li, %s, %s, %s, fechacalculode())", id, pesos(capital).c_str(),
                pesos(interes).c_str(), pesos(moratorio).c_str());
  };
  const std::string copia = sqlf("select fotoprestamo(%li)", id), antes = consulta(copia);
  struct Exceso {
    Centavos capital, interes, moratorio;
    const char* mensaje;
  };
  const Exceso excesos[] = {
      {1000001, 0, 0, "El abono excede el adeudo del prestamo PR00000001"},
      {0, 0, mora1 + mora(tramo(kCapital2, 19)) + 1,
       "El interes moratorio del abono excede lo que adeuda el prestamo PR00000001"},
      {0, kInteres1 + kInteres2 + 1, 0, "El interes del abono excede lo que adeuda el prestamo PR00000001"},
  };
  for (const Exceso& e : excesos)
    EXPECT_EQ(errorDelDueno(paga(e.capital, e.interes, e.moratorio)), e.mensaje);
  EXPECT_EQ(consulta(copia), antes);

  EXPECT_EQ(consulta(paga(kCapital1 + 10000, kInteres1, mora1 + 100)), pesos(1000000 - kCapital1 - 10000));
  EXPECT_EQ(filas(sqlf("select abonopagado, interespagado, moratoriopagado, claveestadocredito, ultimoabono"
                       " from spsamortizaciones(%li) where numamortizacion <= 2",
                       id)),
            (std::vector<std::vector<std::string>>{
                {pesos(kCapital1), pesos(kInteres1), pesos(mora1), "LIQ", "2026-03-20"},
                {"100.00", "0.00", "1.00", "2", "2026-03-20"}}));
  const auto dia31 = adeudo(id, "2026-03-31");
  EXPECT_EQ(dia31[4], pesos(kCapital2 - 10000));
  EXPECT_EQ(dia31[5], pesos(kInteres2));
  EXPECT_EQ(dia31[6], pesos(mora(tramo(kCapital2, 19) + tramo(kCapital2 - 10000, 11)) - 100));
}

// A payment the cash desk must not make changes nothing: on a date before
// the grant, after today or before the loan's last payment, of nothing or
// under a cent.
TEST_F(Cobro, FechasEImportesDeAbonoQueSeRechazan) {
  const long id = otorga();
  fechaCalculo("2026-03-20");
  abona(id, "100");
  struct Caso {
    const char* fecha;
    const char* capital;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"2025-12-31", "100",
       "La fecha del abono 31/12/2025 es anterior al otorgamiento del prestamo PR00000001"},
      {"2026-03-19", "100",
       "La fecha del abono 19/03/2026 es anterior al ultimo abono del prestamo PR00000001"},
      {"2026-03-20", "0", "El importe del abono debe ser de al menos un centavo"},
      {"2026-03-20", "0.004", "El importe del abono debe ser de al menos un centavo"},
      {"2026-03-20", "-1", "El importe del abono debe ser de al menos un centavo"},
      {"2026-03-20", "NULL", "El importe del abono debe ser de al menos un centavo"},
  };
  for (const Caso& caso : casos) {
    fechaCalculo(caso.fecha);
    EXPECT_EQ(errorAlAbonar(id, caso.capital), caso.mensaje) << caso.fecha;
  }
  ejecuta("update parametros set fechacalculo = current_date + 1 where usuarioid = session_user");
  EXPECT_NE(errorAlAbonar(id, "100").find("es posterior al dia de hoy"), std::string::npos);
  EXPECT_EQ(saldo(id), "9900.00");
  EXPECT_EQ(valor(sqlf("select fechaultimopago from spsprestamo(%li)", id)), "2026-03-20");
}

// The whole-payment order an over-loan uses: arrears and VAT first, then
// interest, then capital. 100.00 on 20 March covers both instalments'
// arrears with their VAT and part of the February interest with its VAT,
// and no capital.
TEST_F(Cobro, UnPagoCompletoSigueElOrdenDePrelacion) {
  const long id = otorga();
  consulta(sqlf("select aplicaabono(%li, 100, '2026-03-20')", id));
  const auto pagado =
      filas(sqlf("select moratoriopagado, interespagado, abonopagado from spsamortizaciones(%li)"
                 " where numamortizacion <= 2",
                 id));
  const Centavos mora1 = mora(tramo(kCapital1, 47)), mora2 = mora(tramo(kCapital2, 19));
  const Centavos resto = 10000 - mora1 - divide(mora1 * 16, 100) - mora2 - divide(mora2 * 16, 100);
  EXPECT_EQ(pagado[0], (std::vector<std::string>{pesos(mora1), pesos(divide(resto * 100, 116)), "0.00"}));
  EXPECT_EQ(pagado[1], (std::vector<std::string>{pesos(mora2), "0.00", "0.00"}));
  EXPECT_EQ(saldo(id), "10000.00");
}

// Capital paid ahead reduces the last instalments, whose interest is then
// no longer owed; more than the loan owes is refused and changes nothing.
TEST_F(Cobro, UnPrepagoReduceLasUltimasYUnExcesoSeRechaza) {
  const long id = otorga();
  const std::string ultima =
      valor(sqlf("select importeamortizacion from spsamortizaciones(%li)"
                 " where numamortizacion = 12",
                 id));
  fechaCalculo("2026-01-15");
  abona(id, ultima.c_str());
  EXPECT_EQ(
      filas(sqlf("select claveestadocredito, interesnormal from spsamortizaciones(%li)"
                 " where numamortizacion in (11, 12) order by 1",
                 id)),
      (std::vector<std::vector<std::string>>{{"2", filas(sqlf("select interes from sptablaamor(10000,"
                                                              "'2026-02-01','F',12,0,1,1,'2026-01-01',24,0)"
                                                              " where numamortizacion = 11"))[0][0]},
                                             {"LIQ", "0.00"}}));
  const std::string antes = saldo(id);
  EXPECT_EQ(errorAlAbonar(id, "20000"), "El abono excede el adeudo del prestamo PR00000001");
  EXPECT_EQ(saldo(id), antes);
}

TEST_F(Cobro, CambioDeTipoCastigoYReferencias) {
  EXPECT_EQ(valor("select referencia from nextprestamo()"), "PR00000001");
  EXPECT_EQ(valor("select referencia from nextprestamo()"), "PR00000001") << "showing it changes nothing";
  const long id = otorgaPrestamo();
  EXPECT_EQ(valor("select referencia from nextprestamo()"), "PR00000002");
  EXPECT_EQ(error(sqlf("select cambiartipo(%li, 'I', 'G')", id)), "No existe el prestamo con el tipo I");
  // The write-off's voucher needs the types' portfolio and reserve accounts
  // and the user's series.
  ejecutaArchivo("db/demo/30-cuentas.sql");
  ejecuta(
      "insert into parametros (usuarioid, serieuser) values (session_user, 'A1')"
      "  on conflict (usuarioid) do update set serieuser = 'A1';"
      "update tipoprestamo set cuentaactivo = '1-03-02-01-00-00-00', cuentariesgocred = "
      "'1-05-01-00-00-00-00',"
      "  cuentariesgocredres = '5-02-00-00-00-00-00'");
  // Only a loan paid out changes type or is written off: refused before,
  // then paid out by a voucher of the voucher window that debits its
  // portfolio account for it.
  EXPECT_EQ(error(sqlf("select cambiartipo(%li, 'F', 'G')", id)),
            "El prestamo PR00000001 no se ha entregado: no esta en la cartera, no admite cambio de tipo");
  ejecuta(
      "do $$ declare n record; z bigint; begin"
      "  select * into n from rconspoliza(2027, 1, 'D', 'A1', 'M');"
      "  z := spipoliza(n.referencia, 'A1', 'M', n.numero_poliza, 2027, 1, '', '2027-01-01', 'D', '', '',"
      "                 'Entrega', '');"
      "  perform spimovipoliza(z, '1-03-02-01-00-00-00', '', '', 10000, 0, '', '', 'Entrega',"
      "                        (select max(prestamoid) from prestamos));"
      "  perform spimovipoliza(z, '1-01-02-01-00-00-00', '', '', 0, 10000, '', '', 'Entrega');"
      " end $$");
  valor(sqlf("select cambiartipo(%li, 'F', 'G')", id));
  EXPECT_EQ(valor(sqlf("select tipoprestamoid from spsprestamo(%li)", id)), "G  ");
  valor(sqlf("select castigoprestamo(%li)", id));
  EXPECT_EQ(valor(sqlf("select claveestadocredito from spsprestamo(%li)", id)), "CAS");
  EXPECT_EQ(error(sqlf("select castigoprestamo(%li)", id)),
            "El prestamo PR00000001 no tiene saldo que castigar");
}

// The portfolio's dues add whole cents: arrears and VAT worked out on
// integers must round as round(numeric, 2) does, half cents up (away from
// zero for a negative rate), and the largest amounts must neither overflow
// nor lose a cent. Figures by hand: 0.05 pending 100 days at 36 % is half
// a cent; 0.40 of interest at 8.75 % is 0.035.
TEST_F(Cobro, LosCentavosEnterosRedondeanComoLosImportes) {
  struct Caso {
    const char* llamada;
    const char* centavos;
  };
  const Caso casos[] = {
      {"moratoriocentavos(5 * 360000, 100)", "1"},
      {"moratoriocentavos(5 * 360000, 99)", "0"},
      // 10,000.00 x 31 days x 37.1234 % / 36000 = 319.6737.
      {"moratoriocentavos(1000000 * 371234::bigint, 31)", "31967"},
      // The largest base and days the dues hand it: the product just under 2^63.
      {"moratoriocentavos(281474976710655, 32767)", "25619696005"},
      {"ivacentavos(40, 875, 1)", "4"},
      {"ivacentavos(39, 875, 1)", "3"},
      {"ivacentavos(40, 875, -1)", "-4"},
      {"ivacentavos(99999999999999, 1600, 1)", "16000000000000"},  // 999,999,999,999.99 x 16 %
      {"ivacentavos(12345, 0, 0)", "0"},
  };
  for (const Caso& caso : casos)
    EXPECT_EQ(valor(std::string("select ") + caso.llamada), caso.centavos) << caso.llamada;
}

}  // namespace
