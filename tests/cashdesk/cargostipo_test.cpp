#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cajabd.h"

// Each kind of loan charge on a fixture loan of 10,000.00 (type "F", granted
// on 1 January 2026, first instalment due on 1 February, the teller's
// date): what the loan owes of it, and the voucher of the receipt that pays
// it as the teller's disbursement builds it, posted by a teller.
namespace {

constexpr const char* kAportacion = "3-01-01-00-00-00-00";
constexpr const char* kReserva = "3-02-01-00-00-00-00";
constexpr const char* kAcreedores = "2-02-03-00-00-00-00";
constexpr const char* kOtros = "4-03-00-00-00-00-00";

class CargosPorTipo : public CajaBDTest {
protected:
  void SetUp() override {
    CajaBDTest::SetUp();
    if (HasFatalFailure()) return;
    // The movement types' own accounts are not the rules': a line posted to
    // a rule's account shows it was the rule that counted.
    ejecuta(
        sqlf("insert into tipomovimiento (tipomovimientoid, desctipomovimiento, cuentadeposito, cuentaretiro,"
             "  cuentacomision, cuentaivacomision, aplicasaldo, cuentaorden, cuentaordendeudor, "
             "cuentaordenacredor, aceptadeposito, aceptaretiro) values"
             "  ('0B', 'Comision', '%s', '', '', '%s', 'N', 'N', '', '', 'S', 'N'),"
             "  ('0C', 'Seguro', '%s', '', '', '%s', 'N', 'N', '', '', 'S', 'N'),"
             "  ('0D', 'Aportacion adicional', '%s', '', '', '%s', 'N', 'N', '', '', 'S', 'N'),"
             "  ('0E', 'Aportacion', '%s', '', '', '%s', 'N', 'N', '', '', 'S', 'N'),"
             "  ('AG', 'Ahorro en garantia', '%s', '%s', '', '', 'S', 'N', '', '', 'S', 'S');"
             "update tipoprestamo set clavemovigarantia = 'AG' where tipoprestamoid = 'F';"
             "update parametros set fechacalculo = '2026-02-01' where usuarioid = session_user;",
             kComision, kIva, kComision, kIva, kComision, kIva, kComision, kIva, kAhorro, kAhorro));
    Catalogo::LoadTipoMovimiento();
    const std::string cajero = creaUsuario("c");
    otorgaModulos(cajero, {"0601"});
    actuaComo(cajero);
  }
  // A rule of type "F" stored as the charge window stores it.
  void regla(const std::string& valores) { ejecutaAdmin("select spicargoprestamo('F'," + valores + ")"); }
  // The receipt's voucher for the charge line: account, debit, credit.
  std::vector<LineaPoliza> polizaDe(const char* tipo) {
    return consultaFilas(
        sqlf("select rtrim(l.cuentaid), l.debe, l.haber from movipolizas l join movicaja m on"
             " m.polizaid = l.referencia_pol where m.tipomovimientoid = '%s' order by l.nummovimiento",
             tipo));
  }
};

// Commission (0), insurance (1) and both contributions (3, 4) are charged at
// opening, savings (2) with each instalment. Commission 1.5 % of 10,000.00 =
// 150.00 with VAT 24.00; insurance a fixed 120.50; the additional
// contribution 2 % = 200.00; the contribution a fixed 500.00; savings
// 0.5 % = 50.00 on the first instalment, due. Each goes to its rule's
// account (its VAT to the rule's VAT account), but savings, which are the
// member's, to the guarantee savings type's; the loan keeps what it paid.
TEST_F(CargosPorTipo, CadaTipoDeCargoSeCobraYVaASusCuentas) {
  const std::string caja = kCaja;
  struct Caso {
    const char* regla;
    const char* adeudo;  // what the loan owes of the charge, with its VAT
    const char* linea;
    double debe, iva;
    std::vector<LineaPoliza> poliza;
    const char* pagado;  // what the loan records as paid of it
  };
  const std::vector<Caso> casos = {
      {"'4-03-00-00-00-00-00','Apertura',0,0,1,0,50000,1.5,0,1,0,'','2-02-01-00-00-00-00'",
       "select comision || ' ' || ivacomision from verificacomisionprestamo(%li, 1, 0)",
       "0B",
       174,
       24,
       {{caja, "174.00", "0.00"}, {"2-02-01-00-00-00-00", "0.00", "24.00"}, {kOtros, "0.00", "150.00"}},
       "select comisionpagada from prestamos where prestamoid = %li"},
      {"'2-02-03-00-00-00-00','Seguro de apertura',1,0,1,0,50000,0,120.50,0,0,'','2-02-01-00-00-00-00'",
       "select seguro || ' ' || ivaseguro from verificaseguroapertura(%li)",
       "0C",
       120.50,
       0,
       {{caja, "120.50", "0.00"}, {kAcreedores, "0.00", "120.50"}},
       "select seguroaperturapagado from prestamos where prestamoid = %li"},
      {"'3-02-01-00-00-00-00','Ahorro obligatorio',2,1,0,0,50000,0.5,0,0,0,'','2-02-01-00-00-00-00'",
       "select ahorro || ' 0.00' from verificaahorro(%li, 0)",
       "AG",
       50,
       0,
       {{caja, "50.00", "0.00"}, {kAhorro, "0.00", "50.00"}},
       "select sum(ahorropagado) from amortizaciones where prestamoid = %li"},
      {"'3-01-01-00-00-00-00','Aportacion adicional',3,0,1,0,50000,2,0,0,0,'','2-02-01-00-00-00-00'",
       "select monto || ' ' || iva from verificacargoapertura(%li, 3)",
       "0D",
       200,
       0,
       {{caja, "200.00", "0.00"}, {kAportacion, "0.00", "200.00"}},
       "select aportacionadicionalpagada from prestamos where prestamoid = %li"},
      {"'3-02-01-00-00-00-00','Aportacion',4,0,1,0,50000,0,500,0,0,'','2-02-01-00-00-00-00'",
       "select monto || ' ' || iva from verificacargoapertura(%li, 4)",
       "0E",
       500,
       0,
       {{caja, "500.00", "0.00"}, {kReserva, "0.00", "500.00"}},
       "select aportacionpagada from prestamos where prestamoid = %li"},
  };
  int n = 0;
  for (const Caso& c : casos) {
    ejecutaAdmin("delete from cargoprestamo");
    regla(c.regla);
    const long prestamo = std::stol(consulta(otorgamiento(2026, "F", sqlf("PR%08i", ++n).c_str())));
    const std::string adeudo = sqlf("%.2f %.2f", c.debe - c.iva, c.iva);
    EXPECT_EQ(valor(sqlf(c.adeudo, prestamo)), adeudo) << c.linea;

    cMoviCaja linea = deposito(c.linea, c.debe, 0, c.iva);
    linea.setPrestamoID(prestamo);
    linea.setTipoPrestamoID("F");
    cMovCaja r = recibo({linea});
    ASSERT_NO_THROW(r.AddNew()) << c.linea;
    EXPECT_EQ(polizaDe(c.linea), c.poliza) << c.linea;
    EXPECT_EQ(consulta(sqlf(c.pagado, prestamo)), sqlf("%.2f", c.debe - c.iva)) << c.linea;
    EXPECT_EQ(valor(sqlf(c.adeudo, prestamo)), "0.00 0.00") << c.linea << " ya pagado";
  }
}

// A contribution is paid in once, when the loan is paid out: its rule is
// refused with the instalments or without "Por Apertura", and paying more
// than the rule charges is refused whole.
TEST_F(CargosPorTipo, LaAportacionSoloSeCobraPorAperturaYUnaVez) {
  otorgaModulos(rolActual, {"0601", "0463"});
  const std::string mensaje =
      "Una aportación se cobra al otorgar el prestamo: marque \"Por Apertura\" y no \"Por Amortizacion\"";
  for (const char* momento : {"1,0", "1,1", "0,0"})
    EXPECT_EQ(error(sqlf("select spicargoprestamo('F','%s','Aportacion',4,%s,0,50000,0,500,0,0,'','%s')",
                         kAportacion, momento, kIva)),
              mensaje)
        << momento;
  regla("'3-01-01-00-00-00-00','Aportacion',4,0,1,0,50000,0,500,0,0,'','2-02-01-00-00-00-00'");
  const long prestamo = std::stol(consulta(otorgamiento(2026)));
  cMoviCaja linea = deposito("0E", 500.01);
  linea.setPrestamoID(prestamo);
  cMovCaja r = recibo({linea});
  EXPECT_THROW(r.AddNew(), ErrorTexto);
  EXPECT_EQ(consulta("select count(*) || ' ' || (select aportacionpagada from prestamos) from movicaja"),
            "0 0.00");
}

}  // namespace
