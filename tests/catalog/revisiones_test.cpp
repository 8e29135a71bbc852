#include <gtest/gtest.h>

#include <string>

#include "foundation/conexiones.h"
#include "support/basedatos.h"

namespace {

// The server's half of the records' amount checks, and the numbers it draws
// for the code tables that also take numbers given by hand.
class RevisionesTest : public BaseDatosTest {
protected:
  // The server's message for a statement that must fail; empty when it ran.
  std::string rechazo(const std::string& sentencia) {
    PGresult* r = PQexec(conn, sentencia.c_str());
    const char* mensaje = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
    std::string texto = mensaje ? mensaje : "";
    PQclear(r);
    return texto;
  }
};

// A negative amount, and NaN, which passes every comparison the records
// make, and a rate that ends before it starts, are refused with the
// records' own messages and store nothing; NaN given to an index says it is
// not a number.
TEST_F(RevisionesTest, ElServidorRechazaMontosNegativosYNaNConElMensajeDelRegistro) {
  ejecuta(
      "insert into moneda values ('MX', 1, 'Peso');"
      "insert into udis values ('2025-01-02', 8.1);"
      "insert into sujeto (sujetoid, paterno, nombre) values (1, 'Paz', 'Ana')");
  const struct Caso {
    const char* sentencia;
    const char* mensaje;
  } casos[] = {
      {"select spimoneda('US', 'Dolar', -1)", "El valor de la moneda no puede ser negativo"},
      {"select spumoneda('MX', 'Peso', 'NaN')", "El valor de la moneda no puede ser negativo"},
      {"select spiudis('2025-01-03', 'NaN')", "El valor no es un numero"},
      {"select spuudis('2025-01-02', -8)", "El valor no puede ser negativo"},
      {"select spiinpc(2025, 1, 'NaN')", "El valor no es un numero"},
      {"select spurecargos(2025, 1, 'NaN')", "El valor no es un numero"},
      {"select spurecargos(2025, 1, -2)", "No ha especificado el Porcentaje"},
      {"select spitasa('A', 'B', 'C', '2025-01-01', '', 'NaN', 1)", "No ha especificado la Tasa Normal"},
      {"select sputasa(1, 'A', 'B', 'C', '2025-01-01', '', 1, -1)", "No ha especificado la Tasa Normal"},
      {"select spitasa('A', 'B', 'C', '2025-02-01', '2025-01-31', 1, 1)",
       "La fecha inicial no puede ser posterior a la fecha final"},
      {"select sputasa(1, 'A', 'B', 'C', '01/02/2025', '31/01/2025', 1, 1)",
       "La fecha inicial no puede ser posterior a la fecha final"},
      {"select spibienes(1, 'Ana', 'Casa', 'x', 'x', 'NaN', 0, 0, 'x', 0, 'N', '')",
       "El valor comercial no puede ser negativo"},
      {"select spubienes(1, 1, 'Ana', 'Casa', 'x', 'x', 0, -1, 0, 'x', 0, 'N', '')",
       "El valor fiscal no puede ser negativo"},
      {"select spibienes(1, 'Ana', 'Casa', 'x', 'x', 0, 0, 'NaN', 'x', 0, 'N', '')",
       "El valor de catastro no puede ser negativo"},
      {"select spibienes(1, 'Ana', 'Casa', 'x', 'x', 0, 0, 0, 'x', -0.5, 'N', '')",
       "No ha especificado la garantia"},
  };
  for (const Caso& caso : casos) EXPECT_EQ(rechazo(caso.sentencia), caso.mensaje) << caso.sentencia;
  EXPECT_EQ(
      valor("select monedavalor || '/' || (select valor from udis) || '/' || (select count(*) from bienes) "
            "|| '/' || (select count(*) from tasa) || '/' || (select count(*) from inpc) from moneda"),
      "1.000000/8.100000/0/0/0");
}

// A number given by hand in one session while another session's larger one
// is not yet committed never rewinds the count: the numbers drawn afterwards
// go past both, instead of running into the larger one.
TEST_F(RevisionesTest, LosNumerosQueDaElServidorNuncaChocanConLosDadosAMano) {
  for (const std::string insercion : {"spitipiacreditador", "spitipoasentamiento"}) {
    const ConexionPropia conexion = conecta();
    PGconn* otra = conexion.get();
    PQclear(PQexec(otra, (std::string("set search_path to public, ") + esquema() + "; begin").c_str()));
    PQclear(PQexec(otra, ("select " + insercion + "(10, 'Diez')").c_str()));
    EXPECT_EQ(rechazo("select " + insercion + "(5, 'Cinco')"), "") << insercion;
    PQclear(PQexec(otra, "commit"));
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(rechazo("select " + insercion + "(0, 'Nuevo')"), "") << insercion << " " << i;
  }
  EXPECT_EQ(valor("select count(*) from tipoacreditador"), "10");
  EXPECT_EQ(valor("select count(*) from tipoasentamiento"), "10");
}

}  // namespace
