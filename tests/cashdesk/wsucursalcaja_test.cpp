#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "foundation/conexiones.h"
#include "support/carpeta.h"
#include "support/sucursales.h"
#include "ventanacaja.h"

namespace {

// A member of the branch "norte", listed in the directory at the test's
// server, whose books hold the chart and the savings type of the fixture.
class SucursalCajaTest : public VentanaCajaTest {
protected:
  void SetUp() override {
    VentanaCajaTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(sqlDosSucursales(nombreBase, std::getenv("PGHOST")));
    ejecuta("set search_path to public, norte");
    ejecutaArchivo("db/demo/30-cuentas.sql");
    ejecuta(sqlf(
        "insert into tipomovimiento (tipomovimientoid, desctipomovimiento, cuentadeposito, cuentaretiro,"
        " aplicasaldo, aceptadeposito, aceptaretiro) values ('AI', 'Ahorro infantil', '%s', '%s', 'S', 'S',"
        " 'S');"
        "insert into modulo select * from centro.modulo;"
        "insert into permisomodulo (clavemodulo, usuarioid, permiso)"
        "  select clavemodulo, usuarioid, permiso from centro.permisomodulo where usuarioid = '%s'",
        kInfantil, kInfantil, rolActual.c_str()));
    ejecutaAdmin(
        "insert into norte.parametros (usuarioid, serieuser, cuentacaja) select usuarioid, serieuser,"
        " cuentacaja from centro.parametros where usuarioid = '" +
        rolActual + "'");
    ejecuta("set search_path to public, centro");
    // The teller reaches the other branch with the same login, its
    // modules and its till there.
    copiaCampo(gPortR, std::getenv("PGPORT"));
    copiaCampo(pgUserR, rolActual.c_str());
    copiaCampo(pgPasswdR, kClave);
  }
};

// The member is found and posted on its own branch; the next member is
// served on the login branch again.
TEST_F(SucursalCajaTest, ElSocioDeOtraSucursalSeRegistraEnElla) {
  CarpetaDeTrabajo carpeta;
  consulta("00020000001");
  EXPECT_FALSE(bLocal);
  EXPECT_EQ(ventana->campoNombre()->getText(), "Juan Carlos López Mendoza");
  captura(MoviCaja_Window::ID_DEPOSITO, "AI", "100");
  registra("100", false, false);
  EXPECT_EQ(valor("select count(*) from norte.movicaja"), "1");
  EXPECT_EQ(valor("select count(*) from centro.movicaja"), "0");
  EXPECT_NE(carpeta.lee("reporte.txt").find("00020000001"), std::string::npos);
  EXPECT_TRUE(bLocal);
}

// A branch whose server's date is not the workstation's is not linked:
// the teller is told and the window stays on the login branch.
TEST_F(SucursalCajaTest, OtraFechaEnElServidorNoEnlaza) {
  ejecuta(
      "create or replace function norte.serverdate(fecha text) returns integer language sql as 'select 0'");
  cajas();
  consulta("00020000001");
  const Cajas vistas = cajas();
  ASSERT_EQ(vistas.size(), 1u);
  EXPECT_EQ(vistas[0].first, "Error en Validación");
  EXPECT_NE(vistas[0].second.find("La fecha de TU computadora NO COINCIDE con la del SERVIDOR"),
            std::string::npos);
  EXPECT_TRUE(bLocal);
  EXPECT_EQ(ventana->campoNombre()->getText(), "");
}

}  // namespace
