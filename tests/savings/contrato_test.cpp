#include "savings/contrato.h"

#include <gtest/gtest.h>

#include <string>

#include "ahorrobd.h"
#include "foundation/conexiones.h"
#include "savings/contratos.h"
#include "support/traza.h"

namespace {

std::string mensajeDeCheck(const cContrato& c) {
  try {
    c.Check();
    return "";
  } catch (const ErrorTexto& e) {
    return e.what();
  }
}

TEST(Contrato, CheckReportaLaPrimeraFalta) {
  struct Caso {
    long socio;
    const char* tipo;
    date fecha;
    int manejo;
    const char* falta;
  } casos[] = {
      {0, "", date(), -1, "No ha especificado el Socio"},
      {7, "", date(), -1, "No ha especificado el Tipo de Contrato"},
      {7, "AH", date(), -1, "No ha especificado la fecha de Ingreso"},
      {7, "AH", date(""), -1, "No ha especificado la fecha de Ingreso"},
      {7, "AH", date(31, 12, 1900), 0, "No ha especificado la fecha de Ingreso"},
      {7, "AH", date(15, 1, 2006), -1, "No ha especificado el tipo de manejo"},
      {7, "AH", date(15, 1, 2006), 2, ""},
  };
  for (const Caso& caso : casos) {
    cContrato c;
    c.setSocioID(caso.socio);
    c.setTipoMovimientoID(caso.tipo);
    c.setFechaContrato(caso.fecha);
    c.setManejo(caso.manejo);
    EXPECT_EQ(mensajeDeCheck(c), caso.falta) << caso.socio << caso.tipo << caso.fecha.AsChar() << caso.manejo;
  }
}

// Copies are snapshots: without persons and with clear marks; assigning
// keeps the target's persons.
TEST(Contrato, CopiarNoLlevaLasPersonas) {
  cContrato c;
  c.setContratoID(5);
  c.setObs("Notas");
  for (const char* parentesco : {"Hijo", "Madre", "Primo"}) {
    cBeneficiario b;
    b.setParentesco(parentesco);
    c.Beneficiarios().Insertar(b);
  }
  cContrato copia(c);
  EXPECT_EQ(copia.getContratoID(), 5);
  EXPECT_STREQ(copia.getObs(), "Notas");
  EXPECT_EQ(copia.Beneficiarios().count, 0);
  EXPECT_FALSE(copia.getDataChanged());
  cContrato destino;
  destino.Beneficiarios().Insertar(cBeneficiario());
  destino = c;
  EXPECT_EQ(destino.Beneficiarios().count, 1);
  EXPECT_EQ(destino.getContratoID(), 5);
}

TEST(Contrato, ElVencimientoSumaPeriodoPorDepositosDias) {
  struct Caso {
    date fecha;
    int periodo, depositos;
    const char* vence;
  } casos[] = {
      {date(15, 1, 2006), 30, 4, "15/05/2006"},
      {date(1, 3, 2005), 30, 6, "28/08/2005"},
      {date(1, 3, 2005), 0, 6, "01/03/2005"},
  };
  for (const Caso& caso : casos)
    EXPECT_STREQ(cContrato::Vencimiento(caso.fecha, caso.periodo, caso.depositos).AsDMY(), caso.vence);
}

class ContratoTest : public ContratosTest {
protected:
  cContrato nuevo(const char* tipo = "AH") const {
    cContrato c;
    c.setSocioID(socioId);
    c.setTipoMovimientoID(tipo);
    c.setFechaContrato(date(15, 1, 2006));
    c.setManejo(1);
    c.setEstatusContrato(1);
    c.setIsNew(true);
    return c;
  }
  void contratoGuardado(const char* tipo, long numero) {
    ejecuta("insert into contrato (socioid, tipomovimientoid, fechacontrato, nocontrato, manejo) values (" +
            std::to_string(socioId) + ", '" + tipo + "', '2020-01-01', " + std::to_string(numero) + ", 0)");
  }
  static cContrato leido(long id) {
    cContrato c;
    c.setContratoID(id);
    c.Find();
    return c;
  }
};

// Every value goes and comes back as written: notes with an apostrophe, the
// rate before the deposits and the amount last, and the maturity date that
// was never given as no date.
TEST_F(ContratoTest, IdaYVueltaDeCadaCampo) {
  cContrato c = nuevo();
  c.setObs("Cuenta de O'Brien");
  c.setManejo(2);
  c.setPeriodo(30);
  c.setTasaContrato(4.25);
  c.setNumdeposito(4);
  c.setMonto(12500.5);
  c.setFechaven(date(""));
  c.AddNew();
  ASSERT_GT(c.getContratoID(), 0);
  EXPECT_EQ(c.getNoContrato(), 1);
  EXPECT_EQ(valor("select fechaven is null from contrato"), "t");

  const cContrato leida = leido(c.getContratoID());
  EXPECT_FALSE(leida.IsNew() || leida.getDataChanged());
  EXPECT_STREQ(leida.getObs(), "Cuenta de O'Brien");
  EXPECT_STREQ(leida.getTipoMovimientoID(), "AH");
  EXPECT_STREQ(leida.getFechaContrato().AsDMY(), "15/01/2006");
  EXPECT_EQ(leida.getManejo(), 2);
  EXPECT_EQ(leida.getPeriodo(), 30);
  EXPECT_DOUBLE_EQ(leida.getTasaContrato(), 4.25);
  EXPECT_EQ(leida.getNumdeposito(), 4);
  EXPECT_EQ(leida.getMonto().sql(), "12500.50");
  EXPECT_EQ(leida.getFechaven().year(), 0);
}

// The number is the server's, per movement type: a type whose highest
// number is 41 proposes 42 whatever the other types hold, and the stored
// contract shows the number drawn.
TEST_F(ContratoTest, ElNumeroSigueAlMayorDeSuTipo) {
  EXPECT_EQ(cContrato::NextNoContrato("AH"), 1);
  contratoGuardado("AH", 41);
  contratoGuardado("IN", 90);
  EXPECT_EQ(cContrato::NextNoContrato("AH"), 42);
  cContrato c = nuevo();
  c.setNoContrato(7);  // a stale proposal
  c.AddNew();
  EXPECT_EQ(c.getNoContrato(), 42);
  EXPECT_EQ(leido(c.getContratoID()).getNoContrato(), 42);

  // Moved to another type it takes that type's next number.
  cContrato movido = leido(c.getContratoID());
  movido.setTipoMovimientoID("IN");
  movido.Update();
  EXPECT_EQ(movido.getNoContrato(), 91);
  EXPECT_EQ(cContrato::NextNoContrato("AH"), 42);
}

// Two stations saving a contract of one type at once: the second waits for
// the first's counter and gets the next number.
TEST_F(ContratoTest, DosEstacionesALaVezTienenNumerosDistintos) {
  contratoGuardado("AH", 41);
  ConexionPropia otra = conecta();
  ASSERT_EQ(PQstatus(otra.get()), CONNECTION_OK);
  ASSERT_NE(PQresultStatus(
                PQexec(otra.get(), (std::string("set search_path to ") + esquema() + ", public").c_str())),
            PGRES_FATAL_ERROR);
  cContrato c = nuevo();
  {
    Transaccion transaccion;
    c.AddNew();
    const std::string sentencia = "select nocontrato from spicontrato(" + std::to_string(socioId) +
                                  ", 'AH', '2006-01-15', 0, '', 1, 0, '', 0, 0, 0, 0)";
    ASSERT_EQ(PQsendQuery(otra.get(), sentencia.c_str()), 1);
    transaccion.Confirma();
  }
  PGresult* segundo = PQgetResult(otra.get());
  ASSERT_EQ(PQresultStatus(segundo), PGRES_TUPLES_OK) << PQresultErrorMessage(segundo);
  EXPECT_EQ(c.getNoContrato(), 42);
  EXPECT_STREQ(PQgetvalue(segundo, 0, 0), "43");
  PQclear(segundo);
  while (PGresult* resto = PQgetResult(otra.get())) PQclear(resto);
}

// A contract with two persons is stored in one transaction; a failure on the
// second person leaves no contract and no person, and the retry stores all.
TEST_F(ContratoTest, ElContratoYSusPersonasSeGuardanJuntos) {
  cContrato c = nuevo();
  c.Beneficiarios().Insertar(persona("Ana", "Hija", 60));
  cBeneficiario segunda = persona("Luis", "Hijo", 40);
  segunda.setSocioID(999999);  // no such member: the server refuses the row
  c.Beneficiarios().Insertar(segunda);
  const long personas = cuenta("sujeto");
  EXPECT_THROW(c.AddNew(), ErrorTexto);
  EXPECT_EQ(cuenta("contrato"), 0);
  EXPECT_EQ(cuenta("beneficiario"), 0);
  EXPECT_EQ(cuenta("sujeto"), personas);
  EXPECT_EQ(c.getContratoID(), 0);
  EXPECT_TRUE(c.getDataChanged());

  cBeneficiario corregida = c.Beneficiarios().Item(1);
  corregida.setSocioID(0);
  c.Beneficiarios().setItem(corregida, 1);
  c.AddNew();
  ASSERT_GT(c.getContratoID(), 0);
  EXPECT_EQ(valor("select string_agg(parentesco || ' ' || porcentaje::numeric(5,2), ', ' order by parentesco)"
                  " from beneficiario where contratoid = " +
                  std::to_string(c.getContratoID())),
            "Hija 60.00, Hijo 40.00");
  EXPECT_EQ(cuenta("sujeto"), personas + 2);

  // Read back with their names; saved again nothing is inserted twice.
  cContrato leida = leido(c.getContratoID());
  ASSERT_EQ(leida.Beneficiarios().count, 2);
  EXPECT_STREQ(leida.Beneficiarios().Item(0).getNombre(), "Ana");
  EXPECT_STREQ(leida.Beneficiarios().Item(1).getPaterno(), "O'Neil");
  leida.setDataChanged(true);
  leida.Update();
  EXPECT_EQ(cuenta("beneficiario"), 2);
}

// On a stored contract: a stored person marked deleted goes, a new one
// comes, and a new one marked deleted before the save is never written.
TEST_F(ContratoTest, ActualizarBorraAgregaYOmiteLasMarcadas) {
  cContrato c = nuevo();
  c.Beneficiarios().Insertar(persona("Ana", "Hija", 60));
  c.AddNew();
  cContrato leida = leido(c.getContratoID());
  cBeneficiario borrada = leida.Beneficiarios().Item(0);
  borrada.setDeleted(true);
  leida.Beneficiarios().setItem(borrada, 0);
  leida.Beneficiarios().Insertar(persona("Luis", "Sobrino", 100));
  cBeneficiario arrepentida = persona("Eva", "Tia", 10);
  arrepentida.setDeleted(true);
  leida.Beneficiarios().Insertar(arrepentida);
  leida.setDataChanged(true);
  leida.Update();
  EXPECT_EQ(valor("select string_agg(parentesco, ',') from beneficiario"), "Sobrino");
  EXPECT_FALSE(leida.IsNew() || leida.getDataChanged());
}

// The member's contracts, by id, as snapshots without persons; a key set
// again as it is changes nothing.
TEST_F(ContratoTest, LaListaDelSocioVaPorId) {
  cContrato primero = nuevo("IN");
  primero.Beneficiarios().Insertar(persona("Ana", "Hija", 60));
  primero.AddNew();
  cContrato segundo = nuevo("AH");
  segundo.AddNew();
  cContratos delSocio;
  delSocio.setClaveSocioInt("0001-1");
  EXPECT_TRUE(delSocio.getDataChanged());
  delSocio.Socio().Find();
  delSocio.Find();
  ASSERT_EQ(delSocio.Contratos().count, 2);
  EXPECT_EQ(delSocio.Contratos().Item(0).getContratoID(), primero.getContratoID());
  EXPECT_STREQ(delSocio.Contratos().Item(1).getTipoMovimientoID(), "AH");
  EXPECT_EQ(delSocio.Contratos().Item(0).Beneficiarios().count, 0);

  delSocio.Socio().setClaveSocioInt("otra");
  delSocio.setDataChanged(false);
  delSocio.setClaveSocioInt("0001-1");
  EXPECT_FALSE(delSocio.getDataChanged());
  EXPECT_STREQ(delSocio.Socio().getClaveSocioInt(), "otra");
}

}  // namespace
