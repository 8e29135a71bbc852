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

-- Positions at a date replaced the per-loan functions of one loan.
drop function if exists calculopagosalafecha(date);
drop function if exists cuotasalafecha(bigint, date);
drop function if exists diasatrasoalafecha(bigint, date);
drop function if exists capitalalafecha(bigint, date);

\ir historias.sql
\ir posicion.sql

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

-- Every credit of a branch with a balance on the date, with its purpose,
-- its loan type (the credit type within a purpose), its days overdue and
-- its reserve range, all as they stood on the date: what the ledger's
-- portfolio accounts hold then, credit by credit.
-- - Loans from their position (posicionprestamos): paid out, not yet
--   written off, under the type they had that day.
-- - PROCAMPO loans, listed under the purpose "PROCAMPO" (they have none):
--   from the day their hand-over's bank voucher is dated (while it
--   stands), their amount less the capital their pay-offs dated by then
--   settled; overdue the days since their due date while they owe.
-- - Credit lines: each line's standing draws dated by then, what each
--   financed (cash, commission, insurance and their VAT), never overdue:
--   a draw has no schedule.
-- The range is the reservarango row with the greatest first day not above
-- the days overdue; the reserve is balance x its percentage / 100,
-- rounded half-up to cents per credit.
-- The branch's own positions read its own loans: the branch is first on
-- the path while they are computed; a loan's purpose and type come with
-- its position, so the loans are not read a second time.
create or replace function carteraesquema(p_esquema text, p_fecha date)
returns table (finalidad text, tipo text, saldo numeric, dias integer, rango integer, reserva numeric)
language plpgsql stable as $$
declare
  anterior constant text := leeensucursal(p_esquema);
begin
  return query execute format($q$
    select coalesce(f.descripcionfinalidad, x.clavefinalidad)::text, coalesce(t.desctipoprestamo, x.tipoprestamoid)::text,
           x.saldo, x.diasatraso, r.rango, round(x.saldo * r.porcentaje / 100, 2)
    from (select p.clavefinalidad::text, p.tipoprestamoid, p.saldo, p.diasatraso
            from posicionprestamos($1) p
          union all
          select 'PROCAMPO', c.tipoprestamoid, c.montoprestamo - g.capital,
                 case when g.capital < c.montoprestamo then greatest(coalesce($1 - c.fecha_vencimiento, 0), 0) else 0 end
            from %1$I.procampo c
           cross join lateral (select coalesce(sum(g.capital), 0) as capital from %1$I.pagosprocampo g
                                where g.procampoid = c.procampoid and g.fechapago <= $1) g
           where (select min(z.fecha) from %1$I.movibanco b join %1$I.polizas z on z.polizaid = b.polizaid
                   where b.procampoid = c.procampoid and not z.cancelada) <= $1
          union all
          select l.clavefinalidad::text, l.tipoprestamoid,
                 sum(d.importe + d.comision + d.ivacomision + d.seguro + d.ivaseguro), 0
            from %1$I.disposicionlinea d
            join %1$I.polizas z on z.polizaid = d.polizaid
            join %1$I.lineacredito l on l.lineacreditoid = d.lineacreditoid
           where not d.cancelada and not z.cancelada and d.fecha <= $1
           group by l.lineacreditoid) x
    left join %1$I.finalidades f on f.clavefinalidad = x.clavefinalidad::bpchar
    left join %1$I.tipoprestamo t on t.tipoprestamoid = x.tipoprestamoid
    join (select r.rango, r.porcentaje, r.diasdesde,
                 lead(r.diasdesde) over (order by r.diasdesde) as hasta from %1$I.reservarango r) r
      on x.diasatraso >= r.diasdesde and (r.hasta is null or x.diasatraso < r.hasta)
    where x.saldo > 0$q$, p_esquema)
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

-- The portfolio (or the reserve) of the branches given, computed once: per
-- purpose and loan type the balance (or reserve) in all and in each of the
-- eight ranges, and the number of loans (clase 0); after each purpose's
-- types its sums (clase 1); then one last row with the totals of every
-- column (clase 2, purpose "TOTALES"). Purposes and types in byte order.
create or replace function carteraporfinalidad(p_esquemas text[], p_fecha text, p_reserva boolean)
returns table (clase integer, finalidad text, tipo text, cartera numeric, r0 numeric, r1_7 numeric,
               r8_30 numeric, r31_60 numeric, r61_89 numeric, r90_120 numeric, r121_180 numeric, r180 numeric,
               prestamos bigint)
language sql stable as $$
  with montos as (
    select c.finalidad, c.tipo, c.rango, case when p_reserva then c.reserva else c.saldo end as monto
    from unnest(p_esquemas) e
    cross join lateral carteraesquema(e, textoafecha(p_fecha)) c
  )
  select case when grouping(m.finalidad) = 1 then 2 when grouping(m.tipo) = 1 then 1 else 0 end,
         coalesce(m.finalidad, 'TOTALES'), coalesce(m.tipo, ''), coalesce(sum(m.monto), 0),
         coalesce(sum(m.monto) filter (where m.rango = 1), 0), coalesce(sum(m.monto) filter (where m.rango = 2), 0),
         coalesce(sum(m.monto) filter (where m.rango = 3), 0), coalesce(sum(m.monto) filter (where m.rango = 4), 0),
         coalesce(sum(m.monto) filter (where m.rango = 5), 0), coalesce(sum(m.monto) filter (where m.rango = 6), 0),
         coalesce(sum(m.monto) filter (where m.rango = 7), 0), coalesce(sum(m.monto) filter (where m.rango = 8), 0),
         count(*)
  from montos m
  group by grouping sets ((m.finalidad, m.tipo), (m.finalidad), ())
  order by grouping(m.finalidad), m.finalidad collate "C", grouping(m.tipo), m.tipo collate "C";
$$;

-- The report window's one call: the rows above, of the login branch or
-- (p_consolidada 1) of every branch, the reserve with p_reserva 1.
create or replace function reportecartera(p_fecha text, p_reserva integer, p_consolidada integer)
returns table (clase integer, finalidad text, tipo text, cartera numeric, r0 numeric, r1_7 numeric,
               r8_30 numeric, r31_60 numeric, r61_89 numeric, r90_120 numeric, r121_180 numeric, r180 numeric,
               prestamos bigint)
language sql stable as $$
  select * from carteraporfinalidad(case when p_consolidada = 1 then esquemassucursales()
                                         else array[esquemaactual()] end, p_fecha, p_reserva = 1);
$$;

-- The types' rows and the totals row alone.
create or replace function carteraxtipo(p_esquemas text[], p_fecha text, p_reserva boolean)
returns setof filacartera
language sql stable as $$
  select c.finalidad, c.tipo, c.cartera, c.r0, c.r1_7, c.r8_30, c.r31_60, c.r61_89, c.r90_120, c.r121_180, c.r180
  from carteraporfinalidad(p_esquemas, p_fecha, p_reserva) with ordinality c
  where c.clase <> 1
  order by c.ordinality;
$$;

create or replace function spscarteraxtipo(p_fecha text) returns setof filacartera
language sql stable as $$ select * from carteraxtipo(array[esquemaactual()], p_fecha, false); $$;

create or replace function spscarteraxtipoc(p_fecha text) returns setof filacartera
language sql stable as $$ select * from carteraxtipo(esquemassucursales(), p_fecha, false); $$;

create or replace function spsreservaxtipo(p_fecha text) returns setof filacartera
language sql stable as $$ select * from carteraxtipo(array[esquemaactual()], p_fecha, true); $$;

create or replace function spsreservaxtipoc(p_fecha text) returns setof filacartera
language sql stable as $$ select * from carteraxtipo(esquemassucursales(), p_fecha, true); $$;

-- The number of credits with a balance on the date, of the login branch or
-- of every branch: those the portfolio report lists.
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
-- The loans in the portfolio on a date (as typed; an empty date lists
-- none) by the type they had on it: kind 0 per loan with member, reference,
-- amount, balance on the date (posicionprestamos), type key (padded to three), grant
-- and due dates and the member's name; then per type one row of kind 1 with
-- that type's sums of amount and balance. With p_consaldo 1 the loans whose
-- balance on the date is 0.00 are left out.
-- The caller orders by type and kind, so each subtotal closes its type.
create or replace function spsprestamoxtipo(p_fecha text, p_consaldo integer)
returns table (essubtotal integer, clavesocio text, referenciaprestamo text, monto numeric, saldo numeric,
               tipoprestamoid bpchar, fecha_otorga date, fecha_vencimiento date, nombre text)
language sql stable as $$
  with listados as (
    select s.clavesocioint::text as socio, p.referenciaprestamo::text as referencia, p.montoprestamo as monto,
           x.saldo, x.tipoprestamoid as tipo, p.fecha_otorga as otorga,
           p.fecha_vencimiento as vence, btrim(concat_ws(' ', j.nombre, j.paterno, j.materno))::text as nombre
    from posicionprestamos(textoafecha(p_fecha)) x
    join prestamos p on p.prestamoid = x.prestamoid
    join socio s on s.socioid = p.socioid
    join sujeto j on j.sujetoid = s.sujetoid
    where p_consaldo = 0 or x.saldo <> 0
  )
  select 0, l.socio, l.referencia, l.monto, l.saldo, l.tipo, l.otorga, l.vence, l.nombre from listados l
  union all
  select 1, '', '', sum(l.monto), sum(l.saldo), l.tipo, null, null, '' from listados l group by l.tipo;
$$;

-- Rule: the loans by type as the window lists them, in one call: with a
-- type given (p_tipo, compared without trailing blanks) only its loans,
-- without subtotals; without one every type's loans, each type closed by
-- its subtotal; then one last row (essubtotal 2) with the sums of the
-- loans listed.
create or replace function reporteprestamosxtipo(p_fecha text, p_consaldo integer, p_tipo text)
returns table (essubtotal integer, clavesocio text, referenciaprestamo text, monto numeric, saldo numeric,
               tipoprestamoid bpchar, fecha_otorga date, fecha_vencimiento date, nombre text)
language sql stable as $$
  with filas as (
    select * from spsprestamoxtipo(p_fecha, p_consaldo) f
     where coalesce(btrim(p_tipo), '') = '' or (f.essubtotal = 0 and btrim(f.tipoprestamoid) = btrim(p_tipo))
  )
  select * from (select * from filas
                 union all
                 select 2, '', '', coalesce(sum(f.monto), 0), coalesce(sum(f.saldo), 0), null, null, null, ''
                   from filas f where f.essubtotal = 0) t
   order by t.essubtotal = 2, t.tipoprestamoid, t.essubtotal;
$$;

-- The credit summary of one branch's schema at a date: one row per loan
-- granted up to the date with a balance on it, as it stood on the date
-- (posicionprestamos): overdue capital and interest are the unpaid parts
-- of its instalments due, current capital the rest of the balance,
-- current interest the interest accrued beyond them; the last payment
-- and the days overdue are those of the date. Days to maturity 0 once
-- past. Reciprocity is the savings the type asks for on that balance
-- (round(balance x rate / 100, 2), when the company applies it).
-- The loan's own columns come with its position, so the loans are not
-- read a second time. The rows are sorted on their own reference column:
-- sorted on an expression of it, every row carried a hidden copy of the
-- reference through the sort, cut off again after it.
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
    select $2::text, coalesce(f.descripcionfinalidad, x.clavefinalidad)::text,
           x.referenciaprestamo::text collate "C", s.clavesocioint::text,
           btrim(concat_ws(' ', j.nombre, j.paterno, j.materno))::text, $1,
           x.saldo - x.capitalvencido, x.capitalvencido, x.interesvigente, x.interesvencido, x.montoprestamo,
           x.tasa_normal, x.numero_de_amor, x.fecha_otorga, x.fecha_vencimiento, x.ultimoabono,
           case when t.reciprocidad > 0
                     and exists (select 1 from %1$I.empresa e where e.empresaid = 1 and e.aplicareciprocidad = 'S')
                then round(x.saldo * t.reciprocidad / 100, 2) else 0.00 end,
           x.diasatraso, greatest(x.fecha_vencimiento - $1, 0)
    from posicionprestamos($1) x
    join %1$I.socio s on s.socioid = x.socioid
    join %1$I.sujeto j on j.sujetoid = s.sujetoid
    left join %1$I.finalidades f on f.clavefinalidad = x.clavefinalidad::bpchar
    left join %1$I.tipoprestamo t on t.tipoprestamoid = x.tipoprestamoid
    where x.saldo > 0
    order by 3$q$, p_esquema)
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
