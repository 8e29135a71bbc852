/*
 * Queries the server's sscoring function for one application and copies the answer as text into
 * fourteen-column rows; the person list and the totals share one copier, so both selects must keep
 * the column order of FilaScoring.
 */
#include "loans/tablascoring.h"

#include "foundation/conexiones.h"
#include "foundation/engine.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

namespace {

FilaScoring fila(const Resultado& resultado, int i) {
  FilaScoring columnas;
  // The array's size fixes how many columns are read. A null column arrives from PQgetvalue as an
  // empty text.
  for (size_t c = 0; c < columnas.size(); ++c)
    columnas[c] = PQgetvalue(resultado.get(), i, static_cast<int>(c));
  return columnas;
}

}  // namespace

std::vector<FilaScoring> filasScoring(long solicitudPrestamoId) {
  const std::string consulta = sqlf("select * from sscoring(%li);", solicitudPrestamoId);
  trazaTexto(consulta);
  const Resultado resultado = Engine::Busca(consulta, conn);
  trazaf("j===%i", resultado.filas());
  std::vector<FilaScoring> filas;
  for (int i = 0; i < resultado.filas(); ++i) filas.push_back(fila(resultado, i));
  return filas;
}

std::optional<FilaScoring> totalesScoring(long solicitudPrestamoId) {
  // Without a group by, the aggregates answer one row even when nobody is scored: count 0 and null
  // sums. Totals of 70 and 75 average 72.5 and come back as 72.
  const std::string consulta = sqlf(
      "select count(*),0,sum(montosolicitado),sum(genero),sum(edad),sum(estadocivil),sum(tipocasa),"
      "sum(tiempoendomicilio),sum(telefono),sum(tiempoennegocio),sum(ingresomensual),"
      "sum(dependienteseconomicos),sum(calificacionburo),trunc(sum(totalscoring)/count(*)) from "
      "sscoring(%li);",
      solicitudPrestamoId);
  trazaTexto(consulta);
  const Resultado resultado = Engine::BuscaUnaONinguna(consulta, conn);
  trazaf("j=%i", resultado.filas());
  if (resultado.filas() == 0) return std::nullopt;
  return fila(resultado, 0);
}
