/*
 * Drives the groups window through its own command messages and checks each result in the message
 * boxes and in the grupo table. The fixture stores one group, logs in with module 0449 and opens
 * the window, so a test starts with one row listed. The last test goes round the window and calls
 * the server function on a connection of its own.
 */
#include "admin/wgrupo.h"

#include <gtest/gtest.h>

#include <string>

#include "admintest.h"
#include "catalog/wcodigos.h"

namespace {

class GrupoVentanaTest : public CajaAdminTest {
protected:
  void SetUp() override {
    CajaAdminTest::SetUp();
    // A fatal failure in the base SetUp only ends that function, so the test must stop here
    // itself.
    if (HasFatalFailure()) return;
    ejecutaAdmin("insert into grupo (grupo) values ('Mujeres del Valle')");
    ingresaCon({"0449"});
    pulsa(admin::Caja::ID_GRUPOS);
    ASSERT_EQ(ventanas().size(), 1u);
    ventana = ventanas()[0];
    panel = busca<PanelCodigo>(ventana);
    lista = busca<FXList>(ventana);
    ASSERT_NE(panel, nullptr);
  }
  void manda(FXSelector id) { panel->handle(panel, FXSEL(SEL_COMMAND, id), nullptr); }
  std::string grupos(const std::string& nombre) {
    return consulta("select count(*) from grupo where grupo = '" + nombre + "'");
  }

  FXMDIChild* ventana = nullptr;
  PanelCodigo* panel = nullptr;
  FXList* lista = nullptr;
};

TEST_F(GrupoVentanaTest, UnNombreNuevoSeRegistraYQuedaComoFilaActual) {
  EXPECT_EQ(ventana->getTitle(), "Grupos");
  ASSERT_EQ(lista->getNumItems(), 1);
  teclea(ventana, "Grupo:", "Productores Norte");
  // The answer is queued first because the command runs its question before returning.
  respuestas.respondeSi();
  manda(PanelCodigo::ID_ACEPTAR);

  EXPECT_EQ(cajas(), (Cajas{{"Grupo", "Registrar ?"}}));
  EXPECT_EQ(grupos("Productores Norte"), "1");
  ASSERT_EQ(lista->getNumItems(), 2);
  EXPECT_EQ(lista->getItemText(lista->getCurrentItem()).trim(), "Productores Norte");
  EXPECT_NE(muestra(ventana, "Identificador:"), "0") << "el numero que dio el servidor";
}

// Clearing an existing group's name is refused by the record's check, and
// nothing reaches the server.
TEST_F(GrupoVentanaTest, UnNombreVacioMuestraElMensajeYNoGuardaNada) {
  lista->setCurrentItem(0);
  // setCurrentItem sends no message, so the pick is announced by hand with the list as sender.
  panel->handle(lista, FXSEL(SEL_COMMAND, PanelCodigo::ID_LISTA), nullptr);
  teclea(ventana, "Grupo:", "");
  manda(PanelCodigo::ID_ACEPTAR);

  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "No se especifico la descripcion"}}));
  EXPECT_EQ(grupos("Mujeres del Valle"), "1");
  EXPECT_EQ(consulta("select count(*) from grupo"), "1");
}

// The server asks for the groups' module itself, whoever calls.
TEST_F(GrupoVentanaTest, SinElModuloElServidorNoRegistraGrupos) {
  const std::string sinModulo = creaUsuario("s");
  ConexionPropia directa = conecta(sinModulo, kClave);
  ASSERT_EQ(PQstatus(directa.get()), CONNECTION_OK);
  // PQexec returns the last result of a multi-statement string, or the error that stopped it.
  PGresult* r =
      PQexec(directa.get(),
             (std::string("set search_path to public, ") + esquema() + "; select spigrupo('X')").c_str());
  EXPECT_EQ(PQresultStatus(r), PGRES_FATAL_ERROR);
  EXPECT_NE(std::string(PQresultErrorMessage(r)).find("Acceso NO AUTORIZADO"), std::string::npos)
      << PQresultErrorMessage(r);
  PQclear(r);
  EXPECT_EQ(grupos("X"), "0");
}

}  // namespace
