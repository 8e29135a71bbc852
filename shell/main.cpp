#include <fx.h>

#include <cstdio>

#include "foundation/dialogos.h"
#include "foundation/engine.h"
#include "shell/caja.h"

int main(int argc, char** argv) {
  try {
    Aplicacion application("brisel", "Velmora");
    application.init(argc, argv);
    new Caja(&application);
    application.create();
    return application.run();
  } catch (const ErrorTexto& e) {
    // A failure before the main window is up ends the program.
    std::printf("%s\n", e.what());
    return 0;
  }
}
