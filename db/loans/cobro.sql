-- What a loan owes on a day, and how a payment reduces it.

-- Rule: arrears accrue day by day on the capital past due each day, at the
-- arrears rate (a yearly percentage over a 360-day year): capital-days (the
-- capital owed each day, added up over the days) x rate / 36000, at full
-- precision; what is owed is rounded to cents once, at the end. Every
-- figure of arrears (an instalment's, a payment's stretch, the dated
-- positions, a PROCAMPO pay-off) is worked by it; moratoriocentavos below
-- is the same rule in whole cents. Plain SQL, so the planner writes it
-- into its callers.
create or replace function moratoriocapitaldias(p_capitaldias numeric, p_tasa numeric) returns numeric
language sql immutable parallel safe as $$
  select p_capitaldias * p_tasa / 36000;
$$;

-- Arrears of one instalment on a date past its due date, on the capital
-- pending each day: the stretches before the last capital payment are kept
-- at full precision in moratoriodevengado; the open one runs from
-- moratoriodesde (the due date while no capital was paid late) to the date.
-- The sum is rounded to cents once, less the arrears already paid, never
-- below 0.
create or replace function moratoriocuota(p_pendiente numeric, p_devengado numeric, p_desde date, p_fecha date,
                                          p_tasa numeric, p_pagado numeric) returns numeric
language sql immutable parallel safe as $$
  select greatest(round(p_devengado + moratoriocapitaldias(p_pendiente * greatest(p_fecha - p_desde, 0), p_tasa), 2)
                  - p_pagado, 0);
$$;

-- Rule: an instalment carries its loan's type, arrears rate and whether
-- the type applies VAT: copied from the loan when it is written without
-- them (a new row, or one a cancellation puts back from its copy), onto
-- every instalment of a loan whose type or rate changes, and onto every
-- instalment of a type whose VAT rule changes.
create or replace function copiaprestamoencuota() returns trigger
language plpgsql as $$
begin
  select p.tipoprestamoid, p.tasamoratoriaentera, coalesce(t.aplicaivaprestamo = 'S', false)
    into new.tipoprestamoid, new.tasamoratoriaentera, new.aplicaiva
    from prestamos p left join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid
   where p.prestamoid = new.prestamoid;
  return new;
end;
$$;
drop trigger if exists amortizaciones_prestamo on amortizaciones;
create trigger amortizaciones_prestamo before insert on amortizaciones
  for each row when (new.tipoprestamoid is null or new.tasamoratoriaentera is null or new.aplicaiva is null)
  execute function copiaprestamoencuota();
-- An instalment updated without them, or moved to another loan, takes its
-- loan's after the update: a trigger before every update locked the row
-- (and wrote the lock) for each payment, whatever its condition said.
create or replace function copiaprestamoencuotacambiada() returns trigger
language plpgsql as $$
begin
  update amortizaciones a
     set tipoprestamoid = p.tipoprestamoid, tasamoratoriaentera = p.tasamoratoriaentera,
         aplicaiva = coalesce(t.aplicaivaprestamo = 'S', false)
    from prestamos p left join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid
   where a.amortizacionid = new.amortizacionid and p.prestamoid = a.prestamoid;
  return null;
end;
$$;
drop trigger if exists amortizaciones_prestamo_cambia on amortizaciones;
create trigger amortizaciones_prestamo_cambia after update on amortizaciones
  for each row when (new.tipoprestamoid is null or new.tasamoratoriaentera is null or new.aplicaiva is null
                     or new.prestamoid <> old.prestamoid)
  execute function copiaprestamoencuotacambiada();

create or replace function copiaprestamoencuotas() returns trigger
language plpgsql as $$
declare
  coniva constant boolean := coalesce((select t.aplicaivaprestamo = 'S' from tipoprestamo t
                                        where t.tipoprestamoid = new.tipoprestamoid), false);
begin
  update amortizaciones a
     set tipoprestamoid = new.tipoprestamoid, tasamoratoriaentera = new.tasamoratoriaentera, aplicaiva = coniva
   where a.prestamoid = new.prestamoid
     and (a.tipoprestamoid, a.tasamoratoriaentera, a.aplicaiva)
         is distinct from (new.tipoprestamoid, new.tasamoratoriaentera, coniva);
  return null;
end;
$$;
drop trigger if exists prestamos_cuotas on prestamos;
create trigger prestamos_cuotas after update of tipoprestamoid, tasa_moratoria on prestamos
  for each row when ((new.tipoprestamoid, new.tasa_moratoria) is distinct from (old.tipoprestamoid, old.tasa_moratoria))
  execute function copiaprestamoencuotas();

create or replace function copiaivatipoencuotas() returns trigger
language plpgsql as $$
begin
  update amortizaciones a set aplicaiva = new.aplicaivaprestamo = 'S'
   where a.tipoprestamoid = new.tipoprestamoid and a.aplicaiva is distinct from (new.aplicaivaprestamo = 'S');
  return null;
end;
$$;
drop trigger if exists tipoprestamo_cuotas on tipoprestamo;
create trigger tipoprestamo_cuotas after update of aplicaivaprestamo on tipoprestamo
  for each row when (new.aplicaivaprestamo is distinct from old.aplicaivaprestamo)
  execute function copiaivatipoencuotas();

-- The arrears rule (moratoriocapitaldias) in cents over integers, when
-- nothing accrued before the open stretch: the instalment's moratoriobase
-- (capital pending in cents x rate x 10,000) x days / 360,000,000, rounded
-- half up. One product, which
-- stays under 2^63 while the base is under 2^48 and the days under 2^15
-- (the caller checks; larger ones take moratoriocuota): each argument read
-- once, the planner writes the formula into the caller whatever the days'
-- expression is, and every instalment costs one product, not two.
drop function if exists moratoriocentavos(bigint, integer, bigint);
create or replace function moratoriocentavos(p_base bigint, p_dias integer) returns bigint
language sql immutable parallel safe as $$
  select (p_base * p_dias + 180000000) / 360000000;
$$;

-- The VAT of an amount in cents, not below 0, at a rate given as its
-- size x 10,000 and its sign, as round(amount x rate, 2) gives it (half
-- away from zero). The product stays under 2^63 for any numeric(14,2)
-- amount at a rate under 92 %; past it the statement fails rather than
-- answer a wrong figure. Each argument is read once, so the planner writes
-- the formula into the caller whatever the arguments are (the arrears'
-- own expression, the company's rate read once per statement).
create or replace function ivacentavos(p_base bigint, p_tasa bigint, p_signo integer) returns bigint
language sql immutable parallel safe as $$
  select p_signo * ((p_base * p_tasa + 5000) / 10000);
$$;

-- A sum of whole cents kept as a plain bigint: sum(bigint) keeps each
-- group's running total in 128 bits of memory of its own, a good part of
-- the cost of the portfolio's dues. A total past 2^63 cents fails rather
-- than wraps.
create or replace aggregate sumacentavos(bigint) (
  sfunc = int8pl, stype = bigint, combinefunc = int8pl, parallel = safe);

-- Every instalment of every loan on a date, in one pass over the
-- instalments, its amounts in whole cents: whether it is still owed
-- (capital, interest or arrears unpaid), whether its capital and interest
-- are paid whole, whether it is due (its date has come); the capital and
-- interest unpaid; the arrears (moratoriocuota, from the day after the due
-- date) and the VAT of the interest and of the arrears, each round(base x
-- VAT rate, 2), the rate being the company's when the loan's type applies
-- VAT. An instalment not yet due owes only its capital (as a prepayment).
-- The amounts are the integers the server keeps beside each instalment
-- (capitalcentavos and the rest, its loan's arrears rate and whether its
-- type applies VAT), so the sums over the portfolio run on integers and
-- read neither the loans nor their types;
-- arrears with stretches accrued before, or past the integers' range, take
-- moratoriocuota itself (on the same rate: four decimals, and the pending
-- capital and arrears paid from their cents, which are exact).
-- The dues, the pre-closing and the portfolio's reports read this one
-- form. The unpaid instalments' columns read here are all in
-- amortizaciones_adeudadas, whose condition is "pendiente" as written
-- below: the dues read that index alone, by loan. The pre-closing reads
-- paid instalments too, from the table, in parallel where that pays (hence
-- "parallel safe", which the planner weighs before it inlines the
-- function).
create or replace function cuotasencentavos(p_fecha date)
returns table (prestamoid bigint, amortizacionid bigint, numamortizacion integer, fechadepago date,
               pendiente boolean, saldada boolean, vencida boolean, capital bigint, interes bigint,
               moratorio bigint, ivainteres bigint, ivamoratorio bigint)
language sql stable parallel safe as $$
  select c.prestamoid, c.amortizacionid, c.numamortizacion, c.fechadepago, c.pendiente, c.saldada, c.vencida,
         c.capital, c.interes, c.moratorio, ivacentavos(c.interes, c.tiva, c.signoiva),
         ivacentavos(c.moratorio, c.tiva, c.signoiva)
  from (select a.prestamoid, a.amortizacionid, a.numamortizacion, a.fechadepago,
               a.capitalcentavos > 0 or a.interescentavos > 0
                 or round(a.moratoriodevengado, 2) > a.moratoriopagado as pendiente,
               a.capitalcentavos <= 0 and a.interescentavos <= 0 as saldada,
               a.fechadepago <= p_fecha as vencida, a.capitalcentavos as capital,
               case when a.fechadepago <= p_fecha then a.interescentavos else 0 end as interes,
               case when a.fechadepago >= p_fecha then 0
                    when a.moratoriobase < 281474976710656 and p_fecha - a.fechadepago < 32768
                    then greatest(moratoriocentavos(a.moratoriobase, greatest(p_fecha - a.desdemoratorio, 0))
                                  - a.moratoriopagadocentavos, 0)
                    else (100 * moratoriocuota(a.capitalcentavos * 0.01, a.moratoriodevengado, a.desdemoratorio,
                                               p_fecha, (a.tasamoratoriaentera * 0.0001)::numeric(9, 4),
                                               a.moratoriopagadocentavos * 0.01))::bigint
               end as moratorio,
               -- The company's VAT rate, read once for the statement.
               case when a.aplicaiva
                    then coalesce((select abs(e.iva * 10000)::bigint from empresa e where e.empresaid = 1), 0)
                    else 0 end as tiva,
               coalesce((select sign(e.iva)::integer from empresa e where e.empresaid = 1), 0) as signoiva
        from amortizaciones a) c;
$$;

-- The numeric form cuotasencentavos replaced.
drop function if exists cuotaspendientes(date);

-- The unpaid instalments of one loan on a date, by number, in pesos.
create or replace function cuotasadeudadas(p_prestamoid bigint, p_fecha date)
returns table (amortizacionid bigint, numamortizacion integer, fechadepago date, vencida boolean,
               capital numeric, interes numeric, moratorio numeric, ivainteres numeric, ivamoratorio numeric)
language sql stable parallel safe as $$
  select c.amortizacionid, c.numamortizacion, c.fechadepago, c.vencida, c.capital * 0.01, c.interes * 0.01,
         c.moratorio * 0.01, c.ivainteres * 0.01, c.ivamoratorio * 0.01
  from cuotasencentavos(p_fecha) c
  where c.prestamoid = p_prestamoid and c.pendiente
  order by c.numamortizacion;
$$;

-- The dues of every loan with instalments due on a date, one statement over
-- all their instalments: instalments due and unpaid, the amount overdue
-- (their capital and interest), the days since the oldest of them fell due,
-- capital, interest, arrears, VAT and the total that settles them. Every
-- part is a sum of whole cents.
-- The unpaid instalments come from their index in the loans' order, so the
-- grouping needs no sort. "parallel unsafe" keeps a statement that asks
-- for the dues in one process: a parallel scan of that index hands its
-- pages out one at a time, a parallel scan of the table leaves the leader
-- merging every loan's group alone, and workers given whole loans contend
-- for shared buffers the instalments do not fit in.
create or replace function calculopagos(p_fecha date)
returns table (prestamoid bigint, amortizacion numeric, vencidas numeric, diasint integer, capital numeric,
               interes numeric, moratorio numeric, iva numeric, total numeric)
language sql stable parallel unsafe as $$
  select d.prestamoid, d.amortizacion, (d.capital + d.interes) * 0.01, d.diasint, d.capital * 0.01,
         d.interes * 0.01, d.moratorio * 0.01, d.iva * 0.01, (d.capital + d.interes + d.moratorio + d.iva) * 0.01
  from (select c.prestamoid, count(*)::numeric as amortizacion, p_fecha - min(c.fechadepago) as diasint,
               sumacentavos(c.capital) as capital, sumacentavos(c.interes) as interes,
               sumacentavos(c.moratorio) as moratorio, sumacentavos(c.ivainteres + c.ivamoratorio) as iva
        from cuotasencentavos(p_fecha) c
        where c.pendiente and c.vencida
        group by c.prestamoid) d;
$$;

-- The dues of one loan on a date; a loan with nothing due owes zeros. The
-- date is worked out once, not for every instalment: the scalar subquery
-- makes it one value for the statement when it does not depend on the
-- calling row (a user's calculation date), once per row when it does, and
-- "offset 0" keeps the planner from copying its expression into the dues.
-- In SQL, so a caller's statement takes it in and reads the loan's unpaid
-- instalments straight from their index.
create or replace function calculopagoprestamo(p_prestamoid bigint, p_fecha date)
returns table (prestamoid bigint, amortizacion numeric, vencidas numeric, diasint integer, capital numeric,
               interes numeric, moratorio numeric, iva numeric, total numeric)
language sql stable as $$
  select p_prestamoid, coalesce(d.amortizacion, 0), coalesce(d.vencidas, 0.00), coalesce(d.diasint, 0),
         coalesce(d.capital, 0.00), coalesce(d.interes, 0.00), coalesce(d.moratorio, 0.00), coalesce(d.iva, 0.00),
         coalesce(d.total, 0.00)
  from (select (select p_fecha) as fecha offset 0) f
  left join lateral calculopagos(f.fecha) d on d.prestamoid = p_prestamoid;
$$;

-- The dues of one loan on a date given as text (today when none is given).
create or replace function spscalculopagod(p_prestamoid bigint, p_fecha text)
returns table (prestamoid bigint, amortizacion numeric, vencidas numeric, diasint integer, capital numeric,
               interes numeric, moratorio numeric, iva numeric, total numeric)
language sql stable as $$
  select * from calculopagoprestamo(p_prestamoid, coalesce(textoafecha(p_fecha), current_date));
$$;

-- The session user's calculation date (parametros.fechacalculo), or today.
-- In PL/pgSQL, as tasaivaprestamo: a receipt asks for it several times.
drop function if exists fechacalculode(text);
create or replace function fechacalculode() returns date
language plpgsql stable as $$
begin
  return coalesce((select r.fechacalculo from parametros r where r.usuarioid = session_user::text), current_date);
end;
$$;

-- The dues of a loan on the session user's calculation date.
drop function if exists spscalculopago(bigint, text);
create or replace function spscalculopago(p_prestamoid bigint)
returns table (prestamoid bigint, amortizacion numeric, vencidas numeric, diasint integer, capital numeric,
               interes numeric, moratorio numeric, iva numeric, total numeric)
language sql stable as $$
  select * from calculopagoprestamo(p_prestamoid, fechacalculode());
$$;

-- The loan a payment goes to, locked to the end of the payment. The loan
-- must be in the portfolio, and the payment's date fall on or after the
-- grant and the loan's last payment (the arrears of the stretches before it
-- are already counted), and not after today. Answers the loan's reference.
drop function if exists prestamoaabonar(bigint, date);
create or replace function prestamoaabonar(p_prestamoid bigint, p_fecha date) returns text
language plpgsql as $$
declare
  p prestamos;
  hallado boolean;
begin
  select * into p from prestamos where prestamoid = p_prestamoid for update;
  hallado := exigefila(found, 'el prestamo', p_prestamoid::text);
  if p_fecha is null then
    raise exception 'No se especifico la fecha del abono';
  end if;
  perform exigeprestamoencartera(p, 'abonos');
  if p_fecha < p.fecha_otorga then
    raise exception 'La fecha del abono % es anterior al otorgamiento del prestamo %', to_char(p_fecha, 'DD/MM/YYYY'),
      p.referenciaprestamo;
  end if;
  if p_fecha < p.fechaultimopago then
    raise exception 'La fecha del abono % es anterior al ultimo abono del prestamo %', to_char(p_fecha, 'DD/MM/YYYY'),
      p.referenciaprestamo;
  end if;
  if p_fecha > current_date then
    raise exception 'La fecha del abono % es posterior al dia de hoy', to_char(p_fecha, 'DD/MM/YYYY');
  end if;
  return p.referenciaprestamo;
end;
$$;

-- After payments, the loans given at once: a row paid whole (capital,
-- interest and arrears) gets status "LIQ", with the VAT of the interest it
-- kept; the balance is the amount less the capital paid, the loan takes
-- the date as its last payment and is "LIQ" when its balance reaches 0.
-- Answers each loan's balance. Generic plans, as abonapagos. Most
-- payments settle no instalment: they are looked for first, as an update
-- prepares the instalments' generated columns and indexes even when it
-- writes no row.
create or replace function cierraabonos(p_prestamos bigint[], p_fecha date)
returns table (prestamoid bigint, saldo numeric)
language plpgsql set plan_cache_mode = force_generic_plan as $$
#variable_conflict use_column
begin
  if exists (select 1 from amortizaciones a
              where a.prestamoid = any(p_prestamos) and a.claveestadocredito <> 'LIQ'
                and a.abonopagado = a.importeamortizacion and a.interespagado = a.interesnormal
                and round(a.moratoriodevengado, 2) <= a.moratoriopagado) then
    update amortizaciones a set claveestadocredito = 'LIQ',
           iva = round(a.interesnormal * tasaivaprestamo(p.tipoprestamoid), 2),
           totalpago = a.importeamortizacion + a.interesnormal
                       + round(a.interesnormal * tasaivaprestamo(p.tipoprestamoid), 2)
      from prestamos p
     where p.prestamoid = any(p_prestamos) and a.prestamoid = p.prestamoid and a.claveestadocredito <> 'LIQ'
       and a.abonopagado = a.importeamortizacion and a.interespagado = a.interesnormal
       and round(a.moratoriodevengado, 2) <= a.moratoriopagado;
  end if;
  return query
  with saldo as (
    select q.prestamoid, q.montoprestamo - coalesce((select sum(a.abonopagado) from amortizaciones a
                                                      where a.prestamoid = q.prestamoid), 0) as saldo
      from prestamos q where q.prestamoid = any(p_prestamos)),
  cerrado as (
    update prestamos p
       set saldoprestamo = s.saldo, fechaultimopago = p_fecha,
           claveestadocredito = case when s.saldo = 0 then 'LIQ' else p.claveestadocredito end
      from saldo s
     where p.prestamoid = s.prestamoid
       and (p.saldoprestamo, p.fechaultimopago, p.claveestadocredito)
           is distinct from (s.saldo, p_fecha, case when s.saldo = 0 then 'LIQ' else p.claveestadocredito end))
  select s.prestamoid, s.saldo from saldo s;
end;
$$;

-- cierraabonos for one loan. Answers its balance.
create or replace function cierraabono(p_prestamoid bigint, p_fecha date) returns numeric
language plpgsql as $$
begin
  return (select c.saldo from cierraabonos(array[p_prestamoid], p_fecha) c);
end;
$$;

-- Rule: payments' capital, interest and arrears, one payment a loan, each
-- applied in one pass over the instalments its loan owes on the date, each
-- in its own order: arrears of the instalments due, oldest first, then
-- their ordinary interest, oldest first; capital overdue oldest first, then
-- the latest instalments not yet due (a prepayment shortens the loan, and
-- the interest of an instalment it pays off is no longer owed). Before an
-- overdue instalment's capital goes down, the arrears of the stretch since
-- its last capital payment are added to what it has accrued, so the
-- arrears follow the capital pending each day (moratoriocuota). The
-- amounts are without VAT (the receipt carries the VAT on a line of its
-- own). Capital does not change what is owed of interest or arrears on the
-- date, so all three are worked from the same reading, in capital's order:
-- only instalments due owe interest or arrears, and they come first in it,
-- by number. What a loan does not owe is not applied: the caller checks
-- its payments against what it answers, what each loan took of capital,
-- interest and arrears, and closes them (cierraabonos). Its plans are
-- generic, so a teller's payment of one loan is not planned again for the
-- arrays of every call, which costs more than running it.
create or replace function abonapagos(p_prestamos bigint[], p_capitales numeric[], p_intereses numeric[],
                                      p_moratorios numeric[], p_fecha date)
returns table (prestamoid bigint, capital numeric, interes numeric, moratorio numeric)
language plpgsql set plan_cache_mode = force_generic_plan as $$
#variable_conflict use_column
begin
  return query
  with pago as (
    select x.prestamoid, round(x.capital, 2) as capital, round(x.interes, 2) as interes,
           round(x.moratorio, 2) as moratorio
      from unnest(p_prestamos, p_capitales, p_intereses, p_moratorios) x(prestamoid, capital, interes, moratorio)),
  cuota as (
    select x.prestamoid, c.amortizacionid, c.vencida, c.capital,
           least(c.capital, greatest(x.capital - (sum(c.capital) over porcapital - c.capital), 0)) as capitalpagado,
           least(c.moratorio, greatest(x.moratorio - (sum(c.moratorio) over porcapital - c.moratorio), 0))
             as moratoriopagado,
           least(c.interes, greatest(x.interes - (sum(c.interes) over porcapital - c.interes), 0)) as interespagado
      from pago x
     cross join lateral cuotasadeudadas(x.prestamoid, p_fecha) c
    window porcapital as (partition by x.prestamoid
                          order by c.vencida desc, case when c.vencida then c.numamortizacion
                                                        else -c.numamortizacion end rows unbounded preceding)),
  aplicado as (
    update amortizaciones a
       set moratoriodevengado = a.moratoriodevengado
             + case when x.capitalpagado > 0 and a.fechadepago < p_fecha
                    then moratoriocapitaldias((a.importeamortizacion - a.abonopagado)
                                              * (p_fecha - coalesce(a.moratoriodesde, a.fechadepago)), p.tasa_moratoria)
                    else 0 end,
           moratoriodesde = case when x.capitalpagado > 0 and a.fechadepago < p_fecha then p_fecha
                                 else a.moratoriodesde end,
           abonopagado = a.abonopagado + x.capitalpagado,
           interesnormal = case when x.capitalpagado > 0 and not x.vencida and x.capitalpagado = x.capital
                                then a.interespagado else a.interesnormal end,
           moratoriopagado = a.moratoriopagado + x.moratoriopagado,
           interespagado = a.interespagado + x.interespagado,
           ultimoabono = p_fecha
      from cuota x, prestamos p
     where a.amortizacionid = x.amortizacionid and p.prestamoid = a.prestamoid
       and (x.capitalpagado > 0 or x.moratoriopagado > 0 or x.interespagado > 0)
    returning x.prestamoid, x.capitalpagado, x.moratoriopagado, x.interespagado)
  select x.prestamoid, coalesce(sum(c.capitalpagado), 0), coalesce(sum(c.interespagado), 0),
         coalesce(sum(c.moratoriopagado), 0)
    from pago x left join aplicado c on c.prestamoid = x.prestamoid
   group by x.prestamoid;
end;
$$;

-- Rule: a payment of one loan by abonapagos's rule, under the loan's lock
-- and on a date it allows (prestamoaabonar). More than is owed of any of
-- capital, interest or arrears is refused; 0 of all changes nothing but the
-- last payment date. Answers the new balance.
create or replace function abonapago(p_prestamoid bigint, p_capital numeric, p_interes numeric,
                                     p_moratorio numeric, p_fecha date)
returns numeric
language plpgsql as $$
declare
  referencia text;
  pagado record;
  revisado boolean;
begin
  revisado := exigemonto(p_capital, 'El importe del abono debe ser de al menos un centavo')
              and exigemonto(p_interes, 'El interes del abono es incorrecto')
              and exigemonto(p_moratorio, 'El interes moratorio del abono es incorrecto');
  referencia := prestamoaabonar(p_prestamoid, p_fecha);
  select * into pagado
    from abonapagos(array[p_prestamoid], array[p_capital], array[p_interes], array[p_moratorio], p_fecha);
  if round(p_capital, 2) > pagado.capital then
    raise exception 'El abono excede el adeudo del prestamo %', referencia;
  end if;
  if round(p_moratorio, 2) > pagado.moratorio then
    raise exception 'El interes moratorio del abono excede lo que adeuda el prestamo %', referencia;
  end if;
  if round(p_interes, 2) > pagado.interes then
    raise exception 'El interes del abono excede lo que adeuda el prestamo %', referencia;
  end if;
  return cierraabono(p_prestamoid, p_fecha);
end;
$$;

-- Applies capital alone on a date, by abonapago's rule: a capital under a
-- cent, or more than the loan owes, is refused. Answers the new balance.
create or replace function abonacapital(p_prestamoid bigint, p_capital numeric, p_fecha date) returns numeric
language plpgsql as $$
begin
  if p_capital is null or p_capital = 'NaN'::numeric or p_capital < 0.01 then
    raise exception 'El importe del abono debe ser de al menos un centavo';
  end if;
  return abonapago(p_prestamoid, p_capital, 0, 0, p_fecha);
end;
$$;

-- Applies a whole payment on a date in the payment order: arrears and their
-- VAT, then interest and its VAT, of the instalments due, oldest first; then
-- capital (abonacapital). Where a payment covers part of a charge with its
-- VAT, the charge takes round(part / (1 + VAT rate), 2). Answers the new
-- balance.
create or replace function aplicaabono(p_prestamoid bigint, p_monto numeric, p_fecha date) returns numeric
language plpgsql as $$
declare
  c record;
  resto numeric := round(p_monto, 2);
  tiva numeric;
  paga numeric;
  base numeric;
  cargo numeric;
  coniva numeric;
begin
  perform exigemonto(p_monto, 'El importe del abono es incorrecto');
  perform prestamoaabonar(p_prestamoid, p_fecha);
  tiva := tasaivadeprestamo(p_prestamoid);
  -- Arrears with their VAT (phase 1), then interest with its VAT (phase 2).
  for fase in 1 .. 2 loop
    for c in select * from cuotasadeudadas(p_prestamoid, p_fecha) where vencida loop
      exit when resto <= 0;
      cargo := case fase when 1 then c.moratorio else c.interes end;
      coniva := cargo + case fase when 1 then c.ivamoratorio else c.ivainteres end;
      paga := least(resto, coniva);
      base := case when paga = coniva then cargo else round(paga / (1 + tiva), 2) end;
      update amortizaciones set moratoriopagado = moratoriopagado + case fase when 1 then base else 0 end,
             interespagado = interespagado + case fase when 2 then base else 0 end, ultimoabono = p_fecha
       where amortizacionid = c.amortizacionid and paga > 0;
      resto := resto - paga;
    end loop;
  end loop;
  if resto > 0 then
    return abonacapital(p_prestamoid, resto, p_fecha);
  end if;
  return cierraabono(p_prestamoid, p_fecha);
end;
$$;

-- Rule: arrears are income only when collected (no accrual books them), so
-- what a waiver forgives of them was never in the books: its voucher
-- records it in the loan type's memorandum pair alone (class "6.- Orden").
-- A pair of real accounts would move them by money that never entered
-- them: the accrued-interest receivable the loans share, the arrears
-- income.
create or replace function exigecondonacionenorden(p_prestamoid bigint) returns void
language plpgsql stable as $$
declare
  t tipoprestamo;
begin
  select k.* into t from prestamos p join tipoprestamo k on k.tipoprestamoid = p.tipoprestamoid
   where p.prestamoid = p_prestamoid;
  if exists (select 1 from unnest(array[t.cuentaintmoradevnocobres, t.cuentaintmoranocobact]) a (cuenta)
              where not exists (select 1 from catalogo_ctas c where c.cuentaid = a.cuenta and c.identificacion = '5'))
  then
    raise exception 'El tipo de prestamo % registra los moratorios condonados fuera de cuentas de orden (%, %)',
      rtrim(t.tipoprestamoid), coalesce(rtrim(t.cuentaintmoradevnocobres), ''),
      coalesce(rtrim(t.cuentaintmoranocobact), '');
  end if;
end;
$$;

-- Rule: interest and arrears a discount waives are no longer owed: they
-- settle the loan's instalments due on the date, arrears first and then
-- ordinary interest, each oldest first, as paid by the waiver (the cash
-- paid is the payment's row; the waiver, its voucher's memorandum lines).
-- Every path that waives (the counter's bonus and discounts, the group
-- folio's bonus) settles through here, after its cash is applied. More
-- than the loan still owes of either is refused. The caller holds the
-- loan's lock. Answers the balance (cierraabono).
create or replace function condonaadeudo(p_prestamoid bigint, p_normal numeric, p_moratorio numeric,
                                         p_fecha date) returns numeric
language plpgsql as $$
declare
  c record;
  moratorio numeric := round(p_moratorio, 2);
  normal numeric := round(p_normal, 2);
  moratoriocuota numeric;
  normalcuota numeric;
begin
  if moratorio > 0 then
    perform exigecondonacionenorden(p_prestamoid);
  end if;
  for c in select * from cuotasadeudadas(p_prestamoid, p_fecha) where vencida loop
    exit when moratorio <= 0 and normal <= 0;
    moratoriocuota := least(moratorio, c.moratorio);
    normalcuota := least(normal, c.interes);
    update amortizaciones set moratoriopagado = moratoriopagado + moratoriocuota,
           interespagado = interespagado + normalcuota
     where amortizacionid = c.amortizacionid and moratoriocuota + normalcuota > 0;
    moratorio := moratorio - moratoriocuota;
    normal := normal - normalcuota;
  end loop;
  if moratorio > 0 then
    raise exception 'La bonificacion excede el interes moratorio del prestamo %',
      (select p.referenciaprestamo from prestamos p where p.prestamoid = p_prestamoid);
  elsif normal > 0 then
    raise exception 'La bonificacion excede el interes del prestamo %',
      (select p.referenciaprestamo from prestamos p where p.prestamoid = p_prestamoid);
  end if;
  return cierraabono(p_prestamoid, p_fecha);
end;
$$;

-- Rule: the loan's payment order, whatever path posts the payment:
-- collection charges with their VAT, then arrears, then ordinary interest
-- (each with its VAT, which the VAT rule holds to them), then capital. A
-- payment of arrears, interest or capital while something before it is
-- owed on the calculation date breaks it. What is owed is the caller's
-- reading of the dues (p_debeinteres, p_debemoratorio: what the loan owes
-- less what the payment's discounts waive) and the collection charges the
-- instalments due owe after the authorisation's discount, less what the
-- same posting pays of them (p_cobranza, VAT included). A payment of the
-- first whole instalments (amortizacionesenteras) pays each instalment's
-- interest before its capital, and keeps the order. The break as the
-- Spanish message that refuses it, naming what is left owing; null when
-- the order holds.
create or replace function faltaordenpago(p_prestamoid bigint, p_capital numeric, p_normal numeric,
                                          p_moratorio numeric, p_iva numeric, p_cobranza numeric,
                                          p_debeinteres numeric, p_debemoratorio numeric,
                                          p_autorizacion bigint default null) returns text
language plpgsql stable as $$
declare
  paga constant text := case when p_capital > 0 then 'capital' when p_normal > 0 then 'interes'
                             else 'interes moratorio' end;
  cobranza numeric;
  moratorio constant numeric := p_debemoratorio - p_moratorio;
  interes constant numeric := p_debeinteres - p_normal;
  referencia text;
begin
  if p_capital <= 0 and p_normal <= 0 and p_moratorio <= 0 then
    return null;
  end if;
  select b.cobranza + b.ivacobranza - coalesce(p_cobranza, 0) into cobranza
    from descuentosabono(p_prestamoid, p_autorizacion, 0) d
   cross join verificacobranza(p_prestamoid, d.cobranza) b;
  if cobranza <= 0 and (moratorio <= 0 or p_capital <= 0 and p_normal <= 0)
     and (interes <= 0 or p_capital <= 0) then
    return null;
  end if;
  select rtrim(p.referenciaprestamo) into referencia from prestamos p where p.prestamoid = p_prestamoid;
  if cobranza > 0 then
    return format('El pago del prestamo %s abona %s con %s de gastos de cobranza pendientes', referencia, paga,
                  importetexto(cobranza));
  elsif amortizacionesenteras(p_prestamoid, p_normal, p_moratorio, p_iva) then
    return null;
  elsif moratorio > 0 and (p_capital > 0 or p_normal > 0) then
    return format('El pago del prestamo %s abona %s con %s de interes moratorio pendiente', referencia, paga,
                  importetexto(moratorio));
  end if;
  return format('El pago del prestamo %s abona capital con %s de interes pendiente', referencia,
                importetexto(interes));
end;
$$;

-- Capital applied alone would lower a balance with no receipt, payment row
-- or voucher: only the receipt's posting applies a payment now.
drop function if exists spabonoprestamo(bigint, numeric, text);
drop function if exists spabonoprestamo(bigint, numeric);

-- Rule: an over-loan: the new loan (already stored, by its reference)
-- settles the old one on the session user's calculation date, the date
-- every payment's dues are read on (never a date the caller names, whose
-- dues could be an earlier day's, before arrears ran). The balance,
-- interest, arrears and VAT given are paid into the old loan in the payment
-- order; they must settle it whole, each the server's figure (the old
-- loan's balance and its dues on the date), else nothing is done, and may
-- not exceed the new loan's amount.
-- The old loan ends "LIQ" and the new one records where it comes from. One
-- voucher of the session's series posts it through the session's till, as a
-- payment of the old loan and a disbursement of the new one that leave the
-- cash as it was: cash debited and the old loan's asset, interest, arrears
-- and VAT accounts credited as every collection credits them
-- (asientopagoprestamo); the new loan's asset debited and cash
-- credited, so the new loan counts as paid out by what settled the old.
drop function if exists sobreprestamo(text, numeric, numeric, numeric, numeric, text, text, text, text);
drop function if exists sobreprestamo(text, numeric, numeric, numeric, numeric, text, text);
create or replace function sobreprestamo(p_referencia text, p_saldo numeric, p_interes numeric, p_moratorio numeric,
                                         p_iva numeric, p_nuevareferencia text)
returns numeric
language plpgsql as $$
declare
  u parametros;
  viejo prestamos;
  nuevo prestamos;
  tv tipoprestamo;
  tn tipoprestamo;
  total numeric;
  concepto text;
  poliza bigint;
  pago record;
  adeudo record;
  fecha constant date := fechacalculode();
begin
  perform exigemodulo('0401', '0310');
  perform exigemonto(p_saldo, 'El saldo del prestamo es incorrecto');
  perform exigemonto(p_interes, 'El interes del prestamo es incorrecto');
  perform exigemonto(p_moratorio, 'El interes moratorio del prestamo es incorrecto');
  perform exigemonto(p_iva, 'El iva del prestamo es incorrecto');
  u := cajeroinversion();
  select * into viejo from prestamos where referenciaprestamo = p_referencia;
  perform exigefila(found, 'el prestamo', p_referencia);
  select * into nuevo from prestamos where referenciaprestamo = p_nuevareferencia and referenciaprestamo <> p_referencia;
  perform exigefila(found, 'el prestamo', p_nuevareferencia);
  -- The voucher's number first, then the loans by id: the order every
  -- posting keeps (a receipt holds its counters before its loans).
  concepto := 'Sobreprestamo ' || p_nuevareferencia || ' liquida ' || p_referencia;
  poliza := polizaautomatica(u.serieuser, current_date, concepto);
  perform 1 from prestamos where prestamoid in (viejo.prestamoid, nuevo.prestamoid) order by prestamoid for update;
  select * into viejo from prestamos where prestamoid = viejo.prestamoid;
  perform exigeprestamoencartera(viejo, 'sobreprestamo');
  total := round(p_saldo, 2) + round(p_interes, 2) + round(p_moratorio, 2) + round(p_iva, 2);
  if total > nuevo.montoprestamo then
    raise exception 'El sobre-prestamo de % no alcanza a liquidar el prestamo % que adeuda %',
      importetexto(nuevo.montoprestamo), p_referencia, importetexto(total);
  end if;
  if round(p_saldo, 2) <> viejo.saldoprestamo then
    raise exception 'El sobre-prestamo no liquida el prestamo %', p_referencia;
  end if;
  select * into adeudo from calculopagoprestamo(viejo.prestamoid, fecha);
  select x.nombre, x.enviado, x.servidor into pago
    from (values (1, 'interes', round(p_interes, 2), adeudo.interes),
                 (2, 'interes moratorio', round(p_moratorio, 2), adeudo.moratorio),
                 (3, 'IVA', round(p_iva, 2), adeudo.iva)) x(n, nombre, enviado, servidor)
   where x.enviado <> x.servidor order by x.n limit 1;
  if found then
    raise exception 'El sobre-prestamo paga % de % del prestamo % y el servidor calcula %', importetexto(pago.enviado),
      pago.nombre, p_referencia, importetexto(pago.servidor);
  end if;
  update prestamos set referenciaprestamoorigen = p_referencia, essobreprestamo = 1
   where prestamoid = nuevo.prestamoid;
  select * into tv from tipoprestamo where tipoprestamoid = viejo.tipoprestamoid;
  select * into tn from tipoprestamo where tipoprestamoid = nuevo.tipoprestamoid;
  select viejo.prestamoid as prestamoid, round(p_saldo, 2) as capital, round(p_interes, 2) as intnormal,
         round(p_moratorio, 2) as intmoratorio, round(p_iva, 2) as iva
    into pago;
  perform lineaspolizaautomatica(poliza, array_agg(x.cuentaid order by x.orden), array_agg(x.debe order by x.orden),
                                 array_agg(x.haber order by x.orden), array_agg(x.descripcion order by x.orden),
                                 array_agg(x.prestamoid order by x.orden))
     from asientopagoprestamo(viejo.prestamoid, u.cuentacaja, pago.capital, pago.intnormal, pago.intmoratorio, pago.iva,
                              case when pago.intnormal > 0
                                   then interesporcobrar(tv.cuentaintnormalnocob, tv.cuentaintnormal,
                                                         viejo.prestamoid, pago.intnormal)
                                   else 0 end,
                              concepto, concepto) x;
  perform lineapolizaautomatica(poliza, tn.cuentaactivo, total, 0, concepto, null, nuevo.prestamoid);
  perform lineapolizaautomatica(poliza, u.cuentacaja, 0, total, concepto);
  perform exigepolizacuadrada(poliza);
  perform registrapagoprestamo(poliza, u.serieuser, nuevo.prestamoid, pago, 'S', fecha);
  if aplicaabono(viejo.prestamoid, total, fecha) <> 0 then
    raise exception 'El sobre-prestamo no liquida el prestamo %', p_referencia;
  end if;
  return 0;
end;
$$;

-- What an account holds today on its natural side, as the trial balance of
-- the year so far gives it (0 for no account).
create or replace function saldocuentaalafecha(p_cuentaid text) returns numeric
language sql stable as $$
  select coalesce((select saldofinalbalanza(b)
                     from balanzaperiodos(esquemapolizas(), p_cuentaid, p_cuentaid,
                                          extract(year from current_date)::integer, 1, 13) b
                    where btrim(p_cuentaid) <> '' and b.cuentaid = p_cuentaid::bpchar), 0);
$$;

-- Holds the counters polizadeprestamo draws from (the caller's series,
-- today), for a posting to take before it locks its loan: the order every
-- posting keeps. A caller with no series holds none.
create or replace function apartapolizadeprestamo() returns void
language sql as $$
  select apartanumerospoliza(btrim(u.serieuser), current_date)
    from parametros u where u.usuarioid = session_user::text and btrim(coalesce(u.serieuser, '')) <> '';
$$;

-- A voucher of the caller's series dated today with the lines given, each
-- (account, debit, credit), leaving out lines of nothing; none is written
-- when every line is of nothing. Answers the voucher, or null.
create or replace function polizadeprestamo(p_prestamoid bigint, p_concepto text, p_lineas text[],
                                            p_debes numeric[], p_haberes numeric[])
returns bigint
language plpgsql as $$
declare
  poliza bigint;
begin
  if not exists (select 1 from unnest(p_debes, p_haberes) x(debe, haber) where x.debe > 0 or x.haber > 0) then
    return null;
  end if;
  poliza := polizaautomatica(seriedelusuario(), current_date, p_concepto);
  perform lineapolizaautomatica(poliza, x.cuenta, x.debe, x.haber, p_concepto, null, p_prestamoid)
     from unnest(p_lineas, p_debes, p_haberes) with ordinality x(cuenta, debe, haber, n)
    where x.debe > 0 or x.haber > 0
    order by x.n;
  perform exigepolizacuadrada(poliza);
  return poliza;
end;
$$;

-- Rule: a loan is in the portfolio from its payout (cash, cheque or an
-- over-loan: what its asset account received for it, sumaactivoprestamo);
-- a payment, a type change or a write-off moves only a loan there, or it
-- would post out of the portfolio what never went in. A type that keeps no portfolio
-- account posts nothing from one, whatever it does. The caller holds the
-- loan's lock.
create or replace function prestamoencartera(p prestamos) returns boolean
language plpgsql stable as $$
begin
  return not exists (select 1 from tipoprestamo t
                      where t.tipoprestamoid = p.tipoprestamoid and btrim(t.cuentaactivo) <> '')
         or (select s.suma from sumaactivoprestamo(p.referenciaprestamo) s) > 0;
end;
$$;

create or replace function exigeprestamoencartera(p prestamos, p_operacion text) returns void
language plpgsql stable as $$
begin
  if not prestamoencartera(p) then
    raise exception 'El prestamo % no se ha entregado: no esta en la cartera, no admite %',
      rtrim(p.referenciaprestamo), p_operacion;
  end if;
end;
$$;

-- Moves a loan to another type, when it still has the type the caller saw
-- and the new type exists and is active, and the loan keeps the new type's
-- limits (guarantors included). Only the type change dialog's key allows
-- it: the loan window's does not.
-- Rule: one voucher moves the loan's capital outstanding from the old
-- type's portfolio account to the new one's, and the interest accrued and
-- not collected from the old type's receivable to the new one's, so later
-- collections credit the accounts that hold them. Where both types use the
-- same account nothing moves.
create or replace function cambiartipo(p_prestamoid bigint, p_tipoactual text, p_tiponuevo text) returns integer
language plpgsql as $$
declare
  p prestamos;
  viejo tipoprestamo;
  nuevo tipoprestamo;
  interes numeric;
  poliza bigint;
begin
  perform exigemodulo('CAMBIATIPO');
  select * into nuevo from tipoprestamo t where t.tipoprestamoid = p_tiponuevo::bpchar and t.estatus = 1;
  if not found then
    raise exception 'El tipo de prestamo % no existe o ya no se encuentra activo', p_tiponuevo;
  end if;
  perform apartapolizadeprestamo();
  select * into p from prestamos where prestamoid = p_prestamoid and tipoprestamoid = p_tipoactual::bpchar
     for update;
  perform exigefila(found, 'el prestamo con el tipo', p_tipoactual);
  perform exigeprestamoencartera(p, 'cambio de tipo');
  -- A written-off loan is out of every portfolio account: none to move.
  if exists (select 1 from castigos c where c.prestamoid = p_prestamoid) then
    raise exception 'El prestamo % esta castigado: no se le cambia el tipo', rtrim(p.referenciaprestamo);
  end if;
  select * into viejo from tipoprestamo where tipoprestamoid = p.tipoprestamoid;
  interes := interesdevengadoporcobrar(viejo, p_prestamoid);
  update prestamos set tipoprestamoid = nuevo.tipoprestamoid where prestamoid = p_prestamoid;
  perform exigelimitesprestamo(p_prestamoid, true);
  select polizadeprestamo(p_prestamoid, 'Cambio de tipo ' || rtrim(p.referenciaprestamo),
                          array[nuevo.cuentaactivo, viejo.cuentaactivo,
                                nuevo.cuentaintnormalnocob, viejo.cuentaintnormalnocob],
                          array[x.capital, 0, x.interes, 0], array[0, x.capital, 0, x.interes])
    into poliza
    from (select case when rtrim(viejo.cuentaactivo) <> rtrim(nuevo.cuentaactivo) then p.saldoprestamo else 0 end,
                 case when rtrim(viejo.cuentaintnormalnocob) <> rtrim(nuevo.cuentaintnormalnocob) then interes else 0
                 end) x(capital, interes);
  if poliza is not null then
    insert into cambiotipo (polizaid, prestamoid, tipoanterior, tiponuevo)
    values (poliza, p_prestamoid, viejo.tipoprestamoid, nuevo.tipoprestamoid);
  end if;
  return 1;
end;
$$;

-- Writes a loan off on the session's calculation date, in the session's
-- name (never a date or user the caller names): records the capital
-- outstanding and the interest and arrears due, and marks the loan "CAS". A
-- loan settled or already written off is refused.
-- Rule: the capital outstanding leaves the type's portfolio account
-- against its credit-risk reserve (cuentariesgocred) as far as the
-- reserve's balance today covers it, the rest against the period's reserve
-- expense (cuentariesgocredres); the interest accrued and not collected
-- leaves its receivable against the income it was accrued to
-- (cuentaintdevnocobres). One voucher.
drop function if exists castigoprestamo(bigint, text);
create or replace function castigoprestamo(p_prestamoid bigint) returns numeric
language plpgsql as $$
declare
  p prestamos;
  t tipoprestamo;
  d record;
  fecha constant date := fechacalculode();
  reserva numeric;
  interes numeric;
begin
  perform exigemodulo('CASTIGO');
  perform apartapolizadeprestamo();
  select * into p from prestamos where prestamoid = p_prestamoid for update;
  perform exigefila(found, 'el prestamo', p_prestamoid::text);
  if p.saldoprestamo = 0 or p.claveestadocredito = 'CAS' then
    raise exception 'El prestamo % no tiene saldo que castigar', p.referenciaprestamo;
  end if;
  perform exigeprestamoencartera(p, 'castigo');
  select * into t from tipoprestamo where tipoprestamoid = p.tipoprestamoid;
  select * into d from calculopagoprestamo(p_prestamoid, fecha);
  reserva := least(greatest(saldocuentaalafecha(t.cuentariesgocred), 0), p.saldoprestamo);
  interes := interesdevengadoporcobrar(t, p_prestamoid);
  insert into castigos (prestamoid, fecha, capital, interes, moratorio, usuarioid, polizaid)
  values (p_prestamoid, fecha, p.saldoprestamo, d.interes, d.moratorio, session_user,
          polizadeprestamo(p_prestamoid, 'Castigo ' || rtrim(p.referenciaprestamo),
                           array[t.cuentariesgocred, t.cuentariesgocredres, t.cuentaactivo,
                                 t.cuentaintdevnocobres, t.cuentaintnormalnocob],
                           array[reserva, p.saldoprestamo - reserva, 0, interes, 0],
                           array[0, 0, p.saldoprestamo, 0, interes]));
  update prestamos set claveestadocredito = 'CAS' where prestamoid = p_prestamoid;
  return p.saldoprestamo;
end;
$$;

-- The savings a loan type asks the member to keep, as a percentage of the
-- loan; 0 when the company does not apply reciprocity.
create or replace function tasareciprocidad(p_prestamoid bigint) returns numeric
language sql stable as $$
  select coalesce((select t.reciprocidad from prestamos p join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid
                    where p.prestamoid = p_prestamoid
                      and exists (select 1 from empresa e where e.empresaid = 1 and e.aplicareciprocidad = 'S')),
                  0);
$$;

-- The reciprocity the loan asks for now: round(balance x rate / 100, 2).
create or replace function reciprocidadactual(p_prestamoid bigint) returns numeric
language sql stable as $$
  select coalesce((select round(p.saldoprestamo * tasareciprocidad(p.prestamoid) / 100, 2)
                     from prestamos p where p.prestamoid = p_prestamoid), 0);
$$;

-- The bonus for paying on time: when the company grants it and nothing is
-- overdue on the caller's calculation date (the date the dues use), the
-- company's percentage of the interest of the next instalment, rounded to
-- cents; else 0.
create or replace function spsbonifica(p_prestamoid bigint) returns numeric
language sql stable as $$
  select case
           when e.bonificaenpagopuntual = 1
                and not exists (select 1 from (select fechacalculode() as dia) f,
                                              lateral cuotasadeudadas(p_prestamoid, f.dia) c
                                 where c.fechadepago < f.dia)
           then coalesce((select round(c.interes_siguiente * e.porcentajebonifica / 100, 2)
                            from (select a.interesnormal - a.interespagado as interes_siguiente
                                    from amortizaciones a
                                   where a.prestamoid = p_prestamoid and a.interespagado < a.interesnormal
                                   order by a.numamortizacion limit 1) c), 0)
           else 0
         end
  from empresa e where e.empresaid = 1;
$$;

-- The text of a loan's promissory note; n numbers the note among the copies
-- printed.
create or replace function formatopagare(p_prestamoid bigint, p_numero integer) returns table (texto text)
language sql stable as $$
  select format(E'PAGARE No. %s-%s\n\nBueno por $ %s\n\n'
                'Debo y pagare incondicionalmente por este pagare a la orden de %s, la cantidad de '
                '$ %s (%s), en %s amortizaciones a partir del %s y a mas tardar el %s, con intereses '
                'ordinarios a la tasa anual de %s %% y moratorios a la tasa anual de %s %%.\n\n'
                'Suscriptor: %s %s %s',
                p.referenciaprestamo, p_numero, importetexto(p.montoprestamo),
                coalesce(e.nombrecaja, ''), importetexto(p.montoprestamo),
                cletra(p.montoprestamo), p.numero_de_amor, to_char(p.fecha_1er_pago, 'DD/MM/YYYY'),
                to_char(p.fecha_vencimiento, 'DD/MM/YYYY'), p.tasa_normal, p.tasa_moratoria,
                s.nombre, s.paterno, s.materno)
  from prestamos p
  join socio so on so.socioid = p.socioid
  join sujeto s on s.sujetoid = so.sujetoid
  left join empresa e on e.empresaid = 1
  where p.prestamoid = p_prestamoid;
$$;

-- Records one printing of a loan's document (1 contract, 2 promissory note,
-- 3 guarantors' form, 4 cash voucher) and answers how many times it has
-- been printed.
create or replace function spdocumentoimpreso(p_tipo integer, p_referencia text, p_documento integer)
returns integer
language plpgsql as $$
declare
  id bigint;
begin
  perform exigemodulo('0401');
  select prestamoid into id from prestamos where referenciaprestamo = p_referencia;
  perform exigefila(found, 'el prestamo', p_referencia);
  insert into documentoimpreso (prestamoid, documento, usuarioid) values (id, p_documento, session_user);
  return (select count(*) from documentoimpreso d where d.prestamoid = id and d.documento = p_documento);
end;
$$;

-- Rule: interest collected on a loan first settles its accrued-interest
-- receivable, max(accrued - collected before, 0) (devengaintereses), and
-- only the rest is income now, so accrual and collection recognise the
-- interest once; interest waived settles it the same way, and what it
-- settles leaves the accrued income (collected counts what was waived). A loan never accrued, a written-off loan (its write-off
-- took the receivable back out of income), or a type whose receivable is
-- its income account (or has none), takes it all to income here. Called
-- before the payment joins the loan's history; a set of payments not yet
-- in it names the interest its earlier ones collected (p_cobrado). What of
-- the interest goes to the receivable, by the type's receivable and income
-- accounts:
drop function if exists interesporcobrar(tipoprestamo, bigint, numeric);
drop function if exists interesporcobrar(text, text, bigint, numeric);
create or replace function interesporcobrar(p_cuentanocobrado text, p_cuentaingreso text, p_prestamoid bigint,
                                            p_interes numeric, p_cobrado numeric default 0)
returns numeric
language plpgsql stable as $$
declare
  porcobrar numeric := 0;
begin
  if btrim(p_cuentanocobrado) not in ('', btrim(p_cuentaingreso))
     and not exists (select 1 from castigos c where c.prestamoid = p_prestamoid) then
    select coalesce(sum(d.interes), 0)
           - (select coalesce(sum(g.interespagoprestamo + g.interescondonado), 0) from pagoprestamo g
               where g.prestamoid = p_prestamoid)
           - coalesce(p_cobrado, 0)
      into porcobrar
      from devengo d where d.tipo = 'P' and d.origenid = p_prestamoid;
    porcobrar := least(greatest(porcobrar, 0), p_interes);
  end if;
  return porcobrar;
end;
$$;

-- A collection's interest lines are every collection's voucher's
-- (asientopagoprestamo).
drop function if exists lineasinteresprestamo(bigint, tipoprestamo, bigint, numeric, text);

-- The interest accrued on a loan and not yet collected: its accruals less
-- the interest its payments collected, never below 0 (interesporcobrar's
-- figure with no cap). Nothing when the type keeps no receivable apart
-- from its income.
create or replace function interesdevengadoporcobrar(p_t tipoprestamo, p_prestamoid bigint) returns numeric
language sql stable as $$
  select interesporcobrar(p_t.cuentaintnormalnocob, p_t.cuentaintnormal, p_prestamoid, 99999999999.99);
$$;

-- Rule: capital collected on a loan leaves its type's portfolio account;
-- once the loan is written off the portfolio no longer holds it, and what
-- is recovered is income of the period, against the reserve's expense.
-- One row, as a set: the planner writes a set-returning SQL function into
-- the query that reads it, and a scalar one holding a sub-select ran as a
-- statement of its own for every payment.
do $$
begin
  if exists (select 1 from pg_proc f where f.oid = to_regprocedure('cuentacapitalcobrado(prestamos, tipoprestamo)')
                                       and not f.proretset) then
    drop function cuentacapitalcobrado(prestamos, tipoprestamo);
  end if;
end;
$$;
create or replace function cuentacapitalcobrado(p prestamos, t tipoprestamo) returns setof varchar
language sql stable as $$
  select case when exists (select 1 from castigos c where c.prestamoid = p.prestamoid) then t.cuentariesgocredres
              else t.cuentaactivo end;
$$;

-- Rule: the voucher lines of a collection on a loan, every path's (the
-- counter's receipt, the group payment, the import, the over-loan): cash
-- debited with capital, interest, arrears and VAT; capital credited to the
-- account that holds it (cuentacapitalcobrado: of a written-off loan, the
-- reserve's expense), interest to the accrued-interest receivable as far
-- as the caller found it accrued (p_porcobrar, interesporcobrar) and the
-- rest to income, arrears and VAT to the type's accounts; a written-off
-- type ("CAS") also moves the capital from its past-due accounts. A bonus
-- sends the arrears and interest it waived (p_bonomoratorio,
-- p_bononormal) to the memorandum and not-collected accounts, and the part
-- of the interest waived that was accrued and not yet collected
-- (p_bonoporcobrar, interesporcobrar) out of the receivable, back from the
-- accrued income it was taken to. Capital only when it is at least a
-- cent. In order, the cash line first; SQL, so a set of payments reads it
-- inline.
drop function if exists asientopagoprestamo(bigint, text, numeric, numeric, numeric, numeric, numeric, text, text,
                                            numeric, numeric);
create or replace function asientopagoprestamo(p_prestamoid bigint, p_cuentacaja text, p_capital numeric,
                                               p_interes numeric, p_moratorio numeric, p_iva numeric,
                                               p_porcobrar numeric, p_concepto text, p_descripcion text,
                                               p_bonomoratorio numeric default 0, p_bononormal numeric default 0,
                                               p_bonoporcobrar numeric default 0)
returns table (orden integer, cuentaid text, debe numeric, haber numeric, descripcion text, prestamoid bigint)
language sql stable as $$
  select x.n, x.cuenta, x.debe, x.haber, x.descripcion, x.prestamo
    from prestamos p
    join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid
   cross join lateral (values
     (1, p_cuentacaja::text, p_capital + p_interes + p_moratorio + p_iva, 0::numeric, p_concepto, null::bigint, true),
     (2, (select c from cuentacapitalcobrado(p, t) c), 0, p_capital, p_concepto, p.prestamoid, p_capital > 0),
     (3, t.cuentaintnormalnocob, 0, p_porcobrar, p_descripcion, p.prestamoid, p_porcobrar > 0),
     (4, t.cuentaintnormal, 0, p_interes - p_porcobrar, p_descripcion, p.prestamoid, p_interes > p_porcobrar),
     (5, t.cuentaintmora, 0, p_moratorio, p_descripcion, p.prestamoid, p_moratorio > 0),
     (6, t.cuentaiva, 0, p_iva, p_descripcion, p.prestamoid, p_iva > 0),
     (7, t.cuentaintnormalvencida, 0, p_capital, p_concepto, p.prestamoid, t.tipoprestamoid = 'CAS' and p_capital > 0),
     (8, t.cuentaactivovencida, p_capital, 0, p_concepto, p.prestamoid, t.tipoprestamoid = 'CAS' and p_capital > 0),
     (9, t.cuentaintmoradevnocobres, p_bonomoratorio, 0, p_descripcion, p.prestamoid, p_bonomoratorio <> 0),
     (10, t.cuentaintmoranocobact, 0, p_bonomoratorio, p_descripcion, p.prestamoid, p_bonomoratorio <> 0),
     (11, t.ordendeudornormalbonificado, p_bononormal, 0, p_descripcion, p.prestamoid, p_bononormal <> 0),
     (12, t.ordenacredornormalbonificado, 0, p_bononormal, p_descripcion, p.prestamoid, p_bononormal <> 0),
     (13, t.cuentaintdevnocobres, p_bonoporcobrar, 0, p_descripcion, p.prestamoid, p_bonoporcobrar > 0),
     (14, t.cuentaintnormalnocob, 0, p_bonoporcobrar, p_descripcion, p.prestamoid, p_bonoporcobrar > 0))
     as x(n, cuenta, debe, haber, descripcion, prestamo, lleva)
   where p.prestamoid = p_prestamoid and x.lleva;
$$;
