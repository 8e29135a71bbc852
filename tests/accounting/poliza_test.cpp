#include "accounting/poliza.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "accounting/catalogo_ctas.h"
#include "conpolizas.h"
#include "foundation/sql.h"
#include "support/traza.h"

namespace {

// A voucher typed in the voucher window: header of 7 March 2025, kind D,
// series A1, numbered, lines in the window's shared map.
cPoliza polizaDeVentanilla() {
  cPoliza poliza;
  poliza.setFecha(date(7, 3, 2025));
  poliza.setFecha_Fin_Aceptacion(date(7, 3, 2025));
  poliza.setEjercicio(2025);
  poliza.setPeriodo(3);
  poliza.setTipo_Poliza("D");
  poliza.setSerie("A1");
  poliza.setConcepto_Poliza("Traspaso a bancos");
  return poliza;
}

cMoviPolizas linea(const char* cuenta, double debe, double haber) {
  cMoviPolizas m;
  m.setCuentaID(cuenta);
  m.setReferencia_Mov("T-1");
  m.setDebe(debe);
  m.setHaber(haber);
  m.setDescripcion("Traspaso");
  return m;
}

TEST_F(PolizaTest, UnaPolizaCuadradaSeGuardaConSusLineasYElRegistroDeQuienLaHizo) {
  cPoliza poliza = polizaDeVentanilla();
  poliza.Consecutivo();
  cPoliza::MoviPolizas[0] = linea(cuentas::bancos, 1500.00, 0);
  cPoliza::MoviPolizas[1] = linea(cuentas::caja, 0, 1500.00);
  poliza.AddNew();

  ASSERT_GT(poliza.getPolizaID(), 0);
  EXPECT_FALSE(poliza.IsNew());
  EXPECT_EQ(valor(sqlf("select concat_ws('|', tipo_poliza, serie, numero_poliza, ejercicio, periodo, fecha)"
                       " from polizas where polizaid = %li",
                       poliza.getPolizaID())),
            "D|A1|1|2025|3|2025-03-07");
  EXPECT_EQ(valor(sqlf("select string_agg(rtrim(cuentaid) || ' ' || debe || ' ' || haber, ',' order by"
                       " nummovimiento) from movipolizas where referencia_pol = %li",
                       poliza.getPolizaID())),
            "1-01-02-01-00-00-00 1500.00 0.00,1-01-01-01-00-00-00 0.00 1500.00");
  for (const auto& [clave, m] : cPoliza::MoviPolizas) {
    EXPECT_GT(m.getNumMovimiento(), 0) << clave;
    EXPECT_FALSE(m.getDataChanged()) << clave;
  }
  // The log names the database role that wrote, whatever login the program holds.
  const std::string rol = valor("select session_user");
  EXPECT_EQ(
      valor(sqlf("select usuarioid || accion from logpoliza where polizaid = %li", poliza.getPolizaID())),
      rol + "I");
  EXPECT_EQ(poliza.getUltimoUsuario(), rol);
}

// A cent short is refused before anything is sent, and nothing is stored.
TEST_F(PolizaTest, UnCentavoDeDiferenciaNoSeGuarda) {
  cPoliza poliza = polizaDeVentanilla();
  poliza.Consecutivo();
  cPoliza::MoviPolizas[0] = linea(cuentas::bancos, 1500.00, 0);
  cPoliza::MoviPolizas[1] = linea(cuentas::caja, 0, 1499.99);
  try {
    poliza.AddNew();
    FAIL() << "una poliza descuadrada se guardo";
  } catch (const ErrorTexto& e) {
    EXPECT_STREQ(e.what(), "La suma de cargos y abonos es diferente.");
  }
  EXPECT_EQ(cuenta("polizas"), 0);
  EXPECT_EQ(cuenta("movipolizas"), 0);
  EXPECT_EQ(poliza.getPolizaID(), 0);
}

struct CasoCuadre {
  double debe, haber;
  bool cuadra;
};

// Each amount counts rounded half up to cents; a deleted line doesn't count.
TEST_F(PolizaTest, ElCuadreCuentaCentavos) {
  const CasoCuadre casos[] = {{100.004, 100.00, true},
                              {100.01, 100.00, false},
                              {1.005, 1.01, true},
                              {1.005, 1.00, false},
                              {0.005, 0.01, true}};
  for (const CasoCuadre& caso : casos) {
    cPoliza poliza = polizaDeVentanilla();
    cPoliza::MoviPolizas.clear();
    cPoliza::MoviPolizas[0] = linea(cuentas::bancos, caso.debe, 0);
    cPoliza::MoviPolizas[1] = linea(cuentas::caja, 0, caso.haber);
    cPoliza::MoviPolizas[2] = linea(cuentas::caja, 0, 50);
    cPoliza::MoviPolizas[2].setDeleted(true);
    if (caso.cuadra)
      EXPECT_TRUE(poliza.Check()) << caso.debe << " " << caso.haber;
    else
      EXPECT_THROW(poliza.Check(), ErrorTexto) << caso.debe << " " << caso.haber;
  }
}

// The server stores the cents the client counted: 1.005 is 1.01 for both,
// as round(numeric, 2) has it, so the voucher the client found balanced is
// balanced in the database too.
TEST_F(PolizaTest, ElServidorRecibeLosCentavosQueElClienteSumo) {
  cPoliza poliza = polizaDeVentanilla();
  poliza.Consecutivo();
  cPoliza::MoviPolizas[0] = linea(cuentas::bancos, 1.005, 0);
  cPoliza::MoviPolizas[1] = linea(cuentas::caja, 0, 1.01);
  TrazaSentencias traza(conn);
  poliza.AddNew();
  EXPECT_EQ(valor("select sum(debe) || '/' || sum(haber) from movipolizas"), "1.01/1.01");
  bool enviado = false;
  for (const std::string& s : traza.sentencias())
    if (s.find("spimovipoliza") != std::string::npos && s.find(",1.01,0.00,") != std::string::npos)
      enviado = true;
  EXPECT_TRUE(enviado);
}

struct CasoCabecera {
  int ejercicio, periodo;
  const char* serie;
  const char* tipo;
  const char* mensaje;
};

TEST_F(PolizaTest, LaCabeceraSeRevisaEnOrden) {
  const CasoCabecera casos[] = {
      {2025, 13, "A1", "D", nullptr},
      {2025, 0, "A1", "D", "El periodo no se ha especificado"},
      {2025, 14, "A1", "D", "El periodo no se ha especificado"},
      {1999, 3, "A1", "D", "El ejercicio no se ha especificado"},
      {1999, 0, "", "", "No ha especificado la serie"},
      {2025, 3, "A1", "", "No se ha especificado el tipo de poliza"},
  };
  for (const CasoCabecera& caso : casos) {
    cPoliza poliza;
    poliza.setEjercicio(caso.ejercicio);
    poliza.setPeriodo(caso.periodo);
    poliza.setSerie(caso.serie);
    poliza.setTipo_Poliza(caso.tipo);
    try {
      poliza.Check();
      EXPECT_EQ(caso.mensaje, nullptr);
    } catch (const ErrorTexto& e) {
      EXPECT_STREQ(e.what(), caso.mensaje ? caso.mensaje : "(pasa)");
    }
  }
}

struct CasoLinea {
  const char* cuenta;
  double debe, haber;
  const char* mensaje;
};

// The client refuses what the server refuses too; an account the cached
// chart doesn't hold is left to the server.
TEST_F(PolizaTest, CadaLineaSeRevisaEnElClienteYEnElServidor) {
  const std::string cajaResumen = std::string(cuentas::cajaResumen) + "     ";
  const CasoLinea casos[] = {
      {"", 5, 0, "No ha seleccionado la cuenta contable"},
      {cuentas::caja, 5, 5, "No puede registrar cargo y abono en un solo movimiento"},
      {cuentas::caja, 0, 0, "No ha especificado la cantidad del cargo ó abono"},
      {cajaResumen.c_str(), 5, 0, "La cuenta no es afectable.\nDebe seleccionar una cuenta afectable."},
  };
  for (const CasoLinea& caso : casos) {
    try {
      linea(caso.cuenta, caso.debe, caso.haber).Check();
      ADD_FAILURE() << caso.mensaje;
    } catch (const ErrorTexto& e) {
      EXPECT_STREQ(e.what(), caso.mensaje);
    }
  }
  const long id = posta(date(7, 3, 2025), 10, 10);
  const CasoLinea servidor[] = {
      {cuentas::caja, 5, 5, "No puede registrar cargo y abono en un solo movimiento"},
      {cuentas::caja, 0, 0, "No ha especificado la cantidad del cargo ó abono"},
      {cuentas::cajaResumen, 5, 0, "La cuenta no es afectable."},
      {"9-99", 5, 0, "No existe la cuenta 9-99"},
      {cuentas::caja, -5, 0, "El importe del movimiento no puede ser negativo"},
  };
  for (const CasoLinea& caso : servidor) {
    PGresult* r = PQexec(conn, sqlf("select spimovipoliza(%li, '%s', '', '', %f, %f, '', '', '');", id,
                                    caso.cuenta, caso.debe, caso.haber)
                                   .c_str());
    EXPECT_NE(std::string(PQresultErrorMessage(r)).find(caso.mensaje), std::string::npos)
        << caso.mensaje << ": " << PQresultErrorMessage(r);
    PQclear(r);
  }
  EXPECT_EQ(valor("select count(*) from movipolizas"), "2");
}

// However the rows reach the tables, an unbalanced voucher never commits.
TEST_F(PolizaTest, UnRolQueInsertaDirectoUnaPolizaDescuadradaFallaAlConfirmar) {
  const std::string rol = nombreBase + "_directo";
  ejecuta("create role " + rol + " login password 'directo2025'");
  ejecuta("grant usuarios to " + rol);
  ejecuta(std::string("grant usage on schema ") + esquema() + " to " + rol);
  ejecuta(std::string("grant select, insert on all tables in schema ") + esquema() + " to " + rol);
  ejecuta(std::string("grant usage on all sequences in schema ") + esquema() + " to " + rol);
  ConexionPropia conexion = conecta(rol, "directo2025");
  PGconn* directo = conexion.get();
  ASSERT_EQ(PQstatus(directo), CONNECTION_OK) << PQerrorMessage(directo);
  const std::string pasos[] = {
      std::string("set search_path to ") + esquema() + ", public",
      "begin",
      "insert into polizas (serie, numero_poliza, ejercicio, periodo, fecha, tipo_poliza)"
      " values ('Z9', 1, 2025, 3, '2025-03-07', 'D')",
      "insert into movipolizas (referencia_pol, cuentaid, debe, haber)"
      " values (currval('polizas_polizaid_seq'), '1-01-01-01-00-00-00', 1500, 0)",
      "insert into movipolizas (referencia_pol, cuentaid, debe, haber)"
      " values (currval('polizas_polizaid_seq'), '2-01-01-01-00-00-00', 0, 1499.99)",
  };
  for (const std::string& paso : pasos) {
    PGresult* r = PQexec(directo, paso.c_str());
    EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << paso << ": " << PQresultErrorMessage(r);
    PQclear(r);
  }
  PGresult* r = PQexec(directo, "commit");
  EXPECT_NE(
      std::string(PQresultErrorMessage(r)).find("No puede registrarse una poliza descuadrada, Verifique !!!"),
      std::string::npos)
      << PQresultErrorMessage(r);
  PQclear(r);
  conexion.reset();
  EXPECT_EQ(cuenta("polizas"), 0);
  ejecuta(std::string("drop owned by ") + rol);
  ejecuta("drop role " + rol);
}

// The server sees a cent more than the client sent on lines described
// "desvio": the client's balance passes and the database's doesn't.
class PolizaDesviadaTest : public PolizaTest {
protected:
  void SetUp() override {
    PolizaTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(
        "create function desvia() returns trigger language plpgsql as $$ begin"
        " if new.descripcion = 'desvio' then new.haber := new.haber + 0.01; end if; return new; end $$");
    ejecuta("create trigger desvia before insert on movipolizas for each row execute function desvia()");
  }
};

// A voucher posted inside the caller's transaction takes the caller's
// earlier rows down with it, and leaves the window's voucher alone.
TEST_F(PolizaDesviadaTest, ElCuadreDelServidorRevierteLaTransaccionDelLlamador) {
  cPoliza::MoviPolizas[0] = linea(cuentas::bancos, 75, 0);
  try {
    Transaccion t;
    cPolizaAutomatica anterior;
    anterior.Inicia(date(7, 3, 2025), "Poliza Aut. de caja");
    anterior.AgregaMovimiento(1, cuentas::caja, "R1", comoDinero(200), comoDinero(0), "Deposito");
    anterior.AgregaMovimiento(2, cuentas::ahorro, "R1", comoDinero(0), comoDinero(200), "Deposito");
    anterior.AddNew();

    cPolizaAutomatica poliza;
    poliza.Inicia(date(7, 3, 2025), "Poliza Aut. de caja");
    poliza.AgregaMovimiento(1, cuentas::caja, "R2", comoDinero(100), comoDinero(0), "Deposito");
    poliza.AgregaMovimiento(2, cuentas::ahorro, "R2", comoDinero(0), comoDinero(100), "desvio");
    poliza.AddNew();
    t.Confirma();
    FAIL() << "la poliza descuadrada se confirmo";
  } catch (const ErrorTexto& e) {
    EXPECT_STREQ(e.what(), "No puede registrarse una poliza descuadrada, Verifique !!!");
  }
  EXPECT_EQ(Engine::nivel(), 0);
  EXPECT_EQ(cuenta("polizas"), 0);
  EXPECT_EQ(cuenta("movipolizas"), 0);
  EXPECT_EQ(consulta("select count(*) from consecutivopoliza"), "0");
  ASSERT_EQ(cPoliza::MoviPolizas.size(), 1u);
  EXPECT_EQ(cPoliza::MoviPolizas[0].getDebe().sql(), "75.00");
}

// A failed save leaves the voucher as it was before it, so a second save
// sends everything again.
TEST_F(PolizaDesviadaTest, UnaPolizaQueNoSeGuardoSePuedeGuardarDeNuevo) {
  cPoliza poliza = polizaDeVentanilla();
  poliza.Consecutivo();
  cPoliza::MoviPolizas[0] = linea(cuentas::bancos, 100, 0);
  cPoliza::MoviPolizas[1] = linea(cuentas::caja, 0, 100);
  cPoliza::MoviPolizas[1].setDescripcion("desvio");
  EXPECT_THROW(poliza.AddNew(), ErrorTexto);
  EXPECT_EQ(poliza.getPolizaID(), 0);
  EXPECT_TRUE(poliza.getDataChanged());
  EXPECT_EQ(cPoliza::MoviPolizas[0].getNumMovimiento(), 0);

  cPoliza::MoviPolizas[1].setDescripcion("Traspaso");
  poliza.AddNew();
  EXPECT_GT(poliza.getPolizaID(), 0);
  EXPECT_EQ(valor("select count(*) from movipolizas"), "2");
}

// A voucher posted in the caller's transaction: the number, the header and
// the four lines in one statement, and the COMMIT; the transaction's BEGIN
// travels with the statement. When the caller batches its writes, the
// statement goes with its COMMIT and the voucher takes no savepoint.
// Either way the voucher comes back with its number and reference, and
// each line with the id of the row stored for it.
TEST_F(PolizaTest, UnaPolizaAutomaticaSeGuardaEnUnaSentenciaYEnUnViajeConElLoteDelLlamador) {
  for (const bool enLote : {false, true}) {
    SCOPED_TRACE(enLote ? "en el lote del llamador" : "sin lote");
    TrazaSentencias traza(conn);
    long id = 0;
    std::string numero;
    std::map<int, cMoviPolizas> lineas;
    {
      Transaccion t;
      std::optional<LoteDeEscrituras> lote;
      if (enLote) lote.emplace();
      cPolizaAutomatica poliza;
      poliza.Inicia(date(7, 3, 2025), "Poliza Aut. de caja");
      poliza.AgregaMovimiento(1, cuentas::caja, "R1", comoDinero(1250.50), comoDinero(0), "Deposito");
      poliza.AgregaMovimiento(2, cuentas::bancos, "R1", comoDinero(349.50), comoDinero(0), "Deposito");
      poliza.AgregaMovimiento(3, cuentas::ahorro, "R1", comoDinero(0), comoDinero(1250.50), "Deposito");
      poliza.AgregaMovimiento(4, cuentas::intereses, "R1", comoDinero(0), comoDinero(349.50), "Deposito");
      poliza.AddNew();
      t.Confirma();
      id = poliza.getPolizaID();
      numero = std::to_string(poliza.getNumero_Poliza()) + " " + std::to_string(poliza.getReferencia());
      EXPECT_FALSE(poliza.getDataChanged());
      lineas = poliza.Movimientos();
    }
    const std::vector<std::string> enviadas = traza.sentencias();
    ASSERT_EQ(enviadas.size(), 3u);
    EXPECT_EQ(enviadas[0], "BEGIN;");
    EXPECT_EQ(enviadas[1], "EXECUTE registrapoliza");
    EXPECT_EQ(enviadas[2], "COMMIT;");
    EXPECT_EQ(traza.viajes(), enLote ? 1 : 2);
    const std::vector<std::string> conPuntos = traza.sentencias(TrazaSentencias::PuntosDeGuardado::Incluidos);
    EXPECT_EQ(std::any_of(conPuntos.begin(), conPuntos.end(),
                          [](const std::string& s) { return s.find("SAVEPOINT") != std::string::npos; }),
              !enLote);

    EXPECT_EQ(numero, enLote ? "2 2" : "1 1");
    EXPECT_EQ(valor(sqlf("select numero_poliza || ' ' || referencia from polizas where polizaid = %li", id)),
              numero);
    for (const auto& [clave, m] : lineas) {
      SCOPED_TRACE(clave);
      EXPECT_EQ(m.getReferencia_Pol(), id);
      EXPECT_FALSE(m.IsNew());
      EXPECT_EQ(valor(sqlf("select rtrim(cuentaid) || ' ' || debe || ' ' || haber from movipolizas"
                           " where nummovimiento = %li and referencia_pol = %li",
                           m.getNumMovimiento(), id)),
                sqlf("%s %s %s", m.getCuentaID(), m.getDebe().sql().c_str(), m.getHaber().sql().c_str()));
    }
    EXPECT_EQ(
        valor(sqlf("select count(*) || ' ' || sum(debe) from movipolizas where referencia_pol = %li", id)),
        "4 1600.00");
  }
}

// The lines travel as array parameters: a narrative, a reference or a
// description with quotes, a backslash, commas or braces is stored as typed.
TEST_F(PolizaTest, UnaPolizaAutomaticaGuardaSusTextosComoSeEscribieron) {
  const char* descripcion = "Pago \"A\", {1} \\ x'y";
  Transaccion t;
  cPolizaAutomatica poliza;
  poliza.Inicia(date(7, 3, 2025), "Caja \"norte\", {2} \\ 'z'");
  poliza.AgregaMovimiento(1, cuentas::caja, "R\"1", Dinero::deTexto("10.05"), Dinero(), descripcion);
  poliza.AgregaMovimiento(2, cuentas::ahorro, "R,{1}", Dinero(), Dinero::deTexto("10.05"), descripcion);
  poliza.AddNew();
  t.Confirma();
  EXPECT_EQ(valor(sqlf("select concepto_poliza from polizas where polizaid = %li", poliza.getPolizaID())),
            "Caja \"norte\", {2} \\ 'z'");
  EXPECT_EQ(
      valor(sqlf("select string_agg(referencia_mov || '|' || descripcion || '|' || debe || '|' || haber, ';'"
                 " order by nummovimiento) from movipolizas where referencia_pol = %li",
                 poliza.getPolizaID())),
      std::string("R\"1|") + descripcion + "|10.05|0.00;R,{1}|" + descripcion + "|0.00|10.05");
}

// A line the server refuses, sent with the others in one round trip, throws
// the first refused line's message and leaves no voucher: uncaught it takes
// the caller's earlier voucher with it; caught, the caller keeps its own
// work. Either way the voucher's lines are as they were, ready to send again.
TEST_F(PolizaTest, UnaLineaRechazadaNoDejaPoliza) {
  const char* const inexistente = "9-99-99-99-00-00-00";
  const char* const otra = "9-88-88-88-00-00-00";
  struct Caso {
    const char* que;
    const char* segunda;
    const char* tercera;
    bool atrapada;
    const char* mensaje;
  } casos[] = {
      {"una linea rechazada", inexistente, cuentas::ahorro, false, "No existe la cuenta 9-99-99-99-00-00-00"},
      {"dos lineas rechazadas", inexistente, otra, false, "No existe la cuenta 9-99-99-99-00-00-00"},
      {"atrapada por el llamador", cuentas::ahorro, otra, true, "No existe la cuenta 9-88-88-88-00-00-00"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    ejecuta("truncate polizas, movipolizas, cambiospoliza, consecutivopoliza cascade");
    std::string mensaje;
    bool confirmada = false;
    try {
      Transaccion t;
      posta(date(7, 3, 2025), 200, 200);
      cPolizaAutomatica poliza;
      poliza.Inicia(date(7, 3, 2025), "Poliza Aut. de caja");
      poliza.AgregaMovimiento(1, cuentas::caja, "R2", comoDinero(100), comoDinero(0), "Deposito");
      poliza.AgregaMovimiento(2, caso.segunda, "R2", comoDinero(0), comoDinero(60), "Deposito");
      poliza.AgregaMovimiento(3, caso.tercera, "R2", comoDinero(0), comoDinero(40), "Deposito");
      try {
        poliza.AddNew();
        ADD_FAILURE() << "se guardo una linea de una cuenta inexistente";
      } catch (const ErrorTexto& e) {
        if (!caso.atrapada) throw;
        mensaje = e.what();
      }
      EXPECT_EQ(poliza.getPolizaID(), 0);
      for (const auto& [clave, m] : poliza.Movimientos()) {
        EXPECT_EQ(m.getNumMovimiento(), 0) << clave;
        EXPECT_TRUE(m.IsNew()) << clave;
      }
      t.Confirma();
      confirmada = true;
    } catch (const ErrorTexto& e) {
      mensaje = e.what();
    }
    EXPECT_EQ(mensaje, caso.mensaje);
    EXPECT_EQ(confirmada, caso.atrapada);
    EXPECT_EQ(Engine::nivel(), 0);
    EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_IDLE);
    EXPECT_EQ(valor("select count(*) || ' ' || coalesce(sum(debe), 0) from movipolizas"),
              caso.atrapada ? "2 200.00" : "0 0");
    EXPECT_EQ(cuenta("polizas"), caso.atrapada ? 1 : 0);
  }
}

// Posted in the caller's batch, a voucher's lines and balance check reach
// the server only with the COMMIT: a voucher the server finds unbalanced and
// a line it refuses there still throw their own Spanish message, and neither
// the voucher nor its number, lines or log stays.
TEST_F(PolizaDesviadaTest, UnaFallaQueLlegaConElCommitNoDejaNada) {
  const struct Caso {
    const char* que;
    const char* cuenta;
    const char* descripcion;
    const char* mensaje;
  } casos[] = {
      {"descuadrada en el servidor", cuentas::ahorro, "desvio",
       "No puede registrarse una poliza descuadrada, Verifique !!!"},
      {"linea rechazada", "9-99-99-99-00-00-00", "Deposito", "No existe la cuenta 9-99-99-99-00-00-00"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    std::string mensaje;
    try {
      Transaccion t;
      LoteDeEscrituras conElCommit;
      cPolizaAutomatica poliza;
      poliza.Inicia(date(7, 3, 2025), "Poliza Aut. de caja");
      poliza.AgregaMovimiento(1, cuentas::caja, "R1", comoDinero(100.25), comoDinero(0), "Deposito");
      poliza.AgregaMovimiento(2, caso.cuenta, "R1", comoDinero(0), comoDinero(100.25), caso.descripcion);
      poliza.AddNew();
      t.Confirma();
      ADD_FAILURE() << "se confirmo";
    } catch (const ErrorTexto& e) {
      mensaje = e.what();
    }
    EXPECT_EQ(mensaje, caso.mensaje);
    EXPECT_EQ(Engine::nivel(), 0);
    EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_IDLE);
    EXPECT_EQ(
        consulta(
            "select (select count(*) from polizas) || ' ' || (select count(*) from movipolizas) || ' ' ||"
            " (select count(*) from logpoliza) || ' ' || (select count(*) from consecutivopoliza)"),
        "0 0 0 0");
  }
}

// A line's account keeps its code: the chart refuses to delete an account
// that lines name, and still deletes a postable one without lines.
TEST_F(PolizaTest, UnaCuentaConLineasNoSeBorra) {
  const char* const deudores = "1-06-02-00-00-00-00";
  const char* const moratorios = "4-01-02-00-00-00-00";
  posta(date(7, 3, 2025), 80.50, 80.50, deudores, cuentas::intereses);
  for (const char* cuenta : {deudores, cuentas::intereses}) {
    cCatalogo_Ctas conLineas;
    conLineas.setCuentaID(cuenta);
    try {
      conLineas.Delete();
      ADD_FAILURE() << "se borro " << cuenta;
    } catch (const ErrorTexto& e) {
      EXPECT_EQ(std::string(e.what()), std::string("La cuenta ") + cuenta +
                                           " tiene registros que dependen de ella: no se puede borrar");
    }
    EXPECT_EQ(valor(sqlf("select count(*) from catalogo_ctas where cuentaid = '%s'", cuenta)), "1");
  }
  cCatalogo_Ctas sinLineas;
  sinLineas.setCuentaID(moratorios);
  sinLineas.Delete();
  EXPECT_EQ(valor(sqlf("select count(*) from catalogo_ctas where cuentaid = '%s'", moratorios)), "0");
  EXPECT_EQ(valor("select count(*) || ' ' || sum(debe) from movipolizas"), "2 80.50");
}

TEST_F(PolizaTest, LosCambiosYLasLineasBorradasSeGuardanCuadrados) {
  cPoliza poliza = polizaDeVentanilla();
  poliza.Consecutivo();
  cPoliza::MoviPolizas[0] = linea(cuentas::bancos, 300, 0);
  cPoliza::MoviPolizas[1] = linea(cuentas::caja, 0, 300);
  poliza.AddNew();

  poliza.setConcepto_Poliza("Traspaso corregido");
  cPoliza::MoviPolizas[0].setDebe(250);
  cPoliza::MoviPolizas[1].setDeleted(true);
  cPoliza::MoviPolizas[2] = linea(cuentas::caja, 0, 250);
  poliza.Update();
  EXPECT_EQ(valor("select string_agg(debe || '/' || haber, ',' order by nummovimiento) from movipolizas"),
            "250.00/0.00,0.00/250.00");
  EXPECT_EQ(valor("select concepto_poliza from polizas"), "Traspaso corregido");
  EXPECT_EQ(valor("select string_agg(accion, '' order by fecha) from logpoliza"), "IUMBA");

  cPoliza::MoviPolizas.clear();
  cPoliza::MoviPolizas[0] = linea(cuentas::caja, 0, 10);
  poliza.FindID();
  EXPECT_EQ(cPoliza::MoviPolizas.size(), 2u);
  EXPECT_STREQ(poliza.getConcepto_Poliza(), "Traspaso corregido");
}

// The lines keep what the server answered: saved again, twice, a line added
// by the first change is not inserted again and a line it deleted is not
// deleted again; each stored line is rewritten under its number.
TEST_F(PolizaTest, GuardarOtraVezReescribeLasMismasLineas) {
  cPoliza poliza = polizaDeVentanilla();
  poliza.Consecutivo();
  cPoliza::MoviPolizas[0] = linea(cuentas::bancos, 300, 0);
  cPoliza::MoviPolizas[1] = linea(cuentas::caja, 0, 300);
  poliza.AddNew();
  cPoliza::MoviPolizas[1].setDeleted(true);
  cPoliza::MoviPolizas[2] = linea(cuentas::caja, 0, 300);
  for (const double importe : {250.0, 200.0}) {
    cPoliza::MoviPolizas[0].setDebe(importe);
    cPoliza::MoviPolizas[2].setHaber(importe);
    poliza.Update();
    const auto numero = [](int clave) {
      return std::to_string(cPoliza::MoviPolizas[clave].getNumMovimiento());
    };
    EXPECT_EQ(
        valor("select string_agg(nummovimiento || ' ' || debe || '/' || haber, ',' order by nummovimiento)"
              " from movipolizas"),
        sqlf("%s %.2f/0.00,%s 0.00/%.2f", numero(0).c_str(), importe, numero(2).c_str(), importe));
  }
  // The server's log: one deletion and one addition in all, then the two
  // stored lines rewritten; the header never changed.
  EXPECT_EQ(valor("select string_agg(accion, '' order by fecha) from logpoliza"), "IMBAMM");
}

// Cancelling keeps the number and the lines, records who and when once, and
// refuses a second cancellation and any change afterwards.
TEST_F(PolizaTest, CancelarMarcaLaPolizaUnaSolaVez) {
  const long id = posta(date(7, 3, 2025), 100, 100);
  cPoliza poliza;
  poliza.setPolizaID(id);
  poliza.FindID();
  poliza.Cancelar();
  EXPECT_EQ(valor(sqlf("select cancelada::text || numero_poliza from polizas where polizaid = %li", id)),
            "true1");
  EXPECT_EQ(valor("select count(*) from movipolizas"), "2");
  EXPECT_EQ(
      valor("select string_agg(accion || (usuarioid = session_user), ',' order by fecha) from logpoliza"),
      "Itrue,Ctrue");
  EXPECT_EQ(valor("select cuadrada(" + std::to_string(id) + ")"), "1");

  try {
    poliza.Cancelar();
    ADD_FAILURE() << "se cancelo dos veces";
  } catch (const ErrorTexto& e) {
    EXPECT_NE(std::string(e.what()).find("La poliza ya esta cancelada"), std::string::npos) << e.what();
  }
  cPoliza::MoviPolizas[0].setDebe(90);
  cPoliza::MoviPolizas[1].setHaber(90);
  try {
    poliza.Update();
    ADD_FAILURE() << "se modifico una poliza cancelada";
  } catch (const ErrorTexto& e) {
    EXPECT_NE(std::string(e.what()).find("La poliza esta cancelada"), std::string::npos) << e.what();
  }
  EXPECT_EQ(valor("select sum(debe) from movipolizas"), "100.00");
}

// A line is checked against the voucher it leaves and the one it reaches, in
// this order: a closed period (its own or a later one of its year, whose
// balances it would change), then a missing or cancelled voucher, then the
// line itself; it is logged on each voucher stored by an earlier
// transaction, under the line's number. Vouchers "a" (March), "b" (April)
// and "c" (May, cancelled); each case runs in a transaction rolled back
// after it.
TEST_F(PolizaTest, CadaLineaSeRevisaYSeRegistraEnLasPolizasQueToca) {
  const std::string a = std::to_string(posta(date(7, 3, 2025), 100, 100));
  const std::string b = std::to_string(posta(date(7, 4, 2025), 200, 200));
  const std::string c = std::to_string(posta(date(7, 5, 2025), 300, 300));
  valor("select cancelapoliza(" + c + ")");
  const auto primeraLinea = [this](const std::string& poliza) {
    return valor("select min(nummovimiento) from movipolizas where referencia_pol = " + poliza);
  };
  const std::string la = primeraLinea(a), lb = primeraLinea(b), lc = primeraLinea(c);
  const std::string falta = "999999999";
  const auto nueva = [](const std::string& poliza, const std::string& cuenta) {
    return "insert into movipolizas (referencia_pol, cuentaid, debe, haber) values (" + poliza + ", '" +
           cuenta + "', 5, 0)";
  };
  const auto mueve = [](const std::string& linea, const std::string& poliza) {
    return "update movipolizas set referencia_pol = " + poliza + " where nummovimiento = " + linea;
  };
  const auto importe = [](const std::string& linea) {
    return "update movipolizas set debe = 150 where nummovimiento = " + linea;
  };
  const auto igual = [](const std::string& linea) {
    return "update movipolizas set debe = debe where nummovimiento = " + linea;
  };
  const auto borra = [](const std::string& linea) {
    return "delete from movipolizas where nummovimiento = " + linea;
  };
  const auto cierra = [](int periodo) {
    return "insert into periodo (ejercicio, periodo, estatus) values (2025, " + std::to_string(periodo) +
           ", 'C'); ";
  };
  const std::string cancelada = "La poliza esta cancelada: no se puede modificar";
  const std::string noExiste = "No existe la poliza " + falta;
  const std::string abril = "El periodo 4/2025 esta cerrado", mayo = "El periodo 5/2025 esta cerrado";
  struct Caso {
    std::string sql;
    std::string linea;  // the line the log names; "" for the one inserted
    std::string mensaje;
    std::string bitacora;
  } casos[] = {
      {nueva(a, cuentas::caja), "", "", "aA"},
      {importe(la), la, "", "aM"},
      {igual(la), la, "", ""},
      {borra(la), la, "", "aB"},
      {mueve(la, b), la, "", "aB,bM"},
      {nueva(falta, cuentas::caja), "", noExiste, ""},
      {nueva(falta, "9-99"), "", noExiste, ""},
      {mueve(la, falta), la, noExiste, ""},
      {nueva(c, cuentas::caja), "", cancelada, ""},
      {nueva(c, " "), "", cancelada, ""},
      {importe(lc), lc, cancelada, ""},
      {igual(lc), lc, cancelada, ""},
      {borra(lc), lc, cancelada, ""},
      {mueve(la, c), la, cancelada, ""},
      {mueve(lc, a), lc, cancelada, ""},
      {nueva(a, "9-99"), "", "No existe la cuenta 9-99", ""},
      {cierra(4) + nueva(b, cuentas::caja), "", abril, ""},
      {cierra(4) + importe(lb), lb, abril, ""},
      {cierra(4) + igual(lb), lb, abril, ""},
      {cierra(4) + borra(lb), lb, abril, ""},
      {cierra(4) + mueve(la, b), la, abril, ""},
      {cierra(4) + mueve(lb, a), lb, abril, ""},
      {cierra(4) + mueve(lb, c), lb, abril, ""},
      {cierra(4) + mueve(lc, b), lc, abril, ""},
      {cierra(4) + nueva(falta, cuentas::caja), "", noExiste, ""},
      {cierra(4) + importe(la), la, abril, ""},
      {cierra(2) + importe(la), la, "", "aM"},
      {cierra(5) + nueva(c, cuentas::caja), "", mayo, ""},
      {cierra(5) + mueve(lb, c), lb, mayo, ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.sql);
    ejecutaAdmin("begin");
    const std::string mensaje = errorDelDueno(caso.sql);
    EXPECT_EQ(mensaje, caso.mensaje);
    if (mensaje.empty()) {
      const std::string linea =
          caso.linea.empty() ? "(select max(nummovimiento) from movipolizas)" : caso.linea;
      EXPECT_EQ(
          consulta("select coalesce(string_agg(case polizaid when " + a + " then 'a' when " + b +
                   " then 'b' else 'c' end || accion || case when nummovimiento = " + linea +
                   " then '' else '?' end, ',' order by fecha), '') from logpoliza where fecha >= now()"),
          caso.bitacora);
    }
    ejecutaAdmin("rollback");
  }
  EXPECT_EQ(valor("select count(*) || ' ' || sum(debe) from movipolizas"), "6 600.00");
}

// A line without an account or an amount, from any posting function, or
// with a concept or reference longer than its column, typed or rewritten, is
// refused with the line check's own message, not the column's, and leaves
// nothing.
TEST_F(PolizaTest, UnaLineaMalFormadaSeRechazaConSuMensaje) {
  const std::string id = std::to_string(posta(date(7, 3, 2025), 10, 10));
  const auto registra = [](const std::string& cuenta, const std::string& debe) {
    return "select * from registrapoliza('A1', '2025-03-07', 'Poliza Aut. de caja', array[" + cuenta + ", '" +
           cuentas::ahorro + "']::text[], array['', ''], array[" + debe +
           ", 0]::numeric[], array[0, 5]::numeric[], array['', ''], array[0, 0]::bigint[], array[0, "
           "0]::bigint[])";
  };
  const auto linea = [&id](const std::string& cuenta, const std::string& debe) {
    return "select spimovipoliza(" + id + ", " + cuenta + ", '', '', " + debe + ", 0, '', '', '')";
  };
  const std::string caja = std::string("'") + cuentas::caja + "'";
  const struct {
    std::string sql;
    const char* mensaje;
  } casos[] = {
      {registra("null", "5"), "No ha seleccionado la cuenta contable"},
      {registra(caja, "null"), "El importe del movimiento no es un numero"},
      {linea("null", "5"), "No ha seleccionado la cuenta contable"},
      {linea(caja, "null"), "El importe del movimiento no es un numero"},
      {"select spimovipoliza(" + id + ", " + caja + ", '', '', 5, 0, '', '', '" + std::string(30, 'x') + "')",
       "El concepto de la linea de la poliza no puede tener mas de 29 caracteres: tiene 30"},
      {"select spimovipoliza(" + id + ", " + caja + ", '123456789', '', 5, 0, '', '', '')",
       "La referencia de la linea de la poliza no puede tener mas de 8 caracteres: tiene 9"},
      {"select spumovipoliza(min(nummovimiento), " + id + ", " + caja + ", '', '', 10, 0, '', '', '" +
           std::string(30, 'x') + "') from movipolizas",
       "El concepto de la linea de la poliza no puede tener mas de 29 caracteres: tiene 30"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.sql);
    EXPECT_EQ(error(caso.sql), caso.mensaje);
  }
  EXPECT_EQ(valor("select count(*) || ' ' || sum(debe) from movipolizas"), "2 10.00");
  EXPECT_EQ(cuenta("polizas"), 1);
}

// The lines one statement inserts, for one voucher or several (as the
// import posts them), are checked together: the first line at fault in the
// order inserted is refused with its own first fault, whatever faults later
// lines have, and nothing of the statement stays. Lines added to vouchers an
// earlier transaction stored are logged one by one. Voucher "a" is of March,
// "b" of April; each case runs in a transaction rolled back after it.
TEST_F(PolizaTest, LasLineasDeUnaSentenciaSeRevisanEnElOrdenEnQueEntran) {
  const std::string a = std::to_string(posta(date(7, 3, 2025), 100, 100));
  const std::string b = std::to_string(posta(date(7, 4, 2025), 200, 200));
  const auto lineas = [](const std::vector<std::string>& filas) {
    std::string valores;
    for (const std::string& fila : filas) valores += (valores.empty() ? "" : ", ") + ("(" + fila + ")");
    return "insert into movipolizas (referencia_pol, cuentaid, debe, haber) values " + valores;
  };
  const std::string caja = std::string("'") + cuentas::caja + "'",
                    ahorro = std::string("'") + cuentas::ahorro + "'";
  const std::string cierraAbril = "insert into periodo (ejercicio, periodo, estatus) values (2025, 4, 'C'); ";
  struct Caso {
    std::string sql;
    std::string mensaje;
    std::string bitacora;
  } casos[] = {
      {lineas({a + ", " + caja + ", 5, 0", a + ", " + caja + ", -5, 0", a + ", '9-99', 5, 0"}),
       "El importe del movimiento no puede ser negativo", ""},
      {lineas({a + ", '9-99', 5, 0", a + ", " + caja + ", -5, 0"}), "No existe la cuenta 9-99", ""},
      {cierraAbril + lineas({a + ", " + caja + ", 5, 0", b + ", " + caja + ", 5, 0", a + ", '9-99', 5, 0"}),
       "El periodo 4/2025 esta cerrado", ""},
      {lineas({a + ", " + caja + ", 5, 5", "999999999, " + caja + ", 5, 0"}),
       "No puede registrar cargo y abono en un solo movimiento", ""},
      {lineas({b + ", " + caja + ", 5, 0", a + ", " + ahorro + ", 0, 5", b + ", " + ahorro + ", 0, 5"}), "",
       "bA,aA,bA"},
      // Ids of different lengths: line 99 comes before line 100.
      {"select setval(pg_get_serial_sequence('movipolizas', 'nummovimiento'), 98); " +
           lineas({a + ", " + caja + ", -5, 0", a + ", '9-99', 5, 0"}),
       "El importe del movimiento no puede ser negativo", ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.sql);
    ejecutaAdmin("begin");
    EXPECT_EQ(errorDelDueno(caso.sql), caso.mensaje);
    if (caso.mensaje.empty()) {
      EXPECT_EQ(consulta("select coalesce(string_agg(case polizaid when " + a +
                         " then 'a' else 'b' end || accion,"
                         " ',' order by nummovimiento), '') from logpoliza where nummovimiento is not null"),
                caso.bitacora);
    }
    ejecutaAdmin("rollback");
  }
  EXPECT_EQ(valor("select count(*) || ' ' || sum(debe) from movipolizas"), "4 300.00");
}

// A stored voucher whose lines a later transaction adds, changes, moves to
// another voucher or deletes is checked again when that transaction
// commits: left unbalanced or without lines, the whole transaction is
// refused; balanced, it commits. Each case runs through the voucher
// window's functions as the program's role.
TEST_F(PolizaTest, UnaPolizaGuardadaSeCuadraDeNuevoAlConfirmarQuienCambiaSusLineas) {
  const std::string a = std::to_string(posta(date(7, 3, 2025), 100, 100));
  const std::string b = std::to_string(posta(date(7, 3, 2025), 40, 40));
  const auto lado = [this](const std::string& poliza, const char* columna) {
    return valor("select nummovimiento from movipolizas where referencia_pol = " + poliza + " and " +
                 columna + " > 0");
  };
  const std::string cargoA = lado(a, "debe"), abonoA = lado(a, "haber"), cargoB = lado(b, "debe");
  const auto nueva = [](const std::string& poliza, const char* cuenta, const char* debe, const char* haber) {
    return "select spimovipoliza(" + poliza + ", '" + cuenta + "', '', '', " + debe + ", " + haber +
           ", '', '', ''); ";
  };
  const auto cambia = [&](const std::string& linea, const std::string& poliza, const char* debe) {
    return "select spumovipoliza(" + linea + ", " + poliza + ", '" + cuentas::caja + "', '', '', " + debe +
           ", 0, '', '', ''); ";
  };
  const auto borra = [](const std::string& linea) { return "select spdmovipolizas(" + linea + "); "; };
  const std::string descuadrada = "No puede registrarse una poliza descuadrada, Verifique !!!";
  const struct {
    std::string pasos, mensaje, sumas;
  } casos[] = {
      {nueva(a, cuentas::caja, "5", "0"), descuadrada, "140.00/140.00"},
      {cambia(cargoA, a, "150"), descuadrada, "140.00/140.00"},
      {cambia(cargoB, a, "40"), descuadrada, "140.00/140.00"},
      {borra(abonoA), descuadrada, "140.00/140.00"},
      {borra(cargoA) + borra(abonoA), "No puede registrarse una poliza sin movimientos, Verifique !!!",
       "140.00/140.00"},
      {nueva(a, cuentas::caja, "0.05", "0") + nueva(a, cuentas::ahorro, "0", "0.05"), "", "140.05/140.05"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.pasos);
    EXPECT_EQ(error("begin; " + caso.pasos + "commit"), caso.mensaje);
    error("rollback");
    EXPECT_EQ(valor("select sum(debe) || '/' || sum(haber) from movipolizas"), caso.sumas);
  }
}

// A header is stored once under a number drawn for it: a number not drawn
// yet, or already stored, is refused with its own message, also when the
// other session storing it commits while this one waits for it.
TEST_F(PolizaTest, UnNumeroDePolizaSeGuardaUnaSolaVez) {
  posta(date(7, 3, 2025), 100, 100);
  const auto cabecera = [](int numero) {
    return "select spipoliza(0, 'A1', 'A', " + std::to_string(numero) +
           ", 2025, 3, '', '2025-03-08', 'D', '', '', 'Otra', '2025-03-08')";
  };
  EXPECT_EQ(error(cabecera(1)), "Ya existe la poliza D 1 de la serie A1 en el periodo 3/2025");
  EXPECT_EQ(error(cabecera(2)), "El numero de poliza 2 no ha sido asignado: pida el consecutivo");

  // Number 2 drawn and committed without its header; two sessions store it.
  valor("select rconspoliza(2025, 3, 'D', 'A1', 'A')");
  ConexionPropia primera = conecta(), segunda = conecta();
  const std::string ruta = std::string("set search_path to ") + esquema() + ", public";
  for (PGconn* c : {primera.get(), segunda.get()}) PQclear(PQexec(c, ruta.c_str()));
  const std::string conLineas = "begin; with p as (" + cabecera(2) + " as id) select spimovipoliza(id, '" +
                                std::string(cuentas::caja) +
                                "', '', '', 5, 0, '', '', ''), spimovipoliza(id, '" + cuentas::ahorro +
                                "', '', '', 0, 5, '', '', '') from p";
  PGresult* r = PQexec(primera.get(), conLineas.c_str());
  EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r);
  PQclear(r);
  ASSERT_EQ(PQsendQuery(segunda.get(), cabecera(2).c_str()), 1);
  ASSERT_TRUE(esperaUnCandado(segunda.get()));
  r = PQexec(primera.get(), "commit");
  EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
  PQclear(r);
  r = PQgetResult(segunda.get());
  EXPECT_STREQ(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY),
               "Ya existe la poliza D 2 de la serie A1 en el periodo 3/2025");
  PQclear(r);
  while (PGresult* resto = PQgetResult(segunda.get())) PQclear(resto);
  EXPECT_EQ(valor("select count(*) from polizas"), "2");
}

// A header's texts past their columns are refused whole, naming the field,
// on a new voucher and on one being rewritten: never cut, never the
// server's own error. A concept of 255 characters is kept whole.
TEST_F(PolizaTest, LosTextosDeLaCabeceraNoSeCortan) {
  valor("select rconspoliza(2025, 3, 'D', 'A1', 'A')");
  const std::string concepto255(255, 'c'), concepto300(300, 'c');
  const auto cabecera = [](const std::string& identificacion, const std::string& clase,
                           const std::string& diario, const std::string& concepto, const std::string& id) {
    return "select " + std::string(id.empty() ? "spipoliza" : "spupoliza") + "(0, 'A1', 'A', 1, 2025, 3, '" +
           identificacion + "', '2025-03-08', 'D', '" + clase + "', '" + diario + "', '" + concepto +
           "', '2025-03-08'" + (id.empty() ? "" : ", " + id) + ")";
  };
  struct Caso {
    std::string identificacion, clase, diario, concepto, mensaje;
  };
  const std::vector<Caso> casos = {
      {"ABCD", "", "", "", "La identificacion de la poliza no puede tener mas de 3 caracteres: tiene 4"},
      {"", "AB", "", "", "La clase de la poliza no puede tener mas de 1 caracteres: tiene 2"},
      {"", "", "DIAR", "", "El diario agrupador de la poliza no puede tener mas de 3 caracteres: tiene 4"},
      {"", "", "", concepto300, "El concepto de la poliza no puede tener mas de 255 caracteres: tiene 300"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    EXPECT_EQ(error(cabecera(c.identificacion, c.clase, c.diario, c.concepto, "")), c.mensaje);
  }
  EXPECT_EQ(valor("select count(*) from polizas"), "0");

  // A header stands only with its lines at commit: the rewrites are tried
  // on it in the transaction that stores it.
  ASSERT_EQ(error("begin"), "");
  const std::string id = valor(cabecera("", "", "", concepto255, ""));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    error("savepoint reescritura");
    EXPECT_EQ(error(cabecera(c.identificacion, c.clase, c.diario, c.concepto, id)), c.mensaje);
    error("rollback to savepoint reescritura");
  }
  EXPECT_EQ(valor("select concepto_poliza from polizas where polizaid = " + id), concepto255);
  error("rollback");
}

// Numbers run per period, kind and series; next and previous skip to the
// stored neighbours and stay put at the ends.
TEST_F(PolizaTest, NumerosPorSeriePeriodoYRecorrido) {
  posta(date(7, 3, 2025), 1, 1);
  posta(date(8, 3, 2025), 2, 2);
  posta(date(1, 4, 2025), 3, 3);
  std::strcpy(serie_user, "B2");
  posta(date(9, 3, 2025), 4, 4);
  EXPECT_EQ(valor("select string_agg(serie || periodo || '-' || numero_poliza || '/' || referencia, ','"
                  " order by polizaid) from polizas"),
            "A13-1/1,A13-2/2,A14-1/3,B23-1/1");

  cPoliza poliza;
  poliza.setFecha(date(7, 3, 2025));
  poliza.setTipo_Poliza("D");
  poliza.setSerie("A1");
  poliza.setNumero_Poliza(1);
  poliza.Find();
  ASSERT_FALSE(poliza.IsNew());
  EXPECT_EQ(cPoliza::MoviPolizas[0].getDebe().sql(), "1.00");
  const long primera = poliza.getPolizaID();
  poliza.setNumero_Poliza(2);
  poliza.FindSig();
  EXPECT_EQ(poliza.getNumero_Poliza(), 2);
  const long segunda = poliza.getPolizaID();
  poliza.setNumero_Poliza(3);
  poliza.FindSig();
  EXPECT_EQ(poliza.getNumero_Poliza(), 2);
  EXPECT_EQ(poliza.getPolizaID(), segunda);
  poliza.setNumero_Poliza(1);
  poliza.FindAnt();
  EXPECT_EQ(poliza.getPolizaID(), primera);

  poliza.setNumero_Poliza(9);
  poliza.Find();
  EXPECT_TRUE(poliza.IsNew());
}

// The search lists a period's vouchers by number for the user's series; the
// navigation takes a blank kind and series as all.
TEST_F(PolizaTest, BusquedaYNavegacion) {
  posta(date(7, 3, 2025), 1, 1);
  posta(date(8, 3, 2025), 2, 2);
  std::strcpy(serie_user, "B2");
  posta(date(9, 3, 2025), 4, 4);
  std::strcpy(serie_user, "A1");
  Catalogo::LoadPolizas(date(1, 3, 2025), "D");
  ASSERT_EQ(Catalogo::Polizas.count, 2);
  EXPECT_EQ(Catalogo::Polizas.Item(0).getNumero_Poliza(), 1);
  EXPECT_STREQ(Catalogo::Polizas.Item(1).getConcepto_Poliza(), "Poliza Aut. de caja");
  EXPECT_EQ(Catalogo::Polizas.Item(1).getFecha(), date(8, 3, 2025));
  EXPECT_EQ(valor("select count(*) from spnavega(2025, 3, ' ', '  ')"), "3");
  EXPECT_EQ(valor("select count(*) from spnavega(2025, 3, 'D', 'B2')"), "1");
  EXPECT_EQ(valor("select count(*) from spnavega(2025, 4, 'D', '  ')"), "0");
}

// A template becomes a new voucher with the template's lines and no id.
TEST_F(PolizaTest, UnaPrepolizaSeCargaComoPolizaNueva) {
  const long id = posta(date(7, 3, 2025), 5, 5);
  ejecuta(
      sqlf("insert into prepolizas (prepolizaid, serie, tipo_poliza, concepto_poliza) values (%li, 'A1',"
           " 'D', 'Pago de nomina')",
           id));
  ejecuta(
      sqlf("insert into premovipolizas (prepolizaid, cuentaid, debe, haber) values (%li, '%s', 900, 0),"
           " (%li, '%s', 0, 900)",
           id, cuentas::bancos, id, cuentas::caja));
  cPoliza poliza;
  poliza.FindPrepoliza(id);
  EXPECT_TRUE(poliza.IsNew());
  EXPECT_EQ(poliza.getPolizaID(), 0);
  EXPECT_STREQ(poliza.getConcepto_Poliza(), "Pago de nomina");
  ASSERT_EQ(cPoliza::MoviPolizas.size(), 2u);
  EXPECT_EQ(cPoliza::MoviPolizas[1].getHaber().sql(), "900.00");

  poliza.setFecha(date(10, 3, 2025));
  poliza.setEjercicio(2025);
  poliza.setPeriodo(3);
  poliza.Consecutivo();
  poliza.AddNew();
  EXPECT_EQ(valor(sqlf("select sum(debe) from movipolizas where referencia_pol = %li", poliza.getPolizaID())),
            "900.00");
}

TEST_F(PolizaTest, UnaPolizaRegistradaNoSeBorraNiCambiaDeNumero) {
  const long id = posta(date(7, 3, 2025), 5, 5);
  cPoliza poliza;
  poliza.setPolizaID(id);
  poliza.FindID();
  EXPECT_THROW(poliza.Delete(), ErrorTexto);
  poliza.setNumero_Poliza(7);
  EXPECT_THROW(poliza.Update(), ErrorTexto);
  EXPECT_EQ(valor("select numero_poliza from polizas"), "1");
  // Not even the owner deletes the row: its lines and log name it.
  EXPECT_EQ(errorDelDueno(sqlf("delete from polizas where polizaid = %li", id)),
            "Una poliza registrada no se borra: cancelela");
  EXPECT_EQ(valor(sqlf("select count(*) from movipolizas where referencia_pol = %li", id)), "2");

  poliza.FindID();
  poliza.LoadFormatoPoliza();
  char texto[2048];
  poliza.getFormatoPoliza().getTexto(texto);
  EXPECT_NE(std::string(texto).find("SUMAS IGUALES"), std::string::npos) << texto;
}

}  // namespace
