#include <gtest/gtest.h>

#include <string>

#include "foundation/conexiones.h"
#include "support/basedatos.h"

namespace {

using FilasTest = BaseDatosTest;

// The server's error text of the statements, run in a transaction that is
// rolled back so each case starts from the same tables; empty when they pass.
std::string errorDe(const std::string& sentencias) {
  PQclear(PQexec(conn, "begin"));
  PGresult* r = PQexec(conn, sentencias.c_str());
  const std::string error =
      PQresultStatus(r) == PGRES_FATAL_ERROR ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : "";
  PQclear(r);
  PQclear(PQexec(conn, "rollback"));
  return error;
}

// Deleting a row that is not there says so as an update does, and a key
// given twice is refused in Spanish, never with the constraint's own text.
TEST_F(FilasTest, LoQueNoExisteYLoRepetidoSeDicenEnEspanol) {
  const struct Caso {
    const char* sentencias;
    const char* mensaje;
  } casos[] = {
      {"select spdcalculo(999)", "No existe el calculo 999"},
      {"select spdtiposocio('ZZ')", "No existe el tipo de socio ZZ"},
      {"select spdudis('2001-01-01')", "No existe el valor de la UDI del 2001-01-01"},
      {"select spdinpc(2001, 1)", "No existe el INPC de 1/2001"},
      {"select spdrecargos(2001, 1)", "No existe el recargo de 1/2001"},
      {"select spdtipoasentamiento(999)", "No existe el tipo de asentamiento 999"},
      {"select spdestadomex(999)", "No existe el estado 999"},
      {"select spdciudadmex(999)", "No existe la ciudad 999"},
      {"select spdcolonia(999)", "No existe la colonia 999"},
      {"select spdparametro('nadie')", "No existe el parametro del usuario nadie"},
      {"select spdpermisosmodulos(999)", "No existe el permiso 999"},
      {"select spdempresa(999)", "No existe la empresa 999"},
      {"select spiudis('2001-01-01', 7); select spiudis('2001-01-01', 8)",
       "Ya existe el valor de la UDI del 2001-01-01"},
      {"select spiinpc(2001, 1, 7); select spiinpc(2001, 1, 8)", "Ya existe el INPC de 1/2001"},
      {"select spitiposocio('ZZ', 'Uno', ''); select spitiposocio('ZZ', 'Otro', '')",
       "Ya existe el tipo de socio ZZ"},
      {"select spitipoasentamiento(40, 'Uno'); select spitipoasentamiento(40, 'Otro')",
       "Ya existe el tipo de asentamiento 40"},
      {"select spiparametro('ana', 'A1', '', '', '', 0, ''); select spiparametro('ana', 'A2', '', '', '', 0, "
       "'')",
       "Ya existe el parametro del usuario ana"},
  };
  for (const Caso& caso : casos) EXPECT_EQ(errorDe(caso.sentencias), caso.mensaje) << caso.sentencias;
}

}  // namespace
