#include "bonificaciones.h"

#include <cstdlib>

#include "operaciones.h"
#include "rechazos.h"

Centavos bonificacionPuntual(Sesion& s, const Adeudo& d) {
  const Fila e = s.filas(
                      "select bonificaenpagopuntual, round(porcentajebonifica * 10000) from empresa"
                      " where empresaid = 1")
                     .at(0);
  if (e.at(0) != "1" || d.moratorio > 0) return 0;
  return redondea(d.interes, std::atoll(e.at(1).c_str()), 1000000);
}

namespace {

// A loan whose oldest instalment unpaid falls due today: the only one
// owing no arrears with interest due.
std::string queVenceHoy(const Mundo& m) {
  const std::string hoy = "'" + m.hoy().iso() + "'";
  return "select " + kColumnasDePrestamo + " from prestamos p where p.saldoprestamo > 0 and " + kPagado +
         " and exists (select 1 from amortizaciones a where a.prestamoid = p.prestamoid"
         " and a.fechadepago = " +
         hoy +
         ") and not exists (select 1 from amortizaciones a"
         " where a.prestamoid = p.prestamoid and a.fechadepago < " +
         hoy +
         " and (a.abonopagado < a.importeamortizacion or a.interespagado < a.interesnormal)) order by 1";
}

// Where no loan falls due today, the calendar rarely lands on one that
// does: a loan granted a month back to the day, whose first instalment
// falls due today, paid out at the till now. Only while the company grants
// the bonus, and on days a month back has (up to the 28th), from the run's
// first day on.
std::string prestamoQueVenceHoy(Mundo& m, Sesion& s, const std::string& rama) {
  const Fecha hoy = m.hoy();
  const int meses = hoy.anio() * 12 + hoy.mes() - 2;
  const Fecha otorgado = Fecha::de(meses / 12, meses % 12 + 1, hoy.dia());
  if (hoy.dia() > 28 || otorgado.dias < m.inicio().dias ||
      s.valor("select bonificaenpagopuntual from empresa where empresaid = 1") != "1")
    return "";
  Sesion& g = m.gerente(rama);
  std::string referencia;
  const Condiciones de{"NULL", "", hoy.dias - otorgado.dias};
  if (otorga(m, g, "'ORD', 'AHO', 'VIV'", &referencia, &de).empty()) return "";
  const Filas porEntregar =
      g.filas("select * from (" + kSinEntregar + ") x where x.referenciaprestamo = " + g.literal(referencia));
  return porEntregar.empty() ? "" : desembolsaEnCaja(m, s, porEntregar.at(0));
}

}  // namespace

std::string pagoPuntual(Mundo& m) {
  const std::string rama = m.rama();
  Sesion& s = m.cajero(rama);
  Fila p = algunaFila(m, s, queVenceHoy(m));
  std::string antes;
  if (p.empty()) {
    antes = prestamoQueVenceHoy(m, s, rama);
    if (antes.empty()) return "";
    antes += "; ";
    p = algunaFila(m, s, queVenceHoy(m));
  }
  if (p.empty()) return antes;
  const PrestamoOraculo o = PrestamoOraculo::lee(s, p.at(0));
  const Adeudo d = adeudoRevisado(s, p.at(0), m.hoy());
  const Centavos bono = bonificacionPuntual(s, d);
  if (bono == 0) return antes;
  const Centavos interes = d.interes - bono, iva = redondea(interes, o.tasaDeIva(), 10000);
  const std::string capital = pesos(d.capital);
  Asiento esperado = asientoDePago(s, p.at(0), capital, pesos(interes), "0.00", pesos(iva), 0, bono);
  const Fila t = s.filas(
                      "select rtrim(t.ordendeudornormalbonificado), rtrim(t.ordenacredornormalbonificado)"
                      " from prestamos x join tipoprestamo t on t.tipoprestamoid = x.tipoprestamoid"
                      " where x.prestamoid = " +
                      p.at(0))
                     .at(0);
  esperado[t.at(0)] += bono;
  esperado[t.at(1)] -= bono;
  const Centavos total = d.capital + interes + iva;
  std::string folio;
  try {
    folio = recibo(m, s, p.at(2),
                   "[{\"tipo\":\"00\",\"debe\":" + pesos(total) + ",\"capital\":" + capital +
                       ",\"intnormal\":" + pesos(interes) + ",\"intmoratorio\":0,\"iva\":" + pesos(iva) +
                       ",\"bonificacion\":" + pesos(bono) + ",\"prestamoid\":" + p.at(0) +
                       ",\"referenciaprestamo\":\"" + p.at(1) + "\"}]");
  } catch (const Rechazo& r) {
    // Refused only when another teller's payment of the loan stood since
    // its dues were read: the instalment it paid is no longer due.
    if (adeudoRevisado(s, p.at(0), m.hoy()) == d &&
        s.valor("select saldoprestamo from prestamos where prestamoid = " + p.at(0)) == p.at(3))
      throw Falla("el pago puntual de " + pesos(total) + " al prestamo " + p.at(1) + " se rechaza (" +
                  r.what() + ") y el oraculo le bonifica " + pesos(bono));
    throw RechazoVerificado(r.what());
  }
  m.modelo.asienta(s.esquema, "recibo " + folio, esperado);
  return antes + "pago puntual de " + pesos(total) + " (capital " + capital + ", interes " + pesos(interes) +
         ", bonificacion " + pesos(bono) + ", iva " + pesos(iva) + ") al prestamo " + p.at(1) + ", folio " +
         folio + " (" + s.usuario + "@" + s.esquema + ")";
}
