-- The deposit-taking summary: every deposit a branch holds for its members
-- at a date, with the month's figures the regulator asks for.

do $$
begin
  if to_regtype('filacaptacion') is null then
    create type filacaptacion as (
      sucursal text, tipodeposito text, clavesocio text, nombresocio text, numero bigint, fechadeposito date,
      fechavencimiento date, tasa numeric, plazo integer, monto numeric, dias integer, periodopago integer,
      interesmes numeric, interesdevengado numeric, saldocierre numeric, saldopromedio numeric);
  end if;
end;
$$;

-- The deposits of a branch at a date, 16 columns: branch code, kind of
-- deposit, member key, member name, note or contract number, deposit date,
-- maturity, annual rate, term days, amount, days to maturity, interest
-- payment period (days), interest of the month, interest accrued and not
-- paid, balance and average daily balance. The month runs from its first
-- day to the date. Rules:
--   term investments held at the date (their deposit posted on or before
--   it, capital not yet paid out by a payout movement): amount = capital;
--   interest accrues daily from the day the deposit posted up to maturity,
--   capital x rate x days / 36000; accrued
--   not paid on a day = what accrued up to it less the interest paid out
--   up to it (never below 0); the interest is paid at maturity, so its
--   period is the term;
--   savings a member holds without a contract in force (with p_ahorros):
--   one row per member and type that keeps a balance, number 0, deposited
--   on its first movement, no maturity or term, at the type's rate, counted as a contract's savings are (a
--   zero balance at the date gives no row);
--   savings contracts in force at the date (with p_ahorros; their status
--   then, from their status changes): amount = the member's
--   balance of the contract's product (what its standing cash lines paid
--   in less what they took out), held once: on the member's earliest
--   contract of the product in force, any other showing 0; and its interest, balance x rate / 36000
--   a day at the contract's rate (the product's when it has none), is
--   credited to the member's account, so none is owed apart from it;
--   interest of the month = what accrued on the month's days up to the
--   date, paid or not; balance = amount + accrued not paid at the date;
--   average daily balance = the sum of each day's (capital + accrued not
--   paid) over the month's days up to the date, divided by their number.
-- Money rounded half-up to cents once. Investments first, then savings,
-- each by member key (byte order) and number.
create or replace function captacionesquema(p_esquema text, p_sucursal text, p_fecha date, p_ahorros boolean)
returns setof filacaptacion
language plpgsql stable as $$
begin
  return query execute format($q$
    with dias as (
      select d::date as dia from generate_series(date_trunc('month', $1)::date, $1, interval '1 day') d
    ), inversiones as (
      select i.inversionid, i.referenciainversion, s.clavesocioint, btrim(concat_ws(' ', j.nombre, j.paterno,
             j.materno)) as nombre, t.desctipoinversion, i.fechainversion, i.fechavencimiento,
             i.tasainteresnormalinversion as tasa, i.depositoinversion as capital, d.fecha as depositada,
             (select min(m.fecha) from %1$I.movinversion m
               where m.inversionid = i.inversionid and m.retiro > 0 and m.capital > 0 and m.estatus = 'A') as pagada
        from %1$I.inversion i
        join %1$I.socio s on s.socioid = i.socioid
        join %1$I.sujeto j on j.sujetoid = s.sujetoid
        join %1$I.tipoinversion t on t.tipoinversionid = i.tipoinversionid
        join lateral (select min(m.fecha) as fecha from %1$I.movinversion m
                       where m.inversionid = i.inversionid and m.deposito > 0 and m.capital > 0
                         and m.estatus = 'A') d on d.fecha <= $1
       where i.depositoinversion > 0
    ), vigentes as (
      select * from inversiones v where v.pagada is null or v.pagada > $1
    ), saldosinversion as (
      select v.inversionid, x.dia,
             case when v.depositada > x.dia then 0
                  else v.capital + greatest(
                         interesdias(v.capital, v.tasa, greatest(least(x.dia, v.fechavencimiento) - v.depositada, 0))
                         - (select coalesce(sum(m.interes), 0) from %1$I.movinversion m
                             where m.inversionid = v.inversionid and m.estatus = 'A' and m.fecha <= x.dia), 0)
             end as saldo
        from vigentes v cross join dias x
    ), contratos as (
      select k.*, row_number() over (partition by k.socioid, k.tipomovimientoid
                                     order by k.fechacontrato, k.contratoid) = 1 as titular
        from (select c.contratoid, c.nocontrato, c.socioid, c.tipomovimientoid, s.clavesocioint,
                     btrim(concat_ws(' ', j.nombre, j.paterno, j.materno)) as nombre, m.desctipomovimiento,
                     c.fechacontrato, c.fechaven, coalesce(nullif(c.tasacontrato, 0), m.tasainteres) as tasa,
                     c.periodo
                from %1$I.contrato c
                join %1$I.tipomovimiento m on m.tipomovimientoid = c.tipomovimientoid
                join %1$I.socio s on s.socioid = c.socioid
                join %1$I.sujeto j on j.sujetoid = s.sujetoid
               where $2 and c.fechacontrato <= $1
                 and coalesce((select h.estatusanterior from %1$I.historialcontrato h
                                where h.contratoid = c.contratoid and h.fecha > $1
                                order by h.fecha, h.historialcontratoid limit 1), c.estatuscontrato) = 1) k
    ), saldosahorro as (
      select k.contratoid, x.dia, k.tasa,
             case when k.fechacontrato > x.dia or not k.titular then 0
                  else (select coalesce(sum(mc.debe - mc.haber), 0) from %1$I.movicaja mc
                         where mc.socioid = k.socioid and mc.tipomovimientoid = k.tipomovimientoid
                           and mc.estatusmovicaja = 'A' and mc.fecha <= x.dia) end as saldo
        from contratos k cross join dias x
    ), libres as (
      select x.socioid, x.tipomovimientoid, s.clavesocioint, btrim(concat_ws(' ', j.nombre, j.paterno, j.materno))
             as nombre, m.desctipomovimiento, m.tasainteres as tasa, x.desde
        from (select mc.socioid, mc.tipomovimientoid, min(mc.fecha) as desde from %1$I.movicaja mc
               where $2 and mc.estatusmovicaja = 'A' and mc.fecha <= $1 group by mc.socioid, mc.tipomovimientoid) x
        join %1$I.tipomovimiento m on m.tipomovimientoid = x.tipomovimientoid and m.aplicasaldo = 'S'
        join %1$I.socio s on s.socioid = x.socioid
        join %1$I.sujeto j on j.sujetoid = s.sujetoid
       where not exists (select 1 from contratos k
                          where k.socioid = x.socioid and k.tipomovimientoid = x.tipomovimientoid)
    ), saldoslibres as (
      select l.socioid, l.tipomovimientoid, x.dia, l.tasa,
             (select coalesce(sum(mc.debe - mc.haber), 0) from %1$I.movicaja mc
               where mc.socioid = l.socioid and mc.tipomovimientoid = l.tipomovimientoid
                 and mc.estatusmovicaja = 'A' and mc.fecha <= x.dia) as saldo
        from libres l cross join dias x
    ), filas as (
      select 0 as orden, v.desctipoinversion::text as tipo, v.clavesocioint::text as clave, v.nombre,
             v.referenciainversion as numero, v.fechainversion as deposito, v.fechavencimiento as vence, v.tasa,
             v.fechavencimiento - v.fechainversion as plazo, v.capital as monto,
             greatest(v.fechavencimiento - $1, 0) as dias, v.fechavencimiento - v.fechainversion as periodo,
             round(interesdias(v.capital, v.tasa, greatest(least($1, v.fechavencimiento) - v.depositada, 0))
                   - interesdias(v.capital, v.tasa,
                                 greatest(least(date_trunc('month', $1)::date - 1, v.fechavencimiento)
                                          - v.depositada, 0)),
                   2) as interesmes,
             round(d.final - v.capital, 2) as devengado, v.capital + round(d.final - v.capital, 2) as saldo,
             round(d.promedio, 2) as promedio
        from vigentes v
        join (select inversionid, avg(saldo) as promedio, max(saldo) filter (where dia = $1) as final
                from saldosinversion group by inversionid) d on d.inversionid = v.inversionid
      union all
      select 1, k.desctipomovimiento::text, k.clavesocioint::text, k.nombre, k.nocontrato, k.fechacontrato,
             k.fechaven, k.tasa, coalesce(k.fechaven - k.fechacontrato, 0), d.final,
             greatest(coalesce(k.fechaven - $1, 0), 0), k.periodo, round(d.interes, 2), 0, d.final,
             round(d.promedio, 2)
        from contratos k
        join (select contratoid, avg(saldo) as promedio, max(saldo) filter (where dia = $1) as final,
                     sum(interesdias(saldo, tasa, 1)) as interes
                from saldosahorro group by contratoid) d on d.contratoid = k.contratoid
      union all
      select 1, l.desctipomovimiento::text, l.clavesocioint::text, l.nombre, 0, l.desde, null::date, l.tasa, 0,
             d.final, 0, 0, round(d.interes, 2), 0, d.final, round(d.promedio, 2)
        from libres l
        join (select socioid, tipomovimientoid, avg(saldo) as promedio,
                     max(saldo) filter (where dia = $1) as final, sum(interesdias(saldo, tasa, 1)) as interes
                from saldoslibres group by socioid, tipomovimientoid) d
          on (d.socioid, d.tipomovimientoid) = (l.socioid, l.tipomovimientoid)
       where d.final <> 0
    )
    select $3, f.tipo, f.clave, f.nombre, f.numero, f.deposito, f.vence, f.tasa, f.plazo, f.monto, f.dias,
           f.periodo, f.interesmes, f.devengado, f.saldo, f.promedio
      from filas f
     order by f.orden, f.clave collate "C", f.numero$q$, p_esquema)
  using p_fecha, p_ahorros, p_sucursal;
end;
$$;

-- The branch's term investments; with savings; and both over every branch
-- of the directory in its order, each under its own code.
create or replace function resumencaptacion(p_fecha text, p_sucursal text) returns setof filacaptacion
language sql stable as $$
  select * from captacionesquema(esquemaactual(), p_sucursal, fechadereporte(p_fecha), false);
$$;

create or replace function captaciontotal(p_fecha text, p_sucursal text) returns setof filacaptacion
language sql stable as $$
  select * from captacionesquema(esquemaactual(), p_sucursal, fechadereporte(p_fecha), true);
$$;

create or replace function captacionsucursales(p_fecha text, p_ahorros boolean) returns setof filacaptacion
language sql stable as $$
  select c.sucursal, c.tipodeposito, c.clavesocio, c.nombresocio, c.numero, c.fechadeposito, c.fechavencimiento,
         c.tasa, c.plazo, c.monto, c.dias, c.periodopago, c.interesmes, c.interesdevengado, c.saldocierre,
         c.saldopromedio
    from esquemasconsolidados('inversion') with ordinality e(sucid, nombre, esquema, orden)
    cross join lateral captacionesquema(e.esquema, rtrim(e.sucid), fechadereporte(p_fecha), p_ahorros)
      with ordinality c
   order by e.orden, c.ordinality;
$$;

create or replace function spsresumencaptacionc(p_fecha text) returns setof filacaptacion
language sql stable as $$ select * from captacionsucursales(p_fecha, false); $$;

create or replace function captaciontotalc(p_fecha text) returns setof filacaptacion
language sql stable as $$ select * from captacionsucursales(p_fecha, true); $$;
