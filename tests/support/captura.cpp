#include "support/captura.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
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
  pinta(app);

  const std::string archivo = std::string(carpeta) + "/" + png;
  char xid[32];
  std::snprintf(xid, sizeof xid, "0x%lx", static_cast<unsigned long>(ventana.id()));
  return ejecuta({"import", "-window", xid, archivo}) ? archivo : "";
}
