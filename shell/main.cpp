#include <fx.h>

#include <cstdio>

#include "foundation/engine.h"
#include "shell/caja.h"

int main(int argc, char** argv) {
  try {
    FXApp application("brisel", "Velmora");
    application.init(argc, argv);
    new Caja(&application);
    application.create();
    return application.run();
  } catch (const ErrorTexto& e) {
    // An error no window caught ends the program.
    std::printf("%s\n", e.what());
    return 0;
  }
}
