-- The collection side of the loan book: balances and dues at a cut-off,
-- accrued interest by type, recovery, overdue notices, a loan's history and
-- its pre-closings. Each answers in one set-based statement; the
-- consolidated forms run the branch's own statement in every branch
-- (ensucursales) and summarise once.

-- A report date that must be given: the typed text as a date, or a clear
-- refusal instead of an empty report.
create or replace function fechaexigida(p_texto text, p_que text) returns date
language plpgsql immutable parallel safe as $$
declare
  fecha constant date := textoafecha(p_texto);
begin
  if fecha is null then
    raise exception 'Debe indicar %', p_que;
  end if;
  return fecha;
end;
$$;

-- Whether a member key lies in a typed range; an empty bound does not limit.
-- Keys compare byte by byte, as the programs sort them.
create or replace function socioenrango(p_clave text, p_inicial text, p_final text) returns boolean
language sql immutable parallel safe as $$
  select (btrim(p_inicial) = '' or p_clave >= btrim(p_inicial) collate "C")
     and (btrim(p_final) = '' or p_clave <= btrim(p_final) collate "C");
$$;

-- The rows a statement of the branch's own functions gives in every branch
-- consolidation reads, branch after branch in the directory's order. The
-- statement is built by the caller with format(), every value quoted; the
-- row type is named by a null of that type.
create or replace function ensucursales(p_consulta text, p_fila anyelement) returns setof anyelement
language plpgsql stable as $$
declare
  esquema text;
  anterior text;
begin
  foreach esquema in array esquemassucursales() loop
    anterior := leeensucursal(esquema);
    return query execute p_consulta;
    perform set_config('search_path', anterior, true);
  end loop;
end;
$$;

-- An address on one line.
create or replace function domiciliolinea(p_calle text, p_numero text, p_colonia text) returns text
language sql immutable parallel safe as $$ select btrim(concat_ws(' ', nullif(p_calle, ''), nullif(p_numero, ''), nullif(p_colonia, ''))); $$;

-- Loan balances at a cut-off.
do $$
begin
  if to_regtype('filasaldocorte') is null then
    create type filasaldocorte as (
      prestamoid bigint, clavesocio text, referenciaprestamo text, nombre text, fecha_otorga date,
      fecha_vencimiento date, monto numeric, saldo numeric, diasatraso integer, importeamortizacion numeric,
      capitalvencido numeric, interes numeric, moratorio numeric, iva numeric, amortvencidas numeric,
      ultimoabono date, domicilio text, telefono text);
  end if;
end;
$$;

-- Rule: the loans of a member range with a balance on the cut-off date,
-- as they stood on it (posicionprestamos): "importeamortizacion" the
-- capital and interest of the instalments due and unpaid, then their
-- capital, interest, arrears and VAT, the days since the oldest of them
-- fell due and how many they are ("amortvencidas"). With p_vencidos 1 only
-- the loans with days overdue.
create or replace function saldofechacorte(p_socioinicial text, p_sociofinal text, p_fecha date,
                                           p_vencidos integer)
returns setof filasaldocorte
language sql stable as $$
  select p.prestamoid, s.clavesocioint::text, p.referenciaprestamo::text,
         nombrepersona(j.sujetoid), p.fecha_otorga, p.fecha_vencimiento, p.montoprestamo,
         x.saldo, x.diasatraso, x.capitalvencido + x.interesvencido, x.capitalvencido, x.interesvencido,
         x.moratorio, x.iva, x.vencidas::numeric, x.ultimoabono,
         domiciliolinea(m.calle, m.numero_ext, m.colonia), coalesce(m.teldomicilio, '')::text
    from posicionprestamos(p_fecha) x
    join prestamos p on p.prestamoid = x.prestamoid
    join socio s on s.socioid = p.socioid
    join sujeto j on j.sujetoid = s.sujetoid
    left join domicilio m on m.sujetoid = s.sujetoid
   where x.saldo > 0 and socioenrango(s.clavesocioint, p_socioinicial, p_sociofinal)
     and (p_vencidos = 0 or x.diasatraso > 0)
   order by s.clavesocioint collate "C", p.referenciaprestamo collate "C";
$$;

create or replace function spssaldofechacorte(p_socioinicial text, p_sociofinal text, p_fecha text,
                                              p_vencidos integer)
returns setof filasaldocorte
language sql stable as $$
  select * from saldofechacorte(p_socioinicial, p_sociofinal, fechaexigida(p_fecha, 'la fecha de corte'),
                                p_vencidos);
$$;

create or replace function spssaldofechacortec(p_socioinicial text, p_sociofinal text, p_fecha text,
                                               p_vencidos integer)
returns setof filasaldocorte
language sql stable as $$
  select * from ensucursales(format('select * from saldofechacorte(%L, %L, %L, %s)', p_socioinicial,
                                    p_sociofinal, fechaexigida(p_fecha, 'la fecha de corte'), p_vencidos),
                             null::filasaldocorte) f
   order by f.clavesocio collate "C", f.referenciaprestamo collate "C";
$$;

-- Rule: the balances at cut-off as the window lists them, in one call: the
-- loans' rows (spssaldofechacorte, or spssaldofechacortec of every branch
-- with p_consolidado), each with its total due (capital overdue, interest,
-- arrears and VAT), then one last row ("total") with the sums of amount
-- and balance.
create or replace function reportesaldofechacorte(p_socioinicial text, p_sociofinal text, p_fecha text,
                                                  p_vencidos integer, p_consolidado boolean)
returns table (prestamoid bigint, clavesocio text, referenciaprestamo text, nombre text, fecha_otorga date,
               fecha_vencimiento date, monto numeric, saldo numeric, diasatraso integer,
               importeamortizacion numeric, capitalvencido numeric, interes numeric, moratorio numeric,
               iva numeric, amortvencidas numeric, ultimoabono date, domicilio text, telefono text,
               totalpago numeric, total boolean)
language sql stable as $$
  with f as (
    select * from spssaldofechacortec(p_socioinicial, p_sociofinal, p_fecha, p_vencidos) where p_consolidado
    union all
    select * from spssaldofechacorte(p_socioinicial, p_sociofinal, p_fecha, p_vencidos) where not p_consolidado
  )
  select f.*, f.capitalvencido + f.interes + f.moratorio + f.iva, false from f
  union all
  select null, null, null, null, null, null, coalesce(sum(f.monto), 0), coalesce(sum(f.saldo), 0), null, null,
         null, null, null, null, null, null, null, null, null, true
    from f;
$$;

-- Accrued interest by loan type.
do $$
begin
  if to_regtype('filadevengotipo') is null then
    create type filadevengotipo as (tipo text, descripcion text, vencido numeric, vigente numeric);
  end if;
end;
$$;

-- Rule: the interest a loan has accrued and not collected on a date, as
-- the accruals count it (posicionprestamos: day by day on the capital
-- pending each day, less the interest paid). It is past-due ("vencido")
-- once the loan's days overdue pass its type's DiasTraspasoAVencida,
-- current ("vigente") until then. Summed per the type it had on the date.
create or replace function devengoxtipo(p_fecha date)
returns setof filadevengotipo
language sql stable as $$
  select t.tipoprestamoid::text, t.desctipoprestamo::text,
         coalesce(sum(x.devengado) filter (where x.diasatraso > t.diastraspasoavencida), 0),
         coalesce(sum(x.devengado) filter (where x.diasatraso <= t.diastraspasoavencida), 0)
    from posicionprestamos(p_fecha) x
    join tipoprestamo t on t.tipoprestamoid = x.tipoprestamoid
   where x.saldo > 0
   group by t.tipoprestamoid, t.desctipoprestamo;
$$;

-- The types in code order (a type of several branches once), then the
-- summary rows the report prints apart: "Totales ........" with both sums,
-- and "Porcentaje" with each column's share of all the interest accrued
-- (0.00 when nothing accrued).
create or replace function resumendevengo(p_filas filadevengotipo[])
returns setof filadevengotipo
language sql stable as $$
  with tipos as (
    select f.tipo, min(f.descripcion) as descripcion, sum(f.vencido) as vencido, sum(f.vigente) as vigente
      from unnest(p_filas) f group by f.tipo
  ), total as (
    select coalesce(sum(vencido), 0) as vencido, coalesce(sum(vigente), 0) as vigente from tipos
  )
  select tipo, descripcion, vencido, vigente
    from (select 0 as orden, t.* from tipos t
          union all
          select 1, '', 'Totales ........', vencido, vigente from total
          union all
          select 2, '', 'Porcentaje', round(100 * vencido / nullif(vencido + vigente, 0), 2),
                 round(100 * vigente / nullif(vencido + vigente, 0), 2)
            from total) filas
   order by orden, tipo collate "C";
$$;

create or replace function srptintdevxtipo(p_fecha text)
returns setof filadevengotipo
language sql stable as $$
  select tipo, descripcion, coalesce(vencido, 0), coalesce(vigente, 0)
    from resumendevengo(array(select devengoxtipo(fechaexigida(p_fecha, 'la fecha'))));
$$;

create or replace function srptintdevxtipoc(p_fecha text)
returns setof filadevengotipo
language sql stable as $$
  select tipo, descripcion, coalesce(vencido, 0), coalesce(vigente, 0)
    from resumendevengo(array(select ensucursales(format('select * from devengoxtipo(%L)',
                                                         fechaexigida(p_fecha, 'la fecha')),
                                                  null::filadevengotipo)));
$$;

-- Loan recovery between two dates.
do $$
begin
  if to_regtype('filarecuperacion') is null then
    create type filarecuperacion as (
      referenciaprestamo text, clavesocio text, nombre text, desctipoprestamo text, tipoprestamoid text,
      capital numeric, interes numeric, moratorio numeric, iva numeric);
  end if;
end;
$$;

-- Rule: what was collected on each loan of a member range between two
-- dates (either may be empty: no bound), split as its payments were
-- applied: capital, interest, arrears and VAT, under the type the loan had
-- on each payment's day (the books credited that type's accounts): a loan
-- whose type changed within the period has a row under each. Loans
-- without payments in the period are not listed.
create or replace function recuperacion(p_desde date, p_hasta date, p_socioinicial text, p_sociofinal text)
returns setof filarecuperacion
language sql stable as $$
  select p.referenciaprestamo::text, s.clavesocioint::text, nombrepersona(j.sujetoid),
         t.desctipoprestamo::text, btrim(t.tipoprestamoid)::text, sum(q.capitalpagoprestamo),
         sum(q.interespagoprestamo), sum(q.moratoriospagoprestamo), sum(q.ivapagoprestamo)
    from pagoprestamo q
    join prestamos p on p.prestamoid = q.prestamoid
    join socio s on s.socioid = p.socioid
    join sujeto j on j.sujetoid = s.sujetoid
    -- The type the loan's first change after the payment's day left, with
    -- none the one it has now (tiposalafecha, for one day per payment).
    cross join lateral (select coalesce((select h.tipoanterior from historialtipoprestamo h
                                          where h.prestamoid = q.prestamoid and h.fecha > q.fechapago
                                          order by h.fecha, h.historialtipoprestamoid limit 1),
                                        p.tipoprestamoid) as tipo) a
    join tipoprestamo t on t.tipoprestamoid = a.tipo
   where q.fechapago >= coalesce(p_desde, '-infinity'::date) and q.fechapago <= coalesce(p_hasta, 'infinity'::date)
     and socioenrango(s.clavesocioint, p_socioinicial, p_sociofinal)
   group by p.prestamoid, s.clavesocioint, j.sujetoid, t.tipoprestamoid, t.desctipoprestamo;
$$;

-- The loans by type code and reference, then one last row "TOTALES" with
-- the sums of the four amounts, which the report does not list.
create or replace function resumenrecuperacion(p_filas filarecuperacion[])
returns setof filarecuperacion
language sql stable as $$
  select referenciaprestamo, clavesocio, nombre, desctipoprestamo, tipoprestamoid, capital, interes, moratorio, iva
    from (select 0 as orden, f.* from unnest(p_filas) f
          union all
          select 1, 'TOTALES', '', '', '', '', coalesce(sum(f.capital), 0), coalesce(sum(f.interes), 0),
                 coalesce(sum(f.moratorio), 0), coalesce(sum(f.iva), 0)
            from unnest(p_filas) f) filas
   order by orden, tipoprestamoid collate "C", referenciaprestamo collate "C";
$$;

create or replace function sprecuperacion(p_desde text, p_hasta text, p_socioinicial text, p_sociofinal text)
returns setof filarecuperacion
language sql stable as $$
  select * from resumenrecuperacion(array(
    select recuperacion(textoafecha(p_desde), textoafecha(p_hasta), p_socioinicial, p_sociofinal)));
$$;

create or replace function sprecuperacionc(p_desde text, p_hasta text, p_socioinicial text, p_sociofinal text)
returns setof filarecuperacion
language sql stable as $$
  select * from resumenrecuperacion(array(
    select ensucursales(format('select * from recuperacion(%L, %L, %L, %L)', textoafecha(p_desde),
                                textoafecha(p_hasta), p_socioinicial, p_sociofinal),
                        null::filarecuperacion)));
$$;

-- Rule: the overdue notices sent between two dates (either may be empty)
-- about the loans of a member range, each with the loan's dues on the day
-- it was sent as spscalculopagod gives them ("amortvencidas" instalments
-- due, "diasatraso" days since the oldest; "importeamortizacion" their
-- capital and interest), the borrower's address and telephone, and the
-- first two guarantors with their addresses.
create or replace function rptavisos(p_desde text, p_hasta text, p_socioinicial text, p_sociofinal text)
returns table (clavesocio text, nombre text, telefono text, tipoaviso text, monto numeric, saldo numeric,
               importeamortizacion numeric, diasatraso integer, fechaaviso date, avisoid bigint,
               capitalvencido numeric, interes numeric, moratorio numeric, iva numeric, amortvencidas numeric,
               ultimoabono date, domicilio text, aval1 text, domaval1 text, aval2 text, domaval2 text,
               tipocredito text)
language sql stable as $$
  select s.clavesocioint::text, nombrepersona(j.sujetoid), coalesce(m.teldomicilio, '')::text,
         ta.descripciontipoaviso::text, p.montoprestamo, p.saldoprestamo, d.vencidas, d.diasint, a.fechaenvio,
         a.avisoid, d.capital, d.interes, d.moratorio, d.iva, d.amortizacion, p.fechaultimopago,
         domiciliolinea(m.calle, m.numero_ext, m.colonia), coalesce(g.nombre1, ''), coalesce(g.domicilio1, ''),
         coalesce(g.nombre2, ''), coalesce(g.domicilio2, ''), t.desctipoprestamo::text
    from aviso a
    join prestamos p on p.prestamoid = a.prestamoid
    join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid
    join socio s on s.socioid = p.socioid
    join sujeto j on j.sujetoid = s.sujetoid
    join tipoaviso ta on ta.tipoavisoid = a.tipoavisoid
    left join domicilio m on m.sujetoid = s.sujetoid
    cross join lateral calculopagoprestamo(p.prestamoid, coalesce(a.fechaenvio, current_date)) d
    left join lateral (
      select max(nombrepersona(ja.sujetoid)) filter (where v.orden = 1) as nombre1,
             max(domiciliolinea(ma.calle, ma.numero_ext, ma.colonia)) filter (where v.orden = 1) as domicilio1,
             max(nombrepersona(ja.sujetoid)) filter (where v.orden = 2) as nombre2,
             max(domiciliolinea(ma.calle, ma.numero_ext, ma.colonia)) filter (where v.orden = 2) as domicilio2
        from (select av.sujetoid, row_number() over (order by av.noaval, av.avalid) as orden
                from avales av where av.prestamoid = p.prestamoid) v
        join sujeto ja on ja.sujetoid = v.sujetoid
        left join domicilio ma on ma.sujetoid = v.sujetoid) g on true
   where a.fechaenvio is not null
     and a.fechaenvio >= coalesce(textoafecha(p_desde), '-infinity'::date)
     and a.fechaenvio <= coalesce(textoafecha(p_hasta), 'infinity'::date)
     and socioenrango(s.clavesocioint, p_socioinicial, p_sociofinal);
$$;

-- Rule: the cash-desk movements of one loan of a member up to a cut-off
-- date (all of them without a date), cancelled receipts left out, in the
-- order they were made: receipt number and series, voucher number,
-- movement type, date, the voucher's concept, the movement type's name and
-- the debit and credit of the receipt line.
create or replace function historialprestamo(p_socio text, p_prestamo text, p_fecha text)
returns table (referencia bigint, serie text, poliza bigint, tipomovimiento text, fecha date, concepto text,
               tipo text, debe numeric, haber numeric)
language sql stable as $$
  select m.referenciacaja, m.seriecaja::text, z.numero_poliza, m.tipomovimientoid::text, m.fecha,
         z.concepto_poliza::text, coalesce(t.desctipomovimiento, '')::text, m.debe, m.haber
    from movicaja m
    join prestamos p on p.prestamoid = m.prestamoid
    join socio s on s.socioid = p.socioid
    join polizas z on z.polizaid = m.polizaid
    left join tipomovimiento t on t.tipomovimientoid = m.tipomovimientoid
   where s.clavesocioint = btrim(p_socio) and p.referenciaprestamo = btrim(p_prestamo)
     and m.estatusmovicaja <> 'C'
     and m.fecha <= coalesce(textoafecha(p_fecha), 'infinity'::date)
   order by m.fecha, m.movicajaid;
$$;

-- Rule: a loan's pre-closings, oldest first. The whole balance is current
-- capital while the days overdue do not pass the type's
-- DiasTraspasoAVencida and overdue capital once they do; interest is the
-- accrued ordinary interest and arrears of each side. The required reserve
-- is the one the pre-closing calculated; the covered one is what the
-- pre-closing before it had already reserved (0.00 for the first).
create or replace function movimientosprecierre(p_prestamoid bigint)
returns table (fecha date, referencia text, diasmora integer, capitalvigente numeric, capitalvencido numeric,
               interesvigente numeric, interesvencido numeric, reservasrequeridas numeric,
               reservascubiertas numeric)
language sql stable as $$
  select c.fechacierre, p.referenciaprestamo::text, c.diasvencidos,
         case when c.diasvencidos > c.diastraspasoavencida then 0 else c.saldoprestamo end,
         case when c.diasvencidos > c.diastraspasoavencida then c.saldoprestamo else 0 end,
         c.interesdevengadomenoravencido + c.interesdevmormenor, c.interesdevengadomayoravencido + c.interesdevmormayor,
         c.reservacalculada,
         coalesce(lag(c.reservacalculada) over (order by c.ejercicio, c.periodo), 0)
    from precorte c
    join prestamos p on p.prestamoid = c.prestamoid
   where c.prestamoid = p_prestamoid
   order by c.ejercicio, c.periodo;
$$;
