#ifndef TESTS_MEMBERS_VENTANASOLICITUD_H
#define TESTS_MEMBERS_VENTANASOLICITUD_H

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "catalog/catalogo.h"
#include "catalog/grupos.h"
#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"
#include "foundation/wcalendar.h"
#include "members/bloquedomicilio.h"
#include "support/basedatos.h"
#include "support/empresa.h"
#include "support/ventanas.h"

// The demo's addresses, occupations and groups, two member types, the
// branch id and a user who may generate members; every box is answered by
// script, and a folder of its own holds what the stand-in browser is handed.
class VentanaSolicitudTest : public BaseDatosTest {
protected:
  using Cajas = std::vector<std::pair<std::string, std::string>>;

  void SetUp() override {
    BaseDatosTest::SetUp();
    if (HasFatalFailure()) return;
    ejecutaArchivo("db/demo/20-catalog.sql");
    ejecutaArchivo("db/demo/45-grupos.sql");
    ejecuta(
        "insert into tiposocio (tiposocioid, descritiposocio) values ('01', 'Ahorrador'), ('02', 'Menor')");
    ejecuta("insert into empresa (empresaid, sucid, nombrecaja) values (1, '0001', " + nombreCajaSql() + ")");
    // The logged-in user (the program's role, where the area runs as one)
    // starts without the module that generates members.
    if (rolActual.empty()) copiaCampo(glogin, "cajera");
    ejecuta(
        "insert into modulo (clavemodulo, descripcionmodulo) values ('AUSOCIO', 'Alta de socio') on conflict "
        "do nothing;"
        "delete from permisomodulo where clavemodulo = 'AUSOCIO' and usuarioid = '" +
        std::string(glogin) + "'");
    Catalogo::LoadEstadosMex();
    Catalogo::LoadTipoAsentamientos();
    Catalogo::LoadGrupos();
    Catalogo::LoadOcupaciones();
    copiaCampo(gsucid, "0001");
    copiaCampo(gclientesocio, "Socio:");
    copiaCampo(gHost, "docs.caja");
    copiaCampo(gPort, "8080");
    char plantilla[] = "/tmp/coop-solicitud-XXXXXX";
    dir = mkdtemp(plantilla);
    setenv("STANDIN_LOG", (dir + "/bitacora").c_str(), 1);
    // The application's pictures are shown from files in TMPDIR: a folder
    // of the test's own, not the /tmp every test shares.
    setenv("TMPDIR", dir.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("STANDIN_LOG");
    unsetenv("TMPDIR");
    if (!dir.empty()) std::system(("rm -rf " + dir).c_str());
    BaseDatosTest::TearDown();
  }

  void permiteGenerarSocio() {
    ejecuta("insert into permisomodulo (clavemodulo, usuarioid, permiso) values ('AUSOCIO', '" +
            std::string(glogin) + "', 'S')");
  }

  // Caption and text of each box shown since the last call.
  Cajas cajas() {
    Cajas mostradas;
    for (const CajaMostrada& caja : respuestas.cajas) mostradas.emplace_back(caja.titulo, caja.texto);
    respuestas.cajas.clear();
    return mostradas;
  }

  // The lines the stand-in programs logged, waiting a little for them.
  std::vector<std::string> bitacora(size_t esperadas) const {
    std::vector<std::string> lineas;
    for (int i = 0; i < 100 && lineas.size() < esperadas; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      lineas.clear();
      std::ifstream archivo(dir + "/bitacora");
      for (std::string l; std::getline(archivo, l);) lineas.push_back(l);
    }
    return lineas;
  }

  // As a user does: type, pick, press.
  static void elige(FXComboBox* lista, int posicion) { lista->setCurrentItem(posicion, true); }
  static void pulsa(FXObject* destino, FXSelector id) {
    destino->handle(destino, FXSEL(SEL_COMMAND, id), nullptr);
  }
  // The one neighbourhood of postal code 45010 (Zapopan), found by its code
  // and picked, and a street and phone, in the window's address block.
  static void llenaDomicilio(FXWindow* ventana) {
    campoDe(ventana, "          C.P.:")->setText("45010");
    pulsa(busca<BloqueDomicilio>(ventana), BloqueDomicilio::ID_CP);
    elige(campoDe<FXComboBox>(ventana, "  Colonia:"), 0);
    campoDe(ventana, "        Calle:")->setText("Av. Patria");
    campoDe(ventana, "    Telefono:")->setText("33 3615 0000");
  }
  // The calendar answers with the date given.
  void calendarioDa(const date& fecha) {
    respuestas.alEjecutar([fecha](FXDialogBox&) -> FXuint {
      gFecha = fecha;
      return 1;
    });
  }

  FXApp& app = aplicacionPruebas();
  RespondedorGuionado respuestas;
  std::string dir;
};

#endif
