#ifndef TESTS_SAVINGS_AHORROBD_H
#define TESTS_SAVINGS_AHORROBD_H

#include <string>

#include "members/beneficiario.h"
#include "members/direcciones.h"

// The address fixture with two savings products ("AH", "IN") and one member
// ("0001-1", Rosa Perez Luna), so contracts and their persons can be stored.
class ContratosTest : public DireccionesTest {
protected:
  void SetUp() override {
    DireccionesTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(
        "insert into tipomovimiento (tipomovimientoid, desctipomovimiento) values ('AH', 'Ahorro ordinario'),"
        " ('IN', 'Inversion a plazo')");
    ejecuta("insert into tiposocio (tiposocioid, descritiposocio) values ('01', 'Ahorrador')");
    const std::string persona = consulta(
        "insert into sujeto (paterno, materno, nombre) values ('Perez', 'Luna', 'Rosa') returning sujetoid");
    socioId =
        std::stol(consulta("insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta) values (" +
                           persona + ", '01', '0001-1', '2020-01-01') returning socioid"));
  }

  // A person typed into the form (no member), at a complete address.
  cBeneficiario persona(const char* nombre, const char* parentesco, double porcentaje) const {
    cBeneficiario b;
    b.setPaterno("O'Neil");
    b.setNombre(nombre);
    llenaDomicilio(b);
    b.setParentesco(parentesco);
    b.setPorcentajeBeneficiario(porcentaje);
    b.setEsBeneficiario(1);
    b.setIsNew(true);
    return b;
  }

  long socioId = 0;
};

#endif
