-- Every loan's position at the end of a day, read from its payment history
-- (pagoprestamo) and its instalments, in one set-wise statement: the dated
-- reports and the pre-closing all read it.

-- An amount of numeric(14,2) in whole cents, and the sum of such: its
-- state is one bigint held in place (a numeric sum allocates one per
-- group), and a sum past the bigint's range is refused, never wrong.
create or replace function centavos(p_importe numeric) returns bigint
language sql immutable parallel safe as $$
  select (p_importe * 100)::bigint;
$$;
create or replace aggregate sumaentera(bigint) (sfunc = int8pl, stype = bigint, combinefunc = int8pl,
                                                parallel = safe);

-- The day a loan's capital paid from the front first reached an amount,
-- never before the instalment's due day (p_vence), and the front's
-- capital-days at the end of that day, from the loan's payments in order:
-- their dates, their running front and their running capital-days up to
-- p_fecha (negative), all amounts in cents. The first payment at or past
-- the amount is found by binary search; at or before the due day it is the
-- due day, with the figure the caller had for it (p_diasvence); never
-- reached, p_fecha and its figure (p_diascorte).
drop function if exists diaalcanzado(numeric, date[], numeric[], numeric[], date, numeric, date, numeric);
create or replace function diaalcanzado(p_cifra bigint, p_fechas date[], p_frentes bigint[], p_dias bigint[],
                                        p_vence date, p_diasvence bigint, p_fecha date, p_diascorte bigint)
returns table (dia date, dias bigint)
language sql immutable parallel safe as $$
  select case when k.paso is null then p_fecha when p_fechas[k.paso] <= p_vence then p_vence
              else p_fechas[k.paso] end,
         case when k.paso is null then p_diascorte when p_fechas[k.paso] <= p_vence then p_diasvence
              else (p_fechas[k.paso] - p_fecha) * p_frentes[k.fin] - p_dias[k.fin] end
    from (select j.paso, width_bucket(p_fechas[j.paso], p_fechas) as fin
            from (select nullif(width_bucket(p_cifra - 1, p_frentes) + 1, cardinality(p_frentes) + 1) as paso) j) k;
$$;

-- A loan's payments up to p_fecha by date, with what they paid from the
-- front and in all so far, and the capital-days of the front and of all
-- the capital paid (its capital x the days from its payment to p_fecha,
-- negative), in arrays by payment,
-- all amounts in cents: the front and the day only grow along them, so
-- where a figure or a day falls among them is a binary search
-- (width_bucket), and a bigint array is searched and indexed in place. A
-- plain aggregate takes the rows of the window below it in their order,
-- with no sort of its own per array. Also the days of the payments that
-- paid arrears and the arrears paid up to each of them. NULL arrays
-- without payments.
-- Its result gained columns, which a replace cannot change.
drop function if exists pagosalfrente(bigint, date);
create or replace function pagosalfrente(p_prestamoid bigint, p_fecha date)
returns table (fechas date[], frentes bigint[], pagados bigint[], dias bigint[], diaspagados bigint[],
               fechasmora date[], morapagada bigint[])
language sql stable parallel safe as $$
  select array_agg(r.fecha), array_agg(r.frente), array_agg(r.pagado), array_agg(r.dias), array_agg(r.diaspagados),
         array_agg(r.fecha) filter (where r.mora > 0), array_agg(r.morapagada) filter (where r.mora > 0)
    from (select q.fechapago as fecha, sumaentera(q.capitalpagocentavos - q.adelantadocentavos) over porpago as frente,
                 sumaentera(q.capitalpagocentavos) over porpago as pagado,
                 sumaentera((q.capitalpagocentavos - q.adelantadocentavos) * (q.fechapago - p_fecha)) over porpago
                   as dias,
                 sumaentera(q.capitalpagocentavos * (q.fechapago - p_fecha)) over porpago as diaspagados,
                 q.moratoriospagocentavos as mora, sumaentera(q.moratoriospagocentavos) over porpago as morapagada
            from pagoprestamo q
           where q.prestamoid = p_prestamoid and q.fechapago <= p_fecha
          window porpago as (order by q.fechapago, q.pagoprestamoid rows unbounded preceding)) r;
$$;

-- The capital a loan owed each day of [p_desde, p_hasta] added up, in
-- cents x days (0 for no day): each day runs on its amount (p_monto) less
-- the capital its payments dated before that day paid, as the interest
-- runs, from its payments' arrays (pagosalfrente). The capital its
-- payments dated before day x took off the days up to x is G(x), their
-- capital x (x - p_fecha) less their capital-days to p_fecha.
create or replace function capitaldiasentre(p_monto bigint, p_fechas date[], p_pagados bigint[],
                                            p_diaspagados bigint[], p_desde date, p_hasta date, p_fecha date)
returns bigint
language sql immutable parallel safe as $$
  select case when p_hasta < p_desde then 0::bigint
              else p_monto * (p_hasta - p_desde + 1)
                   - (coalesce(p_pagados[h.ultimo], 0) * (p_hasta - p_fecha) - coalesce(p_diaspagados[h.ultimo], 0))
                   + (coalesce(p_pagados[d.ultimo], 0) * (p_desde - 1 - p_fecha)
                      - coalesce(p_diaspagados[d.ultimo], 0)) end
    from (select width_bucket(p_hasta - 1, p_fechas) as ultimo) h, (select width_bucket(p_desde - 2, p_fechas) as ultimo) d;
$$;

-- The arrears an instalment had accrued by the end of p_dia (after its due
-- day p_vence), in pesos rounded to cents: on what of [p_desde, p_tope] of
-- the schedule the capital paid from the front had not reached each day
-- from its due day, whole until the front reached p_desde (day p_dial,
-- capital-days p_diasl at its end), then p_tope less the front until it
-- reached p_tope (p_diah, p_diash); a day past p_dia counts as p_dia,
-- whose capital-days come from the loan's payments (pagosalfrente, taken
-- on p_fecha), at the arrears rate p_tasa.
create or replace function moracuota(p_desde bigint, p_tope bigint, p_vence date, p_dial date, p_diasl bigint,
                                     p_diah date, p_diash bigint, p_dia date, p_fechas date[], p_frentes bigint[],
                                     p_dias bigint[], p_fecha date, p_tasa numeric)
returns numeric
language sql immutable parallel safe as $$
  select round(moratoriocapitaldias(((p_tope - p_desde) * (least(p_dial, p_dia) - p_vence)
                + p_tope * (least(p_diah, p_dia) - least(p_dial, p_dia))
                - (case when p_diah <= p_dia then p_diash
                        else (p_dia - p_fecha) * coalesce(p_frentes[coalesce(width_bucket(p_dia, p_fechas), 0)], 0)
                             - coalesce(p_dias[coalesce(width_bucket(p_dia, p_fechas), 0)], 0) end
                   - case when p_dial <= p_dia then p_diasl
                          else (p_dia - p_fecha) * coalesce(p_frentes[coalesce(width_bucket(p_dia, p_fechas), 0)], 0)
                               - coalesce(p_dias[coalesce(width_bucket(p_dia, p_fechas), 0)], 0) end)) * 0.01,
                                   p_tasa), 2);
$$;

-- What a loan behind owes on p_fecha of its instalments due, followed one
-- by one in order (numbered up to p_numero, the highest number among them:
-- the loan's index then leaves out the instalments to come before their
-- rows are read), from its payments (pagosalfrente), its amount, front and
-- capital paid ahead on the day in cents (p_monto, p_frente, p_alfinal),
-- its interest paid, its arrears rate and its VAT rate: the
-- instalments with something unpaid and the oldest of them, the
-- arrears and the VAT owed, and the latest instalment whose capital and
-- interest are paid whole. Each instalment's capital and interest unpaid
-- are what of its stretch of the schedule laid end to end the payments do
-- not cover. An instalment still owing capital after the end of its due
-- day accrues arrears (moracuota) on what of [desde, tope] of the schedule
-- the capital paid from the front has not reached. Once it is due,
-- capital goes to the front until it is paid, so the capital paid ahead
-- stays where it stood at the end of its due day. The day the front first
-- reaches a figure is that of the first payment at or past it (amounts are
-- in cents: below it is below it by half a cent); the capital-days between
-- two days are the difference of the front's capital-days at the end of
-- each. Each payment's arrears went to the instalments oldest first, each
-- up to what it had accrued and not been paid on the payment's day (days
-- p_fechasmora, arrears paid up to each p_morapagada, in cents): up to
-- instalment i the payments had paid P(k) = min(P(k-1) + m(k), S(k)) after
-- payment k, S(k) the arrears of instalments 1 to i on its day, that is
-- the least of all they paid and of S(j) plus what payments after j paid,
-- over the payments j. Each instalment's VAT is on its interest and on
-- its arrears left, each rounded. One row, with no instalment due a count
-- of 0.
-- Also the days the loan was past due from the day after its payout
-- (p_entrega) to p_fecha, as the capital it owed on them added up
-- (capitaldiasentre, from the capital-days of all it paid, p_diaspagados):
-- the days an instalment with capital not paid ahead at its due day had
-- been due more than p_traspaso days and the front had not reached its
-- tope by their end. The front pays an instalment only once it is due and
-- then the oldest first, so on a day the loan is past due exactly when the
-- oldest instalment the front does not cover is, as the accruals judge it
-- (capitaldevengableprestamo); each instalment's stretch of days starts no
-- earlier than the one before it, so the days an earlier stretch counted
-- are left out of the next.
drop function if exists cuotasatrasadas(bigint, date, date[], bigint[], bigint[], bigint[], bigint, bigint, bigint,
                                        numeric, numeric, numeric, numeric);
drop function if exists cuotasatrasadas(bigint, date, integer, date[], bigint[], bigint[], bigint[], bigint, bigint,
                                        bigint, numeric, numeric, numeric, numeric);
drop function if exists cuotasatrasadas(bigint, date, integer, date[], bigint[], bigint[], bigint[], bigint[], bigint,
                                        bigint, bigint, numeric, numeric, numeric, numeric, date, integer);
create or replace function cuotasatrasadas(p_prestamoid bigint, p_fecha date, p_numero integer, p_fechas date[],
                                           p_frentes bigint[], p_pagados bigint[], p_dias bigint[],
                                           p_diaspagados bigint[], p_fechasmora date[], p_morapagada bigint[],
                                           p_monto bigint, p_frente bigint, p_alfinal bigint, p_interes numeric,
                                           p_tasamora numeric, p_tiva numeric, p_entrega date, p_traspaso integer)
returns table (vencidas bigint, primera date, moratorio numeric, iva numeric, pagada date, vencidodias bigint)
language sql stable parallel safe as $$
  with cuota as (
    select c.fecha, c.orden, c.hastacapital, c.importe,
           greatest(least(c.hastacapital, p_monto - p_alfinal) - greatest(c.hastacapital - c.importe, p_frente), 0)
             as capital,
           least(c.intnormal, greatest(c.hastainteres - p_interes, 0)) as interes,
           c.fecha < p_fecha and f.frente < c.hastacapital and u.tope > u.desde as mora, u.desde, u.tope,
           l.dia as dial, l.dias as diasl, h.dia as diah, h.dias as diash,
           greatest(c.fecha + p_traspaso + 1, p_entrega + 1) as vencidadesde,
           case when u.tope > u.desde then
             case when coalesce(p_frente, 0) >= u.tope then h.dia - 1 else p_fecha end
           end as vencidahasta
      from (select a.fechadepago as fecha, a.numamortizacion as orden, a.importecentavos as importe,
                   a.interesnormal as intnormal, sumaentera(a.importecentavos) over porcuota as hastacapital,
                   sumaentera(a.interesnormalcentavos) over porcuota * 0.01 as hastainteres
              from amortizaciones a
             where a.prestamoid = p_prestamoid and a.numamortizacion <= p_numero and a.fechadepago <= p_fecha
            window porcuota as (order by a.fechadepago, a.numamortizacion rows unbounded preceding)) c
      -- The front and the capital paid ahead at the end of the due day,
      -- the front's capital-days then and on p_fecha.
     cross join lateral (select coalesce(width_bucket(c.fecha, p_fechas), 0) as ultimo) n
     cross join lateral (
       select coalesce(p_frentes[n.ultimo], 0) as frente,
              coalesce(p_pagados[n.ultimo], 0) - coalesce(p_frentes[n.ultimo], 0) as alfinal,
              (c.fecha - p_fecha) * coalesce(p_frentes[n.ultimo], 0) - coalesce(p_dias[n.ultimo], 0) as dias,
              -coalesce(p_dias[cardinality(p_dias)], 0) as diasalcorte) f
     cross join lateral (select c.hastacapital - c.importe as desde,
                                least(c.hastacapital, p_monto - f.alfinal) as tope) u
     -- The day the front reaches desde (l) and tope (h), never before the
     -- due day, and the capital-days at the end of it.
     cross join lateral diaalcanzado(u.desde, p_fechas, p_frentes, p_dias, c.fecha, f.dias, p_fecha, f.diasalcorte) l
     cross join lateral diaalcanzado(u.tope, p_fechas, p_frentes, p_dias, c.fecha, f.dias, p_fecha, f.diasalcorte) h
  ),
  -- Each instalment's arrears by p_fecha, and by each day a payment paid
  -- arrears: what of them the payments had paid up to it, in pesos.
  mora as (
    select c.*, case when c.mora then moracuota(c.desde, c.tope, c.fecha, c.dial, c.diasl, c.diah, c.diash, p_fecha,
                                                p_fechas, p_frentes, p_dias, p_fecha, p_tasamora)
                     else 0 end as devengadomora,
           (select least(p_morapagada[cardinality(p_morapagada)] * 0.01,
                         min(s.hasta + (p_morapagada[cardinality(p_morapagada)] - s.pagada) * 0.01))
              from (select j.pagada, sum(case when k.mora and k.fecha < j.dia then
                                             moracuota(k.desde, k.tope, k.fecha, k.dial, k.diasl, k.diah, k.diash,
                                                       j.dia, p_fechas, p_frentes, p_dias, p_fecha, p_tasamora)
                                           else 0 end) as hasta
                      from unnest(p_fechasmora, p_morapagada) j(dia, pagada)
                      join cuota k on (k.fecha, k.orden) <= (c.fecha, c.orden)
                     group by j.dia, j.pagada) s) as pagadahasta
      from cuota c
  ),
  d as (
    select c.fecha, c.capital, c.interes,
           c.devengadomora - coalesce(c.pagadahasta, 0) + coalesce(lag(c.pagadahasta) over porcuota, 0) as moratorio,
           c.vencidadesde, c.vencidahasta,
           max(c.vencidahasta) over (porcuota rows between unbounded preceding and 1 preceding) as antes
      from mora c
    window porcuota as (order by c.fecha, c.orden)
  )
  select count(*) filter (where d.capital > 0 or d.interes > 0 or d.moratorio > 0),
         min(d.fecha) filter (where d.capital > 0 or d.interes > 0 or d.moratorio > 0), sum(d.moratorio),
         sum(round(d.interes * p_tiva, 2) + round(d.moratorio * p_tiva, 2)),
         max(d.fecha) filter (where d.capital = 0 and d.interes = 0),
         coalesce(sum(capitaldiasentre(p_monto, p_fechas, p_pagados, p_diaspagados,
                                       greatest(d.vencidadesde, d.antes + 1), d.vencidahasta, p_fecha))
                    filter (where d.vencidahasta >= greatest(d.vencidadesde, d.antes + 1)), 0)
    from d;
$$;

-- Rule: a loan is paid out on the day its asset account was first debited
-- for it (cash, cheque or an over-loan), by a voucher that stands, is no
-- type change's and was not reversed, under its type or one it had: the
-- rule of sumaactivoprestamo, its twin for one loan, read for all loans
-- at once. A loan of a type that keeps no portfolio account posts no
-- payout: it counts from its grant. Loans paid out on or before p_fecha,
-- with that day.
create or replace function entregasprestamos(p_fecha date) returns table (prestamoid bigint, entrega date)
language sql stable parallel safe as $$
  select p.prestamoid,
         least(min(d.fecha), case when btrim(min(t.cuentaactivo)) = '' and p.fecha_otorga <= p_fecha
                                  then p.fecha_otorga end)
    from prestamos p
    join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid
    left join (select m.prestamoid, z.fecha, a.tipoprestamoid as tipo
                 from movipolizas m
                 join polizas z on z.polizaid = m.referencia_pol
                 join tipoprestamo a on a.cuentaactivo = m.cuentaid
                 -- The vouchers that do not count, as one set: three tests
                 -- of tables that are often empty made the server scan
                 -- each of them again for every payout.
                 left join (select c.polizaid from cambiotipo c
                            union select r.polizaid from polizareversa r
                            union select r.reversaid from polizareversa r) x on x.polizaid = z.polizaid
                where m.prestamoid is not null and m.debe > 0 and not z.cancelada and z.fecha <= p_fecha
                  and x.polizaid is null) d
      on d.prestamoid = p.prestamoid
     and (d.tipo = p.tipoprestamoid
          or exists (select 1 from historialtipoprestamo h
                      where h.prestamoid = p.prestamoid and h.tipoanterior = d.tipo))
   -- Grouped by the loan's key, so the server knows there is a row per
   -- loan (grouped over a union it guessed 200 and paired them with the
   -- loans one by one).
   group by p.prestamoid
  having least(min(d.fecha), case when btrim(min(t.cuentaactivo)) = '' and p.fecha_otorga <= p_fecha
                                  then p.fecha_otorga end) is not null;
$$;

-- The receipts that forgave interest, few among the cash lines.
create index if not exists movicaja_bonificacion on movicaja (prestamoid) where bonificacion > 0;
-- The sums per loan that the positions start from (posicionprestamos): the
-- loans in the books on the day, under the type they had, with their
-- payments, the interest their receipts' bonuses forgave and their
-- instalments due added up, and what of the capital and the interest due
-- is overdue; every amount in cents.
create or replace function sumasprestamos(p_fecha date, p_desde date)
returns table (prestamoid bigint, monto numeric, montoc bigint, otorga date, entrega date, normal numeric,
               tasamora numeric, ultima integer, tipo char(3), finalidad varchar, vence date, traspaso integer,
               referencia varchar, socio bigint, tiva numeric, capital bigint, frente bigint, interes bigint,
               ultimo date, ultimointeres date, capitalvencido bigint, interesvencido bigint,
               capitaldias bigint, interespagado bigint, tardio boolean, alfinal bigint, pendiente boolean,
               ultimavencida date, numerovencida integer, sininteres integer, periodocapital bigint,
               periodointeres bigint, periodomoratorio bigint)
language sql stable parallel safe as $$
  with prestamo as (
    select p.prestamoid, p.montoprestamo as monto, centavos(p.montoprestamo) as montoc, p.fecha_otorga as otorga,
           d.entrega, p.tasa_normal as normal, p.tasa_moratoria as tasamora, p.numero_de_amor as ultima,
           t.tipoprestamoid as tipo, p.clavefinalidad as finalidad, p.fecha_vencimiento as vence,
           t.diastraspasoavencida as traspaso, p.referenciaprestamo as referencia, p.socioid as socio,
           case when t.aplicaivaprestamo = 'S' then coalesce((select e.iva from empresa e where e.empresaid = 1), 0)
                else 0 end as tiva
      from prestamos p
      join entregasprestamos(p_fecha) d on d.prestamoid = p.prestamoid
      left join tiposalafecha(p_fecha) a on a.prestamoid = p.prestamoid
      join tipoprestamo t on t.tipoprestamoid = coalesce(a.tipoprestamoid, p.tipoprestamoid)
     where not exists (select 1 from castigos c left join polizas z on z.polizaid = c.polizaid
                        where c.prestamoid = p.prestamoid and coalesce(z.fecha, c.fecha) <= p_fecha)
  ),
  -- Each loan's payments up to the day, added up in cents: the capital
  -- paid from the front is what they did not pay ahead. The interest
  -- accrued adds the capital pending each day: the amount every day since
  -- the payout less each payment's capital every day since it.
  pagado as (
    select q.prestamoid, sumaentera(q.capitalpagocentavos) as capital, sumaentera(q.adelantadocentavos) as alfinal,
           sumaentera(q.interespagocentavos) as interes,
           sumaentera(q.capitalpagocentavos * (p_fecha - q.fechapago)) as capitaldias,
           sumaentera((q.capitalpagocentavos - q.adelantadocentavos) * (p_fecha - q.fechapago)) as frentedias,
           max(q.fechapago) as ultimo, max(q.fechapago) filter (where q.interespagocentavos > 0) as ultimointeres,
           bool_or(q.moratoriopendiente) as pendiente,
           sumaentera(q.capitalpagocentavos) filter (where q.fechapago >= p_desde) as periodocapital,
           sumaentera(q.interespagocentavos) filter (where q.fechapago >= p_desde) as periodointeres,
           sumaentera(q.moratoriospagocentavos) filter (where q.fechapago >= p_desde) as periodomoratorio
      from pagoprestamo q
     where q.fechapago <= p_fecha
     group by q.prestamoid
  ),
  -- What the receipts' bonuses forgave of the interest by the day, in
  -- cents: settled as the instalments took it, so the dues never ask for
  -- it again.
  condonado as (
    select m.prestamoid, sumaentera(centavos(m.bonificacion)) as interes
      from movicaja m
     where m.bonificacion > 0 and m.tipomovimientoid = '00' and m.estatusmovicaja = 'A' and m.fecha <= p_fecha
     group by m.prestamoid
  ),
  -- The capital and interest of the instalments due by the day, in cents
  -- (a loan with none due and none struck off has no row), the first due
  -- date and the capital-days of the capital due, and the highest
  -- number among those still to come whose interest a payment ahead struck
  -- off (few: an instalment to come has interest unless the loan's rate is
  -- 0): the last instalment is looked up only when it may be one of them.
  vence as (
    select a.prestamoid, sumaentera(a.importecentavos) filter (where a.fechadepago <= p_fecha) as capital,
           sumaentera(a.interesnormalcentavos) filter (where a.fechadepago <= p_fecha) as interes,
           max(a.fechadepago) filter (where a.fechadepago <= p_fecha) as ultima,
           min(a.fechadepago) as primera,
           sumaentera(a.importecentavos * (p_fecha - a.fechadepago)) filter (where a.fechadepago <= p_fecha)
             as capitaldias,
           max(a.numamortizacion) filter (where a.fechadepago <= p_fecha) as numerovencida,
           max(a.numamortizacion) filter (where a.fechadepago > p_fecha) as sininteres
      from amortizaciones a
     where a.fechadepago <= p_fecha or a.interesnormal = 0
     group by a.prestamoid
  )
  -- The instalments due lie end to end from 0 to the capital due, the
  -- capital paid from the front covers [0, frente] and the capital paid
  -- ahead [monto - alfinal, monto]: the capital overdue is what of the
  -- first stretch neither covers. Likewise the interest. Every amount in
  -- cents but the interest accrued, worked at the loan's rate.
  select x.*, coalesce(g.capital, 0) as capital, coalesce(g.capital, 0) - coalesce(g.alfinal, 0) as frente,
         coalesce(g.interes, 0) + coalesce(k.interes, 0) as interes,
         g.ultimo, g.ultimointeres,
         greatest(least(coalesce(v.capital, 0), x.montoc - coalesce(g.alfinal, 0))
                  - (coalesce(g.capital, 0) - coalesce(g.alfinal, 0)), 0) as capitalvencido,
         greatest(coalesce(v.interes, 0) - coalesce(g.interes, 0) - coalesce(k.interes, 0), 0) as interesvencido,
         x.montoc * (p_fecha - x.entrega) - coalesce(g.capitaldias, 0) as capitaldias,
         coalesce(g.interes, 0) as interespagado,
         -- Behind, or paid late or ahead since an instalment fell due
         -- more than its days to past due before: the front's
         -- capital-days fall short of the capital due's only when some
         -- of it was paid after its due day (never before it).
         coalesce(v.primera + x.traspaso < p_fecha
                    and (v.capital > coalesce(g.capital, 0) - coalesce(g.alfinal, 0)
                         or v.capitaldias > coalesce(g.frentedias, 0)), false) as tardio,
         coalesce(g.alfinal, 0) as alfinal, coalesce(g.pendiente, false) as pendiente, v.ultima as ultimavencida,
         v.numerovencida, v.sininteres, g.periodocapital, g.periodointeres, g.periodomoratorio
    from prestamo x
    left join pagado g on g.prestamoid = x.prestamoid
    left join condonado k on k.prestamoid = x.prestamoid
    left join vence v on v.prestamoid = x.prestamoid
$$;

-- Rule: the payments up to the day are applied as the loan applied them
-- (abonapagos): capital to the instalments due on the payment's date,
-- oldest first, and the rest to the last instalments, as each payment row
-- keeps it (capitaladelantado); interest and arrears to the instalments
-- due, oldest first. Laid end to end, the schedule's capital is paid from
-- the front and from the end, so the capital overdue, the interest overdue
-- and the interest accrued are sums per loan. Only a loan with something
-- overdue, or arrears a payment left owing (moratoriopendiente), is
-- followed instalment by instalment: an instalment's arrears accrue from
-- the day after it fell due on its capital unpaid each day x the loan's
-- arrears rate / 36000, rounded to cents once (moratoriocuota); the arrears
-- paid are laid over them oldest first. A loan is in the books from the
-- day it was paid out (entregasprestamos) until the day of its write-off's
-- voucher, under the type it had on the day (tiposalafecha): a loan
-- granted and not yet lent, or written off, has no position, and its
-- interest runs from the payout. Per loan:
-- - saldo: the amount less the capital paid;
-- - vencidas: instalments due by the day with capital, interest or arrears
--   unpaid; diasatraso the days since the oldest of them fell due (0 when
--   none); capitalvencido, interesvencido, moratorio their unpaid parts and
--   iva that of their interest and of their arrears, each rounded to cents
--   per instalment, at the company's rate where the type applies VAT;
-- - devengado: the interest accrued day by day on the capital pending each
--   day at the normal rate / 36000 from the payout, rounded once, less the
--   interest paid, never below 0; a day at whose end the loan is past due
--   (the oldest instalment the capital paid from the front does not cover
--   fell due more than its type's days to past due before) accrues
--   nothing, so a loan past due keeps what it accrued before. Only a loan
--   behind, one whose capital due was paid late or one whose instalments
--   due were paid ahead can have had such a day: it is followed
--   instalment by instalment (cuotasatrasadas);
-- - interesvigente: what of it is not in the instalments due (devengado
--   less interesvencido, never below 0). Not the schedule's interest of
--   the instalments to come: a later prepayment strikes that interest off
--   them, and a past date would then show a figure that moves;
-- - ultimoabono, ultimointeres: the last payment, and the last one with
--   interest, by the day; ultimapagada: the latest instalment whose capital
--   and interest are paid whole;
-- - pagocapital, pagointeres, pagomoratorio: what its payments from
--   p_desde to the day paid (0 without p_desde), added up in the same pass
--   over the payments;
-- - the loan's type on the day, amount, purpose and due date and that
--   type's days to past due, and its reference, member, rate, instalments and grant date,
--   read with the loan, so a caller that needs no more of them does not
--   join the loans again.
-- The per-loan sums of amounts are taken in cents by sumaentera: a
-- numeric sum keeps a state of its own per loan and aggregate, and the
-- payments' sums spilled to disk from some 10,000 loans on.
-- It only reads, so it is parallel safe: a query that calls it (and the
-- reports' own statements) may then add up payments and instalments on
-- parallel workers, as any grouped sum over those tables does; marked
-- unsafe, the whole calling statement ran in one process.
drop function if exists posicionprestamos(date);
-- Its result gained the loan's columns, which a replace cannot change.
drop function if exists posicionprestamos(date, date);
create or replace function posicionprestamos(p_fecha date, p_desde date default null)
returns table (prestamoid bigint, saldo numeric, ultimoabono date, ultimointeres date, vencidas integer,
               diasatraso integer, capitalvencido numeric, interesvencido numeric, moratorio numeric,
               iva numeric, interesvigente numeric, devengado numeric, ultimapagada date, pagocapital numeric,
               pagointeres numeric, pagomoratorio numeric, tipoprestamoid char(3), montoprestamo numeric,
               clavefinalidad varchar, fecha_vencimiento date, diastraspasoavencida integer,
               referenciaprestamo varchar, socioid bigint, tasa_normal numeric, numero_de_amor integer,
               fecha_otorga date)
language sql stable parallel safe as $$
  with posicion as materialized (select * from sumasprestamos(p_fecha, p_desde)),
  -- Every loan once: a loan with nothing overdue and no arrears left owing
  -- by a payment owes no arrears either, and one never past due either
  -- accrued every day; the others are followed instalment by instalment,
  -- each on its own (pagosalfrente, cuotasatrasadas): its payments and its
  -- instalments read through the loan's index, put in order and added up
  -- within the loan, and one owing nothing takes only the days it was past
  -- due from them. The server cannot tell how few they are and, left to
  -- itself, read both tables whole a second time for them; sorted and
  -- grouped all together, they cost a tenth more than loan by loan.
  fila as (
    select o.*, 0::bigint as vencidas, null::date as primera, 0::numeric as moratorio, 0::numeric as iva,
           o.ultimavencida as pagada, 0::bigint as vencidodias
      from posicion o
     where not (o.capitalvencido > 0 or o.interesvencido > 0 or o.pendiente or o.tardio)
    union all
    select x.*, case when a.atrasado then k.vencidas else 0 end, case when a.atrasado then k.primera end,
           case when a.atrasado then coalesce(k.moratorio, 0) else 0 end,
           case when a.atrasado then coalesce(k.iva, 0) else 0 end,
           case when a.atrasado then k.pagada else x.ultimavencida end, k.vencidodias
      from (select * from posicion o where o.capitalvencido > 0 or o.interesvencido > 0 or o.pendiente or o.tardio) x
     cross join lateral (select x.capitalvencido > 0 or x.interesvencido > 0 or x.pendiente as atrasado) a
     cross join lateral pagosalfrente(x.prestamoid, p_fecha) p
     cross join lateral cuotasatrasadas(x.prestamoid, p_fecha, x.numerovencida, p.fechas, p.frentes, p.pagados, p.dias,
                                        p.diaspagados, p.fechasmora, p.morapagada, x.montoc, x.frente, x.alfinal,
                                        x.interes * 0.01, x.tasamora, x.tiva, x.entrega, x.traspaso) k
  ),
  -- The interest accrued on the days it was not past due, less the paid.
  devengo as (
    select o.*, greatest(round((o.capitaldias - o.vencidodias) * o.normal / 3600000, 2) - o.interespagado * 0.01, 0)
                  as devengado
      from fila o
  )
  select o.prestamoid, o.monto - o.capital * 0.01, o.ultimo, o.ultimointeres, o.vencidas::integer,
         coalesce(p_fecha - o.primera, 0), o.capitalvencido * 0.01, o.interesvencido * 0.01,
         round(o.moratorio, 2), round(o.iva, 2), round(greatest(o.devengado - o.interesvencido * 0.01, 0), 2),
         round(o.devengado, 2),
         -- The latest instalment due paid whole (all of them, up to date),
         -- or the last one once its capital was paid ahead whole (its
         -- interest is then struck off).
         greatest(o.pagada,
                  case when o.alfinal > 0 and o.sininteres >= o.ultima then
                    (select z.fechadepago from amortizaciones z
                      where z.prestamoid = o.prestamoid and z.numamortizacion = o.ultima and z.fechadepago > p_fecha
                        and z.interesnormal = 0 and (z.importecentavos <= o.alfinal or o.capital >= o.montoc))
                  end),
         coalesce(o.periodocapital * 0.01, 0), coalesce(o.periodointeres * 0.01, 0),
         coalesce(o.periodomoratorio * 0.01, 0), o.tipo, o.monto, o.finalidad, o.vence, o.traspaso, o.referencia,
         o.socio, o.normal, o.ultima, o.otorga
    from devengo o;
$$;

-- Payment rows stored before they kept how the loan applied them take it
-- from the history, by the same rule: capital to the instalments due on
-- the payment's date, the rest to the last ones, so after payment k the
-- capital paid from the front is F(k) = min(F(k-1) + c(k), U(k)), U(k) the
-- capital of the instalments due on its date: F(k) = S(k) + min(0, min
-- over j <= k of U(j) - S(j)), S the capital paid so far. Arrears may
-- have been left owing by a payment that found capital of an earlier date
-- unpaid; such rows are marked so, which only costs the positions a closer
-- look.
with corrido as (
  select e.*, sum(e.importe) over porfila as hastacapital, sum(e.capital) over porfila as pagado,
         sum(e.importe) over pordia as vence,
         sum(e.importe) over pordia - sum(e.importe) filter (where e.clase = 0) over mismodia as vencioantes
    from (select a.prestamoid, a.fechadepago as fecha, 0 as clase, a.numamortizacion::bigint as orden,
                 a.importeamortizacion as importe, 0::numeric as capital
            from amortizaciones a
           where exists (select 1 from pagoprestamo q where q.prestamoid = a.prestamoid and q.capitaladelantado is null)
          union all
          select q.prestamoid, q.fechapago, 1, q.pagoprestamoid, 0, q.capitalpagoprestamo
            from pagoprestamo q
           where exists (select 1 from pagoprestamo r where r.prestamoid = q.prestamoid and r.capitaladelantado is null)) e
  window porfila as (partition by e.prestamoid order by e.fecha, e.clase, e.orden rows unbounded preceding),
         pordia as (partition by e.prestamoid order by e.fecha),
         mismodia as (partition by e.prestamoid, e.fecha)
),
frente as (
  select c.*, c.pagado + least(0, min(c.vence - c.pagado) filter (where c.clase = 1)
                                    over (partition by c.prestamoid order by c.fecha, c.clase, c.orden
                                          rows unbounded preceding)) as frente
    from corrido c
),
aplicado as (
  select f.orden as pagoprestamoid, f.capital, f.frente, f.pagado, f.vencioantes,
         coalesce(lag(f.frente) over porpago, 0) as frenteantes, coalesce(lag(f.pagado) over porpago, 0) as pagadoantes,
         p.montoprestamo as monto
    from frente f join prestamos p on p.prestamoid = f.prestamoid
   where f.clase = 1
  window porpago as (partition by f.prestamoid order by f.fecha, f.orden)
)
update pagoprestamo q
   set capitaladelantado = (a.pagado - a.frente) - (a.pagadoantes - a.frenteantes),
       moratoriopendiente = least(a.vencioantes, a.monto - (a.pagadoantes - a.frenteantes)) > a.frenteantes
  from aplicado a
 where q.pagoprestamoid = a.pagoprestamoid and q.capitaladelantado is null;
alter table pagoprestamo
  alter column capitaladelantado set default 0, alter column capitaladelantado set not null,
  alter column moratoriopendiente set default false, alter column moratoriopendiente set not null;
