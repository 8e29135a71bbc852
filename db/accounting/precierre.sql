-- The pre-closing of a period's loan portfolio and its export.

-- The pre-closing's figures of every loan on a date, one row per loan as
-- precierre stores them, in one statement: each loan as it stood on the
-- date with its period's payments and the columns of the loan and its type
-- it keeps (posicionprestamos, which reads them anyway), its period's
-- rebates in grouped passes. Apart, in PL/pgSQL, so the server may share
-- the passes among workers (RETURN QUERY may run in parallel; an INSERT's
-- select never does). The positions are planned on their own (offset 0),
-- as when a report reads them: the tests on the balance and the days
-- overdue, pushed down into them, can make the server expect few loans
-- behind and pair them with their instalments one by one.
create or replace function filasdelprecierre(p_fecha date)
returns table (ejercicio integer, periodo integer, prestamoid bigint, fechacierre date, diasvencidos integer,
               porcentajeaplicado numeric, factoraplicado numeric, saldoprestamo numeric, reservacalculada numeric,
               interesdevengadomenoravencido numeric, interesdevengadomayoravencido numeric,
               pagocapitalenperiodo numeric, pagointeresenperiodo numeric, pagomoratorioenperiodo numeric,
               bonificacionintenperiodo numeric, bonificacionmorenperiodo numeric, noamorvencidas integer,
               saldovencidomenoravencido numeric, saldovencidomayoravencido numeric, fechaultamorpagada date,
               tipoprestamoid text, montoprestamo numeric, ultimoabono date, diastraspasoavencida integer,
               ultimoabonointeres date, clavefinalidad text, fecha_vencimiento date, interesdevmormenor numeric,
               interesdevmormayor numeric)
language plpgsql stable as $$
-- The result's columns bear the table's names: in the statement a name
-- is a column.
#variable_conflict use_column
declare
  fecha constant date := p_fecha;
  -- The period's first day and the date, named apart from the receipts'
  -- own date column.
  inicio constant date := date_trunc('month', p_fecha)::date;
  hasta constant date := p_fecha;
  anio constant integer := extract(year from p_fecha);
  mes constant integer := extract(month from p_fecha);
  -- The reserve ranges by their first day: a loan's range is the last one
  -- whose first day its days overdue reach (width_bucket over the first
  -- days); a loan that reaches none has no row. Each range's factor
  -- (percentage / 100) is worked once here, not once per loan.
  desde integer[];
  porcentajes numeric[];
  factores numeric[];
begin
  select array_agg(e.diasdesde order by e.diasdesde), array_agg(e.porcentaje order by e.diasdesde),
         array_agg(e.porcentaje / 100 order by e.diasdesde)
    into desde, porcentajes, factores
    from reservarango e;
  return query
  select anio, mes, x.prestamoid, fecha, x.diasatraso, porcentajes[r.rango], factores[r.rango], x.saldo,
         round(x.saldo * factores[r.rango], 2),
         case when v.mayor then 0 else x.devengado end, case when v.mayor then x.devengado else 0 end,
         x.pagocapital, x.pagointeres, x.pagomoratorio, coalesce(b.normal, 0),
         coalesce(b.moratorio, 0) + coalesce(k.grupal, 0), x.vencidas,
         case when v.mayor then 0 else x.capitalvencido end, case when v.mayor then x.capitalvencido else 0 end,
         x.ultimapagada, x.tipoprestamoid::text, x.montoprestamo, x.ultimoabono,
         x.diastraspasoavencida, x.ultimointeres, x.clavefinalidad::text, x.fecha_vencimiento,
         case when v.mayor then 0 else x.moratorio end, case when v.mayor then x.moratorio else 0 end
    from (select * from posicionprestamos(fecha, inicio) offset 0) x
    left join (
      select m.prestamoid, sum(a.bonnormal) as normal, sum(a.bonmoratorio) as moratorio
        from movicaja m join autorizabonificacion a on a.numero = m.autorizacionbonificacion and a.prestamoid = m.prestamoid
       where m.tipomovimientoid = '00' and m.estatusmovicaja = 'A' and m.fecha between inicio and hasta
       group by m.prestamoid) b on b.prestamoid = x.prestamoid
    left join (
      select x.prestamoid, sum(x.bonificacion) as grupal
        from pagogrupal x join foliogrupal f on f.foliogrupalid = x.foliogrupalid
       where not f.cancelado and f.registro::date between inicio and hasta
       group by x.prestamoid) k on k.prestamoid = x.prestamoid
    cross join lateral (select x.diasatraso > x.diastraspasoavencida as mayor) v
    cross join lateral (select nullif(width_bucket(x.diasatraso, desde), 0) as rango) r
   where x.saldo > 0 and r.rango is not null;
end;
$$;

-- The pre-closing's pass over the instalments alone, now part of
-- filasdelprecierre.
drop function if exists cuotasdelprecierre(date);

-- Rule: the pre-closing of the date's period replaces the period's rows
-- with one row per loan granted on or before the date with a balance on
-- it, every figure as the loan stood on the date (posicionprestamos), so a
-- past month's pre-closing run later gives what it gave then: days
-- overdue (days since its oldest instalment not fully paid fell due); the
-- reserve percentage of that many days by the reserve table and the
-- reserve, balance x percentage / 100 rounded to cents; the interest
-- accrued and not collected (accrued day by day on the capital pending, as
-- the accruals post it), the capital overdue and the arrears, each under
-- "menor" while the days overdue do not pass the type's
-- DiasTraspasoAVencida and under "mayor" once they do; the period's
-- payments of capital, interest and arrears up to the date; and the
-- period's rebates up to the date: the officers' discounts on interest and
-- on arrears that the period's loan payments at the cash desk used (the
-- discount's number is on the receipt's line,
-- `movicaja.autorizacionbonificacion`), and on arrears also the bonus of
-- the period's group payments, cancelled receipts and folios left out.
create or replace function precierre(p_fecha text) returns integer
language plpgsql as $$
declare
  fecha constant date := textoafecha(p_fecha);
  anio integer;
  mes integer;
begin
  perform exigemodulo('0905');
  if fecha is null then
    raise exception 'No ha especificado la fecha del precierre';
  end if;
  -- A month still to come has no positions to keep yet.
  if date_trunc('month', fecha) > date_trunc('month', current_date) then
    raise exception 'El precierre del % es de un mes que aun no llega', to_char(fecha, 'DD/MM/YYYY');
  end if;
  perform exigeprocesolibre('precorte'::regclass, 'El precierre');
  anio := extract(year from fecha);
  mes := extract(month from fecha);
  delete from precorte where ejercicio = anio and periodo = mes;
  insert into precorte
    (ejercicio, periodo, prestamoid, fechacierre, diasvencidos, porcentajeaplicado, factoraplicado, saldoprestamo,
     reservacalculada, interesdevengadomenoravencido, interesdevengadomayoravencido, pagocapitalenperiodo,
     pagointeresenperiodo, pagomoratorioenperiodo, bonificacionintenperiodo, bonificacionmorenperiodo,
     noamorvencidas, saldovencidomenoravencido, saldovencidomayoravencido, fechaultamorpagada, tipoprestamoid,
     montoprestamo, ultimoabono, diastraspasoavencida, ultimoabonointeres, clavefinalidad, fecha_vencimiento,
     interesdevmormenor, interesdevmormayor)
  select * from filasdelprecierre(fecha);
  insert into precierreperiodo (ejercicio, periodo, fechacierre) values (anio, mes, fecha)
  on conflict (ejercicio, periodo) do update
    set fechacierre = excluded.fechacierre, usuarioid = session_user, fecha = clock_timestamp();
  return 1;
end;
$$;

-- A row of the pre-closing's export, in the order of its columns.
do $$
begin
  if to_regtype('filaprecorte') is null then
    create type filaprecorte as (
      clavesocioint text, referenciaprestamo text, ejercicio integer, periodo integer, fechacierre date,
      diasvencidos integer, porcentajeaplicado numeric, factoraplicado numeric, saldoprestamo numeric,
      reservacalculada numeric, interesdevengadomenoravencido numeric,
      interesdevengadomayoravencido numeric, pagocapitalenperiodo numeric, pagointeresenperiodo numeric,
      pagomoratorioenperiodo numeric, bonificacionintenperiodo numeric, bonificacionmorenperiodo numeric,
      noamorvencidas integer, saldovencidomenoravencido numeric, saldovencidomayoravencido numeric,
      fechaultamorpagada date, tipoprestamoid text, montoprestamo numeric, fechavencimiento date,
      tantos integer, depositogarantia numeric, tasanormal numeric, tasamoratoria numeric, nombre text,
      calle text, numero text, colonia text, comunidad text, codpostal integer, ciudad text,
      ultimoabono date, diastraspasoavencida integer, ultimoabonointeres date, noamortizaciones integer,
      fechaotorga date, finalidad text, diasrestantes integer, diasentrepagos numeric,
      interesdevmormenor numeric, interesdevmormayor numeric, condicionpago text);
  end if;
end;
$$;

-- The export's rows of one branch for a year and period, one row per
-- pre-closing row of its loans, by days overdue and member key; the
-- guarantee deposit is the member's balance of the loan type's guarantee
-- product on the date given, as typed.
create or replace function precorteesquema(p_esquema text, p_fecha text, p_ejercicio integer, p_periodo integer)
returns setof filaprecorte
language plpgsql stable as $$
begin
  return query execute format($q$
    select s.clavesocioint::text, pr.referenciaprestamo::text, p.ejercicio, p.periodo, p.fechacierre,
           p.diasvencidos, p.porcentajeaplicado, p.factoraplicado, p.saldoprestamo, p.reservacalculada,
           p.interesdevengadomenoravencido, p.interesdevengadomayoravencido, p.pagocapitalenperiodo,
           p.pagointeresenperiodo, p.pagomoratorioenperiodo, p.bonificacionintenperiodo,
           p.bonificacionmorenperiodo, p.noamorvencidas, p.saldovencidomenoravencido,
           p.saldovencidomayoravencido, p.fechaultamorpagada, p.tipoprestamoid::text, p.montoprestamo,
           pr.fecha_vencimiento, t.tantos,
           %1$I.saldodemovr(pr.socioid, t.clavemovigarantia::text, $3, pr.prestamoid),
           pr.tasa_normal, pr.tasa_moratoria,
           (su.nombre || ' ' || su.paterno || ' ' || su.materno)::text, d.calle::text, d.numero_ext::text,
           d.colonia::text, d.comunidad::text, d.codpostal, c.nombreciudadmex::text, p.ultimoabono,
           p.diastraspasoavencida, p.ultimoabonointeres, pr.numero_de_amor, pr.fecha_otorga,
           f.descripcionfinalidad::text,
           case when p.fecha_vencimiento > p.fechacierre and p.saldoprestamo > 0
                then p.fecha_vencimiento - p.fechacierre else 0 end,
           round((pr.fecha_vencimiento - pr.fecha_otorga) / nullif(pr.numero_de_amor, 0)::numeric),
           p.interesdevmormenor, p.interesdevmormayor,
           case pr.condicionid when 0 then 'Pago periodico de capital e interes'
                               when 1 then 'Pago unico de capital al vencimiento e interes periodico'
                               when 2 then 'Pago unico de capital e intereses al vencimiento'
                               when 3 then 'Revolvente' end
      from %1$I.precorte p
      join %1$I.prestamos pr on pr.prestamoid = p.prestamoid
      join %1$I.socio s on s.socioid = pr.socioid
      join %1$I.tipoprestamo t on t.tipoprestamoid = pr.tipoprestamoid
      join %1$I.sujeto su on su.sujetoid = s.sujetoid
      left join %1$I.domicilio d on d.sujetoid = s.sujetoid
      left join %1$I.ciudadmex c on c.ciudadmexid = d.ciudadmexid
      left join %1$I.finalidades f on f.clavefinalidad = p.clavefinalidad::bpchar
     where p.ejercicio = $1 and p.periodo = $2
     order by p.diasvencidos, s.clavesocioint$q$, p_esquema)
  using p_ejercicio, p_periodo, p_fecha;
end;
$$;

-- The export's rows of every branch of the directory, branch after branch
-- in the directory's order; the guarantee deposit is read on the period's
-- last day.
create or replace function precorteconsolidado(p_ejercicio integer, p_periodo integer)
returns setof filaprecorte
language plpgsql stable as $$
declare
  sucursal record;
  corte constant text := case when p_ejercicio between 1 and 9999 and p_periodo between 1 and 12
                              then to_char((make_date(p_ejercicio, p_periodo, 1) + interval '1 month'
                                            - interval '1 day')::date, 'YYYY-MM-DD')
                              else '' end;
begin
  for sucursal in select s.nombre, s.esquema from esquemasconsolidados('precorte') s loop
    return query select * from precorteesquema(sucursal.esquema, corte, p_ejercicio, p_periodo);
  end loop;
end;
$$;
