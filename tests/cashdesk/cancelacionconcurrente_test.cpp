#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "foundation/sql.h"
#include "support/demo.h"
#include "support/rolprueba.h"

// A cancellation, a type change, a write-off and an import of payments run
// beside the tellers' receipts under the one lock order every posting
// keeps (the series' counters, then the loans), as the demo's teller,
// supervisor and manager work at once on the demo's till (series CA).
namespace {

class CancelacionConcurrente : public DemoSucursalTest {
protected:
  void SetUp() override {
    DemoSucursalTest::SetUp();
    if (HasFatalFailure()) return;
    cargaDemoCaja();
    // The loans paid out by cheque, as the bank window pays them: only a
    // loan paid out changes type or is written off.
    cargaDemo({"db/demo/55-bancos.sql", "db/demo/55-entregas.sql"});
    cajero = como("cajero");
    supervisora = como("supervisor");
  }

  long socio(int n) {
    return std::stol(consulta(sqlf("select socioid from socio order by socioid offset %i limit 1", n - 1)));
  }
  // A receipt's statement for the member given, on the demo's till.
  static std::string recibo(long socioid, const std::string& lineas) {
    return sqlf("select folio from registramovcaja(%li, '%s', '[]')", socioid, lineas.c_str());
  }
  // The first value a statement answers on the connection, "0" when it
  // failed.
  static std::string valorDe(PGconn* c, const std::string& sentencia) {
    PGresult* r = PQexec(c, sentencia.c_str());
    EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r);
    const std::string valor = PQresultStatus(r) == PGRES_TUPLES_OK ? PQgetvalue(r, 0, 0) : "0";
    PQclear(r);
    return valor;
  }
  // Posts it at once as the teller; answers its folio.
  std::string registra(long socioid, const std::string& lineas) {
    const ConexionPropia c = cajero->conecta();
    return valorDe(c.get(), recibo(socioid, lineas));
  }
  // The two sessions at once, each on a connection of its user: what each
  // answered (empty when every statement ran). The second starts once the
  // first has run its first `antes` statements, so a loaded machine cannot
  // turn the order the test means around.
  static std::vector<std::string> aLaVez(const RolPrueba& uno, const std::vector<std::string>& primero,
                                         std::size_t antes, const RolPrueba& otro,
                                         const std::vector<std::string>& segundo) {
    std::vector<std::string> respuestas(2);
    std::promise<void> listo;
    std::shared_future<void> arranca = listo.get_future().share();
    const auto sesion = [&](const RolPrueba& rol, const std::vector<std::string>& sentencias, int n) {
      const ConexionPropia c = rol.conecta();
      if (n == 1) arranca.wait();
      for (std::size_t i = 0; i < sentencias.size(); ++i) {
        const std::string mensaje = RolPrueba::corre(c.get(), sentencias[i]);
        if (!mensaje.empty() && respuestas[n].empty()) respuestas[n] = mensaje;
        if (n == 0 && i + 1 == antes) listo.set_value();
      }
    };
    std::thread a(sesion, std::cref(uno), std::cref(primero), 0);
    std::thread b(sesion, std::cref(otro), std::cref(segundo), 1);
    a.join();
    b.join();
    return respuestas;
  }
  std::string ahorro(long socioid) {
    return consulta(
        sqlf("select coalesce(sum(debe - haber), 0) from movicaja where socioid = %li"
             " and tipomovimientoid = 'AH' and estatusmovicaja = 'A'",
             socioid));
  }

  long ordinario() {
    return std::stol(consulta("select prestamoid from prestamos where tipoprestamoid = 'ORD'"));
  }
  // A receipt that pays what the ordinary loan owes now: its interest,
  // arrears and VAT, or its capital alone.
  std::string pagoDelOrdinario(bool intereses) {
    const long prestamo = ordinario();
    const long deudor =
        std::stol(consulta(sqlf("select socioid from prestamos where prestamoid = %li", prestamo)));
    const char* partes = intereses ? "'debe', interes + moratorio + iva, 'capital', 0, 'intnormal', interes,"
                                     " 'intmoratorio', moratorio, 'iva', iva"
                                   : "'debe', capital, 'capital', capital";
    return sqlf("select folio from registramovcaja(%li, ", deudor) +
           "(select json_build_array(json_build_object('tipo', '00', 'prestamoid', prestamoid, " + partes +
           "))::text from spscalculopago(" + std::to_string(prestamo) + ")), '[]')";
  }
  // The teller holds the till's counters with a deposit, then pays the
  // ordinary loan's interest; meanwhile the manager, on the same series,
  // runs the statement given. What each answered.
  std::vector<std::string> conLosContadoresTomados(const std::string& operacion) {
    const std::unique_ptr<RolPrueba> gerente = como("gerente", "CA");
    return aLaVez(*cajero,
                  {"begin", recibo(socio(2), "[{\"tipo\":\"AH\",\"debe\":10}]"), "select pg_sleep(0.6)",
                   pagoDelOrdinario(true), "commit"},
                  2, *gerente, {operacion});
  }

  std::unique_ptr<RolPrueba> cajero, supervisora;
};

// The demo's second member holds 800.00 and deposits 1,000.00. A withdrawal
// of 1,000.00 at another till and the cancellation of that deposit, at
// once, cannot both stand (-200.00): the cancellation waits for the
// member the withdrawal holds and is then refused, and the member keeps
// 800.00.
TEST_F(CancelacionConcurrente, UnRetiroYLaCancelacionDelDepositoNoPasanAmbos) {
  const long miembro = socio(2);
  ASSERT_EQ(ahorro(miembro), "800.00");
  const std::string deposito = registra(miembro, "[{\"tipo\":\"AH\",\"debe\":1000}]");
  ASSERT_EQ(ahorro(miembro), "1800.00");
  const std::unique_ptr<RolPrueba> otraCaja = como("cajero", "C2");
  const std::string retiro = sqlf("select folio from registramovcaja(%li, '%s', '[]')", miembro,
                                  "[{\"tipo\":\"AH\",\"haber\":1000}]");
  const std::vector<std::string> respuestas =
      aLaVez(*otraCaja, {"begin", retiro, "select pg_sleep(0.6)", "commit"}, 2, *supervisora,
             {"select spcancelamovimiento('CA', " + deposito + ")"});
  EXPECT_EQ(respuestas[0], "");
  EXPECT_EQ(respuestas[1],
            "Cancelar el folio CA-" + deposito +
                " deja al socio con saldo negativo en AH: cancele primero los retiros posteriores");
  EXPECT_EQ(ahorro(miembro), "800.00");
}

// A receipt that paid the interest due on the demo's ordinary loan is
// cancelled while the teller, holding the till's counters with another
// receipt, pays the loan's capital due: the cancellation waits for the
// counters before it takes the loan, as the receipt does, so nothing
// deadlocks; it then finds the later payment and is refused.
TEST_F(CancelacionConcurrente, UnCobroYUnaCancelacionDelMismoPrestamoNoSeBloquean) {
  std::string folio;
  {
    const ConexionPropia c = cajero->conecta();
    PGresult* r = PQexec(c.get(), pagoDelOrdinario(true).c_str());
    ASSERT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r);
    folio = PQgetvalue(r, 0, 0);
    PQclear(r);
  }
  const std::vector<std::string> respuestas =
      aLaVez(*cajero,
             {"begin", recibo(socio(2), "[{\"tipo\":\"AH\",\"debe\":10}]"), "select pg_sleep(0.6)",
              pagoDelOrdinario(false), "commit"},
             2, *supervisora, {"select spcancelamovimiento('CA', " + folio + ")"});
  EXPECT_EQ(respuestas[0], "");
  EXPECT_EQ(
      respuestas[1],
      "El prestamo PR00000001 tiene movimientos posteriores al folio: cancele primero esos movimientos");
}

// While the teller, holding the till's counters with a deposit, goes on to
// pay the interest the ordinary loan owes, the manager at the same series
// changes that loan's type, writes it off or imports a payment of it: the
// operation waits for the counters before it takes the loan, as the
// receipt does, so nothing deadlocks, and it then runs on the loan the
// receipt left.
TEST_F(CancelacionConcurrente, UnCambioDeTipoEsperaLosContadoresAntesQueElPrestamo) {
  const long id = ordinario();
  EXPECT_EQ(conLosContadoresTomados(sqlf("select cambiartipo(%li, 'ORD', 'AHO')", id)),
            (std::vector<std::string>{"", ""}));
  EXPECT_EQ(consulta(sqlf("select tipoprestamoid from prestamos where prestamoid = %li", id)), "AHO");
}

TEST_F(CancelacionConcurrente, UnCastigoEsperaLosContadoresAntesQueElPrestamo) {
  EXPECT_EQ(conLosContadoresTomados(sqlf("select castigoprestamo(%li)", ordinario())),
            (std::vector<std::string>{"", ""}));
  EXPECT_EQ(consulta(sqlf("select claveestadocredito from prestamos where prestamoid = %li", ordinario())),
            "CAS");
}

TEST_F(CancelacionConcurrente, UnPagoImportadoEsperaLosContadoresAntesQueElPrestamo) {
  const std::string clave =
      consulta(sqlf("select rtrim(s.clavesocioint) from prestamos p join socio s on s.socioid = p.socioid"
                    " where p.prestamoid = %li",
                    ordinario()));
  EXPECT_EQ(conLosContadoresTomados("select coalesce(mensaje, '') from importapagos('1,PR00000001," + clave +
                                    ",100,' || current_date || ',,0,0')"),
            (std::vector<std::string>{"", ""}));
  EXPECT_EQ(consulta("select count(*) from movicaja where seriecaja = 'CA' and tipomovimientoid = '00'"),
            "2");
}

// A member the manager deletes while the teller posts the member's first
// deposit: whichever commits first, the other is refused, and the member
// is never gone while a receipt line names it. The deletion holds the
// member's receipt lines until it ends, and a receipt holds its own lines
// until it ends.
TEST_F(CancelacionConcurrente, UnSocioNoSeBorraMientrasSeLeRegistraUnRecibo) {
  const std::unique_ptr<RolPrueba> gerente = como("gerente");
  const ConexionPropia c = gerente->conecta();
  struct Alta {
    std::string id, clave;
  };
  const auto alta = [&] {
    Alta a;
    const std::string sujeto =
        valorDe(c.get(), "select spisujeto('Nuevo', 'Socio', 'Uno', '', '', 30, '1990-01-01', '')");
    a.clave = valorDe(c.get(), "select nextsocio()");
    a.id = valorDe(c.get(),
                   "select spisocio(" + sujeto + ", '01', '" + a.clave + "', current_date::text, '', 0, 0)");
    return a;
  };
  const std::string deposito = "[{\"tipo\":\"AH\",\"debe\":10}]";
  const Alta borrado = alta();
  EXPECT_EQ(
      aLaVez(*gerente, {"begin", "select spsocio('" + borrado.clave + "')", "select pg_sleep(0.6)", "commit"},
             2, *cajero, {recibo(std::stol(borrado.id), deposito)}),
      (std::vector<std::string>{"", "No existe el socio " + borrado.id}));
  const Alta depositante = alta();
  EXPECT_EQ(aLaVez(*cajero,
                   {"begin", recibo(std::stol(depositante.id), deposito), "select pg_sleep(0.6)", "commit"},
                   2, *gerente, {"select spsocio('" + depositante.clave + "')"}),
            (std::vector<std::string>{"", "El socio " + depositante.clave +
                                              " tiene registros que dependen de el: no se puede borrar"}));
  EXPECT_EQ(
      consulta("select count(*) from socio where socioid in (" + borrado.id + ", " + depositante.id + ")"),
      "1");
  EXPECT_EQ(ahorro(std::stol(depositante.id)), "10.00");
}

using Filas = std::vector<std::vector<std::string>>;

// The manager's month-end accrual of the loans' first nine days runs
// while another connection, holding the demo's ordinary loan, pays its
// interest, moves it to the savings-backed type or writes it off. Over
// those days the housing loan accrues 60,000.00 x 20% x 9 / 360 = 300.00
// to 1-06-01, the savings-backed one 8,000.00 x 18% x 9 / 360 = 36.00 to
// its type's receivable (1-06-02 here) and the ordinary one 15,000.00 x
// 24% x 9 / 360 = 90.00 to 1-06-01. Whichever commits first, the other
// takes it in, because the accrual waits for the loan. Without the wait
// the accrual read the ordinary loan as it was before, and its 90.00
// stayed on 1-06-01 in each case.
class DevengoConcurrente : public CancelacionConcurrente {
protected:
  // The accounts' balances once the accrual of the loans' first nine days
  // and the statement given, held open by the user given, have both run.
  Filas porCobrarTrasDevengarALaVez(const RolPrueba& quien, const std::string& sentencia) {
    ejecuta(
        "update tipoprestamo set cuentaintnormalnocob = '1-06-02-00-00-00-00' where tipoprestamoid = 'AHO'");
    const std::unique_ptr<RolPrueba> gerente = como("gerente");
    const std::string otorga =
        consulta(sqlf("select fecha_otorga from prestamos where prestamoid = %li", ordinario()));
    const ConexionPropia c = gerente->conecta();
    EXPECT_EQ(RolPrueba::corre(c.get(), sqlf("select precierre((date '%s' + 9)::text)", otorga.c_str())), "");
    EXPECT_EQ(aLaVez(quien, {"begin", sentencia, "select pg_sleep(0.6)", "commit"}, 2, *gerente,
                     {sqlf("select devengaintereses((date '%s' + 9)::text, '%s')", otorga.c_str(),
                           otorga.c_str())}),
              (std::vector<std::string>{"", ""}));
    return consultaFilas(
        "select rtrim(l.cuentaid), sum(l.debe - l.haber) from movipolizas l"
        " join polizas z on z.polizaid = l.referencia_pol and not z.cancelada"
        " where l.cuentaid in ('1-06-01-00-00-00-00', '1-06-02-00-00-00-00')"
        "   and z.polizaid not in (select b.polizaid from movibanco b)"
        " group by 1 order by 1");
  }
};

// Either the payment takes the 90.00 back out of 1-06-01, or the accrual,
// finding it collected already, posts nothing for the loan.
TEST_F(DevengoConcurrente, ConUnCobroDeInteres) {
  EXPECT_EQ(porCobrarTrasDevengarALaVez(*cajero, pagoDelOrdinario(true)),
            (Filas{{"1-06-01-00-00-00-00", "300.00"}, {"1-06-02-00-00-00-00", "36.00"}}));
}

// The 90.00 lands on the new type's receivable: 36.00 + 90.00 = 126.00.
TEST_F(DevengoConcurrente, ConUnCambioDeTipo) {
  EXPECT_EQ(porCobrarTrasDevengarALaVez(*como("gerente", "CA"),
                                        sqlf("select cambiartipo(%li, 'ORD', 'AHO')", ordinario())),
            (Filas{{"1-06-01-00-00-00-00", "300.00"}, {"1-06-02-00-00-00-00", "126.00"}}));
}

// A written-off loan accrues nothing.
TEST_F(DevengoConcurrente, ConUnCastigo) {
  EXPECT_EQ(
      porCobrarTrasDevengarALaVez(*como("gerente", "CA"), sqlf("select castigoprestamo(%li)", ordinario())),
      (Filas{{"1-06-01-00-00-00-00", "300.00"}, {"1-06-02-00-00-00-00", "36.00"}}));
}

}  // namespace
