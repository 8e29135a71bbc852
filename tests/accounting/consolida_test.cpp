#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "accounting/catalogo_rangos.h"
#include "accounting/consolida.h"
#include "conpolizas.h"
#include "foundation/sql.h"
#include "support/traza.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// A quote and a percent sign: the password reaches the user mapping as typed.
const char* const kClaveRemota = "p%'x9";

using Filas = std::vector<std::vector<std::string>>;

Filas filasDe(PGconn* c, const std::string& consulta) {
  Filas todas;
  PGresult* r = PQexec(c, consulta.c_str());
  EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << consulta << "\n" << PQresultErrorMessage(r);
  for (int f = 0; f < PQntuples(r); ++f) {
    todas.emplace_back();
    for (int k = 0; k < PQnfields(r); ++k) todas.back().push_back(PQgetvalue(r, f, k));
  }
  PQclear(r);
  return todas;
}

std::string errorDe(PGconn* c, const std::string& sentencia) {
  PGresult* r = PQexec(c, sentencia.c_str());
  const char* mensaje = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
  const std::string texto = mensaje ? mensaje : "";
  PQclear(r);
  return texto;
}

// Centro is the test's own database. Norte lives in a second database of
// the same server, with the demo chart and vouchers of its own, reached as
// a database user of its own; the directory lists both.
class ConsolidaTest : public PolizaTest {
protected:
  void SetUp() override {
    PolizaTest::SetUp();
    if (HasFatalFailure()) return;
    remota = nombreBase + "_r";
    usuarioRemoto = nombreBase + "_u";
    ejecuta("create database " + remota + " template " + plantilla() + " strategy file_copy");
    ejecuta(sqlf("create role %s login password '%s' in role usuarios", usuarioRemoto.c_str(), kClaveRemota));
    ejecuta(
        sqlf("insert into public.sucursales (sucid, nombre, servidor, basedatos, esquema, posicion) values"
             " ('0001', 'Centro', '', '%s', 'centro', 0), ('0002', 'Norte', '%s', '%s', 'norte', 1)",
             nombreBase, servidor(), remota));
    posta(date(7, 3, 2025), 500, 500);
    enRemota([] { posta(date(8, 3, 2025), 70, 70, cuentas::bancos, cuentas::ahorro); });
  }

  void TearDown() override {
    PolizaTest::TearDown();
    PGconn* cluster = PQsetdbLogin(nullptr, nullptr, nullptr, nullptr, "postgres", nullptr, nullptr);
    for (const std::string& s :
         {"drop database if exists " + remota + " with (force)", "drop role if exists " + usuarioRemoto})
      PQclear(PQexec(cluster, s.c_str()));
    if (!cajero.empty()) PQclear(PQexec(cluster, ("drop role if exists " + cajero).c_str()));
    PQfinish(cluster);
  }

  static std::string plantilla() {
    const char* p = std::getenv("COOP_PLANTILLA");
    return p && *p ? p : "coop_plantilla";
  }
  static std::string servidor() { return std::getenv("PGHOST"); }

  ConexionPropia conectaRemota() const {
    ConexionPropia otra(PQsetdbLogin(nullptr, nullptr, nullptr, nullptr, remota.c_str(), nullptr, nullptr));
    PQclear(PQexec(otra.get(), "set search_path to public, norte"));
    return otra;
  }

  // Runs the program's statements on the second database's norte branch,
  // with the demo chart loaded there: the other database's own vouchers,
  // a fixture, posted by its owner.
  void enRemota(const std::function<void()>& accion) {
    const ConexionPropia otra = conectaRemota();
    std::ifstream archivo(std::string(TEST_SOURCE_DIR) + "/../db/demo/30-cuentas.sql");
    const std::string catalogo{std::istreambuf_iterator<char>(archivo), std::istreambuf_iterator<char>()};
    PGresult* r = PQexec(otra.get(), catalogo.c_str());
    ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
    PQclear(r);
    PGconn* propia = conn;
    conn = otra.get();
    accion();
    conn = propia;
  }

  // The row that reaches norte in the second database.
  cConsolida norte(const char* clave = kClaveRemota) const {
    cConsolida fila;
    fila.setSucursalID(2);
    fila.setHost(servidor().c_str());
    fila.setBaseDatos(remota.c_str());
    fila.setEsquema("norte");
    fila.setUsuarioDB(usuarioRemoto.c_str());
    fila.setPasswordDB(clave);
    fila.setVigente("S");
    fila.setIsNew(true);
    return fila;
  }

  // A trial balance as text per account code: opening/debits/credits.
  static std::map<std::string, std::string> figuras(const Filas& filas) {
    std::map<std::string, std::string> resultado;
    for (const auto& f : filas) resultado[f[0]] = f[1] + "/" + f[2] + "/" + f[3];
    return resultado;
  }
  static std::string balanzaDe(const char* funcion) {
    return std::string("select rtrim(cuentaid), saldo_inic_ejer, cargos_acum_ejer, abonos_acum_ejer from ") +
           funcion + " order by 1";
  }
  // Each account of both databases' own trial balances, added up.
  std::map<std::string, std::string> sumaDeAmbas() const {
    std::string valores;
    for (const Filas& f : {filas(balanzaDe("balanza('', '', 2025, 3)")),
                           filasDe(conectaRemota().get(), balanzaDe("balanza('', '', 2025, 3)"))})
      for (const auto& fila : f)
        valores += (valores.empty() ? "('" : ",('") + fila[0] + "'," + fila[1] + "::numeric," + fila[2] +
                   "::numeric," + fila[3] + "::numeric)";
    return figuras(filas("select c, sum(i), sum(d), sum(h) from (values " + valores +
                         ") v(c, i, d, h) group by c order by c"));
  }

  // A teller of centro without the connections' module.
  ConexionPropia comoCajero() {
    cajero = nombreBase + "_c";
    ejecuta("create role " + cajero + " login password 'cajero2025' in role usuarios");
    ConexionPropia c = conecta(cajero, "cajero2025");
    PQclear(PQexec(c.get(), "set search_path to public, centro"));
    return c;
  }

  std::string remota;
  std::string usuarioRemoto;
  std::string cajero;
};

// Without a row the branch in the other database is refused, as before;
// with its row the consolidated balance is the sum of both databases' own
// balances, for a teller too; a row not vigente leaves the branch out.
TEST_F(ConsolidaTest, LaBalanzaConsolidadaLeeLaSucursalDeOtraBaseAtravesDeSuConexion) {
  EXPECT_EQ(error("select * from consolidabalanza(2025, 3)"),
            "La sucursal Norte no tiene polizas en esta base de datos");

  cConsolida fila = norte();
  fila.AddNew();
  EXPECT_FALSE(fila.getDataChanged());
  EXPECT_EQ(fila.getSucursalID(), 2);
  const auto esperada = sumaDeAmbas();
  EXPECT_NE(esperada, figuras(filas(balanzaDe("balanza('', '', 2025, 3)"))));
  EXPECT_EQ(figuras(filas(balanzaDe("consolidabalanza(2025, 3)"))), esperada);

  const ConexionPropia cajeroConn = comoCajero();
  EXPECT_EQ(figuras(filasDe(cajeroConn.get(), balanzaDe("consolidabalanza(2025, 3)"))), esperada);

  // Saved again without a password: the stored one still connects.
  fila.setPasswordDB("");
  fila.setVigente("N");
  CaptureStdout();
  fila.Update();
  GetCapturedStdout();
  EXPECT_EQ(figuras(filas(balanzaDe("consolidabalanza(2025, 3)"))),
            figuras(filas(balanzaDe("balanza('', '', 2025, 3)"))));
  fila.setVigente("S");
  CaptureStdout();
  fila.Update();
  GetCapturedStdout();
  EXPECT_EQ(figuras(filas(balanzaDe("consolidabalanza(2025, 3)"))), esperada);

  // Deleting the row takes its server, mapping and imported tables away.
  fila.Delete();
  EXPECT_EQ(valor("select count(*) from pg_foreign_server") + "/" +
                valor("select count(*) from pg_namespace where nspname like 'consolida%'"),
            "0/0");
  EXPECT_EQ(error("select * from consolidabalanza(2025, 3)"),
            "La sucursal Norte no tiene polizas en esta base de datos");
}

// The foreign server takes the port the host names ("host:port"), this
// server's own when it names none: a branch on another port is reached
// there, and refused with the reason when nothing listens on it.
TEST_F(ConsolidaTest, ElServidorDeLaSucursalLlevaSuPuerto) {
  cConsolida fila = norte();
  fila.AddNew();
  const std::string puerto = valor("select current_setting('port')");
  EXPECT_EQ(valor("select array_to_string(srvoptions, ' ') from pg_foreign_server"),
            "host=" + servidor() + " port=" + puerto + " dbname=" + remota);

  fila.setHost((servidor() + ":" + puerto).c_str());
  CaptureStdout();
  fila.Update();
  GetCapturedStdout();
  EXPECT_EQ(figuras(filas(balanzaDe("consolidabalanza(2025, 3)"))), sumaDeAmbas());

  fila.setHost((servidor() + ":1").c_str());
  std::string mensaje;
  CaptureStdout();
  try {
    fila.Update();
  } catch (const ErrorTexto& e) {
    mensaje = e.what();
  }
  GetCapturedStdout();
  EXPECT_NE(mensaje.find(".s.PGSQL.1\""), std::string::npos) << mensaje;
}

// The password is in no table, no answer and no trace line; a teller can
// neither read it from the catalog nor write a connection.
TEST_F(ConsolidaTest, ElPasswordNoSeGuardaNiSeMuestra) {
  cConsolida fila = norte();
  {
    TrazaSentencias traza(conn);
    CaptureStdout();
    fila.AddNew();
    fila.setVigente("N");
    fila.Update();
    const std::string salida = GetCapturedStdout();
    EXPECT_EQ(salida.find("x9"), std::string::npos) << salida;
    EXPECT_NE(salida.find("select spuconsolida(2,"), std::string::npos) << salida;
    // The server gets it as typed, in the statement alone.
    int conPassword = 0;
    for (const std::string& sentencia : traza.sentencias())
      conPassword += sentencia.find("'p%''x9'") != std::string::npos;
    EXPECT_EQ(conPassword, 2);
  }

  EXPECT_EQ(valor("select count(*) from public.consolida c where strpos(c::text, 'x9') > 0"), "0");
  cConsolida leida;
  leida.setSucursalID(2);
  leida.Find();
  EXPECT_STREQ(leida.getPasswordDB(), "");
  EXPECT_STREQ(leida.getUsuarioDB(), usuarioRemoto.c_str());

  const ConexionPropia c = comoCajero();
  for (const char* consulta :
       {"select coalesce(umoptions::text, '') from pg_user_mappings",
        "select coalesce(srvoptions::text, '') from pg_foreign_server",
        "select concat_ws('/', sucursalid, host, basedatos, esquema, usuariodb, passworddb, vigente)"
        " from spsconsolida(0)",
        "select c::text from public.consolida c"})
    for (const auto& f : filasDe(c.get(), consulta))
      EXPECT_EQ(f[0].find("x9"), std::string::npos) << consulta << ": " << f[0];
  EXPECT_EQ(errorDe(c.get(), "select * from pg_user_mapping"), "permission denied for table pg_user_mapping");
  EXPECT_EQ(errorDe(c.get(), sqlf("select spiconsolida(3, 'x', '%s', 'sur', 'u', 'p', 'S')", nombreBase)),
            "Acceso NO AUTORIZADO");
  EXPECT_EQ(errorDe(c.get(), "select spdconsolida(2)"), "Acceso NO AUTORIZADO");
}

// Each refusal leaves no row and no server behind.
TEST_F(ConsolidaTest, LasFilasQueNoSePuedenGuardarSeRechazan) {
  ejecuta(
      "insert into public.sucursales (sucid, nombre, basedatos, esquema, posicion)"
      " values ('0003', 'Sur', 'otra', 'sur', 2)");
  const struct Caso {
    const char* que;
    std::function<void(cConsolida&)> cambia;
    const char* mensaje;
  } casos[] = {
      {"sin servidor", [](cConsolida& f) { f.setHost(""); }, "No se especifico la Direccion del  Servidor"},
      {"sin base", [](cConsolida& f) { f.setBaseDatos(""); }, "No se especifico la Base de Datos"},
      {"sin esquema", [](cConsolida& f) { f.setEsquema(""); }, "No se especifico el Esquema"},
      {"sin usuario", [](cConsolida& f) { f.setUsuarioDB(""); },
       "No se especifico el usuario de la Base de Datos"},
      {"nueva sin password", [](cConsolida& f) { f.setPasswordDB(""); }, "No se especifico el password"},
      {"sin vigente", [](cConsolida& f) { f.setVigente(""); },
       "No se especifico si la Base de Datos esta Vigente"},
      {"sucursal fuera del directorio", [](cConsolida& f) { f.setSucursalID(7); },
       "La sucursal 7 no esta en el directorio de sucursales"},
      {"password equivocado", [](cConsolida& f) { f.setPasswordDB("otra"); },
       "No se pudo enlazar la sucursal 2"},
      {"esquema que no existe", [](cConsolida& f) { f.setEsquema("oeste"); },
       "No se pudo enlazar la sucursal 2"},
      {"base que no existe", [](cConsolida& f) { f.setBaseDatos("noexiste"); },
       "No se pudo enlazar la sucursal 2"},
  };
  for (const Caso& caso : casos) {
    cConsolida fila = norte();
    caso.cambia(fila);
    try {
      fila.AddNew();
      ADD_FAILURE() << caso.que;
    } catch (const ErrorTexto& e) {
      EXPECT_NE(std::string(e.what()).find(caso.mensaje), std::string::npos) << caso.que << ": " << e.what();
    }
    EXPECT_EQ(Engine::nivel(), 0) << caso.que;
    EXPECT_EQ(valor("select count(*) from public.consolida") + "/" +
                  valor("select count(*) from pg_foreign_server"),
              "0/0")
        << caso.que;
  }
}

// A consolidated count that runs each branch's own function reads that
// branch's rows: the remote one's through its imported tables, the local
// one's in its own schema, never the login branch's twice.
TEST_F(ConsolidaTest, LasFuncionesDeCadaSucursalLeenSusPropiasFilas) {
  const char* aval =
      "with s as (insert into %s.sujeto (paterno, materno, nombre) values ('Ruiz', '', 'Ana') returning "
      "sujetoid)"
      " insert into %s.avales (prestamoid, sujetoid, porcentajeavala, relacionconsocio, noaval)"
      " select %i, sujetoid, 50, 'Amiga', 1 from s";
  ejecuta(sqlf(aval, "centro", "centro", 1));
  {
    const ConexionPropia otra = conectaRemota();
    for (int prestamo : {7, 8}) PQclear(PQexec(otra.get(), sqlf(aval, "norte", "norte", prestamo).c_str()));
  }
  norte().AddNew();
  EXPECT_EQ(valor("select spsavalac('Ana', 'Ruiz', '', '')"), "3");
  EXPECT_EQ(valor("select current_setting('search_path')"), "public, centro") << "the path is set back";
}

// The catalog lists the rows by database name, whatever their branch; a
// row of this very database reaches its branch without a foreign server.
TEST_F(ConsolidaTest, LaListaVaEnOrdenDeBaseDeDatos) {
  ejecuta(
      sqlf("insert into public.sucursales (sucid, nombre, basedatos, esquema, posicion) values"
           " ('0003', 'Sur', '%s', 'norte', 2)",
           nombreBase));
  cConsolida sur = norte();
  sur.setSucursalID(3);
  sur.setBaseDatos(nombreBase.c_str());
  sur.AddNew();
  norte().AddNew();
  cConsolida centro = norte();
  centro.setSucursalID(1);
  centro.setHost("localhost");
  centro.setBaseDatos(nombreBase.c_str());
  centro.setEsquema("centro");
  centro.AddNew();
  EXPECT_EQ(valor("select count(*) from pg_foreign_server"), "1");

  Catalogo::LoadConsolidas();
  std::vector<long> sucursales;
  for (int i = 0; i < Catalogo::Consolidas.count; ++i)
    sucursales.push_back(Catalogo::Consolidas.Item(i).getSucursalID());
  EXPECT_EQ(sucursales, (std::vector<long>{1, 3, 2}));
  EXPECT_EQ(filas("select sucid, esquema from esquemasconsolidados('polizas')"),
            (Filas{{"0001", "centro"}, {"0002", "consolida_2"}, {"0003", "norte"}}));
}

}  // namespace
