/*
 * Opens a users window as a test fixture and drives it as a person at the screen would. SetUp
 * loads the demo, logs in, grants the modules, sends the command and keeps in ventana the one
 * window that opens. The helpers then find controls by caption or type and hand the window its
 * messages directly. The base fixture is a template parameter, so its members have to be reached
 * through this->.
 */
#ifndef TESTS_SHELL_USUARIOTEST_H
#define TESTS_SHELL_USUARIOTEST_H

#include <string>

#include "accounting/wbusqueda.h"
#include "members/bloquedomicilio.h"
#include "shell/wusuario.h"

// Either program's users window over the demo's modules, places, chart and
// two users (gerente and cajero), opened through `comando` by a user who
// holds module 0206 and every other: an administrator grants only modules
// it holds.
template <class CajaDelPrograma, class Ventana, FXSelector comando>
class UsuarioVentanaTestDe : public CajaDelPrograma {
protected:
  void SetUp() override {
    CajaDelPrograma::SetUp();
    if (this->HasFatalFailure()) return;
    for (const char* demo : {"db/demo/10-shell.sql", "db/demo/20-catalog.sql", "db/demo/25-usuarios.sql",
                             "db/demo/30-cuentas.sql"})
      this->ejecutaArchivo(demo);
    this->ingresaCon({"0206"});
    // The login already holds 0206, and the conflict clause passes over that row while the other
    // modules are added.
    this->ejecutaAdmin("insert into permisomodulo (clavemodulo, usuarioid, permiso) select clavemodulo, '" +
                       this->usuario + "', 'S' from modulo on conflict do nothing");
    this->pulsa(comando);
    ASSERT_EQ(this->ventanas().size(), 1u);
    ventana = dynamic_cast<Ventana*>(this->ventanas()[0]);
    ASSERT_NE(ventana, nullptr);
  }

  void manda(FXSelector id) { ventana->handle(ventana, FXSEL(SEL_COMMAND, id), nullptr); }
  FXTextField* campo(const char* titulo) {
    FXTextField* f = campoDe(ventana, titulo);
    EXPECT_NE(f, nullptr) << titulo;
    return f;
  }
  FXComboBox* combo(const char* titulo) { return campoDe<FXComboBox>(ventana, titulo); }
  // The true makes FOX notify the target, so the window reacts as it would to a person's choice.
  static void elige(FXComboBox* c, int posicion) { c->setCurrentItem(posicion, true); }
  FXTable* tabla() { return busca<FXTable>(ventana); }
  void dobleClic(int fila) {
    // The message carries no data, so the row has to be made current first.
    tabla()->setCurrentItem(fila, 1);
    ventana->handle(tabla(), FXSEL(SEL_DOUBLECLICKED, Usuario_Window::ID_PERMISO), nullptr);
  }
  void buscaCP(const char* cp) {
    // In FOX, setText alone sends no command, so the look-up is triggered by hand afterwards.
    campo("          C.P.:")->setText(cp);
    auto* bloque = busca<BloqueDomicilio>(ventana);
    bloque->handle(bloque, FXSEL(SEL_COMMAND, BloqueDomicilio::ID_CP), nullptr);
  }
  // The account list shares its cell with the search button.
  void eligeCuenta() {
    auto* celda = campoDe<FXHorizontalFrame>(ventana, "Cta. Caja:");
    elige(dynamic_cast<FXComboBox*>(celda->getFirst()), FindCuenta("1-01-01-02-00-00-00"));
  }
  // Everything a new user needs, as a user types it.
  void llenaNuevo(const char* login) {
    manda(Usuario_Window::ID_NUEVO);
    campo("Login:")->setText(login);
    elige(combo("Tipo:"), 2);  // Cajero
    campo("Email:")->setText("ana@orvanta.mx");
    campo("Apellidos:")->setText("Lopez");
    campo("  Nombre: ")->setText("Ana");
    buscaCP("68000");
    campo("        Calle:")->setText("Reforma");
    campo("Serie:")->setText("AN");
    eligeCuenta();
  }
  void guarda() {
    // The answer is queued first because the question is asked while the command is still being
    // handled.
    this->respuestas.respondeSi();
    manda(Usuario_Window::ID_ACEPTAR);
  }
  std::string conteos() {
    return this->consulta(
        "select concat_ws('/', (select count(*) from usuario), (select count(*) from sujeto), "
        "(select count(*) from domicilio), (select count(*) from permisomodulo), "
        "(select count(*) from parametros))");
  }

  Ventana* ventana = nullptr;
};

#endif
