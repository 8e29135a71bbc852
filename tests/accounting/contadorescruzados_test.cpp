#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "conpolizas.h"
#include "support/rolprueba.h"

namespace {

// A manual voucher of the month given of 2025 in series M1 for 10.00, as
// the voucher window draws its number and writes it: one statement.
std::string polizaDelMes(int mes) {
  const std::string periodo = std::to_string(mes), fecha = "'2025-" + periodo + "-10'";
  return "with p as (select spipoliza(r.referencia, 'M1', 'M', r.numero_poliza, 2025, " + periodo + ", '', " +
         fecha + ", 'D', '', '', 'Ajuste', " + fecha + ") as id from rconspoliza(2025, " + periodo +
         ", 'D', 'M1', 'M') r) select spimovipoliza(id, '" + cuentas::caja +
         "', 'R', '', 10, 0, '', '', ''), spimovipoliza(id, '" + cuentas::ahorro +
         "', 'R', '', 0, 10, '', '', '') from p";
}

// The server's message of a statement sent before, once it answers; empty
// when it ran.
std::string respuesta(PGconn* c) {
  std::string mensaje;
  while (PGresult* r = PQgetResult(c)) {
    if (PQresultStatus(r) == PGRES_FATAL_ERROR && mensaje.empty())
      mensaje = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
    PQclear(r);
  }
  return mensaje;
}

// Whether either of two statements sent before answers within a few
// seconds.
bool algunoResponde(PGconn* a, PGconn* b) {
  for (int i = 0; i < 250; ++i) {
    for (PGconn* c : {a, b})
      if (!PQconsumeInput(c) || !PQisBusy(c)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// Four managers' vouchers met in the order that once deadlocked two of
// them: a voucher of a month whose counter does not exist yet (April)
// stands open holding the series' reference; a voucher of March waits for
// the reference, and then one of April, which found no April counter when
// it started. The first commits: March takes the reference, and a third
// April voucher, which now finds the counter, comes. When March commits,
// the April voucher that found no counter must take the counter before
// the reference, as every other drawing does, and not hold the reference
// while it waits for the counter the third one holds.
TEST_F(PolizaTest, UnContadorNuevoSeTomaAntesQueLaReferenciaDeLaSerie) {
  const RolPrueba gerente(admin.get(), nombreBase, esquema(), nombreBase + "_g", {"0304"});
  ASSERT_EQ(RolPrueba::corre(gerente.conecta().get(), polizaDelMes(3)), "");
  const ConexionPropia abril = gerente.conecta(), marzo = gerente.conecta(), sinContador = gerente.conecta(),
                       conContador = gerente.conecta();
  for (PGconn* c : {abril.get(), marzo.get(), sinContador.get(), conContador.get()})
    ASSERT_EQ(RolPrueba::corre(c, "begin"), "");
  ASSERT_EQ(RolPrueba::corre(abril.get(), polizaDelMes(4)), "");
  ASSERT_TRUE(PQsendQuery(marzo.get(), polizaDelMes(3).c_str()));
  ASSERT_TRUE(esperaUnCandado(marzo.get()));
  ASSERT_TRUE(PQsendQuery(sinContador.get(), polizaDelMes(4).c_str()));
  ASSERT_TRUE(esperaUnCandado(sinContador.get()));
  EXPECT_EQ(RolPrueba::corre(abril.get(), "commit"), "");
  // March, which waited for the reference first, takes it; or the April
  // voucher, which took the counter and so no longer queues behind March.
  EXPECT_TRUE(algunoResponde(marzo.get(), sinContador.get()));
  ASSERT_TRUE(PQsendQuery(conContador.get(), polizaDelMes(4).c_str()));
  ASSERT_TRUE(esperaUnCandado(conContador.get()));
  // Each goes on as soon as it answers, in no order the test imposes.
  std::string respuestas[3];
  std::vector<std::thread> hilos;
  int n = 0;
  for (PGconn* c : {marzo.get(), sinContador.get(), conContador.get()})
    hilos.emplace_back([c, &r = respuestas[n++]] {
      r = respuesta(c);
      RolPrueba::corre(c, r.empty() ? "commit" : "rollback");
    });
  for (std::thread& h : hilos) h.join();
  for (const std::string& r : respuestas) EXPECT_EQ(r, "");
  EXPECT_EQ(valor("select string_agg(periodo || '-' || numero_poliza, ', ' order by periodo, numero_poliza)"
                  " || ' / ' || count(distinct referencia) || ' ' || max(referencia) from polizas"),
            "3-1, 3-2, 4-1, 4-2, 4-3 / 5 5");
}

}  // namespace
