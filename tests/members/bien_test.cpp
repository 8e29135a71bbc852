/*
 * Exercises cBien, a good that belongs to a person, from its Check and sort order to its life as a
 * row in bienes. The fixture inserts the owner, and completo builds a valid good that each
 * database test then alters. Traced statements show what is sent, and direct queries show what was
 * kept. The tests also follow the IsNew and DataChanged flags, which a successful save clears and
 * a refused one must leave set.
 */
#include "members/bien.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/conexiones.h"
#include "foundation/lista.h"
#include "support/basedatos.h"
#include "support/traza.h"

namespace {

// Returns an empty string when Check passes. An exception other than ErrorTexto is not caught and
// makes the test fail.
std::string mensajeDeCheck(const cBien& b) {
  try {
    b.Check();
    return "";
  } catch (const ErrorTexto& e) {
    return e.what();
  }
}

// Starting from a good that lacks everything, each correction uncovers the
// next failure; values of exactly 0 pass.
TEST(Bien, CheckReportaLasFaltasEnOrden) {
  struct Paso {
    const char* falta;
    std::function<void(cBien&)> corrige;
  } pasos[] = {
      {"No ha especificado el propietario", [](cBien& b) { b.setPropietario("Ana Ruiz"); }},
      {"No ha especificado la descripción del bien", [](cBien& b) { b.setDescriBien("Casa"); }},
      {"No ha especificado las caracteristicas", [](cBien& b) { b.setCaracteristicas("Una planta"); }},
      {"No ha registrado el registro publico", [](cBien& b) { b.setRegistroPublico("Folio 9"); }},
      {"El valor comercial no puede ser negativo", [](cBien& b) { b.setValorComercial(0); }},
      {"El valor fiscal no puede ser negativo", [](cBien& b) { b.setValorFiscal(0); }},
      {"El valor de catastro no puede ser negativo", [](cBien& b) { b.setValorCatastro(0); }},
      {"No ha especificado los datos de la hipoteca", [](cBien& b) { b.setDatosHipoteca("Ninguna"); }},
      {"No ha especificado la garantia", [](cBien& b) { b.setRelacionGarantia(0); }},
      {"No ha especificado el adjudicado", [](cBien& b) { b.setAdjudicado("S"); }},
      {"No ha especificado la fecha de adjudicación",
       [](cBien& b) { b.setFechaAdjudicado(date(2, 1, 1900)); }},
  };
  cBien b;
  // The amounts are pushed below zero by hand because 0 is accepted: left at zero, their steps
  // would never show a message.
  b.setValorComercial(-0.01f);
  b.setValorFiscal(-1);
  b.setValorCatastro(-1);
  b.setRelacionGarantia(-0.5f);
  // The message is compared before the correction is applied, so the table must stay in the order
  // in which Check looks at the fields. A new rule needs its row at the matching place, and its
  // field must start out wrong.
  for (const Paso& paso : pasos) {
    EXPECT_EQ(mensajeDeCheck(b), paso.falta);
    paso.corrige(b);
  }
  EXPECT_EQ(mensajeDeCheck(b), "");
}

TEST(Bien, UnaListaDeBienesVaEnOrdenDeBytesDeLaDescripcion) {
  lista<cBien> bienes;
  // Capitals sort before small letters in byte order (C is 0x43, c is 0x63), and inserting the
  // same description twice keeps both goods.
  for (const char* descripcion : {"casa", "Casa", "Auto", "casa"}) {
    cBien b;
    b.setDescriBien(descripcion);
    bienes.Insertar(b);
  }
  ASSERT_EQ(bienes.count, 4);
  const char* esperadas[] = {"Auto", "Casa", "casa", "casa"};
  for (int i = 0; i < 4; ++i) EXPECT_STREQ(bienes.Item(i).getDescriBien(), esperadas[i]);
}

class BienTest : public BaseDatosTest {
protected:
  void SetUp() override {
    BaseDatosTest::SetUp();
    if (HasFatalFailure()) return;
    persona = std::stol(
        consulta("insert into sujeto (paterno, nombre) values ('Lopez', 'Ana') returning sujetoid"));
  }

  // The tax and cadastral values are not set, so they are sent as 0.00. The commercial value has
  // three decimals on purpose, to show the rounding to cents.
  cBien completo(const char* adjudicado, const date& fecha) const {
    cBien b;
    b.setSujetoID(persona);
    b.setPropietario("Ana Lopez");
    b.setDescriBien("Terreno");
    b.setCaracteristicas("500 m2");
    b.setRegistroPublico("Folio 77");
    b.setValorComercial(1234.567f);
    b.setDatosHipoteca("Ninguna");
    b.setRelacionGarantia(1.5f);
    b.setAdjudicado(adjudicado);
    b.setFechaAdjudicado(fecha);
    // A default cBien is not new, as the last but one test shows, so the flag is raised here to
    // let the tests see whether it is cleared.
    b.setIsNew(true);
    return b;
  }

  // A null column comes back as the word NULL, which keeps it distinct from an empty text.
  std::string guardado(const cBien& b, const char* columna) const {
    return valor(std::string("select coalesce(") + columna +
                 "::text, 'NULL') from bienes where bienid = " + std::to_string(b.getBienID()));
  }

  long persona = 0;
};

// The adjudication date travels, and is kept, only for an adjudicated good.
TEST_F(BienTest, LaFechaDeAdjudicacionSoloViajaConUnBienAdjudicado) {
  struct Caso {
    const char* adjudicado;
    const char* finDeSentencia;
    const char* fechaGuardada;
  } casos[] = {
      {"N", ",'N',NULL);", "NULL"},
      {"S", ",'S','2021-03-09');", "2021-03-09"},
  };
  for (const Caso& caso : casos) {
    // Both goods are given the same date, so the flag alone decides whether it is sent. The
    // arguments of date are day, month and year: 9, 3, 2021 goes out as 2021-03-09.
    cBien b = completo(caso.adjudicado, date(9, 3, 2021));
    TrazaSentencias traza(conn);
    b.AddNew();
    const std::string alta = traza.sentencias().at(1);
    EXPECT_EQ(alta.rfind("select spibienes(" + std::to_string(persona) + ",'Ana Lopez',", 0), 0u) << alta;
    EXPECT_NE(alta.find(",1234.57,0.00,0.00,'Ninguna',1.5,"), std::string::npos) << alta;
    EXPECT_EQ(alta.substr(alta.size() - std::string(caso.finDeSentencia).size()), caso.finDeSentencia);
    EXPECT_EQ(guardado(b, "fechaadjudicado"), caso.fechaGuardada);
    EXPECT_GT(b.getBienID(), 0);
    EXPECT_FALSE(b.getDataChanged() || b.IsNew());
  }
  // The value 1234.567 is stored as 1234.57 in both rows, the same figure that the statement
  // carried.
  EXPECT_EQ(valor("select string_agg(valorcomercial::text, ' ') from bienes"), "1234.57 1234.57");
}

TEST_F(BienTest, SeGuardaSeCambiaSeBuscaYSeBorra) {
  cBien b = completo("S", date(9, 3, 2021));
  b.AddNew();
  // The date stays set in the object; changing the flag alone must make Update send NULL and clear
  // the stored date.
  b.setAdjudicado("N");
  {
    TrazaSentencias traza(conn);
    b.Update();
    const std::string cambio = traza.sentencias().at(1);
    EXPECT_EQ(
        cambio.rfind("select spubienes(" + std::to_string(b.getBienID()) + "," + std::to_string(persona), 0),
        0u)
        << cambio;
    // The expected ending is 11 characters long.
    EXPECT_EQ(cambio.substr(cambio.size() - 11), ",'N',NULL);");
  }
  EXPECT_EQ(guardado(b, "fechaadjudicado"), "NULL");

  cBien leido;
  leido.setBienID(b.getBienID());
  leido.Find();
  EXPECT_FALSE(leido.IsNew() || leido.getDataChanged());
  EXPECT_STREQ(leido.getPropietario(), "Ana Lopez");
  EXPECT_EQ(leido.getValorComercial().sql(), "1234.57");
  EXPECT_FLOAT_EQ(leido.getRelacionGarantia(), 1.5f);
  EXPECT_STREQ(leido.getAdjudicado(), "N");
  // Setting a field to the value it already holds does not count as a change.
  leido.setPropietario("Ana Lopez");
  leido.setAdjudicado("N");
  EXPECT_FALSE(leido.getDataChanged());

  leido.Delete();
  EXPECT_EQ(cuenta("bienes"), 0);
  // The object still has its id, so Find does look for the row, and finding none it marks the good
  // as new.
  leido.Find();
  EXPECT_TRUE(leido.IsNew());
}

TEST_F(BienTest, SinCambiosOSinClaveNoEnviaNada) {
  TrazaSentencias traza(conn);
  // Since nothing was set, AddNew and Update must return before Check, which would throw for the
  // missing owner. Find without a key also leaves IsNew false, unlike a search that finds no row.
  cBien incompleto;  // would fail its Check
  incompleto.AddNew();
  incompleto.Update();
  incompleto.Delete();
  incompleto.Find();
  EXPECT_TRUE(traza.sentencias().empty());
  EXPECT_FALSE(incompleto.IsNew());
}

// A refused statement throws the server's message and leaves the good as it
// was and the transaction open for the caller's rollback.
TEST_F(BienTest, UnRechazoDelServidorSeLanzaYDejaLaTransaccionAlLlamador) {
  struct Caso {
    const char* nombre;
    std::function<void(cBien&)> opera;
    const char* mensaje;
  } casos[] = {
      {"alta de un adjudicado sin fecha",
       [](cBien& b) {
         b.setFechaAdjudicado(date(""));
         b.AddNew();
       },
       "No ha especificado la fecha de adjudicación"},
      {"cambio de un bien que no existe",
       [](cBien& b) {
         b.setBienID(999);
         b.Update();
       },
       "No existe el bien 999"},
      {"baja de un bien que no existe",
       [](cBien& b) {
         b.setBienID(999);
         b.Delete();
       },
       "No existe el bien 999"},
  };
  for (const Caso& caso : casos) {
    // Each case gets its own good, so the flags left by one refusal cannot affect the next.
    cBien b = completo("S", date(9, 3, 2021));
    try {
      caso.opera(b);
      // ADD_FAILURE records the fault and lets the remaining cases run, where FAIL would leave the
      // test.
      ADD_FAILURE() << caso.nombre << ": no se lanzo nada";
    } catch (const ErrorTexto& e) {
      EXPECT_NE(std::string(e.what()).find(caso.mensaje), std::string::npos)
          << caso.nombre << ": " << e.what();
    }
    // With both flags still set, the caller can correct the same object and try again.
    EXPECT_TRUE(b.getDataChanged() && b.IsNew()) << caso.nombre;
    EXPECT_EQ(Engine::nivel(), 0) << caso.nombre;
  }
  EXPECT_EQ(cuenta("bienes"), 0);
}

}  // namespace
