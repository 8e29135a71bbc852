-- The counter's quote: what a receipt would take in cash, asked before the
-- cash changes hands, so the posting is sent once.
--   efectivorecibo(linearecibo[])   the cash of a receipt's lines
--   faltacuentarecibo(linearecibo[], text)  an account its vouchers could not post to
--   cotizamovcaja(bigint, text)     the quote of a receipt as the window sends it

-- Rule: the cash a receipt takes (negative: pays out) is what its lines
-- bring to the drawer: a loan payment ("00") its capital, interest,
-- arrears and VAT; a disbursement ("RM") what it pays out; any other line
-- its deposit less its withdrawal (a deposit's commission and VAT are in
-- its cash, a withdrawal's come out of the account). Its twin is
-- registramovcaja's `neto`, which the tally must equal; the day's cut
-- (efectivocaja) counts the same for the posted receipt.
create or replace function efectivorecibo(p_lineas linearecibo[]) returns numeric
language sql immutable as $$
  select coalesce(sum(case l.tipo when '00' then l.capital + l.intnormal + l.intmoratorio + l.iva
                                  when 'RM' then -l.haber
                                  else l.debe - l.haber end), 0)::numeric(14,2)
    from unnest(p_lineas) l;
$$;

-- The fault of the first voucher line a receipt's movements and loan
-- payments would write that the books refuse for its account or amounts
-- (faltadelinea, as the lines' check reads it), null when none: the
-- accounts a type or a loan type lacks are found before the cash. A loan
-- charge's line posts to its loan type's rule and is left to the posting.
-- In PL/pgSQL, which keeps its plan for the session: as an SQL function it
-- was planned again at every quote, which took longer than the quote's
-- other checks together.
create or replace function faltacuentarecibo(p_lineas linearecibo[], p_cuentacaja text) returns text
language plpgsql stable as $$
begin
  return (
  select faltadelinea(false, null, null, false, null, a.cuentaid, c.tipo_cta, a.debe, a.haber)
    from (select l.orden, a.orden as n, a.cuentaid, a.debe, a.haber
            from unnest(p_lineas) l
            join tipomovimiento t on t.tipomovimientoid = l.tipo::bpchar
           cross join lateral asientomovimiento(t, p_cuentacaja, l.debe, l.haber, l.comisiones, l.ivacomisiones,
                                                l.concepto) a
           where l.tipo not in ('00', 'RM', 'L0')
             and not (l.prestamoid is not null and l.tipo in ('0B', '0C', '0D', '0E'))
          union all
          select l.orden, a.orden, a.cuentaid, a.debe, a.haber
            from unnest(p_lineas) l
           cross join lateral asientopagoprestamo(l.prestamoid, p_cuentacaja, l.capital, l.intnormal, l.intmoratorio,
                                                  l.iva, 0, l.concepto, '') a
           where l.tipo = '00') a
    left join catalogo_ctas c on c.cuentaid = a.cuentaid::bpchar
   where faltadelinea(false, null, null, false, null, a.cuentaid, c.tipo_cta, a.debe, a.haber) is not null
   order by a.orden, a.n
   limit 1);
end;
$$;

-- Rule: a receipt's quote runs the posting's checks that need no lock and
-- write nothing (registramovcaja's, in its order: the module, the teller's
-- series and till, each line, the charges, the balances withdrawn from,
-- the interest of term contracts, each loan payment against its dues on
-- the teller's calculation date, then the accounts of its vouchers) and
-- answers the cash the posting will
-- take. It stores, draws and locks nothing: the posting checks again under
-- its locks what another teller may change in between.
create or replace function cotizamovcaja(p_socioid bigint, p_lineas text) returns numeric
language plpgsql as $$
declare
  revisada boolean;
  lineas jsonb;
  renglones linearecibo[];
  parciales bigint[];
  u parametros;
  l linearecibo;
  adeudo record;
  falta text;
begin
  revisada := exigemodulo('0601', '030810', '0423');
  lineas := arreglojson(p_lineas, 'Las lineas del recibo');
  select coalesce(array_agg(y order by y.orden), '{}'),
         coalesce(array_agg(y.prestamoid)
                    filter (where y.tipo = '00' and coalesce((lineas -> y.orden ->> 'parcial')::boolean, false)),
                  '{}')
    into renglones, parciales
    from lineasrecibo(lineas) y;
  u := parametrosdelcajero();
  if btrim(coalesce(u.serieuser, '')) = '' or btrim(coalesce(u.cuentacaja, '')) = '' then
    raise exception 'El usuario % no tiene serie ni cuenta de caja asignadas', session_user;
  end if;
  revisada := revisalineasrecibo(p_socioid, renglones);
  renglones := cargosrecibo(renglones, parciales);
  perform exigesaldoretiros(p_socioid, renglones);
  perform exigeinterescontratos(renglones);
  foreach l in array renglones loop
    continue when l.tipo <> '00';
    select * into adeudo from calculopagoprestamo(l.prestamoid, coalesce(u.fechacalculo, current_date));
    revisada := exigepagoprestamo(lineas, l, adeudo);
  end loop;
  falta := faltacuentarecibo(renglones, u.cuentacaja);
  if falta is not null then
    raise exception '%', falta;
  end if;
  return efectivorecibo(renglones);
end;
$$;
