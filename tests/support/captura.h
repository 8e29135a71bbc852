#ifndef TESTS_SUPPORT_CAPTURA_H
#define TESTS_SUPPORT_CAPTURA_H

#include <fx.h>
#include <gtest/gtest.h>

#include <string>

// Writes a PNG of a window to the folder named by COOP_CAPTURAS, so a person
// can look at a window the way the tests build it:
//   COOP_CAPTURAS=/tmp/capturas scripts/test -R Calendario
// The window is created and shown if it is not yet, and painted before the
// picture is taken (ImageMagick `import`, run without a shell). Without the
// variable it does nothing. Returns the file written, or "" when none was.
std::string capturaVentana(FXWindow& ventana, const std::string& png);

bool capturasPedidas();

// A test that only takes pictures checks nothing: it runs when pictures are
// asked for, and is skipped otherwise rather than pass without a check.
#define SOLO_SI_SE_PIDEN_CAPTURAS() \
  if (capturasPedidas()) {          \
  } else                            \
    GTEST_SKIP() << "Solo toma capturas: defina COOP_CAPTURAS"

#endif
