-- The group sheet's quote and the check of the cash its folio took.
--   cotizapagogrupal(integer, integer, text, numeric)  the cash a group payment would take
--   exigeefectivofoliogrupal(bigint, numeric)          refuses a folio that took other cash

-- Rule: a group payment's quote runs, row by row, the checks of
-- aplicapagogrupal that need no lock and write nothing (its twin: a check
-- added there is added here), and the bonus's against the arrears the
-- rows' loans owe (spsbonificapagogrupal), and answers the cash the
-- posting takes as the day's cut counts it: a disbursement pays its
-- capital out; a payment takes its capital, interest and arrears with the
-- server's VAT of them (ivapagoprestamo), the collection charge and the
-- insurance with their VAT, and the savings. It stores, draws and locks
-- nothing: the posting checks again under its locks. The rows are a JSON
-- array of the sheet's rows (clave, referencia, capital, interes,
-- moratorio, ahorro, cargo, seguro, iva, tipomovimiento).
create or replace function cotizapagogrupal(p_contrato integer, p_tipopago integer, p_filas text,
                                            p_bonificacion numeric) returns numeric
language plpgsql as $$
declare
  contrato integer;
  f record;
  p prestamos;
  socio bigint;
  adeudo record;
  l record;
  ivacargo numeric;
  ivaseguro numeric;
  ivainteres numeric;
  tipoahorro text;
  debido numeric := 0;
  efectivo numeric := 0;
begin
  perform exigemodulo('0602');
  select c.contratogrupoid into contrato from contratogrupo c where c.contratogrupo = p_contrato;
  perform exigefila(found, 'el contrato', coalesce(p_contrato::text, ''));
  if p_tipopago is null or p_tipopago not between 0 and 2 then
    raise exception 'El tipo de pago grupal no es valido';
  end if;
  perform exigemonto(round(coalesce(p_bonificacion, 0), 2), 'La bonificación es incorrecta');
  for f in select * from jsonb_to_recordset(arreglojson(p_filas, 'Las filas del pago grupal'))
                      as x(clave text, referencia text, capital numeric, interes numeric, moratorio numeric,
                           ahorro numeric, cargo numeric, seguro numeric, iva numeric, tipomovimiento text) loop
    select s.socioid into socio from socio s where s.clavesocioint = f.clave;
    if not found then
      raise exception 'No se especifico la clave del socio';
    end if;
    perform exigemonto(f.capital, 'El capital del abono es incorrecto');
    perform exigemonto(f.interes, 'El interes del abono es incorrecto');
    perform exigemonto(f.moratorio, 'El interes moratorio del abono es incorrecto');
    perform exigemonto(f.iva, 'El iva del abono es incorrecto');
    perform exigemonto(f.ahorro, 'La cantidad debe ser mayor a 0');
    perform exigemonto(f.cargo, 'El cargo de cobranza del abono es incorrecto');
    perform exigemonto(f.seguro, 'El seguro del abono es incorrecto');
    if faltacentavos(array[f.capital, f.interes, f.moratorio, f.iva, f.ahorro, f.cargo, f.seguro]) is not null then
      raise exception 'Un importe del abono %',
        faltacentavos(array[f.capital, f.interes, f.moratorio, f.iva, f.ahorro, f.cargo, f.seguro]);
    end if;
    select * into p from prestamos x where x.referenciaprestamo = f.referencia;
    if not found or p.socioid <> socio or p.contratogrupoid is distinct from contrato then
      raise exception 'El prestamo % no es del socio % en el contrato del grupo', f.referencia, f.clave;
    end if;
    if p_tipopago = 2 and round(f.interes + f.moratorio + f.iva + f.cargo + f.seguro, 2) <> 0 then
      raise exception 'Un desembolso no lleva interes ni cargos';
    end if;
    if p_tipopago <> 2 and round(f.capital + f.interes + f.moratorio + f.iva + f.cargo + f.seguro, 2) <> 0 then
      perform exigeprestamoencartera(p, 'abonos');
    end if;
    ivacargo := ivacargoprestamo(p.prestamoid, null, false, round(f.cargo, 2));
    ivaseguro := ivacargoprestamo(p.prestamoid, 1, false, round(f.seguro, 2));
    select * into adeudo from spscalculopago(p.prestamoid);
    select round(f.capital, 2) as capital, round(f.interes, 2) as intnormal, round(f.moratorio, 2) as intmoratorio,
           round(f.iva, 2) - ivacargo - ivaseguro as iva, 0::numeric as bonificacion, 0::numeric as comisiones,
           0::numeric as ivacomisiones, round(f.capital, 2) as haber, p.prestamoid, p.referenciaprestamo,
           ''::text as concepto
      into l;
    ivainteres := ivapagoprestamo(l, adeudo);
    if p_tipopago <> 2 and l.capital > 0 and l.intnormal < coalesce(adeudo.interes, 0) then
      raise exception 'El pago grupal del prestamo % abona capital con % de interes pendiente', rtrim(f.referencia),
        to_char(adeudo.interes - l.intnormal, 'FM999,999,999,990.00');
    end if;
    if round(f.ahorro, 2) > 0 then
      tipoahorro := tipoahorrogrupo(p_contrato);
      if tipoahorro = '' then
        raise exception 'No se ha definido el tipo de ahorro del grupo: el tipo de prestamo del contrato o la empresa';
      end if;
      if not exists (select 1 from tipomovimiento t where t.tipomovimientoid = tipoahorro::bpchar) then
        raise exception 'El tipo de movimiento capturado no existe.';
      end if;
      if rtrim(coalesce(f.tipomovimiento, '')) <> tipoahorro then
        raise exception 'El ahorro del grupo se deposita en el tipo %', tipoahorro;
      end if;
      perform comisioncaja(tipoahorro, round(f.ahorro, 2));
    end if;
    debido := debido + coalesce(adeudo.moratorio, 0);
    efectivo := efectivo
                + case when p_tipopago = 2 then -l.capital else l.capital + l.intnormal + l.intmoratorio + ivainteres end
                + round(f.cargo, 2) + ivacargo + round(f.seguro, 2) + ivaseguro + round(f.ahorro, 2);
  end loop;
  if round(coalesce(p_bonificacion, 0), 2) > debido then
    raise exception 'La bonificacion excede el interes moratorio del grupo';
  end if;
  return efectivo;
end;
$$;

-- Rule: a group folio posts only when it takes the cash the teller took
-- for its quote (a loan moved between the quote and the posting changes
-- it): the day's cut's count of the folio (efectivocaja) must equal it.
-- Checked in the posting's transaction, after its rows.
create or replace function exigeefectivofoliogrupal(p_folio bigint, p_cobrado numeric) returns boolean
language plpgsql as $$
declare
  toma numeric;
begin
  perform exigemodulo('0602');
  toma := efectivocaja((foliogrupalabierto(p_folio)).seriecaja, array[p_folio]);
  if toma <> p_cobrado then
    raise exception 'El pago grupal toma % en caja y se cobraron %', importetexto(toma), importetexto(p_cobrado);
  end if;
  return true;
end;
$$;
