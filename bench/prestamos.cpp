// Loan origination throughput: one teller's connection generates the
// amortization table of a loan (sptablaamor), then stores the loan, whose
// insert builds and stores the same table, each save its own transaction,
// as loan origination does, with the loan types loaded as at login. Then, as
// the yardstick, as many loans again each with the insert function alone,
// committed on its own (the least a client can send for a loan). Loans are
// monthly, 24 instalments, amounts and rates varying. Reports loans per
// second of both and their ratio. The database comes from the libpq
// environment (PGHOST, PGPORT, PGDATABASE, PGUSER).
// Usage: bench_prestamos <branch schema> <loans> <member id>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "bench/sesion.h"
#include "foundation/conexiones.h"
#include "foundation/engine.h"
#include "foundation/parametros.h"
#include "foundation/sql.h"
#include "loans/catalogo_prestamos.h"
#include "loans/prestamos.h"

namespace {

void llena(cPrestamos& p, long numero, long socio) {
  p.Clear();
  p.Amortizaciones.RemoverTodos();
  p.setReferenciaPrestamo(sqlf("B%09li", numero).c_str());
  p.setTipoPrestamoID("F");
  p.setSocioID(socio);
  p.setMontoPrestamo(Dinero::deCentavos(500037 + (numero % 200) * 10000));
  p.setNumero_De_Amor(24);
  p.setTasa_Normal(18 + numero % 13);
  p.setTasa_Moratoria(36);
  p.setMeses_De_Cobro(1);
  p.setDia_Mes_Cobro(1 + numero % 31);
  p.setFecha_Otorga(date("2027-01-01"));
  p.setFecha_1er_Pago(date(1 + numero % 28, 2, 2027));
  p.setClaveGarantia("HIP");
  p.setClaveEstadoCredito("VIG");
  p.setUsuarioID("bench");
  p.setClaveFinalidad("CON");
  p.setCalculoNormalID(1);
  p.setCalculoMoratorioID(2);
  p.setPrestamoDescontado("N");
}

// The insert of loan `numero` with the values llena gives, in one statement.
std::string insercion(long numero, long socio) {
  return sqlf(
      "select spiprestamos('B%09li',%.2f,0,24,'2027-01-01','','F',%i,36,%li,0,1,%li,'2027-02-%li',"
      "'HIP',0,'VIG','CON',1,2,0,null,0,0,0,0,0,0,'2027-01-01','N',0,0,0,0);",
      numero, 5000 + (numero % 200) * 100 + 0.37, static_cast<int>(18 + numero % 13), socio, 1 + numero % 31,
      1 + numero % 28);
}

double segundosDesde(std::chrono::steady_clock::time_point inicio) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "uso: bench_prestamos <esquema> <prestamos> <socio>\n");
    return 2;
  }
  const std::string esquema = argv[1];
  const long cuantos = std::atol(argv[2]);
  const long socio = std::atol(argv[3]);
  if (!conectaALaSucursal(esquema)) return 1;
  std::strcpy(glogin, "bench");
  std::optional<SilencioEnSalida> silencio(std::in_place);
  Catalogo::LoadTipoPrestamo();

  cPrestamos p;
  double registro = 0;
  double referencia = 0;
  try {
    const auto inicio = std::chrono::steady_clock::now();
    for (long i = 1; i <= cuantos; ++i) {
      llena(p, i, socio);
      p.GeneraTabla();
      p.AddNew();
    }
    registro = segundosDesde(inicio);
    const auto inicioReferencia = std::chrono::steady_clock::now();
    for (long i = cuantos + 1; i <= 2 * cuantos; ++i) {
      const Resultado insertado = Engine::Ejecuta(insercion(i, socio));
    }
    referencia = segundosDesde(inicioReferencia);
  } catch (const ErrorTexto& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  silencio.reset();
  std::printf("prestamos por el registro: %ld de 24 amortizaciones en %.1f s = %.1f prestamos/s\n", cuantos,
              registro, cuantos / registro);
  std::printf("una insercion por prestamo: %ld en %.1f s = %.1f prestamos/s\n", cuantos, referencia,
              cuantos / referencia);
  std::printf("razon registro/insercion: %.2f\n", referencia / registro);
  PQfinish(conn);
  return 0;
}
