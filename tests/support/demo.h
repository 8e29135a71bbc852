#ifndef TESTS_SUPPORT_DEMO_H
#define TESTS_SUPPORT_DEMO_H

#include <initializer_list>
#include <string>

#include "support/basedatos.h"

// The demo of branch 0001, loaded with the branch first on the path as the
// demo's loader does.
class DemoSucursalTest : public BaseDatosTest {
protected:
  void SetUp() override {
    BaseDatosTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(
        "insert into public.sucursales (sucid, nombre, servidor, basedatos, esquema, posicion) values "
        "('0001', 'Centro', '', current_database(), 'centro', 0)");
    ejecuta(std::string("set search_path to ") + esquema() + ", public");
  }
  // The demo files given ("db/demo/10-shell.sql", ...), in that order.
  void cargaDemo(std::initializer_list<const char*> archivos) const {
    for (const char* archivo : archivos) ejecutaArchivo(archivo);
  }
};

#endif
