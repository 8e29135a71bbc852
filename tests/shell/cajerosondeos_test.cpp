#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "foundation/sql.h"
#include "support/demo.h"

// What the demo's teller, who holds the cash desk and member look-up, tries
// with its own password outside the program: each attempt is refused and
// changes nothing. The manager and the lock role are at hand for the steps
// only they may take.
namespace {

class CajeroSondeosTest : public DemoSucursalTest {
protected:
  void SetUp() override {
    DemoSucursalTest::SetUp();
    if (HasFatalFailure()) return;
    cargaDemo({"db/demo/10-shell.sql", "db/demo/20-catalog.sql", "db/demo/25-usuarios.sql",
               "db/demo/30-cuentas.sql", "db/demo/40-socios.sql", "db/demo/50-prestamos.sql",
               "db/demo/55-ahorro.sql", "db/demo/55-bancos.sql", "db/demo/55-entregas.sql",
               "db/demo/66-abonos.sql"});
    prestamo = valor("select min(prestamoid) from prestamos");
    gerente = creaUsuarioDemo("gerente");
    cajero = actuaComoCajero();
  }

  // A connection of its own as the role, on the branch.
  ConexionPropia como(const std::string& rol) const {
    ConexionPropia c = conecta(rol, kClave);
    EXPECT_EQ(PQstatus(c.get()), CONNECTION_OK) << PQerrorMessage(c.get());
    PQclear(PQexec(c.get(), (std::string("set search_path to ") + esquema() + ", public").c_str()));
    return c;
  }
  // The server's message for a statement on the connection; empty when it ran.
  static std::string falla(PGconn* c, const std::string& sql) {
    PGresult* r = PQexec(c, sql.c_str());
    const char* mensaje = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
    const std::string texto = PQresultStatus(r) == PGRES_FATAL_ERROR && mensaje ? mensaje : "";
    PQclear(r);
    return texto;
  }
  std::string saldos() {
    return consulta(
        "select string_agg(p.prestamoid || ':' || p.saldoprestamo || ':' || (select sum(a.abonopagado + "
        "a.interespagado + a.moratoriopagado) from amortizaciones a where a.prestamoid = p.prestamoid), ' ' "
        "order by p.prestamoid) from prestamos p");
  }
  // The lock's length, for this database only.
  void bloqueoDe(const char* minutos) {
    ejecutaAdmin("alter database " + nombreBase + " set coop.minutosbloqueo = '" + minutos + "'");
  }

  std::string prestamo, gerente, cajero;
};

// The old capital and interest entry points are gone from every branch, and
// the instalment functions the loan window keeps refuse to touch what was
// paid, even for the manager.
TEST_F(CajeroSondeosTest, NingunaFuncionBajaElSaldoDeUnPrestamoSinSuDinero) {
  const std::string antes = saldos();
  for (const std::string& sql : {"select spabonoprestamo(" + prestamo + ", 50000)",
                                 "select spcapitaladelantado(" + prestamo + ", 1000)",
                                 "select spabonointeres(" + prestamo + ", 100, 10)",
                                 std::string("select norte.spabonoprestamo(1, 1000)"),
                                 "select abonacapital(" + prestamo + ", 1000, current_date)",
                                 "select aplicaabono(" + prestamo + ", 1000, current_date)"})
    EXPECT_NE(error(sql), "") << sql;

  const ConexionPropia deGerente = como(gerente);
  const std::string pagada =
      consulta("select min(amortizacionid) from amortizaciones where prestamoid = " + prestamo +
               " and abonopagado > 0");
  const std::string referencia =
      consulta("select referenciaprestamo from prestamos where prestamoid = " + prestamo);
  const std::string yaTienePagos =
      "El prestamo " + referencia + " ya tiene pagos: su tabla de amortizaciones no puede cambiar";
  EXPECT_EQ(falla(deGerente.get(), "select spdamortizaciones(" + pagada + ")"), yaTienePagos);
  EXPECT_EQ(
      falla(deGerente.get(),
            "select spuamortizacion(a.amortizacionid, a.prestamoid, a.numamortizacion, a.fechadepago::text,"
            " a.importeamortizacion, a.interesnormal, a.saldo_absoluto, a.claveestadocredito,"
            " a.interesnormal, a.importeamortizacion, a.fechadepago::text, a.iva, a.totalpago)"
            " from amortizaciones a where a.amortizacionid = " +
                pagada),
      yaTienePagos);
  EXPECT_EQ(saldos(), antes);
}

// The calculation date changes only through its function, for a holder of
// "FECHACAL", on one's own row; the login stamps today.
TEST_F(CajeroSondeosTest, LaFechaDeCalculoSoloLaCambiaQuienTieneSuClave) {
  const std::string fecha = "select coalesce(fechacalculo::text, '') from parametros where usuarioid = ";
  EXPECT_NE(error("update parametros set fechacalculo = current_date - 60 where usuarioid = session_user"),
            "");
  EXPECT_EQ(error("select spufechacalculo('01/01/2020')"), "Acceso NO AUTORIZADO");
  EXPECT_EQ(consulta(fecha + "'" + cajero + "'"), "");

  const ConexionPropia deGerente = como(gerente);
  EXPECT_EQ(falla(deGerente.get(), "select spufechacalculo('15/03/2026')"), "");
  EXPECT_EQ(falla(deGerente.get(), "select spufechacalculo('31/02/2026')"), "Fecha invalida: 31/02/2026");
  EXPECT_EQ(consulta(fecha + "'" + gerente + "'"), "2026-03-15");
  EXPECT_EQ(consulta(fecha + "'" + cajero + "'"), "");

  EXPECT_EQ(valor("select iniciasesion(true)"), "1");
  EXPECT_EQ(consulta(fecha + "'" + cajero + "'"), consulta("select current_date::text"));
}

// Deleting a user takes its login away at once; a user whom the history
// names, in any column that names users, stays.
TEST_F(CajeroSondeosTest, UnUsuarioBorradoYaNoEntraNiLee) {
  ejecutaAdmin("insert into usuario (usuarioid, tipousuarioid, sujetoid) select '" + cajero +
               "', 'CAJ', min(sujetoid) from sujeto");
  EXPECT_EQ(consulta("select string_agg(tabla || '.' || campo, ' ' order by tabla, campo) from "
                     "columnasdeusuario('centro') where campo in ('usuariocancela', 'realiza')"),
            "cobrolegal.realiza foliogrupal.usuariocancela gestion.realiza movicaja.usuariocancela");
  const ConexionPropia deGerente = como(gerente);
  ejecutaAdmin("insert into gestion (prestamoid, realiza) values (" + prestamo + ", '" + cajero + "')");
  EXPECT_EQ(falla(deGerente.get(), "select spdusuario('" + cajero + "')"),
            "No se puede borrar el usuario " + cajero + ": tiene registros a su nombre en gestion");
  ejecutaAdmin("delete from gestion");
  EXPECT_EQ(valor("select count(*) > 0 from socio"), "t");

  EXPECT_EQ(falla(deGerente.get(), "select spdusuario('" + cajero + "')"), "");
  EXPECT_NE(error("select count(*) from socio"), "");
  EXPECT_NE(PQstatus(conecta(cajero, kClave).get()), CONNECTION_OK);
  PGresult* r = PQexec(deGerente.get(), ("select login('" + cajero + "','" + kClave + "');").c_str());
  EXPECT_STREQ(PQgetvalue(r, 0, 0), "0") << "login() no reconoce al usuario borrado";
  PQclear(r);
  EXPECT_EQ(consulta("select count(*) from usuario where usuarioid = '" + cajero + "'"), "0");
}

// Ten wrong guesses at the manager's password lock the teller who made
// them, never the manager; the lock the login dialog sets through the lock
// role ends by itself. A locked user writes nothing, whatever connection it
// comes through: a receipt and a plain statement under a row policy alike.
TEST_F(CajeroSondeosTest, DiezFallosContraOtroNoLoDejanFuera) {
  bloqueoDe("0.02");  // 1.2 s
  for (int i = 0; i < 10; ++i) EXPECT_EQ(valor("select login('" + gerente + "','x');"), "0");
  const std::string cajeroBloqueado = "La cuenta " + cajero + " está bloqueada por intentos fallidos";
  EXPECT_EQ(error("select * from registramovcaja(1, '[]', '')").rfind(cajeroBloqueado, 0), 0u);

  const ConexionPropia deGerente = como(gerente);
  EXPECT_EQ(falla(deGerente.get(), "select iniciasesion(true)"), "");
  PGresult* r = PQexec(deGerente.get(), ("select login('" + gerente + "','" + kClave + "');").c_str());
  EXPECT_STREQ(PQgetvalue(r, 0, 0), "1");
  PQclear(r);
  EXPECT_NE(error("select iniciasesion(true)").find("está bloqueada por intentos fallidos"),
            std::string::npos);

  const ConexionPropia sistema = conecta("sistema", "q7vmt3kar");
  ASSERT_EQ(PQstatus(sistema.get()), CONNECTION_OK);
  const std::string bloquea = std::string("select ") + esquema() + ".bloqueacuenta('" + gerente + "')";
  EXPECT_EQ(falla(sistema.get(), bloquea), "");
  const std::string gerenteBloqueado = "La cuenta " + gerente + " está bloqueada por intentos fallidos";
  for (const std::string& sql :
       {std::string("select iniciasesion(true)"), std::string("select spufechacalculo('15/03/2026')"),
        std::string("update empresa set nombrecaja = nombrecaja")})
    EXPECT_EQ(falla(deGerente.get(), sql).rfind(gerenteBloqueado, 0), 0u) << sql;

  usleep(1500 * 1000);
  EXPECT_EQ(falla(deGerente.get(), "select iniciasesion(true)"), "");
  EXPECT_EQ(falla(deGerente.get(), "select spufechacalculo('15/03/2026')"), "");
  EXPECT_EQ(error("select iniciasesion(true)"), "");
}

// The lock role's password is no secret, so the server bounds what it does:
// it never stretches a running lock, and locks a name again only once a
// lock's length has passed since the last one ended, unless the user failed
// through login() since. It reads nothing of the branch.
TEST_F(CajeroSondeosTest, ElRolDeBloqueoNoDejaFueraAUnUsuarioMasDeLaMitadDelTiempo) {
  bloqueoDe("0.05");  // 3 s
  const ConexionPropia sistema = conecta("sistema", "q7vmt3kar");
  ASSERT_EQ(PQstatus(sistema.get()), CONNECTION_OK);
  const std::string bloquea = std::string("select ") + esquema() + ".bloqueacuenta('" + gerente + "')";
  const std::string hasta = "select coalesce(bloqueadohasta('" + gerente + "')::text, '')";
  ASSERT_EQ(falla(sistema.get(), bloquea), "");
  const std::string primero = consulta(hasta);
  ASSERT_NE(primero, "");
  EXPECT_EQ(falla(sistema.get(), bloquea), "");
  EXPECT_EQ(consulta(hasta), primero) << "a running lock is never stretched";

  usleep(3200 * 1000);
  EXPECT_EQ(consulta(hasta), "");
  EXPECT_EQ(falla(sistema.get(), bloquea), "");
  EXPECT_EQ(consulta(hasta), "") << "not again within a lock's length after it ended";

  const ConexionPropia deGerente = como(gerente);
  PQclear(PQexec(deGerente.get(), ("select login('" + gerente + "','x');").c_str()));
  EXPECT_EQ(falla(sistema.get(), bloquea), "");
  EXPECT_NE(consulta(hasta), "") << "a new failure of the user's own lets it lock again";

  EXPECT_NE(falla(sistema.get(), std::string("select count(*) from ") + esquema() + ".socio"), "");
}

// A holder of the users module reaches the system's own users alone: the
// lock role, the application's group and any other role of the cluster are
// refused by every user function, and the lock role keeps its login.
TEST_F(CajeroSondeosTest, ElAdministradorDeUsuariosSoloTocaUsuariosDelSistema) {
  const ConexionPropia deGerente = como(gerente);
  const std::string persona = consulta("select min(sujetoid) from sujeto");
  for (const std::string rol : {"sistema", "usuarios", "postgres", "pg_monitor"}) {
    SCOPED_TRACE(rol);
    const std::string rechazo =
        "El rol " + rol + " no es un usuario del sistema: no se administra desde aquí";
    for (const std::string& sql :
         {"select spiusuario('" + rol + "', 'CAJ', '', '', '', '', '', " + persona + ")",
          "select spuusuario('" + rol + "', 'CAJ', '', '', '', '', '', " + persona + ")",
          "select spdusuario('" + rol + "')", "select spipermisomodulo('0206', '" + rol + "', 'S')",
          "select spiparametro('" + rol + "', 'ZZ', '', '', '', 0, '')",
          "select spuparametro('" + rol + "', 'ZZ', '', '', '', 0, '')",
          "select spdparametro('" + rol + "')"})
      EXPECT_EQ(falla(deGerente.get(), sql), rechazo) << sql;
  }
  EXPECT_EQ(consulta("select rolcanlogin::text from pg_roles where rolname = 'sistema'"), "true");
  EXPECT_EQ(consulta("select count(*) from usuario where usuarioid in ('sistema', 'usuarios')"), "0");
}

// A date before the programs' calendar (the year 0001 of a slip) is
// refused, whatever the form it is typed in; 1900 onwards passes.
TEST_F(CajeroSondeosTest, UnaFechaFueraDeRangoNoSeGuarda) {
  const ConexionPropia deGerente = como(gerente);
  for (const char* fecha : {"01/01/0001", "0001-01-01", "31/12/1899"})
    EXPECT_EQ(falla(deGerente.get(),
                    std::string("select spisujeto('A', 'B', 'C', '', '', 0, '") + fecha + "', '')"),
              std::string("Fecha fuera de rango: ") + fecha + ": el año debe ser de 1900 en adelante");
  EXPECT_EQ(falla(deGerente.get(), "select spisujeto('A', 'B', 'C', '', '', 0, '01/01/1950', '')"), "");
}

// Two runs of a period process at once: the second is refused at once
// with what is going on, and runs once the first has ended.
TEST_F(CajeroSondeosTest, DosPrecierresALaVezNoSeEstorban) {
  const ConexionPropia primero = como(gerente);
  const ConexionPropia segundo = como(gerente);
  const std::string precierre =
      "select precierre('" + consulta("select to_char(current_date, 'DD/MM/YYYY')") + "')";
  ASSERT_EQ(falla(primero.get(), "begin"), "");
  ASSERT_EQ(falla(primero.get(), precierre), "");
  EXPECT_EQ(falla(segundo.get(), precierre),
            "El precierre ya se está ejecutando en otra sesión: espere a que termine");
  ASSERT_EQ(falla(primero.get(), "commit"), "");
  EXPECT_EQ(falla(segundo.get(), precierre), "");
}

// An agreement's time to negotiate is a time of day.
TEST_F(CajeroSondeosTest, UnaHoraImposibleNoSeGuarda) {
  const auto convenio = [&](const char* hora) {
    return sqlf("select spiconvenio(%s, '2026-03-01', 'Paga el lunes', 'S', 0, '', '', '2026-03-02', '%s')",
                prestamo.c_str(), hora);
  };
  for (const char* mala : {"25:99", "12:60", "9", "ab:cd"})
    EXPECT_EQ(error(convenio(mala)),
              std::string("Hora invalida: ") + mala + " (escribala como hh:mm, de 00:00 a 23:59)");
  EXPECT_EQ(consulta("select count(*) from convenio"), "0");
  EXPECT_EQ(error(convenio("9:30")), "");
  EXPECT_EQ(consulta("select horanegociar from convenio"), "09:30");
}

}  // namespace
