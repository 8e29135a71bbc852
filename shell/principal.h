#ifndef SHELL_PRINCIPAL_H
#define SHELL_PRINCIPAL_H

#include <fx.h>

#include <vector>

#include "shell/comandos.h"

// What the main windows of both programs share: the menu bar and tool bar
// docked at the top, the status bar with the connection line and the clock,
// the work area, the login at start-up, and the commands run from the
// program's command table. Each program's `Caja` adds its menus and binds
// its own ids (clock and table range included) to these handlers.
class VentanaPrincipal : public FXMainWindow {
  FXDECLARE_ABSTRACT(VentanaPrincipal)

public:
  ~VentanaPrincipal() override;
  VentanaPrincipal(const VentanaPrincipal&) = delete;
  VentanaPrincipal& operator=(const VentanaPrincipal&) = delete;

  void create() override;
  // Writes the connection line from the settings.
  void readRegistry();

  // Clock.
  long onClock(FXObject*, FXSelector, void*);
  // Connection and program.
  long onCmdConectar(FXObject*, FXSelector, void*);
  long onCmdDesconectar(FXObject*, FXSelector, void*);
  long onCmdAbout(FXObject*, FXSelector, void*);
  // Every other command: its row of the command table says what it does.
  long onCmdComando(FXObject*, FXSelector, void*);

  // The ids both programs give these commands.
  enum { ID_ABOUT = FXMainWindow::ID_LAST, ID_CONECTAR, ID_DESCONECTAR, ID_LAST };

protected:
  VentanaPrincipal() = default;
  // `ancho` x `alto` is the size at the first start; later starts take the
  // size the window had when the program ended.
  VentanaPrincipal(FXApp* app, FXint ancho, FXint alto, FXSelector idReloj,
                   const std::vector<Comando>& comandos);

  FXIcon* icono(const char** imagen);
  FXMenuPane* menu(const char* titulo, FXuint opciones = 0);
  FXMenuPane* cascada(FXMenuPane* padre, const char* titulo);
  void comando(FXMenuPane* pane, const char* texto, FXSelector id, const char** imagen = nullptr);
  // The controls of a maximised work window: its menu on the left, close,
  // restore and minimise at the right end of the menu bar.
  void botonesVentanaActiva();

  FXToolBar* barraHerramientas() const { return toolbar; }

private:
  void construyeBarraEstado();
  void ejecutaLogin();
  void guardaTamanio();
  void ejecuta(const Comando& comando);
  void abreDialogo(const Comando& comando);
  void abreVentana(const Comando& comando);
  void avisaExcluida(const Comando& comando);
  void abreDocumento(const Comando& comando);

  FXSelector idReloj = 0;
  const std::vector<Comando>* tabla = nullptr;
  FXMDIClient* mdiclient = nullptr;
  FXMDIMenu* mdimenu = nullptr;
  FXToolBarShell* dragshellMenu = nullptr;
  FXMenuBar* menubar = nullptr;
  FXToolBarShell* dragshellHerramientas = nullptr;
  FXToolBar* toolbar = nullptr;
  FXStatusBar* statusbar = nullptr;
  FXTextField* reloj = nullptr;
  FXLabel* lineaConexion = nullptr;
  std::vector<FXMenuPane*> panes;
  std::vector<FXIcon*> iconos;
};

#endif
