/*
 * Exercises cDomicilio's validation without a database, then its insert, look-ups, update and
 * delete against the schema and places that DireccionesTest prepares. Records are filled in memory
 * through setters, sent by AddNew, Update or Delete, and read back either through a second record
 * or straight from the table with SQL. A statement trace on the shared connection shows what was
 * sent, or that nothing was. Failures arrive as ErrorTexto, whose text the tests compare.
 */
#include "members/domicilio.h"

#include <gtest/gtest.h>

#include <functional>

#include "direcciones.h"
#include "foundation/conexiones.h"
#include "support/traza.h"

namespace {

// Turns the outcome of Check into a string, so that a passing record gives "" and can be compared
// like any failure message.
std::string mensajeDeCheck(const cDomicilio& d) {
  try {
    d.Check();
    return "";
  } catch (const ErrorTexto& e) {
    return e.what();
  }
}

// Starting from an address that lacks everything, each correction uncovers
// the next failure: the failures are reported in this order.
TEST(Domicilio, CheckReportaLasFaltasEnOrden) {
  // Each step pairs the message expected now with the correction applied afterwards, so reordering
  // the entries breaks the chain.
  struct Paso {
    const char* falta;
    std::function<void(cDomicilio&)> corrige;
  } pasos[] = {
      {"No se especifico la ciudad", [](cDomicilio& d) { d.setCiudadMexID(1); }},
      // The neighbourhood's name alone is not enough: its key is what counts.
      {"No se especifico la Colonia", [](cDomicilio& d) { d.setColoniaID(7); }},
      {"No se especifico la calle", [](cDomicilio& d) { d.setCalle("Hidalgo"); }},
      {"No se especifico el codigo postal", [](cDomicilio& d) { d.setCodPostal(0); }},
  };
  cDomicilio d;
  d.setColonia("Centro");
  // Needed to reach the fourth message: Check rejects -1 but accepts the 0 that the last step
  // sets.
  d.setCodPostal(-1);
  for (const Paso& paso : pasos) {
    EXPECT_EQ(mensajeDeCheck(d), paso.falta);
    paso.corrige(d);
  }
  EXPECT_EQ(mensajeDeCheck(d), "") << "un codigo postal 0 pasa";
}

class DomicilioTest : public DireccionesTest {};

TEST_F(DomicilioTest, SeGuardaSeLeeSeCambiaYSeBorra) {
  const long persona = personaGuardada();
  cDomicilio d;
  llenaDomicilio(d);
  // The quote and the backslash are special in SQL text; the look-ups below must return both
  // unchanged.
  d.setCalle("Calle O'Donojú \\ 5");
  d.setSujetoID(persona);
  {
    TrazaSentencias traza(conn);
    d.AddNew();
    const auto enviadas = traza.sentencias();
    // Stops the test here on a mismatch, since the lines below index positions 0 and 2.
    ASSERT_EQ(enviadas.size(), 3u);
    EXPECT_EQ(enviadas[0], "BEGIN;");
    EXPECT_EQ(enviadasQueEmpiezan(enviadas, "SELECT spidomicilio("), 1);
    EXPECT_EQ(enviadas[2], "COMMIT;");
  }
  EXPECT_GT(d.getDomicilioID(), 0);
  EXPECT_FALSE(d.getDataChanged());

  cDomicilio porId;
  porId.setDomicilioID(d.getDomicilioID());
  porId.Find();
  cDomicilio porPersona;
  porPersona.setSujetoID(persona);
  porPersona.FindDomicilioSujeto();
  for (const cDomicilio* leido : {&porId, &porPersona}) {
    EXPECT_FALSE(leido->getDataChanged());
    EXPECT_FALSE(leido->IsNew());
    EXPECT_EQ(leido->getDomicilioID(), d.getDomicilioID());
    EXPECT_EQ(leido->getCiudadMexID(), ciudad);
    EXPECT_STREQ(leido->getCalle(), "Calle O'Donojú \\ 5");
    EXPECT_STREQ(leido->getNumero_Ext(), "1234");
    EXPECT_STREQ(leido->getNumero_Int(), "B");
    EXPECT_STREQ(leido->getColonia(), "Americana");
    EXPECT_EQ(leido->getCodPostal(), 44160);
    EXPECT_STREQ(leido->getComunidad(), "Guadalajara");
    EXPECT_STREQ(leido->getTelDomicilio(), "33 3615 0000");
    EXPECT_EQ(leido->getColoniaID(), colonia);
  }

  // Setting what it already holds changes nothing; a real change is written.
  porId.setCalle(porId.getCalle());
  // Same key as the one loaded, so the record must still count as unchanged.
  porId.setColoniaID(colonia);
  EXPECT_FALSE(porId.getDataChanged());
  // This neighbourhood belongs to the same city as the first, so the address stays consistent; one
  // from another city is rejected, as the last test shows.
  porId.setColoniaID(otraColonia);
  porId.setColonia("Chapalita");
  porId.Update();
  EXPECT_FALSE(porId.getDataChanged());
  // The query has no filter and relies on this address being the table's single row.
  EXPECT_EQ(valor("select colonia || ' ' || coloniaid from domicilio"),
            "Chapalita " + std::to_string(otraColonia));

  porId.Delete();
  EXPECT_EQ(cuenta("domicilio"), 0);
}

TEST_F(DomicilioTest, SinCambiosOSinClaveNoEnviaNada) {
  TrazaSentencias traza(conn);
  cDomicilio incompleto;  // would fail its Check
  incompleto.AddNew();
  incompleto.Update();
  incompleto.Find();
  incompleto.FindDomicilioSujeto();
  incompleto.Delete();
  EXPECT_TRUE(traza.sentencias().empty());
  // A Find without a key leaves the flag false; it turns true below, once a key has been looked up
  // and not found.
  EXPECT_FALSE(incompleto.IsNew());

  incompleto.setDomicilioID(4242);
  incompleto.Find();
  EXPECT_TRUE(incompleto.IsNew());
  EXPECT_EQ(incompleto.getDomicilioID(), 4242) << "lo que no se encontro deja los campos";
}

// A statement the server rejects throws its message and leaves the record as
// it was, for the caller to roll back.
TEST_F(DomicilioTest, UnRechazoDelServidorSeLanzaConSuMensaje) {
  const long persona = personaGuardada();
  struct Caso {
    const char* nombre;
    std::function<void(cDomicilio&)> opera;
    std::string mensaje;
    // The id expected after the failure: 0 for the insert, which never obtained one, and 999 where
    // the case set it beforehand.
    long idQueda;
  } casos[] = {
      {"alta con colonia de otra ciudad",
       [&](cDomicilio& d) {
         // The record keeps the first city, so both keys exist but do not belong together.
         d.setColoniaID(coloniaDeOtraCiudad);
         d.AddNew();
       },
       "La colonia " + std::to_string(coloniaDeOtraCiudad) + " no pertenece a la ciudad " +
           std::to_string(ciudad),
       0},
      {"cambio de un domicilio que no existe",
       [](cDomicilio& d) {
         d.setDomicilioID(999);
         d.Update();
       },
       "No existe el domicilio 999", 999},
      {"baja de un domicilio que no existe",
       [](cDomicilio& d) {
         d.setDomicilioID(999);
         d.Delete();
       },
       "No existe el domicilio 999", 999},
  };
  for (const Caso& caso : casos) {
    cDomicilio d;
    // Filling the record first marks it as changed; without changes Update would send nothing and
    // no error would come.
    llenaDomicilio(d);
    d.setSujetoID(persona);
    try {
      caso.opera(d);
      ADD_FAILURE() << caso.nombre << ": no se lanzo nada";
    } catch (const ErrorTexto& e) {
      EXPECT_NE(std::string(e.what()).find(caso.mensaje), std::string::npos)
          << caso.nombre << ": " << e.what();
    }
    EXPECT_EQ(d.getDomicilioID(), caso.idQueda) << caso.nombre;
    EXPECT_TRUE(d.getDataChanged()) << caso.nombre;
    EXPECT_EQ(Engine::nivel(), 0) << caso.nombre << ": la transaccion no queda abierta";
  }
  // The rejected insert must leave no row behind, and neither may the update or delete of the
  // absent id 999.
  EXPECT_EQ(cuenta("domicilio"), 0);
}

}  // namespace
