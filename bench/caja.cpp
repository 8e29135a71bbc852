// Cash desk throughput: N processes, each a teller with a series of its own
// on its own connection, post receipts for loans picked at random, each
// receipt in its own transaction, for a fixed time. By default a receipt is
// one deposit and one loan payment (with their vouchers), the loans'
// members read once at the start; each receipt sends the statements the
// teller window's F8 sends (quoted, posted, its text read, its prevention
// check run, the window cleared for the next member); with "abonos" the
// teller takes the loan as its window does (the loan with its dues), runs
// the partial-payment dialog's questions (the charges on opening, then the
// split of a payment) and posts a loan payment ("00") and a collection
// charge ("0A"). Reports receipts per second over all of them. The
// database comes from the libpq environment; teller n logs in as the
// application user CAJERO followed by n (the environment's CAJERO) and
// posts on the series and cash account of its parameters, as the login
// loads them.
// Usage: bench_caja <branch schema> <connections> <seconds> <first loan id> <loans> [abonos]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/sesion.h"
#include "cashdesk/abonoparcial.h"
#include "cashdesk/consultascaja.h"
#include "cashdesk/movcaja.h"
#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/sql.h"
#include "loans/catalogo_prestamos.h"
#include "loans/consultasabono.h"
#include "savings/catalogo_ahorro.h"

namespace {

struct Cartera {
  long primero;
  long prestamos;
};

// A line of the receipt for the loan's member.
cMoviCaja linea(long socio, const char* tipo, Dinero debe) {
  cMoviCaja l;
  l.setSocioID(socio);
  l.setTipoMovimientoID(tipo);
  l.setDebe(debe);
  return l;
}

// 0.50 of interest with its VAT (the loan type's 16 %), which the server
// checks: the bench's loans owe interest and no arrears, so interest alone
// keeps their payment order.
cMoviCaja pagoDe(long socio, long prestamo) {
  cMoviCaja pago = linea(socio, "00", Dinero::deCentavos(58));
  pago.setPrestamoID(prestamo);
  pago.setIntNormal(Dinero::deCentavos(50));
  pago.setIva(Dinero::deCentavos(8));
  return pago;
}

// The member of each loan of the portfolio, by the loan's place in it,
// read once: the teller's window has the member on screen before it takes
// the payment, so a receipt's own round trip is what is measured.
std::vector<long> sociosDe(const Cartera& cartera) {
  const Resultado filas =
      Engine::Busca(sqlf("select prestamoid, socioid from prestamos where prestamoid between %li and %li",
                         cartera.primero, cartera.primero + cartera.prestamos - 1));
  std::vector<long> socios(static_cast<size_t>(cartera.prestamos), 0);
  for (int i = 0; i < PQntuples(filas.get()); ++i)
    socios[static_cast<size_t>(std::atol(PQgetvalue(filas.get(), i, 0)) - cartera.primero)] =
        std::atol(PQgetvalue(filas.get(), i, 1));
  return socios;
}

// A deposit and a loan payment of the loan's member.
void deposita(cMovCaja& recibo, long prestamo, long socio) {
  recibo.setSocioID(socio);
  recibo.Movimientos.Insertar(linea(socio, "AH", Dinero::deCentavos(25000)));
  recibo.Movimientos.Insertar(pagoDe(socio, prestamo));
}

// The partial-payment dialog's questions, then a payment with its
// collection charge.
void abona(cMovCaja& recibo, long prestamoId) {
  cPrestamos prestamo;
  prestamo.setPrestamoID(prestamoId);
  prestamo.FindID();
  cargosDelPrestamo(prestamoId);
  CapturaAbono captura;
  captura.Pago = Dinero::deCentavos(50000);
  try {
    distribuyeAbono(prestamoId, captura);
  } catch (const ConexionPerdida&) {
    throw;
  } catch (const ErrorTexto&) {
    // A split the server refuses is the dialog's message; the teller still
    // posts the payment below.
  }
  const long socio = prestamo.getSocioID();
  recibo.setSocioID(socio);
  recibo.Movimientos.Insertar(pagoDe(socio, prestamoId));
  cMoviCaja cobranza = linea(socio, "0A", Dinero::deCentavos(116));
  cobranza.setPrestamoID(prestamoId);
  cobranza.setIvaComisiones(Dinero::deCentavos(16));
  recibo.Movimientos.Insertar(cobranza);
}

// The teller's login, and its series and cash account, read from its
// parameters.
void cargaParametros() {
  const Resultado fila =
      Engine::BuscaUna("select serieuser, cuentacaja from parametros where usuarioid = session_user");
  std::snprintf(serie_user, sizeof serie_user, "%s", PQgetvalue(fila.get(), 0, 0));
  std::snprintf(gcuentacaja, sizeof gcuentacaja, "%s", PQgetvalue(fila.get(), 0, 1));
  std::snprintf(glogin, sizeof glogin, "%s", PQuser(conn));
}

long cajero(const std::string& esquema, int numero, double segundos, const Cartera& cartera, bool abonos) {
  const char* usuario = std::getenv("CAJERO");
  if (!usuario) {
    std::fprintf(stderr, "falta CAJERO, el usuario de los cajeros\n");
    return -1;
  }
  setenv("PGUSER", (usuario + std::to_string(numero)).c_str(), 1);
  if (!conectaALaSucursal(esquema)) return -1;
  gIVA = 0.16;
  Catalogo::LoadTipoMovimiento();
  Catalogo::LoadTipoPrestamo();
  std::mt19937 azar(static_cast<unsigned>(numero) + 1);
  std::uniform_int_distribution<long> cual(0, cartera.prestamos - 1);
  long recibos = 0;
  try {
    cargaParametros();
    const std::vector<long> socios = abonos ? std::vector<long>() : sociosDe(cartera);
    const auto fin = std::chrono::steady_clock::now() + std::chrono::duration<double>(segundos);
    while (std::chrono::steady_clock::now() < fin) {
      const long prestamo = cartera.primero + cual(azar);
      cMovCaja recibo;
      if (abonos)
        abona(recibo, prestamo);
      else
        deposita(recibo, prestamo, socios[static_cast<size_t>(prestamo - cartera.primero)]);
      // What the teller window's F8 sends for it: the quote, the posting,
      // the receipt's text without balances, its prevention check, and the
      // calculation date and next folio the window clears to.
      recibo.Cotiza();
      recibo.AddNew();
      textoRecibo(recibo.getFolio(), serie_user, false);
      prevencionRecibo(recibo.getFolio(), serie_user);
      fechaCalculo(glogin);
      cMoviCaja().NextReferencia(serie_user);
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
    std::fprintf(
        stderr, "uso: bench_caja <esquema> <conexiones> <segundos> <primer prestamo> <prestamos> [abonos]\n");
    return 2;
  }
  const std::string esquema = argv[1];
  const int conexiones = std::atoi(argv[2]);
  const double segundos = std::atof(argv[3]);
  const Cartera cartera{std::atol(argv[4]), std::atol(argv[5])};
  const bool abonos = argc > 6 && std::string(argv[6]) == "abonos";
  const long total =
      enParalelo(conexiones, [&](int numero) { return cajero(esquema, numero, segundos, cartera, abonos); });
  if (total < 0) return 1;
  std::printf("recibos: %ld en %.0f s con %d conexiones = %.1f recibos/s\n", total, segundos, conexiones,
              total / segundos);
  return 0;
}
