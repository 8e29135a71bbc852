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
-- year and period.
create or replace function balanzaesquema(p_esquema text, p_desde text, p_hasta text, p_ejercicio integer,
                                          p_periodo integer)
returns setof filabalanza
language plpgsql stable as $$
begin
  return query execute format($q$
    with movimientos as (
      select m.cuentaid,
             coalesce(sum(m.debe) filter (where p.periodo < $4), 0) as cargos_antes,
             coalesce(sum(m.haber) filter (where p.periodo < $4), 0) as abonos_antes,
             coalesce(sum(m.debe) filter (where p.periodo = $4), 0) as cargos,
             coalesce(sum(m.haber) filter (where p.periodo = $4), 0) as abonos
        from %1$I.movipolizas m join %1$I.polizas p on p.polizaid = m.referencia_pol
       where p.ejercicio = $3 and p.periodo <= $4 and not p.cancelada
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
         and (btrim($2) = '' or rtrim(c.cuentaid) <= btrim($2) collate "C"))
    select c.cuentaid, c.cat_cuentaid, c.identificacion, c.cuentanombre, c.tipo_cta, c.estado_cta,
           to_char(c.fecha_estado, 'YYYY-MM-DD'), to_char(c.fecha_ult_mov, 'YYYY-MM-DD'), c.naturaleza,
           c.digito_agrupador, s.inicial, s.cargos, s.abonos
      from cuentas c
      cross join lateral (
        select coalesce(sum(case when a.naturaleza = c.naturaleza then a.inicial else -a.inicial end), 0)
                 as inicial,
               coalesce(sum(a.cargos), 0) as cargos, coalesce(sum(a.abonos), 0) as abonos
          from afectables a
         where (c.tipo_cta = 'A' and a.cuentaid = c.cuentaid)
            or (c.tipo_cta = 'C' and a.cuentaid <> c.cuentaid
                and left(a.cuentaid::text, length(c.prefijo)) = c.prefijo)) s
     order by c.cuentaid collate "C"
  $q$, p_esquema)
  using coalesce(p_desde, ''), coalesce(p_hasta, ''), p_ejercicio, p_periodo;
end;
$$;

-- The login branch's trial balance: the branch whose vouchers the search
-- path reaches, as every other statement of the session.
create or replace function balanza(p_desde text, p_hasta text, p_ejercicio integer, p_periodo integer)
returns setof filabalanza
language sql stable as $$
  select * from balanzaesquema(
    (select n.nspname::text from pg_class c join pg_namespace n on n.oid = c.relnamespace
      where c.oid = 'polizas'::regclass), p_desde, p_hasta, p_ejercicio, p_periodo);
$$;

-- Every branch consolidation reaches together (esquemasconsolidados: the
-- branches of the directory, those on other servers through their imported
-- tables): per account code, the branches' balances, debits and credits
-- added up; names and the rest from the first branch that has the account.
create or replace function consolidabalanza(p_ejercicio integer, p_periodo integer)
returns setof filabalanza
language sql stable as $$
  select b.cuentaid, (array_agg(b.cat_cuentaid order by s.orden))[1]::char(24),
         (array_agg(b.identificacion order by s.orden))[1]::char(1), (array_agg(b.cuentanombre order by s.orden))[1],
         (array_agg(b.tipo_cta order by s.orden))[1]::char(1), (array_agg(b.estado_cta order by s.orden))[1],
         min(b.fecha_estado), max(b.fecha_ult_mov), (array_agg(b.naturaleza order by s.orden))[1],
         (array_agg(b.digito_agrupador order by s.orden))[1],
         sum(b.saldo_inic_ejer), sum(b.cargos_acum_ejer), sum(b.abonos_acum_ejer)
    from esquemasconsolidados('polizas') with ordinality s(sucid, nombre, esquema, orden)
    cross join lateral balanzaesquema(s.esquema, '', '', p_ejercicio, p_periodo) b
   group by b.cuentaid
   order by b.cuentaid collate "C";
$$;
