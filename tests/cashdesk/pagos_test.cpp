#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cajerobd.h"

namespace {

constexpr const char* kSaldoExcedido = "El retiro de %s excede el saldo del socio en %s";

std::string excede(const char* importe, const char* tipo) {
  std::string mensaje = kSaldoExcedido;
  mensaje.replace(mensaje.find("%s"), 2, importe);
  mensaje.replace(mensaje.find("%s"), 2, tipo);
  return mensaje;
}

// The loans of these tests, granted and paid out on 1 January 2025, are
// paid on the 15th, before their first instalment falls due: only capital
// is owed, so capital alone keeps the loan's order (a prepayment).
class Pagos : public CajeroBDTest {
protected:
  long prestamoAntesDelPrimerVencimiento(const char* referencia = "PR00000001") {
    ejecuta("update parametros set fechacalculo = '2025-01-15'");
    return otorgaYEntregaEn(2025, "F", referencia);
  }
};

// Of two answers, one is empty (it went through) and the other the
// refusal given.
void unoPasaYElOtroNo(std::vector<std::string> respuestas, const std::string& rechazo) {
  std::sort(respuestas.begin(), respuestas.end());
  EXPECT_EQ(respuestas, (std::vector<std::string>{"", rechazo}));
}

// A withdrawal takes no more than the member holds in its type, counting
// the receipt's own earlier lines; a refused receipt leaves nothing.
TEST_F(Pagos, UnRetiroNoPasaDelSaldo) {
  ASSERT_EQ(registra(R"([{"tipo":"AH","debe":300}])"), "");
  const std::string antes = huella();
  const struct Caso {
    const char* lineas;
    std::string rechazo;
  } rechazados[] = {
      {R"([{"tipo":"AH","haber":5000}])", excede("5,000.00", "AH")},
      {R"([{"tipo":"AH","haber":300.01}])", excede("300.01", "AH")},
      {R"([{"tipo":"AH","haber":200},{"tipo":"AH","haber":100.01}])", excede("100.01", "AH")},
      {R"([{"tipo":"AI","haber":1}])", excede("1.00", "AI")},
      // Past what a money column holds it is refused as such, in words,
      // never with a mask's "#".
      {R"([{"tipo":"AH","haber":1e20}])",
       "Un importe del movimiento de caja excede el maximo de 999,999,999,999.99"},
  };
  for (const Caso& caso : rechazados) EXPECT_EQ(registra(caso.lineas), caso.rechazo) << caso.lineas;
  EXPECT_EQ(huella(), antes);
  EXPECT_EQ(saldo("AH"), "300.00");

  EXPECT_EQ(registra(R"([{"tipo":"AH","debe":0.50},{"tipo":"AH","haber":300.50}])"), "");
  EXPECT_EQ(saldo("AH"), "0.00");
}

// The server checks every line again, whatever the program sent: the first
// line at fault is refused with its first fault, after good lines too, and
// nothing is written.
TEST_F(Pagos, LaPrimeraLineaMalFormadaSeRechazaConSuPrimeraFalta) {
  const std::string antes = huella();
  const struct Caso {
    const char* lineas;
    const char* rechazo;
  } rechazados[] = {
      {R"([{"tipo":"AH","debe":10},{"tipo":"ZZ","debe":5}])", "El tipo de movimiento capturado no existe."},
      {R"([{"tipo":"ZZ"},{"tipo":""}])", "La cantidad debe ser mayor a 0"},
      {R"([{"tipo":"AH","debe":10},{"tipo":"","debe":5},{"tipo":"ZZ","debe":5}])",
       "No se especifico la clave del Tipo de Movimiento"},
      {R"([{"tipo":"AH","debe":10,"comisiones":-1}])",
       "Los importes del movimiento de caja no pueden ser negativos"},
      {R"([{"tipo":"AH","debe":"NaN"}])", "Los importes del movimiento de caja no pueden ser negativos"},
  };
  for (const Caso& caso : rechazados) EXPECT_EQ(registra(caso.lineas), caso.rechazo) << caso.lineas;
  EXPECT_EQ(huella(), antes);
}

// A concept longer than the receipt takes is refused with the field and
// both lengths, never stored cut to its first characters.
TEST_F(Pagos, UnConceptoLargoSeRechazaEntero) {
  const std::string antes = huella();
  EXPECT_EQ(registra(R"([{"tipo":"AH","debe":10,"concepto":")" + std::string(300, 'x') + R"("}])"),
            "El concepto no puede tener mas de 255 caracteres: tiene 300");
  EXPECT_EQ(huella(), antes);
  EXPECT_EQ(registra(R"([{"tipo":"AH","debe":10,"concepto":")" + std::string(255, 'x') + R"("}])"), "");
}

// Two tellers drawing the same balance at once: the second waits for the
// first and is refused; the balance never goes below 0.
TEST_F(Pagos, DosCajerosQueRetiranElMismoSaldo) {
  ASSERT_EQ(registra(R"([{"tipo":"AH","debe":300}])"), "");
  unoPasaYElOtroNo(
      cajero->enParalelo(
          2, [this](int, PGconn* c) { return registraAlMismoTiempo(c, R"([{"tipo":"AH","haber":200}])"); }),
      excede("200.00", "AH"));
  EXPECT_EQ(saldo("AH"), "100.00");
}

// Two tellers paying out the same loan at once: the second sees the
// first's disbursement and is refused; the asset holds the amount once.
TEST_F(Pagos, DosCajerosQueDesembolsanElMismoPrestamo) {
  otorgaPrestamoEn(2025);
  unoPasaYElOtroNo(
      cajero->enParalelo(2,
                         [this](int, PGconn* c) {
                           return registraAlMismoTiempo(
                               c, R"([{"tipo":"RM","haber":10000,"referenciaprestamo":"PR00000001"}])");
                         }),
      "La suma del activo es mayor a la cantidad del Prestamo");
  EXPECT_EQ(valor("select suma from sumaactivoprestamo('PR00000001')"), "10000.00");
}

// A payment of capital alone that settles the loan, sent twice at once, is
// applied once: the second finds nothing left to pay.
TEST_F(Pagos, UnAbonoACapitalEnviadoDosVecesSeAplicaUnaVez) {
  const long prestamo = prestamoAntesDelPrimerVencimiento();
  const std::string lineas =
      sqlf(R"([{"tipo":"00","debe":10000,"capital":10000,"prestamoid":%li}])", prestamo);
  unoPasaYElOtroNo(cajero->enParalelo(2, [&](int, PGconn* c) { return registraAlMismoTiempo(c, lineas); }),
                   "El abono excede el adeudo del prestamo PR00000001");
  EXPECT_EQ(valor(sqlf("select saldoprestamo from prestamos where prestamoid = %li", prestamo)), "0.00");
  EXPECT_EQ(valor(sqlf("select sum(abonopagado) from amortizaciones where prestamoid = %li", prestamo)),
            "10000.00");
}

// Two payments of one loan at once: each receipt keeps the loan as it
// found it after waiting for the other, so cancelling the later one puts
// back the earlier one's payment and not the loan before both.
TEST_F(Pagos, LaCopiaDelPrestamoSeLeeDespuesDeLaEspera) {
  const long prestamo = prestamoAntesDelPrimerVencimiento();
  const std::string lineas = sqlf(R"([{"tipo":"00","debe":1000,"capital":1000,"prestamoid":%li}])", prestamo);
  const auto respuestas =
      cajero->enParalelo(2, [&](int, PGconn* c) { return registraAlMismoTiempo(c, lineas); });
  EXPECT_EQ(respuestas, (std::vector<std::string>{"", ""}));
  EXPECT_EQ(consulta("select string_agg(antes -> 'prestamos' -> 0 ->> 'saldoprestamo', ',' order by "
                     "(antes -> 'prestamos' -> 0 ->> 'saldoprestamo')::numeric desc) from prestamorecibo"
                     " where seriecaja = 'CA'"),
            "10000.00,9000.00");
  const std::string ultimo = consulta(
      "select referenciacaja from prestamorecibo where seriecaja = 'CA'"
      " and (antes -> 'prestamos' -> 0 ->> 'saldoprestamo') = '9000.00'");
  EXPECT_EQ(RolPrueba::corre(ventanilla.get(), "select spcancelamovimiento('CA', " + ultimo + ")"), "");
  EXPECT_EQ(valor(sqlf("select saldoprestamo from prestamos where prestamoid = %li", prestamo)), "9000.00");
}

// Two receipts paying the same two loans, listed in opposite orders, at
// once: each locks both loans by id before it reads either, so the second
// waits for the first instead of deadlocking, and both go through.
TEST_F(Pagos, DosRecibosConLosMismosPrestamosEnOrdenOpuestoNoSeTraban) {
  const long uno = prestamoAntesDelPrimerVencimiento(), dos = prestamoAntesDelPrimerVencimiento("PR00000002");
  const auto pagos = [](long primero, long segundo) {
    return sqlf(R"([{"tipo":"00","debe":1000,"capital":1000,"prestamoid":%li},)"
                R"({"tipo":"00","debe":1000,"capital":1000,"prestamoid":%li}])",
                primero, segundo);
  };
  const std::string recibos[] = {pagos(uno, dos), pagos(dos, uno)};
  EXPECT_EQ(cajero->enParalelo(2, [&](int n, PGconn* c) { return registraAlMismoTiempo(c, recibos[n]); }),
            (std::vector<std::string>{"", ""}));
  EXPECT_EQ(
      valor(sqlf("select string_agg(saldoprestamo::text, ',') from prestamos where prestamoid in (%li, %li)",
                 uno, dos)),
      "8000.00,8000.00");
}

// The tally, when the receipt sends one, accounts for its cash: what came
// in less what went out is what the receipt took in less what it paid.
TEST_F(Pagos, LaSabanaCuadraConElEfectivoDelRecibo) {
  ASSERT_EQ(registra(R"([{"tipo":"AH","debe":1000}])"), "");
  const std::string quinientos = R"({"denominacionid":1,"valor":500,"cantidad":1,"entradasalida":0})";
  const std::string cambio = R"({"denominacionid":3,"valor":400,"cantidad":4,"entradasalida":1})";
  const std::string antes = huella();
  EXPECT_EQ(registra(R"([{"tipo":"AH","debe":100}])", "[" + quinientos + "]"),
            "La sabana (500.00) no cuadra con el efectivo del recibo (100.00)");
  EXPECT_EQ(registra(R"([{"tipo":"AH","haber":100.50}])", "[" + cambio + "]"),
            "La sabana (-400.00) no cuadra con el efectivo del recibo (-100.50)");
  EXPECT_EQ(huella(), antes);
  EXPECT_EQ(registra(R"([{"tipo":"AH","debe":100}])", "[" + quinientos + "," + cambio + "]"), "");
  EXPECT_EQ(registra(R"([{"tipo":"AH","haber":400}])", "[" + cambio + "]"), "");
}

// The company keeps tallies: a receipt that moves cash brings its own, an
// empty one is refused whichever way the cash goes (100.00 in, 100.50
// out); lines whose cash nets to 0.00 (10.00 in, 10.00 out) need none.
TEST_F(Pagos, SinSabanaNoPasaElEfectivo) {
  ASSERT_EQ(registra(R"([{"tipo":"AH","debe":1000}])"), "");
  const std::string antes = huella();
  EXPECT_EQ(registra(R"([{"tipo":"AH","debe":100}])", "[]"),
            "Capture la sabana del recibo: el efectivo (100.00) no tiene desglose");
  EXPECT_EQ(registra(R"([{"tipo":"AH","haber":100.50}])", "[]"),
            "Capture la sabana del recibo: el efectivo (-100.50) no tiene desglose");
  EXPECT_EQ(huella(), antes);
  EXPECT_EQ(registra(R"([{"tipo":"AH","debe":10},{"tipo":"AH","haber":10}])", "[]"), "");
  EXPECT_EQ(saldo("AH"), "1000.00");
}

// A tally row is changed or deleted only by the teller who stored it, and
// written only in the teller's own series.
TEST_F(Pagos, SoloElCajeroCambiaSusFilasDeLaSabana) {
  ASSERT_EQ(registra(R"([{"tipo":"AH","debe":500}])",
                     R"([{"denominacionid":1,"valor":500,"cantidad":1,"entradasalida":0}])"),
            "");
  const std::string fila = valor("select sabanaid from sabana");
  const auto otro = rol("o", {"0601"}, "OT");
  const ConexionPropia otraVentanilla = otro->conecta();
  const std::string cambia = "select spusabana(" + fila + ", 1, " + std::to_string(socioId) +
                             ", 'OT', 1, '', 1, 1, 0, '', '', '', '', 0)";
  EXPECT_EQ(RolPrueba::corre(otraVentanilla.get(), cambia), "No existe la fila de la sabana " + fila);
  EXPECT_EQ(RolPrueba::corre(otraVentanilla.get(), "select spdsabana(" + fila + ")"),
            "No existe la fila de la sabana " + fila);
  EXPECT_EQ(valor("select seriecaja || ' ' || valor from sabana"), "CA 500.00");
  // Nor does it add pieces to the teller's cash on hand under the teller's
  // series: a row names the session's own till.
  const std::string efectivo =
      "select string_agg(denominacion || ' ' || cantidad, ',') from "
      "spsefectivocaja(to_char(current_date, 'DD/MM/YYYY'), 'CA')";
  const std::string antes = valor(efectivo);
  EXPECT_EQ(
      RolPrueba::corre(otraVentanilla.get(),
                       "select spisabana(1, " + std::to_string(socioId) +
                           ", 'CA', 0, to_char(current_date, 'DD/MM/YYYY'), 500, 1, 0, '', '', '', '', 0)"),
      "La sabana de la serie CA no es de la caja del usuario (serie OT)");
  EXPECT_EQ(valor(efectivo), antes);
  EXPECT_EQ(RolPrueba::corre(ventanilla.get(), "select spdsabana(" + fila + ")"), "");
  EXPECT_EQ(cuenta("sabana"), 0);
}

// A user holding the modules but no parameters row posts, cancels and
// moves no receipt on the teller's series and till.
TEST_F(Pagos, SinParametrosNoSeUsaLaCajaDelCajero) {
  ASSERT_EQ(registra(R"([{"tipo":"AH","debe":500}])"), "");
  const auto intruso = rol("i", {"0601", "CANCMOV", "REIMPRE"});
  const ConexionPropia c = intruso->conecta();
  const std::string rechazo =
      "El usuario " + intruso->usuario() + " no tiene serie ni cuenta de caja asignadas";
  const std::string antes = huella();
  EXPECT_EQ(registra(R"([{"tipo":"AH","debe":10}])", "[]", c.get()), rechazo);
  EXPECT_EQ(RolPrueba::corre(c.get(), "select spcancelamovimiento('CA', 1)"), rechazo);
  EXPECT_EQ(
      RolPrueba::corre(c.get(), "select * from reasignar('CA', 1, to_char(current_date, 'YYYY-MM-DD'))"),
      rechazo);
  EXPECT_EQ(huella(), antes);
  EXPECT_EQ(valor("select string_agg(distinct seriecaja || estatusmovicaja, ',') from movicaja"), "CAA");
}

// The bonus a payment carries is an amount forgiven, never read as an
// officer's discount number: a bonus of 50.00 (discount no. 7's) leaves
// discount no. 50 of the loan unused; the discount the payment names apart
// is used up and kept on its line. (A bonus no discount gives is refused.)
TEST_F(Pagos, LaBonificacionYElNumeroDeAutorizacionVanAparte) {
  const long prestamo = prestamoAntesDelPrimerVencimiento();
  ejecuta(sqlf(
      "update tipoprestamo set ordendeudornormalbonificado = '%s', ordenacredornormalbonificado = '%s',"
      "  cuentaintmoradevnocobres = '%s', cuentaintmoranocobact = '%s';"
      "insert into autorizabonificacion (numero, prestamoid, bonnormal) values (50, %li, 50), (7, %li, 50);",
      kOrdenDeudor, kOrdenAcreedor, kOrdenDeudor, kOrdenAcreedor, prestamo, prestamo));
  const auto pago = [prestamo](const char* extra) {
    return sqlf(R"([{"tipo":"00","debe":100,"capital":100,"bonificacion":50,"prestamoid":%li)", prestamo) +
           extra + "}]";
  };
  EXPECT_EQ(registra(pago("")),
            "La bonificacion del pago del prestamo PR00000001 es 50.00 y el servidor calcula 0.00");
  ASSERT_EQ(registra(pago(R"(,"autorizacion":7)")), "");
  EXPECT_EQ(valor("select usada from autorizabonificacion where numero = 50"), "f");
  ASSERT_EQ(registra(pago(R"(,"autorizacion":50)")), "");
  EXPECT_EQ(valor("select usada from autorizabonificacion where numero = 50"), "t");
  EXPECT_EQ(
      valor("select string_agg(bonificacion || '/' || coalesce(autorizacionbonificacion::text, '-'), ' '"
            " order by movicajaid) from movicaja where seriecaja = 'CA'"),
      "50.00/7 50.00/50");
  EXPECT_EQ(registra(pago(R"(,"autorizacion":50)")), "La autorizacion de bonificacion 50 ya fue usada");
}

// A credit line of 5,000.00 of the member's, of a type whose opening
// rules charge a 1 % commission with VAT and a fixed 150.00 insurance.
class Linea : public CajeroBDTest {
protected:
  void SetUp() override {
    CajeroBDTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(sqlf(
        "insert into tipoprestamo (tipoprestamoid, desctipoprestamo, aplicaivaprestamo, estatus, "
        "cuentaactivo,"
        "  cuentacomision, cuentaivacomision) values ('LC', 'Linea de credito', 'S', 1, '%s', '%s', '%s');"
        "insert into cargoprestamo (tipoprestamoid, cuentaid, descripcioncargo, tipocargo, apertura,"
        "  rangoinicial, rangofinal, porcentaje, montocargo, aplicaiva, cuentaivaid) values"
        "  ('LC', '%s', 'Comision por apertura', 0, 1, 0, 100000, 1, 0, 1, '%s'),"
        "  ('LC', '2-02-03-00-00-00-00', 'Seguro de apertura', 1, 1, 0, 100000, 0, 150, 0, '%s');"
        "insert into solicitudprestamo (socioid, sujetoid, tipoprestamoid, clavefinalidad, clavegarantia,"
        "  nosolicitud, abonospropuestos) select socioid, sujetoid, 'LC', 'CON', 'HIP', 1, 1 from socio;"
        "insert into lineacredito (referencialinea, socioid, tipoprestamoid, tasa_normal, tasa_moratoria,"
        "  solicitudprestamoid, fecha_otorga, limitedecredito)"
        "  select 'LC00000001', socioid, 'LC', 24, 36, solicitudprestamoid, current_date, 5000"
        "  from solicitudprestamo;",
        kActivo, kComision, kIva, kComision, kIva, kIva));
  }
  static std::string disposicion(const char* importe) {
    return std::string(R"([{"tipo":"L0","haber":)") + importe + R"(,"concepto":"LC00000001"}])";
  }
  std::string disponible() const {
    return valor(sqlf("select referencialinea || ' ' || disponible from lineadisponible(%li)", socioId));
  }
  std::string saldoLinea() const { return valor("select saldo from lineacredito"); }
};

// The first withdrawal pays the line's opening charges (1 % of 5,000.00 =
// 50.00, its VAT 8.00, insurance 150.00) and the line owes them with the
// cash; what it offers is the limit less what it owes, less the charges
// still due. No withdrawal takes the line past its limit, and a cancelled
// receipt gives the line back what it took.
TEST_F(Linea, UnaLineaNoDaMasDeLoQueTieneDisponible) {
  EXPECT_EQ(disponible(), "LC00000001 4792.00");
  EXPECT_EQ(registra(disposicion("4792.01")),
            "La disposicion de 5,000.01 excede lo disponible en la linea de credito LC00000001");
  EXPECT_EQ(saldoLinea(), "0.00");

  ASSERT_EQ(registra(disposicion("1000")), "");
  EXPECT_EQ(lineasDe(std::stol(valor("select polizaid from movicaja"))),
            (std::vector<LineaPoliza>{{kCaja, "0.00", "1000.00"},
                                      {kActivo, "1208.00", "0.00"},
                                      {kComision, "0.00", "50.00"},
                                      {kIva, "0.00", "8.00"},
                                      {"2-02-03-00-00-00-00", "0.00", "150.00"}}));
  EXPECT_EQ(saldoLinea(), "1208.00");
  EXPECT_EQ(disponible(), "LC00000001 3792.00");

  // Two withdrawals at once that fit one at a time but not together.
  unoPasaYElOtroNo(
      cajero->enParalelo(2, [this](int, PGconn* c) { return registraAlMismoTiempo(c, disposicion("2000")); }),
      "La disposicion de 2,000.00 excede lo disponible en la linea de credito LC00000001");
  EXPECT_EQ(saldoLinea(), "3208.00");

  EXPECT_EQ(RolPrueba::corre(ventanilla.get(), "select spcancelamovimiento('CA', 1)"), "");
  EXPECT_EQ(saldoLinea(), "2000.00");
  EXPECT_EQ(disponible(), "LC00000001 2792.00");
}

// Two tellers making a new line's first withdrawal at once: the second
// waits for the line the first holds and finds its charges paid, so the
// line owes them once, 2 x 1,000.00 + 50.00 + 8.00 + 150.00.
TEST_F(Linea, DosPrimerasDisposicionesALaVezPaganLosCargosUnaVez) {
  const std::vector<std::string> respuestas =
      cajero->enParalelo(2, [this](int, PGconn* c) { return registraAlMismoTiempo(c, disposicion("1000")); });
  EXPECT_EQ(respuestas, (std::vector<std::string>{"", ""}));
  EXPECT_EQ(saldoLinea(), "2208.00");
  EXPECT_EQ(valor("select string_agg(comision || ' ' || ivacomision || ' ' || seguro, ', ' order by comision)"
                  " from disposicionlinea"),
            "0.00 0.00 0.00, 50.00 8.00 150.00");
}

// The opening commission and its VAT go to the accounts of the rule that
// charges them, as the insurance does: a line type without commission
// accounts of its own still pays out.
TEST_F(Linea, LaComisionVaALasCuentasDeSuRegla) {
  ejecuta("update tipoprestamo set cuentacomision = '', cuentaivacomision = '' where tipoprestamoid = 'LC'");
  ASSERT_EQ(registra(disposicion("1000")), "");
  EXPECT_EQ(lineasDe(std::stol(valor("select polizaid from movicaja"))),
            (std::vector<LineaPoliza>{{kCaja, "0.00", "1000.00"},
                                      {kActivo, "1208.00", "0.00"},
                                      {kComision, "0.00", "50.00"},
                                      {kIva, "0.00", "8.00"},
                                      {"2-02-03-00-00-00-00", "0.00", "150.00"}}));
}

// A charge's VAT is that of the rules whose range holds the line's limit:
// an insurance rule for lines of 10,000.00 and more bearing VAT leaves the
// 150.00 of this one's without it.
TEST_F(Linea, ElIvaDeUnCargoEsElDeLasReglasDeSuLimite) {
  ejecuta(sqlf(
      "insert into cargoprestamo (tipoprestamoid, cuentaid, descripcioncargo, tipocargo, apertura,"
      "  rangoinicial, rangofinal, porcentaje, montocargo, aplicaiva, cuentaivaid) values"
      "  ('LC', '2-02-03-00-00-00-00', 'Seguro de lineas grandes', 1, 1, 10000, 100000, 0, 300, 1, '%s')",
      kIva));
  EXPECT_EQ(valor("select s.seguro || ' ' || s.ivaseguro from lineacredito l,"
                  " verificaseguroaperturalinea(l.lineacreditoid) s"),
            "150.00 0.00");
  EXPECT_EQ(disponible(), "LC00000001 4792.00");
}

// A rule of the line's type computed by a function is refused rather than
// skipped: the rules' functions take a loan, and a line is not one. The
// draw stores nothing and the line owes nothing.
TEST_F(Linea, UnCargoCalculadoPorFuncionNoSeCobraAUnaLinea) {
  ejecuta(
      sqlf("create function %s.cargodeprueba(bigint) returns numeric language sql stable as 'select 10.00';"
           "update cargoprestamo set calculoporfuncion = 1, funcion = 'cargodeprueba', porcentaje = 0"
           "  where tipocargo = 0;",
           esquema()));
  EXPECT_EQ(registra(disposicion("1000")),
            "El cargo \"Comision por apertura\" se calcula por funcion: no se aplica a una linea de credito");
  EXPECT_EQ(saldoLinea(), "0.00");
  EXPECT_EQ(valor("select count(*) from movicaja"), "0");
}

}  // namespace
