#ifndef TESTS_GROUPS_GRUPOSBD_H
#define TESTS_GROUPS_GRUPOSBD_H

#include <string>

#include "foundation/sql.h"
#include "loans/prestamobd.h"

// Over a loan fixture: its member (key 0001) and three more (0002..0004),
// the roles 1 to 5 of a group, and the group "LOS PINOS" with no members
// yet.
template <class Base>
class ConGrupos : public Base {
protected:
  void SetUp() override {
    Base::SetUp();
    if (this->HasFatalFailure()) return;
    this->ejecuta(
        "insert into sujeto (paterno, materno, nombre) values ('Lopez', 'Diaz', 'Ana'), ('Ruiz', '', 'Eva'),"
        "  ('Soto', 'Vega', 'Luz');"
        "insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta)"
        "  select sujetoid, 'SO', '000' || (sujetoid - min(sujetoid) over () + 2), '2020-01-01' from sujeto"
        "  where paterno <> 'Perez';"
        "insert into cargogrupo (cargogrupoid, descripcion) values (1, 'Presidenta'), (2, 'Tesorera'),"
        "  (3, 'Integrante'), (4, 'Secretaria'), (5, 'V  ');"
        "insert into grupo (grupo) values ('LOS PINOS');");
    grupoId = std::stoi(this->valor("select grupoid from grupo where grupo = 'LOS PINOS'"));
  }

  long socio(const char* clave) const {
    return std::stol(this->valor(sqlf("select socioid from socio where clavesocioint = '%s'", clave)));
  }
  // Puts a member in the group with a role, as the member form does.
  void integra(const char* clave, int cargo) const {
    this->ejecuta(sqlf("select spiintegrantegrupo(%i,%li,%i)", grupoId, socio(clave), cargo));
  }
  // A monthly contract of the group for 40,000.00 in 10 instalments from 1
  // March 2024; its number.
  int registraContrato() const {
    const std::string id = this->valor(sqlf(
        "select spicontratogrupo(%i,0,4,'F',10,0,1,1,'01/03/2024','01/01/2025',40000,40000,'')", grupoId));
    return std::stoi(this->valor("select contratogrupo from contratogrupo where contratogrupoid = " + id));
  }

  int grupoId = 0;
};

using GruposBDTest = ConGrupos<PrestamoBDTest>;

// The same, the program's connection a loan officer's who keeps groups
// (0449), their contracts (0602) and loans (0401).
class GruposOficialTest : public GruposBDTest {
protected:
  void SetUp() override {
    GruposBDTest::SetUp();
    if (HasFatalFailure()) return;
    const std::string oficial = creaUsuario("of");
    otorgaModulos(oficial, {"0449", "0602", "0401"});
    actuaComo(oficial);
  }
};

#endif
