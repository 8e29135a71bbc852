-- Every loan's position at the end of a day, read from its payment history
-- (pagoprestamo) and its instalments, in one set-wise statement: the dated
-- reports and the pre-closing all read it.

-- Rule: the payments up to the day are applied as the loan applied them
-- (abonapagos): capital to the instalments due on the payment's date,
-- oldest first, and the rest to the last instalments ("al frente" and
-- "al final" of the schedule's capital laid end to end); interest and
-- arrears to the instalments due, oldest first. The capital paid from the
-- front after payment k is F(k) = min(F(k-1) + c(k), U(k)), U(k) the
-- capital of the instalments due on its date, which unrolls to
-- F(k) = S(k) + min(0, min over j <= k of U(j) - S(j)), S the capital paid
-- so far: a running minimum. From the two ends each instalment's capital
-- unpaid follows. An instalment's arrears accrue from the day after it fell
-- due on its capital unpaid each day x the loan's arrears rate / 36000,
-- rounded to cents once (moratoriocuota); the arrears paid are laid over
-- them oldest first. Per loan:
-- - saldo: the amount less the capital paid;
-- - vencidas: instalments due by the day with capital, interest or arrears
--   unpaid; diasatraso the days since the oldest of them fell due (0 when
--   none); capitalvencido, interesvencido, moratorio their unpaid parts and
--   iva that of their interest and of their arrears, each rounded to cents
--   per instalment, at the company's rate where the type applies VAT;
-- - devengado: the interest accrued day by day on the capital pending each
--   day at the normal rate / 36000 from the grant, rounded once, less the
--   interest paid, never below 0 (as the accruals post it);
-- - interesvigente: what of it is not in the instalments due (devengado
--   less interesvencido, never below 0). Not the schedule's interest of
--   the instalments to come: a later prepayment strikes that interest off
--   them, and a past date would then show a figure that moves;
-- - ultimoabono, ultimointeres: the last payment, and the last one with
--   interest, by the day; ultimapagada: the latest instalment whose capital
--   and interest are paid whole.
drop function if exists posicionprestamos(date);
create or replace function posicionprestamos(p_fecha date)
returns table (prestamoid bigint, saldo numeric, ultimoabono date, ultimointeres date, vencidas integer,
               diasatraso integer, capitalvencido numeric, interesvencido numeric, moratorio numeric,
               iva numeric, interesvigente numeric, devengado numeric, ultimapagada date)
language sql stable as $$
  with prestamo as materialized (
    select p.prestamoid, p.montoprestamo as monto, p.fecha_otorga as otorga, p.tasa_normal as normal,
           p.tasa_moratoria as tasamora,
           case when t.aplicaivaprestamo = 'S' then coalesce((select e.iva from empresa e where e.empresaid = 1), 0)
                else 0 end as tiva
      from prestamos p
      left join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid
     where p.fecha_otorga <= p_fecha
  ),
  -- Instalments and payments in one stream per loan by date, an
  -- instalment before the payments of its day (due on it, it takes them).
  corrido as materialized (
    select e.*,
           sum(e.importe) over porfila as hastacapital, sum(e.intnormal) over porfila as hastainteres,
           sum(e.capital) over porfila as pagado,
           -- The capital due on the row's day, its later instalments too.
           sum(e.importe) over pordia as vence
      from (select a.prestamoid, a.fechadepago as fecha, 0 as clase, a.numamortizacion::bigint as orden,
                   a.importeamortizacion as importe, a.interesnormal as intnormal, 0::numeric as capital
              from amortizaciones a
              join prestamo x on x.prestamoid = a.prestamoid
            union all
            select q.prestamoid, q.fechapago, 1, q.pagoprestamoid, 0, 0, q.capitalpagoprestamo
              from pagoprestamo q
             where q.fechapago <= p_fecha) e
    window porfila as (partition by e.prestamoid order by e.fecha, e.clase, e.orden rows unbounded preceding),
           pordia as (partition by e.prestamoid order by e.fecha)
  ),
  frente as materialized (
    select c.prestamoid, c.fecha, c.clase, c.orden, c.importe, c.intnormal, c.hastacapital, c.hastainteres,
           c.pagado,
           c.pagado + least(0, coalesce(min(c.vence - c.pagado) filter (where c.clase = 1)
                                          over (partition by c.prestamoid order by c.fecha, c.clase, c.orden
                                                rows unbounded preceding), 0)) as frente
      from corrido c
  ),
  -- Each instalment with the capital paid from each end at the end of its
  -- day (both only grow).
  cuota as (
    select f.prestamoid, f.fecha, f.orden as numero, f.importe, f.intnormal, f.hastacapital, f.hastainteres,
           max(f.frente) over pordia as frentedia, max(f.pagado - f.frente) over pordia as finaldia, f.clase
      from frente f
    window pordia as (partition by f.prestamoid order by f.fecha)
  ),
  -- The day's totals of each loan.
  pagos as (
    select x.prestamoid, x.monto, x.otorga, x.normal, x.tasamora, x.tiva,
           coalesce(g.capital, 0) as capital, coalesce(h.frente, 0) as frente, coalesce(g.interes, 0) as interes,
           coalesce(g.moratorio, 0) as moratorio, g.ultimo, g.ultimointeres
      from prestamo x
      left join (select q.prestamoid, sum(q.capitalpagoprestamo) as capital, sum(q.interespagoprestamo) as interes,
                        sum(q.moratoriospagoprestamo) as moratorio, max(q.fechapago) as ultimo,
                        max(q.fechapago) filter (where q.interespagoprestamo > 0) as ultimointeres
                   from pagoprestamo q
                  where q.fechapago <= p_fecha
                  group by q.prestamoid) g on g.prestamoid = x.prestamoid
      left join (select f.prestamoid, max(f.frente) as frente from frente f where f.clase = 1
                  group by f.prestamoid) h on h.prestamoid = x.prestamoid
  ),
  -- An instalment still owing capital after the end of its due day accrues
  -- arrears over the stretches between the payments after it.
  mora as (
    select t.prestamoid, t.numero,
           round(sum(greatest(least(t.hastacapital, x.monto - t.fin) - greatest(t.hastacapital - t.importe, t.frente), 0)
                     * (t.hasta - t.desde)) * max(x.tasamora) / 36000, 2) as devengado
      from (select u.*, coalesce(lead(u.desde) over (partition by u.prestamoid, u.numero order by u.desde, u.orden),
                                 p_fecha) as hasta
              from (select c.prestamoid, c.numero, c.importe, c.hastacapital, c.fecha as desde, 0::bigint as orden,
                           c.frentedia as frente, c.finaldia as fin
                      from cuota c join prestamo x on x.prestamoid = c.prestamoid
                     where c.clase = 0 and c.fecha < p_fecha and c.frentedia < c.hastacapital
                       and x.monto - c.finaldia > c.hastacapital - c.importe
                    union all
                    select c.prestamoid, c.numero, c.importe, c.hastacapital, f.fecha, f.orden, f.frente,
                           f.pagado - f.frente
                      from cuota c
                      join prestamo x on x.prestamoid = c.prestamoid
                      join frente f on f.prestamoid = c.prestamoid and f.clase = 1 and f.fecha > c.fecha
                     where c.clase = 0 and c.fecha < p_fecha and c.frentedia < c.hastacapital
                       and x.monto - c.finaldia > c.hastacapital - c.importe) u) t
      join prestamo x on x.prestamoid = t.prestamoid
     group by t.prestamoid, t.numero
  ),
  -- What each instalment owes on the day.
  debe as (
    select c.prestamoid, c.fecha, c.fecha <= p_fecha as vencida,
           greatest(least(c.hastacapital, g.monto - (g.capital - g.frente)) - greatest(c.hastacapital - c.importe, g.frente), 0)
             as capital,
           case when c.fecha <= p_fecha then least(c.intnormal, greatest(c.hastainteres - g.interes, 0))
                else c.intnormal end as interes,
           coalesce(m.devengado, 0) as devengadomora,
           sum(coalesce(m.devengado, 0)) over (partition by c.prestamoid order by c.fecha, c.numero) as hastamora,
           g.moratorio as morapagado, g.tiva
      from cuota c
      join pagos g on g.prestamoid = c.prestamoid
      left join mora m on m.prestamoid = c.prestamoid and m.numero = c.numero
     where c.clase = 0
  ),
  adeudo as (
    select d.prestamoid, d.fecha, d.vencida, d.capital, d.interes, x.moratorio,
           round(d.interes * d.tiva, 2) + round(x.moratorio * d.tiva, 2) as iva
      from debe d
     cross join lateral (select least(d.devengadomora, greatest(d.hastamora - d.morapagado, 0)) as moratorio) x
  ),
  -- The interest accrued day by day on the capital pending between the
  -- capital payments.
  devengo as (
    select s.prestamoid, round(sum((x.monto - s.pagado) * (s.hasta - s.fecha)) * max(x.normal) / 36000, 2) as interes
      from (select u.*, coalesce(lead(u.fecha) over (partition by u.prestamoid order by u.fecha, u.pagado), p_fecha)
                          as hasta
              from (select x.prestamoid, x.otorga as fecha, 0::numeric as pagado from prestamo x
                    union all
                    select f.prestamoid, f.fecha, max(f.pagado)
                      from frente f where f.clase = 1 group by f.prestamoid, f.fecha) u) s
      join prestamo x on x.prestamoid = s.prestamoid
     group by s.prestamoid
  )
  select g.prestamoid, g.monto - g.capital, g.ultimo, g.ultimointeres,
         coalesce(a.vencidas, 0)::integer, coalesce(p_fecha - a.primera, 0), round(coalesce(a.capital, 0), 2),
         round(coalesce(a.interes, 0), 2), round(coalesce(a.moratorio, 0), 2), round(coalesce(a.iva, 0), 2),
         round(greatest(greatest(coalesce(v.interes, 0) - g.interes, 0) - coalesce(a.interes, 0), 0), 2),
         round(greatest(coalesce(v.interes, 0) - g.interes, 0), 2), a.ultimapagada
    from pagos g
    left join devengo v on v.prestamoid = g.prestamoid
    left join (select d.prestamoid,
                      count(*) filter (where d.vencida and (d.capital > 0 or d.interes > 0 or d.moratorio > 0))
                        as vencidas,
                      min(d.fecha) filter (where d.vencida and (d.capital > 0 or d.interes > 0 or d.moratorio > 0))
                        as primera,
                      sum(d.capital) filter (where d.vencida) as capital, sum(d.interes) filter (where d.vencida) as interes,
                      sum(d.moratorio) filter (where d.vencida) as moratorio, sum(d.iva) filter (where d.vencida) as iva,
                      max(d.fecha) filter (where d.capital = 0 and d.interes = 0) as ultimapagada
                 from adeudo d
                group by d.prestamoid) a on a.prestamoid = g.prestamoid;
$$;
