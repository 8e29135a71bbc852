/*
 * Checks which connection the catalog records use and what their operations print. The first two
 * tests link a branch, trace conn and connR separately and compare the statements seen on each.
 * The last one captures standard output around single operations and compares it with the exact
 * text expected. The link state is global, so the linked tests set bLocal back to true before
 * checking their results.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fichas.h"
#include "foundation/conexiones.h"
#include "members/socio.h"
#include "support/basedatos.h"
#include "support/traza.h"

namespace {

using ConexionTest = BaseDatosTest;
using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;

// While a branch link is active the address records work on the branch's
// connection; the other code tables stay on the local one.
TEST_F(ConexionTest, LasDireccionesSiguenLaLigaConSucursalYLosDemasNo) {
  // The neighbourhood added below refers to city 900 and settlement type 900, so both are created
  // beforehand.
  ejecuta(
      "insert into estadomex values (900, 'JAL', 'Jalisco');"
      "insert into ciudadmex values (900, 900, 'GDL ', 'Guadalajara');"
      "insert into tipoasentamiento values (900, 'Colonia');");
  enlazaSucursal();
  // The traces start once the link is up, so statements sent while linking stay out of the lists.
  TrazaSentencias local(conn), sucursal(connR);

  cColonia colonia;
  colonia.setCiudadMexID(900);
  colonia.setNombreColonia("Centro");
  colonia.setCP(44100);
  colonia.setTipoAsentamientoID(900);
  colonia.AddNew();
  cColonia buscada;
  // AddNew leaves the new id in the record, and the search uses it to find the same row over the
  // branch link.
  buscada.setColoniaID(colonia.getColoniaID());
  buscada.Find();
  EXPECT_FALSE(buscada.IsNew());

  // This search runs while the link is still active, which is what shows that currencies ignore
  // it.
  cMonedas moneda;
  moneda.setMonedaID("MX");
  moneda.Find();
  bLocal = true;

  const std::string id = std::to_string(colonia.getColoniaID());
  // The name travels padded to 50 characters: six letters and 44 blanks.
  const std::string nombre = "Centro" + std::string(44, ' ');
  EXPECT_EQ(sucursal.sentencias(),
            (std::vector<std::string>{"BEGIN;", "select spicolonia(900,'" + nombre + "',44100,900);",
                                      "COMMIT;", "SELECT * FROM spscolonia(" + id + ");"}));
  EXPECT_EQ(local.sentencias(), std::vector<std::string>{"SELECT * FROM spsmoneda('MX');"});
}

// A member follows the branch link, but its member type is a local code
// table: looked up through a member, it is still read on the login branch.
TEST_F(ConexionTest, ElTipoDeUnSocioSeLeeEnLaSucursalLocalConEnlace) {
  ejecuta("insert into tiposocio values ('A ', 'Socio activo', '');");
  enlazaSucursal();
  TrazaSentencias local(conn), sucursal(connR);
  cSocio socio;
  // The calls name cTipoSocio explicitly so that its own Find and IsNew run, not those of the
  // member record.
  socio.cTipoSocio::setTipoSocioID("A");
  socio.cTipoSocio::Find();
  bLocal = true;

  EXPECT_FALSE(socio.cTipoSocio::IsNew());
  EXPECT_STREQ(socio.getDescriTipoSocio(), "Socio activo");
  // The key "A" is sent as 'A ', padded to its two characters.
  EXPECT_EQ(local.sentencias(), std::vector<std::string>{"SELECT * FROM spstiposocio('A ');"});
  EXPECT_TRUE(sucursal.sentencias().empty());
}

// The operations that leave a trace write their statement before running it.
TEST_F(ConexionTest, LasOperacionesConRastroEscribenSuSentencia) {
  ejecuta(
      "insert into moneda values ('MX', 1, 'Peso');"
      "insert into estadomex values (900, 'JAL', 'Jalisco');"
      "insert into ciudadmex values (900, 900, 'GDL ', 'Guadalajara');"
      "insert into tipoasentamiento values (900, 'Colonia');");
  // An empty salida is a check too: it requires the operation to print nothing. The cases share
  // one database and run in order.
  const struct Caso {
    const char* que;
    std::function<void()> opera;
    std::string salida;
  } casos[] = {
      {"cambio de moneda",
       [] {
         cMonedas m;
         m.setMonedaID("MX");
         m.Find();
         m.setMonedaValor(1.5f);
         m.Update();
       },
       "select spumoneda('MX','Peso',1.5);\n"},
      {"cambio de moneda que el servidor rechaza",
       [] {
         // The description is filled in so that the record passes its own revision and the refusal
         // comes from the server. The statement is therefore printed first and the error text
         // after it.
         cMonedas m;
         m.setMonedaID("ZZ");
         m.setMonedaDescri("Nada");
         try {
           m.Update();
         } catch (const ErrorTexto&) {
         }
       },
       "select spumoneda('ZZ','Nada',0);\nentrando a error\n"},
      {"moneda que no pasa su revision",
       [] {
         // Without a description Update throws before its statement is written, so the output
         // stays empty.
         cMonedas m;
         m.setMonedaID("ZZ");
         EXPECT_THROW(m.Update(), ErrorTexto);
       },
       ""},
      {"alta de moneda",
       [] {
         cMonedas m;
         m.setMonedaID("US");
         m.setMonedaDescri("Dolar");
         m.AddNew();
       },
       ""},
      {"busqueda de ciudad",
       [] {
         cCiudadMex c;
         c.setCiudadMexID(900);
         c.Find();
       },
       "SELECT * FROM spsciudadmex(900);\n"},
      {"alta y cambio de colonia",
       [] {
         cColonia c;
         c.setCiudadMexID(900);
         c.setNombreColonia("Centro");
         c.setCP(44100);
         c.setTipoAsentamientoID(900);
         c.AddNew();
         // The second statement carries id 1, which AddNew put in the record, along with the new
         // postal code; the other values are sent again unchanged.
         c.setCP(44101);
         c.Update();
       },
       "select spicolonia(900,'Centro" + std::string(44, ' ') +
           "',44100,900);\nselect spucolonia(1,900,'Centro" + std::string(44, ' ') + "',44101,900);\n"},
      {"alta y cambio de asesor",
       [] {
         // Adding an adviser prints nothing, so the expected text holds the update alone.
         cAsesor a;
         a.setNomAsesor("Ana");
         a.AddNew();
         a.setNomAsesor("Ana Ruiz");
         a.Update();
       },
       "select spuasesor(1,'Ana Ruiz');\n"},
      {"alta de calculo y de tipo de socio",
       [] {
         cCalculo c;
         c.setDescripcionCalculo("Global");
         c.setFormula("saldoinsoluto");
         c.AddNew();
         cTipoSocio t;
         t.setTipoSocioID("A");
         t.setDescriTipoSocio("Socio");
         t.AddNew();
       },
       ""},
  };
  for (const Caso& c : casos) {
    CaptureStdout();
    c.opera();
    EXPECT_EQ(GetCapturedStdout(), c.salida) << c.que;
  }
}

}  // namespace
