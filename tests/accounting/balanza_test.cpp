/*
 * Posts vouchers in a test database and compares the trial balance with figures worked out by
 * hand. The report loaders leave their rows in the shared list Catalogo::RptBalanza, so a test
 * loads first and then copies the list into a map keyed by trimmed code. The cases cover one month
 * of the whole chart, a range of accounts, two branches added together, and the chart's own yearly
 * figures against the report.
 */
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "conpolizas.h"
#include "foundation/sql.h"

namespace {

struct Figuras {
  double inicial = 0, cargos = 0, abonos = 0;
};

bool deudora(const cCatalogo_Ctas& c) { return std::string(c.getNaturaleza()) == "D"; }

// Closing balance by nature: a debit account grows with debits, another one with credits. Cash in
// March gives 86000 + (550 - 300) = 86250; with the other nature the same movement would be taken
// off.
double final(const cCatalogo_Ctas& c) {
  const double movimiento = c.getCargos_Acum_Ejer() - c.getAbonos_Acum_Ejer();
  return c.getSaldo_Inic_Ejer() + (deudora(c) ? movimiento : -movimiento);
}

std::map<std::string, cCatalogo_Ctas> porCodigo(lista<cCatalogo_Ctas>& balanza) {
  std::map<std::string, cCatalogo_Ctas> cuentas;
  for (int i = 0; i < balanza.count; ++i) {
    const cCatalogo_Ctas c = balanza.Item(i);
    std::string codigo = c.getCuentaID();
    // Codes come blank-padded, and the constants used as keys are not. For a code of blanks alone
    // the search gives npos, npos + 1 wraps to 0 and the whole text is erased.
    codigo.erase(codigo.find_last_not_of(' ') + 1);
    cuentas[codigo] = c;
  }
  return cuentas;
}

// February: a deposit of 1,000. March: a deposit of 500, 300 to the bank,
// 50 of interest, and a deposit of 999 cancelled.
class BalanzaTest : public PolizaTest {
protected:
  void SetUp() override {
    PolizaTest::SetUp();
    // A fatal failure in the base SetUp returns from that function alone; without this check the
    // postings would run on a half-prepared database.
    if (HasFatalFailure()) return;
    posta(date(20, 2, 2025), 1000, 1000);
    posta(date(7, 3, 2025), 500, 500);
    posta(date(8, 3, 2025), 300, 300, cuentas::bancos, cuentas::caja);
    posta(date(9, 3, 2025), 50, 50, cuentas::caja, cuentas::intereses);
    cPoliza cancelada;
    cancelada.setPolizaID(posta(date(10, 3, 2025), 999, 999));
    cancelada.Cancelar();
  }
};

// Debits equal credits; a summary account carries exactly what its direct
// children carry (a child of the other nature counting against it); the
// closing balances of the whole chart still balance.
TEST_F(BalanzaTest, LaBalanzaDelMesCuadraYAcumulaEnLosPadres) {
  Catalogo::LoadRptBalanza("", "", 2025, 3);
  const auto cuentasBalanza = porCodigo(Catalogo::RptBalanza);
  // A missing account makes the map smaller than the table, and so does a repeated one, since
  // equal codes share one entry.
  ASSERT_EQ(cuentasBalanza.size(),
            static_cast<size_t>(std::stoi(valor("select count(*) from catalogo_ctas"))));

  double cargos = 0, abonos = 0, deudor = 0, acreedor = 0;
  std::map<std::string, Figuras> deHijos;
  for (const auto& [codigo, c] : cuentasBalanza) {
    // Summary accounts repeat what their children carry, so adding them too would count the same
    // movement twice.
    if (std::string(c.getTipo_Cta()) == "A") {
      cargos += c.getCargos_Acum_Ejer();
      abonos += c.getAbonos_Acum_Ejer();
      (deudora(c) ? deudor : acreedor) += final(c);
    }
    std::string padre = c.getCuentaAcumula();
    padre.erase(padre.find_last_not_of(' ') + 1);
    if (padre.empty()) continue;
    // The sign applies to the opening balance alone: a credit child opening with 200 takes 200 off
    // a debit parent, while its debits and credits are added as they are. A parent missing from
    // the report makes at() throw and fails the test.
    const int signo = std::string(c.getNaturaleza()) == cuentasBalanza.at(padre).getNaturaleza() ? 1 : -1;
    Figuras& f = deHijos[padre];
    f.inicial += signo * c.getSaldo_Inic_Ejer();
    f.cargos += c.getCargos_Acum_Ejer();
    f.abonos += c.getAbonos_Acum_Ejer();
  }
  // 500 + 300 + 50 of March; February's 1,000 and the cancelled 999 stay out.
  EXPECT_DOUBLE_EQ(cargos, 850);
  EXPECT_DOUBLE_EQ(abonos, 850);
  EXPECT_NEAR(deudor, acreedor, 0.001);
  for (const auto& [padre, f] : deHijos) {
    const cCatalogo_Ctas& c = cuentasBalanza.at(padre);
    EXPECT_NEAR(c.getSaldo_Inic_Ejer(), f.inicial, 0.001) << padre;
    EXPECT_NEAR(c.getCargos_Acum_Ejer(), f.cargos, 0.001) << padre;
    EXPECT_NEAR(c.getAbonos_Acum_Ejer(), f.abonos, 0.001) << padre;
  }

  const cCatalogo_Ctas& caja = cuentasBalanza.at(cuentas::caja);
  // February opens with 85,000, and its deposit of 1,000 makes March's opening.
  EXPECT_DOUBLE_EQ(caja.getSaldo_Inic_Ejer(), 86000);
  EXPECT_DOUBLE_EQ(caja.getCargos_Acum_Ejer(), 550);
  EXPECT_DOUBLE_EQ(caja.getAbonos_Acum_Ejer(), 300);
  EXPECT_DOUBLE_EQ(final(caja), 86250);
  const cCatalogo_Ctas& activo = cuentasBalanza.at("1-00-00-00-00-00-00");
  // Debits of 550 in cash and 300 in the bank; the credit of 300 is the transfer out of cash.
  EXPECT_DOUBLE_EQ(activo.getCargos_Acum_Ejer(), 850);
  EXPECT_DOUBLE_EQ(activo.getAbonos_Acum_Ejer(), 300);
}

TEST_F(BalanzaTest, UnRangoDeCuentasTraeSoloEsas) {
  Catalogo::LoadRptBalanza("1-01-01", "1-01-01-99", 2025, 2);
  const auto cuentasBalanza = porCodigo(Catalogo::RptBalanza);
  ASSERT_EQ(cuentasBalanza.size(), 4u);
  EXPECT_DOUBLE_EQ(cuentasBalanza.at(cuentas::caja).getSaldo_Inic_Ejer(), 85000);
  EXPECT_DOUBLE_EQ(cuentasBalanza.at(cuentas::cajaResumen).getCargos_Acum_Ejer(), 1000);
}

// Both branches add up per account.
TEST_F(BalanzaTest, LaBalanzaConsolidadaSumaLasSucursales) {
  ejecuta(
      sqlf("insert into public.sucursales (sucid, nombre, basedatos, esquema, posicion) values"
           " ('0001', 'Centro', '%s', 'centro', 0), ('0002', 'Norte', '%s', 'norte', 1)",
           nombreBase, nombreBase));
  // Both branches are schemas of one database, so the path decides where unqualified names go: the
  // account script and the next posting must run before it is set back.
  ejecuta("set search_path to public, norte");
  ejecutaArchivo("db/demo/30-cuentas.sql");
  // The user holds the same modules in both branches.
  ejecuta(
      "insert into norte.modulo select * from centro.modulo on conflict do nothing;"
      "insert into norte.permisomodulo (clavemodulo, usuarioid, permiso)"
      "  select clavemodulo, usuarioid, permiso from centro.permisomodulo on conflict do nothing");
  posta(date(7, 3, 2025), 70, 70);
  ejecuta(std::string("set search_path to public, ") + esquema());

  Catalogo::LoadRptBalanzaC(2025, 3);
  const auto cuentasBalanza = porCodigo(Catalogo::RptBalanza);
  const cCatalogo_Ctas& caja = cuentasBalanza.at(cuentas::caja);
  // Both branches start with 85,000 and the extra 1,000 is the first one's February deposit. The
  // March debits are its 550 plus 70 here.
  EXPECT_DOUBLE_EQ(caja.getSaldo_Inic_Ejer(), 85000 * 2 + 1000);
  EXPECT_DOUBLE_EQ(caja.getCargos_Acum_Ejer(), 620);
  EXPECT_DOUBLE_EQ(caja.getAbonos_Acum_Ejer(), 300);
}

// The chart shows the year's debits and credits the voucher lines give, as
// the trial balance does, whichever teller's connection posted them: 1,000
// from the cash to savings here, 300 from the cash to the bank on another
// connection, and nothing of last year. No account row is written by a
// posting.
TEST_F(PolizaTest, ElCatalogoMuestraLosCargosYAbonosDelAnioComoLaBalanza) {
  const date hoy = today();
  posta(hoy, 1000, 1000);
  posta(date(1, 1, hoy.year() - 1), 77, 77);
  {
    const ConexionPropia otra = conecta();
    // The statements go one at a time: schema, begin, voucher, commit. The voucher query takes the
    // reference and number from rconspoliza, and both lines use the id that spipoliza returns.
    // Until the commit, the test's own connection can't see the voucher.
    for (const std::string& sentencia :
         {std::string("set search_path to public, ") + esquema(), std::string("begin"),
          sqlf("with p as (select spipoliza(r.referencia, 'A1', 'A', r.numero_poliza, %i, %i, '', '%s', 'D',"
               " '', '', 'Traspaso', '%s') as id from rconspoliza(%i, %i, 'D', 'A1', 'A') r)"
               " select spimovipoliza(id, '%s', 'R', '', 300, 0, '', '', ''),"
               " spimovipoliza(id, '%s', 'R', '', 0, 300, '', '', '') from p",
               hoy.year(), hoy.month(), hoy.AsChar(), hoy.AsChar(), hoy.year(), hoy.month(), cuentas::bancos,
               cuentas::caja),
          std::string("commit")}) {
      PGresult* r = PQexec(otra.get(), sentencia.c_str());
      EXPECT_NE(PQresultStatus(r), PGRES_FATAL_ERROR) << sentencia << PQresultErrorMessage(r);
      PQclear(r);
    }
  }
  // Emptied first, so the figures below come from this load and not from an earlier one.
  Catalogo::Catalogo_Ctas.clear();
  Catalogo::LoadCuentas();
  std::map<std::string, cCatalogo_Ctas> catalogoPorCodigo;
  for (const auto& [posicion, c] : Catalogo::Catalogo_Ctas) {
    std::string codigo = c.getCuentaID();
    codigo.erase(codigo.find_last_not_of(' ') + 1);
    catalogoPorCodigo[codigo] = c;
  }
  const auto figuras = [&](const char* codigo) {
    const cCatalogo_Ctas& c = catalogoPorCodigo.at(codigo);
    return std::make_pair(c.getCargos_Acum_Ejer(), c.getAbonos_Acum_Ejer());
  };
  EXPECT_EQ(figuras(cuentas::caja), std::make_pair(1000.0, 300.0));
  // 1,000 in cash plus 300 in the bank. Last year's 77 would show here as 1,377.
  EXPECT_EQ(figuras("1-01-00-00-00-00-00"), std::make_pair(1300.0, 300.0))
      << "a summary rolls up its accounts";
  EXPECT_EQ(figuras(cuentas::ahorro), std::make_pair(0.0, 1000.0));

  // The report counts one month and the chart the year. They can be compared because this year's
  // postings were made with today's date.
  Catalogo::LoadRptBalanza("", "", hoy.year(), hoy.month());
  const auto balanza = porCodigo(Catalogo::RptBalanza);
  ASSERT_EQ(balanza.size(), catalogoPorCodigo.size());
  for (const auto& [codigo, c] : balanza)
    EXPECT_EQ(figuras(codigo.c_str()), std::make_pair(c.getCargos_Acum_Ejer(), c.getAbonos_Acum_Ejer()))
        << codigo;
  // The stored columns stay at zero while the chart shows 1,000 and 300, so those figures are
  // worked out when read.
  EXPECT_EQ(valor(sqlf(
                "select cargos_acum_ejer || '/' || abonos_acum_ejer from catalogo_ctas where cuentaid = '%s'",
                cuentas::caja)),
            "0.00/0.00");
}

}  // namespace
