#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loans/prestamobd.h"

// What a loan owes at the cash desk besides capital and interest, the
// officer's discounts, the instalments a payment reaches, and how a posted
// receipt pays the charges. The loan of PrestamoBDTest granted on 1 January
// 2026 (10,000.00 at 24 %, fixed instalment 945.60 from 1 February), seen
// on the teller's calculation date.
namespace {

using Filas = std::vector<std::vector<std::string>>;

class CargosDelAbono : public PrestamoBDTest {
protected:
  void SetUp() override {
    PrestamoBDTest::SetUp();
    if (HasFatalFailure()) return;
    id = otorgaPrestamoEn(2026);
    fechaCalculo("2026-03-20");
  }
  void fechaCalculo(const char* fecha) const {
    ejecuta(
        sqlf("insert into parametros (usuarioid, fechacalculo) values (session_user, '%s')"
             " on conflict (usuarioid) do update set fechacalculo = excluded.fechacalculo",
             fecha));
  }
  // Collection, insurance and savings of instalments 1 to 3 (the third
  // falls due on 1 April).
  void cargosEnLaTabla() const {
    ejecuta(
        sqlf("update amortizaciones a set cobranza = v.cobranza, seguro = v.seguro, ahorro = v.ahorro"
             " from (values (1, 50, 30, 20), (2, 10, 30, 20), (3, 5, 30, 20)) v(n, cobranza, seguro, ahorro)"
             " where a.prestamoid = %li and a.numamortizacion = v.n",
             id));
  }
  // A charge rule stored as its window stores it.
  void regla(const char* valores) const { valor(std::string("select spicargoprestamo(") + valores + ")"); }
  Filas consulta(const char* formato) const { return filas(sqlf(formato, id)); }

  long id = 0;
};

// Collection, insurance and savings come from the instalments due (a
// settlement adds the one in course), less the discount and never below
// 0; collection pays the company's VAT, insurance only when an insurance
// rule of the type applies it.
TEST_F(CargosDelAbono, CargosDeLasAmortizacionesVencidas) {
  cargosEnLaTabla();
  const struct {
    const char* consulta;
    Filas esperado;
  } casos[] = {
      {"select * from verificacobranza(%li, 0)", {{"60.00", "9.60"}}},
      {"select * from verificacobranza(%li, 59.99)", {{"0.01", "0.00"}}},
      {"select * from verificacobranza(%li, 100)", {{"0.00", "0.00"}}},
      {"select * from verificaseguro(%li, 0)", {{"60.00", "0.00"}}},
      {"select * from verificaseguroliquida(%li, 0, 1)", {{"90.00", "0.00"}}},
      {"select * from verificaahorro(%li, 5)", {{"35.00"}}},
      {"select * from verificaahorroliquida(%li, 0, 1)", {{"60.00"}}},
      {"select * from verificaahorroliquida(%li, 0, 0)", {{"40.00"}}},
  };
  for (const auto& caso : casos) EXPECT_EQ(consulta(caso.consulta), caso.esperado) << caso.consulta;

  regla("'F','1','Seguro de vida',1,1,0,0,99999,0,0,1,0,'','2'");
  EXPECT_EQ(consulta("select * from verificaseguro(%li, 0)"), (Filas{{"60.00", "9.60"}}));
  EXPECT_EQ(filas("select * from verificacobranza(-1, 0)"), (Filas{{"0.00", "0.00"}}))
      << "no loan owes nothing";
}

// A loan stored after its type's per-instalment insurance and savings
// rules carries them on every instalment; opening rules stay off the table.
TEST_F(CargosDelAbono, LaTablaLlevaElSeguroYElAhorroPorAmortizacion) {
  regla("'F','1','Seguro de vida',1,1,0,0,50000,0,35,0,0,'','2'");
  regla("'F','1','Ahorro obligatorio',2,1,0,0,50000,0.5,0,0,0,'','2'");
  regla("'F','1','Seguro de apertura',1,0,1,0,50000,0,900,0,0,'','2'");
  const long nuevo = otorgaPrestamoEn(2026, "F", "PR00000002");
  EXPECT_EQ(filas(sqlf("select distinct seguro, ahorro from amortizaciones where prestamoid = %li", nuevo)),
            (Filas{{"35.00", "50.00"}}));
  EXPECT_EQ(consulta("select distinct seguro from amortizaciones where prestamoid = %li"), (Filas{{"0.00"}}))
      << "the loan stored before the rules";
}

// The opening commission: the type's opening rules whose range holds the
// amount (percentage, fixed amount or function, each rounded), less what
// the loan has paid and the discount; VAT when a rule applies it.
TEST_F(CargosDelAbono, ComisionDeAperturaPorReglas) {
  ejecuta(
      sqlf("create function %s.comisionfija(p bigint) returns numeric language sql stable as 'select 25.505'",
           esquema()));
  regla("'F','1','Apertura 1.5 %',0,0,1,0,50000,1.5,0,1,0,'','2'");
  regla("'F','1','Apertura fija grandes',0,0,1,20000,50000,0,100,1,0,'','2'");
  regla("'F','1','Apertura por funcion',0,0,1,10000,10000,0,0,0,1,'comisionfija','2'");
  regla("'F','1','Por amortizacion',0,1,0,0,50000,0,70,1,0,'','2'");
  regla("'G','1','Otro tipo',0,0,1,0,50000,0,80,1,0,'','2'");
  EXPECT_EQ(consulta("select * from verificacomisionprestamo(%li, 1, 0)"), (Filas{{"175.51", "28.08"}}));
  ejecuta(sqlf("update prestamos set comisionpagada = 75.51 where prestamoid = %li", id));
  EXPECT_EQ(consulta("select * from verificacomisionprestamo(%li, 1, 0)"), (Filas{{"100.00", "16.00"}}));
  EXPECT_EQ(consulta("select * from verificacomisionprestamo(%li, 1, 100.01)"), (Filas{{"0.00", "0.00"}}));
  EXPECT_EQ(consulta("select * from verificacomisionprestamo(%li, 0, 0.51)"), (Filas{{"175.00", "28.00"}}))
      << "at disbursement the whole commission";
}

// An officer's discount serves while unused, and tells its loan.
TEST_F(CargosDelAbono, AutorizacionDeBonificacion) {
  ejecuta(
      sqlf("insert into autorizabonificacion (numero, prestamoid, bonnormal, bonmoratorio, boncobranza)"
           " values (7, %li, 50, 20, 5), (8, %li, 1, 1, 1)",
           id, id));
  ejecuta("update autorizabonificacion set usada = true where numero = 8");
  EXPECT_EQ(filas("select * from spautorizabonificacion(7)"),
            (Filas{{"50.00", "20.00", "5.00", "0.00", "0.00", "0.00", std::to_string(id)}}));
  EXPECT_EQ(filas("select * from spautorizabonificacion(8)"), Filas{}) << "used";
  EXPECT_EQ(filas("select * from spautorizabonificacion(9)"), Filas{}) << "unknown";
  EXPECT_EQ(filas("select * from spautorizabonificacion(0)"), Filas{});

  ejecuta(sqlf("select usaautorizacionbonificacion(7, %li)", id));
  EXPECT_EQ(filas("select * from spautorizabonificacion(7)"), Filas{});
  EXPECT_EQ(errorDelDueno(sqlf("select usaautorizacionbonificacion(7, %li)", id)),
            "La autorizacion de bonificacion 7 ya fue usada");
  EXPECT_EQ(errorDelDueno(sqlf("select usaautorizacionbonificacion(9, %li)", id)),
            "La autorizacion de bonificacion 9 no es del prestamo");
  EXPECT_EQ(errorDelDueno(sqlf("select usaautorizacionbonificacion(0, %li)", id)), "") << "no discount";
}

// On 1 February the first instalment is due (945.60 and its VAT 32.00 on
// the interest of 200.00); the second, not yet due, owes its capital
// 760.51. The payment reaches the instalments it covers whole, after the
// charges due.
TEST_F(CargosDelAbono, AmortizacionesQueAlcanzaUnPago) {
  fechaCalculo("2026-02-01");
  const struct {
    const char* pago;
    const char* alcanza;
  } casos[] = {{"0", "0"}, {"977.59", "0"}, {"977.60", "1"}, {"1738.10", "1"}, {"1738.11", "2"}, {"-5", "0"}};
  for (const auto& caso : casos)
    EXPECT_EQ(valor(sqlf("select * from spsamortizacionporpagar(%li, %s)", id, caso.pago)), caso.alcanza)
        << caso.pago;
  ejecuta(sqlf("update amortizaciones set cobranza = 10 where prestamoid = %li and numamortizacion = 1", id));
  EXPECT_EQ(valor(sqlf("select * from spsamortizacionporpagar(%li, 977.60)", id)), "0");
  EXPECT_EQ(valor(sqlf("select * from spsamortizacionporpagar(%li, 989.20)", id)), "1")
      << "10.00 + 1.60 first";

  EXPECT_EQ(consulta("select * from spscalculopagoamortizacion(%li, 1, 1000)"),
            (Filas{{"1", "977.60", "1000.00", "22.40", "745.60", "200.00", "0.00", "32.00"}}));
  EXPECT_EQ(consulta("select * from spscalculopagoamortizacion(%li, 2, 1738.11)"),
            (Filas{{"2", "1738.11", "1738.11", "0.00", "1506.11", "200.00", "0.00", "32.00"}}));
}

// A posted charge line pays the instalments oldest first, the commission
// the loan; a disbursement's or savings' line pays no charge; more than is
// owed is refused, and the loan's lock makes tellers apply in turn.
TEST_F(CargosDelAbono, ElPosteoAbonaLosCargos) {
  cargosEnLaTabla();
  regla("'F','1','Apertura',0,0,1,0,50000,0,100,1,0,'','2'");
  ejecuta(
      sqlf("update tipoprestamo set clavemovigarantia = 'AG' where tipoprestamoid = 'F';"
           "select abonacargoprestamo(%li, '0A', 55); select abonacargoprestamo(%li, '0C', 40);"
           "select abonacargoprestamo(%li, 'AG', 20); select abonacargoprestamo(%li, '0B', 60);"
           "select abonacargoprestamo(%li, 'RM', 30); select abonacargoprestamo(%li, 'DV', 999);",
           id, id, id, id, id, id));
  EXPECT_EQ(
      consulta("select numamortizacion, cobranzapagado, seguropagado, ahorropagado from amortizaciones"
               " where prestamoid = %li and numamortizacion <= 3 order by 1"),
      (Filas{
          {"1", "50.00", "30.00", "20.00"}, {"2", "5.00", "10.00", "0.00"}, {"3", "0.00", "0.00", "0.00"}}));
  EXPECT_EQ(consulta("select * from verificacobranza(%li, 0)"), (Filas{{"5.00", "0.80"}}));
  EXPECT_EQ(consulta("select * from verificacomisionprestamo(%li, 1, 0)"), (Filas{{"40.00", "6.40"}}));
  EXPECT_EQ(errorDelDueno(sqlf("select abonacargoprestamo(%li, '0B', 40.01)", id)),
            "El pago de comision excede lo que adeuda el prestamo PR00000001");
  EXPECT_EQ(errorDelDueno(sqlf("select abonacargoprestamo(%li, '0A', 1000)", id)),
            "El pago de cobranza excede lo que adeuda el prestamo PR00000001");
}

// A commission split over two ranges of amount, VAT on the small loans'
// only: the 10,000.00 loan owes 80.00 with no VAT, and a payment of 80.00
// pays all of it as commission (not 68.97 and 11.03 of VAT, as when the
// other range's rule taxed it), before any instalment falls due.
TEST_F(CargosDelAbono, ElIvaDelCargoEsElDeLaReglaDeSuMonto) {
  fechaCalculo("2026-01-15");
  regla("'F','1','Apertura chicos',0,0,1,1000,5000,0,100,1,0,'','2'");
  regla("'F','1','Apertura grandes',0,0,1,5000.01,50000,0,80,0,0,'','2'");
  EXPECT_EQ(consulta("select * from verificacomisionprestamo(%li, 1, 0)"), (Filas{{"80.00", "0.00"}}));
  EXPECT_EQ(consulta("select comision, ivacomision from distribuyeabono(%li, 80)"),
            (Filas{{"80.00", "0.00"}}));
  regla("'F','1','Apertura grandes con IVA',0,0,1,9000,11000,0,20,1,0,'','2'");
  EXPECT_EQ(consulta("select * from verificacomisionprestamo(%li, 1, 0)"), (Filas{{"100.00", "16.00"}}))
      << "a rule of its amount bearing VAT taxes its commission";
  EXPECT_EQ(consulta("select comision, ivacomision from distribuyeabono(%li, 116)"),
            (Filas{{"100.00", "16.00"}}));
}

// The opening insurance: the type's opening insurance rules whose range
// holds the amount (1.255 % of 10,000.00 = 125.50), less what the loan has
// paid of it, with VAT (20.08) when an insurance rule applies it, posted to
// that rule's accounts. An insurance payment goes to it before the
// instalments' insurance.
TEST_F(CargosDelAbono, SeguroDeAperturaPorReglas) {
  cargosEnLaTabla();
  EXPECT_EQ(consulta("select * from verificaseguroapertura(%li)"), (Filas{{"0.00", "0.00"}}));
  EXPECT_EQ(consulta("select * from cuentascargo(%li, 1, true)"), Filas{});
  regla("'F','3','Seguro mensual',1,1,0,0,50000,0,30,0,0,'','4'");
  regla("'F','2-02-03-00-00-00-00','Seguro de apertura',1,0,1,0,50000,1.255,0,1,0,'','2-02-01-00-00-00-00'");
  regla("'F','1','Seguro de grandes',1,0,1,20000,50000,0,500,1,0,'','2'");
  EXPECT_EQ(consulta("select * from verificaseguroapertura(%li)"), (Filas{{"125.50", "20.08"}}));
  EXPECT_EQ(consulta("select * from cuentascargo(%li, 1, true)"),
            (Filas{{"2-02-03-00-00-00-00", "2-02-01-00-00-00-00"}}));
  BaseDatosTest::consulta(sqlf("select abonacargoprestamo(%li, '0C', 150)", id));
  EXPECT_EQ(consulta("select * from verificaseguroapertura(%li)"), (Filas{{"0.00", "0.00"}}));
  EXPECT_EQ(consulta("select seguroaperturapagado from prestamos where prestamoid = %li"),
            (Filas{{"125.50"}}));
  EXPECT_EQ(
      consulta("select seguropagado from amortizaciones where prestamoid = %li and numamortizacion = 1"),
      (Filas{{"24.50"}}));
}

// The instalments' insurance (60.00 due on 20 March, instalments 1 and 2)
// bears the VAT of the per-instalment insurance rules of the type its
// schedule was made under: 9.60 with such a rule bearing it, kept after a
// change to a type whose insurance rules bear none (the loan paid out by a
// voucher, so that the change moves its capital between the types'
// portfolio accounts), and none when only an opening insurance rule bears
// it.
TEST_F(CargosDelAbono, ElIvaDelSeguroDeLasCuotasEsElDeSuRegla) {
  cargosEnLaTabla();
  regla("'F','3','Seguro mensual',1,1,0,0,50000,0,30,1,0,'','4'");
  regla("'G','3','Seguro mensual sin IVA',1,1,0,0,50000,0,30,0,0,'','4'");
  regla("'G','3','Seguro de apertura',1,0,1,0,50000,0,100,0,0,'','4'");
  EXPECT_EQ(consulta("select * from verificaseguro(%li, 0)"), (Filas{{"60.00", "9.60"}}));
  ejecutaArchivo("db/demo/30-cuentas.sql");
  ejecuta(
      "insert into parametros (usuarioid, serieuser) values (session_user, 'A1')"
      "  on conflict (usuarioid) do update set serieuser = 'A1';"
      "update tipoprestamo set cuentaactivo = case tipoprestamoid when 'F' then '1-03-02-01-00-00-00'"
      "                                                           else '1-03-02-02-00-00-00' end");
  ejecuta(
      "do $$ declare n record; z bigint; begin"
      "  select * into n from rconspoliza(2026, 1, 'D', 'A1', 'M');"
      "  z := spipoliza(n.referencia, 'A1', 'M', n.numero_poliza, 2026, 1, '', '2026-01-01', 'D', '', '',"
      "                 'Entrega', '');"
      "  perform spimovipoliza(z, '1-03-02-01-00-00-00', '', '', 10000, 0, '', '', 'Entrega',"
      "                        (select max(prestamoid) from prestamos));"
      "  perform spimovipoliza(z, '1-01-02-01-00-00-00', '', '', 0, 10000, '', '', 'Entrega');"
      " end $$");
  valor(sqlf("select cambiartipo(%li, 'F', 'G')", id));
  ASSERT_EQ(consulta("select tipoanterior from cambiotipo where prestamoid = %li"), (Filas{{"F  "}}));
  EXPECT_EQ(consulta("select * from verificaseguro(%li, 0)"), (Filas{{"60.00", "9.60"}}))
      << "the type it left charged the schedule";
  EXPECT_EQ(consulta("select * from verificaseguroapertura(%li)"), (Filas{{"100.00", "0.00"}}));
  EXPECT_EQ(consulta("select seguro, ivaseguro from distribuyeabono(%li, 4000)"), (Filas{{"60.00", "9.60"}}));
  valor(sqlf("select cambiartipo(%li, 'G', 'F')", id));
  regla("'F','3','Seguro de apertura con IVA',1,0,1,0,50000,0,100,1,0,'','4'");
  valor(
      "select spdcargoprestamo(cargoprestamoid) from cargoprestamo where descripcioncargo = 'Seguro "
      "mensual'");
  regla("'F','3','Seguro mensual sin IVA',1,1,0,0,50000,0,30,0,0,'','4'");
  EXPECT_EQ(consulta("select * from verificaseguro(%li, 0)"), (Filas{{"60.00", "0.00"}}))
      << "the opening insurance's VAT does not tax the instalments'";
}

}  // namespace
