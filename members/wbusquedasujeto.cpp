#include "members/wbusquedasujeto.h"

#include "members/catalogo_socios.h"

FXIMPLEMENT(BusquedaSujeto_Window, BusquedaPersonas_Window, nullptr, 0)

BusquedaSujeto_Window::BusquedaSujeto_Window(FXWindow* owner)
    : BusquedaPersonas_Window(owner, "Búsqueda de Personas") {
  completa();
}

int BusquedaSujeto_Window::entradas() const { return static_cast<int>(Catalogo::Sujetos.size()); }

const char* BusquedaSujeto_Window::claveBuscada(int entrada) const {
  return Catalogo::Sujetos.at(entrada).getNombre();
}

// An empty filter lists nothing and leaves the catalogue alone.
bool BusquedaSujeto_Window::recarga(const FXString& filtro) {
  if (filtro.empty()) return false;
  Catalogo::LoadSujetos(filtro.text());
  return true;
}

FXString BusquedaSujeto_Window::renglon(int entrada) const {
  const cSujeto& persona = Catalogo::Sujetos.at(entrada);
  FXString fila;
  fila.format("%6li %s %s %s", persona.getSujetoID(), persona.getNombre(), persona.getPaterno(),
              persona.getMaterno());
  return fila;
}

// The person's own id, right-aligned in six columns as the row shows it and
// whole when it is wider.
FXString BusquedaSujeto_Window::eleccion(int entrada) const {
  FXString id;
  return id.format("%6li", Catalogo::Sujetos.at(entrada).getSujetoID());
}
