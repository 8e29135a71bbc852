#ifndef TESTS_MEMBERS_DIRECCIONES_H
#define TESTS_MEMBERS_DIRECCIONES_H

#include <string>
#include <vector>

#include "members/domicilio.h"
#include "support/basedatos.h"

// A state with two cities: the first with two neighbourhoods, the second
// with one, so an address can name a neighbourhood of another city.
class DireccionesTest : public BaseDatosTest {
protected:
  void SetUp() override {
    BaseDatosTest::SetUp();
    if (HasFatalFailure()) return;
    const std::string estado = consulta(
        "insert into estadomex (claveestadomex, nombreestadomex) values ('JAL', 'Jalisco') returning "
        "estadomexid");
    const std::string tipo = consulta(
        "insert into tipoasentamiento (asentamiento) values ('Colonia') returning tipoasentamientoid");
    ciudad = std::stoi(nueva("ciudadmex (estadomexid, claveciudadmex, nombreciudadmex) values (" + estado +
                             ", '039', 'Guadalajara') returning ciudadmexid"));
    otraCiudad = std::stoi(nueva("ciudadmex (estadomexid, claveciudadmex, nombreciudadmex) values (" +
                                 estado + ", '120', 'Zapopan') returning ciudadmexid"));
    colonia =
        std::stol(nueva("colonia (ciudadmexid, nombrecolonia, cp, tipoasentamientoid) values (" +
                        std::to_string(ciudad) + ", 'Americana', 44160, " + tipo + ") returning coloniaid"));
    otraColonia =
        std::stol(nueva("colonia (ciudadmexid, nombrecolonia, cp, tipoasentamientoid) values (" +
                        std::to_string(ciudad) + ", 'Chapalita', 44500, " + tipo + ") returning coloniaid"));
    coloniaDeOtraCiudad = std::stol(
        nueva("colonia (ciudadmexid, nombrecolonia, cp, tipoasentamientoid) values (" +
              std::to_string(otraCiudad) + ", 'Providencia', 45010, " + tipo + ") returning coloniaid"));
  }

  // A person row to own addresses, written straight to the table.
  long personaGuardada() {
    return std::stol(nueva("sujeto (paterno, nombre) values ('Lopez', 'Ana') returning sujetoid"));
  }

  // A complete address in the first neighbourhood, not yet stored.
  void llenaDomicilio(cDomicilio& d) const {
    d.setCiudadMexID(ciudad);
    d.setColoniaID(colonia);
    d.setCalle("Av. Lopez Mateos");
    d.setNumero_Ext("1234");
    d.setNumero_Int("B");
    d.setColonia("Americana");
    d.setCodPostal(44160);
    d.setComunidad("Guadalajara");
    d.setTelDomicilio("33 3615 0000");
  }

  int ciudad = 0;
  int otraCiudad = 0;
  long colonia = 0;
  long otraColonia = 0;
  long coloniaDeOtraCiudad = 0;

private:
  // Places and persons are the fixture's: the superuser writes them.
  std::string nueva(const std::string& fila) { return consulta("insert into " + fila); }
};

// The statements a trace recorded that start with the given text.
inline int enviadasQueEmpiezan(const std::vector<std::string>& enviadas, const std::string& inicio) {
  int n = 0;
  for (const std::string& s : enviadas) n += s.rfind(inicio, 0) == 0;
  return n;
}

#endif
