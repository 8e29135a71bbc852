/*
 * Builds the application the window tests share, and finds and drives widgets by walking the
 * window tree from a given root.
 */
#include "support/ventanas.h"

#include "foundation/dialogos.h"

FXApp& aplicacionPruebas() {
  // Built on the first call and kept through a pointer, so no destructor runs at exit. The
  // arguments are static so that they outlive init.
  static FXApp* app = [] {
    static int argc = 1;
    static char nombre[] = "pruebas";
    static char* argv[] = {nombre, nullptr};
    FXApp* nueva = new Aplicacion("brisel", "Velmora");
    nueva->init(argc, argv);
    nueva->create();
    return nueva;
  }();
  return *app;
}

namespace detalle {

// Depth first; stops as soon as `visita` answers false.
static bool recorreHijos(const FXWindow* raiz, const std::function<bool(FXWindow*)>& visita) {
  for (FXWindow* w = raiz->getFirst(); w; w = w->getNext()) {
    if (!visita(w)) return false;
    FXPopup* menu = nullptr;
    if (auto* titulo = dynamic_cast<FXMenuTitle*>(w)) menu = titulo->getMenu();
    if (auto* cascada = dynamic_cast<FXMenuCascade*>(w)) menu = cascada->getMenu();
    // The pane is visited before its contents, and a false from any depth ends the whole walk.
    if (menu && (!visita(menu) || !recorreHijos(menu, visita))) return false;
    if (!recorreHijos(w, visita)) return false;
  }
  return true;
}

void recorre(const FXWindow* raiz, const std::function<bool(FXWindow*)>& visita) {
  // A null root visits nothing, so a search from it finds nothing.
  if (raiz) recorreHijos(raiz, visita);
}

}  // namespace detalle

FXLabel* etiquetaQueEmpiezaCon(const FXWindow* ventana, const char* inicio) {
  return busca<FXLabel>(ventana,
                        [inicio](FXLabel* l) { return l->getText().left(std::strlen(inicio)) == inicio; });
}

void teclea(FXTextField* campo, const char* texto) {
  campo->setText(texto);
  // Setting the text does not notify by default, so the command is sent by hand with the field's
  // own selector. The field must have a target.
  campo->getTarget()->handle(campo, FXSEL(SEL_COMMAND, campo->getSelector()), const_cast<char*>(texto));
}

void teclea(const FXWindow* ventana, const char* etiqueta, const char* texto) {
  FXTextField* campo = campoDe(ventana, etiqueta);
  if (!campo) {
    ADD_FAILURE() << "no hay campo " << etiqueta;
    return;
  }
  teclea(campo, texto);
}

std::string muestra(const FXWindow* ventana, const char* etiqueta) {
  ventana->getApp()->forceRefresh();
  FXTextField* campo = campoDe(ventana, etiqueta);
  // A missing field yields this text, so a comparison with the expected value fails and shows why.
  return campo ? campo->getText().text() : "(no hay campo)";
}
