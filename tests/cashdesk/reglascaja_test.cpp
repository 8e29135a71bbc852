#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cajabd.h"

// What a teller's receipt may carry, as the demo's teller reaches the
// posting through psql: the server's own charges and commissions whatever
// the lines say, each movement type's rules, and only the receipt's
// member's loans and credit lines. The fixture's loan PR00000001 of
// 10,000.00 (type "F", granted on 1 January 2026) owes an opening
// commission of 1.5 %, 150.00, with VAT 24.00; savings "AH" charge 2.00
// plus 0.5 % of a deposit, with VAT 16 % on that.
namespace {

class ReglasDeCaja : public CajaBDTest {
protected:
  void SetUp() override {
    CajaBDTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(sqlf(
        "insert into tipomovimiento (tipomovimientoid, desctipomovimiento, cuentadeposito, cuentaretiro,"
        "  aplicasaldo, aceptadeposito, aceptaretiro) values"
        "  ('IN', 'Inversion', '%s', '%s', 'N', 'S', 'S'),"
        "  ('0B', 'Comision de prestamo', '%s', '', 'N', 'S', 'N'),"
        "  ('0D', 'Aportacion adicional', '%s', '', 'N', 'S', 'N');"
        "update tipomovimiento set comision = 2, porcomision = 0.5, porivacomision = 16"
        " where tipomovimientoid = 'AH';"
        "select spicargoprestamo('F', '%s', 'Comision por apertura', 0, 0, 1, 0, 50000, 1.5, 0, 1, 0, '',"
        "  '%s');"
        "insert into sujeto (paterno, nombre) values ('Lopez', 'Ana');"
        "insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta)"
        "  select max(sujetoid), 'SO', '0002', '2020-01-01' from sujeto;",
        kAhorro, kAhorro, kComision, kAhorro, kComision, kIva));
    prestamo = otorgaPrestamoEn(2026);
    const long propio = socioId;
    socioId = std::stol(valor("select max(socioid) from socio"));
    otro = socioId;
    ajeno = otorgaPrestamoEn(2026, "F", "PR00000002");
    socioId = propio;
    Catalogo::LoadTipoMovimiento();
    actuaComoCajero();
  }
  // The server's refusal of a receipt of the member holding the lines
  // (a JSON array), empty when it was posted.
  std::string registra(const std::string& lineas, long socio = 0) const {
    return error(registroDe(socio ? socio : socioId, lineas));
  }
  // The voucher of the last receipt line of the type.
  std::vector<LineaPoliza> polizaDe(const char* tipo) const {
    return filas(
        sqlf("select rtrim(l.cuentaid), l.debe, l.haber from movipolizas l where l.referencia_pol ="
             " (select max(polizaid) from movicaja where tipomovimientoid = '%s') order by l.nummovimiento",
             tipo));
  }
  std::string comisionDebida() const {
    return valor(
        sqlf("select comision || ' ' || ivacomision from verificacomisionprestamo(%li, 1, 0)", prestamo));
  }
  // The member's savings balance and the ledger's savings account.
  std::string ahorroYMayor() {
    return consulta(
        sqlf("select saldodemovr(%li, 'AH', '', null) || ' ' || coalesce(sum(haber - debe), 0)"
             "  from movipolizas where rtrim(cuentaid) = '%s'",
             socioId, kAhorro));
  }
  long prestamo = 0;
  long ajeno = 0;
  long otro = 0;
};

// A commission line outside a partial payment pays the commission and the
// VAT the server works out of its cash, whatever VAT it was sent with:
// 174.00 covers 150.00 and 24.00; 150.00 is 150 / 1.16 = 129.3103 -> 129.31
// of commission and 20.69 of VAT, leaving 20.69 owed with VAT 3.3104 ->
// 3.31. More than the loan owes is refused.
TEST_F(ReglasDeCaja, LaComisionLlevaElIvaDelServidor) {
  EXPECT_EQ(comisionDebida(), "150.00 24.00");
  const std::string linea = R"([{"tipo":"0B","debe":%s,"ivacomisiones":%s,"prestamoid":%li}])";
  ASSERT_EQ(error("begin"), "");
  EXPECT_EQ(registra(sqlf(linea.c_str(), "150.00", "0", prestamo)), "");
  EXPECT_EQ(polizaDe("0B"),
            (std::vector<LineaPoliza>{
                {kCaja, "150.00", "0.00"}, {kIva, "0.00", "20.69"}, {kComision, "0.00", "129.31"}}));
  EXPECT_EQ(comisionDebida(), "20.69 3.31");
  ASSERT_EQ(error("rollback"), "");
  EXPECT_EQ(registra(sqlf(linea.c_str(), "174.01", "24.01", prestamo)),
            "El pago de comision excede lo que adeuda el prestamo PR00000001");
  EXPECT_EQ(registra(sqlf(linea.c_str(), "174.00", "30.00", prestamo)), "");
  EXPECT_EQ(polizaDe("0B"),
            (std::vector<LineaPoliza>{
                {kCaja, "174.00", "0.00"}, {kIva, "0.00", "24.00"}, {kComision, "0.00", "150.00"}}));
  EXPECT_EQ(comisionDebida(), "0.00 0.00");
}

// A charge line that names no loan pays no loan's charge: its cash goes
// whole to its type's account, whatever commission and VAT it was sent
// with, and the loan still owes its commission.
TEST_F(ReglasDeCaja, UnCargoSinPrestamoVaEnteroASuTipo) {
  EXPECT_EQ(registra(R"([{"tipo":"0B","debe":174,"comisiones":150,"ivacomisiones":24}])"), "");
  EXPECT_EQ(polizaDe("0B"),
            (std::vector<LineaPoliza>{{kCaja, "174.00", "0.00"}, {kComision, "0.00", "174.00"}}));
  EXPECT_EQ(comisionDebida(), "150.00 24.00");
}

// A savings movement pays its type's commission whatever it was sent with,
// and the member's balance moves as the ledger does. A deposit's cash is
// the amount with its commission on top: 102.90 is 100.00 with 2.00 + 0.50
// and VAT 0.40; 103.91 is 101.00 with 2.00 + 0.505 -> 2.51 and VAT 0.4016
// -> 0.40; 103.90 is no amount with its commission (100.99 gives 103.89).
// A withdrawal pays the fixed 2.00 with VAT 0.32 out of the account: of
// 201.00, 198.68 takes it all, 198.69 a cent too many.
TEST_F(ReglasDeCaja, ElAhorroPagaLaComisionDeSuTipo) {
  EXPECT_EQ(registra(R"([{"tipo":"AH","debe":102.90,"comisiones":60,"ivacomisiones":0}])"), "");
  EXPECT_EQ(polizaDe("AH"), (std::vector<LineaPoliza>{{kCaja, "100.00", "0.00"},
                                                      {kCaja, "2.90", "0.00"},
                                                      {kComision, "0.00", "2.50"},
                                                      {kIva, "0.00", "0.40"},
                                                      {kAhorro, "0.00", "100.00"}}));
  EXPECT_EQ(ahorroYMayor(), "100.00 100.00");
  EXPECT_EQ(registra(R"([{"tipo":"AH","debe":103.91}])"), "");
  EXPECT_EQ(ahorroYMayor(), "201.00 201.00");
  EXPECT_EQ(registra(R"([{"tipo":"AH","debe":103.90}])"),
            "El deposito de 103.90 en AH no es un importe con su comision");
  EXPECT_EQ(registra(R"([{"tipo":"AH","haber":198.69,"comisiones":0}])"),
            "El retiro de 201.01 excede el saldo del socio en AH");
  EXPECT_EQ(registra(R"([{"tipo":"AH","haber":198.68,"comisiones":300}])"), "");
  EXPECT_EQ(polizaDe("AH"), (std::vector<LineaPoliza>{{kCaja, "0.00", "201.00"},
                                                      {kCaja, "2.32", "0.00"},
                                                      {kComision, "0.00", "2.00"},
                                                      {kIva, "0.00", "0.32"},
                                                      {kAhorro, "201.00", "0.00"}}));
  EXPECT_EQ(ahorroYMayor(), "0.00 0.00");
}

// A withdrawal naming a contract draws on what that contract holds, not on
// the member's whole balance of the type. 102.90 into the contract is
// 100.00 with its commission; 103.91 outside it is 101.00: the member holds
// 201.00, the contract 100.00. Out of the contract 97.68 takes 97.68 + 2.32
// of commission = 100.00, all of it; 97.69 would take 100.01, and a second
// withdrawal finds the contract empty though the member keeps 101.00.
TEST_F(ReglasDeCaja, UnRetiroDeUnContratoNoPasaDeLoQueElContratoTiene) {
  const std::string contrato = consulta(
      sqlf("select contratoid from spicontrato(%li, 'AH', current_date::text, 0, '', 1, 0, '', 0, 0, 0, 0)",
           socioId));
  const std::string numero = consulta("select nocontrato from contrato where contratoid = " + contrato);
  const auto conContrato = [&](const char* linea) { return sqlf(linea, contrato.c_str()); };
  ASSERT_EQ(registra(conContrato(R"([{"tipo":"AH","debe":102.90,"contratoid":%s}])")), "");
  ASSERT_EQ(registra(R"([{"tipo":"AH","debe":103.91}])"), "");
  EXPECT_EQ(ahorroYMayor(), "201.00 201.00");
  EXPECT_EQ(registra(conContrato(R"([{"tipo":"AH","haber":97.69,"contratoid":%s}])")),
            "El retiro de 100.01 excede el saldo del contrato " + numero);
  EXPECT_EQ(ahorroYMayor(), "201.00 201.00");
  EXPECT_EQ(registra(conContrato(R"([{"tipo":"AH","haber":97.68,"contratoid":%s}])")), "");
  EXPECT_EQ(ahorroYMayor(), "101.00 101.00");
  EXPECT_EQ(registra(conContrato(R"([{"tipo":"AH","haber":1,"contratoid":%s}])")),
            "El retiro de 3.32 excede el saldo del contrato " + numero);
  EXPECT_EQ(ahorroYMayor(), "101.00 101.00");
}

// Cash goes in only where the type accepts deposits and out only where it
// accepts withdrawals and keeps a balance to draw on. Nothing of a refused
// receipt stays.
TEST_F(ReglasDeCaja, CadaTipoSoloAdmiteLoQueSuReglaAdmite) {
  const struct {
    const char *lineas, *mensaje;
  } casos[] = {
      {R"([{"tipo":"IN","haber":50000}])",
       "El tipo de movimiento IN no lleva saldo: solo su propia operacion paga efectivo"},
      {R"([{"tipo":"0D","haber":7000}])", "El tipo de movimiento 0D no acepta retiros"},
      {R"([{"tipo":"0B","haber":700}])", "El tipo de movimiento 0B no acepta retiros"},
      {R"([{"tipo":"RG","debe":100}])", "El tipo de movimiento RG no acepta depositos"},
  };
  const std::string antes = huella();
  for (const auto& c : casos) EXPECT_EQ(registra(c.lineas), c.mensaje) << c.lineas;
  EXPECT_EQ(huella(), antes);
}

// A loan or credit line on a receipt is the receipt's member's, however
// the line names it.
TEST_F(ReglasDeCaja, ElReciboSoloTocaLoDeSuSocio) {
  ejecutaAdmin(
      sqlf("insert into solicitudprestamo (socioid, sujetoid, tipoprestamoid, clavefinalidad, clavegarantia,"
           "  nosolicitud, abonospropuestos) select socioid, sujetoid, 'F', 'CON', 'HIP', 9, 1 from socio"
           "  where socioid = %li;"
           "insert into lineacredito (referencialinea, socioid, tipoprestamoid, tasa_normal, tasa_moratoria,"
           "  solicitudprestamoid, fecha_otorga, limitedecredito)"
           "  select 'LC00000002', socioid, 'F', 24, 36, solicitudprestamoid, current_date, 5000"
           "  from solicitudprestamo where nosolicitud = 9;",
           otro));
  const std::string casos[] = {
      sqlf(R"([{"tipo":"00","debe":100,"capital":100,"prestamoid":%li}])", ajeno),
      R"([{"tipo":"RM","haber":10000,"referenciaprestamo":"PR00000002"}])",
      sqlf(R"([{"tipo":"0B","debe":174,"prestamoid":%li}])", ajeno),
  };
  const std::string antes = huella();
  for (const std::string& lineas : casos)
    EXPECT_EQ(registra(lineas), "El prestamo PR00000002 no es del socio");
  EXPECT_EQ(registra(R"([{"tipo":"L0","haber":100,"concepto":"LC00000002"}])"),
            "La linea de credito LC00000002 no es del socio");
  EXPECT_EQ(huella(), antes);
  EXPECT_EQ(registra(R"([{"tipo":"RM","haber":10000,"referenciaprestamo":"PR00000002"},)"
                     R"({"tipo":"0B","debe":174,"prestamoid":)" +
                         std::to_string(ajeno) + "}]",
                     otro),
            "");
}

// A loan, investment or contract a line names must exist: the receipt is
// refused in Spanish before anything is written, not by a key at the end.
TEST_F(ReglasDeCaja, ElReciboNoNombraLoQueNoExiste) {
  const struct {
    const char *lineas, *mensaje;
  } casos[] = {
      {R"([{"tipo":"AH","debe":100,"prestamoid":999999}])", "No existe el prestamo 999999"},
      {R"([{"tipo":"AH","debe":100,"inversionid":999999}])",
       "El socio, prestamo, inversion o contrato del movimiento de caja no existe"},
      {R"([{"tipo":"AH","debe":100,"contratoid":999999}])",
       "El socio, prestamo, inversion o contrato del movimiento de caja no existe"},
  };
  const std::string antes = huella();
  for (const auto& c : casos) EXPECT_EQ(registra(c.lineas), c.mensaje) << c.lineas;
  EXPECT_EQ(huella(), antes);
}

// A disbursement withholds what the loan owes of its opening charges: the
// receipt that pays it out without them is refused, and one with them
// leaves nothing owing. The disbursement's own line posts the cash alone,
// whatever charges it was sent with.
TEST_F(ReglasDeCaja, ElDesembolsoRetieneLoQueSeDebe) {
  const std::string antes = huella();
  EXPECT_EQ(registra(R"([{"tipo":"RM","haber":10000,"referenciaprestamo":"PR00000001"}])"),
            "El desembolso del prestamo PR00000001 no retiene la comision de apertura");
  EXPECT_EQ(huella(), antes);
  EXPECT_EQ(registra(sqlf(R"([{"tipo":"RM","haber":10000,"comisiones":150,"ivacomisiones":24,)"
                          R"("referenciaprestamo":"PR00000001"},{"tipo":"0B","debe":174,"prestamoid":%li}])",
                          prestamo)),
            "");
  EXPECT_EQ(polizaDe("RM"),
            (std::vector<LineaPoliza>{{kCaja, "0.00", "10000.00"}, {kActivo, "10000.00", "0.00"}}));
  EXPECT_EQ(comisionDebida(), "0.00 0.00");
}

}  // namespace
