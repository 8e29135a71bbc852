#include "cobros.h"

#include <string>

#include "operaciones.h"

namespace {

// A loan paid out that owes, on the user's calculation date, what the
// condition on its dues `c` asks; answers its id, reference, member,
// balance and dues.
Fila prestamoConAdeudo(Mundo& m, Sesion& s, const std::string& condicion) {
  return algunaFila(m, s,
                    "select p.prestamoid, p.referenciaprestamo, p.socioid, p.saldoprestamo, c.interes,"
                    " c.moratorio, c.iva, p.tipoprestamoid, p.tasa_normal, p.tasa_moratoria"
                    " from prestamos p cross join lateral spscalculopago(p.prestamoid) c"
                    " where p.saldoprestamo > 1 and " +
                        kPagado + " and " + condicion + " order by 1");
}

}  // namespace

std::string capitalConInteresPendiente(Mundo& m, Sesion& s) {
  const Fila p = prestamoConAdeudo(m, s, "c.interes + c.moratorio > 0");
  if (p.empty()) return "";
  s.transaccion([&] {
    s.filas("select folio from registramovcaja(" + p.at(2) + ", " +
            s.literal("[{\"tipo\":\"00\",\"debe\":1.00,\"capital\":1.00,\"prestamoid\":" + p.at(0) + "}]") +
            ", '[]')");
  });
  return "pago de solo capital del prestamo " + p.at(1) + ", que debe " + p.at(4) + " de interes y " +
         p.at(5) + " de moratorio";
}

// The manager grants the new loan for the whole debt and settles the old
// one with it, the VAT sent as interest: the same cash, the books wrong.
std::string sobreprestamoSinIva(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const Fila p = prestamoConAdeudo(m, g, "c.iva > 0");
  if (p.empty()) return "";
  const Centavos interes = centavos(p.at(4)) + centavos(p.at(6));
  const std::string total = pesos(centavos(p.at(3)) + interes + centavos(p.at(5)));
  const std::string referencia = g.valor("select nextprestamo()");
  const std::string hoy = m.hoy().iso();
  const auto masMeses = [&hoy](int n) {
    return "to_char(date '" + hoy + "' + interval '" + std::to_string(n) + " month', 'YYYY-MM-DD')";
  };
  g.transaccion([&] {
    g.valor("select spiprestamos(" + g.literal(referencia) + ", " + total + ", 0, 12, '" + hoy + "', " +
            masMeses(12) + ", " + g.literal(p.at(7)) + ", " + p.at(8) + ", " + p.at(9) + ", " + p.at(2) +
            ", 0, 1, least(extract(day from date '" + hoy + "')::integer, 28), " + masMeses(1) +
            ", 'HIP', 0, 'VIG', 'CON', 0, 0, 1, NULL, 0, 0, 0, 0, 0, 0, '" + hoy + "', 'N', 0, 0, 0, 0)");
    g.valor("select sobreprestamo(" + g.literal(p.at(1)) + ", " + p.at(3) + ", " + pesos(interes) + ", " +
            p.at(5) + ", 0, " + g.literal(referencia) + ")");
  });
  return "sobreprestamo " + referencia + " que liquida " + p.at(1) + " con su IVA de " + p.at(6) +
         " como interes";
}

void exigeEfectivo(Sesion& s, const std::string& folios, Centavos esperado, const std::string& que) {
  const std::string cotizado =
      s.valor("select efectivocaja(" + s.literal(cajaDe(s).serie) + ", " + folios + ")");
  if (centavos(cotizado) != esperado)
    throw Falla("el efectivo que el servidor cotiza para " + que + " es " + cotizado + " y la caja recibe " +
                pesos(esperado));
}
