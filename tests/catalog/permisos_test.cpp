/*
 * Tests module permissions from two sides: the gate, permite.Acceso, which answers whether a user
 * may enter a module, and the record itself, which inserts, updates, reads and deletes permission
 * rows. The fixture makes sure the modules exist and offers a helper that writes rows directly,
 * without going through the record. Acceso leaves what it read in the shared permite object, so
 * its getters describe the latest query and have to be read before the next call.
 */
#include "catalog/permisosmodulos.h"

#include <gtest/gtest.h>

#include "foundation/conexiones.h"
#include "support/basedatos.h"
#include "support/traza.h"

namespace {

class PermisosTest : public BaseDatosTest {
protected:
  void SetUp() override {
    BaseDatosTest::SetUp();
    // Written as an upsert so that it works whether or not a module is already there, and the
    // descriptions end up as the tests expect them.
    ejecuta(
        "insert into modulo values ('0201', 'Socios'), ('BONIFICA', 'Bonificacion'), ('0102', "
        "'Desconectar') on conflict (clavemodulo) do update set descripcionmodulo = "
        "excluded.descripcionmodulo");
  }
  // Permission rows of the test's users: the program's role holds its own.
  long permisosDePrueba() const {
    return std::stol(valor("select count(*) from permisomodulo where usuarioid <> current_user"));
  }
  // Pastes its arguments into SQL literals as they come, so a quote inside one must arrive already
  // doubled.
  void marca(const char* usuario, const char* clave, const char* permiso) {
    ejecuta(std::string("insert into permisomodulo (clavemodulo, usuarioid, permiso) values ('") + clave +
            "', '" + usuario + "', '" + permiso + "')");
  }
};

// Only an explicit "S" grants; the database keeps S and N, and the gate
// holds even where a table lets other marks in.
TEST_F(PermisosTest, SoloUnaSExplicitaConcedeElAcceso) {
  // Without the constraint the table accepts the empty mark and the lower case "s", which the gate
  // then has to refuse by itself.
  ejecuta("alter table permisomodulo drop constraint permisomodulo_permiso_check");
  struct Caso {
    const char* usuario;
    const char* marca;  // null: no row
    bool concede;
  } casos[] = {
      {"ana", "S", true},  {"beto", "N", false}, {"carla", nullptr, false},
      {"dora", "", false}, {"eva", "s", false},  {"O'Brien", "S", true},
  };
  for (const Caso& caso : casos) {
    // A null mark stores no row. For O'Brien the quote is doubled only for this raw insert; Acceso
    // receives the plain name and must escape it itself.
    if (caso.marca)
      marca(caso.usuario == std::string("O'Brien") ? "O''Brien" : caso.usuario, "0201", caso.marca);
    EXPECT_EQ(permite.Acceso(caso.usuario, "0201"), caso.concede) << caso.usuario;
    // Being refused and having no row are different results: beto has an "N" and is not new, carla
    // has no row and is.
    EXPECT_EQ(permite.IsNew(), caso.marca == nullptr) << caso.usuario;
  }
}

TEST_F(PermisosTest, ElGateDejaLaFilaLeidaYRespetaLosBlancosDeLaClave) {
  marca("ana", "BONIFICA", "S");
  marca("ana", "0102", "N");
  // The trailing blanks in the key must not keep it from matching the stored BONIFICA.
  EXPECT_TRUE(permite.Acceso("ana", "BONIFICA    "));
  EXPECT_STREQ(permite.getDescripcionModulo(), "Bonificacion");
  EXPECT_EQ(
      std::to_string(permite.getPermisoModuloID()),
      valor(
          "select permisomoduloid from permisomodulo where clavemodulo = 'BONIFICA' and usuarioid = 'ana'"));
  EXPECT_FALSE(permite.Acceso("ana", "0102"));
  // A refusal fills the record too, so the description is that of the module just denied.
  EXPECT_STREQ(permite.getDescripcionModulo(), "Desconectar");

  // Without a connection the gate cannot tell, and says so: never a yes.
  PGconn* guardada = conn;
  conn = nullptr;
  EXPECT_THROW(permite.Acceso("ana", "BONIFICA"), ErrorTexto);
  // EXPECT_THROW does not leave the test when it fails, so this line runs either way and later
  // code gets its connection back.
  conn = guardada;
}

TEST_F(PermisosTest, ElRegistroInsertaActualizaLeeYBorra) {
  cPermisosModulos permiso;
  {
    TrazaSentencias traza(conn);
    permiso.Find();    // no id yet
    permiso.AddNew();  // nothing changed yet
    EXPECT_TRUE(traza.sentencias().empty());
  }
  permiso.setClaveModulo("0201");
  permiso.setUsuarioID("ana");
  permiso.setPermiso("S");
  permiso.AddNew();
  // An ASSERT because the rest of the test looks the row up by this id and means nothing without
  // it.
  ASSERT_GT(permiso.getPermisoModuloID(), 0);
  EXPECT_FALSE(permiso.getDataChanged());

  permiso.setPermiso("N");
  permiso.Update();
  // Built with the id alone, so the permission and the description checked below can only come
  // from the database.
  cPermisosModulos leido(permiso.getPermisoModuloID(), "", "", "", "", false, false, false);
  leido.Find();
  EXPECT_STREQ(leido.getPermiso(), "N");
  EXPECT_STREQ(leido.getDescripcionModulo(), "Socios");
  EXPECT_FALSE(leido.IsNew());

  leido.Delete();
  EXPECT_EQ(permisosDePrueba(), 0);
  // Delete leaves the id in leido, which allows a second record to ask for the same row and find
  // it gone.
  cPermisosModulos perdido(leido.getPermisoModuloID(), "", "", "", "", false, false, false);
  perdido.Find();
  EXPECT_TRUE(perdido.IsNew());
}

TEST_F(PermisosTest, CheckReportaElPrimerDatoQueFalta) {
  struct Caso {
    const char* clave;
    const char* usuario;
    const char* permiso;
    const char* mensaje;
  } casos[] = {
      {"", "", "", "No se especifico la clave del modulo"},
      {"0201", "", "", "No ha especificado la clave del usuario"},
      {"0201", "ana", "", "No ha especificado el permiso"},
  };
  for (const Caso& caso : casos) {
    // The rows fill one more field each time, so the messages follow the order key, user,
    // permission.
    cPermisosModulos permiso(0, caso.clave, caso.usuario, caso.permiso, "", true, true, false);
    try {
      permiso.AddNew();
      ADD_FAILURE() << caso.mensaje;
    } catch (const ErrorTexto& e) {
      EXPECT_STREQ(e.what(), caso.mensaje);
    }
  }
  EXPECT_EQ(permisosDePrueba(), 0);
}

TEST_F(PermisosTest, UnModuloQueNoExisteSeRechazaEnEspanol) {
  cPermisosModulos permiso;
  permiso.setClaveModulo("9999");
  permiso.setUsuarioID("ana");
  permiso.setPermiso("S");
  try {
    permiso.AddNew();
    FAIL();
  } catch (const ErrorTexto& e) {
    // The key is well formed and passes the record's own checks; the message about the missing
    // module is searched inside the full error text.
    EXPECT_NE(std::string(e.what()).find("No existe el modulo 9999"), std::string::npos) << e.what();
  }
  EXPECT_EQ(permisosDePrueba(), 0);
}

}  // namespace
