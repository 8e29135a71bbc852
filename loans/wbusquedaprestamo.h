#ifndef LOANS_WBUSQUEDAPRESTAMO_H
#define LOANS_WBUSQUEDAPRESTAMO_H

#include <fx.h>

#include <string>
#include <vector>

#include "loans/prestamo.h"

// The reference of the last loan picked in a loan look-up (at most 18
// characters). Windows that clear their loan empty it; a look-up in which
// nothing is picked hands back what it held.
extern char sReferenciaPrestamo[19];

// The loans of one member, one row each in reference order; a click on a
// row hands that loan's own reference back through `sReferenciaPrestamo`.
class BusquedaPrestamo_Window : public FXDialogBox {
  FXDECLARE(BusquedaPrestamo_Window)

public:
  BusquedaPrestamo_Window(FXWindow* owner, const char* claveSocio);
  ~BusquedaPrestamo_Window() override;
  BusquedaPrestamo_Window(const BusquedaPrestamo_Window&) = delete;
  BusquedaPrestamo_Window& operator=(const BusquedaPrestamo_Window&) = delete;

  long onCmdAceptar(FXObject*, FXSelector, void*);
  long onCmdLista(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_ACEPTAR = FXDialogBox::ID_LAST, ID_LISTA, ID_QUIT, ID_LAST };

  FXList* lista() const { return lstPrestamos; }

  // A loan's row: reference, grant date, member key, amount and status in
  // columns that line up in a fixed-pitch face.
  static FXString renglon(const cPrestamo& prestamo);

protected:
  BusquedaPrestamo_Window() = default;

private:
  FXList* lstPrestamos = nullptr;
  FXFont* fuente = nullptr;
  FXIcon* iconoAceptar = nullptr;
  FXIcon* iconoCerrar = nullptr;
  // Each row's reference, so a pick never reads it back out of the row.
  std::vector<std::string> referencias;
};

// The look-up as every caller runs it: for the member's key, under the
// pointer; answers `sReferenciaPrestamo` afterwards, however it was closed.
FXString eligePrestamo(FXWindow* owner, const char* claveSocio);

#endif
