/*
 * Exercises a member record, first in memory and then against a test database. The plain tests
 * check the order of validation messages and what copying and assigning carry over. The database
 * tests store a member together with its person, read it back through fresh objects, and compare
 * both the fields and the SQL recorded by a trace on the connection. Each of them starts from a
 * complete member built by the fixture, so a test changes just the key, status or date it is
 * about.
 */
#include "members/socio.h"

#include <gtest/gtest.h>

#include "foundation/conexiones.h"
#include "socios.h"
#include "support/traza.h"

namespace {

// Turns the outcome of Check into text, so tables can compare it: the message of the ErrorTexto it
// throws, or an empty string when it accepts the member. Another kind of exception passes through
// and fails the test.
std::string mensajeDeCheck(const cSocio& s) {
  try {
    s.Check();
    return "";
  } catch (const ErrorTexto& e) {
    return e.what();
  }
}

// Check stops at the first fault, so a row with several gaps expects just the message for the
// earliest one. The type comes first, then the key, then the entry date; 1 January 1900 counts as
// no date at all.
TEST(Socio, CheckReportaLasFaltasEnOrden) {
  const date alta(2, 1, 2025);
  struct Caso {
    const char* tipo;
    const char* clave;
    date fechaAlta;
    const char* falta;
  } casos[] = {
      {"", "", date(), "No ha especificado el Tipo de Socio"},
      {"01", "", date(), "No ha especificado la Clave Interna del Socio"},
      {"01", "00010000001", date(), "No ha especificado la fecha de Ingreso"},
      {"01", "00010000001", date(1, 1, 1900), "No ha especificado la fecha de Ingreso"},
      {"01", "00010000001", alta, ""},
  };
  for (const Caso& caso : casos) {
    const cSocio s(0, 0, caso.tipo, caso.clave, caso.fechaAlta, date(), 1, 0, 0, true);
    EXPECT_EQ(mensajeDeCheck(s), caso.falta) << caso.tipo << "/" << caso.clave;
  }
  EXPECT_EQ(cSocio().getEstatusSocio(), 1) << "un socio nuevo esta activo";
}

// Assignment and copy construction differ on purpose here: the assigned member takes key and
// status but stays Pedro, while the copy-constructed one becomes Rosa. Code that needs the person
// too can't rely on assignment.
TEST(Socio, LaAsignacionCopiaLosDatosDelSocioPeroNoLaPersona) {
  cSocio origen(7, 3, "01", "00010000007", date(1, 2, 2024), date(), 3, 9, 0, true);
  origen.cSujeto::setNombre("Rosa");
  cSocio destino;
  destino.cSujeto::setNombre("Pedro");
  destino = origen;
  EXPECT_STREQ(destino.getClaveSocioInt(), "00010000007");
  EXPECT_EQ(destino.getEstatusSocio(), 3);
  EXPECT_STREQ(destino.getNombre(), "Pedro");
  const cSocio copia(origen);
  EXPECT_STREQ(copia.getNombre(), "Rosa");
}

class SocioTest : public SociosTest {
protected:
  // A member with its person, stored through the record.
  cSocio socioNuevo(const char* clave) {
    cSocio s;
    llenaPersona(s);
    s.setTipoSocioID("01");
    s.setClaveSocioInt(clave);
    // No status or withdrawal date is set, so the tests see the defaults: status 1 and an empty
    // date.
    s.setFechaAlta(date(15, 1, 2025));
    return s;
  }
};

// The person and the member go in one transaction; the key, the dates and
// the texts come back as they were written.
TEST_F(SocioTest, UnSocioSeGuardaConSuPersonaYSeLeeIgualPorClaveYPorId) {
  cSocio s = socioNuevo("00010000042");
  std::vector<std::string> enviadas;
  {
    TrazaSentencias traza(conn);
    s.AddNew();
    enviadas = traza.sentencias();
  }
  EXPECT_EQ(enviadas.front(), "BEGIN;");
  EXPECT_EQ(enviadasQueEmpiezan(enviadas, "select spisujeto("), 1);
  // The unset withdrawal date travels as 1900-01-01 on insert. Read back it shows as 0000-00-00,
  // and a later update sends NULL for it.
  EXPECT_EQ(enviadasQueEmpiezan(enviadas, "SELECT spisocio(" + std::to_string(s.getSujetoID()) +
                                              ",'01','00010000042','2025-01-15','1900-01-01',0,0);"),
            1);
  EXPECT_EQ(enviadas.back(), "COMMIT;");
  EXPECT_GT(s.getSocioID(), 0);
  EXPECT_FALSE(s.getDataChanged());

  // Both look-ups must fill a fresh object alike, one by id and one by key.
  for (const bool porId : {false, true}) {
    cSocio leido;
    if (porId) {
      leido.setSocioID(s.getSocioID());
      leido.FindID();
    } else {
      leido.setClaveSocioInt("00010000042");
      leido.Find();
    }
    EXPECT_FALSE(leido.IsNew());
    EXPECT_FALSE(leido.getDataChanged());
    EXPECT_EQ(leido.getSocioID(), s.getSocioID());
    EXPECT_EQ(leido.getSujetoID(), s.getSujetoID());
    EXPECT_STREQ(leido.getTipoSocioID(), "01");
    EXPECT_EQ(leido.getFechaAlta(), date(15, 1, 2025));
    EXPECT_EQ(std::string(leido.getFechaBaja().AsChar()), "0000-00-00") << "sin fecha de baja";
    EXPECT_EQ(leido.getEstatusSocio(), 1);
    EXPECT_STREQ(leido.getPaterno(), "O'Higgins");
    EXPECT_STREQ(leido.getMaterno(), "Núñez \\ Peña");
    EXPECT_STREQ(leido.getNombre(), "María José");
    EXPECT_STREQ(leido.getCalle(), "Av. Lopez Mateos");
  }
}

// Withdrawal and re-admission as the windows drive them: a member read with
// no withdrawal date sends NULL for it, one with a date sends the date.
TEST_F(SocioTest, BajaYReingresoCambianEstatusYFechas) {
  cSocio s = socioNuevo("00010000043");
  s.AddNew();
  cSocio leido;
  leido.setClaveSocioInt("00010000043");
  leido.Find();
  std::vector<std::string> enviadas;
  {
    TrazaSentencias traza(conn);
    // Status and surname are set to the values they already hold; the type is the real change,
    // from 01 to 02. The statement still carries the whole member.
    leido.setMotivoBajaID(0);
    leido.setEstatusSocio(1);
    leido.setPaterno("O'Higgins");
    leido.setTipoSocioID("02");
    leido.Update();
    enviadas = traza.sentencias();
  }
  EXPECT_EQ(enviadasQueEmpiezan(enviadas, "SELECT spusocio(" + std::to_string(leido.getSocioID()) + "," +
                                              std::to_string(leido.getSujetoID()) +
                                              ",'02','00010000043','2025-01-15',NULL,1,0,0);"),
            1);

  leido.setEstatusSocio(2);
  leido.setFechaBaja(date(30, 6, 2025));
  leido.Update();
  EXPECT_EQ(valor("select estatussocio || ' ' || fechabaja from socio where clavesocioint = '00010000043'"),
            "2 2025-06-30");
  // The same object goes on from withdrawn to re-admitted without being read again, so each Update
  // has to work on what the previous one left.
  leido.setEstatusSocio(3);
  leido.setFechaAlta(date(1, 9, 2025));
  leido.Update();
  EXPECT_EQ(valor("select estatussocio || ' ' || fechaalta from socio where clavesocioint = '00010000043'"),
            "3 2025-09-01");
}

// A look-up that finds nothing marks the member new and keeps what it held;
// a look-up without key or id sends nothing.
TEST_F(SocioTest, UnaBusquedaSinResultadoConservaElSocioAnterior) {
  cSocio s = socioNuevo("00010000044");
  s.AddNew();
  cSocio leido;
  leido.setClaveSocioInt("00010000044");
  leido.Find();
  leido.setClaveSocioInt("99999999999");
  leido.Find();
  EXPECT_TRUE(leido.IsNew());
  // The key now held is the unknown one, yet the id is still that of the member found before;
  // callers must look at IsNew before using it.
  EXPECT_EQ(leido.getSocioID(), s.getSocioID());

  cSocio vacio;
  TrazaSentencias traza(conn);
  vacio.Find();
  // A negative id counts as no id, just like the zero of a new member.
  vacio.setSocioID(-1);
  vacio.FindID();
  EXPECT_TRUE(traza.sentencias().empty());
}

// A key taken by another member is refused in Spanish; the failed save
// leaves the record as it was, so once the key is fixed the retry writes
// the person again under a new id.
TEST_F(SocioTest, UnaClaveRepetidaSeRechazaYElReintentoGuardaTodo) {
  cSocio primero = socioNuevo("00010000045");
  primero.AddNew();
  cSocio segundo = socioNuevo("00010000045");
  try {
    segundo.AddNew();
    FAIL() << "la clave repetida debia rechazarse";
  } catch (const ErrorTexto& e) {
    EXPECT_NE(std::string(e.what()).find("Ya existe un socio con la clave 00010000045"), std::string::npos)
        << e.what();
  }
  // The person was inserted before the member was refused, so its id must return to 0 along with
  // the rollback. A leftover id would point at a row that no longer exists.
  EXPECT_EQ(segundo.cSujeto::getSujetoID(), 0);
  EXPECT_TRUE(segundo.getDataChanged());
  EXPECT_EQ(cuenta("sujeto"), 1);

  segundo.setClaveSocioInt("00010000046");
  segundo.AddNew();
  EXPECT_EQ(cuenta("socio"), 2);
  EXPECT_EQ(cuenta("sujeto"), 2);
  EXPECT_EQ(cuenta("domicilio"), 2);
}

TEST_F(SocioTest, ElSiguienteNumeroSoloSeMuestra) {
  cSocio s;
  // Asking reserves nothing: two calls give the same key, the branch id 0001 followed by a
  // seven-digit number. Once 00010000007 is stored, the next proposal is 00010000008.
  EXPECT_STREQ(s.NextSocio(), "00010000001");
  EXPECT_STREQ(s.NextSocio(), "00010000001");
  cSocio guardado = socioNuevo("00010000007");
  guardado.AddNew();
  EXPECT_STREQ(s.NextSocio(), "00010000008") << "una clave dada a mano no se vuelve a proponer";
}

}  // namespace
