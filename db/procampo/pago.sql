-- Pays a PROCAMPO loan off in one step on the date given and answers the
-- payment's id. Rule: the interest up to maturity was taken in advance
-- when the loan was handed over, so the pay-off settles the balance plus,
-- for each day after maturity, arrears on the balance at the late rate
-- (balance x rate x days / 36000, rounded half-up to cents) and, when the
-- loan type applies VAT, the company's VAT on the arrears (rounded). One
-- voucher of the series posts it: the cash account is debited with the
-- total, the loan type's asset account credited with the balance, its
-- arrears and VAT accounts with theirs. The cash account and the series
-- are the connected teller's (parametros), never the caller's word. The
-- loan is left with balance 0 and the date as its last payment; the payment
-- is recorded with its voucher. The loan row is locked, so two tellers
-- cannot pay it twice.
drop function if exists pagoprocampo(bigint, text, text, text);
create or replace function pagoprocampo(p_procampoid bigint, p_fecha text)
returns bigint
language plpgsql as $$
declare
  fecha constant date := fechaprograma(p_fecha);
  cuenta text;
  serie text;
  p procampo;
  t tipoprestamo;
  dias integer := 0;
  moratorio numeric(14,2) := 0;
  iva numeric(14,2) := 0;
  total numeric(14,2);
  poliza bigint;
  nuevo bigint;
begin
  perform exigemodulo('PROCAMPO');
  select btrim(coalesce(r.cuentacaja, '')), btrim(coalesce(r.serieuser, '')) into cuenta, serie
    from (select) uno left join parametros r on r.usuarioid = session_user::text;
  if coalesce(p_procampoid, 0) = 0 then
    raise exception 'No se especifico el prestamo a liquidar';
  end if;
  if fecha is null then
    raise exception 'No se especifico la fecha de pago';
  end if;
  if cuenta = '' then
    raise exception 'El usuario no tiene asignada una cuenta de caja';
  end if;
  if serie = '' then
    raise exception 'El usuario no tiene asignada una serie';
  end if;
  select * into p from procampo where procampoid = p_procampoid for update;
  if not found then
    raise exception 'No existe el prestamo PROCAMPO %', p_procampoid;
  end if;
  if p.saldoprestamo = 0 then
    raise exception 'El prestamo % no tiene saldo: ya fue liquidado', p.referenciaprestamo;
  end if;
  if fecha < p.fecha_otorga then
    raise exception 'La fecha de pago no puede ser anterior a la fecha de otorgamiento';
  end if;
  -- Cash is taken today: a later date would charge arrears not yet owed.
  if fecha > current_date then
    raise exception 'La fecha de pago no puede ser posterior al dia de hoy';
  end if;
  -- Its balance entered the portfolio with the hand-over's cheque: a loan
  -- never handed over owes nothing to pay off.
  if not exists (select 1 from movibanco m join polizas z on z.polizaid = m.polizaid and not z.cancelada
                  where m.procampoid = p.procampoid) then
    raise exception 'El prestamo PROCAMPO % no ha sido entregado: no hay nada que liquidar', p.referenciaprestamo;
  end if;
  select * into t from tipoprestamo where tipoprestamoid = p.tipoprestamoid;

  if p.fecha_vencimiento is not null and fecha > p.fecha_vencimiento then
    dias := fecha - p.fecha_vencimiento;
    moratorio := round(moratoriocapitaldias(p.saldoprestamo * dias, p.tasa_moratoria), 2);
    iva := round(moratorio * tasaivaprestamo(p.tipoprestamoid), 2);
  end if;
  total := p.saldoprestamo + moratorio + iva;

  if btrim(t.cuentaactivo) = '' then
    raise exception 'El tipo de prestamo % no tiene cuenta de cartera', t.tipoprestamoid;
  end if;
  if moratorio > 0 and btrim(t.cuentaintmora) = '' then
    raise exception 'El tipo de prestamo % no tiene cuenta de interes moratorio', t.tipoprestamoid;
  end if;
  if iva > 0 and btrim(t.cuentaiva) = '' then
    raise exception 'El tipo de prestamo % no tiene cuenta de IVA', t.tipoprestamoid;
  end if;

  poliza := polizaautomatica(serie, fecha, 'LIQUIDACION PROCAMPO ' || p.referenciaprestamo);
  perform lineapolizaautomatica(poliza, cuenta, total, 0, p.referenciaprestamo);
  perform lineapolizaautomatica(poliza, t.cuentaactivo, 0, p.saldoprestamo, p.referenciaprestamo);
  if moratorio > 0 then
    perform lineapolizaautomatica(poliza, t.cuentaintmora, 0, moratorio, p.referenciaprestamo);
  end if;
  if iva > 0 then
    perform lineapolizaautomatica(poliza, t.cuentaiva, 0, iva, p.referenciaprestamo);
  end if;

  insert into pagosprocampo (procampoid, fechapago, capital, moratorio, iva, total, polizaid, serie)
  values (p.procampoid, fecha, p.saldoprestamo, moratorio, iva, total, poliza, serie)
  returning pagoprocampoid into nuevo;
  update procampo set saldoprestamo = 0, fechaultimopago = fecha where procampoid = p.procampoid;
  return nuevo;
end;
$$;

-- Rule: a pay-off is undone by cancelling its voucher (cancelapoliza): the
-- loan owes again the balance it settled, its last payment goes back to
-- the one before it (none, as a pay-off settles the loan whole: the grant
-- date, which a loan unpaid carries), and the
-- payment's row goes with the voucher, as a cancelled receipt's loan
-- payments go. The loan is locked before it is read, as the pay-off locks
-- it.
create or replace function deshazpagoprocampo(p_polizaid bigint) returns void
language plpgsql as $$
declare
  pago pagosprocampo;
begin
  perform 1 from procampo c
   where c.procampoid in (select g.procampoid from pagosprocampo g where g.polizaid = p_polizaid)
     for update;
  delete from pagosprocampo where polizaid = p_polizaid returning * into pago;
  perform exigefila(found, 'el pago PROCAMPO de la poliza', p_polizaid::text);
  update procampo c
     set saldoprestamo = c.saldoprestamo + pago.capital,
         fechaultimopago = coalesce((select max(g.fechapago) from pagosprocampo g where g.procampoid = c.procampoid),
                                    c.fecha_otorga)
   where c.procampoid = pago.procampoid;
end;
$$;
