/*
 * Runs catalog records through Find, Delete, AddNew and Update with missing, odd or unchanged data
 * and compares the exact list of statements that reached the server. Each case holds a label, a
 * lambda that builds its own record, and the statements expected in order; an empty list means the
 * call stopped in the client. The loop at the end runs the table with a fresh trace for each case,
 * so no case sees another's statements.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fichas.h"
#include "foundation/conexiones.h"
#include "support/basedatos.h"
#include "support/traza.h"

namespace {

using GuardasTest = BaseDatosTest;
using Enviadas = std::vector<std::string>;

// A key a record does not look up sends nothing and leaves its flags as they
// were; the guards differ from record to record.
TEST_F(GuardasTest, SoloLlegaAlServidorLaClaveQueCadaRegistroBusca) {
  const struct Caso {
    const char* que;
    std::function<void()> opera;
    Enviadas enviadas;
  } casos[] = {
      {"garantia sin clave",
       [] {
         cTipo_Garantia r;
         r.Find();
         r.Delete();
       },
       {}},
      {"garantia con la clave vaciada",
       [] {
         cTipo_Garantia r;
         // Emptying a key is not the same as never setting it: the record then holds three blanks,
         // which count as a key, and the look-up goes out.
         r.setClaveGarantia("AB");
         r.setClaveGarantia("");
         r.Find();
       },
       {"SELECT * FROM spstipo_garantia('   ');"}},
      {"moneda sin clave",
       [] {
         cMonedas r;
         r.Find();
         r.Delete();
       },
       {}},
      {"motivo de baja 0 y -1",
       [] {
         cMotivoBaja r;
         // Raised first so that the expectations below can show that the guarded calls did not
         // clear it.
         r.setDataChanged(true);
         r.Find();
         r.Delete();
         r.setMotivoBajaID(-1);
         r.Find();
         EXPECT_TRUE(r.getDataChanged());
         EXPECT_FALSE(r.IsNew());
       },
       {}},
      {"tipo de acreditado -1",
       [] {
         cTipoAcreditadoR r;
         r.setTipoAcreditadoID(-1);
         r.Find();
       },
       {"SELECT * FROM spstipoacreditador(-1);"}},
      {"estado -3",
       [] {
         cEstadoMex r;
         r.setEstadoMexID(-3);
         r.Find();
       },
       {}},
      {"ciudad 0",
       [] {
         cCiudadMex r;
         r.Find();
         r.Delete();
       },
       {}},
      {"colonia -3",
       [] {
         cColonia r;
         r.setColoniaID(-3);
         r.Find();
       },
       {"SELECT * FROM spscolonia(-3);"}},
      {"calculo 0 y -2",
       [] {
         cCalculo r;
         r.Find();
         // Only the Find with id 0 is held back here; -2 counts as an id and is sent.
         r.setCalculoID(-2);
         r.Find();
       },
       {"SELECT * FROM spscalculo(-2);"}},
      {"tasa 0 y -1",
       [] {
         cTasa r;
         r.Find();
         r.setTasaID(-1);
         r.Find();
         // Find stops at both 0 and -1, while Delete lets -1 through, inside its own transaction.
         r.Delete();
       },
       {"BEGIN;", "SELECT spdtasa(-1);", "COMMIT;"}},
      {"udis sin fecha",
       [] {
         cUdis r;
         r.Find();
         r.Delete();
       },
       {}},
      {"inpc del mes 0",
       [] {
         cInpc r;
         r.setAno(2024);
         r.Find();
       },
       {}},
      {"recargo del mes 13 no se borra",
       [] {
         cRecargos r;
         r.setAno(2024);
         r.setMes(13);
         r.Delete();
       },
       {}},
      {"dia inhabil sin fecha",
       [] {
         cInabil r;
         r.Find();
         r.Delete();
       },
       {}},
      {"tipo de socio sin clave",
       [] {
         cTipoSocio r;
         r.Find();
         r.Delete();
       },
       {}},
      {"sin cambios no se revisa ni se escribe",
       [] {
         // These records lack their data, yet nothing throws: with no change to save, the call
         // returns before any check.
         cMonedas m;
         m.AddNew();
         m.Update();
         cColonia c;
         c.AddNew();
         c.Update();
         cTasa t;
         t.AddNew();
       },
       {}},
  };
  for (const Caso& c : casos) {
    TrazaSentencias traza(conn);
    c.opera();
    EXPECT_EQ(traza.sentencias(), c.enviadas) << c.que;
  }
  EXPECT_EQ(Engine::nivel(), 0);
}

}  // namespace
