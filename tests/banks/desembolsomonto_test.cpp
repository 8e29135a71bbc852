#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bancosbd.h"
#include "foundation/sql.h"
#include "support/rolprueba.h"

namespace {

constexpr const char* kActivo = "1-03-02-01-00-00-00";

// A loan of 15,000.00 of type "IND" on the demo chart, and a bank clerk of
// the test's own who holds the bank window's module.
class DesembolsoMonto : public BancosBDTest {
protected:
  void SetUp() override {
    BancosBDTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(sqlf(
        "insert into tipoprestamo (tipoprestamoid, desctipoprestamo, aplicaivaprestamo, cuentaactivo,"
        "  montominimo, montomaximo, plazomaximo, estatus)"
        "  values ('IND', 'Prestamo individual', 'S', '%s', 1000, 100000, 800, 1);"
        "insert into tiposocio (tiposocioid, descritiposocio) values ('SO', 'Socio') on conflict do nothing;"
        "insert into sujeto (paterno, nombre) values ('Lopez', 'Ana');"
        "insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta)"
        "  select max(sujetoid), 'SO', '0001', '2020-01-01' from sujeto;",
        kActivo));
    prestamo = std::stol(valor(
        "select "
        "spiprestamos('PI0001',15000,15000,10,'2026-01-10','2026-11-10','IND',24,36,max(socioid),0,1,10,"
        "'2026-02-10','HIP',0,'VIG','CON',1,2,0,NULL,0,0,0,0,0,0,'2026-01-10','N',0,0,0,0) from "
        "socio"));
    banco = std::make_unique<RolPrueba>(admin.get(), nombreBase, esquema(), nombreBase + "_b",
                                        std::vector<std::string>{"0501"});
  }

  // A cheque that pays the loan out as the bank window stores it, in a
  // transaction of the caller's connection that stays open a moment: the
  // voucher (the bank credited, the loan's asset debited), then the
  // movement. Answers the server's refusal, or empty.
  std::string cheque(PGconn* c, double importe) const {
    const std::string pasos[] = {
        "begin",
        "create temp table n on commit drop as select * from rconspoliza(extract(year from "
        "current_date)::integer,"
        " extract(month from current_date)::integer, 'E', 'A1', 'P')",
        "create temp table p on commit drop as select spipoliza((select referencia from n), 'A1', 'P',"
        " (select numero_poliza from n), extract(year from current_date)::integer,"
        " extract(month from current_date)::integer, '', to_char(current_date, 'YYYY-MM-DD'), 'E', '', '',"
        " 'Desembolso', to_char(current_date, 'YYYY-MM-DD')) as id",
        sqlf("create temp table l on commit drop as select spimovipoliza((select id from p), '%s', 'CH', '', "
             "0,"
             " %.2f, '', '', 'Banco') as id",
             cuentasBanco::bbva, importe),
        sqlf("select spimovipoliza((select id from p), '%s', 'CH', '', %.2f, 0, '', '', 'Prestamo', %li)",
             kActivo, importe, prestamo),
        sqlf("select spimovibanco('02', %li, '%s', (select id from p), 0, 'CH', 'Desembolso', 'Ana "
             "Lopez',"
             " 'N', to_char(current_date, 'YYYY-MM-DD'), 'N', (select id from l), 0)",
             prestamo, numeroCuenta),
        "select pg_sleep(0.3)",
        "commit",
    };
    for (const std::string& paso : pasos) {
      const std::string rechazo = RolPrueba::corre(c, paso);
      if (!rechazo.empty()) {
        RolPrueba::corre(c, "rollback");
        return rechazo;
      }
    }
    return "";
  }
  std::string activo() const { return valor("select suma from sumaactivoprestamo('PI0001')"); }

  long prestamo = 0;
  std::unique_ptr<RolPrueba> banco;
};

// What the bank pays out of a loan, cheque after cheque, never passes its
// amount; a refused cheque stores neither voucher nor movement.
TEST_F(DesembolsoMonto, ElBancoNoPagaMasQueElMontoDelPrestamo) {
  const ConexionPropia c = banco->conecta();
  EXPECT_EQ(cheque(c.get(), 5000), "");
  const std::string antes = valor("select count(*) || '/' || (select count(*) from polizas) from movibanco");
  EXPECT_EQ(cheque(c.get(), 10000.01), "La suma del activo es mayor a la cantidad del Prestamo");
  EXPECT_EQ(valor("select count(*) || '/' || (select count(*) from polizas) from movibanco"), antes);
  EXPECT_EQ(cheque(c.get(), 10000), "");
  EXPECT_EQ(cheque(c.get(), 0.01), "La suma del activo es mayor a la cantidad del Prestamo");
  EXPECT_EQ(activo(), "15000.00");
}

// Two clerks paying the whole loan out at once: the second waits for the
// first and is refused; the loan receives its amount once.
TEST_F(DesembolsoMonto, DosChequesAlMismoTiempoPaganElPrestamoUnaVez) {
  std::vector<std::string> respuestas =
      banco->enParalelo(2, [this](int, PGconn* c) { return cheque(c, 15000); });
  std::sort(respuestas.begin(), respuestas.end());
  EXPECT_EQ(respuestas,
            (std::vector<std::string>{"", "La suma del activo es mayor a la cantidad del Prestamo"}));
  EXPECT_EQ(activo(), "15000.00");
  EXPECT_EQ(cuenta("movibanco"), 1);
}

}  // namespace
