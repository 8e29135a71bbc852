#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/sql.h"
#include "support/demo.h"

// A type change and a write-off keep the books whole: each posts one
// voucher, as the demo's manager runs them. The demo's loans paid out by
// cheque on their grant date, nothing paid on them yet: 15,000.00 (ORD, at 24 %) and 60,000.00 (VIV,
// at 20 %) outstanding; nine days accrued on them from the grant give
// 15,000.00 x 24 x 9 / 36000 = 90.00 and 60,000.00 x 20 x 9 / 36000 =
// 300.00 of interest receivable. The credit-risk reserve opens the year at
// 68,000.00.
namespace {

using Filas = std::vector<std::vector<std::string>>;

class LibrosDelPrestamo : public DemoSucursalTest {
protected:
  void SetUp() override {
    DemoSucursalTest::SetUp();
    if (HasFatalFailure()) return;
    cargaDemo({"db/demo/10-shell.sql", "db/demo/20-catalog.sql", "db/demo/30-cuentas.sql",
               "db/demo/40-socios.sql", "db/demo/50-prestamos.sql", "db/demo/55-ahorro.sql",
               "db/demo/55-bancos.sql", "db/demo/55-entregas.sql"});
  }
  // Nine days of interest accrued from the grant, as the manager's period
  // process posts them (after the month's pre-closing).
  void devengaNueveDias() {
    const std::string otorga = consulta("select min(fecha_otorga) from prestamos");
    valor(sqlf("select precierre((date_trunc('month', date '%s') + interval '1 month - 1 day')::date::text)",
               otorga.c_str()));
    valor(sqlf("select devengaintereses((date '%s' + 9)::text, '%s')", otorga.c_str(), otorga.c_str()));
  }
  long prestamo(const char* tipo) {
    return std::stol(consulta(sqlf("select prestamoid from prestamos where tipoprestamoid = '%s'", tipo)));
  }
  // The lines of the vouchers of a loan other than its accruals' and its
  // payout's, in order.
  Filas lineas(long id) {
    return consultaFilas(
        sqlf("select rtrim(m.cuentaid), m.debe, m.haber from movipolizas m"
             " where m.prestamoid = %li and m.referencia_pol not in (select polizaid from devengo)"
             "   and m.referencia_pol not in (select polizaid from movibanco)"
             " order by m.nummovimiento",
             id));
  }
};

// ORD to AHO: the capital leaves the ordinary loans' portfolio for the
// savings-backed one, and the interest receivable, which the type window
// gave AHO an account of its own for, follows it.
TEST_F(LibrosDelPrestamo, ElCambioDeTipoMueveCapitalEInteresDevengado) {
  ejecuta(
      "update tipoprestamo set cuentaintnormalnocob = '1-06-02-00-00-00-00' where tipoprestamoid = 'AHO'");
  actuaComoGerente();
  devengaNueveDias();
  const long id = prestamo("ORD");
  const std::string entregado = consulta("select suma from sumaactivoprestamo('PR00000001')");
  ASSERT_EQ(error(sqlf("select cambiartipo(%li, 'ORD', 'AHO')", id)), "");
  EXPECT_EQ(consulta("select suma from sumaactivoprestamo('PR00000001')"), entregado)
      << "moving the asset pays nothing out";
  EXPECT_EQ(lineas(id), (Filas{{"1-03-02-02-00-00-00", "15000.00", "0.00"},
                               {"1-03-02-01-00-00-00", "0.00", "15000.00"},
                               {"1-06-02-00-00-00-00", "90.00", "0.00"},
                               {"1-06-01-00-00-00-00", "0.00", "90.00"}}));
  EXPECT_EQ(consulta(sqlf("select tipoprestamoid from prestamos where prestamoid = %li", id)), "AHO");

  // A type without a portfolio account cannot take the loan: nothing moves.
  ejecutaAdmin(
      "insert into tipoprestamo (tipoprestamoid, desctipoprestamo, montomaximo, plazomaximo, estatus)"
      " values ('SIN', 'Sin cuentas', 100000, 1000, 1)");
  EXPECT_EQ(error(sqlf("select cambiartipo(%li, 'AHO', 'SIN')", id)),
            "No ha seleccionado la cuenta contable");
  EXPECT_EQ(consulta(sqlf("select tipoprestamoid from prestamos where prestamoid = %li", id)), "AHO");
  EXPECT_EQ(lineas(id).size(), 4u);
}

// VIV's 60,000.00 takes that much of the reserve, leaving 8,000.00; ORD's
// 15,000.00 takes the rest and its uncovered 7,000.00 is the period's
// expense. Each loan's accrued interest goes back out of income.
TEST_F(LibrosDelPrestamo, ElCastigoVaContraLaReservaYElExcedenteAGasto) {
  actuaComoGerente();
  devengaNueveDias();
  const long vivienda = prestamo("VIV"), ordinario = prestamo("ORD");
  ASSERT_EQ(valor(sqlf("select castigoprestamo(%li)", vivienda)), "60000.00");
  ASSERT_EQ(valor(sqlf("select castigoprestamo(%li)", ordinario)), "15000.00");
  // Who and when are the session's: its role and its calculation date.
  EXPECT_EQ(consulta("select count(*) from castigos where usuarioid = '" + rolActual +
                     "' and fecha = coalesce((select fechacalculo from parametros where usuarioid = '" +
                     rolActual + "'), current_date)"),
            "2");
  EXPECT_EQ(lineas(vivienda), (Filas{{"1-05-01-00-00-00-00", "60000.00", "0.00"},
                                     {"1-03-03-01-00-00-00", "0.00", "60000.00"},
                                     {"4-01-01-00-00-00-00", "300.00", "0.00"},
                                     {"1-06-01-00-00-00-00", "0.00", "300.00"}}));
  EXPECT_EQ(lineas(ordinario), (Filas{{"1-05-01-00-00-00-00", "8000.00", "0.00"},
                                      {"5-02-00-00-00-00-00", "7000.00", "0.00"},
                                      {"1-03-02-01-00-00-00", "0.00", "15000.00"},
                                      {"4-01-01-00-00-00-00", "90.00", "0.00"},
                                      {"1-06-01-00-00-00-00", "0.00", "90.00"}}));
  EXPECT_EQ(consulta("select saldocuentaalafecha('1-05-01-00-00-00-00')"), "0.00");
  EXPECT_EQ(error(sqlf("select castigoprestamo(%li)", ordinario)),
            "El prestamo PR00000001 no tiene saldo que castigar");
  EXPECT_EQ(lineas(ordinario).size(), 5u);

  // What is collected on it later is income of the period: the capital
  // against the reserve's expense, all the interest to income (its
  // receivable went out with the write-off).
  ejecutaAdmin("update parametros set cuentacaja = '1-01-01-01-00-00-00' where usuarioid = '" + rolActual +
               "'");
  const std::vector<std::string> adeudo =
      filas(sqlf("select capital, interes from spscalculopago(%li)", ordinario)).at(0);
  ASSERT_EQ(error(sqlf("select r.folio from prestamos p, registramovcaja(p.socioid,"
                       " (select json_build_array(json_build_object('tipo', '00', 'prestamoid', c.prestamoid,"
                       "  'debe', c.total, 'capital', c.capital, 'intnormal', c.interes, 'intmoratorio',"
                       "  c.moratorio, 'iva', c.iva))::text from spscalculopago(p.prestamoid) c),"
                       " '[]') r where p.prestamoid = %li",
                       ordinario)),
            "");
  const Filas cobro = consultaFilas(sqlf(
      "select rtrim(m.cuentaid), sum(m.haber) from movipolizas m"
      " where m.prestamoid = %li and m.haber > 0 and m.referencia_pol = (select max(polizaid) from movicaja)"
      "   and m.cuentaid in ('5-02-00-00-00-00-00', '4-01-01-00-00-00-00', '1-06-01-00-00-00-00',"
      "                      '1-03-02-01-00-00-00')"
      " group by 1 order by 1",
      ordinario));
  EXPECT_EQ(cobro, (Filas{{"4-01-01-00-00-00-00", adeudo[1]}, {"5-02-00-00-00-00-00", adeudo[0]}}));
  EXPECT_EQ(consulta("select capital from movicaja where tipomovimientoid = '00'"
                     " and polizaid = (select max(polizaid) from movicaja)"),
            adeudo[0])
      << "the receipt's line keeps the capital it recovered, for its cancellation and the loan's history";

  // Out of the portfolio for good: no type to move it to, and no interest
  // accrued on it after the write-off.
  EXPECT_EQ(error(sqlf("select cambiartipo(%li, 'ORD', 'AHO')", ordinario)),
            "El prestamo PR00000001 esta castigado: no se le cambia el tipo");
  const std::string otorga = consulta("select min(fecha_otorga) from prestamos");
  error(sqlf("select devengaintereses((date '%s' + 12)::text, '%s')", otorga.c_str(), otorga.c_str()));
  EXPECT_EQ(consulta(sqlf("select count(*) from devengo where tipo = 'P' and origenid in (%li, %li)"
                          " and hasta > date '%s' + 9",
                          vivienda, ordinario, otorga.c_str())),
            "0");
}

// A file's payment on a written-off loan posts as the counter's does: the
// capital against the reserve's expense, the interest to income, arrears
// and VAT to theirs, nothing back to the portfolio or the receivable that
// the write-off emptied; the receipt line carries the capital it paid.
TEST_F(LibrosDelPrestamo, UnCobroPorArchivoDeUnCastigadoVaComoEnCaja) {
  actuaComoGerente();
  devengaNueveDias();
  const long vivienda = prestamo("VIV");
  ASSERT_EQ(valor(sqlf("select castigoprestamo(%li)", vivienda)), "60000.00");
  ejecutaAdmin("update parametros set cuentacaja = '1-01-01-01-00-00-00' where usuarioid = '" + rolActual +
               "'");
  const std::string archivo =
      consulta(sqlf("select '1,' || rtrim(p.referenciaprestamo) || ',' || rtrim(s.clavesocioint) || ','"
                    " || (c.total + 100) || ',' || current_date || ',,0,0' from prestamos p"
                    " join socio s on s.socioid = p.socioid cross join spscalculopago(p.prestamoid) c"
                    " where p.prestamoid = %li",
                    vivienda));
  ASSERT_EQ(valor("select coalesce(mensaje, 'registrado') from importapagos('" + archivo + "')"),
            "registrado");
  const std::vector<std::string> pago =
      filas(sqlf("select capitalpagoprestamo, interespagoprestamo, moratoriospagoprestamo, ivapagoprestamo"
                 " from pagoprestamo where prestamoid = %li order by pagoprestamoid desc limit 1",
                 vivienda))
          .at(0);
  EXPECT_NE(pago[0], "0.00") << "the payment reaches the capital";
  Filas esperado;
  for (const auto& [cuenta, importe] :
       {std::pair{"2-02-02-00-00-00-00", pago[3]}, std::pair{"4-01-01-00-00-00-00", pago[1]},
        std::pair{"4-01-02-00-00-00-00", pago[2]}, std::pair{"5-02-00-00-00-00-00", pago[0]}})
    if (importe != "0.00") esperado.push_back({cuenta, importe});
  EXPECT_EQ(consultaFilas(sqlf("select rtrim(m.cuentaid), sum(m.haber) from movipolizas m"
                               " where m.prestamoid = %li and m.haber > 0"
                               "   and m.referencia_pol = (select max(polizaid) from movicaja)"
                               " group by 1 order by 1",
                               vivienda)),
            esperado);
  EXPECT_EQ(consulta("select capital from movicaja order by movicajaid desc limit 1"), pago[0]);
}

// A voucher that moved a loan's money stays once the loan changed type or
// was written off, and so do the type change's and the write-off's own:
// taking a payment's back would put its capital on ORD's portfolio account
// while the loan sits on AHO's, or on VIV's after the write-off took the
// loan out of it. Nothing is cancelled.
TEST_F(LibrosDelPrestamo, LasPolizasDeUnPrestamoCambiadoOCastigadoNoSeCancelan) {
  actuaComoGerente();
  ejecutaAdmin("update parametros set cuentacaja = '1-01-01-01-00-00-00' where usuarioid = '" + rolActual +
               "'");
  const long ordinario = prestamo("ORD"), vivienda = prestamo("VIV");
  // What each loan owes today, paid at the manager's till: its voucher.
  const auto cobra = [this](long id) {
    return valor(
        sqlf("select r.polizaid from prestamos p, registramovcaja(p.socioid,"
             " (select json_build_array(json_build_object('tipo', '00', 'prestamoid', c.prestamoid,"
             "  'debe', c.total, 'capital', c.capital, 'intnormal', c.interes, 'intmoratorio',"
             "  c.moratorio, 'iva', c.iva))::text from spscalculopago(p.prestamoid) c),"
             " '[]') r where p.prestamoid = %li",
             id));
  };
  const std::string cobroOrdinario = cobra(ordinario), cobroVivienda = cobra(vivienda);
  ASSERT_EQ(error(sqlf("select cambiartipo(%li, 'ORD', 'AHO')", ordinario)), "");
  ASSERT_NE(valor(sqlf("select castigoprestamo(%li)", vivienda)), "");
  const std::string cambio = consulta("select max(polizaid) from cambiotipo");
  const std::string castigo = consulta("select max(polizaid) from castigos");
  for (const auto& [poliza, mensaje] : std::vector<std::pair<std::string, std::string>>{
           {cobroOrdinario,
            "El prestamo PR00000001 cambio de tipo despues de esta poliza: no se puede cancelar"},
           {cobroVivienda, "El prestamo PR00000003 se castigo despues de esta poliza: no se puede cancelar"},
           {cambio, "La poliza es de un cambio de tipo o de un castigo de prestamo: no se puede cancelar"},
           {castigo, "La poliza es de un cambio de tipo o de un castigo de prestamo: no se puede cancelar"}})
    EXPECT_EQ(error("select cancelapoliza(" + poliza + ")"), mensaje) << "poliza " << poliza;
  EXPECT_EQ(consulta("select count(*) from polizas where cancelada"), "0");
}

}  // namespace
