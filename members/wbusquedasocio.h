#ifndef MEMBERS_WBUSQUEDASOCIO_H
#define MEMBERS_WBUSQUEDASOCIO_H

#include "members/busqueda.h"

// The member search: lists the members whose name matches the filter and
// hands back the picked member's key. Where the cooperative links several
// branches, the branch chosen is linked first, so the list and the
// caller's look-ups run on that branch's database. The administration
// client's search has no branch selector: its rows come from its own branch.
class BusquedaSocio_Window : public BusquedaPersonas_Window {
  FXDECLARE(BusquedaSocio_Window)

public:
  explicit BusquedaSocio_Window(FXWindow* owner);

  // Null in the administration client.
  FXComboBox* sucursales() const { return cmbSucursal; }

protected:
  BusquedaSocio_Window() = default;

private:
  bool preparaBusqueda() override;
  int entradas() const override;
  const char* claveBuscada(int entrada) const override;
  bool recarga(const FXString& filtro) override;
  FXString renglon(int entrada) const override;
  FXString eleccion(int entrada) const override;

  FXComboBox* cmbSucursal = nullptr;
  int sucursalEnlazada = -1;
};

#endif
