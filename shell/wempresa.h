#ifndef SHELL_WEMPRESA_H
#define SHELL_WEMPRESA_H

#include <fx.h>

#include <functional>
#include <vector>

class cFecha;

// The company parameters on five tabs, over the program's one company
// record. Changes reach the login state at the next login.
class Empresa_Window : public FXMDIChild {
  FXDECLARE(Empresa_Window)

public:
  Empresa_Window(FXMDIClient* area, FXMDIMenu* menu);
  ~Empresa_Window() override;
  Empresa_Window(const Empresa_Window&) = delete;
  Empresa_Window& operator=(const Empresa_Window&) = delete;

  // Reads the company row and shows it.
  void Load();
  // Record to window, and window to record through its setters.
  void Read();
  void Update();

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);

  enum { ID_ACEPTAR = FXMDIChild::ID_LAST, ID_CALENDARIO, ID_LAST };

  // Where the window sits in the registry of work windows.
  static constexpr int kBandera = 91;

  // One edited field: the widget and how its text (check boxes: "1" or
  // "0") is read from and written to the record.
  struct Enlace {
    FXWindow* control;
    std::function<FXString()> lee;
    std::function<void(const FXString&)> escribe;
  };

protected:
  Empresa_Window() = default;

private:
  FXMatrix* pestana(const char* titulo, const char* grupo, int columnas = 2);
  FXMatrix* grupo(FXComposite* marco, const char* titulo, int columnas = 2);
  void construyeEmpresa();
  void construyeContables();
  void construyeCalculo();
  void construyeFuncionarios();
  void construyeImpresion();

  FXTabBook* pestanas = nullptr;
  FXComposite* ultimoMarco = nullptr;
  cFecha* fecha = nullptr;
  FXText* domicilio = nullptr;
  FXButton* cerrar = nullptr;
  FXButton* aceptar = nullptr;
  std::vector<Enlace> enlaces;
  std::vector<FXIcon*> iconos;
};

#endif
