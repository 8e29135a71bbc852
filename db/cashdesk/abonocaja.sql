-- What the server holds a teller's loan payment line to: the punctual
-- payment's bonus, the order interest and capital are paid in, and the
-- split of a partial payment, each its own figure.

-- Whether the interest, arrears and VAT given are those of the first
-- whole instalments of the loan in the payment order, on the caller's
-- calculation date. The date is read once ("offset 0" keeps it a value of
-- its own): written into the instalments' dues, it was looked up several
-- times for every instalment, ten times the cost of the rest.
create or replace function amortizacionesenteras(p_prestamoid bigint, p_normal numeric, p_moratorio numeric,
                                                 p_iva numeric) returns boolean
language sql stable as $$
  select exists (select 1
                   from (select (select fechacalculode()) as fecha offset 0) f,
                        lateral (select sum(a.interes) over w as interes, sum(a.moratorio) over w as moratorio,
                                        sum(a.iva) over w as iva
                                   from amortizacionesporpagar(p_prestamoid, f.fecha) a
                                 window w as (order by a.orden)) c
                  where round(c.interes, 2) = p_normal and round(c.moratorio, 2) = p_moratorio
                    and round(c.iva, 2) = p_iva);
$$;

-- What the authorisation of the loan, by its number, forgives of interest
-- and arrears; 0 for any other number. One already used is refused when
-- the posting uses it up (usaautorizacionbonificacion). In PL/pgSQL, as
-- tasaivaprestamo. Most payments carry none, and read nothing.
create or replace function bonificacionautorizada(p_prestamoid bigint, p_autorizacion bigint) returns numeric
language plpgsql stable as $$
begin
  if p_autorizacion is null then
    return 0;
  end if;
  return (select coalesce(sum(a.bonnormal + a.bonmoratorio), 0)
            from autorizabonificacion a where a.numero = p_autorizacion and a.prestamoid = p_prestamoid);
end;
$$;

-- Rule: the punctual payment's bonus is the company's percentage of the
-- ordinary interest due, round(interest × % / 100, 2), and only on a loan
-- owing no arrears while the company grants it.
create or replace function bonificacionpuntual(p_interes numeric, p_moratorio numeric,
                                               out aplica boolean, out monto numeric)
language sql stable as $$
  select coalesce(e.aplica, false),
         case when e.aplica then round(p_interes * e.porcentajebonifica / 100, 2) else 0.00 end
    from (select 1) x
    left join (select bonificaenpagopuntual = 1 and p_moratorio = 0 as aplica, porcentajebonifica
                 from empresa where empresaid = 1) e on true;
$$;

-- A punctual payment of the loan's dues given: whether the bonus applies,
-- the interest less the bonus, the bonus, and the VAT of the interest paid
-- at the loan's rate (the VAT due when nothing is forgiven). The windows
-- show these figures.
create or replace function pagopuntual(p_prestamoid bigint, p_interes numeric, p_moratorio numeric, p_iva numeric,
                                       out aplica boolean, out interes numeric, out bonificacion numeric,
                                       out iva numeric)
language sql stable as $$
  select b.aplica, p_interes - b.monto, b.monto,
         case when b.monto = 0 then p_iva
              else round((p_interes - b.monto) * tasaivaprestamo(p.tipoprestamoid), 2) end
    from bonificacionpuntual(p_interes, p_moratorio) b
    join prestamos p on p.prestamoid = p_prestamoid;
$$;

-- A payment's bonus is what its authorisation forgives of interest and
-- arrears plus the punctual payment's, so any other figure is refused,
-- naming both. True when it holds, so a caller may take it as a value.
drop function if exists exigebonificacionpago(record, record);
create or replace function exigebonificacionpago(l record, d record) returns boolean
language plpgsql stable as $$
declare
  autorizada numeric;
  servidor numeric;
begin
  autorizada := bonificacionautorizada(l.prestamoid, l.autorizacion);
  if l.bonificacion = autorizada then
    return true;
  end if;
  servidor := (bonificacionpuntual(d.interes, d.moratorio)).monto;
  if l.bonificacion - autorizada <> servidor then
    raise exception 'La bonificacion del pago del prestamo % es % y el servidor calcula %',
      (select rtrim(p.referenciaprestamo) from prestamos p where p.prestamoid = l.prestamoid),
      importetexto(l.bonificacion - autorizada), importetexto(servidor);
  end if;
  return true;
end;
$$;

-- Rule: what a payment line's discounts waive of the loan's dues d (on the
-- calculation date): of arrears, what its authorisation forgives; of
-- ordinary interest, what its authorisation forgives and the punctual
-- bonus (the line's bonus less the authorisation's); each no more than
-- the line leaves unpaid of what is due. The voucher takes exactly these
-- to the memorandum accounts and the instalments take them as settled
-- (condonaadeudo), so the two never differ. A line with no bonus waives
-- nothing and reads nothing.
create or replace function condonacionpago(l record, d record, out normal numeric, out moratorio numeric)
language plpgsql stable as $$
declare
  b record;
begin
  normal := 0;
  moratorio := 0;
  if coalesce(l.bonificacion, 0) <= 0 then
    return;
  end if;
  select * into b
    from descuentosabono(l.prestamoid, l.autorizacion,
                         l.bonificacion - bonificacionautorizada(l.prestamoid, l.autorizacion));
  normal := least(b.normal, greatest(d.interes - l.intnormal, 0));
  moratorio := least(b.moratorio, greatest(d.moratorio - l.intmoratorio, 0));
end;
$$;

-- Rule: a loan payment line keeps the loan's payment order whatever its
-- mark (faltaordenpago), on the dues d (the calculation date's) less what
-- its discounts waive (condonacionpago), the collection charges the
-- receipt's own "0A" lines pay for the loan counted as paid. True when it
-- holds, so a caller may take it as a value.
create or replace function exigeordenpago(p_lineas jsonb, l record, d record) returns boolean
language plpgsql stable as $$
declare
  c record;
  falta text;
begin
  select * into c from condonacionpago(l, d);
  falta := faltaordenpago(l.prestamoid, l.capital, l.intnormal, l.intmoratorio, l.iva,
                          (select sum(x.debe) from lineasrecibo(p_lineas) x
                            where x.tipo = '0A' and x.prestamoid = l.prestamoid),
                          d.interes - c.normal, d.moratorio - c.moratorio, l.autorizacion);
  if falta is not null then
    raise exception '%', falta;
  end if;
  return true;
end;
$$;

-- Rule: a loan payment line (with d, the loan's dues the receipt read once)
-- pays its bonus (exigebonificacionpago) and
-- VAT (exigeivapagoprestamo) as the server computes them, in the loan's
-- payment order (exigeordenpago; a marked line's split implies it). A partial
-- payment from the teller's window (marked "parcial"), other than whole
-- instalments in the payment order, is the server's split
-- (distribuyeabono) of its cash, that of the payment line and of the
-- loan's charge lines in the receipt (collection "0A", commission "0B",
-- insurance "0C", each with its VAT in the commission VAT, and the type's
-- guarantee savings): the first figure that differs is refused, naming
-- the line's and the server's. True when the line holds, so a caller may
-- take it as a value.
drop function if exists exigepagoprestamo(jsonb, record, record);
create or replace function exigepagoprestamo(p_lineas jsonb, l record, d record) returns boolean
language plpgsql stable as $$
declare
  s record;
  enviado record;
  referencia text;
  garantia text;
  autorizada numeric;
  nombres constant text[] := array['cobranza', 'IVA de cobranza', 'comision', 'IVA de comision',
                                   'interes moratorio', 'interes normal', 'IVA de intereses', 'seguro',
                                   'IVA de seguro', 'capital', 'ahorro'];
  nuestras numeric[];
  suyas numeric[];
  revisado boolean;
begin
  revisado := exigebonificacionpago(l, d) and exigeivapagoprestamo(l, d);
  if not coalesce((p_lineas -> l.orden ->> 'parcial')::boolean, false) then
    return exigeordenpago(p_lineas, l, d);
  end if;
  if amortizacionesenteras(l.prestamoid, l.intnormal, l.intmoratorio, l.iva) then
    return true;
  end if;
  select rtrim(p.referenciaprestamo), rtrim(t.clavemovigarantia) into referencia, garantia
    from prestamos p join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid where p.prestamoid = l.prestamoid;
  autorizada := bonificacionautorizada(l.prestamoid, l.autorizacion);
  select sum(x.debe - x.ivacomisiones) filter (where x.tipo = '0A') as cobranza,
         sum(x.ivacomisiones) filter (where x.tipo = '0A') as ivacobranza,
         sum(x.debe - x.ivacomisiones) filter (where x.tipo = '0B') as comision,
         sum(x.ivacomisiones) filter (where x.tipo = '0B') as ivacomision,
         sum(x.debe - x.ivacomisiones) filter (where x.tipo = '0C') as seguro,
         sum(x.ivacomisiones) filter (where x.tipo = '0C') as ivaseguro,
         sum(x.debe) filter (where x.tipo = garantia) as ahorro,
         sum(x.debe) as cargos
    into enviado
    from lineasrecibo(p_lineas) x
   where x.prestamoid = l.prestamoid and (x.tipo in ('0A', '0B', '0C') or x.tipo = garantia);
  select * into s from distribuyeabono(l.prestamoid, l.capital + l.intnormal + l.intmoratorio + l.iva
                                                    + coalesce(enviado.cargos, 0), l.autorizacion,
                                       l.bonificacion - autorizada);
  nuestras := array[s.cobranza, s.ivacobranza, s.comision, s.ivacomision, s.moratorio, s.normal, s.iva, s.seguro,
                    s.ivaseguro, s.capital, s.ahorro];
  suyas := array[coalesce(enviado.cobranza, 0), coalesce(enviado.ivacobranza, 0), coalesce(enviado.comision, 0),
                 coalesce(enviado.ivacomision, 0), l.intmoratorio, l.intnormal, l.iva,
                 coalesce(enviado.seguro, 0), coalesce(enviado.ivaseguro, 0), l.capital,
                 coalesce(enviado.ahorro, 0)];
  for i in 1 .. array_length(nombres, 1) loop
    if suyas[i] <> nuestras[i] then
      raise exception 'El abono del prestamo % paga % de % y el servidor calcula %', referencia,
        importetexto(suyas[i]), nombres[i], importetexto(nuestras[i]);
    end if;
  end loop;
  return true;
end;
$$;
