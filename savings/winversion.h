#ifndef SAVINGS_WINVERSION_H
#define SAVINGS_WINVERSION_H

#include <fx.h>

// A member's term investments: the member found by key or through the member
// search, the investments in a table with their totals, a new one or a
// stored one opened in the investment dialog.
class Inversion_Window : public FXDialogBox {
  FXDECLARE(Inversion_Window)

public:
  explicit Inversion_Window(FXWindow* owner);
  ~Inversion_Window() override;
  Inversion_Window(const Inversion_Window&) = delete;
  Inversion_Window& operator=(const Inversion_Window&) = delete;

  void Clear();

  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  long onCmdFind(FXObject*, FXSelector, void*);
  long onCmdNuevaInversion(FXObject*, FXSelector, void*);
  long onCmdEditInversion(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_BUSCASOCIO = FXDialogBox::ID_LAST, ID_FIND, ID_NUEVO, ID_TABLA, ID_LAST };

protected:
  Inversion_Window() = default;

private:
  // Looks the key up; true when a member has it, whose investments then show.
  bool buscaSocio();
  void ResizeTabla();

  FXTextField* clave = nullptr;
  FXTextField* nombre = nullptr;
  FXTable* tabla = nullptr;
  FXIcon* iconos[3] = {};
};

#endif
