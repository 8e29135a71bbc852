#ifndef TESTS_ADMIN_ADMINTEST_H
#define TESTS_ADMIN_ADMINTEST_H

#include <algorithm>
#include <string>
#include <vector>

#include "admin/caja.h"
#include "catalog/cargacatalogo.h"
#include "foundation/programa.h"
#include "shell/cajatest.h"

// A test of the administration client: the shared code runs as `admin`
// does, and the tellers' program is back when the test ends.
class AdminTest : public SesionTest {
protected:
  void SetUp() override {
    fijaPrograma(Programa::admin);
    SesionTest::SetUp();
  }
  void TearDown() override {
    SesionTest::TearDown();
    Catalogo::setLoad(false);
    fijaPrograma(Programa::cordala);
  }
};

// The administration client's main window of a test user.
class CajaAdminTest : public CajaTestDe<admin::Caja> {
protected:
  void SetUp() override {
    fijaPrograma(Programa::admin);
    CajaTestDe<admin::Caja>::SetUp();
  }
  void TearDown() override {
    CajaTestDe<admin::Caja>::TearDown();
    Catalogo::setLoad(false);
    fijaPrograma(Programa::cordala);
  }
};

// Whether any of the statements holds the text.
inline bool contiene(const std::vector<std::string>& sentencias, const std::string& parte) {
  return std::any_of(sentencias.begin(), sentencias.end(),
                     [&parte](const std::string& s) { return s.find(parte) != std::string::npos; });
}

#endif
