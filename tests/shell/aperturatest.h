#ifndef TESTS_SHELL_APERTURATEST_H
#define TESTS_SHELL_APERTURATEST_H

#include <fx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cajatest.h"
#include "shell/comandos.h"
#include "support/disposicion.h"
#include "support/pantalla.h"

// A program's commands opened as a user opens them: the menu entry found by
// its captions (a command without one is sent to the main window as its hot
// key would) on
// the real main window at its opening size, by a user holding the demo
// manager's modules. What a person checks: a work window on screen, wholly
// inside the work area, on top and active; a dialog run over the main
// window, with a title, on the screen; no box on the way.
template <class VentanaCaja>
class AperturaTestDe : public CajaTestDe<VentanaCaja> {
protected:
  using Cajas = typename CajaTestDe<VentanaCaja>::Cajas;

  void SetUp() override {
    CajaTestDe<VentanaCaja>::SetUp();
    this->app.reg().deleteSection("VENTANA");
  }
  void TearDown() override {
    this->app.reg().deleteSection("VENTANA");
    CajaTestDe<VentanaCaja>::TearDown();
  }

  void ingresaComoGerente() {
    this->ejecutaArchivo("db/demo/10-shell.sql");
    this->usuario = this->creaUsuario("g");
    this->ejecutaAdmin("insert into permisomodulo (clavemodulo, usuarioid, permiso) select clavemodulo, '" +
                       this->usuario + "', permiso from permisomodulo where usuarioid = 'gerente'");
    this->inicia(this->usuario, this->kClave);
    ASSERT_TRUE(IsConectado);
    disponTodo(*this->caja);
    this->respuestas.cajas.clear();
  }

  // The whole demo of branch centro (branch norte beside it), and a user
  // holding the modules and till of the demo's user given (the manager
  // unless said), logged in through the real main window.
  void ingresaEnLaDemo(const char* demo = "gerente") {
    this->ejecuta(
        "delete from empresa;"
        "insert into public.sucursales (sucid, nombre, servidor, basedatos, esquema, posicion) values "
        "('0001', 'Centro', '', current_database(), 'centro', 0),"
        "('0002', 'Norte', '', current_database(), 'norte', 1);"
        "set search_path to centro, public");
    std::vector<std::string> archivos;
    for (const auto& e : std::filesystem::directory_iterator(std::string(TEST_SOURCE_DIR) + "/../db/demo")) {
      const std::string nombre = e.path().filename().string();
      if (std::isdigit(static_cast<unsigned char>(nombre[0]))) archivos.push_back(nombre);
    }
    std::sort(archivos.begin(), archivos.end());
    for (const std::string& archivo : archivos) this->ejecutaArchivo("db/demo/" + archivo);
    this->usuario = usuarioComo(demo);
    this->inicia(this->usuario, this->kClave);
    ASSERT_TRUE(IsConectado);
    disponTodo(*this->caja);
    this->respuestas.cajas.clear();
  }

  // A user of the test's own with the modules, series and till of the
  // demo's user given; named after its first letter.
  std::string usuarioComo(const std::string& demo) {
    const std::string rol = this->creaUsuario(demo.substr(0, 1));
    this->ejecutaAdmin(
        "update parametros p set serieuser = d.serieuser, cuentacaja = d.cuentacaja"
        " from parametros d where d.usuarioid = '" +
        demo + "' and p.usuarioid = '" + rol +
        "';"
        "insert into permisomodulo (clavemodulo, usuarioid, permiso) select clavemodulo, '" +
        rol + "', permiso from permisomodulo where usuarioid = '" + demo + "'");
    return rol;
  }

  FXMDIClient* area() { return busca<FXMDIClient>(this->caja); }

  // The command's menu entry chosen, or the command sent where no menu
  // offers it.
  void elige(FXSelector id) {
    FXMenuCommand* entrada = busca<FXMenuCommand>(this->caja, [this, id](FXMenuCommand* m) {
      return m->getTarget() == this->caja && m->getSelector() == id;
    });
    if (entrada)
      entrada->handle(entrada, FXSEL(SEL_COMMAND, FXWindow::ID_ACCEL), nullptr);
    else
      this->pulsa(id);
  }

  // The entry of a menu as a person finds it, by the menu's title and the
  // entry's caption ("Caja", "Registro de Movimientos"), and clicked: the
  // entry sends its command to its target as a click does. A caption that
  // is not there, or an entry that is off, fails the test.
  void menu(const char* titulo, const char* entrada) {
    FXMenuTitle* cabeza =
        busca<FXMenuTitle>(this->caja, [titulo](FXMenuTitle* t) { return t->getText() == titulo; });
    ASSERT_NE(cabeza, nullptr) << "no hay menú " << titulo;
    FXMenuCommand* comando = busca<FXMenuCommand>(
        cabeza->getMenu(), [entrada](FXMenuCommand* m) { return m->getText() == entrada; });
    ASSERT_NE(comando, nullptr) << "no hay " << titulo << " › " << entrada;
    ASSERT_TRUE(comando->isEnabled()) << titulo << " › " << entrada << " apagado";
    comando->getTarget()->handle(comando, FXSEL(SEL_COMMAND, comando->getSelector()),
                                 reinterpret_cast<void*>(static_cast<FXuval>(1)));
  }

  // The work window on screen as a person sees it.
  void revisaEnPantalla(FXMDIChild& ventana) {
    disponTodo(*this->caja);
    EXPECT_TRUE(seVe(ventana)) << "no se ve";
    EXPECT_TRUE(estaEncima(ventana)) << "queda bajo otra ventana";
    EXPECT_EQ(area()->getActiveChild(), &ventana) << "no es la ventana activa";
    EXPECT_GE(ventana.getX(), 0);
    EXPECT_GE(ventana.getY(), 0);
    EXPECT_LE(ventana.getX() + ventana.getWidth(), area()->getWidth()) << "sale por la derecha";
    EXPECT_LE(ventana.getY() + ventana.getHeight(), area()->getHeight()) << "sale por abajo";
  }

  // A work-window command: its window on screen; chosen again, the same
  // window and no other.
  void revisaVentana(const Comando& comando, const std::function<void()>& abre) {
    abre();
    FXMDIChild* ventana = ventanaAbierta(area(), comando.id);
    ASSERT_NE(ventana, nullptr) << "no abrió su ventana";
    revisaEnPantalla(*ventana);
    const size_t abiertas = this->ventanas().size();
    abre();
    EXPECT_EQ(this->ventanas().size(), abiertas);
    EXPECT_EQ(ventanaAbierta(area(), comando.id), ventana);
    this->cierraVentanas();
  }

  // A dialog command: one dialog, run over the main window, titled, whole
  // on the screen.
  void revisaDialogo(const std::function<void()>& abre) {
    int corridos = 0;
    this->respuestas.alEjecutar([this, &corridos](FXDialogBox& dialogo) -> FXuint {
      ++corridos;
      EXPECT_EQ(dialogo.getOwner(), this->caja);
      EXPECT_FALSE(dialogo.getTitle().empty()) << "sin título";
      dialogo.create();
      dialogo.show(PLACEMENT_SCREEN);
      EXPECT_TRUE(seVe(dialogo));
      EXPECT_LE(dialogo.getWidth(), dialogo.getRoot()->getWidth());
      EXPECT_LE(dialogo.getHeight(), dialogo.getRoot()->getHeight());
      dialogo.hide();
      return 0;
    });
    abre();
    EXPECT_EQ(corridos, 1);
  }

  // One row of the table, its command given as `abre` gives it.
  void revisaComando(const Comando& comando, const std::function<void()>& abre) {
    SCOPED_TRACE(comando.manejador);
    this->respuestas.cajas.clear();
    switch (comando.forma) {
      case Forma::Mdi:
        revisaVentana(comando, abre);
        break;
      case Forma::Modal:
        revisaDialogo(abre);
        break;
      case Forma::SoloVerifica:
        abre();
        EXPECT_TRUE(this->ventanas().empty());
        break;
      case Forma::Propia:
      case Forma::Documento:
        return;
    }
    EXPECT_EQ(this->cajas(), Cajas{});
  }

  // Every entry of every menu with the title of its menu, as a person
  // reads them.
  std::vector<std::pair<FXString, FXMenuCommand*>> entradasDeMenus() {
    std::vector<std::pair<FXString, FXMenuCommand*>> entradas;
    for (FXMenuTitle* titulo : todos<FXMenuTitle>(this->caja))
      for (FXMenuCommand* entrada : todos<FXMenuCommand>(titulo->getMenu()))
        entradas.emplace_back(titulo->getText(), entrada);
    return entradas;
  }

  // Every row of the table but the program's own handlers, which the
  // program's test checks by their effect: each from its menu entry, found
  // by the menu's title and the entry's caption, and the rows no menu
  // offers by their hot key.
  void revisaTabla(const std::vector<Comando>& tabla) {
    std::vector<FXSelector> vistos;
    for (const auto& [titulo, entrada] : entradasDeMenus()) {
      const FXString rotulo = entrada->getText();
      SCOPED_TRACE(std::string(titulo.text()) + " › " + rotulo.text());
      const auto fila =
          std::find_if(tabla.begin(), tabla.end(), [&entrada = entrada, this](const Comando& c) {
            return entrada->getTarget() == this->caja && entrada->getSelector() == c.id;
          });
      if (fila == tabla.end()) continue;
      vistos.push_back(fila->id);
      revisaComando(*fila, [this, &titulo = titulo, &rotulo] { menu(titulo.text(), rotulo.text()); });
    }
    for (const Comando& comando : tabla)
      if (std::find(vistos.begin(), vistos.end(), comando.id) == vistos.end())
        revisaComando(comando, [this, &comando] { this->pulsa(comando.id); });
  }
};

#endif
