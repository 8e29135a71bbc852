/*
 * Checks the investment record cInversion and its list cInversiones, first in memory and then
 * against the database. The plain tests cover the messages of Check and what a copy carries over.
 * The InversionBD tests build a record with nueva, attach persons through persona and
 * beneficiario, save it with AddNew or Update, and then compare the tables or a fresh Find with
 * what was sent. Note numbers are proposed before saving but settled by the server, so
 * expectations read the number from the record or the table after the insert.
 */
#include "savings/inversion.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "foundation/engine.h"
#include "foundation/sql.h"
#include "inversionbd.h"

namespace {

// Turns the outcome of Check into a string, empty when it passes. Only ErrorTexto is caught, so
// another kind of exception still fails the calling test.
std::string mensajeDeCheck(cInversion& i) {
  try {
    i.Check();
    return "";
  } catch (const ErrorTexto& e) {
    return e.what();
  }
}

TEST(Inversion, CheckNombraLaPrimeraFalta) {
  struct Caso {
    const char* mensaje;
    void (*prepara)(cInversion&);
  };
  // Each entry spoils a record that already has a type and note number 1, so the message can be
  // traced to that one change. The last entry sets the limits: a withdrawal of 0 and a rate of 0
  // pass, while -0.01 and -1 do not.
  const Caso casos[] = {
      {"No ha especificado el Tipo de inversión",
       [](cInversion& i) { i.setTipoInversionID(nullptr), i.Clear(); }},
      {"El retiro no puede ser un valor negativo", [](cInversion& i) { i.setRetiroInversion(-0.01); }},
      {"No ha especificado la tasa de interes normal",
       [](cInversion& i) { i.setTasaInteresNormalInversion(-1); }},
      {"No ha especificado la tasa de interes moratorio",
       [](cInversion& i) { i.setTasaInteresMoratorioInversion(-1); }},
      {"El no. de pagare debe ser mayor a cero", [](cInversion& i) { i.setReferenciaInversion(0); }},
      {"", [](cInversion& i) { i.setRetiroInversion(0), i.setTasaInteresNormalInversion(0); }},
  };
  for (const Caso& caso : casos) {
    cInversion i;
    i.setTipoInversionID("PF");
    i.setReferenciaInversion(1);
    caso.prepara(i);
    EXPECT_EQ(mensajeDeCheck(i), caso.mensaje);
  }
}

// The type and note number are filled in so that Check gets as far as the beneficiary. Its
// percentage is never set, and the deleted mark does not exempt it from the 1 to 100 range.
TEST(Inversion, UnBeneficiarioSinPorcentajeDetieneElCheckAunBorrado) {
  cInversion i;
  i.setTipoInversionID("PF");
  i.setReferenciaInversion(1);
  cBeneficiario b;
  b.setDeleted(true);
  i.Beneficiarios.Insertar(b);
  EXPECT_EQ(mensajeDeCheck(i), "El % debe ser entre 1 y 100");
}

TEST(Inversion, UnaCopiaConservaLaInversionPeroNoSusBeneficiarios) {
  cInversion i;
  i.setInversionID(7);
  i.setSocioID(3);
  i.Beneficiarios.Insertar(cBeneficiario());
  const cInversion copia(i);
  EXPECT_EQ(copia.getInversionID(), 7);
  EXPECT_EQ(copia.getSocioID(), 3);
  EXPECT_EQ(copia.Beneficiarios.count, 0);
  cInversion asignada;
  asignada.Beneficiarios.Insertar(cBeneficiario());
  // Source and target hold one beneficiary each; a count still at 1 shows that assignment neither
  // empties the target's list nor appends to it.
  asignada = i;
  EXPECT_EQ(asignada.Beneficiarios.count, 1);
}

class InversionBD : public InversionBDTest {
protected:
  // A new investment of the member as the detail window fills it.
  cInversion nueva(double deposito) const {
    cInversion i;
    i.setSocioID(socioId);
    i.setTipoInversionID("PF");
    // This is a proposal taken when the record is built; the number to trust is the one the record
    // holds after AddNew.
    i.setReferenciaInversion(i.NextNoPagare());
    i.setSerieInversion("PR");
    i.setDepositoInversion(deposito);
    i.setDepositoNeto(deposito);
    i.setFechaInversion(date("2026-01-05"));
    i.setFechaVencimiento(date("2026-04-05"));
    i.setUltimaRenovacion(date("2026-01-05"));
    i.setFechaPagoInversion(date("2026-01-05"));
    i.setFechaPagoAnterior(date("2026-01-05"));
    i.setTasaInteresNormalInversion(9);
    i.setReinversionAutomatica("N");
    i.setIsNew(true);
    return i;
  }

  // A person already stored, for a beneficiary.
  long persona(const char* nombre) {
    return std::stol(consulta(
        sqlf("insert into sujeto (paterno, nombre) values ('Lopez', '%s') returning sujetoid", nombre)));
  }
  // Refers to a person by id instead of typing in a name, so an id without a stored person can be
  // used to provoke a refusal by the server.
  static cBeneficiario beneficiario(long sujetoId, const char* parentesco, double porcentaje) {
    cBeneficiario b;
    b.setSujetoID(sujetoId);
    b.setParentesco(parentesco);
    b.setPorcentajeBeneficiario(porcentaje);
    b.setEsBeneficiario(1);
    b.setIsNew(true);
    return b;
  }
};

// An investment is stored with its beneficiaries; saving it again inserts a
// new one, deletes one marked so and leaves a new one marked deleted alone.
TEST_F(InversionBD, SeGuardaConSusBeneficiariosEnUnaTransaccion) {
  cInversion i = nueva(10000);
  i.Beneficiarios.Insertar(beneficiario(persona("Ana"), "HIJA", 60));
  i.Beneficiarios.Insertar(beneficiario(persona("Luis"), "HIJO", 40));
  i.AddNew();
  ASSERT_GT(i.getInversionID(), 0);
  EXPECT_EQ(valor(sqlf("select count(*) from beneficiario where inversionid = %li", i.getInversionID())),
            "2");

  // The changes are made on a record read back from the server, because deleting a beneficiary
  // needs one that is already stored.
  cInversion leida;
  leida.setInversionID(i.getInversionID());
  leida.Find();
  ASSERT_EQ(leida.Beneficiarios.count, 2);
  EXPECT_STREQ(leida.getClaveSocioInt(), "0001");
  cBeneficiario borrado = leida.Beneficiarios.Item(0);
  borrado.setDeleted(true);
  // borrado is a local object, so the deleted mark reaches the list only when it is put back at
  // its index.
  leida.Beneficiarios.setItem(borrado, 0);
  leida.Beneficiarios.Insertar(beneficiario(persona("Eva"), "MADRE", 10));
  cBeneficiario nuncaGuardado = beneficiario(persona("Raul"), "PADRE", 10);
  nuncaGuardado.setDeleted(true);
  leida.Beneficiarios.Insertar(nuncaGuardado);
  // Only the list was touched, not the investment's own fields, so the record is marked as changed
  // by hand before Update.
  leida.setDataChanged(true);
  leida.Update();
  // HIJA was item 0 and is deleted, HIJO stays, MADRE is inserted, and PADRE was new and deleted
  // at once, so it never reaches the table.
  EXPECT_EQ(valor(sqlf("select string_agg(parentesco, ',' order by parentesco) from beneficiario"
                       " where inversionid = %li",
                       i.getInversionID())),
            "HIJO,MADRE");
}

// A beneficiary the server refuses leaves no investment, and the same
// record saved again once mended stores everything.
TEST_F(InversionBD, UnaFallaNoDejaNadaYElReintentoGuardaTodo) {
  cInversion i = nueva(10000);
  i.Beneficiarios.Insertar(beneficiario(persona("Ana"), "HIJA", 60));
  // No person has this id. The valid beneficiary comes first, so the failure happens with part of
  // the work under way and the zero counts below prove that it was undone.
  i.Beneficiarios.Insertar(beneficiario(999999, "HIJO", 40));
  EXPECT_THROW(i.AddNew(), ErrorTexto);
  EXPECT_EQ(cuenta("inversion"), 0);
  EXPECT_EQ(cuenta("beneficiario"), 0);
  // The id must be back at 0, since the same object goes through AddNew again below.
  EXPECT_EQ(i.getInversionID(), 0);
  cBeneficiario mendado = i.Beneficiarios.Item(1);
  mendado.setSujetoID(persona("Luis"));
  i.Beneficiarios.setItem(mendado, 1);
  i.AddNew();
  EXPECT_EQ(cuenta("inversion"), 1);
  EXPECT_EQ(cuenta("beneficiario"), 2);
}

// The insert takes the previous investment before the account handling
// only in its renewal form; both forms answer the id and the note drawn.
TEST_F(InversionBD, LaRenovacionNombraALaAnterior) {
  cInversion primera = nueva(5000);
  primera.AddNew();
  cInversion segunda = nueva(5000);
  segunda.setInversionanteriorID(primera.getInversionID());
  segunda.setManejo(2);
  segunda.AddNew();
  // Reading both columns together, as in "15/2" for a previous id of 15, would expose the two
  // arguments being swapped.
  EXPECT_EQ(valor(sqlf("select inversionanteriorid || '/' || manejo from inversion where inversionid = %li",
                       segunda.getInversionID())),
            std::to_string(primera.getInversionID()) + "/2");
  EXPECT_EQ(segunda.getReferenciaInversion(), primera.getReferenciaInversion() + 1);
}

// The note number proposed is only a proposal: two investments stored on
// two connections at once never share one.
TEST_F(InversionBD, DosCajerosAlMismoTiempoObtienenPagaresDistintos) {
  // Both threads send this same proposal, so distinct numbers can only come from the server.
  const std::string propuesto = valor("select nopagareinversion()");
  std::vector<std::string> pagares(2);
  std::vector<std::thread> cajeros;
  for (int c = 0; c < 2; ++c)
    cajeros.emplace_back([&, c] {
      // Each thread opens its own connection, as libpq does not allow one to be used by two
      // threads at once. It must then be pointed at the test's schema before the insert.
      const ConexionPropia propia = conecta();
      PQclear(PQexec(propia.get(), (std::string("set search_path to ") + esquema() + ", public").c_str()));
      PGresult* r = PQexec(propia.get(), sqlf("select referenciainversion from "
                                              "spiinversion(%li,'PF',%s,1000,0,0,'2026-01-05','2026-04-05',"
                                              "'2026-01-05',0,9,0,'2026-01-05','2026-01-05','N',1000,0,0)",
                                              socioId, propuesto)
                                             .c_str());
      // A failed insert leaves its slot empty, which the assertions report after the join. Each
      // thread writes only its own slot, so no lock is needed.
      if (PQresultStatus(r) == PGRES_TUPLES_OK) pagares[c] = PQgetvalue(r, 0, 0);
      PQclear(r);
    });
  for (auto& c : cajeros) c.join();
  ASSERT_FALSE(pagares[0].empty());
  ASSERT_FALSE(pagares[1].empty());
  EXPECT_NE(pagares[0], pagares[1]);
  EXPECT_EQ(valor("select count(distinct referenciainversion) from inversion"), "2");
}

TEST_F(InversionBD, LasDelSocioSalenPorFechaDeApertura) {
  // Stored out of date order, so a list sorted by id would begin with March and fail.
  for (const char* fecha : {"2026-03-01", "2026-01-01", "2026-02-01"}) {
    cInversion i = nueva(1000);
    i.setFechaInversion(date(fecha));
    i.AddNew();
  }
  cInversiones lista;
  lista.cSocio::setSocioID(socioId);
  // Set on purpose so that the last check can show that Find clears it.
  lista.setIsNew(true);
  lista.Find();
  ASSERT_EQ(lista.Inversiones.count, 3);
  EXPECT_STREQ(lista.Inversiones.Item(0).getFechaInversion().AsChar(), "2026-01-01");
  EXPECT_STREQ(lista.Inversiones.Item(2).getFechaInversion().AsChar(), "2026-03-01");
  EXPECT_FALSE(lista.IsNew());
}

// Once its deposit is posted an investment is history: no change, no
// deletion, by the program or by hand.
TEST_F(InversionBD, ConMovimientoEnCajaYaNoCambia) {
  cInversion i = nueva(1000);
  i.AddNew();
  EXPECT_FALSE(i.PolizaGenerada());
  // Called for its effect, posting the deposit; the value returned is not needed.
  valor(sqlf("select depositoinversion(%li)", i.getInversionID()));
  EXPECT_TRUE(i.PolizaGenerada());
  i.setTasaInteresNormalInversion(20);
  try {
    i.Update();
    FAIL() << "se cambio una inversion con movimiento";
  } catch (const ErrorTexto& e) {
    EXPECT_STREQ(e.what(), "La inversión ya no puede tener cambios, ya tiene movimiento en caja !!!");
  }
  // Calls the server's delete function directly, which shows that the rule holds without going
  // through cInversion.
  EXPECT_EQ(error(sqlf("select spdinversion(%li)", i.getInversionID())),
            "La inversión ya no puede tener cambios, ya tiene movimiento en caja !!!");
}

TEST_F(InversionBD, LosDocumentosNombranElPagare) {
  cInversion i = nueva(12345.6);
  i.AddNew();
  i.LoadFormatoInversion();
  i.LoadFormatoPlan();
  // The amount 12345.6 must appear with a thousands separator and two decimals.
  EXPECT_NE(std::string(i.getFormatoInversion()).find("12,345.60"), std::string::npos);
  EXPECT_NE(std::string(i.getFormatoPlan()).find(std::to_string(i.getReferenciaInversion())),
            std::string::npos);
}

}  // namespace
