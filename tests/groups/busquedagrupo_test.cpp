/*
 * Checks the search for group contracts by part of the group's name, in the database function and
 * in the catalogue loaded from it. Three groups get one contract each, then every filter is loaded
 * in turn and the contract numbers are compared in the order the catalogue holds them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "groups/catalogo_grupos.h"
#include "gruposbd.h"

namespace {

using BusquedaGrupoTest = GruposBDTest;
using Filas = std::vector<std::vector<std::string>>;

// The filter is plain text found anywhere in the name, in any case: a quote
// finds the name that holds it, and the pattern characters % and _ find
// only themselves.
TEST_F(BusquedaGrupoTest, ElFiltroSeBuscaComoTextoEnElNombre) {
  ejecuta("insert into grupo (grupo) values ('D''ARCY 50%'), ('ROS_ALAMOS');");
  ejecuta("update grupo set fechacreacion = '2024-01-15'");
  // Contracts are numbered in this order, so LOS PINOS has 1, D'ARCY 50% has 2 and ROS_ALAMOS has
  // 3.
  for (const char* grupo : {"LOS PINOS", "D'ARCY 50%", "ROS_ALAMOS"})
    ejecuta(
        sqlf("select spicontratogrupo((select grupoid from grupo where grupo = '%s'),0,0,'F',4,7,0,0,"
             "'2024-03-01','2024-03-29',500,500,'')",
             grupo));
  integra("0001", 1);
  struct Caso {
    const char* filtro;
    std::vector<std::string> contratos;
  };
  // Results come in name order, so the empty filter gives 2, 1, 3.
  const std::vector<Caso> casos = {
      {"", {"2", "1", "3"}}, {"os", {"1", "3"}}, {"'", {"2"}}, {"%", {"2"}}, {"_", {"3"}}, {"nada", {}},
  };
  for (const Caso& c : casos) {
    // Each load must replace the rows of the one before; leftovers would show in the next
    // comparison.
    Catalogo::LoadGrupoCajaF(c.filtro);
    std::vector<std::string> hallados;
    for (const auto& [clave, fila] : Catalogo::GruposCaja)
      hallados.push_back(std::to_string(fila.getContratoGrupo()));
    EXPECT_EQ(hallados, c.contratos) << c.filtro;
  }
  EXPECT_EQ(filas("select grupo, nombrelargo, integrantes, fechacreacion from spsgruposcajaf('PINOS')"),
            (Filas{{"LOS PINOS", "LOS PINOS", "1", "2024-01-15"}}));
  Catalogo::LoadGrupoCajaF("PINOS");
  ASSERT_EQ(Catalogo::GruposCaja.size(), 1u);
  const cGrupocaja& pinos = Catalogo::GruposCaja.at(0);
  EXPECT_EQ(pinos.getGrupoID(), grupoId);
  EXPECT_STREQ(pinos.getGrupo(), "LOS PINOS");
  EXPECT_STREQ(pinos.getFechaCreacion().AsChar(), "2024-01-15");
}

}  // namespace
