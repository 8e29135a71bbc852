// The client-side checks of the records the administration client writes
// for its users: it takes any address, permission or parameters row and
// leaves the checking to the server; the tellers' program refuses them.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "catalog/parametro.h"
#include "catalog/permisosmodulos.h"
#include "foundation/engine.h"
#include "foundation/programa.h"
#include "members/domicilio.h"
#include "members/sujeto.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

class RevisionesTest : public ::testing::Test {
protected:
  void TearDown() override { fijaPrograma(Programa::cordala); }
};

// What Check answers: "" when it accepts, else its message.
std::string revisa(const std::function<bool()>& check) {
  try {
    return check() ? "" : "false";
  } catch (const ErrorTexto& e) {
    return e.what();
  }
}

TEST_F(RevisionesTest, ElClienteDeAdministracionAceptaLoQueElDeCajaRechaza) {
  const cDomicilio domicilio;
  const cPermisosModulos permiso;
  const cParametro parametro;
  struct Caso {
    const char* registro;
    std::function<bool()> check;
    const char* enCaja;
  } casos[] = {
      {"domicilio", [&] { return domicilio.Check(); }, "No se especifico la ciudad"},
      {"permiso", [&] { return permiso.Check(); }, "No se especifico la clave del modulo"},
      {"parametros", [&] { return parametro.Check(); }, "No se especifico el usuario"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.registro);
    fijaPrograma(Programa::cordala);
    CaptureStdout();
    EXPECT_EQ(revisa(caso.check), caso.enCaja);
    GetCapturedStdout();
    fijaPrograma(Programa::admin);
    CaptureStdout();
    EXPECT_EQ(revisa(caso.check), "");
    GetCapturedStdout();
  }
}

TEST_F(RevisionesTest, ElDomicilioSoloDejaSuTraza) {
  fijaPrograma(Programa::admin);
  const cDomicilio domicilio;
  CaptureStdout();
  EXPECT_TRUE(domicilio.Check());
  EXPECT_EQ(GetCapturedStdout(),
            "Check Domicilio\nciudadmexid 0\ncoloniaid\nscalle\nTermina Check domicilio\n");
}

// The person keeps its own check: a user needs a surname and a name.
TEST_F(RevisionesTest, LaPersonaSigueExigiendoApellidoYNombre) {
  fijaPrograma(Programa::admin);
  cSujeto sujeto;
  sujeto.setNombre("Ana");
  EXPECT_EQ(revisa([&] { return sujeto.Check(); }), "No ha especificado el apellido paterno");
  sujeto.setPaterno("Ruiz");
  sujeto.setNombre("");
  EXPECT_EQ(revisa([&] { return sujeto.Check(); }), "No ha especificado el nombre");
  sujeto.setNombre("Ana");
  CaptureStdout();
  EXPECT_EQ(revisa([&] { return sujeto.Check(); }), "");
  GetCapturedStdout();
}

}  // namespace
