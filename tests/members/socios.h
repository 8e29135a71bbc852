#ifndef TESTS_MEMBERS_SOCIOS_H
#define TESTS_MEMBERS_SOCIOS_H

#include <string>

#include "direcciones.h"
#include "members/sujeto.h"
#include "support/empresa.h"

// The address fixture with a member type and the branch id, so members and
// applications can be stored.
class SociosTest : public DireccionesTest {
protected:
  void SetUp() override {
    DireccionesTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(
        "insert into tiposocio (tiposocioid, descritiposocio) values ('01', 'Ahorrador'), ('02', 'Menor')");
    ejecuta("insert into empresa (empresaid, sucid, nombrecaja) values (1, '0001', " + nombreCajaSql() + ")");
  }

  // A person with an apostrophe, accents and a backslash, at a complete
  // address.
  void llenaPersona(cSujeto& s, const char* nombre = "María José") const {
    s.setPaterno("O'Higgins");
    s.setMaterno("Núñez \\ Peña");
    s.setNombre(nombre);
    s.setRfc("OINM750315AB1");
    s.setFechaNacimiento(date(15, 3, 1975));
    llenaDomicilio(s);
  }
};

#endif
