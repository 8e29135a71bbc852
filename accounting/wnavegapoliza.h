#ifndef ACCOUNTING_WNAVEGAPOLIZA_H
#define ACCOUNTING_WNAVEGAPOLIZA_H

#include <fx.h>

// The id of the voucher chosen in the navigation dialog. The dialog writes
// it only when a voucher is chosen; callers set it to 0 before opening it.
extern long lpolizaid;

// Lists the vouchers of one period (of a kind and series, or all) and hands
// back the id of the one picked.
class NavegaPoliza_Window : public FXDialogBox {
  FXDECLARE(NavegaPoliza_Window)

public:
  explicit NavegaPoliza_Window(FXWindow* owner);
  ~NavegaPoliza_Window() override;
  NavegaPoliza_Window(const NavegaPoliza_Window&) = delete;
  NavegaPoliza_Window& operator=(const NavegaPoliza_Window&) = delete;

  long onCmdFind(FXObject*, FXSelector, void*);
  long onCmdAceptar(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_ACEPTAR = FXDialogBox::ID_LAST, ID_BUSCAR, ID_TABLA, ID_TIPO, ID_QUIT, ID_LAST };

  FXTable* getTabla() const { return tabla; }

protected:
  NavegaPoliza_Window() = default;

private:
  void Consulta();

  FXTable* tabla = nullptr;
  FXComboBox* tipos = nullptr;
  FXint ejercicio = 0;
  FXint periodo = 0;
  FXString serie = "  ";
  FXString tipo = "D";
  FXDataTarget enlaceEjercicio;
  FXDataTarget enlacePeriodo;
  FXDataTarget enlaceSerie;
  FXIcon* iconos[3] = {};
};

#endif
