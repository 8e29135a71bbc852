-- Posting a receipt: its folio, tally rows, lines, loan payments and
-- disbursements, and their automatic vouchers, all in the caller's
-- transaction, so the receipt is stored whole or not at all.

-- The lines of a receipt as the program sends them (a JSON array, in the
-- receipt's order), amounts rounded to cents; `orden` is the position.
-- `bonificacion` is the interest and arrears a payment forgives,
-- `autorizacion` the officer's discount it uses up (0 or missing: none);
-- `parcial` true marks the payment line of the teller's partial payment
-- (exigepagoprestamo). The posting reads the JSON into these once.
do $$
begin
  if to_regtype('linearecibo') is null then
    create type linearecibo as (
      orden integer, tipo text, debe numeric, haber numeric, capital numeric, intnormal numeric,
      intmoratorio numeric, iva numeric, comisiones numeric, ivacomisiones numeric, bonificacion numeric,
      autorizacion bigint, prestamoid bigint, inversionid bigint, contratoid bigint, referenciaprestamo text,
      concepto text, estatus text);
  end if;
end;
$$;
drop function if exists lineasrecibo(jsonb);
create or replace function lineasrecibo(p_lineas jsonb) returns setof linearecibo
language sql immutable as $$
  select (e.n - 1)::integer, coalesce(r.tipo, ''), coalesce(r.debe, 0), coalesce(r.haber, 0),
         coalesce(r.capital, 0), coalesce(r.intnormal, 0), coalesce(r.intmoratorio, 0),
         coalesce(r.iva, 0), coalesce(r.comisiones, 0), coalesce(r.ivacomisiones, 0),
         coalesce(r.bonificacion, 0), nullif(r.autorizacion, 0), nullif(r.prestamoid, 0),
         nullif(r.inversionid, 0),
         case when r.contratoid > 0 then r.contratoid end, coalesce(r.referenciaprestamo, ''),
         coalesce(r.concepto, ''), coalesce(nullif(r.estatus, ''), 'A')
    from jsonb_array_elements(coalesce(p_lineas, '[]'::jsonb)) with ordinality as e(j, n),
         jsonb_to_record(e.j) as r(tipo text, debe numeric, haber numeric, capital numeric, intnormal numeric,
                                   intmoratorio numeric, iva numeric, comisiones numeric, ivacomisiones numeric,
                                   bonificacion numeric, autorizacion bigint, prestamoid bigint, inversionid bigint,
                                   contratoid bigint,
                                   referenciaprestamo text, concepto text, estatus text);
$$;

-- The checks of a receipt line that names a credit line, an investment or a
-- contract (revisalineasrecibo's last ones, in its order): each must be the
-- member's, and an investment or contract must exist. The fault as text,
-- null when none. Apart, so a receipt whose lines name none of them does
-- not prepare their look-ups.
create or replace function faltaajenarecibo(p_socioid bigint, l linearecibo) returns text
language plpgsql stable as $$
begin
  if l.tipo = 'L0' and exists (select 1 from lineacredito c
                                where c.referencialinea = l.concepto and c.socioid <> p_socioid) then
    return format('La linea de credito %s no es del socio', l.concepto);
  elsif exists (select 1 from inversion i where i.inversionid = l.inversionid and i.socioid <> p_socioid) then
    return format('La inversion %s no es del socio', l.inversionid);
  elsif exists (select 1 from contrato c where c.contratoid = l.contratoid and c.socioid <> p_socioid) then
    return format('El contrato %s no es del socio', l.contratoid);
  elsif l.inversionid is not null and not exists (select 1 from inversion i where i.inversionid = l.inversionid)
        or l.contratoid is not null and not exists (select 1 from contrato c where c.contratoid = l.contratoid) then
    return 'El socio, prestamo, inversion o contrato del movimiento de caja no existe';
  end if;
  return null;
end;
$$;

-- Rule: the interest a receipt pays in cash out of a term contract ("IA"),
-- its lines of one contract together, may not pass what the contract has
-- earned and not yet paid (verificainterescontrato). The caller holds the
-- member's lock, and a contract that money moved on keeps its member, so
-- no other receipt pays the same contract meanwhile.
drop function if exists excedeinterescontrato(numeric, bigint);
create or replace function exigeinterescontratos(p_lineas linearecibo[]) returns void
language plpgsql stable as $$
declare
  l record;
begin
  for l in select x.contratoid, sum(x.haber) as pagado
             from unnest(p_lineas) x
            where x.tipo = 'IA' and x.haber > 0
            group by x.contratoid
            order by x.contratoid loop
    if l.pagado > (select c.interes from verificainterescontrato(l.contratoid) c) then
      raise exception 'El interes de % excede lo que el contrato % ha ganado', to_char(l.pagado, 'FM999,999,990.00'),
        l.contratoid;
    end if;
  end loop;
end;
$$;

-- What the program checks of each line, again before anything is written,
-- and what the movement type allows (faltatipomovimiento). A credit-line
-- withdrawal pays cash out only: a debit on it is refused. A loan, credit
-- line, investment or contract a line names must be the receipt's
-- member's, and an investment or contract must exist. The first line at
-- fault, in the receipt's order, is refused with its first fault; the
-- member and all lines are read in one query, which looks up a credit
-- line, investment or contract only through the functions above, so that
-- it does not prepare those look-ups at every receipt. True when the
-- receipt holds, so a caller may take it as a value.
drop function if exists revisalineasrecibo(bigint, jsonb);
drop function if exists revisalineasrecibo(bigint, linearecibo[]);
create or replace function revisalineasrecibo(p_socioid bigint, p_lineas linearecibo[]) returns boolean
language plpgsql stable as $$
declare
  hallado boolean;
  problema text;
begin
  if coalesce(p_socioid, 0) = 0 then
    raise exception 'No se especifico la clave del socio';
  end if;
  select exists (select 1 from socio s where s.socioid = p_socioid),
         (select x.problema
            from (select l.orden,
                         case when btrim(l.tipo) = '' then 'No se especifico la clave del Tipo de Movimiento'
                              when l.debe = 0 and l.haber = 0 and l.tipo <> '00' then 'La cantidad debe ser mayor a 0'
                              when t.tipomovimientoid is null then 'El tipo de movimiento capturado no existe.'
                              when l.tipo = 'RM' and btrim(l.referenciaprestamo) = ''
                                then 'No se ha seleccionado el prestamo'
                              when l.tipo = '00' and l.prestamoid is null then 'No se especifico el prestamo del abono'
                              when l.tipo = 'L0' and l.debe <> 0
                                then 'Una disposicion de linea de credito solo paga efectivo: no admite deposito'
                              when char_length(l.concepto) > 255
                                then format('El concepto no puede tener mas de 255 caracteres: tiene %s',
                                            char_length(l.concepto))
                              when least(l.debe, l.haber, l.capital, l.intnormal, l.intmoratorio, l.iva, l.comisiones,
                                         l.ivacomisiones, l.bonificacion) < 0
                                   or 'NaN'::numeric in (l.debe, l.haber, l.capital, l.intnormal, l.intmoratorio, l.iva,
                                                         l.comisiones, l.ivacomisiones, l.bonificacion)
                                then 'Los importes del movimiento de caja no pueden ser negativos'
                              when faltacentavos(array[l.debe, l.haber, l.capital, l.intnormal, l.intmoratorio, l.iva,
                                                       l.comisiones, l.ivacomisiones, l.bonificacion]) is not null
                                then 'Un importe del movimiento de caja ' || faltacentavos(array[l.debe, l.haber,
                                       l.capital, l.intnormal, l.intmoratorio, l.iva, l.comisiones, l.ivacomisiones,
                                       l.bonificacion])
                              when l.debe > 0 and l.haber > 0
                                then 'Un movimiento de caja es deposito o retiro: no puede llevar los dos'
                              when faltatipomovimiento(t, l.debe, l.haber, l.contratoid) is not null
                                then faltatipomovimiento(t, l.debe, l.haber, l.contratoid)
                              when ajeno.referencia is not null
                                then format('El prestamo %s no es del socio', ajeno.referencia)
                              when l.tipo = '00' and not encartera.si
                                then format('El prestamo %s no se ha entregado: no esta en la cartera, no admite abonos',
                                            encartera.referencia)
                              when l.tipo = 'L0' or l.inversionid is not null or l.contratoid is not null
                                then faltaajenarecibo(p_socioid, l)
                              end as problema
                    -- The lines through a subquery, so the planner counts
                    -- as many for every receipt and keeps one plan: counted
                    -- from each receipt's own array, the quote planned this
                    -- query again every time, at several times its cost.
                    from unnest((select p_lineas)) l
                    left join tipomovimiento t on t.tipomovimientoid = l.tipo::bpchar
                    left join lateral (select rtrim(p.referenciaprestamo) as referencia from prestamos p
                                        where p.socioid <> p_socioid
                                          and (p.prestamoid = l.prestamoid
                                               or l.tipo = 'RM' and p.referenciaprestamo = l.referenciaprestamo)
                                        limit 1) ajeno on true
                    left join lateral (select rtrim(p.referenciaprestamo) as referencia, prestamoencartera(p) as si
                                         from prestamos p where p.prestamoid = l.prestamoid) encartera on true) x
           where x.problema is not null
           order by x.orden
           limit 1)
    into hallado, problema;
  hallado := exigefila(hallado, 'el socio', p_socioid::text);
  if problema is not null then
    raise exception '%', problema;
  end if;
  return true;
end;
$$;

-- Rule: what a receipt's lines charge besides their cash is the server's,
-- whatever they were sent with. A loan's charge line ("0A" to "0E") pays
-- the charge and its VAT (cargolinea) and no commission of its own (one
-- naming no loan pays none: its cash is its type's), except
-- on a loan the receipt pays in part, whose split (exigepagoprestamo) holds
-- them to the cent; a loan payment, disbursement or credit-line withdrawal
-- carries none (their own rules charge them); any other line pays its
-- type's commission (comisioncaja).
create or replace function cargosrecibo(p_lineas linearecibo[], p_parciales bigint[]) returns linearecibo[]
language plpgsql stable as $$
declare
  l linearecibo;
  c record;
  lineas linearecibo[] := '{}';
begin
  foreach l in array p_lineas loop
    if l.tipo in ('0A', '0B', '0C', '0D', '0E') and l.prestamoid is null then
      l.comisiones := 0;
      l.ivacomisiones := 0;
    elsif l.tipo in ('0A', '0B', '0C', '0D', '0E') then
      if not l.prestamoid = any(p_parciales) then
        l.comisiones := 0;
        l.ivacomisiones := cargolinea(l.prestamoid, l.tipo, l.debe);
      end if;
    elsif l.tipo in ('00', 'RM', 'L0') then
      l.comisiones := 0;
      l.ivacomisiones := 0;
    else
      c := comisioncaja(l.tipo, l.debe);
      l.comisiones := c.comision;
      l.ivacomisiones := c.ivacomision;
    end if;
    lineas := lineas || l;
  end loop;
  return lineas;
end;
$$;

-- Rule: a disbursement leaves nothing owing of what it withholds: a loan
-- paid out in the receipt owes, after it, none of its opening commission,
-- insurance or contributions, which the receipt's charge lines ("0B" to
-- "0E") pay. True when none is owed, so a caller may take it as a value.
drop function if exists exigeretenciones(linearecibo[]);
create or replace function exigeretenciones(p_lineas linearecibo[]) returns boolean
language plpgsql stable as $$
declare
  falta record;
begin
  select rtrim(p.referenciaprestamo) as referencia, x.cargo into falta
    from prestamos p
   cross join lateral (values ('la comision', (select k.comision from verificacomisionprestamo(p.prestamoid, 1, 0) k)),
                              ('el seguro', (select a.monto from verificacargoapertura(p.prestamoid, 1) a)),
                              ('la aportacion adicional', (select a.monto from verificacargoapertura(p.prestamoid, 3) a)),
                              ('la aportacion', (select a.monto from verificacargoapertura(p.prestamoid, 4) a)))
                       as x(cargo, monto)
   where p.referenciaprestamo in (select l.referenciaprestamo from unnest(p_lineas) l where l.tipo = 'RM')
     and x.monto > 0
   order by p.prestamoid
   limit 1;
  if found then
    raise exception 'El desembolso del prestamo % no retiene % de apertura', falta.referencia, falta.cargo;
  end if;
  return true;
end;
$$;

-- The caller's parameters row, which names the teller's series and cash
-- account. Checks that depend on it fail closed: a user without one is
-- refused. Only the installing superuser, who loads the demo's receipts,
-- goes without (and gets NULL).
create or replace function parametrosdelcajero() returns parametros
language plpgsql stable as $$
declare
  u parametros;
begin
  select * into u from parametros where usuarioid = session_user::text;
  if found then
    return u;
  end if;
  if not exists (select 1 from pg_catalog.pg_roles where rolname = session_user and rolsuper) then
    raise exception 'El usuario % no tiene serie ni cuenta de caja asignadas', session_user;
  end if;
  return u;
end;
$$;

-- Everything a receipt changes is locked before it is read, in the one
-- order every posting keeps: its loans by id, then its credit lines by id,
-- then the member whose balances it draws on. Two tellers on the same loan
-- or account wait for each other instead of deadlocking, and what the
-- receipt then reads (a loan's "before" copy, a balance, what a line has
-- available) already holds what the other one did. A receipt that draws on
-- the member's balances has its withdrawals checked under the member's
-- lock (exigesaldoretiros), and so has the interest it pays out of term
-- contracts (exigeinterescontratos). The caller says which of the other
-- two the receipt needs: whether it has credit-line withdrawals (p_lineas)
-- and whether it takes anything out of a type that keeps a balance or out
-- of a contract's interest (p_retiros). Answers the loans, by id.
drop function if exists bloquearecibo(bigint, jsonb);
drop function if exists bloquearecibo(bigint, linearecibo[]);
create or replace function bloquearecibo(p_socioid bigint, p_renglones linearecibo[], p_lineas boolean,
                                         p_retiros boolean) returns bigint[]
language plpgsql as $$
declare
  bloqueados bigint[];
begin
  select coalesce(array_agg(b.prestamoid order by b.prestamoid), '{}') into bloqueados
    from (select p.prestamoid from prestamos p where p.prestamoid in (select x from prestamosdelrecibo(p_renglones) x)
           order by p.prestamoid for update) b;
  if p_lineas then
    perform 1 from lineacredito c
     where c.referencialinea in (select l.concepto from unnest(p_renglones) l where l.tipo = 'L0')
     order by c.lineacreditoid for update;
  end if;
  if p_retiros then
    perform 1 from socio where socioid = p_socioid for no key update;
    perform exigesaldoretiros(p_socioid, p_renglones);
    perform exigesaldocontratos(p_renglones);
    perform exigeinterescontratos(p_renglones);
  end if;
  return bloqueados;
end;
$$;

-- Rule: a withdrawal from a type that keeps a balance may not take more
-- than the member holds in it (saldodemovr), the receipt's own earlier
-- lines of the type counted, each as it moves the account: a deposit less
-- its commission and VAT, a withdrawal with them. No type allows an
-- overdraft, and one that keeps no balance pays no cash out at all
-- (faltatipomovimiento). Only the lines the teller sent are checked: the
-- reciprocity the posting gives back is the server's own figure. A type
-- the receipt only deposits into is not read. The caller holds the
-- member's lock.
drop function if exists exigesaldoretiros(bigint, jsonb);
create or replace function exigesaldoretiros(p_socioid bigint, p_lineas linearecibo[]) returns void
language plpgsql stable as $$
declare
  l record;
  saldos jsonb := '{}';
  saldo numeric;
begin
  for l in select x.tipo, x.debe - case when x.debe > 0 then x.comisiones + x.ivacomisiones else 0 end as entra,
                  x.haber + case when x.haber > 0 then x.comisiones + x.ivacomisiones else 0 end as sale
             from unnest(p_lineas) x
             join tipomovimiento t on t.tipomovimientoid = x.tipo::bpchar
            where t.aplicasaldo = 'S'
              and exists (select 1 from unnest(p_lineas) y where y.tipo = x.tipo and y.haber > 0)
            order by x.orden loop
    saldo := coalesce((saldos ->> l.tipo)::numeric, saldodemovr(p_socioid, l.tipo, '', null)) + l.entra;
    if l.sale > saldo then
      raise exception 'El retiro de % excede el saldo del socio en %', importetexto(l.sale),
        l.tipo;
    end if;
    saldos := saldos || jsonb_build_object(l.tipo, saldo - l.sale);
  end loop;
end;
$$;

-- What a savings contract holds: its own standing lines of its type,
-- deposits less withdrawals (each as it moved the account).
create or replace function saldocontrato(p_contratoid bigint) returns numeric
language sql stable as $$
  select coalesce(sum(m.debe - m.haber), 0)
    from movicaja m join contrato c on c.contratoid = m.contratoid and c.tipomovimientoid = m.tipomovimientoid
   where m.contratoid = p_contratoid and m.estatusmovicaja = 'A';
$$;

-- Rule: a withdrawal naming a savings contract may not take more than the
-- contract holds (saldocontrato), whatever else the member has in the
-- type, the receipt's own earlier lines on it counted as exigesaldoretiros
-- counts them. The caller holds the member's lock, and a contract money
-- moved on keeps its member.
create or replace function exigesaldocontratos(p_lineas linearecibo[]) returns void
language plpgsql stable as $$
declare
  l record;
  saldos jsonb := '{}';
  saldo numeric;
begin
  for l in select x.contratoid, c.nocontrato,
                  x.debe - case when x.debe > 0 then x.comisiones + x.ivacomisiones else 0 end as entra,
                  x.haber + case when x.haber > 0 then x.comisiones + x.ivacomisiones else 0 end as sale
             from unnest(p_lineas) x
             join contrato c on c.contratoid = x.contratoid and c.tipomovimientoid = x.tipo::bpchar
            where exists (select 1 from unnest(p_lineas) y where y.contratoid = x.contratoid and y.haber > 0)
            order by x.orden loop
    saldo := coalesce((saldos ->> l.contratoid::text)::numeric, saldocontrato(l.contratoid)) + l.entra;
    if l.sale > saldo then
      raise exception 'El retiro de % excede el saldo del contrato %', importetexto(l.sale), l.nocontrato;
    end if;
    saldos := saldos || jsonb_build_object(l.contratoid::text, saldo - l.sale);
  end loop;
end;
$$;

-- Rule: where the company keeps tallies (the caller asks only then), a
-- receipt that moves cash brings its denomination tally, and the tally
-- accounts for its cash to the cent: what the member handed in (rows
-- marked 0) less what he was handed (rows marked 1) is what the receipt
-- took into the cash account less what it paid out of it. A receipt
-- without one is refused when its transaction commits
-- (exigesabanaalconfirmar), so a trial posting rolled back still answers
-- the cash to count.
create or replace function exigesabanacuadrada(p_serie text, p_folio bigint, p_neto numeric) returns void
language plpgsql as $$
declare
  sabana numeric;
begin
  select sum(case s.entradasalida when 0 then s.valor else -s.valor end) into sabana
    from sabana s where s.seriecaja = p_serie and s.referenciacaja = p_folio and s.foliogrupal = 0;
  if sabana is null and p_neto <> 0 then
    insert into recibosinsabana (seriecaja, referenciacaja, efectivo) values (p_serie, p_folio, p_neto);
  end if;
  if sabana <> p_neto then
    raise exception 'La sabana (%) no cuadra con el efectivo del recibo (%)', importetexto(sabana),
      importetexto(p_neto);
  end if;
end;
$$;

create or replace function exigesabanaalconfirmar() returns trigger
language plpgsql as $$
begin
  raise exception 'Capture la sabana del recibo: el efectivo (%) no tiene desglose', importetexto(new.efectivo);
end;
$$;
drop trigger if exists recibosinsabana_confirma on recibosinsabana;
create constraint trigger recibosinsabana_confirma after insert on recibosinsabana
  deferrable initially deferred for each row execute function exigesabanaalconfirmar();

-- A voucher written whole must balance now, so the teller hears it at once
-- and not at commit. True when it does, so a caller may take it as a value.
drop function if exists exigepolizacuadrada(bigint);
create or replace function exigepolizacuadrada(p_polizaid bigint) returns boolean
language plpgsql stable as $$
begin
  if p_polizaid is not null and cuadrada(p_polizaid) = 0 then
    raise exception 'La suma de cargos y abonos es diferente.';
  end if;
  return true;
end;
$$;

drop function if exists exigepolizascuadradas(bigint[]);

-- Rule: the VAT of a loan payment line is the server's. A line paying
-- exactly the interest and arrears owed today (the loan's dues, d), or
-- those of the first whole instalments in the payment order, carries the
-- VAT the loan owes on them. Any other line's interest I (ordinary and
-- arrears) with its VAT is cash G = I + VAT given to them, whose interest is
-- round(G / (1 + rate), 2) and VAT the rest, at the loan's rate (the
-- company's when the loan's type applies VAT, else 0): a whole interest
-- has VAT round(I × rate, 2), a part of it may have a cent less or more;
-- a VAT that does not leave I as the interest gives way to round(I × rate,
-- 2). The instalments are read only when the cash split does not already
-- account for the line's VAT, on the calculation date read once.
create or replace function ivapagoprestamo(l record, d record) returns numeric
language plpgsql stable as $$
declare
  interes constant numeric := l.intnormal + l.intmoratorio;
  tasa numeric;
begin
  if l.intnormal = d.interes and l.intmoratorio = d.moratorio then
    return d.iva;
  end if;
  tasa := tasaivadeprestamo(l.prestamoid);
  if l.iva >= 0 and round((interes + l.iva) / (1 + tasa), 2) = interes then
    return l.iva;
  elsif amortizacionesenteras(l.prestamoid, l.intnormal, l.intmoratorio, l.iva) then
    return l.iva;
  end if;
  return round(interes * tasa, 2);
end;
$$;

-- The teller's payment line carries the server's VAT (ivapagoprestamo):
-- any other is refused, naming the line's and the server's. True when it
-- holds, so a caller may take it as a value.
drop function if exists exigeivapagoprestamo(record);
drop function if exists exigeivapagoprestamo(record, record);
create or replace function exigeivapagoprestamo(l record, d record) returns boolean
language plpgsql stable as $$
declare
  servidor constant numeric := ivapagoprestamo(l, d);
begin
  if l.iva <> servidor then
    raise exception 'El IVA del pago del prestamo % es % y el servidor calcula %',
      (select rtrim(p.referenciaprestamo) from prestamos p where p.prestamoid = l.prestamoid),
      importetexto(l.iva), importetexto(servidor);
  end if;
  return true;
end;
$$;

-- A loan payment's voucher (asientopagoprestamo) from the receipt line:
-- interest first to its accrued-interest receivable as far as accrued
-- (interesporcobrar), and with a bonus, the interest and arrears its
-- discounts waive (condonacionpago) to the memorandum and not-collected
-- accounts, which the instalments then take as settled (condonaadeudo),
-- so the loan no longer owes what the voucher waived. Capital alone is
-- a prepayment; interest and arrears follow the payment order. The
-- payment's split joins the loan's payment history under the receipt's
-- folio. The caller checks the user's module and passes the loan's dues
-- before the payment (d, spscalculopago), and may pass the voucher's
-- header, drawn already (p_poliza), and the user's calculation date, read
-- already (p_fecha); the voucher's balance is checked when the
-- transaction commits. Answers the voucher and its cash line.
drop function if exists posteapagocaja(text, text, record);
drop function if exists posteapagocaja(text, bigint, text, record);
drop function if exists posteapagocaja(text, bigint, text, record, record);
drop function if exists posteapagocaja(text, bigint, text, record, record, bigint);
create or replace function posteapagocaja(p_serie text, p_folio bigint, p_cuentacaja text, l record, d record,
                                          p_poliza bigint default null, p_fecha date default null,
                                          out poliza bigint, out caja bigint)
language plpgsql as $$
declare
  revisada boolean;
  saldo numeric;
  fecha constant date := coalesce(p_fecha, fechacalculode());
  condonado record;
begin
  poliza := coalesce(p_poliza, polizaautomatica(p_serie, current_date, 'Poliza Aut. de caja'));
  select * into condonado from condonacionpago(l, d);
  -- The voucher's lines in one statement, the cash line first, with what
  -- of the interest goes to the receivable: a type that keeps none apart
  -- from its income takes nothing to it (interesporcobrar), without a
  -- look-up.
  select (lineaspolizaautomatica(poliza, array_agg(x.cuentaid order by x.orden), array_agg(x.debe order by x.orden),
                                 array_agg(x.haber order by x.orden), array_agg(x.descripcion order by x.orden),
                                 array_agg(x.prestamoid order by x.orden)))[1]
    into caja
    from prestamos p
    join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid
   cross join lateral (select case when l.intnormal > 0
                                        and btrim(t.cuentaintnormalnocob) not in ('', btrim(t.cuentaintnormal))
                                   then interesporcobrar(t.cuentaintnormalnocob, t.cuentaintnormal, l.prestamoid,
                                                         l.intnormal)
                                   else 0 end as porcobrar,
                              case when condonado.normal > 0
                                        and btrim(t.cuentaintnormalnocob) not in ('', btrim(t.cuentaintnormal))
                                   then interesporcobrar(t.cuentaintnormalnocob, t.cuentaintnormal, l.prestamoid,
                                                         condonado.normal, l.intnormal)
                                   else 0 end as bonoporcobrar) k
   cross join lateral asientopagoprestamo(p.prestamoid, p_cuentacaja, l.capital, l.intnormal, l.intmoratorio, l.iva,
                                          k.porcobrar, l.concepto, 'Poliza Aut. de caja', condonado.moratorio,
                                          condonado.normal, k.bonoporcobrar) x
   where p.prestamoid = l.prestamoid
  having count(*) > 0;
  revisada := exigefila(found, 'el prestamo', l.prestamoid::text);
  revisada := registrapagoprestamo(poliza, p_serie, p_folio, l, 'C', fecha, d, condonado.normal);
  saldo := abonapago(l.prestamoid, l.capital, l.intnormal, l.intmoratorio, fecha);
  if condonado.normal + condonado.moratorio > 0 then
    saldo := condonaadeudo(l.prestamoid, condonado.normal, condonado.moratorio, fecha);
  end if;
end;
$$;

-- Rule: a cash disbursement credits cash with what is paid out and debits
-- the loan's asset with it, which may not take the asset past the loan's
-- amount (exigedesembolso); what it withholds the receipt's charge lines
-- pay (exigeretenciones). With the company's guarantee
-- memorandum on, a loan with one to three guarantors records each one's
-- share of the amount: the whole amount cut to pesos split evenly after
-- the first, who takes the rest.
-- Answers the cash line.
create or replace function posteadesembolsocaja(p_poliza bigint, p_cuentacaja text, p_ordenaval integer,
                                                l record)
returns bigint
language plpgsql as $$
declare
  p prestamos;
  t tipoprestamo;
  caja bigint;
  suma numeric;
  a record;
  avales integer;
  entero numeric;
begin
  caja := lineapolizaautomatica(p_poliza, p_cuentacaja, 0, l.haber,
                                coalesce(nullif(l.concepto, ''), 'Poliza Aut. de caja'));
  select prestamoid into p.prestamoid from prestamos where referenciaprestamo = l.referenciaprestamo;
  perform exigefila(found, 'el prestamo', l.referenciaprestamo);
  p := exigedesembolso(p.prestamoid, l.haber);
  select * into t from tipoprestamo where tipoprestamoid = p.tipoprestamoid;
  perform lineapolizaautomatica(p_poliza, t.cuentaactivo, l.haber, 0, 'Poliza Aut. de caja', null, p.prestamoid);
  select count(*) into avales from avales where prestamoid = p.prestamoid;
  if p_ordenaval = 1 and avales between 1 and 3 then
    entero := trunc(p.montoprestamo);
    for a in select g.*, row_number() over () as n from spsavales(p.prestamoid) g loop
      suma := case when a.n = 1 then p.montoprestamo - (avales - 1) * trunc(entero / avales)
                   else trunc(entero / avales) end;
      perform lineapolizaautomatica(p_poliza, t.cuentaordenaval, suma, 0,
                                    lpad(a.sujetoid::text, 6, '0') || p.referenciaprestamo, null, p.prestamoid,
                                    lpad(a.avalid::text, 6, '0'));
      perform lineapolizaautomatica(p_poliza, t.cuentaordenavalacredor, 0, suma,
                                    lpad(a.sujetoid::text, 6, '0') || p.referenciaprestamo, null, p.prestamoid,
                                    lpad(a.avalid::text, 6, '0'));
    end loop;
  end if;
  return caja;
end;
$$;

-- Rule: a credit-line withdrawal credits cash with what is paid out and
-- the charges to the accounts of the rules that charge them, and debits the line type's asset with the
-- total, which the line then owes: the total may not pass what the line
-- has available (its limit less its balance), and the line's balance
-- rises by it. The line is found by the reference the line's concept
-- carries, and the receipt holds its lock (bloquearecibo).
create or replace function posteadisposicionlinea(p_poliza bigint, p_cuentacaja text, l record)
returns bigint
language plpgsql as $$
declare
  linea record;
  c record;
  s record;
  cuentas record;
  t tipoprestamo;
  caja bigint;
  total numeric;
begin
  select * into linea from buscalineaid(l.concepto);
  perform exigefila(found, 'la linea de credito', l.concepto);
  select * into c from verificacomisionlinea(linea.lineaid, 0, 0);
  perform exigefila(found, 'la comision de la linea de credito', l.concepto);
  select * into s from verificaseguroaperturalinea(linea.lineaid);
  perform exigefila(found, 'el seguro de la linea de credito', l.concepto);
  select * into t from tipoprestamo where tipoprestamoid = linea.tipolineaid::bpchar;
  perform exigefila(found, 'el tipo de la linea de credito', linea.tipolineaid);
  total := l.haber + c.comision + c.ivacomision + s.seguro + s.ivaseguro;
  update lineacredito x set saldo = x.saldo + total
   where x.lineacreditoid = linea.lineaid and x.limitedecredito - x.saldo >= total;
  if not found then
    raise exception 'La disposicion de % excede lo disponible en la linea de credito %',
      importetexto(total), l.concepto;
  end if;
  insert into disposicionlinea (lineacreditoid, polizaid, importe, comision, ivacomision, seguro, ivaseguro)
  values (linea.lineaid, p_poliza, l.haber, c.comision, c.ivacomision, s.seguro, s.ivaseguro);
  caja := lineapolizaautomatica(p_poliza, p_cuentacaja, 0, l.haber,
                                coalesce(nullif(l.concepto, ''), 'CAJERO Pol. Aut. de caja'), null, l.prestamoid);
  perform lineapolizaautomatica(p_poliza, t.cuentaactivo, l.haber + c.comision + c.ivacomision + s.seguro
                                + s.ivaseguro, 0, 'Poliza Aut.ACTIVO', null, l.prestamoid);
  if c.comision > 0 then
    select * into cuentas from cuentascargoaperturalinea(linea.lineaid, 0);
    perform exigefila(found, 'las cuentas de la comision de la linea de credito', l.concepto);
    perform lineapolizaautomatica(p_poliza, cuentas.cuenta, 0, c.comision, 'Poliza Aut. Comision', null,
                                  l.prestamoid);
    if c.ivacomision > 0 then
      perform lineapolizaautomatica(p_poliza, cuentas.cuentaiva, 0, c.ivacomision, 'Poliza Aut.IVA comision',
                                    null, l.prestamoid);
    end if;
  end if;
  if s.seguro > 0 then
    select * into cuentas from cuentascargoaperturalinea(linea.lineaid, 1);
    perform exigefila(found, 'las cuentas del seguro de la linea de credito', l.concepto);
    perform lineapolizaautomatica(p_poliza, cuentas.cuenta, 0, s.seguro, 'Poliza Aut.SEGURO L0', null,
                                  l.prestamoid);
    if s.ivaseguro > 0 then
      perform lineapolizaautomatica(p_poliza, cuentas.cuentaiva, 0, s.ivaseguro, 'Poliza Aut.IVA SEGURO L0',
                                    null, l.prestamoid);
    end if;
  end if;
  return caja;
end;
$$;

-- Rule: a deposit debits cash with the amount and credits the commission
-- and its VAT and the type's deposit account with the rest; a loan's
-- opening commission ("0B"), insurance ("0C") and contributions ("0D"
-- additional, "0E" ordinary) go to the accounts of the loan type's rule of
-- that charge (cuentascargo) when it has one, the VAT
-- in the line's commission VAT to the rule's VAT account; a withdrawal
-- credits cash with what is paid out and the charges, and debits the
-- type's withdrawal account with their sum. A type kept in memorandum
-- accounts also records the cash amount there. Every path that posts a
-- movement posts it here, under its type's rules (faltatipomovimiento).
-- Answers the cash line.
create or replace function posteamovimientocaja(p_poliza bigint, p_cuentacaja text, l record)
returns bigint
language plpgsql as $$
declare
  m tipomovimiento;
  deposito constant boolean := l.debe > 0;
  caja bigint;
  regla record;
  problema text;
begin
  select * into m from tipomovimiento where tipomovimientoid = l.tipo::bpchar;
  problema := faltatipomovimiento(m, l.debe, l.haber, l.contratoid);
  if problema is not null then
    raise exception '%', problema;
  end if;
  if deposito and l.prestamoid is not null and l.tipo in ('0B', '0C', '0D', '0E') then
    select r.cuenta, r.cuentaiva into regla
      from cuentascargo(l.prestamoid, case l.tipo when '0B' then 0 when '0C' then 1 when '0D' then 3 else 4 end,
                        l.tipo <> '0C') r;
    if found then
      m.cuentadeposito := regla.cuenta;
      m.cuentaivacomision := regla.cuentaiva;
    end if;
  end if;
  -- The lines the import writes for a file's movements too, in one
  -- statement; the cash line, the first, names the line's loan.
  select (lineaspolizaautomatica(p_poliza, array_agg(a.cuentaid order by a.orden), array_agg(a.debe order by a.orden),
                                 array_agg(a.haber order by a.orden), array_agg(a.descripcion order by a.orden),
                                 array_agg(case when a.orden = 1 then l.prestamoid end order by a.orden)))[1]
    into caja
    from asientomovimiento(m, p_cuentacaja, l.debe, l.haber, l.comisiones, l.ivacomisiones, l.concepto) a;
  return caja;
end;
$$;

-- The receipt posted with a key, as the program asks after losing the
-- answer: its series and folio (those its first line bears, or those
-- stored with a key of a posting without lines), no row when it did not
-- stand. A posting of the key still running is waited for: its answer may
-- have been lost while it committed.
-- A resend key as the programs draw one (clavereenvio.h), or a Spanish
-- refusal before a key table's own check could answer in English.
create or replace function exigeclavereenvio(p_clave text) returns void
language plpgsql immutable as $$
begin
  if char_length(p_clave) not between 16 and 64 then
    raise exception 'La clave de reenvio debe tener de 16 a 64 caracteres: tiene %', char_length(p_clave);
  end if;
end;
$$;

create or replace function reciboporclave(p_clave text) returns table (serie text, folio bigint)
language plpgsql as $$
begin
  perform exigeclavereenvio(p_clave);
  perform pg_advisory_xact_lock(hashtextextended('claveposteo|' || p_clave, 0));
  return query
  select m.seriecaja::text, m.referenciacaja from movicaja m where m.claveposteo = p_clave
  union all
  select k.serie::text, k.folio from claveposteo k where k.clave = p_clave
  limit 1;
end;
$$;

-- The folio posted with a key, or null.
create or replace function folioporclave(p_clave text) returns bigint
language plpgsql as $$
begin
  return (select r.folio from reciboporclave(p_clave) r);
end;
$$;

-- A receipt's posting, step by step: registramovcaja at the end runs
-- them in this order.

-- The receipt as the posting reads it, once: its lines (as sent, and as
-- records in the receipt's order), the loans the teller's partial payment
-- pays (exigepagoprestamo), the company's three switches (not its whole
-- row), what the lines call for (how many loan payments, whether
-- disbursements, other lines, credit-line withdrawals, or withdrawals
-- from a balance or a contract's interest) and the teller's series, till
-- and calculation date (fechacalculode), from the user's row. A user
-- without parameters is refused (or is the installing superuser), and so
-- is one without a series or till.
create or replace function leerecibo(p_lineas text, out lineas jsonb, out renglones linearecibo[],
                                     out parciales bigint[], out llevasabana boolean,
                                     out devuelvereciprocidad boolean, out ordenavales integer,
                                     out cuantos integer, out desembolsos boolean, out otras boolean,
                                     out conlineas boolean, out conretiros boolean, out serie text,
                                     out cuentacaja text, out calculo date)
language plpgsql stable as $$
declare
  u parametros;
begin
  lineas := arreglojson(p_lineas, 'Las lineas del recibo');
  select x.renglones, x.parciales, coalesce(e.sabana, 0) = 1, coalesce(e.retirareciprocidad, 0) = 1,
         coalesce(e.ordenaval, 0), x.cuantos, x.desembolsos, x.otras, x.conlineas, x.conretiros, r.usuarioid,
         r.serieuser, r.cuentacaja, r.fechacalculo
    into renglones, parciales, llevasabana, devuelvereciprocidad, ordenavales, cuantos, desembolsos, otras,
         conlineas, conretiros, u.usuarioid, u.serieuser, u.cuentacaja, u.fechacalculo
    from (select coalesce(array_agg(y order by y.orden), '{}') as renglones,
                 coalesce(array_agg(y.prestamoid)
                            filter (where y.tipo = '00'
                                    and coalesce((lineas -> y.orden ->> 'parcial')::boolean, false)),
                          '{}') as parciales,
                 count(*) filter (where y.tipo = '00') as cuantos,
                 coalesce(bool_or(y.tipo = 'RM'), false) as desembolsos,
                 coalesce(bool_or(y.tipo not in ('00', 'RM')), false) as otras,
                 coalesce(bool_or(y.tipo = 'L0'), false) as conlineas,
                 coalesce(bool_or(y.haber > 0 and (t.aplicasaldo = 'S' or y.tipo = 'IA')), false) as conretiros
            from lineasrecibo(lineas) y left join tipomovimiento t on t.tipomovimientoid = y.tipo::bpchar) x
    left join empresa e on e.empresaid = 1
    left join parametros r on r.usuarioid = session_user::text;
  if u.usuarioid is null then
    u := parametrosdelcajero();
  end if;
  calculo := coalesce(u.fechacalculo, current_date);
  serie := u.serieuser;
  cuentacaja := u.cuentacaja;
  if btrim(coalesce(serie, '')) = '' or btrim(coalesce(cuentacaja, '')) = '' then
    raise exception 'El usuario % no tiene serie ni cuenta de caja asignadas', session_user;
  end if;
end;
$$;

-- The receipt's denomination tally, its pieces handed in or out, under
-- the receipt's folio.
create or replace function guardasabanarecibo(p_socioid bigint, p_serie text, p_folio bigint, p_sabana text)
returns void
language plpgsql as $$
declare
  r record;
begin
  for r in select * from jsonb_to_recordset(arreglojson(p_sabana, 'Las piezas de la sabana'))
                      as s(denominacionid integer, valor numeric, cantidad integer, entradasalida integer,
                           numcheque text, banco text, nocta text, referenciabanco text)
            where s.cantidad > 0 loop
    perform spisabana(r.denominacionid, p_socioid, p_serie, p_folio, to_char(current_date, 'DD/MM/YYYY'), r.valor,
                      r.cantidad, coalesce(r.entradasalida, 0), r.numcheque, r.banco, r.nocta, r.referenciabanco,
                      0);
  end loop;
end;
$$;

-- The receipt's loan payments, in its order, each with its voucher (the
-- headers drawn, one a payment, in p_encabezados): checked against the
-- loan's dues on the calculation date, posted, and its officer's discount
-- used up. A payment that settles a loan gives back the reciprocity the
-- loan held before it ("RG" out of it, "DV" into savings), lines the
-- receipt's other lines then post; the loop walks the lines it started
-- with. Adds each payment to the lines to store (movimientos, with its
-- place in the receipt in ordenes) and its cash to neto.
create or replace function posteapagosrecibo(p_serie text, p_folio bigint, p_cuentacaja text, p_calculo date,
                                             p_devuelvereciprocidad boolean, p_encabezados bigint[],
                                             inout lineas jsonb, inout renglones linearecibo[],
                                             inout movimientos movimientocaja[], inout ordenes integer[],
                                             inout neto numeric)
language plpgsql as $$
declare
  l linearecibo;
  pago record;
  adeudo record;
  reciprocidad numeric;
  pagos integer := 0;
  revisada boolean;
begin
  foreach l in array renglones loop
    continue when l.tipo <> '00';
    -- What the loan holds before the payment, read only where it is given back.
    reciprocidad := case when coalesce(p_devuelvereciprocidad, false) then reciprocidadactual(l.prestamoid) else 0 end;
    select * into adeudo from calculopagoprestamo(l.prestamoid, p_calculo);
    revisada := exigepagoprestamo(lineas, l, adeudo);
    pagos := pagos + 1;
    pago := posteapagocaja(p_serie, p_folio, p_cuentacaja, l, adeudo, p_encabezados[pagos], p_calculo);
    revisada := usaautorizacionbonificacion(l.autorizacion, l.prestamoid);
    movimientos := movimientos || ('00', pago.poliza, pago.caja, l.prestamoid, l.estatus, null, l.contratoid,
                                   l.bonificacion, l.autorizacion, l.capital, l.intnormal, l.intmoratorio,
                                   l.iva)::movimientocaja;
    ordenes := ordenes || l.orden;
    neto := neto + l.capital + l.intnormal + l.intmoratorio + l.iva;
    if reciprocidad > 0 then
      if (select p.saldoprestamo from prestamos p where p.prestamoid = l.prestamoid) = 0 then
        lineas := lineas || jsonb_build_array(jsonb_build_object('tipo', 'RG', 'haber', reciprocidad),
                                              jsonb_build_object('tipo', 'DV', 'debe', reciprocidad));
        renglones := renglones || array(select x from lineasrecibo(lineas) x where x.orden >= cardinality(renglones));
      end if;
    end if;
  end loop;
end;
$$;

-- The receipt's cash disbursements, in its order, in one voucher (its
-- header drawn, p_poliza), each added to the lines to store and its cash
-- taken out of neto.
create or replace function posteadesembolsosrecibo(p_poliza bigint, p_cuentacaja text, p_ordenavales integer,
                                                   p_renglones linearecibo[], inout movimientos movimientocaja[],
                                                   inout ordenes integer[], inout neto numeric)
language plpgsql as $$
declare
  l linearecibo;
  caja bigint;
  prestamo bigint;
begin
  foreach l in array p_renglones loop
    continue when l.tipo <> 'RM';
    caja := posteadesembolsocaja(p_poliza, p_cuentacaja, coalesce(p_ordenavales, 0), l);
    prestamo := (select p.prestamoid from prestamos p where p.referenciaprestamo = l.referenciaprestamo);
    movimientos := movimientos || ('RM', p_poliza, caja, prestamo, l.estatus, l.inversionid, l.contratoid,
                                   l.bonificacion, null, null, null, null, null)::movimientocaja;
    ordenes := ordenes || l.orden;
    neto := neto - l.haber;
  end loop;
end;
$$;

-- Every other line of the receipt, in its order, in one voucher: the
-- header drawn for them (poliza), or one drawn here when only a settled
-- loan's reciprocity calls for it. A loan's charge line pays its charge
-- (abonacargoprestamo). Each is added to the lines to store and its cash
-- to neto.
create or replace function posteaotrasrecibo(p_serie text, p_cuentacaja text, p_renglones linearecibo[],
                                             inout poliza bigint, inout movimientos movimientocaja[],
                                             inout ordenes integer[], inout neto numeric)
language plpgsql as $$
declare
  l linearecibo;
  caja bigint;
  revisada boolean;
begin
  foreach l in array p_renglones loop
    continue when l.tipo in ('00', 'RM');
    poliza := coalesce(poliza, polizaautomatica(p_serie, current_date, 'Poliza Aut. de caja'));
    caja := case when l.tipo = 'L0' then posteadisposicionlinea(poliza, p_cuentacaja, l)
                 else posteamovimientocaja(poliza, p_cuentacaja, l) end;
    revisada := abonacargoprestamo(l.prestamoid, l.tipo, l.debe - l.comisiones - l.ivacomisiones);
    movimientos := movimientos || (l.tipo, poliza, caja, l.prestamoid, l.estatus, l.inversionid, l.contratoid,
                                   l.bonificacion, null, null, null, null, null)::movimientocaja;
    ordenes := ordenes || l.orden;
    neto := neto + l.debe - l.haber;
  end loop;
end;
$$;

-- Posts a receipt of the member on the session's series and cash account
-- (its parameters row; never ones the caller names). Loan payments
-- first, each with its voucher; then the cash disbursements in one
-- voucher; then every other line in one voucher. A payment that settles a
-- loan gives back the reciprocity the loan held ("RG" out of it, "DV" into
-- savings) in the same receipt. Charge lines of a loan pay its charges
-- (abonacargoprestamo) and a payment with an officer's discount uses it
-- up. What the receipt finds and leaves of each loan it touches is kept
-- for its cancellation. Answers the folio and, per stored line, its
-- position in the receipt (-1 for a line the posting added), its id, its
-- voucher and cash line, type and cash sides; a receipt without lines
-- answers the folio alone.
-- Its statements and those of the functions it calls keep one generic
-- plan a session, so the copies of the receipt's loans, read by the ids of
-- an array, are not planned again at every receipt.
-- A receipt sent with a key (p_clave, drawn by the program) is stored
-- with it; the same key again answers the folio it posted, alone, and
-- posts nothing.
drop function if exists registramovcaja(bigint, text, text, text, text);
drop function if exists registramovcaja(bigint, text, text, text, text, text);
create or replace function registramovcaja(p_socioid bigint, p_lineas text, p_sabana text,
                                           p_clave text default null)
returns table (folio bigint, orden integer, movicajaid bigint, polizaid bigint, movipolizaid bigint,
               tipomovimientoid text, debe numeric, haber numeric)
language plpgsql set plan_cache_mode = force_generic_plan as $$
#variable_conflict use_column
declare
  recibo record;
  paso record;
  lineas jsonb;
  renglones linearecibo[];
  r record;
  poliza bigint;
  encabezados bigint[] := '{}';
  polizadesembolsos bigint;
  tocados bigint[];
  prestamosantes prestamos[];
  cuotasantes amortizaciones[];
  bonosantes autorizabonificacion[];
  movimientos movimientocaja[] := '{}';
  ordenes integer[] := '{}';
  renglon linearecibo;
  revisada boolean;
  -- The receipt's cash; its twin is efectivorecibo, the quote's.
  neto numeric := 0;
begin
  revisada := exigemodulo('0601', '030810', '0423');
  recibo := leerecibo(p_lineas);
  lineas := recibo.lineas;
  renglones := recibo.renglones;
  revisada := revisalineasrecibo(p_socioid, renglones);
  if p_clave is not null then
    folio := folioporclave(p_clave);
    if folio is not null then
      return next;
      return;
    end if;
  end if;
  renglones := cargosrecibo(renglones, recibo.parciales);
  -- What does not hang on the receipt's loans is drawn before their locks,
  -- so a loan other tellers pay at once is held only for its own part: the
  -- folio and the headers of the vouchers the lines call for, in the order
  -- the posting then fills them (each payment's, the disbursements', the
  -- rest's, in one run; the rest's is drawn later when only a settled
  -- loan's reciprocity needs it).
  folio := siguientefoliocaja(recibo.serie);
  if recibo.cuantos + recibo.desembolsos::integer + recibo.otras::integer > 0 then
    encabezados := polizasautomaticas(recibo.serie, current_date, 'Poliza Aut. de caja',
                                      extract(month from current_date)::integer,
                                      recibo.cuantos + recibo.desembolsos::integer + recibo.otras::integer);
    polizadesembolsos := case when recibo.desembolsos then encabezados[recibo.cuantos + 1] end;
    poliza := case when recibo.otras then encabezados[recibo.cuantos + recibo.desembolsos::integer + 1] end;
  end if;
  tocados := bloquearecibo(p_socioid, renglones, recibo.conlineas, recibo.conretiros);
  select array(select p from prestamos p where p.prestamoid = any(tocados)),
         array(select a from amortizaciones a where a.prestamoid = any(tocados)),
         array(select b from autorizabonificacion b where b.prestamoid = any(tocados))
    into prestamosantes, cuotasantes, bonosantes;
  if recibo.llevasabana then
    perform guardasabanarecibo(p_socioid, recibo.serie, folio, p_sabana);
  end if;
  if jsonb_array_length(lineas) = 0 then
    if p_clave is not null then
      insert into claveposteo (clave, serie, folio) values (p_clave, recibo.serie, folio);
    end if;
    return next;
    return;
  end if;

  -- Each step as an expression, which runs no statement of its own.
  paso := posteapagosrecibo(recibo.serie, folio, recibo.cuentacaja, recibo.calculo, recibo.devuelvereciprocidad,
                            encabezados, lineas, renglones, movimientos, ordenes, neto);
  lineas := paso.lineas;
  renglones := paso.renglones;
  if polizadesembolsos is not null then
    paso := posteadesembolsosrecibo(polizadesembolsos, recibo.cuentacaja, recibo.ordenavales, renglones,
                                    paso.movimientos, paso.ordenes, paso.neto);
  end if;
  paso := posteaotrasrecibo(recibo.serie, recibo.cuentacaja, renglones, poliza, paso.movimientos, paso.ordenes,
                            paso.neto);
  poliza := paso.poliza;
  movimientos := paso.movimientos;
  ordenes := paso.ordenes;
  neto := paso.neto;
  -- Each voucher's balance is checked once, when the transaction commits
  -- (verificacuadre): the posting's vouchers balance by how they are built.
  revisada := not recibo.desembolsos or exigeretenciones(renglones);
  -- Only a company that keeps tallies has them written with the receipt.
  if recibo.llevasabana then
    perform exigesabanacuadrada(recibo.serie, folio, neto);
  end if;
  -- Under the receipt's first voucher: its payments' and disbursements'
  -- run, or else the one of its other lines.
  insert into prestamorecibo (seriecaja, referenciacaja, prestamoid, antes, huella, polizaid)
  select recibo.serie, folio, c.prestamoid, c.antes, c.huella, coalesce(encabezados[1], poliza)
    from cambiosprestamos(prestamosantes, cuotasantes, bonosantes) c;
  -- The receipt's lines in one statement, in the order posted; each is
  -- answered with what the teller's line asked for.
  for r in select x.ordinality as n, n.movicajaid
             from unnest(movimientos) with ordinality x
             join insertamovicajas(p_socioid, recibo.serie, folio, movimientos, p_clave) n
               on n.movipolizaid = x.movipolizaid
            order by x.ordinality loop
    renglon := renglones[ordenes[r.n] + 1];
    orden := case when renglon.orden < jsonb_array_length(recibo.lineas) then renglon.orden else -1 end;
    movicajaid := r.movicajaid;
    polizaid := movimientos[r.n].polizaid;
    movipolizaid := movimientos[r.n].movipolizaid;
    tipomovimientoid := renglon.tipo;
    debe := case renglon.tipo when '00' then renglon.capital + renglon.intnormal + renglon.intmoratorio + renglon.iva
                              when 'RM' then 0 else renglon.debe end;
    haber := case when renglon.tipo = '00' then 0 else renglon.haber end;
    return next;
  end loop;
end;
$$;
