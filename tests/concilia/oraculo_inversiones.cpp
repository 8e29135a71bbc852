/*
 * Predicts the postings of a term deposit: its opening with the tax on cash deposits, and its
 * interest payments and maturity. Each entry maps accounts to debits less credits in cents, so
 * cash received is positive and every entry adds up to zero. The figures come from the investment,
 * its type and the company's settings as they stand at the call, with the database's own date as
 * today.
 */
#include "oraculo_inversiones.h"

#include <algorithm>
#include <cstdlib>

namespace {

long long entero(const std::string& t) { return std::atoll(t.c_str()); }

// Rounds to the nearest, halves up, for an n that is not negative: 7 over 2 gives 4.
long long divide(long long n, long long d) { return (n + d / 2) / d; }

}  // namespace

// The member's active cash deposits of the month so far use up the exemption first. This must be
// asked before the deposit's own movement is stored, or that cash would count twice.
Centavos ideDeInversion(Sesion& s, const std::string& socio, Centavos efectivo) {
  const Fecha hoy = Fecha::lee(s.valor("select current_date"));
  const Fila e = s.filas(
                      "select round(e.poride * 10000), e.ideexento, coalesce((select sum(m.deposito)"
                      " from movinversion m where m.socioid = " +
                      s.literal(socio) +
                      "::bigint and m.estatus = 'A' and m.efectivo and m.tipomovimientoid = 'IN'"
                      " and m.fecha between '" +
                      Fecha::de(hoy.anio(), hoy.mes(), 1).iso() + "' and '" + hoy.iso() +
                      "'), 0) from empresa e where e.empresaid = 1")
                     .at(0);
  const Centavos exento = centavos(e.at(1)), previos = centavos(e.at(2)),
                 cash = std::max(efectivo, Centavos{0});
  // Once earlier deposits exceed the exemption, all the new cash is taxed, but not the earlier
  // excess again. With 15,000.00 exempt and 14,000.00 before, 3,000.00 more has 2,000.00 taxed.
  const Centavos gravado = previos > exento ? cash : std::max(previos + cash - exento, Centavos{0});
  return divide(gravado * entero(e.at(0)), 10000);
}

Asiento depositoDeInversion(Sesion& s, const std::string& inversion) {
  const Fila i = s.filas(
                      "select i.depositoinversion, i.socioid, i.depositoneto, rtrim(t.cuentapasivo),"
                      " rtrim(t.cuentaivainver)"
                      " from inversion i join tipoinversion t on t.tipoinversionid = i.tipoinversionid"
                      " where i.inversionid = " +
                      inversion)
                     .at(0);
  const Centavos deposito = centavos(i.at(0));
  const Centavos ide = ideDeInversion(s, i.at(1), centavos(i.at(2)));
  Asiento a;
  // The member hands over the tax on top of the deposit, so the liability is credited with the
  // deposit whole.
  a[cajaDe(s).cuenta] += deposito + ide;
  a[i.at(3)] -= deposito;
  a[i.at(4)] -= ide;
  return a;
}

Asiento pagoDeInversion(Sesion& s, const std::string& inversion, bool vencimiento, bool traspaso) {
  const Fecha hoy = Fecha::lee(s.valor("select current_date"));
  const Fila i =
      s.filas(
           "select i.depositoinversion, round(i.tasainteresnormalinversion * 1000000),"
           " i.fechainversion, i.fechavencimiento, coalesce(i.fechapagoinversion, i.fechainversion),"
           " i.noderenovaciones, rtrim(t.cuentapasivo), rtrim(t.cuentariesgocred),"
           " rtrim(t.cuentaintinver), rtrim(t.cuentaintinvernocob),"
           " (select rtrim(m.cuentadeposito) from tipomovimiento m"
           "   where m.tipomovimientoid = t.tipomovimientoid),"
           " (select round(e.porcentajeisrinversion * 10000) * e.calculaisrinversion from empresa e"
           "   where e.empresaid = 1),"
           " (select e.inversionexenta from empresa e where e.empresaid = 1),"
           " coalesce((select sum(m.interes) from movinversion m"
           "   where m.inversionid = i.inversionid and m.estatus = 'A'), 0),"
           " coalesce((select sum(m.isr) from movinversion m"
           "   where m.inversionid = i.inversionid and m.estatus = 'A'), 0),"
           " coalesce((select sum(d.interes) from devengo d where d.tipo = 'I'"
           "   and d.origenid = i.inversionid), 0)"
           " - coalesce((select sum(l.debe) from movipolizas l where l.inversionid = i.inversionid"
           "   and rtrim(l.cuentaid) = rtrim(t.cuentaintinvernocob)), 0)"
           " from inversion i join tipoinversion t on t.tipoinversionid = i.tipoinversionid"
           " where i.inversionid = " +
           inversion)
          .at(0);
  const Centavos capital = centavos(i.at(0));
  const Fecha desde = Fecha::lee(vencimiento ? i.at(2) : i.at(4)), vence = Fecha::lee(i.at(3));
  // Maturity counts the whole term; an interest payment counts from the last one, or the opening,
  // and stops at the due date. Dates in reverse give zero days.
  const long dias = std::max((vencimiento ? vence.dias : std::min(hoy.dias, vence.dias)) - desde.dias, 0L);
  // Interest in cents x 36000 x 1,000,000; ISR in cents x 36500 x 10,000.
  const long long interesBruto = capital * entero(i.at(1)) * dias,
                  isrBruto = capital * entero(i.at(11)) * dias;
  // For example, 10,000.00 at 9 % for 30 days is 1000000 x 9000000 x 30, which over this divisor
  // gives 7500 cents, 75.00.
  const Centavos interesTotal = divide(interesBruto, 36000000000LL);
  // Compared before rounding, so the tax withheld cannot exceed the interest and the net cannot
  // fall below zero.
  const bool topado = static_cast<long double>(isrBruto) / 365000000.0L >=
                      static_cast<long double>(interesBruto) / 36000000000.0L;
  Centavos isr = topado ? interesTotal : divide(isrBruto, 365000000);
  Centavos interes = interesTotal;
  if (vencimiento) {
    // The interest was reckoned for the whole term, so what earlier payments gave and withheld
    // comes off: 300.00 less 200.00 paid leaves 100.00.
    interes = std::max(interesTotal - centavos(i.at(13)), Centavos{0});
    isr = std::max(isr - centavos(i.at(14)), Centavos{0});
  } else if (capital <= centavos(i.at(12))) {
    isr = 0;
  }
  const Centavos neto = interes - isr, pagado = (vencimiento ? capital : 0) + neto;
  Asiento a;
  a[cajaDe(s).cuenta] -= pagado;
  a[i.at(7)] -= isr;
  if (vencimiento) a[i.at(6)] += capital;
  // Interest paid settles the accrued payable first; at maturity the whole
  // of it, what the accruals rounded beyond the term's interest going back
  // to the expense.
  const bool conPorPagar = !i.at(9).empty() && i.at(9) != i.at(8);
  const Centavos acumulado = std::max(centavos(i.at(15)), Centavos{0});
  // With 80.00 accrued and 75.00 to pay, maturity debits the payable 80.00 and the expense -5.00;
  // an interest payment debits the payable 75.00 only.
  const Centavos porPagar = !conPorPagar ? 0 : vencimiento ? acumulado : std::min(acumulado, interes);
  a[i.at(9)] += porPagar;
  a[i.at(8)] += interes - porPagar;
  // What stays: to savings, or renewed as a new investment's deposit.
  Centavos aAhorro = traspaso ? neto : 0, renovado = 0;
  // The choice made at opening splits the money: 0 and 3 send everything to savings, 1 renews
  // everything, 2 renews the capital and sends the net interest to savings.
  if (vencimiento) {
    const long eleccion = static_cast<long>(entero(i.at(5)));
    if (eleccion == 0 || eleccion == 3) aAhorro = capital + neto;
    if (eleccion == 1) renovado = capital + neto;
    if (eleccion == 2) renovado = capital, aAhorro = neto;
  }
  // What stays comes back into the till, cancelling that part of the payout above.
  a[cajaDe(s).cuenta] += aAhorro + renovado;
  a[i.at(10)] -= aAhorro;
  a[i.at(6)] -= renovado;
  // Accounts left at zero are dropped, among them the entry made above when the type has no
  // payable account.
  for (auto x = a.begin(); x != a.end();) x = x->second == 0 ? a.erase(x) : std::next(x);
  return a;
}
