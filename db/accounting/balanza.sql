-- The trial balance. Rules: an account's opening balance for a period is the
-- year's opening balance plus the year's earlier periods; the year's
-- opening balance is the one the close of the year before wrote
-- (saldoinicial), or the chart's own for a year no close has opened; debits and credits
-- are the period's own; cancelled vouchers don't count. Balances stand on
-- the account's natural side (a debit-natured account grows with debits).
-- A summary account rolls up every postable account whose code starts with
-- its own code less its trailing empty segments ("1-01-00-00" gathers
-- "1-01-..."), a child of the other nature counting against it. Closing
-- balance = opening + debits - credits (debit-natured) or opening - debits +
-- credits (credit-natured), which the report computes.

-- A row of the trial balance: an account as the chart's select returns it,
-- with the period's opening balance, debits and credits in the last three.
do $$
begin
  if to_regtype('filabalanza') is null then
    create type filabalanza as (
      cuentaid char(24), cat_cuentaid char(24), identificacion char(1), cuentanombre varchar,
      tipo_cta char(1), estado_cta varchar, fecha_estado text, fecha_ult_mov text, naturaleza varchar,
      digito_agrupador integer, saldo_inic_ejer numeric, cargos_acum_ejer numeric, abonos_acum_ejer numeric);
  end if;
end;
$$;

-- The rows of one branch's chart: schema, code range (blank for no bound),
-- year and a range of periods. The opening balance is the one before the
-- first period; debits and credits are those of the periods in the range
-- (one period for the monthly balance, 1 to the period for the accumulated).
-- For a consolidated balance (`p_consolidando`) the branch's consolidation
-- vouchers are left out: they copy other branches' vouchers, which the
-- consolidated balance reads from those branches themselves.
drop function if exists balanzaperiodos(text, text, text, integer, integer, integer);
create or replace function balanzaperiodos(p_esquema text, p_desde text, p_hasta text, p_ejercicio integer,
                                           p_periodoinicial integer, p_periodofinal integer,
                                           p_consolidando boolean default false)
returns setof filabalanza
language plpgsql stable as $$
begin
  return query execute format($q$
    with movimientos as (
      select m.cuentaid,
             coalesce(sum(m.debe) filter (where p.periodo < $4), 0) as cargos_antes,
             coalesce(sum(m.haber) filter (where p.periodo < $4), 0) as abonos_antes,
             coalesce(sum(m.debe) filter (where p.periodo >= $4), 0) as cargos,
             coalesce(sum(m.haber) filter (where p.periodo >= $4), 0) as abonos
        from %1$I.movipolizas m join %1$I.polizas p on p.polizaid = m.referencia_pol
       where p.ejercicio = $3 and p.periodo <= $5 and not p.cancelada
         and not ($6 and exists (select 1 from %1$I.consolidacion k where k.polizaid = p.polizaid))
       group by m.cuentaid),
    afectables as (
      select c.cuentaid, c.naturaleza,
             case when a.abierto then coalesce(i.saldo, 0) else c.saldo_inic_ejer end + case when c.naturaleza = 'D' then 1 else -1 end
                                 * (coalesce(m.cargos_antes, 0) - coalesce(m.abonos_antes, 0)) as inicial,
             coalesce(m.cargos, 0) as cargos, coalesce(m.abonos, 0) as abonos
        from %1$I.catalogo_ctas c left join movimientos m on m.cuentaid = c.cuentaid
        cross join (select exists (select 1 from %1$I.saldoinicial where ejercicio = $3) as abierto) a
        left join %1$I.saldoinicial i on i.ejercicio = $3 and i.cuentaid = c.cuentaid
       where c.tipo_cta = 'A'),
    cuentas as (
      select c.*, prefijocuenta(c.cuentaid) as prefijo
        from %1$I.catalogo_ctas c
       where (btrim($1) = '' or rtrim(c.cuentaid) >= btrim($1) collate "C")
         and (btrim($2) = '' or rtrim(c.cuentaid) <= btrim($2) collate "C")),
    -- Each postable account counts for itself and for every summary account
    -- whose prefix starts its code: the prefixes of its code, matched by hash.
    aportes as (
      select c.cuentaid as destino, a.naturaleza, a.inicial, a.cargos, a.abonos
        from afectables a join cuentas c on c.tipo_cta = 'A' and c.cuentaid = a.cuentaid
      union all
      select c.cuentaid, a.naturaleza, a.inicial, a.cargos, a.abonos
        from afectables a
        cross join lateral generate_series(1, length(a.cuentaid::text)) p
        join cuentas c on c.tipo_cta = 'C' and c.prefijo = left(a.cuentaid::text, p) and c.cuentaid <> a.cuentaid),
    sumas as (
      select x.destino, sum(case when x.naturaleza = c.naturaleza then x.inicial else -x.inicial end) as inicial,
             sum(x.cargos) as cargos, sum(x.abonos) as abonos
        from aportes x join cuentas c on c.cuentaid = x.destino
       group by x.destino)
    select c.cuentaid, c.cat_cuentaid, c.identificacion, c.cuentanombre, c.tipo_cta, c.estado_cta,
           to_char(c.fecha_estado, 'YYYY-MM-DD'), to_char(c.fecha_ult_mov, 'YYYY-MM-DD'), c.naturaleza,
           c.digito_agrupador, coalesce(s.inicial, 0), coalesce(s.cargos, 0), coalesce(s.abonos, 0)
      from cuentas c left join sumas s on s.destino = c.cuentaid
     order by c.cuentaid collate "C"
  $q$, p_esquema)
  using coalesce(p_desde, ''), coalesce(p_hasta, ''), p_ejercicio, p_periodoinicial, p_periodofinal,
        p_consolidando;
end;
$$;

-- One period of one branch.
create or replace function balanzaesquema(p_esquema text, p_desde text, p_hasta text, p_ejercicio integer,
                                          p_periodo integer)
returns setof filabalanza
language sql stable as $$
  select * from balanzaperiodos(p_esquema, p_desde, p_hasta, p_ejercicio, p_periodo, p_periodo);
$$;

-- The login branch's trial balance: the branch whose vouchers the search
-- path reaches, as every other statement of the session.
-- Every branch consolidation reaches together (esquemasconsolidados: the
-- branches of the directory, those on other servers through their imported
-- tables): per account code, the branches' balances, debits and credits
-- added up, each without its consolidation vouchers; names and the rest
-- from the first branch that has the account.
create or replace function consolidaperiodos(p_ejercicio integer, p_periodoinicial integer,
                                             p_periodofinal integer)
returns setof filabalanza
language sql stable as $$
  select b.cuentaid, (array_agg(b.cat_cuentaid order by s.orden))[1]::char(24),
         (array_agg(b.identificacion order by s.orden))[1]::char(1), (array_agg(b.cuentanombre order by s.orden))[1],
         (array_agg(b.tipo_cta order by s.orden))[1]::char(1), (array_agg(b.estado_cta order by s.orden))[1],
         min(b.fecha_estado), max(b.fecha_ult_mov), (array_agg(b.naturaleza order by s.orden))[1],
         (array_agg(b.digito_agrupador order by s.orden))[1],
         sum(b.saldo_inic_ejer), sum(b.cargos_acum_ejer), sum(b.abonos_acum_ejer)
    from esquemasconsolidados('polizas') with ordinality s(sucid, nombre, esquema, orden)
    cross join lateral balanzaperiodos(s.esquema, '', '', p_ejercicio, p_periodoinicial, p_periodofinal, true) b
   group by b.cuentaid;
$$;

-- A trial balance as the reports read it: the login branch's accounts in a
-- code range, or every branch's added up (the range then left to the
-- report), in code order; then one totals row, its label "TOTALES" in the
-- name column and no code, so it always sorts last, with the debits and
-- credits of the postable accounts listed (a summary account only repeats
-- its children). A period outside 1 to 13 is refused.
create or replace function balanzareporte(p_consolidada boolean, p_desde text, p_hasta text,
                                          p_ejercicio integer, p_periodoinicial integer, p_periodofinal integer)
returns setof filabalanza
language plpgsql stable as $$
begin
  if p_periodofinal is null or p_periodofinal not between 1 and 13 then
    raise exception 'El periodo debe estar entre 1 y 13';
  end if;
  return query
    with filas as materialized (
      select * from balanzaperiodos(esquemapolizas(), p_desde, p_hasta, p_ejercicio, p_periodoinicial,
                                    p_periodofinal)
       where not p_consolidada
      union all
      select * from consolidaperiodos(p_ejercicio, p_periodoinicial, p_periodofinal) where p_consolidada)
    select u.* from (
      select * from filas
      union all
      select null::char(24), null::char(24), null::char(1), 'TOTALES'::varchar, null::char(1), null::varchar,
             null::text, null::text, null::varchar, null::integer, 0::numeric,
             coalesce(sum(f.cargos_acum_ejer) filter (where f.tipo_cta = 'A'), 0),
             coalesce(sum(f.abonos_acum_ejer) filter (where f.tipo_cta = 'A'), 0)
        from filas f) u
    order by u.cuentaid collate "C" nulls last;
end;
$$;

-- The schema of the login branch: the one whose vouchers the search path
-- reaches, as every other statement of the session.
create or replace function esquemapolizas() returns text
language sql stable as $$
  select n.nspname::text from pg_class c join pg_namespace n on n.oid = c.relnamespace
   where c.oid = 'polizas'::regclass;
$$;

-- The login branch's trial balance of one period, with its totals row.
create or replace function balanza(p_desde text, p_hasta text, p_ejercicio integer, p_periodo integer)
returns setof filabalanza
language sql stable as $$
  select * from balanzareporte(false, p_desde, p_hasta, p_ejercicio, p_periodo, p_periodo);
$$;

-- Every branch's trial balance of one period added up, with its totals row.
create or replace function consolidabalanza(p_ejercicio integer, p_periodo integer)
returns setof filabalanza
language sql stable as $$
  select * from balanzareporte(true, '', '', p_ejercicio, p_periodo, p_periodo);
$$;
