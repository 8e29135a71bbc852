#include "support/ventanas.h"

FXApp& aplicacionPruebas() {
  static FXApp* app = [] {
    static int argc = 1;
    static char nombre[] = "pruebas";
    static char* argv[] = {nombre, nullptr};
    FXApp* nueva = new FXApp("brisel", "Velmora");
    nueva->init(argc, argv);
    nueva->create();
    return nueva;
  }();
  return *app;
}
