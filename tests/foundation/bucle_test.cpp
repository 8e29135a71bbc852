/*
 * Checks that an exception escaping a FOX message handler ends as one error box and leaves the
 * event loop running. Two timeouts on the same object drive it: the first throws inside a
 * transaction, the second sets the flag the test waits for.
 */
#include <fx.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "foundation/dialogos.h"
#include "foundation/engine.h"
#include "support/ventanas.h"

namespace {

// A handler that fails the way a record does on bad input, inside a
// transaction it never confirms, and one that runs after it.
class Manejador : public FXObject {
  FXDECLARE(Manejador)
public:
  enum { ID_FALLA = 1, ID_SIGUE };
  long onFalla(FXObject*, FXSelector, void*) {
    Transaccion transaccion;
    throw ErrorTexto("La descripción contiene caracteres no válidos");
  }
  long onSigue(FXObject*, FXSelector, void*) {
    siguio = true;
    return 1;
  }
  bool siguio = false;
};

FXDEFMAP(Manejador)
ManejadorMap[] = {
    FXMAPFUNC(SEL_TIMEOUT, Manejador::ID_FALLA, Manejador::onFalla),
    FXMAPFUNC(SEL_TIMEOUT, Manejador::ID_SIGUE, Manejador::onSigue),
};
FXIMPLEMENT(Manejador, FXObject, ManejadorMap, ARRAYNUMBER(ManejadorMap))

using BucleTest = VentanaTest;

TEST_F(BucleTest, UnaFallaQueNadieAtrapoSeMuestraYElProgramaSigue) {
  Manejador manejador;
  app.addTimeout(&manejador, Manejador::ID_FALLA, 1);
  app.addTimeout(&manejador, Manejador::ID_SIGUE, 20);
  // Events are taken without blocking and the tries are bounded, 500 pauses of 2 ms or about a
  // second, so a loop that stopped delivering fails the test instead of hanging it.
  for (int i = 0; i < 500 && !manejador.siguio; ++i) {
    app.runOneEvent(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(manejador.siguio);
  // Level 0 shows that unwinding the handler closed the transaction it had opened.
  EXPECT_EQ(Engine::nivel(), 0);
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].tipo, TipoCaja::Error);
  EXPECT_EQ(respuestas.cajas[0].titulo, "Error en Validación");
  EXPECT_EQ(respuestas.cajas[0].texto, "La descripción contiene caracteres no válidos");
}

}  // namespace
