-- A loan's account statement. No movement row is stored for a payment
-- applied to the instalments, so what was paid is read from two places:
-- the cash receipts' loan lines, and the instalments' paid marks for what
-- no receipt carries (a capital payment made outside the counter, an
-- over-loan's settlement).

-- Rule: the payments of a loan up to a date, oldest first: each loan line
-- of a cash receipt not cancelled (its voucher's series and number, the
-- receipt's folio, capital, interest, arrears, VAT); then, when the
-- instalments record more capital, interest or arrears paid than all the
-- receipts together, one row with the difference, dated on the
-- instalments' last payment, without voucher or folio (and without VAT,
-- which the instalments do not mark as paid).
create or replace function pagosprestamo(p_prestamoid bigint, p_fecha date)
returns table (fecha date, serie text, poliza bigint, folio bigint, capital numeric, intnormal numeric,
               intmoratorio numeric, iva numeric)
language sql stable as $$
  with recibos as (
    select m.movicajaid, m.fecha, z.serie::text as serie, z.numero_poliza as poliza, m.referenciacaja as folio,
           m.capital, m.intnormal, m.intmoratorio, m.iva
      from movicaja m
      join polizas z on z.polizaid = m.polizaid
     where m.prestamoid = p_prestamoid and m.tipomovimientoid = '00' and m.estatusmovicaja <> 'C'
  ),
  sinrecibo as (
    select coalesce(max(a.ultimoabono), current_date) as fecha,
           greatest(sum(a.abonopagado) - (select coalesce(sum(r.capital), 0) from recibos r), 0) as capital,
           greatest(sum(a.interespagado) - (select coalesce(sum(r.intnormal), 0) from recibos r), 0) as intnormal,
           greatest(sum(a.moratoriopagado) - (select coalesce(sum(r.intmoratorio), 0) from recibos r), 0)
             as intmoratorio
      from amortizaciones a
     where a.prestamoid = p_prestamoid
  )
  select fecha, serie, poliza, folio, capital, intnormal, intmoratorio, iva
    from (select r.fecha, r.serie, r.poliza, r.folio, r.capital, r.intnormal, r.intmoratorio, r.iva, r.movicajaid
            from recibos r
           where r.fecha <= p_fecha
          union all
          select s.fecha, '', 0, 0, s.capital, s.intnormal, s.intmoratorio, 0, null
            from sinrecibo s
           where s.fecha <= p_fecha and s.capital + s.intnormal + s.intmoratorio > 0) pagos
   order by fecha, movicajaid nulls last;
$$;

-- The loan of the reference given when it is the member's (keys as typed).
create or replace function prestamodelsocio(p_socio text, p_referencia text)
returns table (prestamoid bigint, montoprestamo numeric, fecha_otorga date)
language sql stable as $$
  select p.prestamoid, p.montoprestamo, p.fecha_otorga
    from prestamos p
    join socio s on s.socioid = p.socioid
   where s.clavesocioint = btrim(p_socio) and p.referenciaprestamo = btrim(p_referencia);
$$;

-- Rule: the schedule form. Every instalment of the loan (number, due date,
-- amount) and every payment up to the cut-off date (number 0, its date as
-- both dates, amount 0, capital, interest, arrears, VAT, total); then a
-- totals row dated 'infinity' so that it sorts last by due date, whose
-- amount less capital is the loan's balance. Nothing for a reference that
-- is not the member's. An empty cut-off date does not limit.
create or replace function estadocuenta(p_socio text, p_referencia text, p_fecha text)
returns table (numamortizacion integer, fechadepago date, fechapago date, amortizacion numeric, capital numeric,
               intnormal numeric, intmoratorio numeric, iva numeric, total numeric)
language sql stable as $$
  with prestamo as (
    select * from prestamodelsocio(p_socio, p_referencia)
  ),
  filas as (
    select a.numamortizacion, a.fechadepago, null::date as fechapago, a.importeamortizacion as amortizacion,
           0::numeric as capital, 0::numeric as intnormal, 0::numeric as intmoratorio, 0::numeric as iva,
           0::numeric as total
      from prestamo p
      join amortizaciones a on a.prestamoid = p.prestamoid
    union all
    select 0, g.fecha, g.fecha, 0, g.capital, g.intnormal, g.intmoratorio, g.iva,
           g.capital + g.intnormal + g.intmoratorio + g.iva
      from prestamo p
     cross join lateral pagosprestamo(p.prestamoid, coalesce(textoafecha(p_fecha), 'infinity'::date)) g
  )
  select * from filas
  union all
  select 0, 'infinity'::date, null, sum(f.amortizacion), sum(f.capital), sum(f.intnormal), sum(f.intmoratorio),
         sum(f.iva), sum(f.total)
    from filas f
  having count(*) > 0;
$$;

-- Rule: the movements form. The grant up to the cut-off date (its
-- disbursement receipt's voucher and folio when the counter paid it out;
-- amount = the loan's amount) and then every payment up to that date
-- (amount 0, capital, interest, arrears, VAT, total). The amounts less the
-- capital give the balance on the date. Nothing for a reference that is
-- not the member's. An empty cut-off date does not limit.
create or replace function edocuenta(p_socio text, p_referencia text, p_fecha text)
returns table (fecha date, serie text, poliza bigint, folio bigint, monto numeric, capital numeric,
               intnormal numeric, intmoratorio numeric, iva numeric, total numeric)
language sql stable as $$
  with prestamo as (
    select * from prestamodelsocio(p_socio, p_referencia)
  ),
  corte as (
    select coalesce(textoafecha(p_fecha), 'infinity'::date) as fecha
  )
  select fecha, serie, poliza, folio, monto, capital, intnormal, intmoratorio, iva, total
    from (select 0 as orden, p.fecha_otorga as fecha, coalesce(d.serie, '') as serie, coalesce(d.poliza, 0) as poliza,
                 coalesce(d.folio, 0) as folio, p.montoprestamo as monto, 0::numeric as capital,
                 0::numeric as intnormal, 0::numeric as intmoratorio, 0::numeric as iva, p.montoprestamo as total
            from prestamo p
           cross join corte c
            left join lateral (select z.serie::text as serie, z.numero_poliza as poliza, m.referenciacaja as folio
                                 from movicaja m
                                 join polizas z on z.polizaid = m.polizaid
                                where m.prestamoid = p.prestamoid and m.tipomovimientoid = 'RM'
                                  and m.estatusmovicaja <> 'C'
                                order by m.movicajaid
                                limit 1) d on true
           where p.fecha_otorga <= c.fecha
          union all
          select g.n, g.fecha, g.serie, g.poliza, g.folio, 0, g.capital, g.intnormal, g.intmoratorio, g.iva,
                 g.capital + g.intnormal + g.intmoratorio + g.iva
            from prestamo p
           cross join corte c
           cross join lateral pagosprestamo(p.prestamoid, c.fecha) with ordinality
                   as g(fecha, serie, poliza, folio, capital, intnormal, intmoratorio, iva, n)) movimientos
   order by orden;
$$;
