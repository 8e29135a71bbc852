#include <fx.h>
#include <gtest/gtest.h>

#include "foundation/dialogos.h"
#include "foundation/engine.h"
#include "support/ventanas.h"

namespace {

// A handler that fails the way a record does on bad input, inside a
// transaction it never ends, and one that closes the program.
class Manejador : public FXObject {
  FXDECLARE(Manejador)
public:
  enum { ID_FALLA = 1, ID_TERMINA };
  long onFalla(FXObject*, FXSelector, void*) {
    Engine::BeginTransaction();
    throw ErrorTexto("La descripción contiene caracteres no válidos");
  }
  long onTermina(FXObject*, FXSelector, void*) {
    getApp()->exit(7);
    return 1;
  }

private:
  FXApp* getApp() const { return FXApp::instance(); }
};

FXDEFMAP(Manejador)
ManejadorMap[] = {
    FXMAPFUNC(SEL_TIMEOUT, Manejador::ID_FALLA, Manejador::onFalla),
    FXMAPFUNC(SEL_TIMEOUT, Manejador::ID_TERMINA, Manejador::onTermina),
};
FXIMPLEMENT(Manejador, FXObject, ManejadorMap, ARRAYNUMBER(ManejadorMap))

using BucleTest = VentanaTest;

TEST_F(BucleTest, UnaFallaQueNadieAtrapoSeMuestraYElProgramaSigue) {
  Manejador manejador;
  app.addTimeout(&manejador, Manejador::ID_FALLA, 1);
  app.addTimeout(&manejador, Manejador::ID_TERMINA, 50);
  EXPECT_EQ(ejecutaAplicacion(app), 7);
  EXPECT_EQ(Engine::miTransactionCount, 0);
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].tipo, TipoCaja::Error);
  EXPECT_EQ(respuestas.cajas[0].titulo, "Error en Validación");
  EXPECT_EQ(respuestas.cajas[0].texto, "La descripción contiene caracteres no válidos");
}

}  // namespace
