-- Payments of the demo's loans (50-prestamos.sql), posted as the cash desk
-- posts a payment taken on a past day: the poster's calculation date set
-- to the day ("Fecha de Cálculo"), the dues of that day paid whole by a
-- receipt of the manager's series and till, so each payment joins the
-- loan's history on its day (the receipt and its voucher carry today's
-- date, as every posting does). Each loan's first instalment is paid on
-- its due date, the later ones are left owing. Loading it again changes
-- nothing.
do $$
declare
  propio constant boolean := exists (select 1 from parametros where usuarioid = session_user::text);
  antes date;
  u parametros;
  pago record;
  d record;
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
    select * into d from spscalculopago(pago.prestamoid, session_user::text);
    perform registramovcaja(pago.socioid, u.serieuser, u.cuentacaja,
                            jsonb_build_array(jsonb_build_object(
                              'tipo', '00', 'debe', d.total, 'capital', d.capital, 'intnormal', d.interes,
                              'intmoratorio', d.moratorio, 'iva', d.iva, 'prestamoid', pago.prestamoid,
                              'concepto', 'Abono a prestamo'))::text, '[]');
  end loop;
  if propio then
    update parametros set fechacalculo = antes where usuarioid = session_user::text;
  else
    delete from parametros where usuarioid = session_user::text;
  end if;
end;
$$;
