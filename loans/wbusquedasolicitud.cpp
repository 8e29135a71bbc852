#include "loans/wbusquedasolicitud.h"

#include "loans/catalogo_prestamos.h"
#include "members/catalogo_socios.h"

FXIMPLEMENT(BusquedaSolicitud_Window, BusquedaPersonas_Window, nullptr, 0)

BusquedaSolicitud_Window::BusquedaSolicitud_Window(FXWindow* owner)
    : BusquedaPersonas_Window(owner, "Búsqueda de Solicitudes") {
  completa();
}

int BusquedaSolicitud_Window::entradas() const { return static_cast<int>(Catalogo::SociosCaja.size()); }

// The key search, which runs only until the first filter disables its
// field, walks all applications by the member's key.
bool BusquedaSolicitud_Window::preparaBusqueda() {
  if (campoBusqueda()->isEnabled()) Catalogo::LoadSolicitudes();
  return true;
}

const char* BusquedaSolicitud_Window::claveBuscada(int entrada) const {
  return Catalogo::SociosCaja.at(entrada).getClaveSocioInt();
}

bool BusquedaSolicitud_Window::recarga(const FXString& filtro) {
  Catalogo::LoadSolicitudesF(filtro.text());
  return !Catalogo::SociosCaja.empty();
}

// Number, applicant and state; a number of more than six digits is shown
// whole.
FXString BusquedaSolicitud_Window::renglon(int entrada) const {
  const cSocioCaja& fila = Catalogo::SociosCaja.at(entrada);
  FXString nombre;
  nombre.format("%s %s %s", fila.getNombre(), fila.getPaterno(), fila.getMaterno());
  nombre.trimEnd();
  FXString numero;
  numero.format("%06ld", fila.getSocioID());
  return numero + " " + columna(nombre.text(), 40) + " " + columna(fila.getEstatus(), 20);
}

FXString BusquedaSolicitud_Window::eleccion(int entrada) const {
  FXString numero;
  numero.format("%ld", Catalogo::SociosCaja.at(entrada).getSocioID());
  return numero;
}
