/*
 * Declares the list window as private overrides, which are reached through the virtual calls of
 * its base.
 */
#ifndef CASHDESK_WINVERSION_H
#define CASHDESK_WINVERSION_H

#include "savings/wlistasocio.h"

// A member's term investments, with their deposit and interest totals.
class Inversion_Window : public ListaDelSocio_Window {
  FXDECLARE(Inversion_Window)

public:
  explicit Inversion_Window(FXWindow* owner);
  ~Inversion_Window() override;

  void Clear();

protected:
  // FOX's FXIMPLEMENT creates objects by class through a constructor without arguments.
  Inversion_Window() = default;

private:
  cSocio& socio() override;
  void setClaveSocio(const char* clave) override;
  void cargaLista() override;
  int cuentaProductos() override;
  void abreNuevo() override;
  void abreProducto(int fila) override;
  void ResizeTabla() override;
};

#endif
