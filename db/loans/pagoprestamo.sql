-- Payments applied to a loan, as the payment record keeps them: select,
-- insert, update, delete. Amounts and rates are refused when negative with
-- the record's own messages.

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

create or replace function revisapagoprestamo(p_prestamoid bigint, p_capital numeric, p_interes numeric,
                                              p_moratorios numeric, p_otros numeric, p_iva numeric,
                                              p_tasanormal numeric, p_tasamoratorio numeric)
returns void
language plpgsql stable as $$
begin
  if not exists (select 1 from prestamos p where p.prestamoid = p_prestamoid) then
    raise exception 'No existe el prestamo %', p_prestamoid;
  end if;
  perform exigemonto(p_capital, 'No se especifico el capital');
  perform exigemonto(p_interes, 'No se especifico el interes');
  perform exigemonto(p_moratorios, 'No se especifico los intereses moratorios');
  perform exigemonto(p_otros, 'No se especifico otro tipo de pago');
  perform exigemonto(p_iva, 'No se especifico el iva');
  perform exigemonto(p_tasanormal, 'No se especifico la tasa del intere normal');
  perform exigemonto(p_tasamoratorio, 'No se especifico los intereses moratorios');
end;
$$;

create or replace function spipagoprestamo(p_polizaid bigint, p_prestamoid bigint, p_referencia text, p_serie text,
  p_tipo text, p_capital numeric, p_interes numeric, p_moratorios numeric, p_otros numeric, p_iva numeric,
  p_tasanormal numeric, p_tasamoratorio numeric, p_fechapago text, p_fechapagoanterior text)
returns bigint
language plpgsql as $$
declare
  nuevo bigint;
begin
  perform exigemodulo('0601', 'BONIFICA');
  perform revisapagoprestamo(p_prestamoid, p_capital, p_interes, p_moratorios, p_otros, p_iva, p_tasanormal,
                             p_tasamoratorio);
  insert into pagoprestamo (polizaid, prestamoid, referenciapagoprestamo, seriepagoprestamo, tipopagoprestamo,
                            capitalpagoprestamo, interespagoprestamo, moratoriospagoprestamo, otrospagoprestamo,
                            ivapagoprestamo, tasainteresnormal, tasainteresmoratorio, fechapago, fechapagoanterior)
  values (p_polizaid, p_prestamoid, p_referencia, p_serie, p_tipo, round(p_capital, 2), round(p_interes, 2),
          round(p_moratorios, 2), round(p_otros, 2), round(p_iva, 2), p_tasanormal, p_tasamoratorio,
          textoafecha(p_fechapago), textoafecha(p_fechapagoanterior))
  returning pagoprestamoid into nuevo;
  return nuevo;
end;
$$;

create or replace function spupagoprestamo(p_polizaid bigint, p_prestamoid bigint, p_referencia text, p_serie text,
  p_tipo text, p_capital numeric, p_interes numeric, p_moratorios numeric, p_otros numeric, p_iva numeric,
  p_tasanormal numeric, p_tasamoratorio numeric, p_fechapago text, p_fechapagoanterior text,
  p_pagoprestamoid bigint)
returns void
language plpgsql as $$
begin
  perform exigemodulo('0601', 'BONIFICA');
  perform revisapagoprestamo(p_prestamoid, p_capital, p_interes, p_moratorios, p_otros, p_iva, p_tasanormal,
                             p_tasamoratorio);
  update pagoprestamo set polizaid = p_polizaid, prestamoid = p_prestamoid, referenciapagoprestamo = p_referencia,
         seriepagoprestamo = p_serie, tipopagoprestamo = p_tipo, capitalpagoprestamo = round(p_capital, 2),
         interespagoprestamo = round(p_interes, 2), moratoriospagoprestamo = round(p_moratorios, 2),
         otrospagoprestamo = round(p_otros, 2), ivapagoprestamo = round(p_iva, 2),
         tasainteresnormal = p_tasanormal, tasainteresmoratorio = p_tasamoratorio,
         fechapago = textoafecha(p_fechapago), fechapagoanterior = textoafecha(p_fechapagoanterior)
   where pagoprestamoid = p_pagoprestamoid;
  perform exigefila(found, 'el pago', p_pagoprestamoid::text);
end;
$$;

create or replace function spdpagoprestamo(p_pagoprestamoid bigint) returns void
language plpgsql as $$
begin
  perform exigemodulo('0601', 'BONIFICA');
  delete from pagoprestamo where pagoprestamoid = p_pagoprestamoid;
  perform exigefila(found, 'el pago', p_pagoprestamoid::text);
end;
$$;

-- Rule: every loan payment the cash desk posts (counter, group payment,
-- import, type 'C') and every loan an over-loan settles (type 'S', the
-- new loan's id for folio) leaves one row of its split here, dated on the
-- caller's calculation date and keyed by its voucher, with the loan's rates
-- and its previous payment date (the grant date before the first); the
-- receipt's folio and series are its reference. Written before the loan
-- takes the payment, so the previous date is the one the loan held.
-- Cancelling the voucher takes the row away (quitapagoprestamo).
drop function if exists registrapagoprestamo(bigint, text, bigint, record);
create or replace function registrapagoprestamo(p_polizaid bigint, p_serie text, p_folio bigint, l record,
                                                p_tipo text default 'C')
returns void
language plpgsql as $$
begin
  -- The loan's columns read by the insert itself: one statement.
  insert into pagoprestamo (polizaid, prestamoid, referenciapagoprestamo, seriepagoprestamo, tipopagoprestamo,
                            capitalpagoprestamo, interespagoprestamo, moratoriospagoprestamo, otrospagoprestamo,
                            ivapagoprestamo, tasainteresnormal, tasainteresmoratorio, fechapago, fechapagoanterior)
  select p_polizaid, p.prestamoid, p_folio::text, p_serie, p_tipo, l.capital, l.intnormal, l.intmoratorio, 0, l.iva,
         p.tasa_normal, p.tasa_moratoria, fechacalculode(session_user::text), coalesce(p.fechaultimopago, p.fecha_otorga)
    from prestamos p where p.prestamoid = l.prestamoid;
  perform exigefila(found, 'el prestamo', l.prestamoid::text);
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
   where g.polizaid = p_polizaid and g.interespagoprestamo > 0
   order by v.polizaid desc limit 1;
  if found then
    raise exception 'El prestamo % devengo intereses despues de este cobro: cancele primero la poliza % del devengamiento',
      rtrim(d.referenciaprestamo), d.polizaid;
  end if;
  delete from pagoprestamo where polizaid = p_polizaid;
end;
$$;
