/*
 * Exercises the database functions that grant, move, delete and set a user's modules and
 * parameters, through connections opened as database roles made for the test. The fixture loads
 * the demo rows, makes one role holding module 0206, and gives derechos() to fingerprint the
 * rights tables. The first test runs a table of calls that must be refused and compares the
 * fingerprint before and after, then makes one grant that must pass. The second builds a manager's
 * role from the demo manager's own rows. Checks read through the fixture's connection, the calls
 * under test through the role's.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/demo.h"
#include "support/rolprueba.h"

namespace {

// What a user administrator may hand out: only modules it holds, never to
// itself, never to a user holding a module it lacks. Worked as the
// programs' own roles: one holding only the user-administration window's
// module, and the demo's manager.
class DerechosAdministradorTest : public DemoSucursalTest {
protected:
  void SetUp() override {
    DemoSucursalTest::SetUp();
    if (HasFatalFailure()) return;
    cargaDemo({"db/demo/10-shell.sql"});
    // Made after the demo is loaded, so the role's one module, 0206, stands beside the demo's rows
    // for cajero and gerente.
    administrador = std::make_unique<RolPrueba>(admin.get(), nombreBase, esquema(), nombreBase + "_a",
                                                std::vector<std::string>{"0206"});
  }

  // Rows are cast to text and joined in id order, so equal contents give an equal hash whatever
  // order the server reads them in. An empty table aggregates to null, which concat_ws skips.
  std::string derechos() {
    return valor(
        "select md5(concat_ws('|', (select string_agg(p::text, ',' order by permisomoduloid) from "
        "permisomodulo p), (select string_agg(r::text, ',' order by parametroid) from parametros r)))");
  }

  std::unique_ptr<RolPrueba> administrador;
};

TEST_F(DerechosAdministradorTest, ElAdministradorNoSeDaNiDaMasDeLoQueTiene) {
  const std::string yo = administrador->usuario();
  const std::string nuevo = nombreBase + "_n";  // a user with nothing yet
  const std::string propio =
      "No puede cambiar sus propios permisos, parametros ni cuenta: lo hace otro administrador";
  // Expected text when the target holds a module the caller lacks. It outranks the check on the
  // module itself: the caller lacks 0304 too, yet granting it to cajero must give this message.
  const auto masQueYo = [](const std::string& quien) {
    return "El usuario " + quien + " tiene modulos que usted no tiene: no puede cambiarlo";
  };
  const std::string permisoDelCajero =
      valor("select min(permisomoduloid) from permisomodulo where usuarioid = 'cajero'");
  const std::string permisoPropio =
      valor("select permisomoduloid from permisomodulo where usuarioid = '" + yo + "'");
  // The self check comes first in these expectations: moving cajero's row to the caller must
  // answer with propio, not with masQueYo. Only the last case, whose target holds nothing, reaches
  // the message about the module.
  const struct Caso {
    const char* que;
    std::string sql, mensaje;
  } casos[] = {
      {"darse el castigo", "select spipermisomodulo('CASTIGO', '" + yo + "', 'S')", propio},
      {"darse las polizas", "select spipermisomodulo('0304', '" + yo + "', 'S')", propio},
      {"darse la empresa", "select spipermisomodulo('0103', '" + yo + "', 'S')", propio},
      {"darse la serie del cajero",
       "select spuparametro('" + yo + "', 'CA', '1-01-01-01-00-00-00', '', '', 0, '')", propio},
      {"pasar su permiso al castigo",
       "select spupermisomodulo(" + permisoPropio + ", 'CASTIGO', '" + yo + "', 'S')", propio},
      {"darle al cajero las polizas", "select spipermisomodulo('0304', 'cajero', 'S')", masQueYo("cajero")},
      {"quitarle al gerente los usuarios", "select spipermisomodulo('0206', 'gerente', 'N')",
       masQueYo("gerente")},
      {"mover un permiso del cajero a si mismo",
       "select spupermisomodulo(" + permisoDelCajero + ", '0206', '" + yo + "', 'S')", propio},
      {"borrar un permiso del cajero", "select spdpermisosmodulos(" + permisoDelCajero + ")",
       masQueYo("cajero")},
      {"cambiar la caja del gerente",
       "select spuparametro('gerente', 'CA', '1-01-01-01-00-00-00', '', '', 0, '')", masQueYo("gerente")},
      {"borrar los parametros del cajero", "select spdparametro('cajero')", masQueYo("cajero")},
      {"borrar al gerente", "select spdusuario('gerente')", masQueYo("gerente")},
      {"darle a un usuario nuevo la empresa", "select spipermisomodulo('0103', '" + nuevo + "', 'S')",
       "No puede otorgar el modulo 0103: usted no lo tiene"},
  };
  const std::string antes = derechos();
  const ConexionPropia c = administrador->conecta();
  for (const Caso& caso : casos) EXPECT_EQ(RolPrueba::corre(c.get(), caso.sql), caso.mensaje) << caso.que;
  // Compared once after all the refusals, so a call that raised its message but still altered a
  // row would show here.
  EXPECT_EQ(derechos(), antes);

  // What it holds it may give to one who holds no more, and take back.
  EXPECT_EQ(RolPrueba::corre(c.get(), "select spipermisomodulo('0206', '" + nuevo + "', 'S')"), "");
  EXPECT_EQ(RolPrueba::corre(c.get(), "select spipermisomodulo('0206', '" + nuevo + "', 'N')"), "");
  // Taking back keeps the row and turns its flag to N. Had the second call added a row, the result
  // would hold two entries, such as 0206S and 0206N.
  EXPECT_EQ(
      valor("select string_agg(trim(clavemodulo) || permiso, ' ') from permisomodulo where usuarioid = '" +
            nuevo + "'"),
      "0206N");
}

// The manager holds every module, so it administers every other user, but
// not itself.
TEST_F(DerechosAdministradorTest, ElGerenteDaCualquierModuloAOtroPeroNoASiMismo) {
  const auto gerente = std::make_unique<RolPrueba>(admin.get(), nombreBase, esquema(), nombreBase + "_g",
                                                   std::vector<std::string>{});
  // Copies each of gerente's rows with its flag, so a module marked N stays N for the new role.
  ejecuta("insert into permisomodulo (clavemodulo, usuarioid, permiso) select clavemodulo, '" +
          gerente->usuario() + "', permiso from permisomodulo where usuarioid = 'gerente'");
  const ConexionPropia c = gerente->conecta();
  EXPECT_EQ(RolPrueba::corre(c.get(), "select spipermisomodulo('CASTIGO', 'cajero', 'S')"), "");
  // Even giving up a module is refused when the target is the caller.
  EXPECT_EQ(
      RolPrueba::corre(c.get(), "select spipermisomodulo('CASTIGO', '" + gerente->usuario() + "', 'N')"),
      "No puede cambiar sus propios permisos, parametros ni cuenta: lo hace otro administrador");
  EXPECT_EQ(valor("select permiso from permisomodulo where usuarioid = 'cajero' and clavemodulo = 'CASTIGO'"),
            "S");
}

}  // namespace
