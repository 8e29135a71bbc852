#ifndef TESTS_SHELL_CAJATEST_H
#define TESTS_SHELL_CAJATEST_H

#include <string>
#include <utility>
#include <vector>

#include "foundation/conexiones.h"
#include "sesiontest.h"
#include "shell/caja.h"
#include "shell/wlogin.h"

// The main window of a test user (either program's): built, created and
// logged in (or with the login cancelled), on the test's own database.
template <class VentanaCaja>
class CajaTestDe : public SesionTest {
protected:
  void TearDown() override {
    cierraVentanas();
    delete caja;
    SesionTest::TearDown();
  }
  // Starts the main window; its login is answered with the password given,
  // or cancelled when there is none.
  void inicia(const std::string& usuario, const char* clave) {
    ajuste("user", usuario);
    respondeIngreso(clave);
    caja = new VentanaCaja(&app);
    caja->create();
  }
  // The next login dialog gets this password, or is cancelled without one.
  void respondeIngreso(const char* clave) {
    respuestas.alEjecutar([clave](FXDialogBox& dialogo) -> FXuint {
      if (!clave) return 0;
      dialogo.create();
      campoDe(&dialogo, "Password:")->setText(clave);
      dialogo.handle(&dialogo, FXSEL(SEL_COMMAND, Login_Window::ID_ACEPTAR), nullptr);
      return IsConectado;
    });
  }
  // Caption and text of each box shown so far.
  using Cajas = std::vector<std::pair<std::string, std::string>>;
  Cajas cajas() const {
    Cajas mostradas;
    for (const CajaMostrada& caja : respuestas.cajas) mostradas.emplace_back(caja.titulo, caja.texto);
    return mostradas;
  }
  std::string lineaConexion() {
    FXLabel* linea = etiquetaQueEmpiezaCon(caja, "Usuario:");
    return linea ? linea->getText().text() : "";
  }
  void pulsa(FXSelector id) { caja->handle(caja, FXSEL(SEL_COMMAND, id), nullptr); }

  // A logged-in user holding exactly the module keys given.
  void ingresaCon(const std::vector<std::string>& claves) {
    usuario = creaUsuario("u");
    otorga(claves);
    inicia(usuario, kClave);
    ASSERT_TRUE(IsConectado);
    respuestas.cajas.clear();  // the login's own boxes
  }
  void otorga(const std::vector<std::string>& claves) {
    ejecutaAdmin("delete from permisomodulo");
    for (const std::string& clave : claves) {
      ejecutaAdmin("insert into modulo values ('" + clave + "', '') on conflict do nothing");
      ejecutaAdmin("insert into permisomodulo (clavemodulo, usuarioid, permiso) values ('" + clave + "', '" +
                   usuario + "', 'S')");
    }
  }
  // The work windows open in the main window's MDI area.
  std::vector<FXMDIChild*> ventanas() { return todos<FXMDIChild>(busca<FXMDIClient>(caja)); }
  void cierraVentanas() {
    if (!caja) return;
    for (FXMDIChild* ventana : ventanas())
      ventana->handle(ventana, FXSEL(SEL_COMMAND, FXMDIChild::ID_MDI_CLOSE), nullptr);
  }

  VentanaCaja* caja = nullptr;
  std::string usuario;
};

using CajaTest = CajaTestDe<Caja>;

#endif
