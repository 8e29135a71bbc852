#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/conexiones.h"
#include "foundation/engine.h"
#include "groups/integrantesgrupo.h"
#include "gruposbd.h"

namespace {

using IntegrantesTest = GruposOficialTest;
using Filas = std::vector<std::vector<std::string>>;

// Members are listed in the order they joined, numbered from 1, with their
// full name and role; removing one renumbers the rest.
TEST_F(IntegrantesTest, LosIntegrantesSeListanConSuCargoYSeQuitanPorSuClave) {
  integra("0002", 1);
  integra("0001", 2);
  integra("0003", 3);
  const std::string lista =
      sqlf("select num, clavesocioint, nombre, cargo from spsintegrantesgrupo(%i)", grupoId);
  EXPECT_EQ(filas(lista), (Filas{{"1", "0002", "Ana Lopez Diaz", "Presidenta"},
                                 {"2", "0001", "Juan Perez", "Tesorera"},
                                 {"3", "0003", "Eva Ruiz", "Integrante"}}));

  EXPECT_EQ(error(sqlf("select spdintegrantegrupo(%i,'%s')", grupoId, "0001")), "");
  EXPECT_EQ(filas(lista),
            (Filas{{"1", "0002", "Ana Lopez Diaz", "Presidenta"}, {"2", "0003", "Eva Ruiz", "Integrante"}}));
}

// Every refusal of a member or a group name names what is wrong in Spanish
// and stores nothing.
TEST_F(IntegrantesTest, UnIntegranteInvalidoSeRechazaSinGuardarNada) {
  integra("0002", 1);
  struct Caso {
    std::string sentencia;
    std::string mensaje;
  };
  const std::vector<Caso> casos = {
      {sqlf("select spiintegrantegrupo(%i,%li,3)", grupoId, socio("0002")),
       "El socio 0002 ya es integrante del grupo"},
      {sqlf("select spiintegrantegrupo(%i,0,3)", grupoId), "No se especifico la clave del socio"},
      {sqlf("select spiintegrantegrupo(%i,%li,99)", grupoId, socio("0003")), "No existe el cargo 99"},
      {sqlf("select spiintegrantegrupo(%i,%li,3)", grupoId + 50, socio("0003")), "No existe el grupo"},
      {sqlf("select spdintegrantegrupo(%i,'%s')", grupoId, "0003"), "No existe el integrante 0003"},
      {"select spigrupo('  ')", "Especifique el nombre del grupo"},
      {"select spigrupo(repeat('x', 26))",
       "El nombre del grupo no puede tener mas de 25 caracteres: tiene 26"},
      {sqlf("select spugrupo(%i, '')", grupoId), "Especifique el nombre del grupo"},
  };
  for (const Caso& c : casos) {
    EXPECT_NE(error(c.sentencia).find(c.mensaje), std::string::npos)
        << c.sentencia << ": " << error(c.sentencia);
    EXPECT_EQ(cuenta("integrantesgrupo"), 1) << c.sentencia;
    EXPECT_EQ(valor("select string_agg(grupo, ',') from grupo"), "LOS PINOS") << c.sentencia;
  }
}

// The roles come in identifier order with their padded names.
TEST_F(IntegrantesTest, LosCargosSeLeenEnOrdenDeIdentificador) {
  EXPECT_EQ(
      filas("select cargogrupoid, descripcion from spscargogrupo(0)"),
      (Filas{
          {"1", "Presidenta"}, {"2", "Tesorera"}, {"3", "Integrante"}, {"4", "Secretaria"}, {"5", "V  "}}));
  EXPECT_EQ(filas("select descripcion from spscargogrupo(4)"), (Filas{{"Secretaria"}}));
}

// The membership record stores a member once, keeping the id the server
// gave, reads its row back, and removes it by the member's key.
TEST_F(IntegrantesTest, ElRegistroDeIntegranteGuardaUnaVezYQuitaPorLaClave) {
  cintegrantesgrupo integrante;
  integrante.setgrupoid(grupoId);
  integrante.setsocioid(static_cast<int>(socio("0003")));
  integrante.setcargoid(2);
  integrante.AddNew();
  integrante.AddNew();
  EXPECT_EQ(cuenta("integrantesgrupo"), 1);
  EXPECT_EQ(std::to_string(integrante.getintegrantesgrupoid()),
            valor("select integrantesgrupoid from integrantesgrupo"));

  cintegrantesgrupo leido;
  {
    const Resultado fila = Engine::Busca(
        "select integrantesgrupoid, socioid, grupoid, cargoid, fecha, estatus, fecha_renuncia from "
        "integrantesgrupo",
        conn);
    leido.Fill(0);
  }
  EXPECT_EQ(leido.getsocioid(), integrante.getsocioid());
  EXPECT_EQ(leido.getcargoid(), 2);
  EXPECT_EQ(leido.getestatus(), 1);
  EXPECT_EQ(leido.getfecha(), today());
  EXPECT_FALSE(leido.getDataChanged());

  leido.setclavesocioint("0003");
  leido.Delete();
  EXPECT_TRUE(leido.Deleted());
  EXPECT_EQ(cuenta("integrantesgrupo"), 0);
}

}  // namespace
