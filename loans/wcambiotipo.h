#ifndef LOANS_WCAMBIOTIPO_H
#define LOANS_WCAMBIOTIPO_H

#include <fx.h>

#include <string>

// Moves a granted loan to another loan type: the member's loan is picked
// with the loan look-up, which loads it into `prestamo`, and only that loan,
// while its reference still shows, is changed.
class CambioTipo_Window : public FXDialogBox {
  FXDECLARE(CambioTipo_Window)

public:
  explicit CambioTipo_Window(FXWindow* owner);
  ~CambioTipo_Window() override;
  CambioTipo_Window(const CambioTipo_Window&) = delete;
  CambioTipo_Window& operator=(const CambioTipo_Window&) = delete;

  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  long onCmdTipoPrestamo(FXObject*, FXSelector, void*);
  long onCmdBusquedaPrestamo(FXObject*, FXSelector, void*);
  long onCmdAceptar(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_ACEPTAR = FXDialogBox::ID_LAST,
    ID_BUSQUEDASOCIO,
    ID_TIPOPRESTAMO,
    ID_BUSQUEDAPRESTAMO,
    ID_QUIT,
    ID_LAST
  };

private:
  CambioTipo_Window() = default;

  FXTextField* txtSocio = nullptr;
  FXTextField* txtReferencia = nullptr;
  FXComboBox* cmbAnterior = nullptr;
  FXComboBox* cmbNuevo = nullptr;
  FXIcon* iconoAceptar = nullptr;
  FXIcon* iconoCerrar = nullptr;
  FXIcon* iconoBuscar = nullptr;
  std::string tipoNuevo;
  // The loan the look-up loaded, by id and reference; none until one does.
  long prestamoCargado = 0;
  FXString referenciaCargada;
};

#endif
