/*
 * Rebuilds a branch's loans, other credits, investments, savings and members as they stood on a
 * past day. CarteraOraculo reads its rows once in the constructor; its const queries then replay
 * payments and type changes up to the day asked, so rows changed later are not seen. Loans and the
 * other credits are kept apart, the latter served by otrosCreditos and otrasAl. The free functions
 * query the session on every call, with the day in the SQL. Amounts are whole cents, and -1 stands
 * for a missing date.
 */
#include "oraculo_posiciones.h"

#include <algorithm>
#include <cstdlib>

namespace {

long long entero(const std::string& t) { return std::atoll(t.c_str()); }

long diaDe(const std::string& iso) { return iso.empty() ? -1 : Fecha::lee(iso).dias; }

// n / d rounded half up, for n >= 0.
long long divide(long long n, long long d) { return (n + d / 2) / d; }

}  // namespace

// Indexed by rangoDeReserva, so the two must change together.
const std::array<int, 8> kPorcentajeDeReserva = {1, 4, 15, 30, 50, 75, 90, 100};

// Counts the range starts not above dias: 45 passes 1, 8 and 31 and gives 3, or 30%; 90 gives 5.
// Below 1 it is 0 and from 181 on 7, so the result fits the table.
int rangoDeReserva(long dias) {
  const std::array<long, 7> desde = {1, 8, 31, 61, 90, 121, 181};
  return static_cast<int>(std::upper_bound(desde.begin(), desde.end(), dias) - desde.begin());
}

CarteraOraculo::CarteraOraculo(Sesion& s) {
  for (const Fila& t :
       s.filas("select tipoprestamoid, rtrim(cuentaactivo), diastraspasoavencida from tipoprestamo")) {
    cuentaDe[t.at(0)] = t.at(1);
    aVencida[t.at(0)] = static_cast<long>(entero(t.at(2)));
  }
  // The payout's day: a standing cash payout, a cheque whose voucher
  // stands, or the standing over-loan voucher that put another loan's
  // balance into it.
  for (const Fila& f : s.filas(
           "select p.prestamoid, p.referenciaprestamo, p.socioid, p.montoprestamo, p.tipoprestamoid,"
           " round(p.tasa_normal * 10000),"
           " (select min(x.dia) from (select m.fecha as dia from movicaja m where m.prestamoid = p.prestamoid"
           "     and m.tipomovimientoid = 'RM' and m.estatusmovicaja = 'A'"
           "   union all select z.fecha from movibanco b join polizas z on z.polizaid = b.polizaid"
           "     where b.prestamoid = p.prestamoid and not z.cancelada"
           "   union all select z.fecha from movipolizas l join polizas z on z.polizaid = l.referencia_pol"
           "     where l.prestamoid = p.prestamoid and l.debe > 0 and not z.cancelada"
           "       and z.concepto_poliza like 'Sobreprestamo %') x),"
           " (select c.fecha from castigos c where c.prestamoid = p.prestamoid)"
           " from prestamos p order by p.prestamoid")) {
    Prestamo p;
    p.id = f.at(0);
    p.referencia = f.at(1);
    p.socio = f.at(2);
    p.monto = centavos(f.at(3));
    p.tipo = f.at(4);
    p.tasa = entero(f.at(5));
    p.entregado = diaDe(f.at(6));
    p.castigado = diaDe(f.at(7));
    p.cuotas = PrestamoOraculo::lee(s, p.id);
    prestamos.push_back(std::move(p));
  }
  // Taken only once prestamos is full, since a push_back could move the loans and leave these
  // pointers dangling.
  std::map<std::string, Prestamo*> porId;
  for (Prestamo& p : prestamos) porId[p.id] = &p;
  for (const Fila& f :
       s.filas("select g.prestamoid, g.fechapago, g.capitalpagoprestamo, g.interespagoprestamo,"
               " g.moratoriospagoprestamo, g.ivapagoprestamo from pagoprestamo g"
               " order by g.prestamoid, g.fechapago, g.pagoprestamoid"))
    porId.at(f.at(0))->pagos.push_back({Fecha::lee(f.at(1)).dias, centavos(f.at(2)), centavos(f.at(3)),
                                        centavos(f.at(4)), centavos(f.at(5))});
  for (const Fila& f :
       s.filas("select c.procampoid, rtrim(t.cuentaactivo), c.montoprestamo,"
               " (select min(z.fecha) from movibanco b join polizas z on z.polizaid = b.polizaid"
               "   where b.procampoid = c.procampoid and not z.cancelada),"
               " c.tipoprestamoid, c.fecha_vencimiento"
               " from procampo c join tipoprestamo t on t.tipoprestamoid = c.tipoprestamoid order by 1")) {
    Credito p{f.at(1), diaDe(f.at(3)), centavos(f.at(2)), {}, "procampo " + f.at(0), f.at(4), diaDe(f.at(5))};
    for (const Fila& g :
         s.filas("select fechapago, capital from pagosprocampo where procampoid = " + f.at(0)))
      p.pagos.emplace_back(Fecha::lee(g.at(0)).dias, centavos(g.at(1)));
    otros.push_back(p);
  }
  // Each draw is its own Credito, with no payments and no due day; the clave is the line's, which
  // lets otrasAl add its draws together.
  for (const Fila& f : s.filas("select rtrim(t.cuentaactivo), d.fecha,"
                               " d.importe + d.comision + d.ivacomision + d.seguro + d.ivaseguro,"
                               " l.lineacreditoid, l.tipoprestamoid"
                               " from disposicionlinea d join polizas z on z.polizaid = d.polizaid"
                               " join lineacredito l on l.lineacreditoid = d.lineacreditoid"
                               " join tipoprestamo t on t.tipoprestamoid = l.tipoprestamoid"
                               " where not d.cancelada and not z.cancelada"))
    otros.push_back(
        {f.at(0), Fecha::lee(f.at(1)).dias, centavos(f.at(2)), {}, "linea " + f.at(3), f.at(4), -1});
  // Before its first change a loan had that change's old type.
  for (const Fila& f : s.filas("select c.prestamoid, z.fecha, c.tipoanterior, c.tiponuevo from cambiotipo c"
                               " join polizas z on z.polizaid = c.polizaid where not z.cancelada"
                               " order by c.prestamoid, z.fecha, c.polizaid")) {
    Prestamo& p = *porId.at(f.at(0));
    // Day -1 puts the old type in force from the start; later rows add only their new type, so
    // their order by date matters.
    if (p.tipos.empty()) p.tipos.emplace_back(-1, f.at(2));
    p.tipos.emplace_back(Fecha::lee(f.at(1)).dias, f.at(3));
  }
}

// The last change not after the day wins, which needs tipos in date order. With (-1, A) and (100,
// B), day 99 gives A and day 100 gives B; a loan without changes keeps its row's type.
std::string CarteraOraculo::tipoEl(const Prestamo& p, long dia) const {
  std::string tipo = p.tipo;
  for (const auto& [desde, cual] : p.tipos)
    if (desde <= dia) tipo = cual;
  return tipo;
}

// Needs a payout day of 0 or more, which al checks first: from -1 the loop would count from day 0.
Centavos CarteraOraculo::devengado(const Prestamo& p, long dia) const {
  std::vector<std::pair<long, Centavos>> capitales, tabla;
  for (const Pago& g : p.pagos) capitales.emplace_back(g.dia, g.capital);
  for (const PrestamoOraculo::Cuota& c : p.cuotas.cuotas()) tabla.emplace_back(c.vence.dias, c.capital);
  const long aVencidaEl = aVencida.at(tipoEl(p, dia));
  long long numerales = 0;  // cents x days
  Centavos interesPagado = 0;
  for (long d = p.entregado + 1; d <= dia; ++d) {
    if (vencidaAlCierre(capitales, tabla, p.monto, aVencidaEl, d)) continue;
    Centavos pendiente = p.monto;
    // Strictly before: a payment on day 10 lowers the balance from day 11, while the interest it
    // paid is already taken off below on day 10.
    for (const Pago& g : p.pagos)
      if (g.dia < d) pendiente -= g.capital;
    numerales += pendiente;
  }
  for (const Pago& g : p.pagos)
    if (g.dia <= dia) interesPagado += g.interes;
  // 100,000 cents over 30 days at 12% earn 1,000; with 400 paid, 600 remain. Interest paid ahead
  // gives 0.
  return std::max(divide(numerales * p.tasa, 360000000) - interesPagado, Centavos{0});
}

std::vector<Posicion> CarteraOraculo::al(const Fecha& dia) const {
  std::vector<Posicion> cartera;
  for (const Prestamo& p : prestamos) {
    if (p.entregado < 0 || p.entregado > dia.dias || (p.castigado >= 0 && p.castigado <= dia.dias)) continue;
    Posicion x;
    x.saldo = p.monto;
    for (const Pago& g : p.pagos)
      if (g.dia <= dia.dias) x.saldo -= g.capital;
    if (x.saldo <= 0) continue;
    x.referencia = p.referencia;
    x.socio = p.socio;
    x.tipo = tipoEl(p, dia.dias);
    x.monto = p.monto;
    x.debe = p.cuotas.alDia(dia).adeudo(dia);
    x.reserva = redondea(x.saldo, kPorcentajeDeReserva[rangoDeReserva(x.debe.dias)], 100);
    // Strictly over the limit: with 90 days for the type, 90 is not past due and 91 is.
    x.vencido = x.debe.dias > aVencida.at(x.tipo);
    x.devengado = devengado(p, dia.dias);
    cartera.push_back(x);
  }
  return cartera;
}

std::map<std::string, Cobrado> CarteraOraculo::cobrado(const Fecha& desde, const Fecha& hasta) const {
  std::map<std::string, Cobrado> porPrestamo;
  for (const Prestamo& p : prestamos)
    for (const Pago& g : p.pagos) {
      if (g.dia < desde.dias || g.dia > hasta.dias) continue;
      // A new key starts at zeros. A loan that changed type within the dates gets an entry for
      // each type it had payments under.
      Cobrado& c = porPrestamo[p.referencia + " " + tipoEl(p, g.dia)];
      c.capital += g.capital;
      c.interes += g.interes;
      c.moratorio += g.moratorio;
      c.iva += g.iva;
    }
  return porPrestamo;
}

std::map<std::string, Centavos> CarteraOraculo::otrosCreditos(const Fecha& dia) const {
  std::map<std::string, Centavos> debe;
  for (const Credito& p : otros) {
    if (p.entregado < 0 || p.entregado > dia.dias) continue;
    Centavos saldo = p.monto;
    for (const auto& [cuando, capital] : p.pagos)
      if (cuando <= dia.dias) saldo -= capital;
    // Several credits add into one account, and one fully paid still leaves its entry, at 0 if
    // alone.
    debe[p.cuenta] += saldo;
  }
  return debe;
}

std::vector<Posicion> CarteraOraculo::otrasAl(const Fecha& dia) const {
  std::map<std::string, Posicion> porCredito;
  for (const Credito& p : otros) {
    if (p.entregado < 0 || p.entregado > dia.dias) continue;
    Posicion& x = porCredito[p.clave];
    x.referencia = p.clave;
    x.tipo = p.tipo;
    x.saldo += p.monto;
    for (const auto& [cuando, capital] : p.pagos)
      if (cuando <= dia.dias) x.saldo -= capital;
    // Due on day 100, day 110 is 10 days overdue and day 95 is 0; lines have vence -1 and stay at
    // 0.
    if (p.vence >= 0 && x.saldo > 0) x.debe.dias = std::max(dia.dias - p.vence, 0L);
  }
  std::vector<Posicion> v;
  for (auto& [clave, x] : porCredito) {
    if (x.saldo <= 0) continue;
    x.reserva = redondea(x.saldo, kPorcentajeDeReserva[rangoDeReserva(x.debe.dias)], 100);
    v.push_back(x);
  }
  return v;
}

std::vector<Inversion> inversionesAl(Sesion& s, const Fecha& dia) {
  const std::string d = "date '" + dia.iso() + "'";
  std::vector<Inversion> v;
  // The lateral subquery takes the first standing deposit; without one its day is null and the
  // comparison drops the investment. A standing withdrawal of capital by the day also drops it,
  // while one of interest alone does not.
  for (const Fila& f :
       s.filas("select i.inversionid, i.depositoinversion, round(i.tasainteresnormalinversion * 1000000),"
               " d.dia, i.fechavencimiento, i.referenciainversion,"
               " coalesce((select sum(m.interes) from movinversion m where m.inversionid = i.inversionid"
               "   and m.estatus = 'A' and m.fecha <= " +
               d +
               "), 0)"
               " from inversion i cross join lateral (select min(m.fecha) as dia from movinversion m"
               "   where m.inversionid = i.inversionid and m.estatus = 'A' and m.deposito > 0) d"
               " where d.dia <= " +
               d +
               " and not exists (select 1 from movinversion m where m.inversionid = i.inversionid"
               "   and m.estatus = 'A' and m.retiro > 0 and m.capital > 0 and m.fecha <= " +
               d + ") order by 1")) {
    Inversion x;
    x.id = f.at(0);
    x.pagare = f.at(5);
    x.capital = centavos(f.at(1));
    const long deposito = Fecha::lee(f.at(3)).dias, vence = Fecha::lee(f.at(4)).dias;
    // Last day of the month before, so that interes(mes) covers all that was earned before this
    // month.
    const long mes = Fecha::de(dia.anio(), dia.mes(), 1).dias - 1;
    // cents x rate x 1,000,000 x days, over 36000 x 1,000,000
    const auto interes = [&](long hasta) {
      // Left undivided, so each result is rounded once. The floor makes the days 0 when the
      // deposit came after hasta, as for mes with a deposit made this month.
      return x.capital * entero(f.at(2)) * std::max(std::min(hasta, vence) - deposito, 0L);
    };
    x.interes = divide(interes(dia.dias), 36000000000LL);
    // The difference is rounded, not the two parts: 1,000,000 cents at 9%, 30 days in all and 10
    // this month, give 7,500 and 2,500.
    x.interesDelMes = divide(interes(dia.dias) - interes(mes), 36000000000LL);
    x.pagado = centavos(f.at(6));
    x.diasPorVencer = std::max(vence - dia.dias, 0L);
    v.push_back(x);
  }
  return v;
}

std::map<std::string, Centavos> inversionesEntre(Sesion& s, const Fecha& desde, const Fecha& hasta,
                                                 bool realizadas) {
  std::map<std::string, Centavos> v;
  // realizadas only picks which date must fall in the range, both ends included; a maturing
  // investment must still have its deposit by hasta.
  for (const Fila& f : s.filas("select i.inversionid, i.depositoinversion from inversion i"
                               " cross join lateral (select min(m.fecha) as dia from movinversion m"
                               "   where m.inversionid = i.inversionid and m.estatus = 'A' and m.deposito > "
                               "0 and m.capital > 0) d"
                               " where d.dia <= date '" +
                               hasta.iso() + "' and " + (realizadas ? "d.dia" : "i.fechavencimiento") +
                               " between date '" + desde.iso() + "' and date '" + hasta.iso() + "'"))
    v[f.at(0)] = centavos(f.at(1));
  return v;
}

std::map<std::pair<std::string, std::string>, Centavos> ahorrosAl(Sesion& s, const Fecha& dia) {
  std::map<std::pair<std::string, std::string>, Centavos> saldos;
  // A pair with no lines by the day is absent, while one whose lines cancel out stays at 0.
  for (const Fila& f :
       s.filas("select m.socioid, m.tipomovimientoid, sum(m.debe - m.haber) from movicaja m"
               " join tipomovimiento t on t.tipomovimientoid = m.tipomovimientoid"
               " where t.aplicasaldo = 'S' and m.estatusmovicaja = 'A' and m.fecha <= date '" +
               dia.iso() + "' group by 1, 2"))
    saldos[{f.at(0), f.at(1)}] = centavos(f.at(2));
  return saldos;
}

std::map<std::string, Estado> sociosAl(Sesion& s, const Fecha& dia) {
  std::map<std::string, Estado> estados;
  for (const Fila& f : s.filas("select socioid, fecha, movimiento from historialsocio where fecha <= date '" +
                               dia.iso() + "' order by socioid, fecha, historialsocioid")) {
    Estado& e = estados[f.at(0)];
    e.activo = f.at(2) != "B";
    // Joined in 2020, withdrawn in 2021 and readmitted in 2022 ends active with the 2022 alta and
    // no baja; a withdrawal keeps the alta.
    if (e.activo)
      e.alta = f.at(1), e.baja.clear();
    else
      e.baja = f.at(1);
  }
  return estados;
}
