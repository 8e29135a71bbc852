-- Payments applied to a loan, as the payment record reads them.

create or replace function spspagoprestamo(p_pagoprestamoid bigint)
returns table (pagoprestamoid bigint, polizaid bigint, prestamoid bigint, referenciapagoprestamo varchar,
               seriepagoprestamo varchar, tipopagoprestamo varchar, capitalpagoprestamo numeric,
               interespagoprestamo numeric, moratoriospagoprestamo numeric, otrospagoprestamo numeric,
               ivapagoprestamo numeric, tasainteresnormal numeric, tasainteresmoratorio numeric, fechapago text,
               fechapagoanterior text)
language sql stable as $$
  select g.pagoprestamoid, g.polizaid, g.prestamoid, g.referenciapagoprestamo, g.seriepagoprestamo,
         g.tipopagoprestamo, g.capitalpagoprestamo, g.interespagoprestamo, g.moratoriospagoprestamo,
         g.otrospagoprestamo, g.ivapagoprestamo, g.tasainteresnormal, g.tasainteresmoratorio,
         to_char(g.fechapago, 'YYYY-MM-DD'), to_char(g.fechapagoanterior, 'YYYY-MM-DD')
  from pagoprestamo g where g.pagoprestamoid = p_pagoprestamoid;
$$;

-- A payment's row is written only with the posting that brings its money
-- (registrapagoprestamo) and goes only with that posting's reversal.
drop function if exists revisapagoprestamo(bigint, numeric, numeric, numeric, numeric, numeric, numeric, numeric);
drop function if exists spipagoprestamo(bigint, bigint, text, text, text, numeric, numeric, numeric, numeric, numeric,
                                        numeric, numeric, text, text);
drop function if exists spupagoprestamo(bigint, bigint, text, text, text, numeric, numeric, numeric, numeric, numeric,
                                        numeric, numeric, text, text, bigint);
drop function if exists spdpagoprestamo(bigint);

-- Rule: every loan payment the cash desk posts (counter, group payment,
-- import, type 'C') and every loan an over-loan settles (type 'S', the
-- new loan's id for folio) leaves one row of its split here, dated on the
-- caller's calculation date and keyed by its voucher, with the loan's rates
-- and its previous payment date (the grant date before the first); the
-- receipt's folio and series are its reference. Written before the loan
-- takes the payment, so the previous date is the one the loan held, and
-- its dues on the date say how the loan applies it (abonapagos): capital
-- beyond the capital due goes to the last instalments (capitaladelantado),
-- and arrears owed beyond the arrears paid stay pending
-- (moratoriopendiente). The import reads the same dues for its rows.
-- Cancelling the voucher takes the row away (quitapagoprestamo). A caller
-- that has read the calculation date already passes it (p_fecha), and one
-- that has read the loan's dues on it (calculopagoprestamo) passes them
-- (d), so they are not worked out again. The ordinary interest its
-- discounts waived goes with it (p_condonado). True when written, so a
-- caller may take it as a value.
drop function if exists registrapagoprestamo(bigint, text, bigint, record);
drop function if exists registrapagoprestamo(bigint, text, bigint, record, text);
drop function if exists registrapagoprestamo(bigint, text, bigint, record, text, date);
drop function if exists registrapagoprestamo(bigint, text, bigint, record, text, date, record);
create or replace function registrapagoprestamo(p_polizaid bigint, p_serie text, p_folio bigint, l record,
                                                p_tipo text default 'C', p_fecha date default null,
                                                d record default null, p_condonado numeric default 0)
returns boolean
language plpgsql as $$
declare
  fecha constant date := coalesce(p_fecha, fechacalculode());
  -- The capital and arrears due on the date, when the caller read them.
  capitaldado numeric;
  moratoriodado numeric;
begin
  if d is distinct from null then
    capitaldado := d.capital;
    moratoriodado := d.moratorio;
  end if;
  -- The dues, unless given, in a statement of their own: one that read
  -- them beside the loan prepared their reading at every payment, given
  -- or not.
  if capitaldado is null or moratoriodado is null then
    select coalesce(capitaldado, coalesce(sum(c.capital) filter (where c.vencida), 0)),
           coalesce(moratoriodado, coalesce(sum(c.moratorio) filter (where c.vencida), 0))
      into capitaldado, moratoriodado
      from cuotasadeudadas(l.prestamoid, fecha) c;
  end if;
  insert into pagoprestamo (polizaid, prestamoid, referenciapagoprestamo, seriepagoprestamo, tipopagoprestamo,
                            capitalpagoprestamo, interespagoprestamo, moratoriospagoprestamo, otrospagoprestamo,
                            ivapagoprestamo, tasainteresnormal, tasainteresmoratorio, fechapago, fechapagoanterior,
                            capitaladelantado, moratoriopendiente, interescondonado)
  select p_polizaid, p.prestamoid, p_folio::text, p_serie, p_tipo, l.capital, l.intnormal, l.intmoratorio, 0, l.iva,
         p.tasa_normal, p.tasa_moratoria, fecha, coalesce(p.fechaultimopago, p.fecha_otorga),
         greatest(round(l.capital, 2) - capitaldado, 0), moratoriodado > round(l.intmoratorio, 2),
         coalesce(p_condonado, 0)
    from prestamos p
   where p.prestamoid = l.prestamoid;
  return exigefila(found, 'el prestamo', l.prestamoid::text);
end;
$$;

-- The payments a voucher carried, gone with the voucher's reversal.
-- Refused for a payment of interest on a loan accrued after it: the
-- accrual took that interest as collected (devengaintereses), so its
-- voucher is cancelled first.
create or replace function quitapagoprestamo(p_polizaid bigint) returns void
language plpgsql as $$
declare
  d record;
begin
  select p.referenciaprestamo, v.polizaid into d
    from pagoprestamo g join devengo v on v.tipo = 'P' and v.origenid = g.prestamoid and v.polizaid > g.polizaid
    join prestamos p on p.prestamoid = g.prestamoid
   where g.polizaid = p_polizaid and g.interespagoprestamo + g.interescondonado > 0
   order by v.polizaid desc limit 1;
  if found then
    raise exception 'El prestamo % devengo intereses despues de este cobro: cancele primero la poliza % del devengamiento',
      rtrim(d.referenciaprestamo), d.polizaid;
  end if;
  delete from pagoprestamo where polizaid = p_polizaid;
end;
$$;
