// Cash desk throughput: N processes, each a teller with a series of its own
// on its own connection, post receipts of one deposit and one loan payment
// (with their vouchers) for members picked at random, each receipt in its
// own transaction, for a fixed time. Reports receipts per second over all
// of them. The database comes from the libpq environment.
// Usage: bench_caja <branch schema> <connections> <seconds> <first loan id> <loans>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "bench/sesion.h"
#include "cashdesk/movcaja.h"
#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/sql.h"
#include "loans/catalogo_prestamos.h"
#include "savings/catalogo_ahorro.h"

namespace {

struct Cartera {
  long primero;
  long prestamos;
};

// The loan's member, read as the teller's look-up would.
long socioDe(long prestamo) {
  const Resultado fila =
      Engine::BuscaUna(sqlf("select socioid from prestamos where prestamoid = %li", prestamo));
  return std::atol(PQgetvalue(fila.get(), 0, 0));
}

long cajero(const std::string& esquema, int numero, double segundos, const Cartera& cartera) {
  if (!conectaALaSucursal(esquema)) return -1;
  std::snprintf(serie_user, sizeof serie_user, "%c%c", 'P' + numero / 10, '0' + numero % 10);
  std::snprintf(gcuentacaja, sizeof gcuentacaja, "%s", "1-01-01-02-00-00-00");
  Catalogo::LoadTipoMovimiento();
  Catalogo::LoadTipoPrestamo();
  std::mt19937 azar(static_cast<unsigned>(numero) + 1);
  std::uniform_int_distribution<long> cual(0, cartera.prestamos - 1);
  const auto fin = std::chrono::steady_clock::now() + std::chrono::duration<double>(segundos);
  long recibos = 0;
  try {
    while (std::chrono::steady_clock::now() < fin) {
      const long prestamo = cartera.primero + cual(azar);
      cMovCaja recibo;
      recibo.setSocioID(socioDe(prestamo));
      cMoviCaja deposito;
      deposito.setSocioID(recibo.getSocioID());
      deposito.setTipoMovimientoID("AH");
      deposito.setDebe(250);
      recibo.Movimientos.Insertar(deposito);
      cMoviCaja pago;
      pago.setSocioID(recibo.getSocioID());
      pago.setTipoMovimientoID("00");
      pago.setPrestamoID(prestamo);
      pago.setCapital(1);
      pago.setIntNormal(0.50);
      pago.setDebe(1.50);
      recibo.Movimientos.Insertar(pago);
      recibo.AddNew();
      ++recibos;
    }
  } catch (const ErrorTexto& e) {
    std::fprintf(stderr, "cajero %d: %s\n", numero, e.what());
    recibos = -1;
  }
  PQfinish(conn);
  return recibos;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "uso: bench_caja <esquema> <conexiones> <segundos> <primer prestamo> <prestamos>\n");
    return 2;
  }
  const std::string esquema = argv[1];
  const int conexiones = std::atoi(argv[2]);
  const double segundos = std::atof(argv[3]);
  const Cartera cartera{std::atol(argv[4]), std::atol(argv[5])};
  const long total =
      enParalelo(conexiones, [&](int numero) { return cajero(esquema, numero, segundos, cartera); });
  if (total < 0) return 1;
  std::printf("recibos: %ld en %.0f s con %d conexiones = %.1f recibos/s\n", total, segundos, conexiones,
              total / segundos);
  return 0;
}
