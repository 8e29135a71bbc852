/*
 * Compares one group sheet row with dues reckoned from the loan itself, and throws with both sets
 * of figures when they differ.
 */
#include "oraculo_grupal.h"

#include "oraculo_cargos.h"
#include "oraculo_prestamos.h"

void exigeRenglonGrupal(Sesion& s, const Fila& renglon, const Fecha& fecha) {
  const std::string prestamo =
      s.valor("select prestamoid from prestamos where referenciaprestamo = " + s.literal(renglon.at(1)));
  const Adeudo d = adeudoRevisado(s, prestamo, fecha);
  const CargoDebido seguro = CargosOraculo::lee(s, prestamo).deCuotas(1, fecha);
  // No rule the run sets charges collection: the sheet's column is the
  // collection's VAT-free 0 the oracle expects, its VAT none.
  const Fila propio = {pesos(d.capital), pesos(d.interes),      pesos(d.moratorio),
                       "0.00",           pesos(seguro.importe), pesos(d.iva + seguro.iva)};
  // Column 5, the savings, is left out because it is no part of the dues.
  const Fila suyo = {renglon.at(2), renglon.at(3), renglon.at(4),
                     renglon.at(6), renglon.at(7), renglon.at(8)};
  // The figures are compared as text, so the row must carry them in the format pesos writes: 1.5
  // would not match 1.50.
  if (suyo == propio) return;
  std::string uno, otro;
  for (size_t i = 0; i < suyo.size(); ++i) uno += " " + suyo[i], otro += " " + propio[i];
  throw Falla("el renglon grupal del prestamo " + renglon.at(1) + " al " + fecha.iso() +
              " cobra (capital, interes, moratorio, cobranza, seguro, iva)" + uno + " y el oraculo" + otro);
}
