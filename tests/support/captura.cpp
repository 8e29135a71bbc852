#include "support/captura.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xcomposite.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <thread>
#include <vector>

namespace {

// Lets the X server map the window and the toolkit answer its expose events.
void pinta(FXApp& app) {
  for (int i = 0; i < 10; ++i) {
    app.runWhileEvents();
    app.repaint();
    app.flush(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// Tests run side by side on one display, so another test's window may lie
// over this one: what it covered came out black. The window's top window is
// drawn off screen instead (the Composite extension keeps its picture
// whatever covers it), once: it is mapped again so that all of it is painted
// there. A second redirection by the same client is an X error.
void dibujaAparte(FXWindow& tope) {
  static std::set<FXID> aparte;
  auto* pantalla = static_cast<Display*>(tope.getApp()->getDisplay());
  int evento = 0, error = 0;
  if (!XCompositeQueryExtension(pantalla, &evento, &error) || !aparte.insert(tope.id()).second) return;
  tope.hide();
  XCompositeRedirectWindow(pantalla, tope.id(), CompositeRedirectAutomatic);
  tope.show();
}

// The server starts an off-screen picture with what the screen showed there
// (a dialog just closed over the window, say), and a window the toolkit
// leaves unpainted (a bare frame, the dialog itself) has no background of
// its own in the server: every window of the tree gets its colour as its
// background, is cleared to it and painted again, so no pixel of what lay
// over it stays.
void repintaTodo(FXWindow& ventana) {
  if (!ventana.id()) return;
  auto* pantalla = static_cast<Display*>(ventana.getApp()->getDisplay());
  XSetWindowBackground(pantalla, ventana.id(), ventana.getVisual()->getPixel(ventana.getBackColor()));
  XClearArea(pantalla, ventana.id(), 0, 0, 0, 0, True);
  ventana.update();
  for (FXWindow* hija = ventana.getFirst(); hija; hija = hija->getNext()) repintaTodo(*hija);
}

// The toolkit may hold a top window smaller than the server does (the
// teller's window, once a dialog over it was pictured, believed itself
// 419x96 inside its 957x474): it is told the server's size, so all of it is
// laid out and painted.
void tomaMedidaDelServidor(FXWindow& tope) {
  XWindowAttributes medida;
  if (!XGetWindowAttributes(static_cast<Display*>(tope.getApp()->getDisplay()), tope.id(), &medida)) return;
  if (medida.width != tope.getWidth() || medida.height != tope.getHeight())
    tope.resize(medida.width, medida.height);
}

// A work window in the MDI area is drawn only where its top window is laid
// out and large enough to hold it: the top window takes the screen and the
// work window is raised above its siblings.
void muestraEntera(FXWindow& ventana) {
  auto* tope = dynamic_cast<FXTopWindow*>(ventana.getShell());
  if (!tope) return;
  if (tope != &ventana) {
    FXWindow* raiz = ventana.getApp()->getRootWindow();
    tope->position(0, 0, raiz->getWidth(), raiz->getHeight());
    if (!tope->shown()) tope->show(PLACEMENT_DEFAULT);
    tope->layout();
    for (FXWindow* w = &ventana; w && w != tope; w = w->getParent()) w->layout();
    ventana.raise();
  }
  tomaMedidaDelServidor(*tope);
  dibujaAparte(*tope);
}

bool ejecuta(const std::vector<std::string>& argumentos) {
  const pid_t hijo = fork();
  if (hijo < 0) return false;
  if (hijo == 0) {
    std::vector<char*> argv;
    for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int estado = 0;
  waitpid(hijo, &estado, 0);
  return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

}  // namespace

std::string capturaVentana(FXWindow& ventana, const std::string& png) {
  const char* carpeta = std::getenv("COOP_CAPTURAS");
  if (!carpeta || !*carpeta) return "";
  mkdir(carpeta, 0755);

  FXApp& app = *ventana.getApp();
  if (!ventana.id()) ventana.create();
  if (!ventana.shown()) {
    FXTopWindow* tope = dynamic_cast<FXTopWindow*>(&ventana);
    if (tope) {
      tope->show(PLACEMENT_SCREEN);
    } else {
      ventana.show();
    }
  }
  muestraEntera(ventana);
  pinta(app);
  repintaTodo(*ventana.getShell());
  pinta(app);

  const std::string archivo = std::string(carpeta) + "/" + png;
  char xid[32];
  std::snprintf(xid, sizeof xid, "0x%lx", static_cast<unsigned long>(ventana.id()));
  return ejecuta({"import", "-window", xid, archivo}) ? archivo : "";
}
