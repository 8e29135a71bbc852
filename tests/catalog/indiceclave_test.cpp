#include "catalog/indiceclave.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "catalog/estados_credito.h"

namespace {

using Estados = std::map<int, cEstados_Credito>;

Estados estados(std::initializer_list<std::pair<int, const char*>> filas) {
  Estados mapa;
  for (const auto& [posicion, clave] : filas) {
    cEstados_Credito estado(clave, clave, false, false);
    mapa.emplace(posicion, estado);
  }
  return mapa;
}

// What a walk in key order answered: the first row so keyed, or none.
const cEstados_Credito* recorriendo(const Estados& mapa, const char* clave) {
  for (const auto& [posicion, fila] : mapa)
    if (std::string(fila.getClaveEstadoCredito()) == clave) return &fila;
  return nullptr;
}

TEST(IndiceClave, RespondeComoElRecorridoEnOrdenDeClave) {
  Estados mapa = estados({{0, "VIG"}, {1, "VEN"}, {2, "VIG"}, {5, "CAS"}, {7, "VE"}});
  IndiceClave<cEstados_Credito> indice(mapa, &cEstados_Credito::getClaveEstadoCredito);
  indice.construye();
  for (const char* clave : {"VIG", "VEN", "CAS", "VE ", "VE", "XYZ", "", "vig"})
    EXPECT_EQ(indice.busca(clave), recorriendo(mapa, clave)) << '"' << clave << '"';
  EXPECT_EQ(indice.busca("VIG"), &mapa.at(0)) << "a repeated key answers with the first row";
  EXPECT_STREQ(indice.copia("CAS").getDescripcionEdoCredito(), mapa.at(5).getDescripcionEdoCredito());
  EXPECT_STREQ(indice.copia("XYZ").getClaveEstadoCredito(), "");
}

// A map emptied or refilled by other hands than its loader's answers as the
// walk does, never with the row now at an old position.
TEST(IndiceClave, UnMapaLlenadoPorOtrasManosSeIndexaDeNuevo) {
  Estados mapa = estados({{0, "VIG"}, {1, "VEN"}});
  IndiceClave<cEstados_Credito> indice(mapa, &cEstados_Credito::getClaveEstadoCredito);
  indice.construye();
  const std::vector<Estados> cambios = {
      estados({{0, "CAS"}, {1, "VIG"}}),                // same size, keys moved
      estados({}),                                      // emptied
      estados({{0, "ACUM"}, {1, "AFEC"}, {2, "VEN"}}),  // a fixture of its own
  };
  for (const Estados& cambio : cambios) {
    mapa = cambio;
    for (const char* clave : {"VIG", "VEN", "CAS", "ACUM", "AFEC"})
      EXPECT_EQ(indice.busca(clave), recorriendo(mapa, clave))
          << clave << " tras " << mapa.size() << " filas";
  }
}

}  // namespace
