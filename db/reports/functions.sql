-- The report functions: each answers a report's rows in one set-based
-- statement, the totals rows included, for the dialogs to format.

-- Loans whose references lie between the two given, compared byte by byte
-- as the programs sort them, with amount, balance, rates, credit state and
-- user; then one row "TOTALES" with the sums of amount and balance (0.00
-- when no loan is listed). With p_consaldo the loans whose balance is 0.00
-- are left out, of the totals too.
create or replace function rprestamos(p_inicial text, p_final text, p_consaldo boolean default false)
returns table (referenciaprestamo text, clavesocio text, monto numeric, saldo numeric, fecha_otorga date,
               fecha_vencimiento date, tasa_normal numeric, tasa_moratoria numeric, estadocredito text,
               usuarioid text)
language sql stable as $$
  with listados as (
    select p.referenciaprestamo::text as referencia, s.clavesocioint::text as socio, p.montoprestamo as monto,
           p.saldoprestamo as saldo, p.fecha_otorga as otorga, p.fecha_vencimiento as vence,
           p.tasa_normal as normal, p.tasa_moratoria as moratoria,
           coalesce(e.descripcionedocredito, '')::text as estado, p.usuarioid::text as usuario
    from prestamos p
    join socio s on s.socioid = p.socioid
    left join estados_credito e on e.claveestadocredito = p.claveestadocredito::bpchar
    where p.referenciaprestamo >= p_inicial collate "C" and p.referenciaprestamo <= p_final collate "C"
      and (not p_consaldo or p.saldoprestamo <> 0)
  )
  select referencia, socio, monto, saldo, otorga, vence, normal, moratoria, estado, usuario
  from (
    select 0 as orden, l.* from listados l
    union all
    select 1, 'TOTALES', '', coalesce(sum(l.monto), 0), coalesce(sum(l.saldo), 0), null, null, null, null, '', ''
    from listados l
  ) filas
  order by orden, referencia collate "C";
$$;

-- Rule: a loan's capital at the end of a day is today's balance plus the
-- capital its payments after that day took (the payment history,
-- pagoprestamo); a loan granted after the day owes nothing on it. Today it
-- is the balance itself. Every report at a date reads a loan's capital
-- through this function.
create or replace function capitalalafecha(p_prestamoid bigint, p_fecha date) returns numeric
language sql stable as $$
  select case when p.fecha_otorga > p_fecha then 0
              else p.saldoprestamo + coalesce((select sum(q.capitalpagoprestamo) from pagoprestamo q
                                                where q.prestamoid = p.prestamoid and q.fechapago > p_fecha), 0)
         end
    from prestamos p where p.prestamoid = p_prestamoid;
$$;

-- Rule: a loan's days overdue at the end of a day. Today (or later) they
-- are its dues' (calculopagos). On a past day the capital paid by then
-- (the amount less capitalalafecha) is laid over the instalments in
-- order; the first instalment it does not cover in full, when due by that
-- day, gives the days since it fell due; else 0.
create or replace function diasatrasoalafecha(p_prestamoid bigint, p_fecha date) returns integer
language sql stable as $$
  select case when p_fecha >= current_date
              then coalesce((select d.diasint from calculopagos(p_fecha) d where d.prestamoid = p_prestamoid), 0)
              else coalesce((select p_fecha - a.fechadepago
                               from (select x.fechadepago,
                                            sum(x.importeamortizacion) over (order by x.numamortizacion) as hasta
                                       from amortizaciones x where x.prestamoid = p_prestamoid) a
                              where a.hasta > (select p.montoprestamo - capitalalafecha(p.prestamoid, p_fecha)
                                                 from prestamos p where p.prestamoid = p_prestamoid)
                              order by a.hasta limit 1), 0)
         end;
$$;

-- Rule: a loan's instalments due by the end of a past day, each with what
-- it still owed then, read from the payment history as capitalalafecha
-- reads the capital: what was paid by the day is today's paid total less
-- what the payments after it took. The capital, the interest and the
-- arrears paid by the day are laid over the instalments in order; an
-- instalment owes what they do not cover. An instalment's arrears accrue
-- from the day after it fell due on the capital it still owed each day,
-- stretch by stretch between the days capital was paid, at the loan's
-- arrears rate / 36000, rounded to cents once (as moratoriocuota); VAT is
-- that of its interest and of its arrears, each rounded to cents.
create or replace function cuotasalafecha(p_prestamoid bigint, p_fecha date)
returns table (numamortizacion integer, fechadepago date, capital numeric, interes numeric, moratorio numeric,
               iva numeric)
language sql stable as $$
  with prestamo as (
    select p.fecha_otorga, p.tasa_moratoria, p.montoprestamo - p.saldoprestamo as capital,
           tasaivaprestamo(p.tipoprestamoid) as tiva,
           (select coalesce(sum(a.interespagado), 0) from amortizaciones a where a.prestamoid = p.prestamoid)
             as interes,
           (select coalesce(sum(a.moratoriopagado), 0) from amortizaciones a where a.prestamoid = p.prestamoid)
             as moratorio
      from prestamos p where p.prestamoid = p_prestamoid
  ), pagado as (
    select x.capital - coalesce(sum(q.capitalpagoprestamo), 0) as capital,
           x.interes - coalesce(sum(q.interespagoprestamo), 0) as interes,
           x.moratorio - coalesce(sum(q.moratoriospagoprestamo), 0) as moratorio
      from prestamo x
      left join pagoprestamo q on q.prestamoid = p_prestamoid and q.fechapago > p_fecha
     group by x.capital, x.interes, x.moratorio
  ), tramos as (
    select e.desde, coalesce(lead(e.desde) over (order by e.desde), p_fecha) as hasta,
           x.capital - coalesce((select sum(q.capitalpagoprestamo) from pagoprestamo q
                                  where q.prestamoid = p_prestamoid and q.fechapago > e.desde), 0) as pagado
      from prestamo x
     cross join (select y.fecha_otorga as desde from prestamo y
                 union
                 select q.fechapago from pagoprestamo q, prestamo y
                  where q.prestamoid = p_prestamoid and q.capitalpagoprestamo > 0
                    and q.fechapago > y.fecha_otorga and q.fechapago <= p_fecha) e
  ), cuotas as (
    select a.numamortizacion, a.fechadepago, a.importeamortizacion, a.interesnormal,
           sum(a.importeamortizacion) over w as hastacapital, sum(a.interesnormal) over w as hastainteres
      from amortizaciones a
     where a.prestamoid = p_prestamoid and a.fechadepago <= p_fecha
    window w as (order by a.numamortizacion)
  ), devengado as (
    select c.*, coalesce((select round(sum(least(greatest(c.hastacapital - t.pagado, 0), c.importeamortizacion)
                                           * greatest(least(t.hasta, p_fecha) - greatest(t.desde, c.fechadepago), 0)
                                           * x.tasa_moratoria) / 36000, 2)
                            from tramos t, prestamo x), 0) as devengado
      from cuotas c
  ), debe as (
    select d.numamortizacion, d.fechadepago,
           least(greatest(d.hastacapital - g.capital, 0), d.importeamortizacion) as capital,
           least(greatest(d.hastainteres - g.interes, 0), d.interesnormal) as interes,
           least(greatest(sum(d.devengado) over (order by d.numamortizacion) - g.moratorio, 0), d.devengado)
             as moratorio
      from devengado d, pagado g
  )
  select b.numamortizacion, b.fechadepago, b.capital, b.interes, b.moratorio,
         round(b.interes * x.tiva, 2) + round(b.moratorio * x.tiva, 2)
    from debe b, prestamo x
   order by b.numamortizacion;
$$;

-- Rule: the dues of every loan with instalments due at the end of a day,
-- in the columns of calculopagos. Today (or later) they are calculopagos';
-- on a past day they are the loan's instalments that still owed something
-- then (cuotasalafecha), the days counted from the oldest of them.
create or replace function calculopagosalafecha(p_fecha date)
returns table (prestamoid bigint, amortizacion numeric, vencidas numeric, diasint integer, capital numeric,
               interes numeric, moratorio numeric, iva numeric, total numeric)
language sql stable as $$
  select * from calculopagos(p_fecha) where p_fecha >= current_date
  union all
  select d.prestamoid, d.cuotas, d.capital + d.interes, d.dias, d.capital, d.interes, d.moratorio, d.iva,
         d.capital + d.interes + d.moratorio + d.iva
    from (select p.prestamoid, count(*)::numeric as cuotas, p_fecha - min(c.fechadepago) as dias,
                 sum(c.capital) as capital, sum(c.interes) as interes, sum(c.moratorio) as moratorio,
                 sum(c.iva) as iva
            from prestamos p
           cross join lateral cuotasalafecha(p.prestamoid, p_fecha) c
           where p_fecha < current_date and p.fecha_otorga <= p_fecha
             and (c.capital > 0 or c.interes > 0 or c.moratorio > 0)
           group by p.prestamoid) d;
$$;

-- The schema of the login branch: the one whose loans the search path
-- reaches.
create or replace function esquemaactual() returns text
language sql stable as $$
  select n.nspname::text from pg_class c join pg_namespace n on n.oid = c.relnamespace
  where c.oid = 'prestamos'::regclass;
$$;

-- The schemas consolidation reads, one per branch of the directory in its
-- order (esquemasconsolidados); a branch whose loans cannot be reached is an
-- error, never a silent gap.
create or replace function esquemassucursales() returns text[]
language sql stable as $$
  select array(select e.esquema
                 from esquemasconsolidados('prestamos') with ordinality e(sucid, nombre, esquema, orden)
                order by e.orden);
$$;

-- Every loan of a branch with a balance, granted on or before the date, with
-- its purpose, its loan type (the credit type within a purpose), its days
-- overdue and its reserve range, both as they stood on the date
-- (capitalalafecha, diasatrasoalafecha). The
-- range is the reservarango row with the greatest first day not above the
-- days overdue; the reserve is balance x its percentage / 100, rounded
-- half-up to cents per loan.
-- The branch's own dues (calculopagos) read its own instalments: the
-- branch is first on the path while they are computed.
create or replace function carteraesquema(p_esquema text, p_fecha date)
returns table (finalidad text, tipo text, saldo numeric, dias integer, rango integer, reserva numeric)
language plpgsql stable as $$
declare
  anterior constant text := leeensucursal(p_esquema);
begin
  return query execute format($q$
    select coalesce(f.descripcionfinalidad, p.clavefinalidad)::text, coalesce(t.desctipoprestamo, p.tipoprestamoid)::text,
           x.capital, x.dias, r.rango, round(x.capital * r.porcentaje / 100, 2)
    from %1$I.prestamos p
    cross join lateral (select capitalalafecha(p.prestamoid, $1) as capital,
                               diasatrasoalafecha(p.prestamoid, $1) as dias) x
    left join %1$I.finalidades f on f.clavefinalidad = p.clavefinalidad::bpchar
    left join %1$I.tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid
    cross join lateral (select r.rango, r.porcentaje from %1$I.reservarango r
                        where r.diasdesde <= x.dias order by r.diasdesde desc limit 1) r
    where p.fecha_otorga <= $1 and x.capital > 0$q$, p_esquema)
  using p_fecha;
  perform set_config('search_path', anterior, true);
end;
$$;

-- The portfolio (or the reserve) of the branches given, per purpose and
-- loan type: the balance (or reserve) in all and in each of the eight
-- ranges; then one last row with the totals of every column.
do $$
begin
  if to_regtype('filacartera') is null then
    create type filacartera as (
      finalidad text, tipo text, cartera numeric, r0 numeric, r1_7 numeric, r8_30 numeric, r31_60 numeric,
      r61_89 numeric, r90_120 numeric, r121_180 numeric, r180 numeric);
  end if;
end;
$$;

create or replace function carteraxtipo(p_esquemas text[], p_fecha text, p_reserva boolean)
returns setof filacartera
language sql stable as $$
  with montos as (
    select c.finalidad, c.tipo, c.rango, case when p_reserva then c.reserva else c.saldo end as monto
    from unnest(p_esquemas) e
    cross join lateral carteraesquema(e, textoafecha(p_fecha)) c
  ), grupos as (
    select m.finalidad, m.tipo, 0 as orden, sum(m.monto) as cartera,
           coalesce(sum(m.monto) filter (where m.rango = 1), 0) as r1, coalesce(sum(m.monto) filter (where m.rango = 2), 0) as r2,
           coalesce(sum(m.monto) filter (where m.rango = 3), 0) as r3, coalesce(sum(m.monto) filter (where m.rango = 4), 0) as r4,
           coalesce(sum(m.monto) filter (where m.rango = 5), 0) as r5, coalesce(sum(m.monto) filter (where m.rango = 6), 0) as r6,
           coalesce(sum(m.monto) filter (where m.rango = 7), 0) as r7, coalesce(sum(m.monto) filter (where m.rango = 8), 0) as r8
    from montos m
    group by m.finalidad, m.tipo
  )
  select g.finalidad, g.tipo, g.cartera, g.r1, g.r2, g.r3, g.r4, g.r5, g.r6, g.r7, g.r8
  from (select * from grupos
        union all
        select 'TOTALES', '', 1, coalesce(sum(cartera), 0), coalesce(sum(r1), 0), coalesce(sum(r2), 0),
               coalesce(sum(r3), 0), coalesce(sum(r4), 0), coalesce(sum(r5), 0), coalesce(sum(r6), 0),
               coalesce(sum(r7), 0), coalesce(sum(r8), 0)
        from grupos) g
  order by g.orden, g.finalidad collate "C", g.tipo collate "C";
$$;

create or replace function spscarteraxtipo(p_fecha text) returns setof filacartera
language sql stable as $$ select * from carteraxtipo(array[esquemaactual()], p_fecha, false); $$;

create or replace function spscarteraxtipoc(p_fecha text) returns setof filacartera
language sql stable as $$ select * from carteraxtipo(esquemassucursales(), p_fecha, false); $$;

create or replace function spsreservaxtipo(p_fecha text) returns setof filacartera
language sql stable as $$ select * from carteraxtipo(array[esquemaactual()], p_fecha, true); $$;

create or replace function spsreservaxtipoc(p_fecha text) returns setof filacartera
language sql stable as $$ select * from carteraxtipo(esquemassucursales(), p_fecha, true); $$;

-- The number of loans with a balance on the date, of the login branch or of
-- every branch: the loans the portfolio report lists.
create or replace function prestamosconsaldo(p_fecha text) returns table (prestamos bigint)
language sql stable as $$
  select count(*) from carteraesquema(esquemaactual(), textoafecha(p_fecha));
$$;

create or replace function prestamosconsaldoc(p_fecha text) returns table (prestamos bigint)
language sql stable as $$
  select count(*) from unnest(esquemassucursales()) e cross join lateral carteraesquema(e, textoafecha(p_fecha));
$$;

-- Loans granted between two dates (as typed; an empty bound does not
-- limit) to the members of a key range, by one user (empty: every user),
-- in grant order: kind 0, reference, member, name, grant date, amount,
-- balance, loan type's description and key, user; then one row of kind 2
-- with the sums of amount and balance under the label "Totales .....".
create or replace function saldosprestamos(p_desde text, p_hasta text, p_socioinicial text, p_sociofinal text,
                                           p_usuario text)
returns table (tipor integer, referenciaprestamo text, clavesocio text, nombre text, fecha_otorga date,
               monto numeric, saldo numeric, desctipoprestamo text, tipoprestamoid text, usuarioid text)
language sql stable as $$
  with listados as (
    select p.referenciaprestamo::text as referencia, s.clavesocioint::text as socio,
           btrim(concat_ws(' ', j.nombre, j.paterno, j.materno))::text as nombre, p.fecha_otorga as otorga,
           p.montoprestamo as monto, p.saldoprestamo as saldo, coalesce(t.desctipoprestamo, '')::text as tipo,
           p.tipoprestamoid::text as clave, p.usuarioid::text as usuario
    from prestamos p
    join socio s on s.socioid = p.socioid
    join sujeto j on j.sujetoid = s.sujetoid
    left join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid
    where p.fecha_otorga >= coalesce(textoafecha(p_desde), '-infinity'::date)
      and p.fecha_otorga <= coalesce(textoafecha(p_hasta), 'infinity'::date)
      and (btrim(p_socioinicial) = '' or s.clavesocioint >= btrim(p_socioinicial) collate "C")
      and (btrim(p_sociofinal) = '' or s.clavesocioint <= btrim(p_sociofinal) collate "C")
      and (btrim(p_usuario) = '' or p.usuarioid = btrim(p_usuario))
  )
  select tipor, referencia, socio, nombre, otorga, monto, saldo, tipo, clave, usuario
  from (
    select 0 as tipor, l.* from listados l
    union all
    select 2, '', '', '', null, coalesce(sum(l.monto), 0), coalesce(sum(l.saldo), 0), 'Totales .....', '', ''
    from listados l
  ) filas
  order by tipor, otorga, referencia collate "C";
$$;

\ir cobranza.sql
\ir externos.sql
\ir socios.sql
\ir movimientos.sql
\ir inversiones.sql
\ir captacion.sql
\ir contables.sql
\ir bancos.sql
\ir r21.sql
\ir estadocuenta.sql
-- The loans granted up to a date (as typed; an empty date lists none) by
-- loan type: kind 0 per loan with member, reference, amount, balance, type
-- key (as stored, padded to three), grant and due dates and the member's
-- name; then per type one row of kind 1 with that type's sums of amount and
-- balance. With p_consaldo 1 the loans whose balance is 0.00 are left out.
-- The caller orders by type and kind, so each subtotal closes its type.
create or replace function spsprestamoxtipo(p_fecha text, p_consaldo integer)
returns table (essubtotal integer, clavesocio text, referenciaprestamo text, monto numeric, saldo numeric,
               tipoprestamoid bpchar, fecha_otorga date, fecha_vencimiento date, nombre text)
language sql stable as $$
  with listados as (
    select s.clavesocioint::text as socio, p.referenciaprestamo::text as referencia, p.montoprestamo as monto,
           p.saldoprestamo as saldo, p.tipoprestamoid as tipo, p.fecha_otorga as otorga,
           p.fecha_vencimiento as vence, btrim(concat_ws(' ', j.nombre, j.paterno, j.materno))::text as nombre
    from prestamos p
    join socio s on s.socioid = p.socioid
    join sujeto j on j.sujetoid = s.sujetoid
    where p.fecha_otorga <= textoafecha(p_fecha)
      and (p_consaldo = 0 or p.saldoprestamo <> 0)
  )
  select 0, l.socio, l.referencia, l.monto, l.saldo, l.tipo, l.otorga, l.vence, l.nombre from listados l
  union all
  select 1, '', '', sum(l.monto), sum(l.saldo), l.tipo, null, null, '' from listados l group by l.tipo;
$$;

-- The credit summary of one branch's schema at a date: one row per loan
-- granted up to the date with a balance on it (capitalalafecha), under
-- the branch code given. Overdue capital and interest are the loan's dues
-- on the date (the branch's own calculopagos, as spscalculopagod counts
-- them; no more capital than the loan owed); current capital is the rest
-- of that day's balance; the last payment and the days overdue are those
-- of the date; current interest is the interest of
-- the instalments not yet due, less what was paid ahead of them. Days
-- overdue from the oldest unpaid instalment; days to maturity 0 once past.
-- Reciprocity is the savings the loan asks for now (reciprocidadactual).
do $$
begin
  if to_regtype('filaresumen') is null then
    create type filaresumen as (
      sucursal text, finalidad text, referencia text, clavesocio text, nombre text, fechacierre date,
      capvigente numeric, capvencido numeric, interesvigente numeric, interesvencido numeric, monto numeric,
      tasa numeric, amortizaciones integer, otorgamiento date, vencimiento date, ultimoabono date,
      reciprocidad numeric, diasmora integer, diasporvencer integer);
  end if;
end;
$$;

create or replace function resumenesquema(p_esquema text, p_sucursal text, p_fecha date)
returns setof filaresumen
language plpgsql stable as $$
declare
  anterior constant text := leeensucursal(p_esquema);
begin
  return query execute format($q$
    select $2::text, coalesce(f.descripcionfinalidad, p.clavefinalidad)::text, p.referenciaprestamo::text,
           s.clavesocioint::text, btrim(concat_ws(' ', j.nombre, j.paterno, j.materno))::text, $1,
           x.saldo - least(coalesce(d.capital, 0), x.saldo), least(coalesce(d.capital, 0), x.saldo),
           coalesce(v.interes, 0), coalesce(d.interes, 0), p.montoprestamo, p.tasa_normal, p.numero_de_amor,
           p.fecha_otorga, p.fecha_vencimiento, x.ultimoabono, reciprocidadactual(p.prestamoid),
           diasatrasoalafecha(p.prestamoid, $1), greatest(coalesce(p.fecha_vencimiento - $1, 0), 0)
    from %1$I.prestamos p
    join posicionprestamos($1) x on x.prestamoid = p.prestamoid
    join %1$I.socio s on s.socioid = p.socioid
    join %1$I.sujeto j on j.sujetoid = s.sujetoid
    left join %1$I.finalidades f on f.clavefinalidad = p.clavefinalidad::bpchar
    left join calculopagos($1) d on d.prestamoid = p.prestamoid
    left join (select a.prestamoid, sum(a.interesnormal - a.interespagado) as interes
               from %1$I.amortizaciones a where a.fechadepago > $1 group by a.prestamoid) v
           on v.prestamoid = p.prestamoid
    where x.saldo > 0
    order by p.referenciaprestamo collate "C"$q$, p_esquema)
  using p_fecha, p_sucursal;
  perform set_config('search_path', anterior, true);
end;
$$;

-- The login branch's summary, under the branch code the program gives.
create or replace function spsresumenprestamos(p_fecha text, p_sucursal text) returns setof filaresumen
language sql stable as $$ select * from resumenesquema(esquemaactual(), p_sucursal, textoafecha(p_fecha)); $$;

-- Every branch of the directory in its order, each under its own code.
create or replace function spsresumenprestamosc(p_fecha text) returns setof filaresumen
language sql stable as $$
  select r.*
  from esquemasconsolidados('prestamos') with ordinality e(sucid, nombre, esquema, orden)
  cross join lateral resumenesquema(e.esquema, btrim(e.sucid), textoafecha(p_fecha)) r
  order by e.orden;
$$;
