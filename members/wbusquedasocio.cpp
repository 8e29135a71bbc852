#include "members/wbusquedasocio.h"

#include <cstdio>
#include <cstring>

#include "foundation/conexiones.h"
#include "foundation/engine.h"
#include "foundation/enlace.h"
#include "foundation/parametros.h"
#include "foundation/programa.h"
#include "foundation/sql.h"
#include "members/catalogo_socios.h"

FXIMPLEMENT(BusquedaSocio_Window, BusquedaPersonas_Window, nullptr, 0)

// The administration client works on its own branch only: no branch to
// choose, no link.
BusquedaSocio_Window::BusquedaSocio_Window(FXWindow* owner)
    : BusquedaPersonas_Window(owner, "Búsqueda de Socios") {
  if (esAdmin()) {
    completa();
    return;
  }
  new FXLabel(matriz, "Sucursal: ");
  cmbSucursal = new FXComboBox(matriz, 20, nullptr, 0, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  cmbSucursal->setNumVisible(10);
  new FXLabel(matriz, "");
  completa();

  if (gusomultisucursal != 1) return;
  if (const Resultado sucursales = Engine::Busca(sqlf("SELECT * FROM spssucursal(%i);", 0), conn);
      sucursales.filas() > 0) {
    for (int i = 0; i < PQntuples(res); ++i) cmbSucursal->appendItem(PQgetvalue(res, i, 1));
  }
}

// The branch chosen is linked once, through the program's one branch link;
// a failed link is shown and the search stays where it was.
bool BusquedaSocio_Window::preparaBusqueda() {
  if (!cmbSucursal) return true;
  const int posicion = cmbSucursal->getCurrentItem();
  std::printf("Valor de cmbSucursal =%d\n", posicion);
  if (gusomultisucursal != 1 || posicion < 0 || posicion == sucursalEnlazada) return true;
  if (!EnlazaSucursal(this, posicion, gHost)) return false;
  sucursalEnlazada = posicion;
  return true;
}

int BusquedaSocio_Window::entradas() const { return static_cast<int>(Catalogo::SociosCaja.size()); }

const char* BusquedaSocio_Window::claveBuscada(int entrada) const {
  return Catalogo::SociosCaja.at(entrada).getClaveSocioInt();
}

bool BusquedaSocio_Window::recarga(const FXString& filtro) {
  Catalogo::LoadSociosCajaF(filtro.text());
  return true;
}

FXString BusquedaSocio_Window::renglon(int entrada) const {
  const cSocioCaja& socio = Catalogo::SociosCaja.at(entrada);
  FXString nombre;
  nombre.format("%s %s %s", socio.getNombre(), socio.getPaterno(), socio.getMaterno());
  nombre.trimEnd();
  return columna(socio.getClaveSocioInt(), 12) + " " + columna(nombre.text(), 40) + " " +
         columna(socio.getEstatus(), 20);
}

// The member's key itself, whatever its length.
FXString BusquedaSocio_Window::eleccion(int entrada) const {
  FXString clave(Catalogo::SociosCaja.at(entrada).getClaveSocioInt());
  return clave.trim();
}
