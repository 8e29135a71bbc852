#ifndef LOANS_WBUSQUEDASOLICITUD_H
#define LOANS_WBUSQUEDASOLICITUD_H

#include "members/busqueda.h"

// The loan application search: lists the applications the filter matches
// and hands back the picked application's number, whole, through
// `sbusquedasocio`. Without a pick "&Aceptar" hands back the empty text,
// which names no application.
class BusquedaSolicitud_Window : public BusquedaPersonas_Window {
  FXDECLARE(BusquedaSolicitud_Window)

public:
  explicit BusquedaSolicitud_Window(FXWindow* owner);

protected:
  BusquedaSolicitud_Window() = default;

private:
  bool preparaBusqueda() override;
  int entradas() const override;
  const char* claveBuscada(int entrada) const override;
  bool recarga(const FXString& filtro) override;
  FXString renglon(int entrada) const override;
  FXString eleccion(int entrada) const override;
};

#endif
