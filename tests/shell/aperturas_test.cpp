#include <fxkeys.h>
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "aperturatest.h"

namespace {

using AperturasTest = AperturaTestDe<Caja>;

// The browser's stand-in writes each page it is asked for on a line.
std::string primeraLinea(const std::string& bitacora) {
  std::string linea;
  for (int i = 0; i < 100 && linea.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(bitacora);
    std::getline(in, linea);
  }
  return linea;
}

TEST_F(AperturasTest, CadaComandoAbreLoSuyoComoDesdeElMenu) {
  ASSERT_EQ(tablaComandos().size(), 95u);
  ingresaComoGerente();
  revisaTabla(tablaComandos());

  // The program's own commands, by what they do.
  respuestas.alEjecutar([](FXDialogBox& acerca) -> FXuint {
    EXPECT_EQ(std::string(acerca.getTitle().text()), "Acerca del Sistema");
    return 0;
  });
  elige(Caja::ID_ABOUT);

  char plantilla[] = "/tmp/coop-aperturas-XXXXXX";
  const std::string bitacora = std::string(mkdtemp(plantilla)) + "/bitacora";
  setenv("STANDIN_LOG", bitacora.c_str(), 1);
  elige(Caja::ID_LINEACREDITO);
  EXPECT_NE(primeraLinea(bitacora).find("/lineacredito/listalineacredito"), std::string::npos);
  unsetenv("STANDIN_LOG");
  std::remove(bitacora.c_str());

  respondeIngreso(kClave);
  elige(Caja::ID_CONECTAR);
  EXPECT_TRUE(IsConectado);
  respuestas.cajas.clear();  // the login's welcome
  elige(Caja::ID_DESCONECTAR);
  EXPECT_EQ(conn, nullptr);
  EXPECT_EQ(cajas(), Cajas{});
}

// A hot key opens what its menu entry opens; a window already open comes
// forward instead of a second one.
TEST_F(AperturasTest, LaSegundaAperturaTraeLaMismaVentanaAlFrente) {
  ingresaComoGerente();
  FXEvent tecla{};
  tecla.type = SEL_KEYPRESS;
  tecla.code = KEY_F3;
  const auto pulsaF3 = [&] { caja->getAccelTable()->handle(caja, FXSEL(SEL_KEYPRESS, 0), &tecla); };

  pulsaF3();
  FXMDIChild* prestamos = ventanaAbierta(area(), Caja::ID_PRESTAMOS);
  ASSERT_NE(prestamos, nullptr);
  elige(Caja::ID_SOLICITUDPRESTAMO);
  FXMDIChild* solicitud = ventanaAbierta(area(), Caja::ID_SOLICITUDPRESTAMO);
  ASSERT_NE(solicitud, nullptr);
  revisaEnPantalla(*solicitud);

  pulsaF3();
  EXPECT_EQ(ventanas().size(), 2u);
  revisaEnPantalla(*prestamos);
  prestamos->minimize(true);
  elige(Caja::ID_PRESTAMOS);
  EXPECT_FALSE(prestamos->isMinimized());
  revisaEnPantalla(*prestamos);
  EXPECT_EQ(cajas(), Cajas{});
}

// Kinds that share a flag cannot be open together: the one open comes
// forward and the user is told which to close.
TEST_F(AperturasTest, LaVentanaQueExcluyeAOtraLoDice) {
  ingresaComoGerente();
  elige(Caja::ID_UDIS);
  FXMDIChild* udis = ventanaAbierta(area(), Caja::ID_UDIS);
  ASSERT_NE(udis, nullptr);
  elige(Caja::ID_ACTPOLIZAS);
  elige(Caja::ID_INPC);
  EXPECT_EQ(ventanaAbierta(area(), Caja::ID_INPC), nullptr);
  revisaEnPantalla(*udis);
  EXPECT_EQ(cajas(),
            (Cajas{{"Ventana abierta", "Cierre la ventana \"" + std::string(udis->getTitle().text()) +
                                           "\" para abrir ésta: no pueden estar abiertas a la vez."}}));
  cierraVentanas();
  elige(Caja::ID_INPC);
  EXPECT_NE(ventanaAbierta(area(), Caja::ID_INPC), nullptr);
}

}  // namespace
