#ifndef SHELL_WLOGIN_H
#define SHELL_WLOGIN_H

#include <fx.h>

#include <string>
#include <vector>

#include "foundation/conexion.h"

struct PasosIngreso;

// The login dialog: the database user and password, and the workstation's
// connection values kept in the settings section "SETTINGS".
class Login_Window : public FXDialogBox {
  FXDECLARE(Login_Window)

public:
  explicit Login_Window(FXWindow* owner);
  ~Login_Window() override;
  void create() override;
  Login_Window(const Login_Window&) = delete;
  Login_Window& operator=(const Login_Window&) = delete;

  void readRegistry();
  void writeRegistry();
  // Failed attempts of one user name since the program started, or since
  // that user's last login.
  int intentosFallidos(const FXString& usuario) const;

  long onCmdAceptar(FXObject*, FXSelector, void*);
  long onCmdConfigurar(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_ACEPTAR = FXDialogBox::ID_LAST, ID_CONFIGURAR, ID_QUIT, ID_LAST };

protected:
  Login_Window() = default;

private:
  FXTextField* fila(FXMatrix* m, FXIcon* icono, const char* titulo, int columnas, FXObject* destino,
                    FXSelector mensaje, FXuint opciones);
  Servidor servidor() const;
  PasosIngreso pasosDelIngreso();
  void bloquea();
  void anotaFalla(const std::string& mensaje, const std::string& error, const char* traza);

  FXString user;
  FXString branch;
  FXString server;
  FXString port;
  FXString database;
  FXString userdb;
  FXDataTarget userTarget;
  FXDataTarget branchTarget;
  FXDataTarget serverTarget;
  FXDataTarget portTarget;
  FXDataTarget databaseTarget;

  FXIcon* iconoLogin = nullptr;
  FXIcon* iconoSucursal = nullptr;
  FXIcon* iconoAceptar = nullptr;
  FXIcon* iconoCerrar = nullptr;
  std::vector<FXLabel*> titulos;
  FXTextField* password = nullptr;
  FXGroupBox* opciones = nullptr;
  FXButton* botonOpciones = nullptr;
  int opcionesVisibles = 0;
};

#endif
