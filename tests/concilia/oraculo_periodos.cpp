/*
 * Rebuilds from plain rows the postings of an accrual, a month's depreciation, a year-end close
 * and a branch consolidation. For accruals, the loan, investment and savings builders turn rows
 * into Partida items, interesDe prices each one, and devengoEsperado adds it to the item's two
 * accounts. The other three entry points go straight from query rows to the Asiento. Debits are
 * positive, credits negative, and accounts that net to zero are left out of each result.
 */
#include "oraculo_periodos.h"

#include "oraculo_prestamos.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

long long entero(const std::string& t) { return std::atoll(t.c_str()); }

// Half away from zero, as round() on numeric.
long long divide(long long n, long long d) { return n >= 0 ? (n + d / 2) / d : -((-n + d / 2) / d); }

// One item an accrual runs on: the row's dates, rate (annual % x 10,000)
// and accounts, its last standing accrual, what the books took as income
// outside its accruals, and the balance each day accrues on.
struct Partida {
  Fecha inicio, fin;
  bool conFin = false;
  long long tasa = 0;
  std::string debe, haber;
  long ultimo = 0;
  Centavos adelantado = 0;
  // Runs after the builder that set it has returned, so it must own the rows it reads.
  std::function<Centavos(long)> saldo;
};

// Day by day, the sum rounded once; less what was taken already.
Centavos interesDe(const Partida& p, const Fecha& inicial, const Fecha& final_) {
  // Last day already covered; counting starts the day after. A start on day 100, an initial day
  // 111 and a last accrual on day 115 give 116 as the first day.
  const long desde = std::max({p.inicio.dias, inicial.dias - 1, p.ultimo});
  const long hasta = p.conFin ? std::min(final_.dias, p.fin.dias) : final_.dias;
  if (hasta <= desde || p.tasa <= 0) return 0;
  long long numerales = 0;
  // Cents x days are summed and divided once, as rounding each day would drift. 100,000 cents for
  // 30 days at 12% give 3,000,000 x 120,000 / 360,000,000 = 1,000 cents.
  for (long dia = desde + 1; dia <= hasta; ++dia) numerales += p.saldo(dia);
  // cents x rate x 10,000 over 36000 x 10,000
  const Centavos interes = divide(numerales * p.tasa, 360000000);
  return interes <= 0 ? 0 : std::max(interes - p.adelantado, Centavos{0});
}

// Movements (day, amount) of each key, in the order given.
std::map<std::string, std::vector<std::pair<long, Centavos>>> movimientos(Sesion& s,
                                                                          const std::string& consulta) {
  std::map<std::string, std::vector<std::pair<long, Centavos>>> m;
  for (const Fila& f : s.filas(consulta))
    m[f.at(0)].emplace_back(Fecha::lee(f.at(1)).dias, centavos(f.at(2)));
  return m;
}

// Counts movements dated on the day itself and needs no order in the list.
Centavos hastaElDia(const std::vector<std::pair<long, Centavos>>& v, long dia) {
  Centavos c = 0;
  for (const auto& [d, importe] : v)
    if (d <= dia) c += importe;
  return c;
}

const std::vector<std::pair<long, Centavos>> kNinguno;

// The reference is into m or to kNinguno, so callers copy the list before m goes.
const std::vector<std::pair<long, Centavos>>& de(
    const std::map<std::string, std::vector<std::pair<long, Centavos>>>& m, const std::string& clave) {
  const auto i = m.find(clave);
  return i == m.end() ? kNinguno : i->second;
}

// An open subquery: callers append the kind's letter, the closing quote, the match on origenid and
// the closing parenthesis, and read an empty result as day 0.
constexpr const char* kUltimo = "(select max(d.hasta)::text from devengo d where d.tipo = '";

std::vector<Partida> prestamos(Sesion& s, const Fecha& inicial) {
  // Capital paid by each payment in the loan's order, and each
  // instalment's capital by number.
  const auto pagos = movimientos(s,
                                 "select prestamoid, fechapago, capitalpagoprestamo from pagoprestamo order "
                                 "by fechapago, pagoprestamoid");
  const auto cuotas = movimientos(
      s, "select prestamoid, fechadepago, importeamortizacion from amortizaciones order by numamortizacion");
  std::vector<Partida> v;
  for (const Fila& f :
       s.filas(std::string("select p.prestamoid, p.fecha_otorga, round(p.tasa_normal * 10000),"
                           " rtrim(t.cuentaintnormalnocob), rtrim(t.cuentaintdevnocobres), p.montoprestamo,"
                           " coalesce(t.diastraspasoavencida, 0), ") +
               kUltimo +
               "P' and d.origenid = p.prestamoid),"
               " coalesce((select sum(g.interespagoprestamo + g.interescondonado) from pagoprestamo g"
               "   where g.prestamoid = p.prestamoid), 0)"
               " - coalesce((select sum(d.interes) from devengo d where d.tipo = 'P'"
               "   and d.origenid = p.prestamoid), 0)"
               " from prestamos p join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid"
               " where not exists (select 1 from castigos c where c.prestamoid = p.prestamoid)")) {
    const auto pagado = de(pagos, f.at(0));
    const auto tabla = de(cuotas, f.at(0));
    const Centavos monto = centavos(f.at(5));
    // In the accrual while it owes, or paid capital since the initial day.
    const bool debe = hastaElDia(pagado, 1L << 40) < monto;
    // A loan paid off during the period still earned on the days before, so capital paid on or
    // after the initial day keeps it in.
    const bool pagoReciente = std::any_of(
        pagado.begin(), pagado.end(), [&](const auto& g) { return g.first >= inicial.dias && g.second > 0; });
    if (!debe && !pagoReciente) continue;
    Partida p;
    p.inicio = Fecha::lee(f.at(1));
    p.tasa = entero(f.at(2));
    p.debe = f.at(3);
    p.haber = f.at(4);
    p.ultimo = f.at(7).empty() ? 0 : Fecha::lee(f.at(7)).dias;
    // 500 collected or forgiven against 300 accrued leaves 200 to take off. Without the floor at
    // 0, interesDe would subtract a negative and add interest.
    p.adelantado = std::max(centavos(f.at(8)), Centavos{0});
    const long aVencida = static_cast<long>(entero(f.at(6)));
    // Captures copies, as pagos and cuotas end with this function.
    p.saldo = [pagado, tabla, monto, aVencida](long dia) {
      if (vencidaAlCierre(pagado, tabla, monto, aVencida, dia)) return Centavos{0};
      // A payment's capital earns through its day.
      return monto - hastaElDia(pagado, dia - 1);
    };
    v.push_back(p);
  }
  return v;
}

std::vector<Partida> inversiones(Sesion& s) {
  const auto capital = movimientos(s,
                                   "select inversionid, fecha,"
                                   " case when deposito > 0 then capital else -capital end from movinversion"
                                   " where tipomovimientoid = 'IN' and estatus = 'A'");
  std::vector<Partida> v;
  // A standing interest payment moves the start up to its date, so days already paid do not accrue
  // again; greatest ignores the null when there is none.
  for (const Fila& f :
       s.filas(std::string("select i.inversionid, greatest(i.fechainversion, (select max(m.fecha)"
                           " from movinversion m where m.inversionid = i.inversionid"
                           " and m.estatus = 'A' and m.interes > 0)), i.fechavencimiento,"
                           " round(i.tasainteresnormalinversion * 10000), rtrim(t.cuentaintinver),"
                           " rtrim(t.cuentaintinvernocob), ") +
               kUltimo +
               "I' and d.origenid = i.inversionid)"
               " from inversion i join tipoinversion t on t.tipoinversionid = i.tipoinversionid"
               " where i.depositoinversion > i.retiroinversion and exists (select 1"
               " from movinversion m where m.inversionid = i.inversionid and m.estatus = 'A')")) {
    Partida p;
    p.inicio = Fecha::lee(f.at(1));
    p.fin = Fecha::lee(f.at(2));
    p.conFin = true;
    p.tasa = entero(f.at(3));
    p.debe = f.at(4);
    p.haber = f.at(5);
    p.ultimo = f.at(6).empty() ? 0 : Fecha::lee(f.at(6)).dias;
    // Unlike a loan's payment, a movement counts from its own day: capital withdrawn on day 20
    // does not earn that day.
    p.saldo = [movs = de(capital, f.at(0))](long dia) { return hastaElDia(movs, dia); };
    v.push_back(p);
  }
  return v;
}

std::vector<Partida> contratos(Sesion& s) {
  // The key is member, a space and trimmed type; the contract query must build the same text or
  // the balance reads 0.
  const auto saldos = movimientos(s,
                                  "select socioid || ' ' || rtrim(tipomovimientoid), fecha, debe - haber"
                                  " from movicaja where estatusmovicaja = 'A'");
  std::vector<Partida> v;
  for (const Fila& f :
       s.filas(std::string("select c.socioid || ' ' || rtrim(c.tipomovimientoid), c.fechacontrato,"
                           " c.fechaven, round(coalesce(nullif(c.tasacontrato, 0), m.tasainteres) * 10000),"
                           " rtrim(m.cuentaintpagado), rtrim(m.cuentadeposito), ") +
               kUltimo +
               "A' and d.origenid = c.contratoid)"
               " from contrato c join tipomovimiento m on m.tipomovimientoid = c.tipomovimientoid"
               " where c.estatuscontrato = 1 and c.fechaven is null")) {
    Partida p;
    p.inicio = Fecha::lee(f.at(1));
    p.conFin = !f.at(2).empty();
    if (p.conFin) p.fin = Fecha::lee(f.at(2));
    p.tasa = entero(f.at(3));
    p.debe = f.at(4);
    p.haber = f.at(5);
    p.ultimo = f.at(6).empty() ? 0 : Fecha::lee(f.at(6)).dias;
    p.saldo = [movs = de(saldos, f.at(0))](long dia) { return hastaElDia(movs, dia); };
    v.push_back(p);
  }
  return v;
}

}  // namespace

Asiento devengoEsperado(Sesion& s, char tipo, const Fecha& inicial, const Fecha& final_) {
  Asiento a;
  const auto suma = [&](const std::vector<Partida>& partidas) {
    for (const Partida& p : partidas) {
      // Each item is rounded before it is added: two of 10.4 cents post 20, not 21.
      const Centavos interes = interesDe(p, inicial, final_);
      a[p.debe] += interes;
      a[p.haber] -= interes;
    }
  };
  if (tipo == 'P') suma(prestamos(s, inicial));
  if (tipo == 'I') suma(inversiones(s));
  if (tipo == 'A') suma(contratos(s));
  // erase returns the next iterator, so the loop steps on only past entries it keeps.
  for (auto i = a.begin(); i != a.end();) i = i->second == 0 ? a.erase(i) : std::next(i);
  return a;
}

Asiento depreciacionEsperada(Sesion& s, char tipo, const Fecha& fecha) {
  const std::string t = tipo == 'C' ? "C" : "F";
  // One running month count, matching ejercicio * 12 + periodo in the query below: March 2024 is
  // 24,291.
  const int mes = fecha.anio() * 12 + fecha.mes();
  // Each standing month of each asset, to know what is depreciated
  // already and when.
  std::map<std::string, std::vector<std::pair<int, Centavos>>> meses;
  for (const Fila& f : s.filas("select activoid, ejercicio * 12 + periodo, importe from depreciacionmensual"
                               " where tipo = '" +
                               t + "'"))
    meses[f.at(0)].emplace_back(static_cast<int>(entero(f.at(1))), centavos(f.at(2)));
  Asiento a;
  // Book and tax select different columns in the same positions, so the indexes hold for both. A
  // zero or null cap falls through to the original amount, which caps nothing.
  for (const Fila& f : s.filas(
           "select x.activoid, " +
           std::string(tipo == 'C' ? "x.fecinicio_depconta, round(x.activotasaconta * 10000)"
                                   : "x.fecinicio_depfiscal, round(x.activotasafiscal * 10000)") +
           ", x.actmetododepreconta, x.montooriginal, x.actdeduccioninme,"
           " coalesce(nullif(x.actmonmaxdedufiscal, 0), nullif(d.maximodeducible, 0), x.montooriginal), " +
           (tipo == 'C' ? "rtrim(d.depre_ctagasto), rtrim(d.depre_ctadepre)"
                        : "rtrim(d.depre_ctaordendeudora), rtrim(d.depre_ctaordenacreedora)") +
           " from activo x join depreciacion d on d.depreciacionid = x.depreciacionid")) {
    const Fecha inicio = Fecha::lee(f.at(1));
    // Both count from 0: for a start in October 2022, March 2024 is month 17, in year 1.
    const int meses_ = mes - (inicio.anio() * 12 + inicio.mes()), anio = meses_ / 12;
    const auto& hechos = meses[f.at(0)];
    if (meses_ < 0 ||
        std::any_of(hechos.begin(), hechos.end(), [&](const auto& h) { return h.first == mes; }))
      continue;
    Centavos acumulada = 0, alIniciarAnio = 0;
    for (const auto& [m, importe] : hechos) {
      acumulada += importe;
      // mes - meses_ is the start month, so the limit opens the asset's current year: October 2023
      // in that example.
      if (m < mes - meses_ + anio * 12) alIniciarAnio += importe;
    }
    const long long tasa = entero(f.at(2));
    Centavos base = centavos(f.at(4)), mensual = 0;
    if (tipo == 'F') {
      base = std::min(base, centavos(f.at(6)));
      // base x rate % / 12, the rate x 10,000
      mensual = f.at(5) == "S" ? base : divide(base * tasa, 12000000);
    } else if (tasa == 0) {
      mensual = 0;
    } else if (f.at(3) == "1") {
      // Life in years, 100% over the rate, rounded up: 30% gives 1,299,999 / 300,000 = 4. The zero
      // rate is taken out above, so this does not divide by zero.
      const long long vida = (1000000 + tasa - 1) / tasa;
      // With a life of 4, year 1 takes 3 of 10 parts: a base of 120,000 gives 3,000 a month. Past
      // the life the parts are 0.
      mensual = divide(base * std::max(vida - anio, 0LL) * 2, vida * (vida + 1) * 12);
    } else if (f.at(3) == "2") {
      // 60,000 left at the year's start at 20% gives 60,000 x 2 x 200,000 / 12,000,000 = 2,000 for
      // each month of that year.
      mensual = divide((base - alIniciarAnio) * 2 * tasa, 12000000);
    } else {
      mensual = divide(base * tasa, 12000000);
    }
    // The last charge is the remainder: 99,500 taken of 100,000 leaves 500 even at 1,000 a month.
    // At or over the base it is 0.
    const Centavos importe = std::max(std::min(mensual, base - acumulada), Centavos{0});
    a[f.at(7)] += importe;
    a[f.at(8)] -= importe;
  }
  for (auto i = a.begin(); i != a.end();) i = i->second == 0 ? a.erase(i) : std::next(i);
  return a;
}

Asiento cierreAnualEsperado(Sesion& s, int anio, const std::string& resultado) {
  const std::string a = std::to_string(anio);
  Asiento cierre;
  // The sign by nature turns the opening balance into debit less credit, to match the vouchers.
  // Once the year has any row in saldoinicial, an account without one opens at 0; the catalogue's
  // balance is used only when the year has none.
  for (const Fila& f :
       s.filas("select rtrim(k.cuentaid),"
               " case k.naturaleza when 'D' then 1 else -1 end"
               "   * case when exists (select 1 from saldoinicial i where i.ejercicio = " +
               a +
               ")"
               "          then coalesce((select i.saldo from saldoinicial i where i.ejercicio = " +
               a +
               " and i.cuentaid = k.cuentaid), 0) else k.saldo_inic_ejer end"
               " + coalesce((select sum(l.debe - l.haber) from movipolizas l join polizas z on z.polizaid ="
               "   l.referencia_pol where not z.cancelada and z.ejercicio = " +
               a +
               " and l.cuentaid = k.cuentaid), 0)"
               " from catalogo_ctas k where k.tipo_cta = 'A' and k.identificacion in ('3', '4')")) {
    const Centavos deudor = centavos(f.at(1));
    // An income account 5,000 in credit has deudor -5,000: it is debited 5,000 and resultado
    // credited the same, so the close sums to zero.
    cierre[f.at(0)] -= deudor;
    cierre[resultado] += deudor;
  }
  for (auto i = cierre.begin(); i != cierre.end();) i = i->second == 0 ? cierre.erase(i) : std::next(i);
  return cierre;
}

Asiento consolidacionEsperada(Sesion& otra, const Fecha& fecha) {
  Asiento a;
  // One row per account, so assignment is enough; a zero sum is skipped here, with no erase pass
  // after.
  for (const Fila& f : otra.filas("select rtrim(l.cuentaid), sum(l.debe - l.haber) from movipolizas l"
                                  " join polizas z on z.polizaid = l.referencia_pol where not z.cancelada"
                                  " and z.ejercicio = " +
                                  std::to_string(fecha.anio()) +
                                  " and z.periodo = " + std::to_string(fecha.mes()) + " group by 1"))
    if (const Centavos c = centavos(f.at(1))) a[f.at(0)] = c;
  return a;
}
