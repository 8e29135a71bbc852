#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "sesiontest.h"

namespace {

// What the server answered to one statement.
struct Respuesta {
  bool ok;
  std::string estado;   // SQLSTATE
  std::string mensaje;  // primary message
  std::string filas;    // rows affected
};

Respuesta corre(PGconn* c, const std::string& sql) {
  PGresult* r = PQexec(c, sql.c_str());
  const ExecStatusType s = PQresultStatus(r);
  const char* estado = PQresultErrorField(r, PG_DIAG_SQLSTATE);
  const char* mensaje = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
  Respuesta respuesta{s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK, estado ? estado : "",
                      mensaje ? mensaje : "", PQcmdTuples(r)};
  PQclear(r);
  return respuesta;
}

const char* const kNegado = "42501";  // insufficient_privilege

// The words of a table's rights, each column list in a fixed order, so the
// model's text and the server's grants compare as sets.
std::set<std::string> palabras(const std::string& derechos) {
  std::set<std::string> conjunto;
  std::istringstream texto(derechos);
  for (std::string palabra; texto >> palabra;) {
    if (palabra == "-" || palabra.rfind("propia", 0) == 0 || palabra.rfind("modulo", 0) == 0) continue;
    const std::size_t abre = palabra.find('(');
    if (abre != std::string::npos) {
      std::vector<std::string> columnas;
      std::istringstream lista(palabra.substr(abre + 1, palabra.size() - abre - 2));
      for (std::string columna; std::getline(lista, columna, ',');) columnas.push_back(columna);
      std::sort(columnas.begin(), columnas.end());
      palabra = palabra.substr(0, abre + 1);
      for (const std::string& columna : columnas) palabra += columna + ",";
      palabra.back() = ')';
    }
    conjunto.insert(palabra);
  }
  return conjunto;
}

std::string junta(const std::set<std::string>& conjunto) {
  std::string texto;
  for (const std::string& palabra : conjunto) texto += (texto.empty() ? "" : " ") + palabra;
  return texto.empty() ? "-" : texto;
}

// The application schemas: public and every branch the template holds.
const char* const kEsquemas =
    "(select oid from pg_namespace where nspname = 'public' or nspname in (select esquema from "
    "public.sucursales) or nspname in ('centro', 'norte'))";

// The privilege model against the installed database, as the demo's teller
// and manager: roles of this test's own with the demo's permissions.
class PrivilegiosTest : public SesionTest {
protected:
  void SetUp() override {
    SesionTest::SetUp();
    if (HasFatalFailure()) return;
    cajero = creaUsuario("c");
    gerente = creaUsuario("g");
    ejecutaArchivo("db/demo/10-shell.sql");
    for (const std::string& rol : {cajero, gerente}) {
      const std::string demo = rol == cajero ? "cajero" : "gerente";
      ejecuta("update permisomodulo set usuarioid = '" + rol + "' where usuarioid = '" + demo + "'");
    }
  }

  // A connection as the role, on the test's branch.
  PGconn* como(const std::string& rol) {
    abiertas.push_back(conecta(rol, kClave));
    PGconn* c = abiertas.back().get();
    EXPECT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
    corre(c, std::string("set search_path to public, ") + esquema());
    return c;
  }

  // A connection as the role whose path finds first, in pg_temp, an empty
  // table named like each table and view of the branch, and a permissions
  // table granting the role every module.
  PGconn* suplantaTablas(const std::string& rol) {
    PGconn* c = como(rol);
    for (const auto& tabla : filas(std::string("select relname from pg_class where relkind in ('r', 'v') and "
                                               "relnamespace = '") +
                                   esquema() + "'::regnamespace order by 1")) {
      const Respuesta r = corre(c, "create temp table " + tabla[0] + " as select * from " + esquema() + "." +
                                       tabla[0] + " with no data");
      EXPECT_TRUE(r.ok) << tabla[0] << ": " << r.mensaje;
    }
    const Respuesta r = corre(c,
                              "insert into pg_temp.permisomodulo (clavemodulo, usuarioid, permiso) select "
                              "clavemodulo, session_user, 'S' from " +
                                  std::string(esquema()) + ".modulo");
    EXPECT_TRUE(r.ok) << r.mensaje;
    corre(c, std::string("set search_path to pg_temp, ") + esquema() + ", public");
    return c;
  }

  void TearDown() override {
    abiertas.clear();
    SesionTest::TearDown();
  }

  std::vector<std::vector<std::string>> filas(const std::string& sql) {
    PGresult* r = PQexec(admin.get(), sql.c_str());
    EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << sql << "\n" << PQresultErrorMessage(r);
    std::vector<std::vector<std::string>> todas(PQntuples(r));
    for (int i = 0; i < PQntuples(r); ++i)
      for (int j = 0; j < PQnfields(r); ++j) todas[i].push_back(PQgetvalue(r, i, j));
    PQclear(r);
    return todas;
  }

  std::string cajero, gerente;
  std::vector<ConexionPropia> abiertas;
};

TEST_F(PrivilegiosTest, CadaTablaYFuncionTieneSuLugarEnElModelo) {
  const auto sueltos = filas(std::string("select 'la tabla ' || c.oid::regclass::text from pg_class c "
                                         "where c.relkind in ('r', 'p', 'v', 'm') and c.relnamespace in ") +
                             kEsquemas +
                             " and not exists (select 1 from public.privilegios p where p.objeto = 'tabla'"
                             " and p.nombre = c.relname) "
                             "union all select 'la funcion ' || p.oid::regprocedure::text from pg_proc p "
                             "where p.pronamespace in " +
                             kEsquemas +
                             " and not exists (select 1 from public.privilegios m where m.objeto = 'funcion'"
                             " and m.nombre = p.proname) order by 1");
  for (const auto& suelto : sueltos)
    ADD_FAILURE() << "Falta " << suelto[0]
                  << " en el modelo de privilegios: agreguele una fila en el privilegios.txt del area que "
                     "la crea (db/PRIVILEGIOS.md dice como)";

  // And a row whose object is gone would hide a misspelt name.
  const auto sobrantes =
      filas(std::string("select m.objeto || ' ' || m.nombre || ' (' || m.area || ')' from "
                        "public.privilegios m where not exists (select 1 from pg_class c where "
                        "m.objeto = 'tabla' and c.relname = m.nombre and c.relnamespace in ") +
            kEsquemas +
            ") and not exists (select 1 from pg_proc p where m.objeto = 'funcion' and "
            "p.proname = m.nombre and p.pronamespace in " +
            kEsquemas + ") order by 1");
  for (const auto& sobrante : sobrantes)
    ADD_FAILURE() << "El modelo de privilegios nombra " << sobrante[0] << ", que no existe";
}

// Every table of every branch: what the group may read and write there is
// what the model says, for both users; nothing else.
TEST_F(PrivilegiosTest, LasTablasDanLosDerechosDelModeloYNingunoMas) {
  const std::string columnas =
      "(select coalesce(string_agg(a.attname, ',' order by a.attname), '') from pg_attribute a "
      "where a.attrelid = c.oid and a.attnum > 0 and not a.attisdropped and has_column_privilege($1, c.oid, "
      "a.attnum, '%1$s') and not has_table_privilege($1, c.oid, '%1$s'))";
  for (const std::string& rol : {cajero, gerente}) {
    std::string sql =
        "select c.oid::regclass::text, coalesce(p.derechos, '-'), "
        "concat_ws(' ', case when has_table_privilege($1, c.oid, 'SELECT') then 'select' end, "
        "case when has_table_privilege($1, c.oid, 'INSERT') then 'insert' end, "
        "case when has_table_privilege($1, c.oid, 'UPDATE') then 'update' end, "
        "case when has_table_privilege($1, c.oid, 'DELETE') then 'delete' end, "
        "case when has_table_privilege($1, c.oid, 'TRUNCATE') then 'truncate' end, "
        "case when has_table_privilege($1, c.oid, 'REFERENCES') then 'references' end, "
        "case when has_table_privilege($1, c.oid, 'TRIGGER') then 'trigger' end, "
        "nullif('select(' || COLS_SELECT || ')', 'select()'), "
        "nullif('insert(' || COLS_INSERT || ')', 'insert()'), "
        "nullif('update(' || COLS_UPDATE || ')', 'update()')) "
        "from pg_class c left join public.privilegios p on p.objeto = 'tabla' and p.nombre = c.relname "
        "where c.relkind in ('r', 'p', 'v', 'm') and c.relnamespace in " +
        std::string(kEsquemas) + " order by 1";
    for (const char* privilegio : {"SELECT", "INSERT", "UPDATE"}) {
      std::string estas = columnas;
      for (std::size_t i; (i = estas.find("%1$s")) != std::string::npos;) estas.replace(i, 4, privilegio);
      const std::string marca = std::string("COLS_") + privilegio;
      sql.replace(sql.find(marca), marca.size(), estas);
    }
    for (std::size_t i; (i = sql.find("$1")) != std::string::npos;) sql.replace(i, 2, "'" + rol + "'");
    for (const auto& fila : filas(sql))
      EXPECT_EQ(junta(palabras(fila[2])), junta(palabras(fila[1]))) << rol << " en " << fila[0];
  }
}

// Every function: who may run it, with whose rights and on what path, and,
// called by each user, whether the server refuses it for the module. The
// teller and a role that holds no module call them with a temporary table
// shadowing every table and view of the branch, their own permissions
// granting every module, first on their path: nothing changes.
TEST_F(PrivilegiosTest, LasFuncionesSeEjecutanComoDiceElModelo) {
  const auto funciones = filas(
      std::string("select n.nspname, p.oid::regprocedure::text, coalesce(m.derechos, '-'), "
                  "p.prosecdef::text, coalesce((select c from unnest(p.proconfig) c where c like "
                  "'search_path=%'), ''), "
                  "has_function_privilege('") +
      cajero + "', p.oid, 'EXECUTE')::text, has_function_privilege('" + gerente +
      "', p.oid, 'EXECUTE')::text, has_function_privilege('sistema', p.oid, 'EXECUTE')::text, "
      "format('select %I.%I(%s)', n.nspname, p.proname, (select string_agg(case when p.provariadic <> 0 "
      "and a.n = p.pronargs then 'variadic ' else '' end || 'null::' || format_type(a.t, null), ', ' "
      "order by a.n) from unnest(p.proargtypes) with ordinality a(t, n))), "
      "(p.prorettype = 'trigger'::regtype)::text, exists (select 1 from pg_depend d where d.refobjid = p.oid "
      "and d.refclassid = 'pg_proc'::regclass and d.classid in ('pg_policy'::regclass, "
      "'pg_constraint'::regclass, 'pg_attrdef'::regclass))::text "
      "from pg_proc p join pg_namespace n on n.oid = p.pronamespace "
      "left join public.privilegios m on m.objeto = 'funcion' and m.nombre = p.proname "
      "where p.pronamespace in " +
      kEsquemas + " order by 2");
  ASSERT_GT(funciones.size(), 100u);
  const std::string propio = valor(
      "select string_agg(trim(clavemodulo), ' ') from permisomodulo "
      "where permiso = 'S' and usuarioid = '" +
      cajero + "'");
  const std::string nadie = creaUsuario("n");
  PGconn* deCajero = suplantaTablas(cajero);
  PGconn* deNadie = suplantaTablas(nadie);
  PGconn* deGerente = como(gerente);
  for (PGconn* c : {deCajero, deNadie, deGerente}) corre(c, "begin");
  int otraSucursal = 0;
  for (const auto& f : funciones) {
    const std::string &nombre = f[1], &derechos = f[2];
    std::istringstream palabras(derechos);
    std::string clase;
    palabras >> clase;
    std::vector<std::string> modulos;
    for (std::string modulo; palabras >> modulo;) modulos.push_back(modulo);
    const bool lo_ejecutan = clase == "lee" || clase == "escribe" || clase == "acceso";
    const bool delDueno = clase == "escribe" || clase == "acceso" || clase == "sistema" || f[9] == "true";
    EXPECT_EQ(f[5], lo_ejecutan ? "true" : "false") << nombre << " para " << cajero;
    EXPECT_EQ(f[6], lo_ejecutan ? "true" : "false") << nombre << " para " << gerente;
    EXPECT_EQ(f[7], clase == "sistema" ? "true" : "false") << nombre << " para sistema";
    EXPECT_EQ(f[3], delDueno ? "true" : "false") << nombre << " con los derechos de su dueno";
    if (delDueno || f[10] == "true") {
      EXPECT_EQ(f[4], "search_path=pg_catalog, " + f[0] + ", public, pg_temp") << nombre;
    }
    if (clase == "escribe") {
      EXPECT_FALSE(modulos.empty()) << nombre << " escribe sin modulo";
    }
    // Strict functions called with nothing are answered without running,
    // so only what the group may run is called.
    if (!lo_ejecutan) continue;
    if (f[0] != esquema() && f[0] != "public") {
      // The other branch: the manager holds no module there.
      if (clase != "escribe") continue;
      ++otraSucursal;
      corre(deGerente, "savepoint prueba");
      EXPECT_EQ(corre(deGerente, f[8]).mensaje, "Acceso NO AUTORIZADO") << nombre << " para " << gerente;
      corre(deGerente, "rollback to savepoint prueba");
      continue;
    }

    // Called with nothing at all: a refused right or module shows before
    // anything else, and everything is undone.
    bool cajeroTiene = modulos.empty();
    for (const std::string& m : modulos)
      cajeroTiene |= (" " + propio + " ").find(" " + m + " ") != std::string::npos;
    for (auto [c, rol, tiene] :
         {std::tuple{deCajero, cajero, cajeroTiene}, std::tuple{deGerente, gerente, true},
          std::tuple{deNadie, nadie, modulos.empty()}}) {
      corre(c, "savepoint prueba");
      const Respuesta r = corre(c, f[8]);
      corre(c, "rollback to savepoint prueba");
      EXPECT_NE(r.estado, kNegado) << nombre << " para " << rol << ": " << r.mensaje;
      if (clase == "escribe") {
        EXPECT_EQ(r.mensaje == "Acceso NO AUTORIZADO", !tiene)
            << nombre << " para " << rol << ": " << r.mensaje;
      }
    }
  }
  EXPECT_GT(otraSucursal, 100);
}

// The row policies and the balance rule read the branch's own tables, not
// the caller's temporary ones: a teller, a role without modules and the
// manager, each with every table shadowed and every module granted in
// pg_temp, change nothing the gate denies them and post no unbalanced
// voucher.
TEST_F(PrivilegiosTest, UnaTablaTemporalNoSuplantaLasDelEsquema) {
  ejecuta(
      "insert into catalogo_ctas (cuentaid, identificacion, cuentanombre, tipo_cta, naturaleza, "
      "saldo_inic_ejer) values ('1', '1', 'Caja', 'A', 'D', 100)");
  const std::string nadie = creaUsuario("n");
  const std::string e = esquema();
  const std::string iva = valor("select iva::text from empresa");
  for (const std::string& rol : {cajero, nadie}) {
    PGconn* c = suplantaTablas(rol);
    for (const std::string& sql :
         {"update " + e + ".empresa set iva = 0", "insert into " + e + ".inabil values ('2025-12-24')",
          "select " + e + ".spimoneda('US', 'Dolar', 17)", "select " + e + ".spuudis('2025-01-01', 9)"}) {
      const Respuesta r = corre(c, sql);
      EXPECT_EQ(r.mensaje, "Acceso NO AUTORIZADO") << rol << ": " << sql;
    }
  }
  EXPECT_EQ(valor("select iva::text from empresa"), iva);
  EXPECT_EQ(cuenta("inabil") + cuenta("moneda where monedaid = 'US'"), 0);

  PGconn* g = suplantaTablas(gerente);
  corre(g, "begin");
  const Respuesta numero =
      corre(g, "create temp table numero as select * from " + e + ".rconspoliza(2025, 3, 'D', 'A1', 'A')");
  ASSERT_TRUE(numero.ok) << numero.mensaje;
  const Respuesta poliza =
      corre(g, "create temp table nueva as select " + e +
                   ".spipoliza(referencia, 'A1', 'A', numero_poliza, 2025, 3, '', '2025-03-10', 'D', '', '', "
                   "'ataque', '2025-03-10') as id from numero");
  ASSERT_TRUE(poliza.ok) << poliza.mensaje;
  for (const char* importes : {"501180.45, 0", "0, 1180.45"}) {
    const Respuesta linea =
        corre(g, "select " + e + ".spimovipoliza(id, '1', '', '', " + importes + ", '', '', '') from nueva");
    ASSERT_TRUE(linea.ok) << linea.mensaje;
  }
  EXPECT_EQ(corre(g, "commit").mensaje, "No puede registrarse una poliza descuadrada, Verifique !!!");
  EXPECT_EQ(cuenta("polizas"), 0);
}

// Every change to a stored voucher is logged by the server under the role
// that made it, whatever login it passes; nobody writes the log by hand and
// no voucher is left without lines.
TEST_F(PrivilegiosTest, CadaCambioDeUnaPolizaQuedaEnSuBitacoraConElRolReal) {
  ejecuta(
      "insert into catalogo_ctas (cuentaid, identificacion, cuentanombre, tipo_cta, naturaleza, "
      "saldo_inic_ejer) values ('1', '1', 'Caja', 'A', 'D', 0), ('2', '2', 'Ahorro', 'A', 'A', 0)");
  PGconn* g = como(gerente);
  auto pasos = [g](const std::vector<std::string>& sentencias) {
    for (const std::string& sql : sentencias) {
      const Respuesta r = corre(g, sql);
      EXPECT_TRUE(r.ok) << sql << ": " << r.mensaje;
    }
  };
  pasos({"begin", "create temp table numero as select * from rconspoliza(2025, 3, 'D', 'A1', 'A')",
         "create temp table nueva as select spipoliza(referencia, 'A1', 'A', numero_poliza, 2025, 3, '', "
         "'2025-03-10', 'D', '', '', 'Deposito', '2025-03-10') as id from numero",
         "select spimovipoliza(id, '1', '', '', 100, 0, '', '', '') from nueva",
         "select spimovipoliza(id, '2', '', '', 0, 100, '', '', '') from nueva", "commit"});
  const std::string id = valor("select polizaid from polizas");
  const std::string primera = valor("select min(nummovimiento) from movipolizas");
  const std::string segunda = valor("select max(nummovimiento) from movipolizas");
  auto cambia = [&id](const std::string& numero, const char* cuenta, const char* importes) {
    return "select spumovipoliza(" + numero + ", " + id + ", '" + cuenta + "', '', '', " + importes +
           ", '', '', '')";
  };
  pasos(
      {"select spupoliza(0, 'A1', 'A', 1, 2025, 3, '', '2025-03-11', 'D', '', '', 'Deposito corregido', "
       "'2025-03-11', " +
           id + ")",
       "begin", cambia(primera, "1", "250, 0"), cambia(segunda, "2", "0, 250"), "commit", "begin",
       "select spimovipoliza(" + id + ", '1', '', '', 5, 0, '', '', '')",
       "select spimovipoliza(" + id + ", '2', '', '', 0, 5, '', '', '')", "commit",
       "select spdmovipolizas(nummovimiento) from movipolizas where nummovimiento > " + segunda});

  pasos({"begin", "select spdmovipolizas(nummovimiento) from movipolizas"});
  EXPECT_EQ(corre(g, "commit").mensaje, "No puede registrarse una poliza sin movimientos, Verifique !!!");
  pasos({"select cancelapoliza(" + id + ")"});

  EXPECT_EQ(valor("select string_agg(accion || ':' || (usuarioid = '" + gerente + "' and sesion = '" +
                  gerente + "'), ',' order by fecha) from logpoliza"),
            "I:true,U:true,M:true,M:true,A:true,A:true,B:true,B:true,C:true");
  EXPECT_EQ(cuenta("movipolizas"), 2);

  // The log's changes, and the creation its header keeps.
  const std::string e = esquema();
  for (const std::string& aMano :
       {"insert into " + e + ".cambiospoliza (polizaid, usuarioid, accion) values (" + id + ", 'x', 'U')",
        "update " + e + ".polizas set altausuario = 'x' where polizaid = " + id}) {
    const Respuesta r = corre(como(cajero), aMano);
    EXPECT_EQ(r.estado, kNegado) << aMano << ": " << r.mensaje;
  }
}

// What the teller's plain statements can and cannot do: nothing the gate
// denies, not even its own calculation date, which only its function changes.
TEST_F(PrivilegiosTest, ElCajeroConSuClaveNoCambiaLoQueElGateLeNiega) {
  ejecuta(
      "insert into catalogo_ctas (cuentaid, identificacion, cuentanombre, tipo_cta, naturaleza, "
      "saldo_inic_ejer) values ('1', '1', 'Caja', 'A', 'D', 100)");
  PGconn* c = como(cajero);
  struct Caso {
    const char* que;
    std::string sql;
    const char* filas;  // null: refused
  } casos[] = {
      {"concederse un modulo", "update permisomodulo set permiso = 'S' where usuarioid = '" + cajero + "'",
       nullptr},
      {"agregarse un modulo",
       "insert into permisomodulo (clavemodulo, usuarioid, permiso) values ('IMPOR', '" + cajero + "', 'S')",
       nullptr},
      {"el IVA de la empresa", "update empresa set iva = 0 where empresaid = 1", nullptr},
      {"el limite de conexiones", "update empresa set nconcurrencias = 99", nullptr},
      {"la cuenta de caja de otro",
       "update parametros set cuentacaja = '9' where usuarioid = '" + gerente + "'", nullptr},
      {"la fecha de calculo de otro",
       "update parametros set fechacalculo = current_date where usuarioid = '" + gerente + "'", nullptr},
      {"su propia fecha de calculo",
       "update parametros set fechacalculo = current_date - 60 where usuarioid = '" + cajero + "'", nullptr},
      {"su fecha por la funcion", "select spufechacalculo('01/01/2020')", nullptr},
      {"un usuario nuevo",
       "insert into usuario (usuarioid, tipousuarioid, sujetoid) values ('intruso', 'CAJ', 1)", nullptr},
      {"el saldo inicial de una cuenta",
       "update catalogo_ctas set saldo_inic_ejer = saldo_inic_ejer + 1000000", nullptr},
      {"el saldo por la funcion del catalogo",
       "select spucatalogo_ctas('1', null, '1', 'Caja', 'A', 'A', '', '', 'D', 0, 1000100, 0, 0)", nullptr},
      {"un permiso por la funcion de usuarios", "select spipermisomodulo('IMPOR', '" + cajero + "', 'S')",
       nullptr},
  };
  for (const Caso& caso : casos) {
    const Respuesta r = corre(c, caso.sql);
    EXPECT_EQ(r.ok, caso.filas != nullptr) << caso.que << ": " << r.mensaje;
    if (caso.filas) {
      EXPECT_EQ(r.filas, caso.filas) << caso.que;
    }
  }
  EXPECT_EQ(valor("select count(*) from permisomodulo where usuarioid = '" + cajero + "' and permiso = 'S'"),
            "14");
  EXPECT_EQ(valor("select saldo_inic_ejer from catalogo_ctas"), "100.00");
  EXPECT_EQ(valor("select coalesce(fechacalculo::text, 'ninguna') from parametros where usuarioid = '" +
                  gerente + "'"),
            "ninguna");
  EXPECT_EQ(valor("select count(*) from usuario where usuarioid = 'intruso'"), "0");
}

// The calls that move money or change what a member owes, and who of the
// demo's users may make them: the teller posts and reprints receipts; only
// the manager cancels, writes off, settles with a new loan, edits a loan's
// table, moves investments, banks, vouchers and PROCAMPO payments, or
// changes a calculation date. The entry points that lowered a loan with no
// money are gone for both.
TEST_F(PrivilegiosTest, ElDineroLoMueveSoloQuienPuede) {
  const struct Caso {
    const char* funcion;
    const char* cajero;
    const char* gerente;
  } casos[] = {
      {"registramovcaja", "si", "si"},
      {"reasignar", "si", "si"},
      {"spcancelamovimiento", "no", "si"},
      {"castigoprestamo", "no", "si"},
      {"sobreprestamo", "no", "si"},
      {"cambiartipo", "no", "si"},
      {"spiamortizacion", "no", "si"},
      {"spuamortizacion", "no", "si"},
      {"spdamortizaciones", "no", "si"},
      {"spufechacalculo", "no", "si"},
      {"spimovibanco", "no", "si"},
      {"depositoinversion", "no", "si"},
      {"retiroinversion", "no", "si"},
      {"retirointeresinversion", "no", "si"},
      {"vencimientoinversion", "no", "si"},
      {"pagoprocampo", "no", "si"},
      {"cancelafoliogrupal", "no", "si"},
      {"spipoliza", "no", "si"},
      {"precierre", "no", "si"},
      {"devengaintereses", "no", "si"},
      {"spimovicaja", "no existe", "no existe"},
      {"spumovicaja", "no existe", "no existe"},
      {"spdmovicaja", "no existe", "no existe"},
      {"spipagoprestamo", "no existe", "no existe"},
      {"spupagoprestamo", "no existe", "no existe"},
      {"spdpagoprestamo", "no existe", "no existe"},
      {"spabonoprestamo", "no existe", "no existe"},
      {"spcapitaladelantado", "no existe", "no existe"},
      {"spabonointeres", "no existe", "no existe"},
  };
  PGconn* deCajero = como(cajero);
  PGconn* deGerente = como(gerente);
  for (PGconn* c : {deCajero, deGerente}) corre(c, "begin");
  // What the role may do with every overload of the function, called with
  // nothing: the module gate answers before anything else.
  const auto puede = [this](PGconn* c, const char* funcion) {
    const auto llamadas = filas(
        std::string(
            "select format('select %I.%I(%s)', n.nspname, p.proname, (select string_agg('null::' || "
            "format_type(a.t, null), ', ' order by a.n) from unnest(p.proargtypes) with ordinality "
            "a(t, n))) from pg_proc p join pg_namespace n on n.oid = p.pronamespace where n.nspname = '") +
        esquema() + "' and p.proname = '" + funcion + "'");
    if (llamadas.empty()) return std::string("no existe");
    std::string respuesta;
    for (const auto& llamada : llamadas) {
      corre(c, "savepoint prueba");
      const std::string esta = corre(c, llamada[0]).mensaje == "Acceso NO AUTORIZADO" ? "no" : "si";
      corre(c, "rollback to savepoint prueba");
      if (!respuesta.empty() && respuesta != esta) return std::string("segun la version");
      respuesta = esta;
    }
    return respuesta;
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(puede(deCajero, caso.funcion), caso.cajero) << caso.funcion << " para el cajero";
    EXPECT_EQ(puede(deGerente, caso.funcion), caso.gerente) << caso.funcion << " para el gerente";
  }
}

// Money has one writer a kind: the functions an application user may run
// that write a cash line, a payment, a voucher line, an instalment or a
// loan's, an investment's or a credit line's money, as the catalog shows
// them (their own statements and everything they call), are exactly the
// declared operations.
TEST_F(PrivilegiosTest, SoloLasOperacionesDeclaradasEscribenDinero) {
  const auto lee = [](const std::string& ruta) {
    std::ifstream archivo(std::string(TEST_SOURCE_DIR) + "/" + ruta);
    EXPECT_TRUE(archivo) << ruta;
    std::stringstream texto;
    texto << archivo.rdbuf();
    return texto.str();
  };
  std::set<std::string> declaradas;
  std::istringstream lista(lee("../db/operaciones-dinero.txt"));
  for (std::string linea; std::getline(lista, linea);) {
    std::istringstream palabras(linea);
    std::string nombre;
    if (palabras >> nombre && nombre[0] != '#') declaradas.insert(nombre);
  }
  ASSERT_GT(declaradas.size(), 30u);

  const std::string consulta = lee("shell/escritoresdinero.sql");
  const char* esquemaRama = esquema();
  PGresult* r = PQexecParams(admin.get(), consulta.c_str(), 1, nullptr, &esquemaRama, nullptr, nullptr, 0);
  ASSERT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r);
  std::set<std::string> escriben;
  for (int i = 0; i < PQntuples(r); ++i) escriben.insert(PQgetvalue(r, i, 0));
  PQclear(r);
  for (const std::string& nombre : escriben)
    EXPECT_TRUE(declaradas.count(nombre))
        << nombre << " escribe dinero y no es una operacion declarada en db/operaciones-dinero.txt";
  for (const std::string& nombre : declaradas)
    EXPECT_TRUE(escriben.count(nombre))
        << nombre << " esta declarada pero no escribe dinero, o nadie la ejecuta";
}

// Every function a user may run that writes a money table, as the catalog
// shows them (escritoresdetablasdinero.sql: the tables holding a money
// column or tying a posting to its voucher, the voucher headers, and every
// table a posting writes),
// called with hostile arguments, never NULLs: an amount past every money
// column, a fraction of a cent, texts longer than any column, and the
// teller's login, series and till wherever a function names one. A role
// holding no module meets the gate on every one; the teller on every one
// it lacks; the manager meets a refusal in Spanish or a posting, never the
// server's own English, and no money row records the teller as its author.
TEST_F(PrivilegiosTest, LosEscritoresDeDineroResistenArgumentosHostiles) {
  // The demo's loans, contracts, assets, banks and PROCAMPO loan, so the
  // ids the calls name are records money already moved on.
  for (const char* archivo : {"db/demo/20-catalog.sql", "db/demo/30-cuentas.sql", "db/demo/40-socios.sql",
                              "db/demo/50-prestamos.sql", "db/demo/55-activos.sql", "db/demo/55-ahorro.sql",
                              "db/demo/55-bancos.sql", "db/demo/58-procampo.sql", "db/demo/65-caja.sql"})
    ejecutaArchivo(archivo);
  for (const std::string& rol : {cajero, gerente})
    ejecuta("insert into parametros (usuarioid, serieuser, cuentacaja) select '" + rol +
            "', serieuser, cuentacaja from parametros where usuarioid = '" +
            (rol == cajero ? "cajero" : "gerente") +
            "' on conflict (usuarioid) do update set serieuser = excluded.serieuser, cuentacaja = "
            "excluded.cuentacaja");
  const std::string serie = valor("select serieuser from parametros where usuarioid = '" + cajero + "'");
  const std::string caja = valor("select cuentacaja from parametros where usuarioid = '" + cajero + "'");
  // The money rows that name the teller as who did them, read as the
  // manager sees them inside its transaction.
  const std::string autores =
      filas(
          std::string(
              "select 'select ' || string_agg(format('(select count(*) from %I.%I where %I::text = %L)', '") +
          esquema() + "', c.tabla, c.campo, '" + cajero + "'), ' + ') from " + esquema() +
          ".columnasdeusuario('" + esquema() + "') c where has_table_privilege('" + gerente +
          "', to_regclass('" + esquema() + ".' || c.tabla), 'SELECT')")
          .at(0)
          .at(0);
  std::ifstream archivo(std::string(TEST_SOURCE_DIR) + "/shell/escritoresdetablasdinero.sql");
  std::stringstream texto;
  texto << archivo.rdbuf();
  const std::string nadie = creaUsuario("n");
  PGconn* deCajero = como(cajero);
  PGconn* deNadie = como(nadie);
  PGconn* deGerente = como(gerente);
  for (PGconn* c : {deCajero, deNadie, deGerente}) corre(c, "begin");
  const std::string propio = " " +
                             valor(
                                 "select string_agg(trim(clavemodulo), ' ') from permisomodulo "
                                 "where permiso = 'S' and usuarioid = '" +
                                 cajero + "'") +
                             " ";
  const auto cuentaAutores = [&autores](PGconn* c) {
    PGresult* r = PQexec(c, autores.c_str());
    const std::string n =
        PQresultStatus(r) == PGRES_TUPLES_OK ? PQgetvalue(r, 0, 0) : PQresultErrorMessage(r);
    PQclear(r);
    return n;
  };
  const std::string base = cuentaAutores(deGerente);
  int llamadas = 0;
  for (const auto& [importe, largos] : {std::pair{"1e20", "false"}, {"0.005", "false"}, {"1", "true"}}) {
    const char* valores[] = {esquema(), cajero.c_str(), serie.c_str(), caja.c_str(), importe, largos};
    PGresult* r = PQexecParams(admin.get(), texto.str().c_str(), 6, nullptr, valores, nullptr, nullptr, 0);
    ASSERT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r);
    for (int i = 0; i < PQntuples(r); ++i, ++llamadas) {
      const std::string nombre = PQgetvalue(r, i, 1), llamada = PQgetvalue(r, i, 2);
      EXPECT_EQ(llamada.find("null::"), std::string::npos) << llamada << ": un argumento sin valor hostil";
      const std::string derechos =
          filas("select derechos from public.privilegios where objeto = 'funcion' and nombre = '" + nombre +
                "'")
              .at(0)
              .at(0);
      std::istringstream palabras(derechos);
      std::string clase, modulo;
      palabras >> clase;
      bool cajeroTiene = false;
      while (palabras >> modulo) cajeroTiene |= propio.find(" " + modulo + " ") != std::string::npos;
      for (auto [c, rol, tiene] :
           {std::tuple{deNadie, nadie, false}, std::tuple{deCajero, cajero, cajeroTiene},
            std::tuple{deGerente, gerente, true}}) {
        corre(c, "savepoint prueba");
        const Respuesta respuesta = corre(c, llamada);
        if (!tiene) {
          EXPECT_EQ(respuesta.mensaje, "Acceso NO AUTORIZADO") << llamada << " para " << rol;
        } else if (!respuesta.ok) {
          EXPECT_EQ(respuesta.estado, "P0001") << llamada << " para " << rol << ": " << respuesta.mensaje;
        } else if (c == deGerente) {
          EXPECT_EQ(cuentaAutores(c), base) << llamada << " registro a nombre de " << cajero;
        }
        corre(c, "rollback to savepoint prueba");
      }
    }
    PQclear(r);
  }
  EXPECT_GT(llamadas, 150);
}

// The company window's own plain statements reach the row only for a user
// who holds that window's module.
TEST_F(PrivilegiosTest, LaFilaDeLaEmpresaSoloLaCambiaQuienTieneSuModulo) {
  for (const auto& [rol, filas, mensaje] :
       {std::tuple<std::string, std::string, std::string>{cajero, "", "Acceso NO AUTORIZADO"},
        {gerente, "1", ""}}) {
    const Respuesta r = corre(como(rol), "update empresa set iva=0.15,  historial='x' where empresaid=1;");
    EXPECT_EQ(r.mensaje, mensaje) << rol;
    EXPECT_EQ(r.filas, filas) << rol;
  }
  EXPECT_EQ(valor("select iva from empresa"), "0.1500");
}

// Guessing through login(): the fifth wrong guess locks the one who
// guesses, never the user guessed at, and the count cannot be undone by
// wrapping the call. Only the lock's length keeps anyone out.
TEST_F(PrivilegiosTest, VeinteIntentosPorLoginBloqueanAlQueAdivina) {
  PGconn* c = como(cajero);
  for (const std::string& envuelta :
       {"select login('" + gerente + "','x'), 1",
        "select case when login('" + gerente + "','x') = 0 then 1 / (random() * 0)::int end",
        "select login('" + gerente + "','x'); select 1/0"}) {
    const Respuesta r = corre(c, envuelta);
    EXPECT_FALSE(r.ok) << envuelta;
    EXPECT_EQ(r.mensaje, "login se consulta sola: select login('usuario','clave');") << envuelta;
  }
  corre(c, "begin");
  EXPECT_FALSE(corre(c, "select login('" + gerente + "','x');").ok) << "dentro de una transaccion";
  corre(c, "rollback");

  for (int i = 0; i < 20; ++i) {
    const Respuesta r = corre(c, "select login('" + gerente + "','adivina" + std::to_string(i) + "');");
    ASSERT_TRUE(r.ok) << r.mensaje;
  }
  // Locked, the teller's right guess answers nothing either.
  EXPECT_EQ(consulta("select count(*) from public.intentoslogin where bloqueado is not null and usuario = '" +
                     cajero + "'"),
            "1");
  EXPECT_FALSE(corre(c, "select iniciasesion(true)").ok);
  EXPECT_TRUE(corre(como(gerente), "select iniciasesion(true)").ok);
  EXPECT_TRUE(puedeConectarse(gerente));
}

// A user's own right password clears its own failures; a right guess at
// another's does not clear the guesses.
TEST_F(PrivilegiosTest, SoloLaClavePropiaReiniciaLaCuentaDeFallos) {
  PGconn* g = como(gerente);
  for (int i = 0; i < 4; ++i) corre(g, "select login('" + gerente + "','mala');");
  EXPECT_TRUE(corre(g, "select login('" + gerente + "','" + kClave + "');").ok);
  for (int i = 0; i < 4; ++i) corre(g, "select login('" + gerente + "','mala');");
  EXPECT_TRUE(corre(g, "select iniciasesion(true)").ok);

  PGconn* c = como(cajero);
  for (int i = 0; i < 4; ++i) corre(c, "select login('" + gerente + "','mala');");
  corre(c, "select login('" + gerente + "','" + kClave + "');");
  corre(c, "select login('" + gerente + "','mala');");
  EXPECT_FALSE(corre(c, "select iniciasesion(true)").ok);
}

// The check costs the same whether the name exists or not. The two are
// timed in turns, so a load on the machine weighs on both alike, and
// compared by their medians, so one stalled call decides nothing; a check
// that skips the hashing for an unknown name is a hundred times faster.
TEST_F(PrivilegiosTest, ElTiempoDeLoginNoDelataSiElUsuarioExiste) {
  PGconn* c = como(cajero);
  auto mide = [c](const std::string& usuario) {
    const auto inicio = std::chrono::steady_clock::now();
    corre(c, "select login('" + usuario + "','no-es');");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  };
  auto mediana = [](std::vector<double> tiempos) {
    std::nth_element(tiempos.begin(), tiempos.begin() + tiempos.size() / 2, tiempos.end());
    return tiempos[tiempos.size() / 2];
  };
  std::vector<double> existentes, inexistentes;
  for (int i = 0; i < 9; ++i) {
    existentes.push_back(mide(gerente));
    inexistentes.push_back(mide(nombreBase + "_nadie"));
  }
  const double existe = mediana(existentes);
  const double noExiste = mediana(inexistentes);
  EXPECT_GT(noExiste, existe / 3) << "existe " << existe << " s, no existe " << noExiste << " s";
  EXPECT_GT(existe, noExiste / 3) << "existe " << existe << " s, no existe " << noExiste << " s";
}

// Another OS account of the machine reaches no database of the cluster, not
// even as the superuser, and cannot read its log.
TEST_F(PrivilegiosTest, OtraCuentaDelSistemaNoEntraAlCluster) {
  const char* log = std::getenv("COOP_LOG_SERVIDOR");
  ASSERT_NE(log, nullptr);
  struct stat datos;
  ASSERT_EQ(stat(log, &datos), 0);
  EXPECT_EQ(datos.st_mode & 077, 0u) << "el log es solo de su dueno";
  PGconn* c = como(cajero);
  corre(c, "select login('" + gerente + "','secreto-que-no-se-escribe'), 1");
  std::ifstream texto(log);
  std::stringstream contenido;
  contenido << texto.rdbuf();
  EXPECT_EQ(contenido.str().find("secreto-que-no-se-escribe"), std::string::npos);

  const passwd* nadie = getpwnam("nobody");
  if (getuid() != 0 || !nadie) GTEST_SKIP() << "solo root puede probar con otra cuenta";
  const pid_t hijo = fork();
  if (hijo == 0) {
    if (setgid(nadie->pw_gid) != 0 || setuid(nadie->pw_uid) != 0) _exit(3);
    for (const char* usuario : {"postgres", "sistema"}) {
      PGconn* intento = PQsetdbLogin(nullptr, nullptr, nullptr, nullptr, "postgres", usuario, nullptr);
      const bool entro = PQstatus(intento) == CONNECTION_OK;
      PQfinish(intento);
      if (entro) _exit(1);
    }
    _exit(0);
  }
  int estado = 0;
  waitpid(hijo, &estado, 0);
  EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "estado " << estado;
}

}  // namespace
