/*
 * Drives the users window through its widgets and commands, then checks what reached the database,
 * which message boxes came up and what the window shows. The fixture first grants the demo's users
 * a known set of modules, and the permission counts in the tests rest on it. Helpers pick a user,
 * toggle rows and save; the results are then read with `consulta`, over a connection apart from
 * the program's own. Message boxes pile up in `respuestas.cajas`, so a test clears them before it
 * compares the next exact list.
 */
#include "shell/wusuario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounting/wbusqueda.h"
#include "cajatest.h"
#include "catalog/catalogo.h"
#include "foundation/fecha.h"
#include "members/bloquedomicilio.h"
#include "support/traza.h"
#include "usuariotest.h"

namespace {

const char* const kValidacion = "Error en Validación";

// The demo's users with their permissions: gerente every module, cajero two.
class UsuarioVentanaTest : public UsuarioVentanaTestDe<CajaTest, Usuario_Window, Caja::ID_USUARIOS> {
protected:
  // The base class goes first because it creates the database that `ejecutaAdmin` writes to. A
  // fatal assertion only leaves the function it is in, so the failure has to be asked for here
  // before going on.
  void SetUp() override {
    UsuarioVentanaTestDe::SetUp();
    if (HasFatalFailure()) return;
    ejecutaAdmin(
        "insert into permisomodulo (clavemodulo, usuarioid, permiso) select clavemodulo, 'gerente', 'S' "
        "from modulo");
    ejecutaAdmin(
        "insert into permisomodulo (clavemodulo, usuarioid, permiso) select clavemodulo, 'cajero', "
        "case when trim(clavemodulo) in ('0201', '0601') then 'S' else 'N' end from modulo");
    // Taken from the program's catalog, not from the table, so comparing it with `count(*)` also
    // checks that the two agree.
    modulos = static_cast<int>(Catalogo::Modulos.size());
  }

  FXFoldingList* lista() { return busca<FXFoldingList>(ventana); }

  // A click on the list's entry of a login.
  void clic(const std::string& login) {
    // An entry reads "name, tab, login", so the text after the tab is compared whole. Making an
    // item current sends no command by itself, hence the explicit one below. A login that is not
    // listed leaves the current item as it was.
    for (FXFoldingItem* i = lista()->getFirstItem()->getFirst(); i; i = i->getNext())
      if (i->getText().after('\t') == login.c_str()) lista()->setCurrentItem(i);
    manda(Usuario_Window::ID_USUARIO);
  }
  // One text per table row, top to bottom, so an index into the result is also the row number that
  // `dobleClic` takes.
  std::vector<std::string> columnaPermiso() {
    std::vector<std::string> textos;
    for (int r = 0; r < tabla()->getNumRows(); ++r) textos.push_back(tabla()->getItemText(r, 1).text());
    return textos;
  }

  int modulos = 0;
};

TEST_F(UsuarioVentanaTest, ListsTheUsersLastFirstAndPickingOneShowsItsPermissions) {
  FXFoldingItem* raiz = lista()->getFirstItem();
  ASSERT_NE(raiz, nullptr);
  EXPECT_EQ(raiz->getText(), "Usuarios\tLogin");
  std::vector<std::string> entradas;
  for (FXFoldingItem* i = raiz->getFirst(); i; i = i->getNext()) entradas.push_back(i->getText().text());
  EXPECT_EQ(entradas,
            (std::vector<std::string>{"Elena Santiago Cruz \tsupervisor", "Laura Méndez Ortiz  \tgerente",
                                      "Jorge Hernández Ruiz\tcajero"}));
  // The three users listed above plus "Ninguno". With nobody picked yet, every module reads "N".
  ASSERT_EQ(combo("Jefe:")->getNumItems(), 4);
  EXPECT_EQ(combo("Jefe:")->getItemText(0), "Ninguno");
  EXPECT_EQ(columnaPermiso(), std::vector<std::string>(modulos, "N"));

  clic("gerente");
  EXPECT_EQ(columnaPermiso(), std::vector<std::string>(modulos, "S"));
  clic("cajero");
  EXPECT_EQ(campo("Login:")->getText(), "cajero");
  EXPECT_EQ(combo("Jefe:")->getText(), "Laura Méndez Ortiz");
  EXPECT_EQ(combo("     Estado:")->getText(), "Oaxaca");
  const std::vector<std::string> cajero = columnaPermiso();
  // The two modules that SetUp grants to cajero.
  EXPECT_EQ(std::count(cajero.begin(), cajero.end(), "S"), 2);

  // Searching a login after picking another shows the one searched.
  clic("gerente");
  // Only the typed login changes here; gerente is still the list's current entry, so the search
  // has to move the selection as well as the permissions.
  campo("Login:")->setText("cajero");
  manda(Usuario_Window::ID_BUSCAR);
  EXPECT_EQ(columnaPermiso(), cajero);
  EXPECT_EQ(lista()->getCurrentItem()->getText().after('\t'), "cajero");
  // Neither picking nor a successful search may bring up a message box.
  EXPECT_TRUE(respuestas.cajas.empty());

  // One users window at a time; closing it lets the command open another.
  pulsa(Caja::ID_USUARIOS);
  // The fixture's window is still open, so the command must not add a second one.
  EXPECT_EQ(ventanas().size(), 1u);
  cierraVentanas();
  pulsa(Caja::ID_USUARIOS);
  EXPECT_EQ(ventanas().size(), 1u);
}

// Saving a new user: every module stored, only the toggled ones granted.
TEST_F(UsuarioVentanaTest, NewUserStoresOneRowPerModuleWithTheToggledOnesGranted) {
  struct Caso {
    const char* login;
    std::vector<int> filas;
  };
  // No toggle, two different rows, and the same row twice, which cancels itself out.
  for (const Caso& caso : {Caso{"ana", {}}, Caso{"beto", {0, 3}}, Caso{"carla", {5, 5}}}) {
    SCOPED_TRACE(caso.login);
    llenaNuevo(caso.login);
    for (int fila : caso.filas) dobleClic(fila);
    guarda();
    ASSERT_EQ(cajas().back(), std::make_pair(std::string("Usuario"), std::string("Transacción exitosa")));
    respuestas.cajas.clear();
    const std::string dueno = std::string("usuarioid = '") + caso.login + "'";
    EXPECT_EQ(consulta("select count(*) from permisomodulo where " + dueno), std::to_string(modulos));
    // {0, 3} expects 2 and {5, 5} expects 0. The size is tested first, so the empty list gives 0
    // without being indexed.
    const int concedidos = caso.filas.size() == 2 && caso.filas[0] != caso.filas[1] ? 2 : 0;
    EXPECT_EQ(consulta("select count(*) from permisomodulo where permiso = 'S' and " + dueno),
              std::to_string(concedidos));
  }
  // Rows run in the catalog's module order.
  const auto clave = [](int fila) { return FXString(Catalogo::Modulos[fila].getClaveModulo()).trim(); };
  // Both sides are trimmed, so padding in the key column does not matter. The expected text is the
  // key of row 0, a comma and the key of row 3.
  EXPECT_EQ(consulta("select string_agg(trim(clavemodulo), ',' order by clavemodulo) from permisomodulo "
                     "where permiso = 'S' and usuarioid = 'beto'"),
            (clave(0) + "," + clave(3)).text());
  // The inner joins need a row for "ana" in all four tables; were one missing, no row would come
  // back and `consulta` would report a failure.
  EXPECT_EQ(
      consulta("select concat_ws('/', u.tipousuarioid, u.email, s.paterno, d.codpostal, p.serieuser, "
               "rtrim(p.cuentacaja)) from usuario u join sujeto s using (sujetoid) join domicilio d using "
               "(sujetoid) join parametros p using (usuarioid) where u.usuarioid = 'ana'"),
      "CAJ/ana@orvanta.mx/Lopez/68000/AN/1-01-01-02-00-00-00");
}

// Refused saves name what is missing and store nothing; the e-mail is
// checked before the question, the series inside the save, which a retry
// then writes whole.
TEST_F(UsuarioVentanaTest, ARefusedNewUserStoresNothing) {
  // Counts taken before the first attempt; the refusal inside the save must leave them unchanged.
  const std::string antes = conteos();
  llenaNuevo("ana");
  campo("Email:")->setText("");
  // The command is sent directly and a single box is expected, which shows that the question was
  // not asked.
  manda(Usuario_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{kValidacion, "No se ha especifico el Email"}}));
  respuestas.cajas.clear();

  campo("Email:")->setText("ana@orvanta.mx");
  campo("Serie:")->setText("");
  guarda();
  EXPECT_EQ(cajas(), (Cajas{{"Usuario", "Registrar ?"}, {kValidacion, "No ha especifico la serie"}}));
  EXPECT_EQ(conteos(), antes);
  respuestas.cajas.clear();

  // Only the series is filled in again: the form has kept the other fields after the refusal.
  campo("Serie:")->setText("AN");
  guarda();
  EXPECT_EQ(cajas().back().second, "Transacción exitosa");
  EXPECT_EQ(consulta("select count(*) from permisomodulo where usuarioid = 'ana'"), std::to_string(modulos));
}

TEST_F(UsuarioVentanaTest, EditingAPermissionWritesOnlyThatRow) {
  clic("cajero");
  dobleClic(4);
  dobleClic(7);
  dobleClic(7);  // back as it was, still written
  std::vector<std::string> enviadas;
  {
    // The trace lives just for this block, so it holds the statements of the save alone; they are
    // copied out before it is destroyed.
    TrazaSentencias traza(conn);
    guarda();
    enviadas = traza.sentencias();
  }
  EXPECT_EQ(cajas().front(),
            std::make_pair(std::string("Usuario"), std::string("Guardar cambios realizados ?")));
  int permisosEscritos = 0;
  // Each comparison adds 0 or 1, so this counts statements, not occurrences.
  for (const std::string& s : enviadas) permisosEscritos += s.find("permisomodulo(") != std::string::npos;
  // Three toggles but two writes: row 4 once, and row 7 once although it was toggled twice.
  EXPECT_EQ(permisosEscritos, 2);
  // The offset counts from zero, so this is the fifth key in order, the one shown in table row 4.
  const std::string fila4 = consulta(
      "select permiso from permisomodulo where usuarioid = 'cajero' order by clavemodulo offset 4 limit 1");
  EXPECT_EQ(fila4, columnaPermiso()[4]);
  // The two grants of SetUp plus row 4; row 7 ended as it began.
  EXPECT_EQ(consulta("select count(*) from permisomodulo where usuarioid = 'cajero' and permiso = 'S'"), "3");
}

TEST_F(UsuarioVentanaTest, UnknownLoginOrPostalCode) {
  // A user with every permission is shown first, so that the failed search has something to clear.
  clic("gerente");
  campo("Login:")->setText("nadie");
  manda(Usuario_Window::ID_BUSCAR);
  EXPECT_EQ(cajas(), (Cajas{{"Usuario", "Registro NO encontrado"}}));
  EXPECT_EQ(campo("Login:")->getText(), "");
  EXPECT_EQ(campo("  Nombre: ")->getText(), "");
  EXPECT_EQ(columnaPermiso(), std::vector<std::string>(modulos, "N"));
  respuestas.cajas.clear();

  buscaCP("99999");
  EXPECT_EQ(cajas(), (Cajas{{kValidacion, "El Codigo Postal capturado no existe, Verifique !!!"}}));
}

// A user the books name is kept whole; one they do not is removed with its
// permissions and parameters. "No" changes nothing.
TEST_F(UsuarioVentanaTest, DeletingAUserWithHistoryIsRefusedWhole) {
  llenaNuevo("ana");
  guarda();
  respuestas.cajas.clear();
  // This row is the history that ties cajero down. It goes in before the counts are taken, so they
  // already include it.
  ejecutaAdmin(
      "insert into solicitudingreso (nosolicitud, sujetoid, usuarioid) select 77, sujetoid, 'cajero' "
      "from usuario where usuarioid = 'cajero'");
  const std::string antes = conteos();

  campo("Login:")->setText("cajero");
  respuestas.respondeNo();
  manda(Usuario_Window::ID_BORRAR);
  EXPECT_EQ(conteos(), antes);

  respuestas.respondeSi();
  manda(Usuario_Window::ID_BORRAR);
  // The boxes were not cleared after the "No": its question, the second question and the refusal
  // make three, the refusal at index 2.
  ASSERT_EQ(respuestas.cajas.size(), 3u);
  EXPECT_EQ(respuestas.cajas[2].titulo, kValidacion);
  EXPECT_NE(respuestas.cajas[2].texto.find(
                "No se puede borrar el usuario cajero: tiene registros a su nombre en solicitudingreso"),
            std::string::npos);
  EXPECT_EQ(conteos(), antes);
  respuestas.cajas.clear();

  campo("Login:")->setText("ana");
  respuestas.respondeSi();
  manda(Usuario_Window::ID_BORRAR);
  EXPECT_EQ(cajas(), (Cajas{{"Usuario", "Borrar el registro ?"}}));
  EXPECT_EQ(consulta("select count(*) from usuario where usuarioid = 'ana'") + "/" +
                consulta("select count(*) from permisomodulo where usuarioid = 'ana'") + "/" +
                consulta("select count(*) from parametros where usuarioid = 'ana'"),
            "0/0/0");
  EXPECT_EQ(campo("Login:")->getText(), "");
}

// The password column is never traced nor listed, whatever the record holds.
TEST_F(UsuarioVentanaTest, NoPasswordReachesTheTraceOrTheList) {
  testing::internal::CaptureStdout();
  clic("cajero");
  ::usuario.setContrasenia("Secreta.9");
  // The record was given a password after the pick, so this save runs with a value that would be
  // recognised in the captured output.
  guarda();
  llenaNuevo("ana");
  guarda();
  const std::string salida = testing::internal::GetCapturedStdout();
  EXPECT_EQ(salida.find("Secreta.9"), std::string::npos);
  for (FXFoldingItem* i = lista()->getFirstItem()->getFirst(); i; i = i->getNext())
    EXPECT_EQ(std::string(i->getText().text()).find("Secreta"), std::string::npos);
  EXPECT_STREQ(::usuario.getContrasenia(), "");  // a new user carries nothing of the one shown before
}

}  // namespace
