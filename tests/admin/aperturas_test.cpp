/*
 * Runs the administration client's command table through the inherited check, then chooses the
 * about box, the options switch and the connect and disconnect commands one by one and looks at
 * what each leaves behind.
 */
#include <gtest/gtest.h>

#include "admin/comandos.h"
#include "admintest.h"
#include "shell/aperturatest.h"

namespace {

class AperturasAdminTest : public AperturaTestDe<admin::Caja> {
protected:
  // The program is set before the base fixture starts and reset after it has finished, so the
  // window lives wholly as the administration client.
  void SetUp() override {
    fijaPrograma(Programa::admin);
    AperturaTestDe<admin::Caja>::SetUp();
  }
  void TearDown() override {
    AperturaTestDe<admin::Caja>::TearDown();
    Catalogo::setLoad(false);
    fijaPrograma(Programa::cordala);
  }
};

TEST_F(AperturasAdminTest, CadaComandoAbreLoSuyoComoDesdeElMenu) {
  ASSERT_EQ(admin::tablaComandos().size(), 33u);
  ingresaComoGerente();
  revisaTabla(admin::tablaComandos());

  respuestas.alEjecutar([](FXDialogBox& acerca) -> FXuint {
    EXPECT_EQ(std::string(acerca.getTitle().text()), "Acerca del Sistema");
    return 0;
  });
  elige(admin::Caja::ID_ABOUT);

  const std::string antes = ajuste("permitirop");
  elige(admin::Caja::ID_PERMITIROP);
  EXPECT_EQ(ajuste("permitirop"), antes == "N" ? "S" : "N");

  respondeIngreso(kClave);
  elige(admin::Caja::ID_CONECTAR);
  EXPECT_TRUE(IsConectado);
  respuestas.cajas.clear();  // the login's welcome
  elige(admin::Caja::ID_DESCONECTAR);
  EXPECT_EQ(conn, nullptr);
  EXPECT_EQ(cajas(), Cajas{});
}

}  // namespace
