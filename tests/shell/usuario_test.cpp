/*
 * Checks how a user record is saved, read, copied and deleted, looking both at the SQL it sends
 * and at the rows it leaves. The fixture stores modules, types and a boss; llenaUsuario fills an
 * unsaved record, enviadas runs an operation and answers the statements traced on the connection,
 * and conteos sums up the tables in one string. Permissions live outside the record, in the static
 * map cUsuario::Permisos that all users share, so a test fills or reads it for the user at hand. A
 * second fixture loads the demo scripts and reads one of their users back.
 */
#include "shell/usuario.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/conexiones.h"
#include "members/direcciones.h"
#include "support/traza.h"

namespace {

// Turns a thrown ErrorTexto into its text, with "" for an operation that did not throw. An
// exception of another type passes through and fails the test.
std::string mensajeDe(const std::function<void()>& operacion) {
  try {
    operacion();
    return "";
  } catch (const ErrorTexto& e) {
    return e.what();
  }
}

// Six modules, two user types and a boss ("gerente") already stored, on top
// of a state with cities and neighbourhoods for the persons' addresses.
class UsuarioTest : public DireccionesTest {
protected:
  void SetUp() override {
    DireccionesTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(
        "insert into modulo values ('0201', 'Socios'), ('0204', 'Bancos'), ('0601', 'Movimientos de caja'),"
        " ('0602', 'Consulta de movimientos'), ('0603', 'Corte de caja'), ('0102', 'Desconectar')"
        " on conflict do nothing");
    ejecuta("insert into tipousuario values ('GER', 'Gerente'), ('CAJ', 'Cajero')");
    // The boss's person is the one row of sujeto a test starts with, and it has no address; this
    // is why conteos() answers 1/0/1/0/0 before a user is added.
    jefe = std::to_string(personaGuardada());
    ejecuta(
        "insert into usuario (usuarioid, tipousuarioid, email, sujetoid) values ('gerente', 'GER', "
        "'gerente@caja.mx', " +
        jefe + ")");
    // The map is static, so rows filled by an earlier test of the same process would still be in
    // it.
    cUsuario::Permisos.clear();
  }

  // A new user as the users window leaves it before saving: person, address,
  // parameters, and one unmarked permission per module but the last.
  void llenaUsuario(cUsuario& u, const char* login, const char* jefe = "") const {
    u.setUsuarioID(login);
    u.setTipoUsuarioID("CAJ");
    u.setUsu_UsuarioID(jefe);
    u.setEmail("ana@caja.mx");
    u.setDicola("caja1");
    // The quotes are there to be escaped: the statement must carry them doubled, and reading the
    // user back must give them single again.
    u.setObsUsuario("Turno 'matutino'");
    u.setPaterno("Lopez");
    u.setMaterno("Diaz");
    u.setNombre("Ana");
    llenaDomicilio(u);
    u.setSerieUser("A1");
    u.setCuentaCaja("1-01-01-02");
    u.setIsNew(true);
    // The marks are what a save goes by: AddNew sends nothing for a record that is not marked as
    // changed.
    u.setDataChanged(true);
    cUsuario::Permisos.clear();
    // Module 0102 is stored by SetUp but left out here, so a test can put it in place of a bad
    // module without repeating one.
    const char* modulos[][2] = {{"0201", "Socios"},
                                {"0204", "Bancos"},
                                {"0601", "Movimientos de caja"},
                                {"0602", "Consulta de movimientos"},
                                {"0603", "Corte de caja"}};
    int fila = 0;
    // The keys run from 0 to 4 in the order of the list, so Permisos[3] is module 0602. The first
    // argument is the row's id, 0 until the server gives it one.
    for (const auto& m : modulos)
      cUsuario::Permisos[fila++] = cPermisosModulos(0, m[0], "", "N", m[1], true, false, false);
  }

  // Traces the session's own connection while the operation runs and keeps its console output out
  // of the report. GoogleTest allows one stdout capture at a time, so the operation must not start
  // its own. One that is expected to throw has to be wrapped in mensajeDe inside the call, or the
  // capture would never be closed.
  std::vector<std::string> enviadas(const std::function<void()>& operacion) const {
    TrazaSentencias traza(conn);
    testing::internal::CaptureStdout();
    operacion();
    testing::internal::GetCapturedStdout();
    return traza.sentencias();
  }

  // The rows of the test's own users, leaving out the roles the test runs
  // as (named after its database).
  static constexpr const char* kDeLaPrueba = " where usuarioid not like current_database() || '%'";
  std::string conteos() const {
    // The counts are persons, addresses, users, permissions and parameters, in that order. After
    // one user is added to the boss they read 2/1/2/5/1: two persons, the new one's address, two
    // users, five permissions and one row of parameters.
    return valor(
        std::string("select concat_ws('/', (select count(*) from sujeto), (select count(*) from "
                    "domicilio), (select count(*) from usuario), (select count(*) from permisomodulo") +
        kDeLaPrueba + "), (select count(*) from parametros" + kDeLaPrueba + "))");
  }

  std::string jefe;  // the boss's person
};

TEST_F(UsuarioTest, UnAltaConCincoPermisosEnviaTodoEnUnaTransaccionYEnOrden) {
  cUsuario u;
  llenaUsuario(u, "ana");
  const std::vector<std::string> e = enviadas([&] { u.AddNew(); });

  // BEGIN, person, address, user, five permissions, parameters and COMMIT make eleven. The size is
  // asserted, not just expected, because the lines below index up to e[10].
  ASSERT_EQ(e.size(), 11u);
  EXPECT_EQ(e[0], "BEGIN;");
  EXPECT_EQ(enviadasQueEmpiezan({e[1]}, "select spisujeto('Lopez','Diaz','Ana',"), 1) << e[1];
  EXPECT_EQ(enviadasQueEmpiezan({e[2]}, "SELECT spidomicilio("), 1) << e[2];
  // The user's statement carries the id the server gave the person, which is why the person has to
  // be written first. The missing boss goes as a bare NULL.
  EXPECT_EQ(e[3], "select spiusuario('ana','CAJ',NULL,'','ana@caja.mx','caja1','Turno ''matutino'''," +
                      std::to_string(u.getSujetoID()) + ");");
  EXPECT_EQ(enviadasQueEmpiezan({e[4], e[5], e[6], e[7], e[8]}, "select spipermisomodulo("), 5);
  EXPECT_EQ(e[4], "select spipermisomodulo('0201','ana','N');");
  EXPECT_EQ(e[9], "select spiparametro('ana','A1','1-01-01-02','','',0,'');");
  EXPECT_EQ(e[10], "COMMIT;");

  EXPECT_EQ(conteos(), "2/1/2/5/1");
  EXPECT_EQ(std::to_string(u.getSujetoID()), valor("select sujetoid from usuario where usuarioid = 'ana'"));
  EXPECT_FALSE(u.getDataChanged() || u.IsNew());
  // The save writes back into the shared map: the rows get their ids and their owner's login, and
  // lose their marks, so saving again would not insert them twice.
  for (const auto& [fila, permiso] : cUsuario::Permisos) {
    EXPECT_GT(permiso.getPermisoModuloID(), 0) << fila;
    EXPECT_STREQ(permiso.getUsuarioID(), "ana");
    EXPECT_FALSE(permiso.getDataChanged() || permiso.IsNew()) << fila;
  }

  // A fresh object is used so that the values checked come from the database and not from what
  // llenaUsuario left in memory.
  cUsuario leido;
  leido.setUsuarioID("ana");
  testing::internal::CaptureStdout();
  leido.Find();
  testing::internal::GetCapturedStdout();
  EXPECT_FALSE(leido.getDataChanged() || leido.IsNew());
  EXPECT_STREQ(leido.getTipoUsuarioID(), "CAJ");
  EXPECT_STREQ(leido.getDescripcionTipoUsuario(), "Cajero");
  EXPECT_STREQ(leido.getUsu_UsuarioID(), "");
  EXPECT_STREQ(leido.getObsUsuario(), "Turno 'matutino'");
  EXPECT_STREQ(leido.getNombre(), "Ana");
  EXPECT_STREQ(leido.getCalle(), "Av. Lopez Mateos");
  EXPECT_STREQ(leido.getSerieUser(), "A1");
  EXPECT_STREQ(leido.getCuentaCaja(), "1-01-01-02");
}

// Whatever fails (a permission row, the parameters' own check, the user's
// row), once the caller rolls back nothing of the user is left; and the
// record is as it was before, so saving again after the fix writes it all.
TEST_F(UsuarioTest, UnaFallaAMitadDelAltaNoDejaNadaYGuardarDeNuevoEscribeTodo) {
  // The three faults strike at different depths: a permission in the middle of its rows, the
  // parameters after all the permissions, and the user's row before any of them. In each case
  // rompe spoils one value and arregla mends just that one.
  struct Caso {
    const char* falla;
    const char* mensaje;
    std::function<void(cUsuario&)> rompe;
    std::function<void(cUsuario&)> arregla;
  } casos[] = {
      {"cuarto permiso", "No existe el modulo 0699",
       [](cUsuario&) { cUsuario::Permisos[3].setClaveModulo("0699"); },
       [](cUsuario&) { cUsuario::Permisos[3].setClaveModulo("0102"); }},
      {"parametros sin serie", "No ha especifico la serie", [](cUsuario& u) { u.setSerieUser(""); },
       [](cUsuario& u) { u.setSerieUser("A1"); }},
      {"jefe inexistente", "No existe el usuario nadie", [](cUsuario& u) { u.setUsu_UsuarioID("nadie"); },
       [](cUsuario& u) { u.setUsu_UsuarioID("gerente"); }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.falla);
    // Brings the tables back to the boss alone, since the previous case ended with a full save.
    // Addresses are not named: the 1/0/1/0/0 expected below relies on their going with their
    // person.
    ejecuta(
        std::string("delete from permisomodulo") + kDeLaPrueba + "; delete from parametros" + kDeLaPrueba +
        "; delete from usuario where usuarioid <> 'gerente'; delete from sujeto where sujetoid <> " + jefe);
    cUsuario u;
    llenaUsuario(u, "ana");
    caso.rompe(u);
    testing::internal::CaptureStdout();
    const std::string mensaje = mensajeDe([&] { u.AddNew(); });
    testing::internal::GetCapturedStdout();
    EXPECT_NE(mensaje.find(caso.mensaje), std::string::npos) << mensaje;
    EXPECT_EQ(conteos(), "1/0/1/0/0");

    EXPECT_TRUE(u.getDataChanged() && u.IsNew());
    // The qualified call reads the id held by the person part, which is kept apart from the user's
    // own reference to a person. It has to be 0 again, or the next save would take the person as
    // already stored.
    EXPECT_EQ(u.cSujeto::getSujetoID(), 0);
    for (const auto& [fila, permiso] : cUsuario::Permisos) {
      EXPECT_EQ(permiso.getPermisoModuloID(), 0) << fila;
      EXPECT_TRUE(permiso.getDataChanged()) << fila;
    }
    // Only the faulty value is mended; no mark is set again, so the second AddNew depends on the
    // failed one having left the marks and ids as they were.
    caso.arregla(u);
    testing::internal::CaptureStdout();
    u.AddNew();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(conteos(), "2/1/2/5/1");
  }
}

// With a branch linked, a user is still saved whole on the login branch,
// its person and address included: the user states it once for all its
// parts. Nothing reaches the branch.
TEST_F(UsuarioTest, ConUnEnlaceElUsuarioSeGuardaEnteroEnLaSucursalLocal) {
  enlazaSucursal();
  cUsuario u;
  llenaUsuario(u, "ana");
  std::vector<std::string> sucursal;
  {
    // Two traces run at once, this one on the branch's connection and the one inside enviadas on
    // the local connection. The statements are copied out before the block ends and the trace with
    // it.
    TrazaSentencias trazaSucursal(connR);
    const auto local = enviadas([&] { u.AddNew(); });
    sucursal = trazaSucursal.sentencias();
    EXPECT_EQ(enviadasQueEmpiezan(local, "select spisujeto("), 1);
    EXPECT_EQ(enviadasQueEmpiezan(local, "SELECT spidomicilio("), 1);
    EXPECT_EQ(enviadasQueEmpiezan(local, "select spiusuario("), 1);
  }
  bLocal = true;
  EXPECT_TRUE(sucursal.empty());
  EXPECT_EQ(conteos(), "2/1/2/5/1");
}

TEST_F(UsuarioTest, CheckRechazaEnOrdenAntesDeEnviarNada) {
  // A step holds the message expected before its fix is applied. The email message comes twice on
  // purpose: between the two the user is made his own boss, and the answer must stay the same,
  // which shows that the email is checked before the boss. Once the email is given, the boss is
  // what gets refused.
  struct Paso {
    const char* falta;
    std::function<void(cUsuario&)> corrige;
  } pasos[] = {
      {"No se especifico la clave del usuario", [](cUsuario& u) { u.setUsuarioID("ana"); }},
      {"No se especifico el tipo de usuario", [](cUsuario& u) { u.setTipoUsuarioID("CAJ"); }},
      {"No se ha especifico el Email", [](cUsuario& u) { u.setUsu_UsuarioID("ana"); }},
      {"No se ha especifico el Email", [](cUsuario& u) { u.setEmail("ana@caja.mx"); }},
      {"El usuario no puede depender de El mismo", [](cUsuario& u) { u.setUsu_UsuarioID("gerente"); }},
  };
  cUsuario u;
  // Without the mark the record would count as unchanged, and the saves could return before
  // reaching the checks.
  u.setDataChanged(true);
  for (const Paso& paso : pasos) {
    std::string mensaje;
    // mensajeDe goes inside enviadas so that the exception is caught before it can leave the
    // capture open.
    EXPECT_TRUE(enviadas([&] { mensaje = mensajeDe([&] { u.AddNew(); }); }).empty()) << paso.falta;
    EXPECT_EQ(mensaje, paso.falta);
    EXPECT_EQ(mensajeDe([&] { u.Update(); }), paso.falta);
    paso.corrige(u);
  }
  EXPECT_TRUE(u.Check());
}

// Without a boss the boss's place holds NULL, with one his login in quotes;
// both on insert and on update, and the server stores them so.
TEST_F(UsuarioTest, SinJefeSeEnviaNullYConJefeSuLoginEntreComillas) {
  struct Caso {
    const char* login;
    // The two cases cross over: ana is added without a boss and then given one, beto starts with
    // one and loses him, so both statements are seen with both forms.
    const char* jefeAlta;
    const char* jefeCambio;
  } casos[] = {{"ana", "", "gerente"}, {"beto", "gerente", ""}};
  // Builds the boss's place with its comma: "" gives NULL, and "gerente" gives 'gerente', in
  // quotes. A quoted empty string would be a login that does not exist, not the absence of a boss.
  const auto posicion = [](const char* jefe) {
    return *jefe ? "'" + std::string(jefe) + "'," : std::string("NULL,");
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.login);
    const std::string guardado = "select coalesce(usu_usuarioid, 'NULL') from usuario where usuarioid = '" +
                                 std::string(caso.login) + "'";
    cUsuario u;
    llenaUsuario(u, caso.login, caso.jefeAlta);
    const std::vector<std::string> alta = enviadas([&] { u.AddNew(); });
    EXPECT_EQ(enviadasQueEmpiezan(alta, "select spiusuario('" + std::string(caso.login) + "','CAJ'," +
                                            posicion(caso.jefeAlta) + "'','ana@caja.mx',"),
              1);
    EXPECT_EQ(valor(guardado), *caso.jefeAlta ? caso.jefeAlta : "NULL");

    // No mark is set by hand after the save cleared it: the setter itself has to mark the record,
    // or Update would send nothing.
    u.setUsu_UsuarioID(caso.jefeCambio);
    const std::vector<std::string> cambio = enviadas([&] { u.Update(); });
    EXPECT_EQ(enviadasQueEmpiezan(cambio, "select spuusuario('" + std::string(caso.login) + "','CAJ'," +
                                              posicion(caso.jefeCambio) + "'','ana@caja.mx',"),
              1);
    EXPECT_EQ(valor(guardado), *caso.jefeCambio ? caso.jefeCambio : "NULL");
  }
}

// A user read and left alone sends nothing; one permission toggled sends
// that row alone, besides the person (always written) and the user.
TEST_F(UsuarioTest, SinCambiosNoSeEnviaNadaYUnPermisoCambiadoEnviaSoloSuFila) {
  cUsuario u;
  llenaUsuario(u, "ana");
  enviadas([&] { u.AddNew(); });

  cUsuario leido;
  leido.setUsuarioID("ana");
  enviadas([&] {
    leido.Find();
    leido.LeePermisos();
  });
  // Both saves are tried on the record just read; not even an empty BEGIN and COMMIT may go out.
  EXPECT_TRUE(enviadas([&] {
                leido.AddNew();
                leido.Update();
              }).empty());

  // LeePermisos numbers the rows from 0 in module order, so key 2 is 0601, after 0201 and 0204.
  cUsuario::Permisos[2].setPermiso("S");
  leido.setDataChanged(true);
  const std::vector<std::string> e = enviadas([&] { leido.Update(); });
  // BEGIN, person, user, the one permission and COMMIT. The address and the parameters have not
  // changed and are left out.
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[0], "BEGIN;");
  EXPECT_EQ(enviadasQueEmpiezan({e[1]}, "select spusujeto("), 1) << e[1];
  EXPECT_EQ(enviadasQueEmpiezan({e[2]}, "select spuusuario('ana',"), 1) << e[2];
  // The module now comes from the database, where it is padded with blanks to ten characters: 0601
  // and six spaces. On insert it went out as typed, and the query below trims it for the same
  // reason.
  EXPECT_EQ(e[3], "select spupermisomodulo(" + std::to_string(cUsuario::Permisos[2].getPermisoModuloID()) +
                      ",'0601      ','ana','S');");
  EXPECT_EQ(e[4], "COMMIT;");
  EXPECT_EQ(
      valor("select string_agg(trim(clavemodulo) || permiso, ' ' order by clavemodulo) from permisomodulo"
            " where usuarioid = 'ana'"),
      "0201N 0204N 0601S 0602N 0603N");
}

TEST_F(UsuarioTest, FindSinLoginNoEnviaNadaYUnLoginDesconocidoLanzaYMarcaNuevo) {
  cUsuario u;
  u.setDataChanged(true);
  // With no login there is nothing to look for: Find returns before it touches the marks, so the
  // pending change stays.
  EXPECT_TRUE(enviadas([&] { u.Find(); }).empty());
  EXPECT_TRUE(u.getDataChanged());
  EXPECT_FALSE(u.IsNew());

  u.setUsuarioID("nadie");
  EXPECT_EQ(mensajeDe([&] { u.Find(); }), "El usuario no se encontro en la BD");
  // The new mark is set even though Find throws, so the same record can go on to be added.
  EXPECT_TRUE(u.IsNew());
}

// The record is reused for every user the window shows: a user without
// parameters shows empty ones, never those of the user read before.
TEST_F(UsuarioTest, FindLeePersonaTipoYParametrosDelUsuarioSinArrastrarLosDelAnterior) {
  cUsuario ana;
  llenaUsuario(ana, "ana", "gerente");
  enviadas([&] { ana.AddNew(); });
  // Swaps who has parameters: the boss is given a row and ana loses hers. Reading the boss first
  // and ana second with one object would then show any value carried over, such as the series GE.
  ejecuta("insert into parametros (usuarioid, serieuser, cuentacaja) values ('gerente', 'GE', '1-01-01-01')");
  ejecuta("delete from parametros where usuarioid = 'ana'");

  cUsuario u;
  u.setUsuarioID("gerente");
  enviadas([&] { u.Find(); });
  EXPECT_STREQ(u.getSerieUser(), "GE");
  EXPECT_STREQ(u.getPaterno(), "Lopez");
  EXPECT_STREQ(u.getDescripcionTipoUsuario(), "Gerente");

  u.setUsuarioID("ana");
  enviadas([&] { u.Find(); });
  EXPECT_STREQ(u.getUsu_UsuarioID(), "gerente");
  EXPECT_STREQ(u.getDescripcionTipoUsuario(), "Cajero");
  EXPECT_STREQ(u.getNombre(), "Ana");
  EXPECT_EQ(u.cSujeto::getSujetoID(), ana.getSujetoID());
  EXPECT_STREQ(u.getSerieUser(), "");
  EXPECT_STREQ(u.getCuentaCaja(), "");
  // Two marks differ here: getIsNew is true because ana has no parameters row yet, while IsNew is
  // false because the user himself is stored.
  EXPECT_TRUE(u.getIsNew());
  EXPECT_FALSE(u.getDataChanged() || u.IsNew());
}

TEST_F(UsuarioTest, LeePermisosReemplazaElMapaConLlavesDeCeroANMenosUno) {
  // The rows go in out of module order, and one belongs to another login, so both the sorting and
  // the filter are put to the test.
  ejecuta(
      "insert into permisomodulo (clavemodulo, usuarioid, permiso) values ('0603', 'gerente', 'S'),"
      " ('0201', 'gerente', 'N'), ('0602', 'gerente', 'S'), ('0204', 'otro', 'S')");
  // Leaves seven old entries, keys 0 to 6. Only three rows are read, so any of keys 3 to 6 still
  // present would show in the text compared below.
  for (int fila = 0; fila < 7; ++fila) cUsuario::Permisos[fila] = cPermisosModulos();
  cUsuario u;
  u.setUsuarioID("gerente");
  u.LeePermisos();

  std::string leidos;
  int esperada = 0;
  for (const auto& [fila, permiso] : cUsuario::Permisos) {
    EXPECT_EQ(fila, esperada++);
    EXPECT_FALSE(permiso.getDataChanged() || permiso.IsNew() || permiso.Deleted());
    leidos += std::string(permiso.getClaveModulo()) + permiso.getPermiso() + "|" +
              permiso.getDescripcionModulo() + " ";
  }
  EXPECT_EQ(leidos, "0201      N|Socios 0602      S|Consulta de movimientos 0603      S|Corte de caja ");
}

// Changing the type or the person of a user reads the part it names.
TEST_F(UsuarioTest, CambiarElTipoOLaPersonaCargaSuParte) {
  cUsuario u;
  u.setTipoUsuarioID("GER");
  EXPECT_STREQ(u.getDescripcionTipoUsuario(), "Gerente");
  EXPECT_TRUE(u.getDataChanged());
  u.setDataChanged(false);
  // Giving the type it already has must neither ask the server again nor mark the record as
  // changed.
  EXPECT_TRUE(enviadas([&] { u.setTipoUsuarioID("GER"); }).empty());
  EXPECT_FALSE(u.getDataChanged());
  u.setTipoUsuarioID("CAJ");
  EXPECT_STREQ(u.getDescripcionTipoUsuario(), "Cajero");

  enviadas([&] { u.setSujetoID(std::stol(jefe)); });
  EXPECT_STREQ(u.getPaterno(), "Lopez");
  EXPECT_EQ(u.cSujeto::getSujetoID(), std::stol(jefe));
}

// The user's own mark stays set while the person or its address has a
// change to write.
TEST_F(UsuarioTest, LimpiarLaMarcaNoEscondeUnCambioDeLaPersonaNiDelDomicilio) {
  // The case "nada" is the control: it shows that the mark does clear when no part has changed, so
  // the other two stay set because of their part.
  struct Caso {
    const char* cambio;
    std::function<void(cUsuario&)> aplica;
    bool queda;
  } casos[] = {
      {"nada", [](cUsuario&) {}, false},
      {"persona", [](cUsuario& u) { u.setNombre("Eva"); }, true},
      {"domicilio", [](cUsuario& u) { u.setCalle("Hidalgo"); }, true},
  };
  for (const Caso& caso : casos) {
    cUsuario u;
    caso.aplica(u);
    u.setDataChanged(false);
    EXPECT_EQ(u.getDataChanged(), caso.queda) << caso.cambio;
  }
}

// A copy carries the user's own fields but no person: the copy constructor
// starts the parts cleared, an assignment leaves the target's parts alone.
TEST_F(UsuarioTest, UnaCopiaLlevaElUsuarioPeroNoLaPersona) {
  cUsuario ana;
  llenaUsuario(ana, "ana", "gerente");
  enviadas([&] { ana.AddNew(); });
  cUsuario leido;
  leido.setUsuarioID("ana");
  enviadas([&] { leido.Find(); });

  const cUsuario copia(leido);
  EXPECT_STREQ(copia.getUsuarioID(), "ana");
  EXPECT_STREQ(copia.getTipoUsuarioID(), "CAJ");
  EXPECT_STREQ(copia.getUsu_UsuarioID(), "gerente");
  // The copy still refers to the person by id, though its own person part is empty and answers 0
  // three lines below.
  EXPECT_EQ(copia.getSujetoID(), leido.getSujetoID());
  EXPECT_STREQ(copia.getNombre(), "");
  EXPECT_STREQ(copia.getCalle(), "");
  EXPECT_EQ(copia.cSujeto::getSujetoID(), 0);
  EXPECT_STREQ(copia.getSerieUser(), "");

  cUsuario destino;
  // A name unlike the one in leido, so that Eva after the assignment can only be the target's own.
  destino.setNombre("Eva");
  destino = leido;
  EXPECT_STREQ(destino.getUsuarioID(), "ana");
  EXPECT_STREQ(destino.getNombre(), "Eva");
}

// Deleting a user takes his permissions and parameters, leaves his person,
// and those he was boss of are left without one.
TEST_F(UsuarioTest, BorrarQuitaUsuarioPermisosYParametrosYDejaLaPersona) {
  cUsuario ana;
  llenaUsuario(ana, "ana", "gerente");
  enviadas([&] { ana.AddNew(); });
  ejecuta("insert into permisomodulo (clavemodulo, usuarioid, permiso) values ('0201', 'gerente', 'S')");
  ejecuta("insert into parametros (usuarioid, serieuser, cuentacaja) values ('gerente', 'GE', '1-01')");

  cUsuario gerente;
  gerente.setUsuarioID("gerente");
  gerente.Delete();
  // Before the delete the counts were 2/1/2/6/2. The boss takes one permission and one row of
  // parameters with him, and ana's five and one remain, as do both persons.
  EXPECT_EQ(conteos(), "2/1/1/5/1");
  EXPECT_EQ(valor("select coalesce(usu_usuarioid, 'NULL') from usuario where usuarioid = 'ana'"), "NULL");
  EXPECT_NE(mensajeDe([&] { gerente.Delete(); }).find("No existe el usuario gerente"), std::string::npos);

  // A record without a login names no row, so the delete must not reach the server.
  cUsuario vacio;
  EXPECT_TRUE(enviadas([&] { vacio.Delete(); }).empty());
}

class DemoUsuariosTest : public BaseDatosTest {
protected:
  void carga(const char* archivo) {
    // The project's root is what precedes the last "/tests/" in this source's path:
    // /x/tests/shell/usuario_test.cpp gives /x, and the scripts are read from /x/db/demo/. The
    // path given to the compiler therefore needs a directory before tests.
    const std::string fuente = __FILE__;
    std::ifstream sql(fuente.substr(0, fuente.rfind("/tests/")) + "/db/demo/" + archivo);
    ASSERT_TRUE(sql) << archivo;
    std::stringstream texto;
    texto << sql.rdbuf();
    ejecuta(texto.str());
  }
  void cargaDemo() {
    for (const char* archivo : {"10-shell.sql", "20-catalog.sql", "25-usuarios.sql"}) carga(archivo);
  }
};

// The demo's users are whole: person with address, type, boss, parameters
// and one permission per module; loading again adds nothing.
TEST_F(DemoUsuariosTest, LosUsuariosDeLaDemoSeLeenEnterosYCargarDosVecesNoCambiaNada) {
  const auto cuentas = [this] {
    return valor(
        "select concat_ws('/', (select count(*) from usuario), (select count(*) from sujeto),"
        " (select count(*) from domicilio), (select count(*) from tipousuario))");
  };
  cargaDemo();
  EXPECT_EQ(cuentas(), "3/3/3/6");
  cargaDemo();
  EXPECT_EQ(cuentas(), "3/3/3/6");

  cUsuario cajero;
  cajero.setUsuarioID("cajero");
  testing::internal::CaptureStdout();
  cajero.Find();
  cajero.LeePermisos();
  testing::internal::GetCapturedStdout();
  EXPECT_STREQ(cajero.getUsu_UsuarioID(), "gerente");
  EXPECT_STREQ(cajero.getDescripcionTipoUsuario(), "Cajero");
  EXPECT_STREQ(cajero.getNombre(), "Jorge");
  EXPECT_STREQ(cajero.getColonia(), "Centro");
  EXPECT_EQ(cajero.getCodPostal(), 68000);
  EXPECT_STREQ(cajero.getSerieUser(), "CA");
  // The total is asked of the server, not written as a number, so the demo may gain modules as
  // long as it gives this user a row for each.
  EXPECT_EQ(std::to_string(cUsuario::Permisos.size()), valor("select count(*) from modulo"));
}

}  // namespace
