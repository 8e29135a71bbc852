/*
 * Finds stored figures that no longer match the rows they derive from, and answers a (key,
 * description) row for each mismatch. The loan check runs in C++ because it replays payments
 * through PrestamoOraculo; the cash and period checks are single queries that leave both
 * calculation and comparison to the server. In all three, an empty answer means that the figures
 * agree.
 */
#include "invariantes_oraculo.h"

#include "oraculo_prestamos.h"

// Only loans with at least one row in amortizaciones are replayed. The text of a difference up to
// its first colon joins the loan id to form the key, while the whole text stays as the value;
// without a colon, the whole text goes into both.
Filas cuotasContraPagos(Sesion& s) {
  Filas rotas;
  for (const Fila& p :
       s.filas("select prestamoid from prestamos p"
               " where exists (select 1 from amortizaciones a where a.prestamoid = p.prestamoid)"
               " order by 1"))
    for (const std::string& d : PrestamoOraculo::lee(s, p.at(0)).difiere())
      rotas.push_back({p.at(0) + " " + d.substr(0, d.find(':')), d});
  return rotas;
}

// Each side is summed in its own lateral, so several member rows and several cash lines cannot
// multiply each other. Both sums fall back to 0, so a folio totalling 100 with no active cash line
// is reported, while lines of 60 and 40 satisfy it.
const char* const kFolioContraCaja =
    "select f.seriecaja || '-' || f.folio,"
    "       g.total || ' en sus renglones, ' || coalesce(c.caja, 0) || ' en caja'"
    "  from foliogrupal f"
    " cross join lateral (select coalesce(sum(g.capital + g.interes + g.moratorio + g.ahorro + g.cargo"
    "                                         + g.seguro + g.iva), 0) as total"
    "                       from pagogrupal g where g.foliogrupalid = f.foliogrupalid) g"
    "  left join lateral (select sum(m.debe - m.haber) as caja from movicaja m"
    "                      where m.seriecaja = f.seriecaja and m.referenciacaja = f.folio"
    "                        and m.estatusmovicaja = 'A') c on true"
    " where not f.cancelado and g.total <> coalesce(c.caja, 0)";

// If the year has any saldoinicial row, an account without one opens at 0; otherwise
// saldo_inic_ejer is used. Trailing zero segments are cut to find children: 1100-00-00 becomes
// 1100 and gathers 1100-%. Multiplying both signs makes an opposite-nature child subtract: 1000
// debit and 200 credit open a debit summary at 800. With debits 50 and credits 20, it closes at
// 830. A missing stored row counts as zeros, so it passes only if everything calculated is zero
// too.
const char* const kCierreContraPolizas =
    "with cerrados as (select p.ejercicio, p.periodo,"
    "                         exists (select 1 from saldoinicial i where i.ejercicio = p.ejercicio) as "
    "abierto"
    "                    from periodo p where p.estatus = 'C'),"
    " cuentas as (select rtrim(k.cuentaid) as cuentaid, k.tipo_cta, case k.naturaleza when 'D' then 1 else "
    "-1 end"
    "                    as signo, k.saldo_inic_ejer,"
    "                    regexp_replace(rtrim(k.cuentaid), '(-0+)+$', '') as prefijo"
    "               from catalogo_ctas k),"
    " lineas as (select z.ejercicio, z.periodo, rtrim(l.cuentaid) as cuentaid, sum(l.debe) as debe,"
    "                   sum(l.haber) as haber"
    "              from polizas z join movipolizas l on l.referencia_pol = z.polizaid"
    "             where not z.cancelada and z.ejercicio in (select ejercicio from cerrados) group by 1, 2, "
    "3),"
    " afectables as ("
    "  select c.ejercicio, c.periodo, k.cuentaid, k.signo,"
    "         case when c.abierto then coalesce(i.saldo, 0) else k.saldo_inic_ejer end"
    "         + k.signo * coalesce(x.antes, 0) as inicial, coalesce(x.cargos, 0) as cargos,"
    "         coalesce(x.abonos, 0) as abonos"
    "    from cerrados c cross join cuentas k"
    "    left join saldoinicial i on i.ejercicio = c.ejercicio and rtrim(i.cuentaid) = k.cuentaid"
    "    left join lateral (select sum(x.debe - x.haber) filter (where x.periodo < c.periodo) as antes,"
    "                              sum(x.debe) filter (where x.periodo = c.periodo) as cargos,"
    "                              sum(x.haber) filter (where x.periodo = c.periodo) as abonos"
    "                         from lineas x where x.ejercicio = c.ejercicio and x.periodo <= c.periodo"
    "                          and x.cuentaid = k.cuentaid) x on true"
    "   where k.tipo_cta = 'A'),"
    " calculados as ("
    "  select a.ejercicio, a.periodo, k.cuentaid, k.signo, sum(a.inicial * a.signo * k.signo) as inicial,"
    "         sum(a.cargos) as cargos, sum(a.abonos) as abonos"
    "    from cuentas k join afectables a"
    "      on a.cuentaid = k.cuentaid or (k.tipo_cta = 'C' and a.cuentaid like k.prefijo || '-%')"
    "   group by 1, 2, 3, 4),"
    " guardados as (select s.ejercicio, s.periodo, rtrim(s.cuentaid) as cuentaid, s.saldoinicial, s.cargos,"
    "                      s.abonos, s.saldofinal"
    "                 from saldoperiodo s join cerrados c using (ejercicio, periodo))"
    "select c.ejercicio || '/' || c.periodo || ' ' || c.cuentaid,"
    "       concat_ws(' ', 'guardados', g.saldoinicial, g.cargos, g.abonos, g.saldofinal, 'y sus polizas "
    "dan',"
    "                 c.inicial, c.cargos, c.abonos, c.inicial + c.signo * (c.cargos - c.abonos))"
    "  from calculados c left join guardados g using (ejercicio, periodo, cuentaid)"
    " where (coalesce(g.saldoinicial, 0), coalesce(g.cargos, 0), coalesce(g.abonos, 0), "
    "coalesce(g.saldofinal, 0))"
    "       <> (c.inicial, c.cargos, c.abonos, c.inicial + c.signo * (c.cargos - c.abonos))";
