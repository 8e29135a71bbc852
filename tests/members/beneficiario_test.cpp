/*
 * Checks beneficiaries and relations at two levels: first what Check refuses and how a list sorts,
 * with no stored rows, and then which SQL the objects send and what is kept. The database tests
 * share a person and a member created by the fixture. They record the statements sent on conn
 * while AddNew or Update runs, compare the text of the call, and then look at the stored rows.
 */
#include "members/beneficiario.h"

#include <gtest/gtest.h>

#include "foundation/conexiones.h"
#include "members/relacion.h"
#include "socios.h"
#include "support/mensajecheck.h"
#include "support/traza.h"

namespace {

// A share is a percentage: above 0 and at most 100.
TEST(Beneficiario, CheckReportaElPorcentajeYLuegoLaRelacion) {
  // A share of 0.5 gets past the percentage rule, so the row that has it with no relationship
  // stops at the relationship instead.
  struct Caso {
    double porcentaje;
    const char* parentesco;
    const char* falta;
  } casos[] = {
      {0, "Hijo", "El % debe ser entre 1 y 100"},
      {-5, "Hijo", "El % debe ser entre 1 y 100"},
      {101, "Hijo", "El % debe ser entre 1 y 100"},
      {0.5, "", "No ha especificado la relación con el Socio"},
      {0.5, "Hijo", ""},
      {100, "Hijo", ""},
  };
  for (const Caso& caso : casos) {
    cBeneficiario b;
    b.setPorcentajeBeneficiario(caso.porcentaje);
    b.setParentesco(caso.parentesco);
    EXPECT_EQ(mensajeDeCheck(b), caso.falta) << caso.porcentaje;
  }
}

TEST(Relacion, CheckReportaLasFaltasEnOrden) {
  // No row fills in the person, so the missing surname is a fault in all of them and shows only
  // once the earlier rules pass. The last row gets that far with a share of 0, because a personal
  // reference needs no percentage. For a beneficiary, 0 counts as not given, while 150 and -3
  // count as given but out of range, with a different message.
  struct Caso {
    const char* parentesco;
    int beneficiario, referencia;
    double porcentaje;
    const char* falta;
  } casos[] = {
      {"", 1, 0, 50, "No especifico el parentesco"},
      {"Hermana", 0, 0, 0,
       "Debe especificar si es Beneficiario, Referencia Personal, Representante o Cotitular"},
      {"Hermana", 1, 0, 0, "Debe especificar el Porcentaje del Beneficiario"},
      {"Hermana", 1, 0, 150, "El % debe ser entre 1 y 100"},
      {"Hermana", 1, 0, -3, "El % debe ser entre 1 y 100"},
      {"Hermana", 0, 1, 0, "No ha especificado el apellido paterno"},
  };
  for (const Caso& caso : casos) {
    cRelacion r;
    r.setParentesco(caso.parentesco);
    r.setEsBeneficiario(caso.beneficiario);
    r.setEsReferenciaPersonal(caso.referencia);
    r.setPorcentaje(caso.porcentaje);
    EXPECT_EQ(mensajeDeCheck(r), caso.falta) << caso.parentesco << caso.porcentaje;
  }
}

// Beneficiaries are listed in byte order of the relationship text.
TEST(Beneficiario, LaListaSigueElOrdenDeBytesDelParentesco) {
  lista<cBeneficiario> lista;
  for (const char* p : {"hijo", "Hijo", "Ábuela", "Abuela"}) {
    cBeneficiario b;
    b.setParentesco(p);
    lista.Insertar(b);
  }
  // In UTF-8 the bytes are A 0x41, H 0x48, h 0x68, and Á starts with 0xC3. Ábuela therefore comes
  // last, where a language-aware order would put it beside Abuela and a comparison of signed chars
  // would put it first.
  std::string orden;
  for (int i = 0; i < lista.count; ++i) orden += std::string(lista.Item(i).getParentesco()) + ",";
  EXPECT_EQ(orden, "Abuela,Hijo,hijo,Ábuela,");
}

class BeneficiarioTest : public SociosTest {
protected:
  void SetUp() override {
    SociosTest::SetUp();
    if (HasFatalFailure()) return;
    persona =
        std::stol(consulta("insert into sujeto (paterno, nombre) values ('Ruiz', 'Ana') returning sujetoid"));
    socio = std::stol(
        consulta("insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta) values (" +
                 std::to_string(persona) + ", '01', '00010000009', '2024-01-01') returning socioid"));
  }
  // Only the person's id is set here, so a name read back later has to come from the database. An
  // id of 0 means that there is no such investment, contract or member.
  cBeneficiario beneficiario(long inversion, long contrato, long socioId) const {
    cBeneficiario b;
    b.setSujetoID(persona);
    b.setInversionID(inversion);
    b.setContratoID(contrato);
    b.setSocioID(socioId);
    b.setParentesco("Sobrina d'Ana");
    b.setPorcentajeBeneficiario(33.5);
    b.setEsBeneficiario(1);
    b.setEsRepresentante(1);
    b.setEsCootitular(0);
    return b;
  }
  long persona = 0;
  long socio = 0;
};

// The owner and the membership decide the statement's form.
TEST_F(BeneficiarioTest, CadaDuenoTieneSuFormaDeAlta) {
  const std::string s = std::to_string(socio), p = std::to_string(persona);
  // The arguments start with investment, member and person, and an investment or member of 0 is
  // written as NULL. After the share, a contract adds its id and three flags (8,1,1,0), an
  // investment adds just two flags (1,0), and a beneficiary with neither owner ends at 33.5. The
  // apostrophe in the relationship must be doubled.
  struct Caso {
    long inversion, contrato, socio;
    std::string sentencia;
  } casos[] = {
      {0, 8, socio, "select spibeneficiario(NULL," + s + "," + p + ",'Sobrina d''Ana',33.5,8,1,1,0);"},
      {0, 8, 0, "select spibeneficiario(NULL,NULL," + p + ",'Sobrina d''Ana',33.5,8,1,1,0);"},
      {5, 0, socio, "select spibeneficiario(5," + s + "," + p + ",'Sobrina d''Ana',33.5,1,0);"},
      {5, 0, 0, "select spibeneficiario(5,NULL," + p + ",'Sobrina d''Ana',33.5,1,0);"},
      {0, 0, socio, "select spibeneficiario(NULL," + s + "," + p + ",'Sobrina d''Ana',33.5);"},
      {0, 0, 0, "select spibeneficiario(NULL,NULL," + p + ",'Sobrina d''Ana',33.5);"},
  };
  for (const Caso& caso : casos) {
    cBeneficiario b = beneficiario(caso.inversion, caso.contrato, caso.socio);
    std::vector<std::string> enviadas;
    {
      TrazaSentencias traza(conn);
      b.AddNew();
      // The list is copied out before Find runs, so the count of three below covers AddNew alone.
      enviadas = traza.sentencias();
    }
    ASSERT_EQ(enviadas.size(), 3u);
    EXPECT_EQ(enviadas[1], caso.sentencia);
    EXPECT_GT(b.getBeneficiarioID(), 0);

    cBeneficiario leido;
    leido.setBeneficiarioID(b.getBeneficiarioID());
    leido.Find();
    EXPECT_STREQ(leido.getParentesco(), "Sobrina d'Ana");
    EXPECT_DOUBLE_EQ(leido.getPorcentajeBeneficiario(), 33.5);
    // Ids that were sent as NULL read back as 0, so the row's own values serve for both the
    // sending and the reading.
    EXPECT_EQ(leido.getSocioID(), caso.socio);
    EXPECT_EQ(leido.getInversionID(), caso.inversion);
    EXPECT_EQ(leido.getContratoID(), caso.contrato);
    EXPECT_STREQ(leido.getNombre(), "Ana") << "la persona se lee con el beneficiario";
  }
}

// Updating never rewrites the person; a contract beneficiary who is not a
// member is sent with 0 as the member.
TEST_F(BeneficiarioTest, UpdateNoEscribeLaPersona) {
  cBeneficiario b = beneficiario(0, 8, 0);
  b.AddNew();
  b.setPorcentajeBeneficiario(40);
  std::vector<std::string> enviadas;
  {
    TrazaSentencias traza(conn);
    b.Update();
    enviadas = traza.sentencias();
  }
  // An additional statement to rewrite the person would break this count.
  ASSERT_EQ(enviadas.size(), 3u);
  EXPECT_EQ(enviadas[1], "select spubeneficiario(" + std::to_string(b.getBeneficiarioID()) + ",NULL,0," +
                             std::to_string(persona) + ",'Sobrina d''Ana',40,8,1,1,0);");
  EXPECT_EQ(valor("select porcentaje from beneficiario"), "40.0000");
  b.Delete();
  EXPECT_EQ(cuenta("beneficiario"), 0);
  EXPECT_EQ(cuenta("sujeto"), 1) << "la persona queda";
}

// A relation of a member names the member; one without a person row stores
// its person first, in the same transaction.
TEST_F(BeneficiarioTest, UnaRelacionGuardaSuPersonaYNombraAlSocio) {
  const std::string solicitud = consulta("insert into solicitudingreso (nosolicitud, sujetoid) values (1, " +
                                         std::to_string(persona) + ") returning solicitudingresoid");
  cRelacion nueva;
  llenaPersona(nueva, "Lucía");
  nueva.setSolicitudIngresoID(std::stol(solicitud));
  nueva.setParentesco("Cuñada");
  nueva.setEsReferenciaPersonal(1);
  cRelacion deSocio;
  deSocio.setSolicitudIngresoID(std::stol(solicitud));
  deSocio.setSujetoID(persona);
  deSocio.setSocioID(socio);
  deSocio.setParentesco("Hermana");
  deSocio.setEsBeneficiario(1);
  deSocio.setPorcentaje(100);
  // The copy comes after setSujetoID, and the call expected below still names persona, so Copy
  // must leave that id alone. If it took over the empty id of nueva, this relation would look like
  // one whose person is not stored yet.
  deSocio.cSujeto::Copy(nueva);  // a member's person, as the window copies it

  std::vector<std::string> enviadas;
  {
    TrazaSentencias traza(conn);
    nueva.AddNew();
    deSocio.AddNew();
    enviadas = traza.sentencias();
  }
  EXPECT_EQ(enviadasQueEmpiezan(enviadas, "select spisujeto("), 1) << "solo la persona sin registro";
  // AddNew must put the new person's id into nueva before the relation is sent, since the call
  // carries it as the third argument. After the relationship come the share and the flags:
  // 0,0,1,0,0 is no share and a personal reference.
  EXPECT_EQ(
      enviadasQueEmpiezan(enviadas, "select spirelacion(0," + solicitud + "," +
                                        std::to_string(nueva.getSujetoID()) + ",NULL,'Cuñada',0,0,1,0,0);"),
      1);
  // Here 100,1,0,0,0 is the full share with the beneficiary flag, and the member's id stands where
  // the other relation sends NULL.
  EXPECT_EQ(
      enviadasQueEmpiezan(enviadas, "select spirelacion(0," + solicitud + "," + std::to_string(persona) +
                                        "," + std::to_string(socio) + ",'Hermana',100,1,0,0,0);"),
      1);
  cRelacion leida;
  leida.setRelacionID(nueva.getRelacionID());
  leida.Find();
  EXPECT_STREQ(leida.getParentesco(), "Cuñada");
  EXPECT_STREQ(leida.getNombre(), "Lucía");
}

}  // namespace
