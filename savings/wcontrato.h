#ifndef SAVINGS_WCONTRATO_H
#define SAVINGS_WCONTRATO_H

#include "savings/contratos.h"
#include "savings/wlistasocio.h"

// The member and contracts the dialog shows; it outlives the dialog.
extern cContratos contrato;

// A member's savings contracts.
class Contrato_Window : public ListaDelSocio_Window {
  FXDECLARE(Contrato_Window)

public:
  explicit Contrato_Window(FXWindow* owner);
  ~Contrato_Window() override;

  void Clear();

protected:
  Contrato_Window() = default;

private:
  cSocio& socio() override { return contrato.Socio(); }
  void setClaveSocio(const char* clave) override;
  void cargaLista() override { contrato.Find(); }
  int cuentaProductos() override { return contrato.Contratos().count; }
  void abreNuevo() override;
  void abreProducto(int fila) override;
  void ResizeTabla() override;
};

#endif
