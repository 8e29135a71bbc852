/*
 * Asks the server for a member's cash movements and turns each row into a statement line with a
 * running balance. The rows are used in the order they arrive, so each balance depends on the row
 * order the query gives.
 */
#include "cashdesk/movimientossocio.h"

#include <cstring>
#include <string>

#include "foundation/dinero.h"
#include "foundation/engine.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

namespace {

bool esPrestamo(const char* tipo) { return std::strcmp(tipo, kTipoPrestamo) == 0; }

// A loan that is not found starts at 0.
Dinero montoPrestamo(const char* referencia) {
  const Resultado monto = Engine::BuscaUnaONinguna(
      sqlf("select montoprestamo from prestamos where referenciaprestamo='%s';", referencia));
  return monto.filas() ? FilaResultado(monto.get(), 0).monto(0) : Dinero();
}

FXString numerado(const char* codigo, const char* numero) {
  // The number is zero-filled to six digits and the code right-aligned in two: "A" and "123" give
  // " A-000123".
  return FXStringFormat("%2s-%.6li", codigo, std::atol(numero));
}

}  // namespace

std::vector<MovimientoSocio> leeMovimientosSocio(const char* claveSocio, const char* tipo,
                                                 const char* referenciaPrestamo) {
  const bool prestamo = esPrestamo(tipo);
  Dinero saldo = prestamo ? montoPrestamo(referenciaPrestamo) : Dinero();
  // Both references are trimmed, so blank padding on either side does not hide a movement.
  const std::string consulta =
      prestamo ? sqlf("select * from movimientoscaja('%s','%s') where rtrim(refmovimiento)=rtrim('%.18s');",
                      claveSocio, tipo, referenciaPrestamo)
               : sqlf("select * from movimientoscaja('%s','%s');", claveSocio, tipo);
  trazaTexto(consulta);
  const Resultado filas = Engine::Busca(consulta);
  std::vector<MovimientoSocio> movimientos;
  movimientos.reserve(static_cast<size_t>(filas.filas()));
  for (int i = 0; i < filas.filas(); ++i) {
    const FilaResultado f(filas.get(), i);
    MovimientoSocio m;
    m.fecha = f.fecha(0).AsDMY();
    m.poliza = numerado(f.texto(1), f.texto(2));
    m.folio = numerado(f.texto(3), f.texto(4));
    m.descripcion = f.texto(5);
    m.referencia = f.texto(6);
    m.deposito = f.monto(7);
    m.retiro = f.monto(8);
    m.tipo = f.texto(9);
    // A loan of 1000 with an "Abono Capital" deposit of 200 goes to 800; its other rows repeat the
    // balance before them. The 13 characters compared also accept longer descriptions that begin
    // that way.
    if (!prestamo)
      saldo += m.deposito - m.retiro;
    else if (std::strncmp(f.texto(5), "Abono Capital", 13) == 0)
      saldo += m.retiro - m.deposito;
    m.saldo = saldo;
    movimientos.push_back(m);
  }
  return movimientos;
}
