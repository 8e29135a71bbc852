#include "invariantes.h"

#include "invariantes_oraculo.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

// Every query reads the branch its session is on. A ledger balance is the
// sum of the lines of vouchers that stand (not cancelled); account codes are
// compared without their padding.
const std::vector<Invariante> kInvariantes = {
    // A closed period's vouchers, lines and amounts stay as they were when
    // it closed, and so do the balances the close stored. The period row's
    // version is part of the key: a period reopened and closed again within
    // one round of sessions has new balances by right (an earlier open
    // period may have moved its opening since), so it starts a new key.
    {"periodo_cerrado_sin_movimientos", Modo::Inmutable,
     "select p.ejercicio || '/' || p.periodo || ' v' || p.xmin,"
     "       (select count(*) || ' ' || coalesce(sum(l.debe), 0) || ' ' || coalesce(sum(l.haber), 0)"
     "          from polizas z join movipolizas l on l.referencia_pol = z.polizaid"
     "         where z.ejercicio = p.ejercicio and z.periodo = p.periodo and not z.cancelada)"
     "       || ' / ' || (select count(*) || ' ' || coalesce(sum(s.saldofinal), 0) from saldoperiodo s"
     "                     where s.ejercicio = p.ejercicio and s.periodo = p.periodo)"
     "  from periodo p where p.estatus = 'C'"},

    // A closed period's stored debits and credits of each postable account
    // are those of its vouchers that stand: no voucher lands in a period
    // after the close read it.
    {"cierre_con_sus_polizas", Modo::Ninguna,
     "with cerrados as (select ejercicio, periodo from periodo where estatus = 'C'),"
     " lineas as ("
     "  select z.ejercicio, z.periodo, l.cuentaid, sum(l.debe) as cargos, sum(l.haber) as abonos"
     "    from cerrados c join polizas z using (ejercicio, periodo)"
     "    join movipolizas l on l.referencia_pol = z.polizaid"
     "   where not z.cancelada group by 1, 2, 3),"
     " guardados as ("
     "  select s.ejercicio, s.periodo, s.cuentaid, s.cargos, s.abonos"
     "    from cerrados c join saldoperiodo s using (ejercicio, periodo)"
     "    join catalogo_ctas k on k.cuentaid = s.cuentaid and k.tipo_cta = 'A')"
     "select ejercicio || '/' || periodo || ' ' || rtrim(cuentaid),"
     "       coalesce(l.cargos, 0) || ' ' || coalesce(l.abonos, 0) || ' en polizas, guardados '"
     "       || coalesce(g.cargos, 0) || ' ' || coalesce(g.abonos, 0)"
     "  from lineas l full join guardados g using (ejercicio, periodo, cuentaid)"
     " where coalesce(l.cargos, 0) <> coalesce(g.cargos, 0) or coalesce(l.abonos, 0) <> coalesce(g.abonos, "
     "0)",
     true},

    // A closed year has every one of its periods closed.
    {"ejercicio_cerrado_con_periodos_abiertos", Modo::Ninguna,
     "select c.ejercicio::text, count(*)::text from cierreejercicio c cross join generate_series(1, 13) n"
     "  where not exists (select 1 from periodo p where p.ejercicio = c.ejercicio and p.periodo = n"
     "                      and p.estatus = 'C')"
     "  group by c.ejercicio"},

    // Per loan: what was paid out to it less the capital the loan book shows
    // paid, nothing once written off, against its lines on the type's
    // portfolio accounts.
    {"cartera_por_prestamo", Modo::Ninguna,
     "with mayor as ("
     "  select p.prestamoid, coalesce(sum(l.debe - l.haber), 0) as saldo"
     "    from prestamos p join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid"
     "    left join movipolizas l on l.prestamoid = p.prestamoid"
     "         and rtrim(l.cuentaid) in (rtrim(t.cuentaactivo), rtrim(t.cuentaactivovencida))"
     "         and not exists (select 1 from polizas z where z.polizaid = l.referencia_pol and z.cancelada)"
     "   group by p.prestamoid)"
     "select p.referenciaprestamo::text, (c.capital - m.saldo)::text"
     "  from prestamos p join mayor m using (prestamoid)"
     "  cross join lateral (select {encartera} as capital) c"
     " where c.capital <> m.saldo"},

    // Per portfolio account of the loan types: the ledger against the
    // capital the loans of those types owe (as above), the credit lines of
    // those types have drawn and the PROCAMPO loans of those types owe (what
    // the bank movements naming each, whose voucher stands, debit the
    // account, less the capital paid off), so nothing reaches the account
    // without its loan or line.
    {"cartera_por_cuenta", Modo::Ninguna,
     "with libro as ("
     "  select rtrim(t.cuentaactivo) as cuenta,"
     "         sum({encartera}) as saldo"
     "    from tipoprestamo t join prestamos p on p.tipoprestamoid = t.tipoprestamoid"
     "   group by rtrim(t.cuentaactivo)"
     "   union all"
     "  select rtrim(t.cuentaactivo), sum(l.saldo) from lineacredito l"
     "    join tipoprestamo t on t.tipoprestamoid = l.tipoprestamoid group by rtrim(t.cuentaactivo)"
     "   union all"
     "  select rtrim(t.cuentaactivo),"
     "         sum(coalesce((select sum(l.debe) from movibanco b"
     "                         join polizas z on z.polizaid = b.polizaid and not z.cancelada"
     "                         join movipolizas l on l.referencia_pol = b.polizaid and l.cuentaid = "
     "t.cuentaactivo"
     "                        where b.procampoid = q.procampoid), 0) - (q.montoprestamo - q.saldoprestamo))"
     "    from procampo q join tipoprestamo t on t.tipoprestamoid = q.tipoprestamoid"
     "   group by rtrim(t.cuentaactivo)),"
     " mayor as ("
     "  select rtrim(l.cuentaid) as cuenta, sum(l.debe - l.haber) as saldo"
     "    from movipolizas l join polizas z on z.polizaid = l.referencia_pol and not z.cancelada"
     "   where rtrim(l.cuentaid) in (select cuenta from libro)"
     "     and z.polizaid not in (select polizaid from consolidacion) group by rtrim(l.cuentaid))"
     "select b.cuenta, (b.saldo - coalesce(m.saldo, 0))::text"
     "  from (select cuenta, sum(saldo) as saldo from libro group by cuenta) b left join mayor m using "
     "(cuenta)"
     " where b.saldo <> coalesce(m.saldo, 0)"},

    // Per receivable account of the loan types: interest accrued and not
    // yet collected (each loan's accruals less the interest its payments
    // took, never below nothing; none once written off) against the ledger.
    {"interes_devengado_por_cobrar", Modo::Ninguna,
     "with libro as ("
     "  select rtrim(t.cuentaintnormalnocob) as cuenta,"
     "         sum(case when exists (select 1 from castigos c where c.prestamoid = p.prestamoid) then 0"
     "                  else greatest(coalesce((select sum(d.interes) from devengo d"
     "                                           where d.tipo = 'P' and d.origenid = p.prestamoid), 0)"
     "                                - coalesce((select sum(g.interespagoprestamo + g.interescondonado) "
     "from pagoprestamo g"
     "                                             where g.prestamoid = p.prestamoid), 0), 0) end) as saldo"
     "    from tipoprestamo t join prestamos p on p.tipoprestamoid = t.tipoprestamoid"
     "   where not exists (select 1 from castigos c where c.prestamoid = p.prestamoid)"
     "   group by rtrim(t.cuentaintnormalnocob)),"
     " mayor as ("
     "  select rtrim(l.cuentaid) as cuenta, sum(l.debe - l.haber) as saldo"
     "    from movipolizas l join polizas z on z.polizaid = l.referencia_pol and not z.cancelada"
     "   where rtrim(l.cuentaid) in (select cuenta from libro)"
     "     and z.polizaid not in (select polizaid from consolidacion)"
     "   group by rtrim(l.cuentaid))"
     "select b.cuenta, (b.saldo - coalesce(m.saldo, 0))::text from libro b left join mayor m using (cuenta)"
     " where b.saldo <> coalesce(m.saldo, 0)"},

    // The sum of loans disbursed never passes the loan's amount.
    {"desembolso_dentro_del_monto", Modo::Ninguna,
     "select p.referenciaprestamo::text, (e.importe - p.montoprestamo)::text from prestamos p"
     "  cross join lateral (select {entregado} as importe) e"
     " where e.importe > p.montoprestamo"},

    // What the counter holds as lent on each loan (its asset debits, a
    // reversed voucher and its reversal left out) is what was paid out.
    {"activo_entregado", Modo::Ninguna,
     "select p.referenciaprestamo::text, (a.suma - e.importe)::text from prestamos p"
     "  cross join lateral sumaactivoprestamo(p.referenciaprestamo) a"
     "  cross join lateral (select {entregado} as importe) e"
     " where a.suma <> e.importe"},

    // Per deposit account: the members' savings balances (the standing
    // lines of the types that keep a balance) against the ledger.
    {"ahorro_por_cuenta", Modo::Ninguna,
     "with libro as ("
     "  select rtrim(t.cuentadeposito) as cuenta, sum(m.debe - m.haber) as saldo"
     "    from movicaja m join tipomovimiento t on t.tipomovimientoid = m.tipomovimientoid"
     "   where m.estatusmovicaja = 'A' and t.aplicasaldo = 'S' group by rtrim(t.cuentadeposito)),"
     " mayor as ("
     "  select rtrim(l.cuentaid) as cuenta, sum(l.haber - l.debe) as saldo"
     "    from movipolizas l join polizas z on z.polizaid = l.referencia_pol and not z.cancelada"
     "   where rtrim(l.cuentaid) in (select cuenta from libro)"
     "     and z.polizaid not in (select polizaid from consolidacion) group by rtrim(l.cuentaid))"
     "select b.cuenta, (b.saldo - coalesce(m.saldo, 0))::text from libro b left join mayor m using (cuenta)"
     " where b.saldo <> coalesce(m.saldo, 0)"},

    // No member's savings balance, as the counter reads it, is below
    // nothing.
    {"saldo_de_socio", Modo::Ninguna,
     "select x.socioid || '/' || s.tipomovimientoid, s.saldo::text"
     "  from (select distinct socioid from movicaja) x cross join lateral spssaldosmov(x.socioid) s"
     " where s.saldo < 0"},

    // Per investment: its capital still held (once its deposit is posted)
    // against its lines on the type's liability; one paid out owes no
    // accrued interest (what its standing accruals put in the type's
    // payable, whose lines are per account, less its own lines that took
    // it out), and one never paid in has no lines at all.
    {"inversion_contra_pasivo", Modo::Ninguna,
     "select i.inversionid::text,"
     "       (case when spspolizainversion(i.inversionid) = 1 then i.depositoinversion - i.retiroinversion"
     "             else 0 end - coalesce(sum(l.haber - l.debe)"
     "                                   filter (where rtrim(l.cuentaid) = rtrim(t.cuentapasivo)), 0))"
     "       || ' ' || (coalesce(sum(l.haber - l.debe)"
     "                           filter (where rtrim(l.cuentaid) = rtrim(t.cuentaintinvernocob)), 0)"
     "          + (select coalesce(sum(d.interes), 0) from devengo d"
     "             where d.tipo = 'I' and d.origenid = i.inversionid and not exists"
     "               (select 1 from polizas z where z.polizaid = d.polizaid and z.cancelada)))"
     "  from inversion i join tipoinversion t on t.tipoinversionid = i.tipoinversionid"
     "  left join movipolizas l on l.inversionid = i.inversionid"
     "       and not exists (select 1 from polizas z where z.polizaid = l.referencia_pol and z.cancelada)"
     " group by i.inversionid, t.tipoinversionid"
     " having case when spspolizainversion(i.inversionid) = 1 then i.depositoinversion - i.retiroinversion"
     "            else 0 end <> coalesce(sum(l.haber - l.debe)"
     "                                   filter (where rtrim(l.cuentaid) = rtrim(t.cuentapasivo)), 0)"
     "    or (i.retiroinversion >= i.depositoinversion"
     "        and coalesce(sum(l.haber - l.debe)"
     "                     filter (where rtrim(l.cuentaid) = rtrim(t.cuentaintinvernocob)), 0)"
     "            + (select coalesce(sum(d.interes), 0) from devengo d"
     "             where d.tipo = 'I' and d.origenid = i.inversionid and not exists"
     "               (select 1 from polizas z where z.polizaid = d.polizaid and z.cancelada)) <> 0)"},

    // Each bank account's balance moves as its ledger account.
    {"banco_contra_mayor", Modo::Ninguna,
     "with diferencia as ("
     "  select b.no_cuenta, b.saldo_actual - b.saldo_inicial - coalesce(("
     "      select sum(l.debe - l.haber) from movipolizas l"
     "        join polizas z on z.polizaid = l.referencia_pol and not z.cancelada"
     "       where rtrim(l.cuentaid) = rtrim(b.cuentaid)"
     "         and z.polizaid not in (select polizaid from consolidacion)), 0) as importe"
     "    from vbanco b)"
     "select no_cuenta::text, importe::text from diferencia where importe <> 0"},

    // Each till's cash account against the cash lines of the standing
    // receipts (with the line that takes a savings commission in apart),
    // investment movements and PROCAMPO pay-offs that moved it.
    {"caja_contra_mayor", Modo::Ninguna,
     "with cajas as (select distinct rtrim(cuentacaja) as cuenta from parametros where btrim(cuentacaja) <> "
     "''),"
     " lineas as (select movipolizaid as id from movicaja where estatusmovicaja = 'A'"
     "            union select c.nummovimiento from movicaja m join movipolizas c on c.referencia_pol = "
     "m.polizaid"
     "                    and c.descripcion = 'Poliza Aut.comision' where m.estatusmovicaja = 'A'"
     "            union select nummovimiento from movinversion where estatus = 'A'"
     "            union select l.nummovimiento from pagosprocampo g"
     "                    join polizas z on z.polizaid = g.polizaid and not z.cancelada"
     "                    join movipolizas l on l.referencia_pol = g.polizaid),"
     " diferencia as ("
     "  select c.cuenta,"
     "         coalesce((select sum(l.debe - l.haber) from movipolizas l join lineas x on x.id = "
     "l.nummovimiento"
     "                    where rtrim(l.cuentaid) = c.cuenta), 0)"
     "         - coalesce((select sum(l.debe - l.haber) from movipolizas l"
     "                       join polizas z on z.polizaid = l.referencia_pol and not z.cancelada"
     "                      where rtrim(l.cuentaid) = c.cuenta"
     "                        and z.polizaid not in (select polizaid from consolidacion)), 0) as importe"
     "    from cajas c)"
     "select cuenta, importe::text from diferencia where importe <> 0"},

    // Each till's cash cuts, every day its series worked added up (cash
    // received less paid out, investments included), against the till's
    // cash account: what crossed the drawer is what the ledger holds
    // (PROCAMPO pay-offs included).
    {"corte_contra_caja", Modo::Ninguna,
     "with dias as (select distinct seriecaja::text as serie, fecha from movicaja"
     "              union select distinct serie::text, fecha from movinversion"
     "              union select distinct serie::text, fechapago from pagosprocampo),"
     " corte as ("
     "  select rtrim(u.cuentacaja) as cuenta,"
     "         sum(c.capital + c.interes + c.moratorio + c.iva + c.deposito + c.cobranza - c.retiro) as "
     "importe"
     "    from dias d join parametros u on u.serieuser = d.serie"
     "    cross join lateral cortecajafilas(d.serie, d.fecha) c group by 1),"
     " diferencia as ("
     "  select c.cuenta, coalesce(x.importe, 0) - coalesce((select sum(l.debe - l.haber) from movipolizas l"
     "                     join polizas z on z.polizaid = l.referencia_pol and not z.cancelada"
     "                    where rtrim(l.cuentaid) = c.cuenta"
     "                      and z.polizaid not in (select polizaid from consolidacion)), 0) as importe"
     "    from (select distinct rtrim(cuentacaja) as cuenta from parametros where btrim(cuentacaja) <> '') c"
     "    left join corte x using (cuenta))"
     "select cuenta, importe::text from diferencia where importe <> 0",
     true},

    // Each depreciation voucher that stands posts, to expense and to the
    // accumulated depreciation, what it stored for its assets.
    {"depreciacion_contra_poliza", Modo::Ninguna,
     "with guardada as (select d.polizaid, sum(d.importe) as importe from depreciacionmensual d"
     "                    join polizas z on z.polizaid = d.polizaid and not z.cancelada group by d.polizaid)"
     "select g.polizaid::text, concat_ws(' ', g.importe, x.debe, x.haber) from guardada g"
     "  cross join lateral (select sum(l.debe) as debe, sum(l.haber) as haber from movipolizas l"
     "                       where l.referencia_pol = g.polizaid) x"
     " where x.debe is distinct from g.importe or x.haber is distinct from g.importe"},

    // The ISR an investment's payout withheld (its movement's) is what its
    // voucher credits to the type's ISR account.
    {"isr_contra_poliza", Modo::Ninguna,
     "with retenido as ("
     "  select v.polizaid, rtrim(t.cuentariesgocred) as cuenta, sum(v.isr) as isr from movinversion v"
     "    join inversion i on i.inversionid = v.inversionid"
     "    join tipoinversion t on t.tipoinversionid = i.tipoinversionid"
     "    join polizas z on z.polizaid = v.polizaid and not z.cancelada"
     "   where v.estatus = 'A' group by 1, 2)"
     "select r.polizaid::text, concat_ws(' ', r.isr, x.isr) from retenido r"
     "  cross join lateral (select coalesce(sum(l.haber - l.debe), 0) as isr from movipolizas l"
     "                       where l.referencia_pol = r.polizaid and rtrim(l.cuentaid) = r.cuenta) x"
     " where x.isr <> r.isr"},

    // An investment's money moved to savings is one folio: the receipt
    // line the member's balance reads carries the investment movement's.
    {"traspaso_un_folio", Modo::Ninguna,
     "select m.movicajaid::text, m.seriecaja || '-' || m.referenciacaja from movicaja m"
     " where m.inversionid is not null and m.estatusmovicaja = 'A'"
     "   and not exists (select 1 from movinversion v where v.polizaid = m.polizaid"
     "                     and v.serie = m.seriecaja and v.folio = m.referenciacaja)"},

    // What a payment collects is one row of the loan's payment history and
    // one standing cash line, for the same amount; what an over-loan
    // settles, one row and its voucher's credits to the loan it settles.
    {"pago_una_vez", Modo::Ninguna,
     "select coalesce(m.polizaid, g.polizaid) || '/' || coalesce(m.prestamoid, g.prestamoid),"
     "       concat_ws(' ', m.lineas, m.total, g.lineas, g.total)"
     "  from (select polizaid, prestamoid, count(*) as lineas, sum(capital + intnormal + intmoratorio + iva) "
     "as total"
     "          from movicaja where tipomovimientoid = '00' and estatusmovicaja = 'A'"
     "         group by polizaid, prestamoid"
     "        union all"
     "        select l.referencia_pol, l.prestamoid, 1, sum(l.haber) from movipolizas l"
     "          join polizas z on z.polizaid = l.referencia_pol and not z.cancelada"
     "         where z.concepto_poliza like 'Sobreprestamo %' and l.haber > 0 and l.prestamoid is not null"
     "         group by l.referencia_pol, l.prestamoid) m"
     "  full join (select polizaid, prestamoid, count(*) as lineas,"
     "                    sum(capitalpagoprestamo + interespagoprestamo + moratoriospagoprestamo"
     "                        + ivapagoprestamo) as total"
     "               from pagoprestamo group by polizaid, prestamoid) g"
     "    on g.polizaid = m.polizaid and g.prestamoid = m.prestamoid"
     " where m.polizaid is null or g.polizaid is null or m.lineas <> 1 or g.lineas <> 1 or m.total <> "
     "g.total"},

    // A loan payment's standing cash line keeps the split of its row in the
    // loan's payment history, part by part: the same total with capital and
    // interest swapped is still a fault.
    {"pago_mismo_desglose", Modo::Ninguna,
     "select m.polizaid || '/' || m.prestamoid,"
     "       concat_ws(' ', m.capital, m.intnormal, m.intmoratorio, m.iva, g.capitalpagoprestamo,"
     "                 g.interespagoprestamo, g.moratoriospagoprestamo, g.ivapagoprestamo)"
     "  from movicaja m join pagoprestamo g on g.polizaid = m.polizaid and g.prestamoid = m.prestamoid"
     " where m.tipomovimientoid = '00' and m.estatusmovicaja = 'A'"
     "   and (m.capital, m.intnormal, m.intmoratorio, m.iva) is distinct from"
     "       (g.capitalpagoprestamo, g.interespagoprestamo, g.moratoriospagoprestamo, g.ivapagoprestamo)"},

    // The consolidated trial balance of the month before the calendar's:
    // per account with postings, its debits and credits are what every
    // branch's own vouchers of the period add up to ({propias}: the lines of
    // each branch, a consolidation voucher left out). Read once, not per
    // branch.
    {"balanza_consolidada", Modo::Ninguna,
     "with c as (select rtrim(cuentaid) as cuenta, cargos_acum_ejer as cargos, abonos_acum_ejer as abonos"
     "             from consolidabalanza({ejercicio}, {periodo}) where cuentaid is not null),"
     " s as (select rtrim(x.cuentaid) as cuenta, sum(x.debe) as cargos, sum(x.haber) as abonos from "
     "{propias} x"
     "        where x.ejercicio = {ejercicio} and x.periodo = {periodo} group by rtrim(x.cuentaid))"
     "select s.cuenta, concat_ws(' ', c.cargos, c.abonos, s.cargos, s.abonos)"
     "  from s left join c on c.cuenta = s.cuenta"
     " where c.cargos is distinct from s.cargos or c.abonos is distinct from s.abonos",
     true, true},

    // Stored figures against the oracle and the rows they derive from
    // (invariantes_oraculo.h).
    {"cuotas_contra_pagos", Modo::Ninguna, "", true, false, cuotasContraPagos},
    {"folio_contra_caja", Modo::Ninguna, kFolioContraCaja},
    {"cierre_contra_polizas", Modo::Ninguna, kCierreContraPolizas, true},
};

namespace {

// What was paid out to loan p: its standing cash disbursements, its bank
// disbursements whose voucher stands (what they debit the loan's asset,
// before the charges they withhold), and, for an over-loan, what the
// voucher that settles the old loan puts into it.
constexpr const char* kEntregado =
    "(coalesce((select sum(m.haber) from movicaja m where m.prestamoid = p.prestamoid"
    "             and m.tipomovimientoid = 'RM' and m.estatusmovicaja = 'A'), 0)"
    " + coalesce((select sum(l.debe) from movibanco b"
    "               join polizas z on z.polizaid = b.polizaid and not z.cancelada"
    "               join movipolizas l on l.referencia_pol = b.polizaid and l.prestamoid = p.prestamoid"
    "              where b.prestamoid = p.prestamoid"
    "                and l.cuentaid in (select t.cuentaactivo from tipoprestamo t)), 0)"
    " + coalesce((select sum(l.debe) from movipolizas l"
    "               join polizas z on z.polizaid = l.referencia_pol and not z.cancelada"
    "              where z.concepto_poliza like 'Sobreprestamo %' and l.prestamoid = p.prestamoid), 0))";

// The capital a loan's portfolio account holds: what was paid out less
// the capital paid, until the loan is written off, when it leaves.
const std::string kEnCartera =
    "case when exists (select 1 from castigos c where c.prestamoid = p.prestamoid) then 0"
    " else {entregado} - (p.montoprestamo - p.saldoprestamo) end";

std::string reemplaza(std::string texto, const std::string& que, const std::string& con) {
  for (size_t p = texto.find(que); p != std::string::npos; p = texto.find(que, p + con.size()))
    texto.replace(p, que.size(), con);
  return texto;
}

}  // namespace

Libros::Lectura Libros::lee(const std::vector<Sesion*>& sucursales, int ejercicio, int periodo,
                            bool todas) const {
  Lectura lectura;
  for (const Invariante& inv : kInvariantes) {
    if (inv.costosa && !todas && leida) {
      lectura[inv.nombre] = anterior.at(inv.nombre);
      continue;
    }
    std::string propias;
    for (const Sesion* s : sucursales)
      propias += std::string(propias.empty() ? "(" : " union all ") +
                 "select l.cuentaid, l.debe, l.haber, z.ejercicio, z.periodo from " + s->esquema +
                 ".movipolizas l join " + s->esquema + ".polizas z on z.polizaid = l.referencia_pol" +
                 " where not z.cancelada and z.polizaid not in (select polizaid from " + s->esquema +
                 ".consolidacion)";
    std::string consulta = reemplaza(inv.consulta, "{encartera}", kEnCartera);
    for (const auto& [que, con] :
         {std::pair<std::string, std::string>{"{ejercicio}", std::to_string(ejercicio)},
          {"{periodo}", std::to_string(periodo)},
          {"{propias}", propias + ")"},
          {"{entregado}", kEntregado}})
      consulta = reemplaza(consulta, que, con);
    auto& filas = lectura[inv.nombre];
    for (Sesion* s : inv.global ? std::vector<Sesion*>{sucursales.front()} : sucursales) try {
        for (const Fila& f : inv.calcula ? inv.calcula(*s) : s->filas(consulta))
          filas[s->esquema + " " + f.at(0)] = f.at(1);
      } catch (const Rechazo& r) {
        throw std::runtime_error(std::string("El invariante ") + inv.nombre +
                                 " no se pudo leer: " + r.what());
      }
  }
  return lectura;
}

std::vector<std::string> Libros::revisa(const Lectura& nueva) {
  std::vector<std::string> rotos;
  for (const Invariante& inv : kInvariantes) {
    const auto& ahora = nueva.at(inv.nombre);
    std::string detalle;
    if (inv.modo == Modo::Ninguna) {
      for (const auto& [clave, valor] : ahora) detalle += "\n    " + clave + ": " + valor;
    } else if (leida) {
      const auto& antes = anterior.at(inv.nombre);
      for (const auto& [clave, valor] : ahora) {
        const auto a = antes.find(clave);
        if (a != antes.end() && a->second != valor)
          detalle += "\n    " + clave + ": antes " + a->second + ", ahora " + valor;
      }
    }
    if (!detalle.empty()) rotos.push_back(std::string(inv.nombre) + detalle);
  }
  leida = true;
  anterior = nueva;
  return rotos;
}
