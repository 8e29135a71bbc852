#ifndef TESTS_SUPPORT_CAPTURA_H
#define TESTS_SUPPORT_CAPTURA_H

#include <fx.h>

#include <string>

// Writes a PNG of a window to the folder named by COOP_CAPTURAS, so a person
// can look at a window the way the tests build it. scripts/capturas takes
// one of every window the layout test opens. The window is created and
// shown if it is not yet, and painted before the picture is taken
// (ImageMagick `import`, run without a shell). Without the variable it does
// nothing. Returns the file written, or "" when none was.
std::string capturaVentana(FXWindow& ventana, const std::string& png);

#endif
