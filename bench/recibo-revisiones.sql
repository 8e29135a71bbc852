-- The floor of a teller's receipt with its checks: what the writes-only
-- floor (bench/recibo-escrituras.sql) writes, the same deposit and loan
-- payment, plus what the receipt must check and keep of the loan, each
-- through the posting's own functions: the posting key looked up
-- (folioporclave), the loan locked and its dues read (calculopagoprestamo),
-- the loan's copy taken before the payment, the payment applied by the
-- loan's rule (abonapago, which refuses one the loan does not owe), and the
-- full digest of the loan as the payment leaves it (cambiosprestamos). No
-- more than that: what the receipt costs above it is how the receipt is
-- built. Its statements keep one plan a session, as the receipt's do:
-- planned again for each loan's arrays, the copy and the digest alone took
-- as long as the rest. A benchmark's yardstick, loaded into the bench's
-- database only: no program calls it. bench/run-caja runs it through
-- pgbench beside the receipts and the writes-only floor.
create or replace function reciborevisiones(p_prestamoid bigint, p_serie text, p_cuentacaja text) returns bigint
language plpgsql set plan_cache_mode = force_generic_plan as $$
declare
  ejercicio_hoy constant integer := extract(year from current_date)::integer;
  periodo_hoy constant integer := extract(month from current_date)::integer;
  clave constant text := md5(p_serie || clock_timestamp()::text || random()::text);
  folio bigint;
  numero bigint;
  referencia bigint;
  deposito bigint;
  pago bigint;
  socio bigint;
  adeudo record;
  prestamosantes prestamos[];
  cuotasantes amortizaciones[];
  bonosantes autorizabonificacion[];
begin
  if folioporclave(clave) is not null then
    return null;
  end if;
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

  select p.socioid into socio from prestamos p where p.prestamoid = p_prestamoid for update;
  select * into adeudo from calculopagoprestamo(p_prestamoid, current_date);
  select array(select p from prestamos p where p.prestamoid = p_prestamoid),
         array(select a from amortizaciones a where a.prestamoid = p_prestamoid),
         array(select b from autorizabonificacion b where b.prestamoid = p_prestamoid)
    into prestamosantes, cuotasantes, bonosantes;
  perform abonapago(p_prestamoid, 0, 0.50, 0, current_date);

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
         case when l.referencia_pol = pago then clave end
    from lineas l group by l.referencia_pol order by l.referencia_pol;

  insert into pagoprestamo (polizaid, prestamoid, referenciapagoprestamo, seriepagoprestamo, tipopagoprestamo,
                            capitalpagoprestamo, interespagoprestamo, moratoriospagoprestamo, otrospagoprestamo,
                            ivapagoprestamo, tasainteresnormal, tasainteresmoratorio, fechapago, fechapagoanterior)
  values (pago, p_prestamoid, folio::text, p_serie, 'C', 0, 0.50, 0, 0, 0.08, 24, 36, current_date, current_date);
  insert into prestamorecibo (seriecaja, referenciacaja, prestamoid, antes, huella, polizaid)
  select p_serie, folio, c.prestamoid, c.antes, c.huella, least(pago, deposito)
    from cambiosprestamos(prestamosantes, cuotasantes, bonosantes) c;
  return folio;
end;
$$;
