-- The floor of a teller's receipt of one deposit (250.00 to savings "AH")
-- and one loan payment (0.50 of interest and 0.08 of VAT, as the loan's
-- payment order allows on a loan owing interest and no arrears): the rows,
-- keys and triggers the receipt writes (its folio, two vouchers with their
-- numbers and references, five voucher lines, two receipt lines
-- with the posting key on the first, the payment, the loan and its
-- instalment, and the loan's copy), with nothing read that a write does
-- not need and nothing checked. The payment goes to the first instalment
-- with that much interest left to pay, so many tellers on few
-- loans keep paying for as long as the receipts do. A benchmark's yardstick, loaded into the
-- bench's database only: no program calls it. bench/run-caja runs it
-- through pgbench beside the receipts.
create or replace function reciboescrituras(p_prestamoid bigint, p_serie text, p_cuentacaja text) returns bigint
language plpgsql as $$
declare
  ejercicio_hoy constant integer := extract(year from current_date)::integer;
  periodo_hoy constant integer := extract(month from current_date)::integer;
  folio bigint;
  numero bigint;
  referencia bigint;
  deposito bigint;
  pago bigint;
  socio bigint;
  prestamoantes json;
  cuotaantes json;
begin
  insert into foliocaja as f (serie, ultimo) values (p_serie, 1)
  on conflict (serie) do update set ultimo = f.ultimo + 1 returning f.ultimo into folio;
  insert into consecutivopoliza as c (ejercicio, periodo, tipo_poliza, serie, ultimo)
  values (ejercicio_hoy, periodo_hoy, 'D', p_serie, 2)
  on conflict (ejercicio, periodo, tipo_poliza, serie) do update set ultimo = c.ultimo + 2
  returning c.ultimo - 2 into numero;
  insert into referenciapoliza as r (ejercicio, serie, ultima) values (ejercicio_hoy, p_serie, 2)
  on conflict (ejercicio, serie) do update set ultima = r.ultima + 2 returning r.ultima - 2 into referencia;
  with nuevas as (
    insert into polizas (referencia, serie, tipo, numero_poliza, ejercicio, periodo, fecha, tipo_poliza,
                         concepto_poliza, fecha_fin_aceptacion)
    select referencia + n, p_serie, 'A', numero + n, ejercicio_hoy, periodo_hoy, current_date, 'D', 'Poliza Aut. de caja',
           current_date
      from generate_series(1, 2) n order by n
    returning polizaid)
  select min(polizaid), max(polizaid) into deposito, pago from nuevas;

  update prestamos p set fechaultimopago = current_date
    from prestamos v where v.prestamoid = p.prestamoid and p.prestamoid = p_prestamoid
  returning p.socioid, json_build_array(v) into socio, prestamoantes;
  update amortizaciones a set interespagado = a.interespagado + 0.50
    from amortizaciones v
   where v.amortizacionid = a.amortizacionid and a.prestamoid = p_prestamoid
     and a.numamortizacion = (select min(x.numamortizacion) from amortizaciones x
                               where x.prestamoid = p_prestamoid and x.interespagado + 0.50 <= x.interesnormal)
  returning json_build_array(v) into cuotaantes;

  with lineas as (
    insert into movipolizas (referencia_pol, cuentaid, debe, haber, descripcion, prestamoid, referencia_mov)
    select l.poliza, l.cuenta, l.debe, l.haber, 'Poliza Aut. de caja', l.prestamoid, ''
      from prestamos p
      join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid
      join tipomovimiento m on m.tipomovimientoid = 'AH'
     cross join lateral (values
       (1, deposito, p_cuentacaja, 250.00, 0.00, null::bigint), (2, deposito, m.cuentadeposito, 0, 250.00, null),
       (3, pago, p_cuentacaja, 0.58, 0, null),
       (5, pago, t.cuentaintnormal, 0, 0.50, p.prestamoid), (6, pago, t.cuentaiva, 0, 0.08, p.prestamoid))
       as l (orden, poliza, cuenta, debe, haber, prestamoid)
     where p.prestamoid = p_prestamoid
     order by l.orden
    returning nummovimiento, referencia_pol)
  insert into movicaja (socioid, tipomovimientoid, polizaid, referenciacaja, seriecaja, movipolizaid, prestamoid,
                        estatusmovicaja, debe, haber, capital, intnormal, intmoratorio, iva, bonificacion,
                        claveposteo)
  select socio, case when l.referencia_pol = deposito then 'AH' else '00' end, l.referencia_pol, folio, p_serie,
         min(l.nummovimiento), case when l.referencia_pol = pago then p_prestamoid end, 'A',
         case when l.referencia_pol = deposito then 250.00 else 0.58 end, 0,
         0, case when l.referencia_pol = pago then 0.50 else 0 end,
         0, case when l.referencia_pol = pago then 0.08 else 0 end, 0,
         -- The posting key, on the receipt's first line: its payment's.
         case when l.referencia_pol = pago then md5(p_serie || '|' || folio) end
    from lineas l group by l.referencia_pol order by l.referencia_pol;

  insert into pagoprestamo (polizaid, prestamoid, referenciapagoprestamo, seriepagoprestamo, tipopagoprestamo,
                            capitalpagoprestamo, interespagoprestamo, moratoriospagoprestamo, otrospagoprestamo,
                            ivapagoprestamo, tasainteresnormal, tasainteresmoratorio, fechapago, fechapagoanterior)
  values (pago, p_prestamoid, folio::text, p_serie, 'C', 0, 0.50, 0, 0, 0.08, 24, 36, current_date, current_date);
  insert into prestamorecibo (seriecaja, referenciacaja, prestamoid, antes, huella, polizaid)
  values (p_serie, folio, p_prestamoid,
          json_build_object('prestamos', prestamoantes, 'amortizaciones', cuotaantes, 'autorizabonificacion', '[]'),
          sha256(convert_to(prestamoantes::text || cuotaantes::text, 'UTF8')), least(pago, deposito));
  return folio;
end;
$$;
