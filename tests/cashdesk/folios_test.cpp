/*
 * Posts receipts from eight threads, each on its own connection, and then checks the folios stored
 * in the table. The threads share the statement text, which they only read, and a vector of
 * failure counts in which each writes its own slot. Everything is joined before the counts and the
 * table are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "cajabd.h"

namespace {

using Folios = CajaBDTest;

constexpr const char* kDeposito = R"([{"tipo":"AH","debe":10}])";

// Eight tellers of one series post at once while one of them rolls a
// receipt back midway: the committed folios run 1, 2, 3 ... without a gap
// or a repeat.
TEST_F(Folios, LosFoliosConfirmadosSonConsecutivos) {
  constexpr int kCajeros = 8, kRecibos = 15;
  // Opened before any thread starts, one for each, because a libpq connection cannot be used by
  // two threads at once.
  std::vector<ConexionPropia> conexiones;
  for (int i = 0; i < kCajeros; ++i) conexiones.push_back(conecta());
  // The receipt posts on its poster's series and till.
  ejecuta(
      sqlf("insert into parametros (usuarioid, serieuser, cuentacaja) values (session_user, 'CA', '%s') "
           "on conflict (usuarioid) do update set serieuser = 'CA', cuentacaja = excluded.cuentacaja",
           kCaja));
  const std::string registra = registroDe(socioId, kDeposito, "folio");
  std::vector<int> fallos(kCajeros, 0);
  std::vector<std::thread> cajeros;
  for (int c = 0; c < kCajeros; ++c) {
    cajeros.emplace_back([&, c] {
      PGconn* conexion = conexiones[c].get();
      auto corre = [&](const std::string& sentencia) {
        PGresult* r = PQexec(conexion, sentencia.c_str());
        const ExecStatusType estado = PQresultStatus(r);
        if (estado != PGRES_TUPLES_OK && estado != PGRES_COMMAND_OK) ++fallos[c];
        PQclear(r);
      };
      // The search path belongs to the session, so each connection sets its own.
      corre(std::string("set search_path to public, ") + esquema());
      for (int i = 0; i < kRecibos; ++i) {
        // Teller 0's eighth receipt (i = 7) stays open for 50 ms before it is undone, giving the
        // others time to post meanwhile.
        if (c == 0 && i == kRecibos / 2) {
          corre("begin");
          corre(registra);
          corre("select pg_sleep(0.05)");
          corre("rollback");
        } else {
          corre(registra);
        }
      }
    });
  }
  for (std::thread& cajero : cajeros) cajero.join();
  EXPECT_EQ(fallos, std::vector<int>(kCajeros, 0));
  // 8 x 15 - 1 = 119, so the text expected is 119/1/119: 119 distinct folios between 1 and 119
  // leave no gap.
  const int confirmados = kCajeros * kRecibos - 1;
  EXPECT_EQ(valor("select count(distinct referenciacaja) || '/' || min(referenciacaja) || '/' ||"
                  " max(referenciacaja) from movicaja where seriecaja = 'CA'"),
            std::to_string(confirmados) + "/1/" + std::to_string(confirmados));
  // The distinct count would hide a repeated folio; 119 rows in all rule it out.
  EXPECT_EQ(cuenta("movicaja"), confirmados);
}

}  // namespace
