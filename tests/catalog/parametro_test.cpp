/*
 * Checks the per-user parameter record against a live database: look-up by user, insert, update,
 * delete, the order of its validation messages and the search of a user name by series. Statement
 * traces show when a call must stay in the client, and direct queries on the parametros table show
 * what was really stored.
 */
#include "catalog/parametro.h"

#include <gtest/gtest.h>

#include "foundation/conexiones.h"
#include "support/basedatos.h"
#include "support/traza.h"

namespace {

using ParametroTest = BaseDatosTest;

TEST_F(ParametroTest, FindSinUsuarioNoEnviaNadaYSinFilaSoloMarcaNuevo) {
  cParametro parametro;
  {
    // The inner block ends the trace before the next Find, which does have a user to look for.
    TrazaSentencias traza(conn);
    parametro.Find();
    EXPECT_TRUE(traza.sentencias().empty());
  }
  parametro.setUsuarioID("nadie");
  parametro.Find();
  EXPECT_TRUE(parametro.getIsNew());
  EXPECT_STREQ(parametro.getSerieUser(), "");
}

TEST_F(ParametroTest, AltaYCambioLleganIntactosYUnCambioIgualNoEnviaNada) {
  // The quote and the backslash are there to break a badly escaped statement; both must come back
  // unchanged from the Find below.
  cParametro parametro(0, "ana", "A1", "1-01-01", "caja 'principal'", "laser\\2", 1, "00010000123", true,
                       true);
  parametro.AddNew();
  EXPECT_FALSE(parametro.getDataChanged());

  cParametro leido;
  leido.setUsuarioID("ana");
  leido.Find();
  EXPECT_FALSE(leido.getIsNew());
  EXPECT_STREQ(leido.getImpresoraCaja(), "caja 'principal'");
  EXPECT_STREQ(leido.getImpresoraReporte(), "laser\\2");
  EXPECT_EQ(leido.getReportesLaser(), 1);
  EXPECT_STREQ(leido.getClaveSocioInt(), "00010000123");

  // Setting the value already held does not count as a change, so the Update that follows has
  // nothing to send.
  leido.setSerieUser("A1");
  {
    TrazaSentencias traza(conn);
    leido.Update();
    EXPECT_TRUE(traza.sentencias().empty());
  }
  leido.setSerieUser("B2");
  leido.Update();
  EXPECT_EQ(valor("select serieuser from parametros where usuarioid = 'ana'"), "B2");

  leido.Delete();
  EXPECT_EQ(cuenta("parametros"), 0);
}

TEST_F(ParametroTest, CheckReportaElPrimerDatoQueFalta) {
  struct Caso {
    const char* usuario;
    const char* serie;
    const char* cuenta;
    const char* mensaje;
  } casos[] = {
      {"", "", "", "No se especifico el usuario"},
      {"ana", "", "", "No ha especifico la serie"},
      {"ana", "A1", "", "No ha especificado la cuenta"},
  };
  for (const Caso& caso : casos) {
    // Each row fills one more field than the row before, so the message moves from user to series
    // to account and fixes the order of the checks.
    cParametro parametro(0, caso.usuario, caso.serie, caso.cuenta, "", "", 0, "", true, true);
    TrazaSentencias traza(conn);
    try {
      parametro.AddNew();
      ADD_FAILURE() << caso.mensaje;
    } catch (const ErrorTexto& e) {
      EXPECT_STREQ(e.what(), caso.mensaje);
    }
    // Checked after the throw: the refusal has to come before any statement leaves.
    EXPECT_TRUE(traza.sentencias().empty());
  }
}

TEST_F(ParametroTest, ElNombreDeUsuarioSeBuscaPorLaSerieDeDosLetras) {
  ejecuta("insert into parametros (usuarioid, serieuser) values ('beto', 'CA')");
  cParametro parametro;
  TrazaSentencias traza(conn);
  // Only the first two characters are used: "CAJA1" is searched as 'CA', the series of beto. A
  // series without a user gives an empty text.
  EXPECT_STREQ(parametro.getNombreUsuario("CAJA1"), "beto");
  EXPECT_EQ(traza.sentencias().back(), "select nombreusuario('CA');");
  EXPECT_STREQ(parametro.getNombreUsuario("ZZ"), "");
}

// A refused look-up is not a user without parameters: that one would be
// marked new and its save would insert a second row.
TEST_F(ParametroTest, UnaBusquedaQueElServidorRechazaEsUnErrorNoUnUsuarioSinParametros) {
  ejecuta("insert into parametros (usuarioid, serieuser) values ('beto', 'CA')");
  // With the function renamed, the look-up fails on the server although the row for beto exists.
  ejecuta("alter function spsparametro(text) rename to spsparametro_fuera");
  cParametro parametro;
  parametro.setUsuarioID("beto");
  // Lowered beforehand, so a Find that wrongly marked the record new would show in the last
  // expectation.
  parametro.setIsNew(false);
  EXPECT_THROW(parametro.Find(), ErrorTexto);
  EXPECT_FALSE(parametro.getIsNew());
}

}  // namespace
