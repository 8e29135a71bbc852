/*
 * Exercises the guarantor record cAval, which joins a person, a guarantee and scoring answers,
 * first in memory and then against the database. The plain tests read the message Check gives for
 * incomplete records and confirm the order lista keeps. The AvalTest fixture builds a savable
 * guarantor with nuevo; its tests save it, trace the SQL sent and read the tables back. A save has
 * to go person, guarantee, answers, since each later row carries the id of the one before.
 */
#include "loans/aval.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/conexiones.h"
#include "foundation/lista.h"
#include "members/direcciones.h"
#include "support/mensajecheck.h"
#include "support/traza.h"

namespace {

// Answers that pass the scoring's Check, the time at the address unanswered.
void contesta(cScoring& s) {
  s.setGenero(1);
  s.setEstadoCivil(0);
  s.setTipoVivienda(2);
  s.setTiempoEnTrabajo(3);
  s.setCalificacionBuro(0);
  s.setIngresoMensual(1234.5);
  s.setEgresoMensual(800);
  s.setDependientesEconomicos(2);
  s.setTelefono1("33 1234 5678");
  s.setFuenteIngreso("Comercio");
  s.setActividad("Abarrotes");
  s.setVerificado(1);
  s.setObs("Visto por D'Angelo");
}

// One record goes through the whole loop: a pass expects a message, then supplies that answer, so
// the next pass meets the next gap. Zero counts as given, since setting it is enough to move on.
TEST(Scoring, CheckReportaLaPrimeraRespuestaQueFalta) {
  struct Paso {
    const char* falta;
    std::function<void(cScoring&)> corrige;
  } pasos[] = {
      {"No ha especificado el Genero", [](cScoring& s) { s.setGenero(0); }},
      {"No ha especificado el Estado Civil", [](cScoring& s) { s.setEstadoCivil(0); }},
      {"No ha especificado el Tipo de vivienda", [](cScoring& s) { s.setTipoVivienda(0); }},
      {"No ha especificado el Tiempo en el Trabajo", [](cScoring& s) { s.setTiempoEnTrabajo(0); }},
      {"No ha especificado la calificación del Buro", [](cScoring& s) { s.setCalificacionBuro(0); }},
  };
  cScoring s;
  for (const Paso& paso : pasos) {
    EXPECT_EQ(mensajeDeCheck(s), paso.falta);
    paso.corrige(s);
  }
  EXPECT_EQ(mensajeDeCheck(s), "") << "an unanswered time at the address passes";
  EXPECT_EQ(s.getTiempoEnDomicilio(), -1);
}

// The guarantee's own rules come first, then the person's, then the answers'.
TEST(Aval, CheckDelAval) {
  // A percentage of 0 reads as not given, while -3 and 100.5 are given but out of range, so they
  // get another message. The last two rows satisfy the guarantee's rules and stop at the surname
  // because the person is left blank.
  struct Caso {
    int numero;
    double porcentaje;
    const char* relacion;
    const char* mensaje;
  } casos[] = {
      {0, 0, "", "No ha especificado el No. de Aval"},
      {1, 0, "", "No se especifico el porcentaje del aval"},
      {1, -3, "Hermano", "El Porcentaje debe ser entre 1 y 100"},
      {1, 100.5f, "Hermano", "El Porcentaje debe ser entre 1 y 100"},
      {1, 50, "", "No ha especificado la relacion con el Socio"},
      {1, 0.5f, "Hermano", "No ha especificado el apellido paterno"},
      {1, 100, "Hermano", "No ha especificado el apellido paterno"},
  };
  for (const Caso& caso : casos) {
    cAval a;
    a.setNoAval(caso.numero);
    a.setPorcentajeAvala(caso.porcentaje);
    a.setRelacionConSocio(caso.relacion);
    EXPECT_EQ(mensajeDeCheck(a), caso.mensaje) << caso.numero << " " << caso.porcentaje;
  }
}

// Rows go in as 2b, 1a, 2c, 1d and read back as 1a, 1d, 2b, 2c, hence adbc. An equal number must
// go after those already there; placed before them, the result would be dacb.
TEST(Aval, LaListaVaPorNumeroYLosIgualesConservanSuOrden) {
  lista<cAval> avales;
  const struct {
    int numero;
    const char* relacion;
  } filas[] = {{2, "b"}, {1, "a"}, {2, "c"}, {1, "d"}};
  for (const auto& fila : filas) {
    cAval a;
    a.setNoAval(fila.numero);
    a.setRelacionConSocio(fila.relacion);
    avales.Insertar(a);
  }
  std::string orden;
  for (int i = 0; i < avales.count; ++i) orden += avales.Item(i).getRelacionConSocio();
  EXPECT_EQ(orden, "adbc");
}

class AvalTest : public DireccionesTest {
protected:
  // A non-member guarantor of application 77 whose person is not stored yet.
  cAval nuevo() const {
    cAval a;
    a.setNoAval(1);
    a.setPorcentajeAvala(50);
    a.setRelacionConSocio("Compadre");
    a.setSolicitudPrestamoID(77);
    a.cSujeto::setPaterno("O'Neil");
    a.cSujeto::setNombre("Rosa");
    a.cSujeto::setRfc("ONRO800101");
    llenaDomicilio(a);
    contesta(a);
    a.setIsNew(true);
    return a;
  }

  long filas() const { return cuenta("sujeto") + cuenta("domicilio") + cuenta("avales") + cuenta("scoring"); }
};

TEST_F(AvalTest, UnAvalNuevoGuardaPersonaAvalYScoringEnUnaTransaccion) {
  cAval a = nuevo();
  std::vector<std::string> enviadas;
  {
    // The trace has its own block and its statements are copied out, so the queries the checks
    // make later stay out of the list.
    TrazaSentencias traza(conn);
    a.AddNew();
    enviadas = traza.sentencias();
  }
  ASSERT_GE(enviadas.size(), 2u);
  EXPECT_EQ(enviadas.front(), "BEGIN;");
  EXPECT_EQ(enviadas.back(), "COMMIT;");
  EXPECT_EQ(enviadasQueEmpiezan(enviadas, "BEGIN"), 1);
  const long persona = a.getSujetoID();
  ASSERT_GT(persona, 0);
  EXPECT_EQ(enviadasQueEmpiezan(enviadas, "select spiaval(NULL,NULL," + std::to_string(persona) +
                                              ",50,'Compadre',0,1,77,'');"),
            1);
  // The answers carry the application and the guarantee's new id. The unanswered time at the
  // address travels as -1, 1234.5 gets two decimals, and the quote in D'Angelo is doubled so it
  // cannot end the SQL literal.
  EXPECT_EQ(enviadasQueEmpiezan(enviadas, "select spiscoring(77," + std::to_string(a.getAvalID()) +
                                              ",1,0,2,-1,3,1234.50,800.00,2,0,'33 1234 5678','',"
                                              "'Comercio','Abarrotes',1,'Visto por D''Angelo');"),
            1);
  EXPECT_FALSE(a.getDataChanged() || a.IsNew());

  cAval leido;
  leido.setAvalID(a.getAvalID());
  leido.Find();
  EXPECT_FALSE(leido.IsNew());
  EXPECT_EQ(leido.getSujetoID(), persona);
  EXPECT_EQ(leido.getSolicitudPrestamoID(), 77);
  EXPECT_EQ(leido.getPrestamoID(), 0);
  EXPECT_FLOAT_EQ(leido.getPorcentajeAvala(), 50);
  EXPECT_STREQ(leido.cSujeto::getPaterno(), "O'Neil");
  EXPECT_STREQ(leido.getObs(), "Visto por D'Angelo");
  EXPECT_EQ(leido.getTiempoEnDomicilio(), -1);
  EXPECT_EQ(leido.getIngresoMensual().sql(), "1234.50");

  TrazaSentencias traza(conn);
  leido.AddNew();
  leido.Update();
  EXPECT_TRUE(traza.sentencias().empty()) << "an unchanged guarantor sends nothing";
}

// The server refuses the answers (a negative income): the person and the
// guarantor written before them are rolled back too, and the record is as
// it was, so the corrected save writes all three again.
TEST_F(AvalTest, UnScoringRechazadoNoDejaNada) {
  const long antes = filas();
  cAval a = nuevo();
  a.setIngresoMensual(-1);
  try {
    a.AddNew();
    FAIL() << "the server accepted a negative income";
  } catch (const ErrorTexto& e) {
    EXPECT_NE(std::string(e.what()).find("El ingreso mensual no puede ser negativo"), std::string::npos)
        << e.what();
  }
  EXPECT_EQ(filas(), antes);
  // The ids must be back at 0: a record still holding them would point at rows the rollback
  // removed.
  EXPECT_EQ(a.getSujetoID(), 0);
  EXPECT_EQ(a.getAvalID(), 0);
  EXPECT_TRUE(a.getDataChanged());

  a.setIngresoMensual(9000);
  a.AddNew();
  EXPECT_EQ(filas(), antes + 4);
  EXPECT_EQ(valor("select ingresomensual from scoring"), "9000.00");
}

// Updating rewrites the person, sends the loan id as a number when there is
// no application, and replaces the answers only when they changed.
TEST_F(AvalTest, ActualizarUnAvalDePrestamoSinSolicitud) {
  cAval a = nuevo();
  a.setSolicitudPrestamoID(0);
  a.setPrestamoID(0);
  a.AddNew();
  // Just the percentage moves, so spiscoring must not be sent, while the person is rewritten all
  // the same.
  a.setPorcentajeAvala(25);
  std::vector<std::string> enviadas;
  {
    TrazaSentencias traza(conn);
    a.Update();
    enviadas = traza.sentencias();
  }
  EXPECT_EQ(enviadasQueEmpiezan(enviadas, "select spusujeto("), 1);
  EXPECT_EQ(enviadasQueEmpiezan(enviadas, "select spuaval(" + std::to_string(a.getAvalID()) + ",0,NULL," +
                                              std::to_string(a.getSujetoID()) + ",25,'Compadre',1,NULL);"),
            1);
  EXPECT_EQ(enviadasQueEmpiezan(enviadas, "select spiscoring("), 0);
  EXPECT_EQ(valor("select porcentajeavala from avales"), "25.0000");

  // The flag is raised by hand because the save cleared it and an unchanged guarantor sends
  // nothing. The result 1|0 means one row with the new genero; an added row would give 2|0.
  a.setDataChanged(true);
  a.setGenero(0);
  a.Update();
  EXPECT_EQ(valor("select count(*) || '|' || min(genero) from scoring"), "1|0")
      << "new answers replace the old";
}

// A guarantor that was a member and is no longer one gets a person of its
// own at its next save; the member's person keeps its names.
TEST_F(AvalTest, UnAvalQueDejaDeSerSocioNoReescribeLaPersonaDelSocio) {
  cAval a = nuevo();
  // Stores the person alone, which then plays the member's person; the guarantor saved next must
  // keep this id rather than insert another.
  a.cSujeto::AddNew();
  const long delSocio = a.cSujeto::getSujetoID();
  a.setSujetoID(delSocio);
  a.setSocioID(std::stol(valor("select 1")));
  a.AddNew();
  ASSERT_EQ(a.getSujetoID(), delSocio);

  // The tie is cut before the surname changes, so that Otero lands on a new person. Under the old
  // id, Update would rewrite the member's own row, where O'Neil must remain.
  a.separaDeSocio();
  a.cSujeto::setPaterno("Otero");
  a.setSocioID(0);
  a.Update();
  EXPECT_NE(a.getSujetoID(), delSocio);
  EXPECT_EQ(valor("select paterno from sujeto where sujetoid = " + std::to_string(delSocio)), "O'Neil");
  EXPECT_EQ(
      valor(
          "select s.paterno || '|' || d.calle from avales a join sujeto s using (sujetoid) join domicilio d "
          "using (sujetoid)"),
      "Otero|Av. Lopez Mateos");
}

TEST_F(AvalTest, CuantosPrestamosAvalaUnaPersona) {
  cAval a = nuevo();
  a.setPrestamoID(500);
  a.AddNew();
  cAval otro = nuevo();
  otro.setPrestamoID(501);
  otro.AddNew();
  cAval consulta;
  // Both guarantors share name and RFC but back loans 500 and 501, hence 2. A different RFC brings
  // the count to 0 even though the name matches.
  EXPECT_EQ(consulta.Avala("Rosa", "O'Neil", "", "ONRO800101"), 2);
  EXPECT_EQ(consulta.Avala("Rosa", "O'Neil", "", "OTRO"), 0);
  EXPECT_EQ(consulta.Avala("Nadie", "Ninguno", "", ""), 0);
  // AvalaC goes through the branch directory, so the test's own schema is entered there as a
  // branch.
  ejecuta(std::string("insert into public.sucursales (sucid, nombre, basedatos, esquema, posicion) values "
                      "('0001', 'Centro', current_database(), '") +
          esquema() + "', 1)");
  EXPECT_EQ(consulta.AvalaC("Rosa", "O'Neil", "", ""), 2) << "every branch of the directory";
}

TEST_F(AvalTest, ElServidorRechazaUnPorcentajeFueraDeRango) {
  // A stored person keeps a missing one from causing the refusal, and calling spiaval directly
  // leaves the record's Check out of it. NaN brings its own quotes because SQL takes it as a
  // string literal; PostgreSQL orders it above the other numbers.
  const long persona = personaGuardada();
  for (const char* porcentaje : {"0", "100.5", "-1", "'NaN'"}) {
    EXPECT_ANY_THROW(Engine::Ejecuta("select spiaval(NULL,NULL," + std::to_string(persona) + "," +
                                     porcentaje + ",'Hermano',0,1,NULL,'');"))
        << porcentaje;
  }
  EXPECT_EQ(cuenta("avales"), 0);
}

}  // namespace
