/*
 * Turns each investment posting or figure into one select of a server function and reads the
 * answer by column position. The private helpers form the common path: trace the statement, run it
 * on the connection in use, then convert a cell of the first row. The calculations stay on the
 * server, apart from one addition in DepositoParaInvertir.
 */
#include "savings/movinversion.h"

#include <string>

#include "foundation/conexiones.h"
#include "foundation/dinero.h"
#include "foundation/engine.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

namespace {

// One row the function always answers, on the connection the branch link
// selects, traced as the other statements.
Resultado una(const std::string& consulta) {
  // Traced before it runs, so the statement has reached the trace even if the query then fails.
  trazaTexto(consulta);
  return Engine::BuscaUna(consulta, connEnUso());
}

// Reads row 0 without counting the rows, so the caller must know that there is one.
Dinero monto(const Resultado& r, int columna) { return FilaResultado(r.get(), 0).monto(columna); }
long numero(const Resultado& r, int columna) { return FilaResultado(r.get(), 0).largo(columna); }

PagoInversion pago(const std::string& consulta) {
  // Kept in a local so that both columns come from a single run. Calling una once per column would
  // execute the posting twice.
  const Resultado r = una(consulta);
  return {numero(r, 0), monto(r, 1)};
}

// The statement of one of the interest and ISR functions.
Dinero cifra(const char* funcion, long inversionId) {
  // The name serves as both the function and the column it yields: isrinversionmes with id 7
  // becomes "select round(isrinversionmes,2) from isrinversionmes(7)".
  return monto(
      una(std::string("select round(") + funcion + ",2) from " + funcion + sqlf("(%li)", inversionId)), 0);
}

}  // namespace

long DepositaInversion(long inversionId) {
  return numero(una(sqlf("select depositoinversion(%li);", inversionId)), 0);
}

PagoInversion RetiraInversion(long inversionId) {
  return pago(sqlf("select * from retiroinversion(%li);", inversionId));
}

PagoInversion RetiraInteresInversion(long inversionId, bool aAhorro) {
  return pago(sqlf("select * from retirointeresinversion(%li,%i);", inversionId, aAhorro ? 1 : 0));
}

VencimientoInversion VenceInversion(long inversionId) {
  const std::string consulta = sqlf("select * from vencimientoinversion(%li);", inversionId);
  trazaTexto(consulta);
  const Resultado r = Engine::BuscaUnaONinguna(consulta, connEnUso());
  // No row is an ordinary answer here, so the empty result is returned, with liquidada false and
  // both ids 0.
  if (r.filas() == 0) return {};
  return {true, numero(r, 0), numero(r, 1)};
}

Dinero IdeInversion(long socioId, Dinero efectivo) {
  return FilaResultado(una(sqlf("select ideinversion(%li,%m);", socioId, efectivo)).get(), 0).monto(0);
}

Dinero DepositoParaInvertir(Dinero invertir) {
  // If the server answers 30.00 for an investment of 1000.00, the result is 1030.00.
  return invertir + FilaResultado(una(sqlf("select idedeposito(0,%m);", invertir)).get(), 0).monto(0);
}

Dinero InteresAlVencimiento(long inversionId) {
  return cifra("interesgeneradoinversionvencimiento", inversionId);
}
Dinero IsrAlVencimiento(long inversionId) { return cifra("isrinversionvencimiento", inversionId); }
Dinero InteresALaFecha(long inversionId) { return cifra("interesgeneradoinversion", inversionId); }
Dinero IsrALaFecha(long inversionId) { return cifra("isrinversionmes", inversionId); }
