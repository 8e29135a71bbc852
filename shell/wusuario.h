#ifndef SHELL_WUSUARIO_H
#define SHELL_WUSUARIO_H

#include <fx.h>

#include <vector>

#include "shell/usuario.h"

class BloqueDomicilio;
class cFecha;

// The user being edited: one for the whole run, with its person, address,
// parameters and, in cUsuario::Permisos, its module permissions.
extern cUsuario usuario;

// The users: their list, and one user's identification, person, address,
// module permissions and parameters on four tabs. The administration
// client's variant builds on it: it adds its widgets between the protected
// constructor and completa(), and plugs its own checks and insert in.
class Usuario_Window : public FXMDIChild {
  FXDECLARE(Usuario_Window)

public:
  Usuario_Window(FXMDIClient* area, FXMDIMenu* menu);
  ~Usuario_Window() override;
  Usuario_Window(const Usuario_Window&) = delete;
  Usuario_Window& operator=(const Usuario_Window&) = delete;

  // The user list and the boss list, from the catalog.
  void Load();
  // `usuario` to the window, and the window to `usuario`.
  void Read();
  void Update();
  // An empty form, with every module denied, for a new user.
  void Clear();

  // Positions in the catalog's lists; 0 when absent.
  static int FindTipoUsuario(const char* tipo);
  static int FindUsuario(const char* login);

  // Commands.
  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdFind(FXObject*, FXSelector, void*);
  long onCmdClear(FXObject*, FXSelector, void*);
  long onCmdBorrar(FXObject*, FXSelector, void*);
  long onCmdUsuario(FXObject*, FXSelector, void*);
  // Choices of the lists and the permission table.
  long onCmdTipoUsuario(FXObject*, FXSelector, void*);
  long onCmdDepende(FXObject*, FXSelector, void*);
  long onCmdCuenta(FXObject*, FXSelector, void*);
  long onCmdBusqueda(FXObject*, FXSelector, void*);
  long onCmdEditPermiso(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_ACEPTAR = FXMDIChild::ID_LAST,
    ID_BUSCAR,
    ID_NUEVO,
    ID_BORRAR,
    ID_USUARIO,
    ID_TIPOUSUARIO,
    ID_DEPENDE,
    ID_PESTANAS,
    ID_CUENTA,
    ID_BUSQUEDA,
    ID_PERMISO,
    ID_SENAL,
    ID_LAST
  };

  static constexpr int kBandera = 4;

protected:
  Usuario_Window() = default;
  // Builds the widgets; completa() loads them and opens the window.
  Usuario_Window(FXMDIClient* area, FXMDIMenu* menu, const char* titulo);
  void completa();

  // The variant's own checks before the question (false: refused, already
  // told), its insert of a new user and its save of an existing one, and
  // what the window says once either is stored.
  virtual bool revisaFormulario() { return true; }
  virtual void alta() { usuario.AddNew(); }
  virtual void cambia() { usuario.Update(); }
  virtual FXString hecho() const { return "Transacción exitosa"; }

  // Where a variant adds its widgets: the tabs, the command buttons and the
  // cell that holds the birth-date field.
  FXTabBook* pestanas = nullptr;
  FXComposite* botonera = nullptr;
  FXComposite* celdaFecha = nullptr;
  cFecha* fechaNacimiento = nullptr;
  FXTextField* paterno = nullptr;
  FXTextField* materno = nullptr;
  FXTextField* nombre = nullptr;
  FXTextField* rfc = nullptr;
  FXTextField* curp = nullptr;
  FXTextField* edad = nullptr;
  std::vector<FXIcon*> iconos;

private:
  void construyeIdentificacion(FXComposite* marco);
  void construyeDatosGenerales(FXTabBook* pestanas);
  void construyePermisos(FXTabBook* pestanas);
  void construyeParametros(FXTabBook* pestanas);
  FXButton* boton(const char* texto, const char** imagen, FXSelector id, FXuint opciones = 0);
  void muestraPermisos();
  // Finds the user of a login and shows it with its permissions.
  void buscaUsuario(const FXString& login);
  // Puts the window and `usuario` in the new-user mode.
  void nuevo();
  void eligeEnLista(const FXString& login);

  FXFoldingList* lista = nullptr;
  FXFoldingItem* raiz = nullptr;
  FXTextField* login = nullptr;
  FXComboBox* tipos = nullptr;
  FXComboBox* jefes = nullptr;
  FXTextField* email = nullptr;
  FXTextField* cola = nullptr;
  FXText* observaciones = nullptr;
  BloqueDomicilio* domicilio = nullptr;
  FXTable* permisos = nullptr;
  FXTextField* serie = nullptr;
  FXComboBox* cuentas = nullptr;
  FXTextField* impresoraCaja = nullptr;
  FXTextField* impresoraReporte = nullptr;
  FXCheckButton* laser = nullptr;
  FXTextField* socio = nullptr;
  FXFont* fuenteCuentas = nullptr;
  FXIcon* iconoUsuario = nullptr;

  // Values the lists choose; no widget shows them as typed text.
  FXString tipoUsuario;
  FXString jefe;
  FXString cuentaCaja;
};

#endif
