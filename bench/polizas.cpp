// Posting throughput: N processes, each a teller with a series of its own on
// its own connection, post automatic vouchers of four lines (two debits, two
// credits) for a fixed time, each numbered and stored in a transaction of
// its own as the bank window does. Reports vouchers per second over all of
// them. The database comes from the libpq environment (PGHOST, PGPORT,
// PGDATABASE, PGUSER).
// Usage: bench_polizas <branch schema> <connections> <seconds>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "accounting/poliza.h"
#include "bench/sesion.h"
#include "foundation/conexiones.h"
#include "foundation/engine.h"
#include "foundation/parametros.h"

namespace {

// One teller: posts until the time is up and returns how many vouchers it
// stored, or -1 when a posting failed.
long cajero(const std::string& esquema, int numero, double segundos) {
  if (!conectaALaSucursal(esquema)) return -1;
  std::snprintf(serie_user, sizeof serie_user, "%c%c", 'P' + numero / 10, '0' + numero % 10);
  std::strcpy(glogin, "bench");

  const date hoy = today();
  const auto fin = std::chrono::steady_clock::now() + std::chrono::duration<double>(segundos);
  long polizas = 0;
  cPolizaAutomatica poliza;
  try {
    while (std::chrono::steady_clock::now() < fin) {
      Transaccion t;
      // Nothing reads the voucher's lines before the COMMIT, which takes
      // them and the balance check in its round trip.
      LoteDeEscrituras conElCommit;
      poliza.Inicia(hoy, "Poliza Aut. de caja");
      poliza.AgregaMovimiento(1, "1-01-01-02-00-00-00", "B", Dinero::deCentavos(125050), Dinero(),
                              "Deposito en ventanilla");
      poliza.AgregaMovimiento(2, "1-03-02-01-00-00-00", "B", Dinero::deCentavos(34950), Dinero(),
                              "Abono a prestamo");
      poliza.AgregaMovimiento(3, "2-01-01-01-00-00-00", "B", Dinero(), Dinero::deCentavos(125050),
                              "Ahorro a la vista");
      poliza.AgregaMovimiento(4, "4-01-01-00-00-00-00", "B", Dinero(), Dinero::deCentavos(34950),
                              "Intereses cobrados");
      poliza.AddNew();
      t.Confirma();
      ++polizas;
    }
  } catch (const ErrorTexto& e) {
    std::fprintf(stderr, "cajero %d: %s\n", numero, e.what());
    polizas = -1;
  }
  PQfinish(conn);
  return polizas;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "uso: bench_polizas <esquema> <conexiones> <segundos>\n");
    return 2;
  }
  const std::string esquema = argv[1];
  const int conexiones = std::atoi(argv[2]);
  const double segundos = std::atof(argv[3]);

  const long total = enParalelo(conexiones, [&](int numero) { return cajero(esquema, numero, segundos); });
  if (total < 0) return 1;
  std::printf("polizas: %ld en %.0f s con %d conexiones = %.1f polizas/s\n", total, segundos, conexiones,
              total / segundos);
  return 0;
}
