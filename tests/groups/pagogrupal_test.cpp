#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "foundation/engine.h"
#include "pagogrupalbd.h"
#include "support/rolprueba.h"

namespace {

using PagoGrupalTest = PagoGrupalBDTest;
using Filas = std::vector<std::vector<std::string>>;

Centavos centavos(const std::string& texto) { return Dinero::deTexto(texto).centavos(); }

// Three members owing only capital (500.00, 300.00 and 200.00) on the
// calculation date: the split of each kind, member by member, to the cent.
TEST_F(PagoGrupalTest, ElPagoSeRepartePorIntegranteAlCentavo) {
  // None of the loans has been paid out yet: each one's whole amount.
  EXPECT_EQ(reparto(kDesembolso, "5"), (Filas{{"0002", "10000.00", "0.00", "0.00", "0.00", "10000.00"},
                                              {"0003", "10000.00", "0.00", "0.00", "0.00", "10000.00"},
                                              {"0004", "10000.00", "0.00", "0.00", "0.00", "10000.00"}}));
  debeSoloCapital(prestamos[0], "500");
  debeSoloCapital(prestamos[1], "300");
  debeSoloCapital(prestamos[2], "200");
  struct Caso {
    int tipo;
    const char* monto;
    Filas esperadas;
  };
  const std::vector<Caso> casos = {
      {kAbono,
       "800",
       {{"0002", "400.00", "0.00", "0.00", "0.00", "400.00"},
        {"0003", "240.00", "0.00", "0.00", "0.00", "240.00"},
        {"0004", "160.00", "0.00", "0.00", "0.00", "160.00"}}},
      // Half-up per member, the last taking the remainder.
      {kAbono,
       "100.01",
       {{"0002", "50.01", "0.00", "0.00", "0.00", "50.01"},
        {"0003", "30.00", "0.00", "0.00", "0.00", "30.00"},
        {"0004", "20.00", "0.00", "0.00", "0.00", "20.00"}}},
      // Nothing typed: what each owes.
      {kAbono,
       "0",
       {{"0002", "500.00", "0.00", "0.00", "0.00", "500.00"},
        {"0003", "300.00", "0.00", "0.00", "0.00", "300.00"},
        {"0004", "200.00", "0.00", "0.00", "0.00", "200.00"}}},
      {kLiquida,
       "1",
       {{"0002", "500.00", "0.00", "0.00", "0.00", "500.00"},
        {"0003", "300.00", "0.00", "0.00", "0.00", "300.00"},
        {"0004", "200.00", "0.00", "0.00", "0.00", "200.00"}}},
  };
  for (const Caso& c : casos) EXPECT_EQ(reparto(c.tipo, c.monto), c.esperadas) << c.tipo << " " << c.monto;
  EXPECT_NE(error(sqlf("select * from spspagogrupal(%i,0,1000.01,0)", contrato))
                .find("El abono de 1,000.01 excede el adeudo del grupo de 1,000.00"),
            std::string::npos);
}

// Loans with arrears, interest and VAT due: each member's share is in
// proportion to what it owes (half-up, the last taking the remainder) and
// goes to arrears and their VAT first, then interest and its VAT, then
// capital.
TEST_F(PagoGrupalTest, CadaParteSigueElOrdenDePago) {
  const Filas completo = reparto(kAbono, "0");
  ASSERT_EQ(completo.size(), 3u);
  Centavos deuda = 0;
  for (const auto& f : completo) deuda += centavos(f[5]);
  for (const Centavos monto : {Centavos{1}, deuda / 7, deuda / 2 + 3, deuda - 1}) {
    const Filas partes = reparto(kAbono, pesos(monto).c_str());
    ASSERT_EQ(partes.size(), 3u);
    Centavos repartido = 0;
    for (size_t i = 0; i < partes.size(); ++i) {
      const Centavos parte = centavos(partes[i][5]);
      if (i + 1 < partes.size()) {
        EXPECT_EQ(parte, divide(monto * centavos(completo[i][5]), deuda)) << monto;
      }
      repartido += parte;
      EXPECT_EQ(
          centavos(partes[i][1]) + centavos(partes[i][2]) + centavos(partes[i][3]) + centavos(partes[i][4]),
          parte);
      // A later item is paid only when every earlier one is paid whole.
      if (centavos(partes[i][1]) > 0) {
        EXPECT_EQ(partes[i][2], completo[i][2]) << monto;
      }
      if (centavos(partes[i][2]) > 0) {
        EXPECT_EQ(partes[i][3], completo[i][3]) << monto;
      }
    }
    EXPECT_EQ(repartido, monto);
  }
}

// A bonus waives arrears: shared over the members in proportion to their
// arrears, it leaves the rows with less arrears (and their VAT) to pay, and
// once applied the loans owe no arrears; more than the group's arrears is
// refused, and the folio still cancels whole. The arrears were never
// booked: a type that would record the waiver in its arrears income and
// the accrued-interest receivable the loans share is refused, nothing
// stored.
TEST_F(PagoGrupalTest, LaBonificacionCondonaInteresMoratorio) {
  entregaLosPrestamos();
  ejecuta(sqlf("update tipoprestamo set cuentaintmoradevnocobres = '%s', cuentaintmoranocobact = '%s'",
               kMoratorio, "1-06-01-00-00-00-00"));
  const std::string previos = estados();
  try {
    aplica(kAbono, filasDe(kAbono, 0, {}, 10), 10);
    ADD_FAILURE() << "condono moratorios a cuentas reales";
  } catch (const ErrorTexto& falla) {
    EXPECT_STREQ(falla.what(),
                 "El tipo de prestamo F registra los moratorios condonados fuera de cuentas de orden "
                 "(4-01-02-00-00-00-00, 1-06-01-00-00-00-00)");
  }
  EXPECT_EQ(estados(), previos);
  EXPECT_EQ(cuenta("foliogrupal") + cuenta("pagogrupal"), 0);
  ejecuta(sqlf("update tipoprestamo set cuentaintmoradevnocobres = '%s', cuentaintmoranocobact = '%s'",
               kOrdenDeudor, kOrdenAcreedor));
  const Filas sin = reparto(kAbono, "0");
  const Filas con = reparto(kAbono, "0", "10");
  ASSERT_EQ(con.size(), sin.size());
  Centavos moratorio = 0, condonado = 0;
  for (size_t i = 0; i < sin.size(); ++i) {
    moratorio += centavos(sin[i][3]);
    condonado += centavos(sin[i][3]) - centavos(con[i][3]);
    EXPECT_EQ(centavos(sin[i][1]), centavos(con[i][1]));
    EXPECT_EQ(centavos(sin[i][2]), centavos(con[i][2]));
  }
  ASSERT_GT(moratorio, 1000);
  EXPECT_EQ(condonado, 1000);
  EXPECT_NE(error(sqlf("select * from spspagogrupal(%i,0,0,%s)", contrato, pesos(moratorio + 1)))
                .find("La bonificacion excede el interes moratorio del grupo"),
            std::string::npos);
  const std::string antes = estados();
  aplica(kAbono, filasDe(kAbono, 0, {}, 10), 10);
  EXPECT_EQ(valor("select sum(d.moratorio) from prestamos p, spscalculopagod(p.prestamoid, null) d"), "0.00");
  EXPECT_EQ(valor("select sum(bonificacion) || ' ' || count(polizabonificacion) from pagogrupal"), "10.00 3");
  EXPECT_EQ(valor("select count(*) from polizas where cuadrada(polizaid) = 0"), "0");
  EXPECT_EQ(valor("select cancelafoliogrupal(1, 'CA') > 0"), "t");
  EXPECT_EQ(estados(), antes);
}

// The whole dues applied with a savings deposit per member: each loan's
// balance falls by its capital, every voucher balances, the cash lines are
// under the folio, and the folio's sum counts the savings.
// The loan payments of the folio's cash lines that the loans' payment
// history holds with the same split, over the rows it holds.
constexpr const char* kPagosEnLaHistoria =
    "select (select count(*) from movicaja m join pagoprestamo g on g.polizaid = m.polizaid"
    "  and g.prestamoid = m.prestamoid and g.capitalpagoprestamo = m.capital"
    "  and g.interespagoprestamo = m.intnormal and g.moratoriospagoprestamo = m.intmoratorio"
    "  and g.ivapagoprestamo = m.iva and g.referenciapagoprestamo = m.referenciacaja::text"
    " where m.tipomovimientoid = '00') || '/' || (select count(*) from pagoprestamo)";

TEST_F(PagoGrupalTest, AplicarAbonaCadaPrestamoYDepositaElAhorro) {
  entregaLosPrestamos();
  const std::vector<FilaPagoGrupal> aplicadas = filasDe(kAbono, 0, {100, 0, 25.5});
  const std::string antes = saldos();
  const long folio = aplica(kAbono, aplicadas);
  EXPECT_EQ(folio, 1);
  Centavos total = 0;
  for (size_t i = 0; i < aplicadas.size(); ++i) {
    const Centavos saldo =
        centavos(valor(sqlf("select saldoprestamo from prestamos where prestamoid = %li", prestamos[i])));
    const FilaPagoGrupal& f = aplicadas[i];
    EXPECT_EQ(saldo, 1000000 - f.capital.centavos());
    total += (f.capital + f.interes + f.moratorio + f.iva + f.ahorro).centavos();
  }
  EXPECT_NE(saldos(), antes);
  EXPECT_EQ(filas("select tipomovimientoid, seriecaja, referenciacaja::text, estatusmovicaja from movicaja"
                  " where seriecaja = 'CA' order by movicajaid"),
            (Filas{{"00", "CA", "1", "A"},
                   {"TA", "CA", "1", "A"},
                   {"00", "CA", "1", "A"},
                   {"00", "CA", "1", "A"},
                   {"TA", "CA", "1", "A"}}));
  EXPECT_EQ(valor("select count(*) from polizas where cuadrada(polizaid) = 0"), "0");
  EXPECT_EQ(
      valor("select string_agg(debe::text, ' ' order by movicajaid) from movicaja where tipomovimientoid = "
            "'TA'"),
      "100.00 25.50");
  EXPECT_EQ(centavos(valor("select sumafoliogrupal(1, 'CA')")), total);
  EXPECT_EQ(valor("select nextreferencia('CA')"), "2");
  EXPECT_EQ(valor(kPagosEnLaHistoria), "3/3");
}

// A refused row (the company's group savings type does not exist) rolls
// back every member's posting and the folio; once the cause is gone, the
// same application stores all three under the folio the failed one gave
// back.
TEST_F(PagoGrupalTest, UnRenglonRechazadoNoDejaNadaDelFolio) {
  entregaLosPrestamos();
  ejecuta("update empresa set ahorrogrupal = 'TX'");
  std::vector<FilaPagoGrupal> aplicadas = filasDe(kAbono, 0, {10, 10, 10});
  const std::string antes = estados();
  try {
    aplica(kAbono, aplicadas);
    ADD_FAILURE() << "aplicado";
  } catch (const std::exception& falla) {
    EXPECT_NE(std::string(falla.what()).find("El tipo de movimiento capturado no existe."), std::string::npos)
        << falla.what();
  }
  EXPECT_EQ(estados(), antes);
  // The three payouts alone: a line and a voucher each.
  EXPECT_EQ(cuenta("movicaja") + cuenta("polizas") + cuenta("foliogrupal") + cuenta("pagogrupal"), 6);
  ejecuta(
      "insert into tipomovimiento (tipomovimientoid, desctipomovimiento, cuentadeposito, cuentaretiro,"
      " cuentacomision, cuentaivacomision, aplicasaldo, cuentaorden, cuentaordendeudor, cuentaordenacredor,"
      " aceptadeposito, aceptaretiro)"
      " select 'TX', desctipomovimiento, cuentadeposito, cuentaretiro, cuentacomision, cuentaivacomision,"
      " aplicasaldo, cuentaorden, cuentaordendeudor, cuentaordenacredor, aceptadeposito, aceptaretiro"
      " from tipomovimiento"
      " where tipomovimientoid = 'TA'");
  EXPECT_EQ(aplica(kAbono, aplicadas), 1);
  EXPECT_EQ(cuenta("pagogrupal"), 3);
}

// A disbursement pays each loan out of the till: the cash lines are "RM"
// credits of the capital, and the loans cannot be paid out twice.
TEST_F(PagoGrupalTest, ElDesembolsoPagaCadaPrestamo) {
  const std::vector<FilaPagoGrupal> aplicadas = filasDe(kDesembolso, 0);
  ASSERT_EQ(aplicadas.size(), 3u);
  aplica(kDesembolso, aplicadas);
  EXPECT_EQ(
      valor("select string_agg(tipomovimientoid || ' ' || haber, ', ' order by movicajaid) from movicaja"),
      "RM 10000.00, RM 10000.00, RM 10000.00");
  EXPECT_EQ(valor("select count(*) from polizas where cuadrada(polizaid) = 0"), "0");
  EXPECT_TRUE(reparto(kDesembolso, "0").empty());
}

// What a member's row posts of VAT is the server's, whatever the row was
// sent with: on 1 February 2026 each loan's first instalment owes 200.00
// of interest with VAT 32.00 and no arrears, and 64.50 of that interest
// carries 64.50 x 0.16 = 10.32. A row paying capital while interest is
// owed is refused, nothing of it stored.
TEST_F(PagoGrupalTest, ElIvaDelRenglonEsElDelServidor) {
  entregaLosPrestamos();
  ejecuta("update parametros set fechacalculo = '2026-02-01' where usuarioid = session_user");
  actuaComoGerente();
  const auto aplicaRenglon = [&](const char* clave, const char* capital, const char* interes,
                                 const char* iva) {
    return error(
        sqlf("select aplicapagogrupal('%s','PG0000%s',%s,%s,0,0,0,0,%s,'TA',tomafoliopagogrupal(%i),0)",
             clave, clave, capital, interes, iva, contrato));
  };
  EXPECT_EQ(aplicaRenglon("0002", "0", "200.00", "500.00"), "");
  EXPECT_EQ(aplicaRenglon("0003", "0", "64.50", "500.00"), "");
  EXPECT_EQ(consulta("select string_agg(iva::text, ' ' order by pagogrupalid) from pagogrupal"),
            "32.00 10.32");
  EXPECT_EQ(consulta("select string_agg(iva || ' ' || debe, ', ' order by movicajaid) from movicaja"
                     " where seriecaja = 'CA'"),
            "32.00 232.00, 10.32 74.82");
  EXPECT_EQ(aplicaRenglon("0004", "745.60", "0", "0"),
            "El pago del prestamo PG00000004 abona capital con 200.00 de interes pendiente");
  EXPECT_EQ(consulta("select count(*) from pagogrupal"), "2");
}

// On 11 February 2026 each loan's first instalment (745.60 of capital and
// 200.00 of interest, due on 1 February) is 10 days late: arrears at 36 %
// on the capital, 745.60 x 36 x 10 / 36000 = 7.456, 7.46. A row paying the
// interest and the capital but not the arrears is refused when its
// transaction commits, nothing stored; with the arrears it posts their VAT
// too, 7.46 x 0.16 = 1.19.
TEST_F(PagoGrupalTest, UnRenglonNoAbonaCapitalConMoratorioPendiente) {
  entregaLosPrestamos();
  ejecuta("update parametros set fechacalculo = '2026-02-11' where usuarioid = session_user");
  actuaComoGerente();
  const auto aplicaRenglon = [&](const char* moratorio) {
    return error(
        sqlf("select "
             "aplicapagogrupal('0002','PG00000002',745.60,200.00,%s,0,0,0,0,'TA',tomafoliopagogrupal(%i),0)",
             moratorio, contrato));
  };
  EXPECT_EQ(aplicaRenglon("0"),
            "El pago grupal del prestamo PG00000002 abona capital con 7.46 de interes moratorio pendiente");
  EXPECT_EQ(consulta("select count(*) from pagogrupal"), "0");
  EXPECT_EQ(aplicaRenglon("7.46"), "");
  EXPECT_EQ(consulta("select capital || ' ' || interes || ' ' || moratorio || ' ' || iva from pagogrupal"),
            "745.60 200.00 7.46 33.19");
}

// Only the application's own transaction applies rows under its folio.
TEST_F(PagoGrupalTest, NoSeAplicaBajoUnFolioAjeno) {
  ejecuta(sqlf("select tomafoliopagogrupal(%i)", contrato));
  EXPECT_NE(error("select aplicapagogrupal('0002','PG00000002',0,0,0,10,0,0,0,'TA',1,0)")
                .find("El folio grupal 1 no se tomo en esta aplicacion"),
            std::string::npos);
}

// A payment sent with the key the program drew stores it with its folio:
// sent again with that key after it stood (its answer lost), it is refused
// naming the folio and posts nothing; the program finds the folio by the
// key.
TEST_F(PagoGrupalTest, UnPagoReenviadoConSuClaveNoSeAplicaDosVeces) {
  const std::string clave = "0123456789abcdef0123456789abcdef";
  const std::string pago =
      sqlf("select aplicapagogrupal('0002','PG00000002',0,0,0,10,0,0,0,'TA',tomafoliopagogrupal(%i,'%s'),0)",
           contrato, clave.c_str());
  ASSERT_EQ(error(pago), "");
  EXPECT_EQ(consulta(sqlf("select serie || '-' || folio from reciboporclave('%s')", clave.c_str())), "CA-1");
  EXPECT_EQ(error(pago), "El pago grupal ya quedo registrado con el folio 1");
  EXPECT_EQ(consulta("select count(*) || ' ' || sum(debe) from movicaja"), "1 10.00");
}

// Tellers applying at once each get a folio of their own: every folio from
// 1 up, once.
TEST_F(PagoGrupalTest, AplicacionesSimultaneasTomanFoliosDistintos) {
  constexpr int conexiones = 4, porConexion = 5;
  const auto fallas = enParalelo(conexiones, [this](int n, const Corre& corre) {
    for (int i = 0; i < porConexion; ++i) {
      corre("begin");
      corre(sqlf("select aplicapagogrupal('%s','%s',0,0,0,10,0,0,0,'TA',tomafoliopagogrupal(%i),0)",
                 kClaves[n % 3], referencia(kClaves[n % 3]), contrato));
      corre("commit");
    }
  });
  EXPECT_EQ(fallas, std::vector<std::string>(conexiones));
  const std::string n = std::to_string(conexiones * porConexion);
  EXPECT_EQ(valor("select count(distinct folio) || '/' || min(folio) || '/' || max(folio) from foliogrupal"),
            n + "/1/" + n);
  EXPECT_EQ(valor("select count(distinct referenciacaja) from movicaja"), n);
}

// Cancelling a folio puts each loan back as it was, reverses every voucher
// (each account nets to zero), marks its cash lines cancelled and drops it
// from the folio sums; a second cancellation and an unknown folio are
// refused.
TEST_F(PagoGrupalTest, CancelarElFolioRestauraLosPrestamos) {
  entregaLosPrestamos();
  const std::string antes = estados();
  aplica(kAbono, filasDe(kAbono, 0, {50, 0, 0}));
  ASSERT_NE(estados(), antes);
  const std::string total = valor("select sumafoliogrupal(1, 'CA')");
  EXPECT_EQ(valor("select cancelafoliogrupal(1, 'CA')"), total);
  EXPECT_EQ(estados(), antes);
  EXPECT_EQ(valor("select count(*) from (select cuentaid from movipolizas"
                  " where referencia_pol not in (select polizaid from movicaja where seriecaja = 'GE')"
                  " group by cuentaid having sum(debe) <> sum(haber)) c"),
            "0");
  EXPECT_EQ(valor("select count(*) from polizas where cuadrada(polizaid) = 0"), "0");
  EXPECT_EQ(valor("select string_agg(distinct estatusmovicaja, '') from movicaja where seriecaja = 'CA'"),
            "C");
  EXPECT_EQ(cuenta("pagoprestamo"), 0);
  EXPECT_EQ(valor("select sumafoliogrupal(1, 'CA')"), "0.00");
  EXPECT_NE(error("select cancelafoliogrupal(1, 'CA')").find("El folio grupal 1 ya esta cancelado"),
            std::string::npos);
  EXPECT_NE(error("select cancelafoliogrupal(9, 'CA')").find("No se encontro el folio especificado"),
            std::string::npos);
}

// A folio whose savings were withdrawn since is not cancelled: taking its
// 100.00 of group savings back would leave member 0002 at -100.00, so it is
// refused as the counter's cancellation refuses it, and nothing changes.
TEST_F(PagoGrupalTest, ElAhorroRetiradoImpideCancelarElFolio) {
  entregaLosPrestamos();
  aplica(kAbono, filasDe(kAbono, 0, {100, 0, 0}));
  const std::string lineas = R"([{"tipo":"TA","haber":100}])";
  const std::string retiro = valor(registroDe(socio("0002"), lineas, "folio"));
  const auto saldo = [this] {
    return valor(
        sqlf("select coalesce(sum(debe - haber), 0.00) from movicaja where socioid = %li"
             " and tipomovimientoid = 'TA' and estatusmovicaja = 'A'",
             socio("0002")));
  };
  ASSERT_EQ(saldo(), "0.00");
  const std::string despues = estados();
  EXPECT_EQ(error("select cancelafoliogrupal(1, 'CA')"),
            "Cancelar el folio CA-1 deja al socio con saldo negativo en TA: cancele primero los retiros "
            "posteriores");
  EXPECT_EQ(saldo(), "0.00");
  EXPECT_EQ(estados(), despues);
  EXPECT_EQ(valor("select count(*) from polizareversa"), "0");
  // The withdrawal cancelled first, the folio cancels.
  EXPECT_EQ(error("select spcancelamovimiento('CA', " + retiro + ")"), "");
  EXPECT_EQ(error("select cancelafoliogrupal(1, 'CA')"), "");
  EXPECT_EQ(saldo(), "0.00");
}

// The reversing vouchers of a cancelled folio are registered as reversals,
// so neither the payment of capital nor its reversal counts as money lent:
// each loan's asset holds its payout alone. The cancellation runs as a
// teller holding the folio cancellation's module.
TEST_F(PagoGrupalTest, UnFolioCanceladoNoCuentaComoDesembolso) {
  const char* capitales[] = {"500", "300", "200"};
  for (int i = 0; i < 3; ++i) debeSoloCapital(prestamos[i], capitales[i]);
  aplica(kAbono, filasDe(kAbono, 1000));
  ASSERT_EQ(
      valor("select string_agg(capital::text, ' ' order by prestamoid) from movicaja where seriecaja = 'CA'"),
      "500.00 300.00 200.00");

  const std::string rol = nombreBase + "_canfg";
  ejecuta("create role " + rol +
          " login password 'Clave.2025' in role usuarios;"
          "insert into modulo values ('CANFGRUPO', '') on conflict do nothing;"
          "insert into permisomodulo (clavemodulo, usuarioid, permiso) values ('CANFGRUPO', '" +
          rol + "', 'S')");
  {
    const ConexionPropia cajero = conecta(rol, "Clave.2025");
    PQclear(PQexec(cajero.get(), (std::string("set search_path to public, ") + esquema()).c_str()));
    PGresult* r = PQexec(cajero.get(), "select cancelafoliogrupal(1, 'CA')");
    EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r);
    PQclear(r);
  }
  ejecuta("drop role " + rol);
  EXPECT_EQ(valor("select string_agg(s.suma::text, ' ' order by p.prestamoid) from prestamos p "
                  "cross join sumaactivoprestamo(p.referenciaprestamo) s"),
            "10000.00 10000.00 10000.00");
  EXPECT_EQ(valor("select count(*) = (select count(distinct polizaid) from movicaja where seriecaja = 'CA')"
                  " from polizareversa"),
            "t");
}

// A folio whose loans were paid again afterwards is not cancelled: putting
// them back would undo the later payment.
TEST_F(PagoGrupalTest, UnPagoPosteriorImpideCancelarElFolio) {
  entregaLosPrestamos();
  aplica(kAbono, filasDe(kAbono, 0));
  aplica(kLiquida, filasDe(kLiquida, 0));
  const std::string despues = estados();
  EXPECT_NE(error("select cancelafoliogrupal(1, 'CA')").find("tiene movimientos posteriores al folio 1"),
            std::string::npos);
  EXPECT_EQ(estados(), despues);
  EXPECT_EQ(valor("select cancelafoliogrupal(2, 'CA') > 0"), "t");
  EXPECT_EQ(valor("select cancelafoliogrupal(1, 'CA') > 0"), "t");
}

// A collection charge and insurance owed on an instalment are collected
// with the group payment. The split takes them first: 60.00 over owings of
// 598.60 (500.00 capital, 50.00 + 8.00 collection, 35.00 + 5.60 insurance),
// 300.00 and 200.00 gives 32.69, 16.38 and 10.93, and 32.69 pays 28.18 of
// the collection charge with its VAT round(28.18 x 0.16) = 4.51. A part
// that cannot carry a charge and its VAT so worked out takes a cent less
// (1.05 pays 0.90 + 0.14, leaving 0.01). Applied whole, the charge voucher
// credits the collection type's account and the insurance rule's accounts
// (not the insurance type's), the instalment is paid, and cancelling the
// folio puts all back.
TEST_F(PagoGrupalTest, LosCargosYElSeguroSeCobranConElPagoGrupal) {
  debeSoloCapital(prestamos[0], "500");
  debeSoloCapital(prestamos[1], "300");
  debeSoloCapital(prestamos[2], "200");
  ejecuta(sqlf(
      "update amortizaciones set cobranza = 50, seguro = 35 where prestamoid = %li and numamortizacion = 1;"
      "insert into tipomovimiento (tipomovimientoid, desctipomovimiento, cuentadeposito, cuentaretiro,"
      "  cuentacomision, cuentaivacomision, aplicasaldo, cuentaorden, cuentaordendeudor, cuentaordenacredor,"
      "  aceptadeposito, aceptaretiro)"
      "  values ('0A', 'Gastos de cobranza', '4-03-00-00-00-00-00', '', '', '%s', 'N', 'N', '', '', 'S', "
      "'N'),"
      "  ('0C', 'Seguro', '%s', '', '', '%s', 'N', 'N', '', '', 'S', 'N');"
      "insert into cargoprestamo (tipoprestamoid, cuentaid, descripcioncargo, tipocargo, poramortizacion,"
      "  apertura, rangoinicial, rangofinal, porcentaje, montocargo, aplicaiva, calculoporfuncion, funcion,"
      "  cuentaivaid) values ('F', '2-02-03-00-00-00-00', 'Seguro de vida', 1, 1, 0, 0, 1000000, 0, 35, 1, 0,"
      "  '', '2-02-01-00-00-00-00')",
      prestamos[0], kIva, kAhorro, kIva));
  EXPECT_EQ(filas(sqlf("select clavesocioint, importeamortizacion, cargo, seguro, iva, totalpago"
                       " from spspagogrupal(%i,0,60,0)",
                       contrato)),
            (Filas{{"0002", "0.00", "28.18", "0.00", "4.51", "32.69"},
                   {"0003", "16.38", "0.00", "0.00", "0.00", "16.38"},
                   {"0004", "10.93", "0.00", "0.00", "0.00", "10.93"}}));
  EXPECT_EQ(valor("select cargo || ' ' || iva || ' ' || resto from tomacargo(1.05, 50, 8, 0.16)"),
            "0.90 0.14 0.01");

  const std::string antes = estados();
  aplica(kAbono, filasDe(kAbono, 0));
  EXPECT_EQ(filas("select rtrim(l.cuentaid), l.debe, l.haber from movipolizas l"
                  " where l.referencia_pol = (select polizaid from movicaja where tipomovimientoid = '0A')"
                  " order by l.nummovimiento"),
            (Filas{{kCaja, "58.00", "0.00"},
                   {kIva, "0.00", "8.00"},
                   {"4-03-00-00-00-00-00", "0.00", "50.00"},
                   {kCaja, "40.60", "0.00"},
                   {"2-02-01-00-00-00-00", "0.00", "5.60"},
                   {"2-02-03-00-00-00-00", "0.00", "35.00"}}));
  EXPECT_EQ(valor(sqlf("select cobranzapagado || ' ' || seguropagado from amortizaciones"
                       " where prestamoid = %li and numamortizacion = 1",
                       prestamos[0])),
            "50.00 35.00");
  EXPECT_EQ(saldos(), "0.00 0.00 0.00");
  EXPECT_EQ(valor("select sumafoliogrupal(1, 'CA')"), "1098.60");
  EXPECT_EQ(valor("select count(*) from polizas where cuadrada(polizaid) = 0"), "0");
  EXPECT_EQ(valor("select cancelafoliogrupal(1, 'CA')"), "1098.60");
  EXPECT_EQ(estados(), antes);
}

// The split belongs to the group payment: a user holding its module gets
// it, with the company's savings type, as the sheet shows it; one without
// is refused in Spanish.
TEST_F(PagoGrupalTest, ElRepartoEsDeQuienTieneElModuloDelPagoGrupal) {
  const std::string rol = nombreBase + "_pg";
  ejecuta("create role " + rol + " login password 'Clave.2025' in role usuarios");
  auto conexion = conecta(rol, "Clave.2025");
  ASSERT_EQ(PQstatus(conexion.get()), CONNECTION_OK);
  const auto reparte = [&] {
    PGresult* r = PQexec(conexion.get(), ("set search_path to " + std::string(esquema()) + ", public;" +
                                          sqlf("select count(*) || ' ' || min(tipomovimiento) from"
                                               " spspagogrupal(%i,0,0,0)",
                                               contrato))
                                             .c_str());
    std::string respuesta = PQresultStatus(r) == PGRES_TUPLES_OK
                                ? PQgetvalue(r, 0, 0)
                                : PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
    PQclear(r);
    return respuesta;
  };
  EXPECT_EQ(reparte(), "Acceso NO AUTORIZADO");
  ejecuta(
      "insert into modulo (clavemodulo, descripcionmodulo) values ('0602', 'Pago grupal') on conflict do "
      "nothing;"
      "insert into permisomodulo (clavemodulo, usuarioid, permiso) values ('0602', '" +
      rol + "', 'S')");
  EXPECT_EQ(reparte(), "3 TA");
  conexion.reset();
  ejecuta("drop owned by " + rol + "; drop role " + rol);
}

// One teller at two desks, on one series: a group payment has drawn its
// folio when a receipt paying a loan of the group comes. The receipt waits
// for the group payment, which goes on with that loan, instead of each one
// waiting for what the other holds; both post.
TEST_F(PagoGrupalTest, UnPagoGrupalYUnReciboDelMismoCajeroNoSeTraban) {
  entregaLosPrestamos();
  const RolPrueba cajero(admin.get(), nombreBase, esquema(), nombreBase + "_d", {"0601", "0602"}, "CA",
                         kCaja);
  const ConexionPropia grupal = cajero.conecta(), ventanilla = cajero.conecta();
  ASSERT_EQ(RolPrueba::corre(grupal.get(), "begin"), "");
  ASSERT_EQ(RolPrueba::corre(grupal.get(), sqlf("select tomafoliopagogrupal(%i)", contrato)), "");
  std::string recibo;
  std::thread otraVentanilla([&] {
    RolPrueba::corre(ventanilla.get(), "begin");
    const std::string lineas =
        sqlf(R"([{"tipo":"00","debe":11.60,"intmoratorio":10,"iva":1.60,"prestamoid":%li}])", prestamos[0]);
    recibo = RolPrueba::corre(ventanilla.get(), registroDe(socio("0002"), lineas));
    RolPrueba::corre(ventanilla.get(), recibo.empty() ? "commit" : "rollback");
  });
  const std::string esperando =
      sqlf("select count(*) from pg_stat_activity where pid = %i and wait_event_type = 'Lock'",
           PQbackendPID(ventanilla.get()));
  for (int i = 0; i < 100 && consulta(esperando) == "0"; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const std::string grupo =
      RolPrueba::corre(grupal.get(), "select aplicapagogrupal('0002','PG00000002',0,0,0,10,0,0,0,'TA',1,0)");
  RolPrueba::corre(grupal.get(), grupo.empty() ? "commit" : "rollback");
  otraVentanilla.join();
  EXPECT_EQ(grupo, "");
  EXPECT_EQ(recibo, "");
  EXPECT_EQ(valor("select string_agg(referenciacaja || ' ' || tipomovimientoid, ', ' order by movicajaid)"
                  " from movicaja where seriecaja = 'CA'"),
            "1 TA, 2 00");
}

// The other way round: the receipt holds the series' counters with a
// deposit when the group payment comes, and then pays a loan of the group.
// The group payment waits for the counters before it takes the group's
// loans, as the receipt does, so the receipt goes on and both post.
TEST_F(PagoGrupalTest, UnReciboQueTomoLosContadoresNoSeTrabaConElPagoGrupal) {
  entregaLosPrestamos();
  const RolPrueba cajero(admin.get(), nombreBase, esquema(), nombreBase + "_d", {"0601", "0602"}, "CA",
                         kCaja);
  const ConexionPropia grupal = cajero.conecta(), ventanilla = cajero.conecta();
  ASSERT_EQ(RolPrueba::corre(ventanilla.get(), "begin"), "");
  const std::string deposito = R"([{"tipo":"TA","debe":5}])";
  ASSERT_EQ(RolPrueba::corre(ventanilla.get(), registroDe(socio("0002"), deposito)), "");
  std::string grupo;
  std::thread otraVentanilla([&] {
    RolPrueba::corre(grupal.get(), "begin");
    PGresult* r = PQexec(grupal.get(), sqlf("select tomafoliopagogrupal(%i)", contrato).c_str());
    if (PQresultStatus(r) == PGRES_TUPLES_OK)
      grupo =
          RolPrueba::corre(grupal.get(), "select aplicapagogrupal('0002','PG00000002',0,0,0,10,0,0,0,'TA'," +
                                             std::string(PQgetvalue(r, 0, 0)) + ",0)");
    else
      grupo = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
    PQclear(r);
    RolPrueba::corre(grupal.get(), grupo.empty() ? "commit" : "rollback");
  });
  const std::string esperando =
      sqlf("select count(*) from pg_stat_activity where pid = %i and wait_event_type = 'Lock'",
           PQbackendPID(grupal.get()));
  for (int i = 0; i < 100 && consulta(esperando) == "0"; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const std::string pago =
      sqlf(R"([{"tipo":"00","debe":11.60,"intmoratorio":10,"iva":1.60,"prestamoid":%li}])", prestamos[0]);
  const std::string recibo = RolPrueba::corre(ventanilla.get(), registroDe(socio("0002"), pago));
  RolPrueba::corre(ventanilla.get(), recibo.empty() ? "commit" : "rollback");
  otraVentanilla.join();
  EXPECT_EQ(recibo, "");
  EXPECT_EQ(grupo, "");
  EXPECT_EQ(valor("select string_agg(referenciacaja || ' ' || tipomovimientoid, ', ' order by movicajaid)"
                  " from movicaja where seriecaja = 'CA'"),
            "1 TA, 2 00, 3 TA");
}

}  // namespace
