#ifndef MEMBERS_WBUSQUEDASUJETO_H
#define MEMBERS_WBUSQUEDASUJETO_H

#include "members/busqueda.h"

// The person search: lists the persons (members or not) whose name matches
// the filter and hands back the picked person's id, right-aligned in six
// columns.
class BusquedaSujeto_Window : public BusquedaPersonas_Window {
  FXDECLARE(BusquedaSujeto_Window)

public:
  explicit BusquedaSujeto_Window(FXWindow* owner);

protected:
  BusquedaSujeto_Window() = default;

private:
  int entradas() const override;
  const char* claveBuscada(int entrada) const override;
  bool recarga(const FXString& filtro) override;
  FXString renglon(int entrada) const override;
  FXString eleccion(int entrada) const override;
};

#endif
