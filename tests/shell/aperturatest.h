#ifndef TESTS_SHELL_APERTURATEST_H
#define TESTS_SHELL_APERTURATEST_H

#include <fx.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cajatest.h"
#include "shell/comandos.h"
#include "support/disposicion.h"
#include "support/pantalla.h"

// A program's commands opened as a user opens them: the menu entry (a
// command without one is sent to the main window as its hot key would) on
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
  void revisaVentana(const Comando& comando) {
    elige(comando.id);
    FXMDIChild* ventana = ventanaAbierta(area(), comando.id);
    ASSERT_NE(ventana, nullptr) << "no abrió su ventana";
    revisaEnPantalla(*ventana);
    const size_t abiertas = this->ventanas().size();
    elige(comando.id);
    EXPECT_EQ(this->ventanas().size(), abiertas);
    EXPECT_EQ(ventanaAbierta(area(), comando.id), ventana);
    this->cierraVentanas();
  }

  // A dialog command: one dialog, run over the main window, titled, whole
  // on the screen.
  void revisaDialogo(const Comando& comando) {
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
    elige(comando.id);
    EXPECT_EQ(corridos, 1);
  }

  // Every row of the table but the program's own handlers, which the
  // program's test checks by their effect.
  void revisaTabla(const std::vector<Comando>& tabla) {
    for (const Comando& comando : tabla) {
      SCOPED_TRACE(comando.manejador);
      this->respuestas.cajas.clear();
      switch (comando.forma) {
        case Forma::Mdi:
          revisaVentana(comando);
          break;
        case Forma::Modal:
          revisaDialogo(comando);
          break;
        case Forma::SoloVerifica:
          elige(comando.id);
          EXPECT_TRUE(this->ventanas().empty());
          break;
        case Forma::Propia:
        case Forma::Documento:
          continue;
      }
      EXPECT_EQ(this->cajas(), Cajas{});
    }
  }
};

#endif
