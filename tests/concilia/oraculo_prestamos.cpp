/*
 * Rebuilds a loan from its rows and replays its payments to work out what it owes. The reader
 * loads schedule, payments and rates, keeps the unpaid schedule in `programa` and hands over to
 * `alDia`, which runs `aplica` and then `condona` for the payments dated up to the day. `adeudo`
 * and `difiere` then only read the instalments that replay left. The free functions at the end
 * split amounts and judge lateness from plain figures, without a session. Amounts are whole cents
 * and rates are scaled by 10,000.
 */
#include "oraculo_prestamos.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Arrears are kept as cents x days x rate (x 10,000): one cent of arrears
// is 360,000,000 of them (36000 of the commercial year x 10,000).
constexpr long long kMora = 360000000;

// Adding half the divisor rounds half up. 100,000 cents for 10 days at 36% (360,000) give
// 360,000,000,000, which is 1,000 cents.
Centavos moraEnCentavos(long long numerador) { return (numerador + kMora / 2) / kMora; }

// Parsing stops at a decimal point, which is why the query rounds the scaled rates to whole
// numbers before casting them to text.
long long entero(const std::string& t) { return std::atoll(t.c_str()); }

}  // namespace

bool Adeudo::operator==(const Adeudo& o) const {
  return capital == o.capital && interes == o.interes && moratorio == o.moratorio && iva == o.iva &&
         cuotas == o.cuotas && dias == o.dias;
}

std::string Adeudo::describe() const {
  return std::to_string(cuotas) + " cuotas, " + std::to_string(dias) + " dias, capital " + pesos(capital) +
         ", interes " + pesos(interes) + ", moratorio " + pesos(moratorio) + ", iva " + pesos(iva);
}

PrestamoOraculo PrestamoOraculo::lee(Sesion& s, const std::string& prestamo, Adeudo* servidor) {
  const std::string p = s.literal(prestamo) + "::bigint";
  // One statement, so the schedule, the payments and the server's dues
  // are of the same moment whatever other tellers post meanwhile.
  std::string consulta =
      "select 'a', a.numamortizacion::bigint, a.fechadepago::text, a.importeamortizacion::text,"
      " a.interesnormal::text, a.abonopagado::text, a.interespagado::text, a.moratoriopagado::text"
      " from amortizaciones a where a.prestamoid = " +
      p +
      " union all select 'b', g.pagoprestamoid, g.fechapago::text, g.capitalpagoprestamo::text,"
      " g.interespagoprestamo::text, g.moratoriospagoprestamo::text,"
      " round(g.tasainteresmoratorio * 10000)::text,"
      // What the receipt's bonus forgave of the interest, once a receipt.
      " case when g.pagoprestamoid = (select min(x.pagoprestamoid) from pagoprestamo x"
      "   where x.polizaid = g.polizaid and x.prestamoid = g.prestamoid)"
      " then coalesce((select sum(m.bonificacion) from movicaja m where m.polizaid = g.polizaid"
      "   and m.prestamoid = g.prestamoid and m.tipomovimientoid = '00' and m.estatusmovicaja = 'A'), 0)"
      " else 0 end::text from pagoprestamo g where g.prestamoid = " +
      p +
      " union all select 'c', 0, x.fecha_otorga::text, round(x.tasa_moratoria * 10000)::text,"
      " case when t.aplicaivaprestamo = 'S'"
      "      then (select round(e.iva * 10000)::text from empresa e where e.empresaid = 1) else '0' end,"
      " null, null, null from prestamos x join tipoprestamo t on t.tipoprestamoid = x.tipoprestamoid"
      " where x.prestamoid = " +
      p;
  if (servidor)
    consulta +=
        " union all select 'd', 0, d.diasint::text, d.amortizacion::text, d.capital::text, d.interes::text,"
        " d.moratorio::text, d.iva::text from spscalculopago(" +
        p + ") d";
  PrestamoOraculo o;
  o.prestamo = prestamo;
  // The sort puts the schedule first and the payments by their id, which is the order the replay
  // applies them in.
  for (const Fila& f : s.filas(consulta + " order by 1, 2")) {
    if (f.at(0) == "a") {
      Cuota c;
      c.numero = static_cast<int>(entero(f.at(1)));
      // Arrears start counting from the due date until a capital payment moves `moraDesde`
      // forward.
      c.vence = c.moraDesde = Fecha::lee(f.at(2));
      c.capital = centavos(f.at(3));
      // The second copy stays as read, because `aplica` may lower `interes` and `difiere` compares
      // the two.
      c.interes = c.guardadoInteresDebido = centavos(f.at(4));
      c.guardadoCapital = centavos(f.at(5));
      c.guardadoInteres = centavos(f.at(6));
      c.guardadaMora = centavos(f.at(7));
      o.cuotas_.push_back(c);
    } else if (f.at(0) == "b") {
      o.pagos.push_back({Fecha::lee(f.at(2)), centavos(f.at(3)), centavos(f.at(4)), centavos(f.at(5)),
                         entero(f.at(6)), centavos(f.at(7))});
    } else if (f.at(0) == "c") {
      o.otorgado = Fecha::lee(f.at(2));
      o.tasaMora = entero(f.at(3));
      o.tasaIva = entero(f.at(4));
    } else if (servidor) {
      servidor->dias = entero(f.at(2));
      servidor->cuotas = entero(f.at(3));
      servidor->capital = centavos(f.at(4));
      servidor->interes = centavos(f.at(5));
      servidor->moratorio = centavos(f.at(6));
      servidor->iva = centavos(f.at(7));
    }
  }
  // Must be copied before the replay, since `alDia` starts from it. The day passed next lies
  // beyond real dates, so no payment is left out.
  o.programa = o.cuotas_;
  return o.alDia(Fecha{1L << 40});
}

PrestamoOraculo PrestamoOraculo::alDia(const Fecha& dia) const {
  PrestamoOraculo o = *this;
  // Going back to the unpaid schedule keeps payments from counting twice. What `paga` applied is
  // not in `pagos`, so it is dropped here.
  o.cuotas_ = programa;
  o.ultimoPago = Fecha{};
  for (const Pago& g : pagos)
    if (g.fecha.dias <= dia.dias) {
      o.aplica(g.fecha, g.capital, g.interes, g.moratorio, g.tasa);
      o.condona(g.fecha, g.condonado);
      o.ultimoPago = g.fecha;
    }
  return o;
}

Centavos PrestamoOraculo::mora(const Cuota& c, const Fecha& fecha, long long tasa) const {
  if (c.vence.dias >= fecha.dias) return 0;
  // `moraDesde` can be later than the date asked about when a payment has already moved it; the
  // open stretch then counts zero days.
  const long long dias = std::max(fecha.dias - c.moraDesde.dias, 0L);
  // Closed and open stretches are added before the single rounding, and the arrears already paid
  // come off afterwards, in cents.
  return std::max(
      moraEnCentavos(c.moraNumerador + (c.capital - c.capitalPagado) * dias * tasa) - c.moraPagada,
      Centavos{0});
}

void PrestamoOraculo::aplica(const Fecha& fecha, Centavos capital, Centavos interes, Centavos moratorio,
                             long long tasa) {
  // Instalments due by number, then those not yet due from the last.
  std::vector<Cuota*> orden;
  for (Cuota& c : cuotas_)
    if (c.vence.dias <= fecha.dias) orden.push_back(&c);
  std::sort(orden.begin(), orden.end(), [](const Cuota* a, const Cuota* b) { return a->numero < b->numero; });
  std::vector<Cuota*> futuras;
  for (Cuota& c : cuotas_)
    if (c.vence.dias > fecha.dias) futuras.push_back(&c);
  std::sort(futuras.begin(), futuras.end(),
            [](const Cuota* a, const Cuota* b) { return a->numero > b->numero; });
  orden.insert(orden.end(), futuras.begin(), futuras.end());
  // What each owes on the date, all read before any is applied.
  struct Toma {
    Cuota* c;
    Centavos capital, interes, moratorio;
  };
  std::vector<Toma> tomas;
  for (Cuota* c : orden)
    tomas.push_back({c, c->capital - c->capitalPagado,
                     c->vence.dias <= fecha.dias ? c->interes - c->interesPagado : 0, mora(*c, fecha, tasa)});
  // `t` holds what is owed on entry and what is taken afterwards, so the capital owed is saved
  // first for the two tests below.
  for (Toma& t : tomas) {
    const Centavos capitalDebido = t.capital;
    t.capital = std::min(t.capital, capital);
    t.interes = std::min(t.interes, interes);
    t.moratorio = std::min(t.moratorio, moratorio);
    capital -= t.capital;
    interes -= t.interes;
    moratorio -= t.moratorio;
    Cuota& c = *t.c;
    // Closes the stretch at the capital owed before this payment; otherwise the past days would be
    // charged on the reduced capital. With 100,000 cents overdue 10 days at 360,000, paying 40,000
    // stores 1,000 cents of arrears, and 5 more days on 60,000 add 300.
    if (t.capital > 0 && c.vence.dias < fecha.dias) {
      c.moraNumerador += capitalDebido * (fecha.dias - c.moraDesde.dias) * tasa;
      c.moraDesde = fecha;
    }
    // Only an instalment prepaid whole loses its unpaid interest; one prepaid in part still owes
    // it when due.
    if (t.capital > 0 && c.vence.dias > fecha.dias && t.capital == capitalDebido) c.interes = c.interesPagado;
    c.capitalPagado += t.capital;
    c.interesPagado += t.interes;
    c.moraPagada += t.moratorio;
  }
}

void PrestamoOraculo::condona(const Fecha& fecha, Centavos interes) {
  for (Cuota& c : cuotas_) {
    if (interes <= 0) break;
    if (c.vence.dias > fecha.dias) continue;
    const Centavos toma = std::min(interes, c.interes - c.interesPagado);
    c.interesPagado += toma;
    interes -= toma;
  }
}

Adeudo PrestamoOraculo::adeudo(const Fecha& fecha) const {
  Adeudo a;
  long primera = fecha.dias;
  for (const Cuota& c : cuotas_) {
    // An instalment with capital and interest settled still counts while its closed arrears exceed
    // what was paid of them.
    const bool pendiente = c.capital > c.capitalPagado || c.interes > c.interesPagado ||
                           moraEnCentavos(c.moraNumerador) > c.moraPagada;
    if (!pendiente || c.vence.dias > fecha.dias) continue;
    const Centavos interes = c.interes - c.interesPagado, moratorio = mora(c, fecha, tasaMora);
    ++a.cuotas;
    primera = std::min(primera, c.vence.dias);
    a.capital += c.capital - c.capitalPagado;
    a.interes += interes;
    a.moratorio += moratorio;
    // Rounding by instalment can differ from rounding the sum: at 16%, interest of 3 cents on two
    // instalments gives 0 twice, while 6 cents together would give 1.
    a.iva += redondea(interes, tasaIva, 10000) + redondea(moratorio, tasaIva, 10000);
  }
  a.dias = a.cuotas ? fecha.dias - primera : 0;
  return a;
}

// The stored columns reflect the loan as read, so the comparison only makes sense with the full
// set of payments applied, not on an earlier `alDia`.
std::vector<std::string> PrestamoOraculo::difiere() const {
  std::vector<std::string> d;
  for (const Cuota& c : cuotas_)
    if (c.capitalPagado != c.guardadoCapital || c.interesPagado != c.guardadoInteres ||
        c.moraPagada != c.guardadaMora || c.interes != c.guardadoInteresDebido)
      d.push_back("cuota " + std::to_string(c.numero) + ": pagado capital " + pesos(c.guardadoCapital) +
                  ", interes " + pesos(c.guardadoInteres) + ", moratorio " + pesos(c.guardadaMora) +
                  ", interes de la cuota " + pesos(c.guardadoInteresDebido) + " y sus pagos dan " +
                  pesos(c.capitalPagado) + ", " + pesos(c.interesPagado) + ", " + pesos(c.moraPagada) + ", " +
                  pesos(c.interes));
  return d;
}

Adeudo adeudoRevisado(Sesion& s, const std::string& prestamo, const Fecha& fecha) {
  Adeudo servidor;
  // `servidor` stays at zeros if the server returns no dues row, which matches a loan that owes
  // nothing.
  const Adeudo d = PrestamoOraculo::lee(s, prestamo, &servidor).adeudo(fecha);
  if (!(d == servidor))
    throw Falla("el prestamo " + prestamo + " debe al " + fecha.iso() + " " + d.describe() +
                " y la ventana de pago cobra " + servidor.describe());
  return d;
}

// With 1,000 owed, 160 of VAT, a rate of 1,600 and 580 available, `cubre` is 580 and `paga` 500,
// leaving 80 as VAT. The cap at `debe` keeps rounding from exceeding the charge.
Parte parte(Centavos debe, Centavos iva, long long tasa, Centavos disponible) {
  Parte p;
  p.cubre = std::max(std::min(debe + iva, disponible), Centavos{0});
  if (debe + iva <= disponible)
    p.paga = std::max(debe, Centavos{0});
  else if (disponible <= 0)
    p.paga = 0;
  else if (iva > 0)
    p.paga = std::min((disponible * 10000 + (10000 + tasa) / 2) / (10000 + tasa), debe);
  else
    p.paga = disponible;
  return p;
}

bool vencidaAlCierre(const std::vector<std::pair<long, Centavos>>& pagos,
                     const std::vector<std::pair<long, Centavos>>& cuotas, Centavos monto, long aVencida,
                     long dia) {
  Centavos frente = 0, pagado = 0;
  for (const auto& [cuando, capital] : pagos) {
    if (cuando > dia) continue;
    Centavos vencido = 0;
    for (const auto& [vence, importe] : cuotas)
      if (vence <= cuando) vencido += importe;
    // Capital beyond what was due that day is cut off and does not return to the front later. With
    // instalments of 100 due on days 30 and 60, paying 150 on day 30 leaves the front at 100, so
    // the second is uncovered.
    frente = std::min(frente + capital, vencido);
    pagado += capital;
  }
  if (pagado >= monto) return false;
  Centavos acumulado = 0;
  for (const auto& [vence, capital] : cuotas) {
    acumulado += capital;
    // The first instalment the front does not reach decides alone; one still to fall due gives a
    // negative age.
    if (acumulado > frente) return dia - vence > aVencida;
  }
  return false;
}

Reparto reparte(Centavos pago, const Adeudo& d, long long tasaIva) {
  const Parte p = parte(d.moratorio + d.interes, d.iva, tasaIva, pago);
  Reparto r;
  r.moratorio = std::min(p.paga, d.moratorio);
  r.interes = p.paga - r.moratorio;
  r.iva = p.cubre - p.paga;
  // Taking the remainder makes the four parts add up to `pago`.
  r.capital = pago - p.cubre;
  return r;
}
