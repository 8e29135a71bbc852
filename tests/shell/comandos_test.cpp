#include "shell/comandos.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <thread>

#include "cajatest.h"
#include "foundation/mdiarray.h"
#include "shell/wempresa.h"

namespace {

using ComandosTest = CajaTest;

// Every command of the main window, with a handler; 88 has none.
const std::set<FXSelector> kIds = {
    60, 61, 62, 63, 64, 65, 66, 68, 69, 70, 71, 72, 73, 74, 75, 76, 83, 84, 85, 86, 87, 89, 90, 91, 92, 96,
    97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 109, 110, 111, 112, 113, 115, 116, 118, 119, 120, 121, 127,
    130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 141, 142, 143, 144, 146, 148, 149, 150, 151, 152, 153,
    154, 155, 156, 157, 158, 159, 160, 161, 165, 167, 170, 171, 172, 176, 177, 179, 180, 184, 186, 189, 190,
    191,
    // Reachable by id alone: the index, non-working day and neighbourhood windows.
    192, 193, 194, 195};

TEST_F(ComandosTest, CadaComandoTieneSuFilaYSoloConectarYAcercaDeNoPidenModulo) {
  std::set<FXSelector> enTabla;
  for (const Comando& comando : tablaComandos()) {
    EXPECT_TRUE(enTabla.insert(comando.id).second) << "repetido " << comando.id;
    EXPECT_EQ(comando.clave == nullptr, comando.id == Caja::ID_CONECTAR || comando.id == Caja::ID_ABOUT)
        << comando.manejador;
    EXPECT_EQ(buscaComando(comando.id), &comando);
  }
  EXPECT_EQ(enTabla, kIds);
  EXPECT_EQ(buscaComando(Caja::ID_RIESGOSCREDITICIOS), nullptr);
}

// Without its module a command shows the denial box and opens nothing; with
// it, the command runs without a word (a window not built yet does nothing).
TEST_F(ComandosTest, CadaComandoSeNiegaSinSuModuloYCorreConEl) {
  ingresaCon({});
  for (const Comando& comando : tablaComandos()) {
    if (comando.forma == Forma::Propia) continue;
    SCOPED_TRACE(comando.manejador);
    otorga({});
    respuestas.cajas.clear();
    pulsa(comando.id);
    EXPECT_EQ(cajas(), (Cajas{{"Acceso NO AUTORIZADO", "No tiene acceso a la opción ..."}}));
    EXPECT_TRUE(ventanas().empty());

    otorga({comando.clave});
    respuestas.cajas.clear();
    int dialogos = 0;
    if (comando.dialogo) respuestas.alEjecutar([&dialogos](FXDialogBox&) -> FXuint { return ++dialogos, 0; });
    pulsa(comando.id);
    EXPECT_EQ(cajas(), Cajas{});
    EXPECT_EQ(dialogos, comando.dialogo ? 1 : 0);
    EXPECT_EQ(ventanas().size(), comando.ventana ? 1u : 0u);
    cierraVentanas();
  }
}

// An administrator can grant every command's module from the demo's list.
TEST_F(ComandosTest, LaDemoTieneElModuloDeCadaComando) {
  ejecutaArchivo("db/demo/10-shell.sql");
  for (const Comando& comando : tablaComandos()) {
    if (!comando.clave) continue;
    EXPECT_EQ(
        valor(std::string("select count(*) from permisomodulo where usuarioid = 'gerente' and permiso = 'S' "
                          "and clavemodulo = '") +
              comando.clave + "'"),
        "1")
        << comando.clave;
  }
}

TEST_F(ComandosTest, UnaVentanaPorTipoYLosTiposDeUnaBanderaSeExcluyen) {
  ingresaCon({"0103"});
  pulsa(Caja::ID_PARAMETROS);
  pulsa(Caja::ID_PARAMETROS);
  ASSERT_EQ(ventanas().size(), 1u);
  EXPECT_EQ(mdiArray[Empresa_Window::kBandera], 1);
  cierraVentanas();
  EXPECT_EQ(mdiArray[Empresa_Window::kBandera], 0);

  // Promotion types share the flag: while one is open, nothing opens here,
  // and the user is told why.
  mdiArray[Empresa_Window::kBandera] = 1;
  pulsa(Caja::ID_PARAMETROS);
  EXPECT_TRUE(ventanas().empty());
  EXPECT_EQ(cajas(),
            (Cajas{{"Ventana abierta", "Otra ventana abierta impide abrir ésta: ciérrela primero."}}));
  mdiArray[Empresa_Window::kBandera] = 0;
  respuestas.cajas.clear();
  pulsa(Caja::ID_PARAMETROS);
  EXPECT_EQ(ventanas().size(), 1u);
  EXPECT_TRUE(respuestas.cajas.empty());
}

// The list is a page of its own: the loan window open beside it does not
// keep it from opening.
TEST_F(ComandosTest, LaLineaDeCreditoSeAbreEnElNavegadorAunConLaVentanaDePrestamos) {
  char plantilla[] = "/tmp/coop-lineacredito-XXXXXX";
  const std::string bitacora = std::string(mkdtemp(plantilla)) + "/bitacora";
  setenv("STANDIN_LOG", bitacora.c_str(), 1);
  ingresaCon({"0401LI"});
  std::strcpy(gHost, "servidor.caja");
  const auto lineas = [&bitacora](size_t esperadas) {
    std::vector<std::string> leidas;
    for (int i = 0; i < 100 && leidas.size() < esperadas; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      leidas.clear();
      std::ifstream in(bitacora);
      for (std::string linea; std::getline(in, linea);) leidas.push_back(linea);
    }
    return leidas;
  };

  mdiArray[32] = 1;  // the loan window is open
  pulsa(Caja::ID_LINEACREDITO);
  mdiArray[32] = 0;
  const std::vector<std::string> abiertas = lineas(1);
  ASSERT_EQ(abiertas.size(), 1u);
  EXPECT_EQ(abiertas[0].substr(abiertas[0].find('\t') + 1),
            "http://servidor.caja:3000/lineacredito/listalineacredito");

  // A host from the settings cannot change the page asked for.
  std::strcpy(gHost, "evil/x?y");
  EXPECT_EQ(direccionLineaCredito(), "http://evil%2Fx%3Fy:3000/lineacredito/listalineacredito");
  std::remove(bitacora.c_str());
  unsetenv("STANDIN_LOG");
}

// Once disconnected, a command says so instead of reading as "no permission".
TEST_F(ComandosTest, SinConexionUnComandoLoDice) {
  ingresaCon({"0102", "0103"});
  pulsa(Caja::ID_DESCONECTAR);
  ASSERT_EQ(conn, nullptr);
  respuestas.cajas.clear();
  pulsa(Caja::ID_PARAMETROS);
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].titulo, "¡DESCONECTADO!");
  EXPECT_TRUE(ventanas().empty());
  respuestas.cajas.clear();
  respuestas.alEjecutar([](FXDialogBox&) -> FXuint { return 0; });
  pulsa(Caja::ID_ABOUT);
  EXPECT_TRUE(respuestas.cajas.empty());
}

}  // namespace
