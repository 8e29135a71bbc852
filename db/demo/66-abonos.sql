-- Payments of the demo's loans (50-prestamos.sql), posted as the cash desk
-- posts a payment taken on a past day: the poster's calculation date set
-- to the day ("Fecha de Cálculo"), the dues of that day paid whole by a
-- receipt of the manager's series and till, so each payment joins the
-- loan's history on its day. A posting dates its receipt and voucher with
-- the server's day; the demo's history is what the cash desk would have
-- written on the payment's day, so each receipt is then moved there.
-- Each loan's first instalment is paid on its due date, the later ones are
-- left owing. Loading it again changes nothing.
do $$
declare
  propio constant boolean := exists (select 1 from parametros where usuarioid = session_user::text);
  antes date;
  u parametros;
  pago record;
  d record;
  recibo bigint;
  polizasrecibo bigint[];
  atras interval;
  v polizas;
  n record;
begin
  if exists (select 1 from pagoprestamo) then
    return;
  end if;
  -- The loader has no parameters row of its own: one for these postings
  -- names the manager's series and till and carries the calculation date.
  if not propio then
    insert into parametros (usuarioid, serieuser, cuentacaja) values (session_user, 'GE', '1-01-01-01-00-00-00');
  end if;
  select * into u from parametros where usuarioid = session_user::text;
  antes := u.fechacalculo;
  for pago in
    select p.prestamoid, p.socioid, a.fechadepago as dia
      from prestamos p
      join amortizaciones a on a.prestamoid = p.prestamoid and a.numamortizacion = 1
     where a.fechadepago <= current_date
     order by dia, p.prestamoid
  loop
    perform spufechacalculo(to_char(pago.dia, 'DD/MM/YYYY'));
    select * into d from spscalculopago(pago.prestamoid);
    select min(r.folio), array_agg(distinct r.polizaid)
      into recibo, polizasrecibo
      from registramovcaja(pago.socioid,
                           jsonb_build_array(jsonb_build_object(
                             'tipo', '00', 'debe', d.total, 'capital', d.capital, 'intnormal', d.interes,
                             'intmoratorio', d.moratorio, 'iva', d.iva, 'prestamoid', pago.prestamoid,
                             'concepto', 'Abono a prestamo'))::text, '[]') r;
    -- The receipt moved to the day it was paid. Each voucher gives its
    -- number and reference back to today's counters (the last drawn: the
    -- loader posts alone) and draws the day's, so the day's period keeps
    -- one run of numbers with the demo's other vouchers of that month. The
    -- move is no change a user made: the voucher's log keeps its creation
    -- alone, at the time of day it was posted.
    atras := (current_date - pago.dia) * interval '1 day';
    update movicaja m set fecha = pago.dia, registro = m.registro - atras
     where (m.seriecaja, m.referenciacaja) = (u.serieuser, recibo);
    for v in select * from polizas p where p.polizaid = any(polizasrecibo) order by p.numero_poliza desc loop
      update consecutivopoliza c set ultimo = c.ultimo - 1
       where (c.ejercicio, c.periodo, c.tipo_poliza, c.serie) = (v.ejercicio, v.periodo, v.tipo_poliza, v.serie)
         and c.ultimo = v.numero_poliza;
      update referenciapoliza r set ultima = r.ultima - 1
       where (r.ejercicio, r.serie) = (v.ejercicio, v.serie) and r.ultima = v.referencia;
    end loop;
    for v in select * from polizas p where p.polizaid = any(polizasrecibo) order by p.numero_poliza loop
      n := numerapoliza(extract(year from pago.dia)::integer, extract(month from pago.dia)::integer,
                        v.tipo_poliza, v.serie);
      update polizas p
         set fecha = pago.dia, fecha_fin_aceptacion = pago.dia, ejercicio = extract(year from pago.dia)::integer,
             periodo = extract(month from pago.dia)::integer, numero_poliza = n.numero_poliza,
             referencia = n.referencia, altafecha = p.altafecha - atras
       where p.polizaid = v.polizaid;
    end loop;
    delete from cambiospoliza l where l.polizaid = any(polizasrecibo) and l.accion = 'U';
    update cambiospoliza l set fecha = l.fecha - atras where l.polizaid = any(polizasrecibo);
  end loop;
  if propio then
    update parametros set fechacalculo = antes where usuarioid = session_user::text;
  else
    delete from parametros where usuarioid = session_user::text;
  end if;
end;
$$;
