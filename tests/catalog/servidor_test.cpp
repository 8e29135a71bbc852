/*
 * Covers what happens once a write gets past the client and the database has the last word. A
 * table of refused writes checks the message of each one, that no transaction stays open and that
 * the row counts end as they began. Two further tests look at the record itself: a failed save
 * keeps its data and flags, and two code tables accept an id given by the caller. Expected
 * failures arrive as ErrorTexto, and messages are matched as part of the longer text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fichas.h"
#include "support/basedatos.h"

namespace {

using ServidorTest = BaseDatosTest;

// A write the server refuses throws its message with the caller's
// transaction still open and the record unchanged; the rollback then leaves
// the tables as they were.
TEST_F(ServidorTest, UnaEscrituraRechazadaDaElMensajeDelServidorYNoDejaNada) {
  // Rows for the refusals to run into: a currency to repeat, and a state that cannot be deleted
  // because city 900 belongs to it.
  ejecuta(
      "insert into moneda values ('MX', 1, 'Peso');"
      "insert into estadomex values (900, 'JAL', 'Jalisco');"
      "insert into ciudadmex values (900, 900, 'GDL ', 'Guadalajara');");
  // Joins the counts into one text, taken after the rows above are in, so a single comparison at
  // the end covers five tables.
  const std::string antes = valor(
      "select (select count(*) from moneda) || '/' || (select count(*) from estadomex) || '/' ||"
      " (select count(*) from ciudadmex) || '/' || (select count(*) from finalidades) || '/' ||"
      " (select count(*) from tipo_garantia)");
  const struct Caso {
    const char* que;
    std::function<void()> opera;
    const char* mensaje;
  } casos[] = {
      {"moneda repetida",
       [] {
         cMonedas m;
         m.setMonedaID("MX");
         m.setMonedaDescri("Otro peso");
         m.AddNew();
       },
       "Ya existe la moneda MX"},
      {"clave de blancos",
       [] {
         cTipo_Garantia g;
         // A key that was set and then emptied is left as blanks instead of unset, and a save with
         // it must still be refused.
         g.setClaveGarantia("AB");
         g.setClaveGarantia("");
         g.setDescripcionGarantia("Sin clave");
         g.AddNew();
       },
       "No se especifico la clave"},
      {"cambio de lo que no existe",
       [] {
         cFinalidades f;
         f.setClaveFinalidad("ZZ");
         f.setDescripcionFinalidad("Nada");
         f.Update();
       },
       "No existe la finalidad ZZ"},
      {"ciudad de un estado que no existe",
       [] {
         cCiudadMex c;
         c.setClaveCiudadMex("XX");
         c.setNombreCiudadMex("Ninguna");
         // State 900 is the one inserted above; 999 is a number with no row, so the city has no
         // state to belong to.
         c.setEstadoMexID(999);
         c.AddNew();
       },
       "No existe el estado 999"},
      {"estado con ciudades",
       [] {
         cEstadoMex e;
         e.setEstadoMexID(900);
         e.Delete();
       },
       "El estado 900 tiene ciudades: no se puede borrar"},
      {"borrado de lo que no existe",
       [] {
         cAsesor a;
         a.setAsesorID(999);
         a.Delete();
       },
       "No existe el asesor 999"},
      {"tasa que no existe",
       [] {
         cTasa t;
         t.setTasaID(999);
         t.Delete();
       },
       "No existe la tasa 999"},
      {"dia inhabil repetido",
       [] {
         // The first turn succeeds and its day stays stored; the second one is refused. The table
         // of days is not among those counted in antes, so that row does not upset the final
         // comparison.
         for (int vez = 0; vez < 2; ++vez) {
           cInabil d;
           d.setFecha(date(16, 9, 2025));
           d.AddNew();
         }
       },
       "Ya existe el dia inhabil 16/09/2025"},
  };
  for (const Caso& c : casos) {
    try {
      c.opera();
      ADD_FAILURE() << c.que;
    } catch (const ErrorTexto& e) {
      EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << c.que << ": " << e.what();
    }
    // Checked after each case, since a transaction left open by one failure would enclose the
    // writes of the next.
    EXPECT_EQ(Engine::nivel(), 0) << c.que;
  }
  // The same query as for antes, so equal texts mean that no refused write added or removed a row
  // in these tables.
  EXPECT_EQ(valor("select (select count(*) from moneda) || '/' || (select count(*) from estadomex) || '/' ||"
                  " (select count(*) from ciudadmex) || '/' || (select count(*) from finalidades) || '/' ||"
                  " (select count(*) from tipo_garantia)"),
            antes);
}

TEST_F(ServidorTest, UnaEscrituraFallidaDejaElRegistroComoEstaba) {
  ejecuta("insert into moneda values ('MX', 1, 'Peso');");
  cMonedas m;
  m.setMonedaID("MX");
  m.setMonedaDescri("Otro");
  // Raised before the save so that the expectation below shows a failed AddNew does not lower it.
  m.setIsNew(true);
  EXPECT_THROW(m.AddNew(), ErrorTexto);
  EXPECT_TRUE(m.getDataChanged());
  EXPECT_TRUE(m.IsNew());
  EXPECT_STREQ(m.getMonedaDescri(), "Otro");
}

// Borrower and settlement types follow outside numbering: a positive id is
// kept, and the numbers drawn afterwards pass it.
template <class R, class SetId, class GetId, class SetTexto>
std::pair<long, long> idDadoYSiguiente(SetId setId, GetId getId, SetTexto setTexto) {
  // Saves one record with id 40 and then another with no id set, and returns both ids as the
  // records hold them after saving. The accessors come as member pointers because each type names
  // its own differently.
  R dado;
  dado.setIsNew(true);
  (dado.*setId)(40);
  (dado.*setTexto)("Dado");
  dado.AddNew();
  R sorteado;
  (sorteado.*setTexto)("Sorteado");
  // Has to come second: its number is expected to follow the 40 that the first save has already
  // used.
  sorteado.AddNew();
  return {(dado.*getId)(), (sorteado.*getId)()};
}

TEST_F(ServidorTest, LosTiposDeFueraConservanElIdQueSeLesDa) {
  const std::pair<long, long> esperado{40, 41};
  // The extra parentheses keep the commas of the template call from being read as separate
  // arguments of the macro.
  EXPECT_EQ((idDadoYSiguiente<cTipoAsentamiento>(&cTipoAsentamiento::setTipoAsentamientoID,
                                                 &cTipoAsentamiento::getTipoAsentamientoID,
                                                 &cTipoAsentamiento::setAsentamiento)),
            esperado);
  EXPECT_EQ((idDadoYSiguiente<cTipoAcreditadoR>(&cTipoAcreditadoR::setTipoAcreditadoID,
                                                &cTipoAcreditadoR::getTipoAcreditadoID,
                                                &cTipoAcreditadoR::setDescripcionTipoAcreditado)),
            esperado);
}

}  // namespace
