/*
 * Exercises a person record, which is also an address and owns a list of goods. Tests without a
 * database cover validation, copying and the changed mark; the others save and reload persons and
 * trace the SQL sent. A save goes in a fixed order inside one transaction: person, address, goods,
 * since the later rows carry the person's id. Marks on each good decide whether it is inserted,
 * rewritten, deleted or skipped. After a refused save both the tables and the record must be as
 * before, so that saving again writes everything.
 */
#include "members/sujeto.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "direcciones.h"
#include "foundation/conexiones.h"
#include "foundation/sql.h"
#include "support/traza.h"

namespace {

// Gives Check's message as text, with an empty string for a person it accepts, so each step of the
// validation test is a simple comparison.
std::string mensajeDeCheck(const cSujeto& s) {
  try {
    s.Check();
    return "";
  } catch (const ErrorTexto& e) {
    return e.what();
  }
}

// Builds a good marked as new, which is what makes a save insert it. By default it is accepted by
// the server; passing X as adjudicado makes the server refuse it, which the failure tests use. The
// commercial value 850000.5 is exact in a float, so it can be compared as 850000.50 later.
cBien bienNuevo(const char* descripcion, const char* adjudicado = "N", const date& fecha = date()) {
  cBien b;
  b.setPropietario("Jose D'Alessio");
  b.setDescriBien(descripcion);
  b.setCaracteristicas("Dos plantas, 'bardeada'");
  b.setRegistroPublico("Folio 1234, libro 5");
  b.setValorComercial(850000.5f);
  b.setValorFiscal(600000);
  b.setValorCatastro(0);
  b.setDatosHipoteca("Libre de gravamen");
  b.setRelacionGarantia(2);
  b.setAdjudicado(adjudicado);
  b.setFechaAdjudicado(fecha);
  b.setIsNew(true);
  return b;
}

// Each step names the fault expected now and the change that mends it, so the next step must meet
// the next fault. The person's own faults come before those of the address: surname, name, city,
// colony, street.
TEST(Sujeto, CheckReportaLasFaltasEnOrdenYLuegoLasDelDomicilio) {
  struct Paso {
    const char* falta;
    std::function<void(cSujeto&)> corrige;
  } pasos[] = {
      {"No ha especificado el apellido paterno", [](cSujeto& s) { s.setPaterno("Garcia"); }},
      {"No ha especificado el nombre", [](cSujeto& s) { s.setNombre("Luis"); }},
      {"No se especifico la ciudad", [](cSujeto& s) { s.setCiudadMexID(1); }},
      {"No se especifico la Colonia", [](cSujeto& s) { s.setColoniaID(1); }},
      {"No se especifico la calle", [](cSujeto& s) { s.setCalle("Morelos"); }},
  };
  cSujeto s;
  // One person goes through all the steps. The check comes before the correction, so the first
  // round sees an empty person.
  for (const Paso& paso : pasos) {
    EXPECT_EQ(mensajeDeCheck(s), paso.falta);
    paso.corrige(s);
  }
  EXPECT_EQ(mensajeDeCheck(s), "");
}

// Copying and assigning both carry the person and address but no goods. The assigned person also
// loses the good it had, which belonged to someone else, and the original keeps its own.
TEST(Sujeto, UnaCopiaLlevaElDomicilioPeroNoLosBienes) {
  cSujeto original(15, "Ruiz", "Paz", "Elena", "RUPE800101", "RUPE800101MJCZZL09", 44, date(1, 1, 1980), "",
                   true, false);
  original.setCalle("Juarez");
  original.setColoniaID(3);
  original.Bienes.Insertar(bienNuevo("Casa"));

  cSujeto copia(original);
  cSujeto asignada;
  asignada.Bienes.Insertar(bienNuevo("Terreno de otra persona"));
  asignada = original;
  // Both ways of copying must pass the same checks, including a changed mark that is set.
  for (const cSujeto* s : {&copia, &asignada}) {
    EXPECT_EQ(s->getSujetoID(), 15);
    EXPECT_STREQ(s->getCurp(), "RUPE800101MJCZZL09");
    EXPECT_EQ(s->getFechaNacimiento(), date(1, 1, 1980));
    EXPECT_TRUE(s->getDataChanged());
    EXPECT_STREQ(s->getCalle(), "Juarez");
    EXPECT_EQ(s->getColoniaID(), 3);
    EXPECT_EQ(s->Bienes.count, 0);
  }
  EXPECT_EQ(original.Bienes.count, 1);
}

// The person's changed mark also reports a pending change in the address. Clearing it on the
// person alone leaves it true, because otherwise a new street could go unsaved; it turns false
// once the address's own mark is cleared as well.
TEST(Sujeto, LimpiarLaMarcaNoEscondeUnCambioDelDomicilio) {
  cSujeto s;
  s.setCalle("Allende");
  s.setDataChanged(false);
  EXPECT_TRUE(s.getDataChanged());
  s.cDomicilio::setDataChanged(false);
  s.setDataChanged(false);
  EXPECT_FALSE(s.getDataChanged());
}

// Supplies a person whose texts hold apostrophes, a backslash, double quotes and accents, so a
// fault in quoting shows up as a failed save or a changed text.
class SujetoTest : public DireccionesTest {
protected:
  // A person with awkward texts, a complete address and two goods inserted
  // out of description order.
  void llenaPersona(cSujeto& s) const {
    s.setPaterno("O'Higgins");
    s.setMaterno("Núñez \\ Peña");
    s.setNombre("María José");
    s.setRfc("OINM750315AB1");
    s.setCurp("OINM750315MJCHXR04");
    s.setEdad(49);
    s.setFechaNacimiento(date(15, 3, 1975));
    s.setRazonSocial("Abarrotes \"El Güero\"; S.A.");
    llenaDomicilio(s);
    // The house goes in before the car, the reverse of alphabetical order, so a reload shows that
    // the list is read back by description.
    s.Bienes.Insertar(bienNuevo("Casa en 'La Loma'", "S", date(20, 7, 2019)));
    s.Bienes.Insertar(bienNuevo("Automovil Tsuru"));
  }
};

TEST_F(SujetoTest, UnaPersonaConDomicilioYBienesSeGuardaEnUnaTransaccionYSeLeeIgual) {
  cSujeto s;
  llenaPersona(s);
  std::vector<std::string> enviadas;
  // Saving prints the new ids to standard output; the capture lets the test check them.
  testing::internal::CaptureStdout();
  {
    TrazaSentencias traza(conn);
    s.AddNew();
    enviadas = traza.sentencias();
  }
  const std::string salida = testing::internal::GetCapturedStdout();

  // Stops the test if the count differs, because the checks below index the statements by
  // position. Six are BEGIN, person, address, two goods and COMMIT.
  ASSERT_EQ(enviadas.size(), 6u);
  EXPECT_EQ(enviadas[0], "BEGIN;");
  // Passing a list of one statement ties the prefix to that position, so the order is checked and
  // not just the presence.
  EXPECT_EQ(enviadasQueEmpiezan({enviadas[1]}, "select spisujeto("), 1);
  EXPECT_EQ(enviadasQueEmpiezan({enviadas[2]}, "SELECT spidomicilio("), 1);
  EXPECT_EQ(enviadasQueEmpiezan({enviadas[3], enviadas[4]}, "select spibienes("), 2);
  EXPECT_EQ(enviadas[5], "COMMIT;");
  EXPECT_GT(s.getSujetoID(), 0);
  EXPECT_GT(s.getDomicilioID(), 0);
  EXPECT_FALSE(s.getDataChanged());
  EXPECT_NE(salida.find("SujetoID==" + std::to_string(s.getSujetoID())), std::string::npos) << salida;
  EXPECT_NE(salida.find("DomicilioID==" + std::to_string(s.getDomicilioID())), std::string::npos) << salida;

  cSujeto leido;
  leido.setSujetoID(s.getSujetoID());
  leido.Find();
  EXPECT_FALSE(leido.getDataChanged());
  EXPECT_FALSE(leido.IsNew());
  EXPECT_STREQ(leido.getPaterno(), "O'Higgins");
  EXPECT_STREQ(leido.getMaterno(), "Núñez \\ Peña");
  EXPECT_STREQ(leido.getNombre(), "María José");
  EXPECT_STREQ(leido.getRfc(), "OINM750315AB1");
  EXPECT_STREQ(leido.getCurp(), "OINM750315MJCHXR04");
  EXPECT_EQ(leido.getEdad(), 49);
  EXPECT_EQ(leido.getFechaNacimiento(), date(15, 3, 1975));
  EXPECT_STREQ(leido.getRazonSocial(), "Abarrotes \"El Güero\"; S.A.");
  EXPECT_EQ(leido.getDomicilioID(), s.getDomicilioID());
  EXPECT_STREQ(leido.getCalle(), "Av. Lopez Mateos");
  EXPECT_EQ(leido.getColoniaID(), colonia);
  // Reading must also leave the address unmarked, or the next Update would rewrite it for nothing.
  EXPECT_FALSE(leido.cDomicilio::getDataChanged());

  ASSERT_EQ(leido.Bienes.count, 2);
  // The car is now first although it was inserted second.
  const cBien autoLeido = leido.Bienes.Item(0), casa = leido.Bienes.Item(1);
  EXPECT_STREQ(autoLeido.getDescriBien(), "Automovil Tsuru");
  EXPECT_STREQ(autoLeido.getAdjudicado(), "N");
  EXPECT_STREQ(casa.getDescriBien(), "Casa en 'La Loma'");
  EXPECT_STREQ(casa.getPropietario(), "Jose D'Alessio");
  EXPECT_STREQ(casa.getCaracteristicas(), "Dos plantas, 'bardeada'");
  EXPECT_STREQ(casa.getRegistroPublico(), "Folio 1234, libro 5");
  EXPECT_EQ(casa.getValorComercial().sql(), "850000.50");
  EXPECT_EQ(casa.getValorFiscal().sql(), "600000.00");
  EXPECT_EQ(casa.getValorCatastro().sql(), "0.00");
  EXPECT_STREQ(casa.getDatosHipoteca(), "Libre de gravamen");
  EXPECT_FLOAT_EQ(casa.getRelacionGarantia(), 2);
  EXPECT_STREQ(casa.getAdjudicado(), "S");
  EXPECT_EQ(casa.getFechaAdjudicado(), date(20, 7, 2019));
  // Goods read back have their own id and their person's, and none of the marks that would make a
  // save act on them.
  for (const cBien& b : {autoLeido, casa}) {
    EXPECT_GT(b.getBienID(), 0);
    EXPECT_EQ(b.getSujetoID(), s.getSujetoID());
    EXPECT_FALSE(b.IsNew() || b.Deleted() || b.getDataChanged());
  }
}

// Untouched person fields are still written; the stored goods are deleted or
// rewritten as marked, new ones inserted, and one added and removed before
// saving is never sent.
TEST_F(SujetoTest, UpdateEscribeLaPersonaYAltaBajaYCambiaSusBienes) {
  cSujeto s;
  llenaPersona(s);
  s.AddNew();
  cSujeto leido;
  leido.setSujetoID(s.getSujetoID());
  leido.Find();

  cBien autoLeido = leido.Bienes.Item(0), casa = leido.Bienes.Item(1);
  // The items are copies, so each mark or new value takes effect through setItem. The car is
  // marked for deletion and the house gets a new value.
  autoLeido.setDeleted(true);
  leido.Bienes.setItem(autoLeido, 0);
  casa.setValorComercial(910000);
  leido.Bienes.setItem(casa, 1);
  leido.Bienes.Insertar(bienNuevo("Terreno ejidal"));
  // New and deleted at once: there is no row to delete and none to insert, so a save must pass
  // over it.
  cBien motoQuitada = bienNuevo("Motocicleta");
  motoQuitada.setDeleted(true);
  leido.Bienes.Insertar(motoQuitada);

  std::vector<std::string> enviadas;
  {
    TrazaSentencias traza(conn);
    leido.Update();
    enviadas = traza.sentencias();
  }
  EXPECT_EQ(enviadas.front(), "BEGIN;");
  EXPECT_EQ(enviadasQueEmpiezan(enviadas, "select spusujeto("), 1);
  // The person is written even when untouched, but the address goes only when its own mark says it
  // changed.
  EXPECT_EQ(enviadasQueEmpiezan(enviadas, "SELECT spudomicilio("), 0) << "el domicilio no cambio";
  EXPECT_EQ(enviadasQueEmpiezan(enviadas, "SELECT spdbienes(" + std::to_string(autoLeido.getBienID())), 1);
  EXPECT_EQ(enviadasQueEmpiezan(enviadas, "select spubienes(" + std::to_string(casa.getBienID())), 1);
  EXPECT_EQ(enviadasQueEmpiezan(enviadas, "select spibienes("), 1);
  for (const std::string& e : enviadas) EXPECT_EQ(e.find("Motocicleta"), std::string::npos) << e;
  EXPECT_EQ(enviadas.back(), "COMMIT;");

  // The stored result of all four goods: the car deleted, the house at its new value, the plot
  // inserted, and no motorcycle.
  EXPECT_EQ(
      valor("select string_agg(describien || '=' || valorcomercial, ', ' order by describien) from bienes "
            "where sujetoid = " +
            std::to_string(s.getSujetoID())),
      "Casa en 'La Loma'=910000.00, Terreno ejidal=850000.50");
}

// The list keeps what was stored, so saving the same person again neither
// inserts its goods a second time nor deletes one twice.
TEST_F(SujetoTest, GuardarOtraVezNoDuplicaNiBorraDosVecesLosBienes) {
  cSujeto s;
  llenaPersona(s);
  s.AddNew();
  // After the insert the goods in the list must no longer count as new, or this update would store
  // them again and leave four.
  s.Update();
  EXPECT_EQ(cuenta("bienes"), 2);

  cBien quitado = s.Bienes.Item(0);
  quitado.setDeleted(true);
  s.Bienes.setItem(quitado, 0);
  // The first update deletes the good; the second must have nothing left to delete, or the server
  // would be asked for a row that is gone.
  s.Update();
  s.Update();
  EXPECT_EQ(cuenta("bienes"), 1);
  EXPECT_EQ(Engine::nivel(), 0);
}

// A good the server refuses throws its message; once the failure has left
// the guards there is neither person nor address, whether or not the caller
// had opened a transaction of its own.
TEST_F(SujetoTest, UnaFallaEnLosBienesNoDejaPersonaNiDomicilio) {
  // Runs once inside a transaction opened by the caller and once without, when AddNew has just its
  // own.
  for (const bool transaccionDelLlamador : {true, false}) {
    cSujeto s;
    llenaPersona(s);
    s.Bienes.Insertar(bienNuevo("Tractor", "X"));
    try {
      // Declared inside the try so that unwinding destroys it before the catch block runs. As
      // Confirma was never reached, the caller's transaction is undone too, and the checks after
      // the catch see the final state.
      std::optional<Transaccion> delLlamador;
      if (transaccionDelLlamador) delLlamador.emplace();
      s.AddNew();
      if (delLlamador) delLlamador->Confirma();
      ADD_FAILURE() << "el alta debia fallar";
    } catch (const ErrorTexto& e) {
      EXPECT_NE(std::string(e.what()).find("El adjudicado debe ser S o N"), std::string::npos) << e.what();
      // The person still counts as changed, so a later save won't take it as stored.
      EXPECT_TRUE(s.getDataChanged());
    }
    // Idle means that libpq sees no transaction open on the connection, neither a running one nor
    // a failed one waiting for its rollback.
    EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_IDLE);
    EXPECT_EQ(cuenta("sujeto"), 0);
    EXPECT_EQ(cuenta("domicilio"), 0);
    EXPECT_EQ(cuenta("bienes"), 0);
  }
}

// A save the server refuses leaves the person as it was before it, so once
// the user mends the good, saving again writes everything: a new person with
// all its goods, a changed street with the new good.
TEST_F(SujetoTest, GuardarOtraVezTrasUnaFallaEscribeTodo) {
  // Finds the refused good by its description and corrects it, as a user would in the form. The
  // goods around it stay untouched.
  const auto mendaElTractor = [](cSujeto& s) {
    for (int i = 0; i < s.Bienes.count; ++i) {
      cBien bien = s.Bienes.Item(i);
      if (std::string(bien.getDescriBien()) != "Tractor") continue;
      bien.setAdjudicado("N");
      s.Bienes.setItem(bien, i);
    }
  };
  // Takes the save as a member pointer so that AddNew and Update go through the same sequence: add
  // a bad good, fail, mend, save again. The second call must succeed on the same object.
  const auto guardaDosVeces = [&](cSujeto& s, void (cSujeto::*guarda)()) {
    s.Bienes.Insertar(bienNuevo("Tractor", "X"));
    EXPECT_THROW((s.*guarda)(), ErrorTexto);
    mendaElTractor(s);
    (s.*guarda)();
  };

  cSujeto nuevo;
  llenaPersona(nuevo);
  guardaDosVeces(nuevo, &cSujeto::AddNew);
  EXPECT_EQ(cuenta("sujeto"), 1);
  EXPECT_EQ(cuenta("domicilio"), 1);
  // Three goods: the two from the fixture, which had been sent before the refusal and rolled back,
  // and the mended tractor.
  EXPECT_EQ(valor(sqlf("select count(*) from bienes where sujetoid = %li", nuevo.getSujetoID())), "3");

  cSujeto cambiado;
  llenaPersona(cambiado);
  cambiado.AddNew();
  // The new street is sent in the failed update and undone with it. Its changed mark must survive
  // the failure, or the second update would skip the address and leave the old street stored.
  cambiado.setCalle("Calle Nueva 5");
  guardaDosVeces(cambiado, &cSujeto::Update);
  EXPECT_EQ(valor(sqlf("select calle from domicilio where sujetoid = %li", cambiado.getSujetoID())),
            "Calle Nueva 5");
  EXPECT_EQ(valor(sqlf("select count(*) from bienes where sujetoid = %li", cambiado.getSujetoID())), "3");
  EXPECT_EQ(Engine::nivel(), 0);
}

// When the server refuses the person, nothing of the address or the goods is
// sent with a stale id.
TEST_F(SujetoTest, UnRechazoDeLaPersonaNoEscribeDomicilioNiBienes) {
  // One refused insert and one refused update. The date 31 February passes through the record and
  // is refused by the server; person 777 has no row to update.
  struct Caso {
    const char* nombre;
    std::function<void(cSujeto&)> opera;
    const char* mensaje;
  } casos[] = {
      {"alta con fecha imposible",
       [](cSujeto& s) {
         s.setFechaNacimiento(date(31, 2, 1975));
         s.AddNew();
       },
       "Fecha invalida: 1975-02-31"},
      {"cambio de una persona que no existe",
       [](cSujeto& s) {
         s.setSujetoID(777);
         s.Update();
       },
       "No existe la persona 777"},
  };
  for (const Caso& caso : casos) {
    cSujeto s;
    llenaPersona(s);
    s.Bienes.Insertar(bienNuevo("Casa"));
    // A fresh trace for each case, so statements from one don't count in the next.
    TrazaSentencias traza(conn);
    try {
      caso.opera(s);
      ADD_FAILURE() << caso.nombre << ": no se lanzo nada";
    } catch (const ErrorTexto& e) {
      EXPECT_NE(std::string(e.what()).find(caso.mensaje), std::string::npos)
          << caso.nombre << ": " << e.what();
    }
    const auto enviadas = traza.sentencias();
    EXPECT_EQ(enviadasQueEmpiezan(enviadas, "SELECT spidomicilio("), 0) << caso.nombre;
    EXPECT_EQ(enviadasQueEmpiezan(enviadas, "SELECT spudomicilio("), 0) << caso.nombre;
    EXPECT_EQ(enviadasQueEmpiezan(enviadas, "select spibienes("), 0) << caso.nombre;
    // The address must not keep an id either, since no address was stored in these cases.
    EXPECT_EQ(s.getDomicilioID(), 0) << caso.nombre;
  }
  EXPECT_EQ(cuenta("sujeto"), 0);
}

// A failed look-up keeps the person and both goods and only marks the record as new. One statement
// is sent, because without a person there is no address or goods to read.
TEST_F(SujetoTest, BuscarUnaPersonaQueNoExisteNoCambiaNada) {
  cSujeto s;
  llenaPersona(s);
  s.setSujetoID(555);
  TrazaSentencias traza(conn);
  s.Find();
  EXPECT_TRUE(s.IsNew());
  EXPECT_STREQ(s.getPaterno(), "O'Higgins");
  EXPECT_EQ(s.Bienes.count, 2);
  EXPECT_EQ(traza.sentencias().size(), 1u) << "ni domicilio ni bienes";
}

// With a branch linked, the goods travel with their person on the branch's
// connection, inside the person's transaction there.
TEST_F(SujetoTest, LosBienesVanPorLaConexionDeLaPersona) {
  enlazaSucursal();
  cSujeto s;
  llenaPersona(s);
  std::vector<std::string> local, sucursal;
  {
    // Both connections are traced at once, so a statement sent through the wrong one appears in
    // the local list, which must stay empty.
    TrazaSentencias trazaLocal(conn), trazaSucursal(connR);
    s.AddNew();
    cSujeto leido;
    leido.setSujetoID(s.getSujetoID());
    leido.Find();
    EXPECT_EQ(leido.Bienes.count, 2);
    local = trazaLocal.sentencias();
    sucursal = trazaSucursal.sentencias();
  }
  // Set before the assertions, because a failing ASSERT returns at once and would leave the flag
  // as it was for later tests.
  bLocal = true;
  EXPECT_TRUE(local.empty());
  // At least six and not exactly six, because the trace also holds the reads made after the save.
  // The save comes first, so its positions are fixed.
  ASSERT_GE(sucursal.size(), 6u);
  EXPECT_EQ(sucursal[0], "BEGIN;");
  EXPECT_EQ(enviadasQueEmpiezan({sucursal[3], sucursal[4]}, "select spibienes("), 2);
  EXPECT_EQ(sucursal[5], "COMMIT;");
  // The goods are read back over the branch's connection too, with a single query.
  EXPECT_EQ(enviadasQueEmpiezan(sucursal, "SELECT * FROM spsbienes("), 1);
}

}  // namespace
