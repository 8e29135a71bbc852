#include "banks/desembolso.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bancosbd.h"
#include "foundation/parametros.h"
#include "foundation/sql.h"
#include "loans/catalogo_prestamos.h"

namespace {

struct Linea {
  std::string cuenta;
  Dinero debe;
  Dinero haber;
};

// Loan types "IND" (individual) and "GRU" (a group type) on the demo chart,
// with commission and VAT accounts, and members in the lending group
// "LOS PINOS".
class DesembolsoTest : public BancosBDTest {
protected:
  void SetUp() override {
    BancosBDTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(
        "insert into empresa (empresaid, iva, comisionacreditos, porcentajecomision) values (1, 0.16, 1, "
        "0.015)"
        "  on conflict (empresaid) do update set iva = 0.16, comisionacreditos = 1, porcentajecomision = "
        "0.015;"
        "insert into tipoprestamo (tipoprestamoid, desctipoprestamo, aplicaivaprestamo, cuentaactivo,"
        "  cuentacomision, cuentaivacomision, prestamogrupal, montominimo, montomaximo, plazomaximo, estatus)"
        "  values"
        "  ('IND', 'Prestamo individual', 'S', '1-03-02-01-00-00-00', '4-02-00-00-00-00-00',"
        "   '2-02-01-00-00-00-00', 0, 1000, 100000, 800, 1),"
        "  ('GRU', 'Prestamo grupal', 'S', '1-03-02-02-00-00-00', '4-02-00-00-00-00-00',"
        "   '2-02-01-00-00-00-00', 1, 1000, 100000, 800, 1);"
        "insert into tiposocio (tiposocioid, descritiposocio) values ('SO', 'Socio') on conflict do "
        "nothing;");
    Catalogo::LoadTipoPrestamo();
    gManejochequegrupal = 1;
    gComisioncredito = 1;
    gPorcomision = 0.015;
    gIVA = 0.16;
    gOrdenAval = 0;
  }
  void TearDown() override {
    gManejochequegrupal = gComisioncredito = gOrdenAval = 0;
    gPorcomision = gIVA = 0;
    BancosBDTest::TearDown();
  }

  // A member of the group given (none when empty) with a loan of that type.
  long prestamo(const char* referencia, const char* tipo, double monto, double comision, const char* grupo) {
    const std::string clave = std::string("0001-") + referencia;
    ejecuta(
        sqlf("insert into sujeto (paterno, materno, nombre) values ('Lopez', 'Ruiz', 'Ana');"
             "insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta)"
             "  select max(sujetoid), 'SO', '%s', '2020-01-01' from sujeto;"
             "insert into solicitudingreso (nosolicitud, sujetoid, socioid, grupo)"
             "  select socioid, sujetoid, socioid, '%s' from socio where clavesocioint = '%s';",
             clave, grupo, clave));
    const long socio = std::stol(valor(sqlf("select socioid from socio where clavesocioint = '%s'", clave)));
    const long id = std::stol(valor(
        sqlf("select spiprestamos('%s',%f,%f,10,'2026-01-10','2026-11-10','%s',24,36,%li,0,1,10,'2026-02-10',"
             "'HIP',0,'VIG','CON',1,2,0,NULL,0,0,0,0,0,0,'2026-01-10','N',%f,0,0,0)",
             referencia, monto, monto, tipo, socio, comision)));
    return id;
  }

  // Loan PI0005 of 10,000.00 whose type charges 1.5 % on opening (150.00
  // and 24.00 of VAT), as a user of the cash desk and the bank window on
  // the till of series CA.
  long prestamoConComisionEnCaja() {
    const long id = prestamo("PI0005", "IND", 10000, 0, "");
    ejecuta(
        "select spicargoprestamo('IND','4-03-00-00-00-00-00','Comision por "
        "apertura',0,0,1,0,50000,1.5,0,1,0,'',"
        "'2-02-02-00-00-00-00');"
        "insert into tipomovimiento (tipomovimientoid, desctipomovimiento, cuentadeposito, aplicasaldo,"
        "  aceptadeposito, aceptaretiro) values ('0B', 'Comision de prestamo', '4-03-00-00-00-00-00', 'N', "
        "'S',"
        "  'N');");
    const std::string usuario = creaUsuario("b");
    otorgaModulos(usuario, {"0501", "0601"});
    actuaComo(usuario);
    ejecutaAdmin("insert into parametros (usuarioid, serieuser, cuentacaja) values ('" + usuario +
                 "', 'CA', '1-01-01-02-00-00-00') on conflict (usuarioid) do update set serieuser = 'CA',"
                 " cuentacaja = '1-01-01-02-00-00-00'");
    return id;
  }
  // The member pays the 150.00 + 24.00 at the counter; answers the
  // server's refusal, if any.
  std::string pagaComisionEnCaja(long id) {
    return error(
        sqlf("select folio from registramovcaja((select socioid from prestamos where prestamoid = %li),"
             " '[{\"tipo\":\"0B\",\"debe\":174,\"prestamoid\":%li}]', '[]')",
             id, id));
  }

  // The program's connection as a user of the bank window alone.
  void actuaComoUsuarioDeBancos() {
    const std::string usuario = creaUsuario("b");
    otorgaModulos(usuario, {"0501"});
    actuaComo(usuario);
  }

  static std::vector<Linea> lineas() {
    std::vector<Linea> todas;
    for (const auto& [clave, l] : cPoliza::MoviPolizas)
      todas.push_back({l.getCuentaID(), l.getDebe(), l.getHaber()});
    return todas;
  }
};

// A loan of 25,000.00 with the client's 1.5 % commission and 16 % VAT: the
// bank pays 24,565.00 and the voucher, stored with its movement, balances.
TEST_F(DesembolsoTest, PrestamoIndividualConComisionDelCliente) {
  const long id = prestamo("PI0001", "IND", 25000, 0, "");
  const Desembolso d =
      desembolsaPrestamo("PI0001", Catalogo::Bancos.at(0).getNo_Cuenta(), "CH-00118", cPoliza::MoviPolizas);
  const std::vector<Linea> l = lineas();
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0].cuenta, std::string(cuentasBanco::bbva) + "     ");
  EXPECT_EQ(l[0].haber.sql(), "24565.00");
  EXPECT_EQ(l[1].debe.sql(), "25000.00");
  EXPECT_EQ(l[2].haber.sql(), "375.00");
  EXPECT_EQ(l[3].haber.sql(), "60.00");
  EXPECT_EQ(d.monto.sql(), "25000.00");
  EXPECT_EQ(d.prestamoMovimiento, id);
  EXPECT_EQ(d.beneficiario, "Ana Lopez Ruiz");

  cMoviBanco m;
  prepara(m, "02", "CH-00118");
  m.setPrestamoID(d.prestamoMovimiento);
  registra(m);
  EXPECT_EQ(valor(sqlf("select prestamoid from movibanco where movibancoid = %li", m.getMoviBancoID())),
            std::to_string(id));
  EXPECT_EQ(valor("select sum(debe) || '/' || sum(haber) from movipolizas"), "25000.00/25000.00");
  EXPECT_EQ(saldo(), "-14565.00");
}

// A group loan of 4,000.00 and 2,500.00 at 2 %: commission 130.00 and VAT
// 20.80 get their lines, so the voucher balances with the bank paying
// 6,349.20.
TEST_F(DesembolsoTest, PrestamoGrupalCuadraConSusComisiones) {
  const long presidente = prestamo("PG0001", "GRU", 4000, 2, "LOS PINOS");
  prestamo("PG0002", "GRU", 2500, 2, "LOS PINOS");
  prestamo("PG0003", "GRU", 9000, 2, "OTRO GRUPO");
  const Desembolso d =
      desembolsaPrestamo("PG0001", Catalogo::Bancos.at(0).getNo_Cuenta(), "CH-00118", cPoliza::MoviPolizas);
  const std::vector<Linea> l = lineas();
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(l[0].haber.sql(), "6349.20");
  EXPECT_EQ(l[1].debe.sql(), "4000.00");
  EXPECT_EQ(l[2].debe.sql(), "2500.00");
  EXPECT_EQ(l[3].haber.sql(), "130.00");
  EXPECT_EQ(l[4].haber.sql(), "20.80");
  EXPECT_EQ(d.monto.sql(), "6349.20");
  EXPECT_EQ(d.prestamoMovimiento, 0);
  EXPECT_EQ(d.concepto.rfind("Prestamo GRUPAL presidente socio 0001-PG0001 Nombre  Ana Lopez Ruiz", 0), 0u);
  EXPECT_EQ(cPoliza::MoviPolizas.at(1).getPrestamoID(), presidente);

  cMoviBanco m;
  prepara(m, "02", "CH-00118");
  registra(m);
  EXPECT_EQ(cuenta("movibanco"), 1);
}

// The server computes the commission and its VAT on the exact amount:
// 10,001.00 x 1.5 % = 150.015 -> 150.02, and 150.02 x 16 % = 24.0032 ->
// 24.00, so the bank pays 9,826.98.
TEST_F(DesembolsoTest, LaComisionRedondeaElMedioCentavoHaciaArriba) {
  prestamo("PI0003", "IND", 10001, 0, "");
  desembolsaPrestamo("PI0003", Catalogo::Bancos.at(0).getNo_Cuenta(), "CH-00118", cPoliza::MoviPolizas);
  const std::vector<Linea> l = lineas();
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0].haber.sql(), "9826.98");
  EXPECT_EQ(l[2].haber.sql(), "150.02");
  EXPECT_EQ(l[3].haber.sql(), "24.00");
}

// Confirming the same key twice keeps the lines: every key is taken.
TEST_F(DesembolsoTest, LaMismaClaveDosVecesNoCambiaLasLineas) {
  prestamo("PI0002", "IND", 10000, 0, "");
  ejecuta("update empresa set porcentajecomision = 0.02");
  const char* banco = Catalogo::Bancos.at(0).getNo_Cuenta();
  desembolsaPrestamo("PI0002", banco, "CH-00118", cPoliza::MoviPolizas);
  cPoliza::MoviPolizas[0].setHaber(1);
  desembolsaPrestamo("PI0002", banco, "CH-00118", cPoliza::MoviPolizas);
  ASSERT_EQ(cPoliza::MoviPolizas.size(), 4u);
  EXPECT_EQ(cPoliza::MoviPolizas[0].getHaber().sql(), "1.00");
  EXPECT_EQ(cPoliza::MoviPolizas[2].getHaber().sql(), "200.00");
  EXPECT_EQ(cPoliza::MoviPolizas[3].getHaber().sql(), "32.00");
}

// Under the commission rules, a loan of 10,000.00 withholds its opening
// commission (1.5 % = 150.00, VAT 24.00), its opening insurance (1 % =
// 100.00, VAT 16.00), its additional contribution (2.5 % = 250.00) and its
// contribution (300.00), each on its rule's accounts, the commission's too
// though its type has no commission account: the bank pays 9,160.00.
// Stored by a user of the bank window, the movement pays those charges, so
// the cash desk asks for none of them again; cancelled, it gives them
// back.
TEST_F(DesembolsoTest, LasRetencionesDeAperturaQuedanPagadasHastaQueSeCancela) {
  gComisioncredito = 0;
  const long id = prestamo("PI0004", "IND", 10000, 0, "");
  ejecuta(
      "update tipoprestamo set cuentacomision = '', cuentaivacomision = '' where tipoprestamoid = 'IND';"
      "select spicargoprestamo('IND','4-03-00-00-00-00-00','Comision por "
      "apertura',0,0,1,0,50000,1.5,0,1,0,'',"
      "'2-02-02-00-00-00-00');"
      "select spicargoprestamo('IND','2-02-03-00-00-00-00','Seguro de apertura',1,0,1,0,50000,1,0,1,0,'',"
      "'2-02-02-00-00-00-00');"
      "select spicargoprestamo('IND','3-01-01-00-00-00-00','Aportacion adicional',3,0,1,0,50000,2.5,0,0,0,'',"
      "'2-02-02-00-00-00-00');"
      "select spicargoprestamo('IND','3-02-01-00-00-00-00','Aportacion',4,0,1,0,50000,0,300,0,0,'',"
      "'2-02-02-00-00-00-00');");
  actuaComoUsuarioDeBancos();
  const auto adeudos = [&] {
    return valor(
        sqlf("select (select c.comision || '+' || c.ivacomision from verificacomisionprestamo(%li, 1, 0) c)"
             " || ' ' || string_agg(c.monto || '+' || c.iva, ' ' order by t)"
             " from unnest(array[1, 3, 4]) t, verificacargoapertura(%li, t) c",
             id, id));
  };
  ASSERT_EQ(adeudos(), "150.00+24.00 100.00+16.00 250.00+0.00 300.00+0.00");

  const Desembolso d =
      desembolsaPrestamo("PI0004", Catalogo::Bancos.at(0).getNo_Cuenta(), "CH-00118", cPoliza::MoviPolizas);
  std::vector<std::string> vistas;
  for (const Linea& l : lineas())
    vistas.push_back(sqlf("%s %s %s", l.cuenta.substr(0, l.cuenta.find(' ')).c_str(), l.debe.sql().c_str(),
                          l.haber.sql().c_str()));
  EXPECT_EQ(vistas, (std::vector<std::string>{
                        std::string(cuentasBanco::bbva) + " 0.00 9160.00",
                        "1-03-02-01-00-00-00 10000.00 0.00",
                        "4-03-00-00-00-00-00 0.00 150.00",
                        "2-02-02-00-00-00-00 0.00 24.00",
                        "2-02-03-00-00-00-00 0.00 100.00",
                        "2-02-02-00-00-00-00 0.00 16.00",
                        "3-01-01-00-00-00-00 0.00 250.00",
                        "3-02-01-00-00-00-00 0.00 300.00",
                    }));
  EXPECT_EQ(d.monto.sql(), "10000.00");

  cMoviBanco m;
  prepara(m, "02", "CH-00118");
  m.setPrestamoID(d.prestamoMovimiento);
  registra(m);
  EXPECT_EQ(adeudos(), "0.00+0.00 0.00+0.00 0.00+0.00 0.00+0.00");
  EXPECT_EQ(consulta(sqlf("select comisionpagada || ' ' || seguroaperturapagado || ' ' ||"
                          " aportacionadicionalpagada || ' ' || aportacionpagada from prestamos"
                          " where prestamoid = %li",
                          id)),
            "150.00 100.00 250.00 300.00");
  m.Cancelar();
  EXPECT_EQ(adeudos(), "150.00+24.00 100.00+16.00 250.00+0.00 300.00+0.00");
  EXPECT_EQ(consulta("select count(*) from retencionbanco"), "0");
}

// Two charges whose rules credit one account share what the voucher
// credits it, each up to what it owes: a payout of 10,000.00 that withholds
// the additional contribution (2.5 % = 250.00) and not the contribution
// (300.00), both on 3-01-01, pays the first alone and leaves the
// contribution owed whole, not 300.00 - 250.00 = 50.00.
TEST_F(DesembolsoTest, DosCargosDeUnaCuentaNoSePaganConUnaLinea) {
  gComisioncredito = 0;
  const long id = prestamo("PI0006", "IND", 10000, 0, "");
  ejecuta(
      "update tipoprestamo set cuentacomision = '', cuentaivacomision = '' where tipoprestamoid = 'IND';"
      "select spicargoprestamo('IND','3-01-01-00-00-00-00','Aportacion adicional',3,0,1,0,50000,2.5,0,0,0,'',"
      "'2-02-02-00-00-00-00');"
      "select spicargoprestamo('IND','3-01-01-00-00-00-00','Aportacion',4,0,1,0,50000,0,300,0,0,'',"
      "'2-02-02-00-00-00-00');");
  actuaComoUsuarioDeBancos();
  desembolsaPrestamo("PI0006", Catalogo::Bancos.at(0).getNo_Cuenta(), "CH-00120", cPoliza::MoviPolizas);
  // The person leaves the contribution to the counter: its 300.00 goes
  // out of the voucher and into the bank's line.
  Dinero quitado;
  cMoviPolizas* banco = nullptr;
  for (auto i = cPoliza::MoviPolizas.begin(); i != cPoliza::MoviPolizas.end();) {
    const std::string cuenta = i->second.getCuentaID();
    if (!banco && i->second.getHaber().sql() != "0.00" && cuenta.rfind("3-01-01", 0) != 0) banco = &i->second;
    if (cuenta.rfind("3-01-01", 0) == 0 && i->second.getHaber().sql() == "300.00") {
      quitado = i->second.getHaber();
      i = cPoliza::MoviPolizas.erase(i);
    } else {
      ++i;
    }
  }
  ASSERT_EQ(quitado.sql(), "300.00");
  ASSERT_NE(banco, nullptr);
  banco->setHaber(banco->getHaber() + quitado);
  cMoviBanco m;
  prepara(m, "02", "CH-00120");
  m.setPrestamoID(id);
  registra(m);
  EXPECT_EQ(consulta(sqlf("select aportacionadicionalpagada || ' ' || aportacionpagada from prestamos"
                          " where prestamoid = %li",
                          id)),
            "250.00 0.00");
  EXPECT_EQ(consulta(sqlf("select monto from verificacargoapertura(%li, 4)", id)), "300.00");
}

// The window shows the opening commission of 150.00 + 24.00 while the
// member pays it at the counter: the voucher shown then still withholds
// it and is refused, so the member is not charged it twice.
TEST_F(DesembolsoTest, LaComisionPagadaEnCajaNoSeRetieneOtraVez) {
  gComisioncredito = 0;
  const long id = prestamoConComisionEnCaja();
  const char* banco = Catalogo::Bancos.at(0).getNo_Cuenta();
  const Desembolso d = desembolsaPrestamo("PI0005", banco, "CH-00119", cPoliza::MoviPolizas);
  ASSERT_EQ(cPoliza::MoviPolizas.size(), 4u);
  ASSERT_EQ(pagaComisionEnCaja(id), "");
  cMoviBanco m;
  prepara(m, "02", "CH-00119");
  m.setPrestamoID(d.prestamoMovimiento);
  try {
    registra(m);
    ADD_FAILURE() << "the commission paid at the counter was withheld again";
  } catch (const std::exception& e) {
    EXPECT_STREQ(
        e.what(),
        "El desembolso retiene 150.00 de cargo 0 del prestamo PI0005, que ya pago 150.00 y solo adeuda 0.00");
  }
  EXPECT_EQ(consulta("select count(*) from movibanco"), "0");
  EXPECT_EQ(consulta(sqlf("select comisionpagada from prestamos where prestamoid = %li", id)), "150.00");
}

// Opened again after the member paid the commission at the counter, the
// payout withholds nothing of it, whether the commission rules or the
// company's 1.5 % (also 150.00) set it: the bank pays the whole 10,000.00,
// which the server takes.
TEST_F(DesembolsoTest, ReabiertoTrasElCobroEnCajaNoOfreceLaComision) {
  const long id = prestamoConComisionEnCaja();
  ASSERT_EQ(pagaComisionEnCaja(id), "");
  const char* banco = Catalogo::Bancos.at(0).getNo_Cuenta();
  for (const int deLaEmpresa : {0, 1}) {
    gComisioncredito = deLaEmpresa;
    desembolsaPrestamo("PI0005", banco, "CH-00119", cPoliza::MoviPolizas);
    const std::vector<Linea> l = lineas();
    ASSERT_EQ(l.size(), 2u) << deLaEmpresa;
    EXPECT_EQ(l[0].haber.sql(), "10000.00") << deLaEmpresa;
    EXPECT_EQ(l[1].debe.sql(), "10000.00") << deLaEmpresa;
  }
  const Desembolso d = desembolsaPrestamo("PI0005", banco, "CH-00119", cPoliza::MoviPolizas);
  cMoviBanco m;
  prepara(m, "02", "CH-00119");
  m.setPrestamoID(d.prestamoMovimiento);
  EXPECT_NO_THROW(registra(m));
  EXPECT_EQ(consulta("select count(*) from movibanco"), "1");
  EXPECT_EQ(consulta(sqlf("select comisionpagada from prestamos where prestamoid = %li", id)), "150.00");
}

// Without a loan: one line on the bank's ledger account, its side by the
// kind's sign; a kind not chosen is refused.
TEST_F(DesembolsoTest, SinPrestamoSoloLaLineaDelBanco) {
  const char* banco = Catalogo::Bancos.at(0).getNo_Cuenta();
  struct Caso {
    const char* signo;
    const char *debe, *haber;
  };
  for (const Caso& c : {Caso{"-", "0.00", "1500.00"}, Caso{"+", "1500.00", "0.00"}}) {
    cPoliza::MoviPolizas[5] = cMoviPolizas();
    lineaDeBanco(banco, "R1", c.signo, Dinero::deCentavos(150000), cPoliza::MoviPolizas);
    ASSERT_EQ(cPoliza::MoviPolizas.size(), 1u) << c.signo;
    EXPECT_EQ(cPoliza::MoviPolizas[0].getDebe().sql(), c.debe) << c.signo;
    EXPECT_EQ(cPoliza::MoviPolizas[0].getHaber().sql(), c.haber) << c.signo;
  }
  EXPECT_THROW(lineaDeBanco(banco, "R1", "", Dinero::deCentavos(150000), cPoliza::MoviPolizas), ErrorTexto);
}

}  // namespace
