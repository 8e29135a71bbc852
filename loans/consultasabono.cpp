/*
 * Asks the server how a payment or a settlement on a loan is split and copies the answer into the
 * structs the window uses. No amount is calculated here: each function builds a query, traces it,
 * runs it on the connection in use and reads the columns by position. A change to a select list
 * therefore needs the same change in the reading order.
 */
#include "loans/consultasabono.h"

#include "foundation/conexiones.h"
#include "foundation/engine.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

namespace {

// A function that always answers one row.
Resultado pregunta(const std::string& consulta) {
  // Traced first, so that a query that fails has already been written out.
  trazaTexto(consulta);
  return Engine::BuscaUna(consulta, connEnUso());
}

// The columns of a row from the first given into the amounts given, in order.
template <class... Montos>
int leeMontos(const FilaResultado& f, int columna, Montos&... montos) {
  ((montos = f.monto(columna++)), ...);
  // The next unread column lets callers chain reads: a split that starts at column 2 takes its
  // eleven amounts from 2 to 12 and returns 13, where distribuyeAbono finds the new balance.
  return columna;
}

// Ends where the split's columns do.
int leeReparto(const FilaResultado& f, int columna, MontosAbono& m) {
  return leeMontos(f, columna, m.Cobranza, m.IvaCobranza, m.Comisiones, m.IvaComisiones, m.IntMoratorio,
                   m.IntNormal, m.Iva, m.Seguro, m.IvaSeguro, m.Capital, m.Ahorro);
}

}  // namespace

MontosAbono montosDelReparto(const FilaResultado& f) {
  MontosAbono m;
  leeReparto(f, 0, m);
  return m;
}

CargosAbono cargosDelPrestamo(long prestamoId) {
  const Resultado r = pregunta(
      sqlf("select b.*, k.*, s.*, h.* from verificacobranza(%li,0) b, verificacomisionprestamo(%li,1,0) k,"
           " verificaseguro(%li,0) s, verificaahorro(%li,0) h",
           prestamoId, prestamoId, prestamoId, prestamoId));
  CargosAbono k;
  // The four functions must give two, two, two and one columns in this order; an extra one would
  // shift every amount after it.
  leeMontos(FilaResultado(r.get(), 0), 0, k.Cobranza, k.IvaCobranza, k.Comision, k.IvaComision, k.Seguro,
            k.IvaSeguro, k.Ahorro);
  return k;
}

ResultadoAbono distribuyeAbono(long prestamoId, const CapturaAbono& c) {
  // One row per note, in order; one row without a note when there is none.
  const std::string consulta = sqlf(
      "select r.bonificacion, r.autorizacion, r.cobranza, r.ivacobranza, r.comision, r.ivacomision,"
      " r.moratorio, r.normal, r.iva, r.seguro, r.ivaseguro, r.capital, r.ahorro, r.saldonuevo,"
      " r.sinamortizaciones, n.aviso"
      " from abonoparcial(%li,%m,%m,%li,%m,%i) r"
      " left join lateral unnest(r.avisos) with ordinality n(aviso, orden) on true order by n.orden",
      prestamoId, c.Pago, c.PagoAdelantado, c.NumeroAutorizacion, c.BonificaAutomatica, c.Amortizaciones);
  trazaTexto(consulta);
  // Several rows may come back: three notes give three rows that repeat the same split, so the
  // amounts are read from row 0 alone.
  const Resultado r = Engine::Busca(consulta, connEnUso());
  const FilaResultado f(r.get(), 0);
  ResultadoAbono resultado;
  MontosAbono& m = resultado.Montos;
  m.Bonificacion = f.monto(0);
  m.Autorizacion = f.largo(1);
  resultado.SaldoNuevo = f.monto(leeReparto(f, 2, m));
  resultado.SinAmortizaciones = std::string(f.texto(14)) == "t";
  // A null note is the row the left join supplies when there are none, and it must not become an
  // empty notice.
  for (int i = 0; i < r.filas(); ++i)
    if (!PQgetisnull(r.get(), i, 15)) resultado.Avisos.push_back(FilaResultado(r.get(), i).texto(15));
  return resultado;
}

ResultadoAbono liquidaAbono(long prestamoId) {
  const Resultado r = pregunta(sqlf("select * from liquidacionabono(%li)", prestamoId));
  const FilaResultado f(r.get(), 0);
  ResultadoAbono resultado;
  // The total to pay comes right after the split, in column 11.
  resultado.TotalLiquidacion = f.monto(leeReparto(f, 0, resultado.Montos));
  return resultado;
}
