#include <fx.h>

#include <cstdio>

#include "admin/caja.h"
#include "foundation/dialogos.h"
#include "foundation/engine.h"
#include "foundation/programa.h"

int main(int argc, char** argv) {
  fijaPrograma(Programa::admin);
  try {
    Aplicacion application("brisel", "Velmora");
    application.init(argc, argv);
    new admin::Caja(&application);
    application.create();
    return application.run();
  } catch (const ErrorTexto& e) {
    // A failure before the main window is up ends the program.
    std::printf("%s\n", e.what());
    return 0;
  }
}
