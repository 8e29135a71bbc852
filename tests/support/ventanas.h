#ifndef TESTS_SUPPORT_VENTANAS_H
#define TESTS_SUPPORT_VENTANAS_H

#include <fx.h>
#include <gtest/gtest.h>

#include "support/respondedor.h"

// The one toolkit application of a test program, opened on the Xvfb display
// that scripts/test starts.
FXApp& aplicacionPruebas();

// A window test: the application is up and every box is answered by script.
class VentanaTest : public ::testing::Test {
protected:
  FXApp& app = aplicacionPruebas();
  RespondedorGuionado respuestas;
};

#endif
