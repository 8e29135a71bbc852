-- What a loan owes besides capital and interest when the teller takes a
-- payment (collection charges, opening commission, insurance, compulsory
-- savings, each with its VAT), the officer's discounts, the instalments a
-- payment reaches, and how the cash desk's posting applies those charges.
-- Everything is on the teller's calculation date (fechacalculode).

-- The company's VAT rate. This and the charges' helpers below are in
-- PL/pgSQL, which keeps their plans for the session: as SQL functions
-- that cannot be taken into the caller's query, their statements were
-- planned again at every call, several times the cost of running them
-- (a receipt's payment order asks for them twice).
create or replace function ivaempresa() returns numeric
language plpgsql stable as $$
begin
  return coalesce((select e.iva from empresa e where e.empresaid = 1), 0);
end;
$$;

-- Rule: the VAT rate of a loan's charge is the company's for a collection
-- charge (no charge type: a service) always, and for another charge when a
-- rule of that charge and moment whose range holds the loan's amount
-- applies VAT (a rule for other amounts charges this loan nothing): an
-- opening charge (p_apertura) under its type's opening rules, a charge
-- kept with the schedule under the per-instalment rules of the type the
-- schedule was made under (the type its first type change left, else its
-- type): a type change moves the loan's accounts, not the terms its
-- instalments were charged on. Else 0.
drop function if exists aplicaivacargo(bigint, integer);
drop function if exists tasaivacargo(bigint, integer);
create or replace function tasaivacargo(p_prestamoid bigint, p_tipocargo integer, p_apertura boolean)
returns numeric
language plpgsql stable as $$
begin
  if p_tipocargo is null then
    return ivaempresa();
  end if;
  if exists (select 1 from prestamos p
               join cargoprestamo r
                 on r.tipoprestamoid = case when p_apertura then p.tipoprestamoid
                                            else coalesce((select c.tipoanterior from cambiotipo c
                                                            where c.prestamoid = p.prestamoid
                                                            order by c.polizaid limit 1),
                                                          p.tipoprestamoid) end
              where p.prestamoid = p_prestamoid and r.tipocargo = p_tipocargo and r.aplicaiva = 1
                and case when p_apertura then r.apertura = 1 else r.poramortizacion = 1 end
                and p.montoprestamo between r.rangoinicial and r.rangofinal) then
    return ivaempresa();
  end if;
  return 0;
end;
$$;

-- Rule: a loan charge's VAT is its rate on the amount, rounded to cents.
drop function if exists ivacargoprestamo(bigint, integer, numeric);
create or replace function ivacargoprestamo(p_prestamoid bigint, p_tipocargo integer, p_apertura boolean,
                                            p_monto numeric)
returns numeric
language sql stable as $$
  select round(p_monto * tasaivacargo(p_prestamoid, p_tipocargo, p_apertura), 2);
$$;

-- What the instalments still owe of the charges kept with the schedule
-- (collection, insurance, savings), summed over those due on the teller's
-- date, and with p_encurso also over the first one not yet due (the period
-- running when the loan is settled). The date is read once: written into
-- the conditions, it was looked up again for every instalment.
create or replace function cargosamortizaciones(p_prestamoid bigint, p_encurso boolean,
                                                out cobranza numeric, out seguro numeric, out ahorro numeric)
language plpgsql stable as $$
declare
  hoy constant date := fechacalculode();
begin
  -- Apart, so each keeps its own plan.
  if not p_encurso then
    select coalesce(sum(a.cobranza - a.cobranzapagado), 0.00), coalesce(sum(a.seguro - a.seguropagado), 0.00),
           coalesce(sum(a.ahorro - a.ahorropagado), 0.00)
      into cobranza, seguro, ahorro
      from amortizaciones a
     where a.prestamoid = p_prestamoid and a.fechadepago <= hoy;
    return;
  end if;
  select coalesce(sum(a.cobranza - a.cobranzapagado), 0.00), coalesce(sum(a.seguro - a.seguropagado), 0.00),
         coalesce(sum(a.ahorro - a.ahorropagado), 0.00)
    into cobranza, seguro, ahorro
    from amortizaciones a
   where a.prestamoid = p_prestamoid
     and (a.fechadepago <= hoy
          or a.numamortizacion = (select min(b.numamortizacion) from amortizaciones b
                                   where b.prestamoid = p_prestamoid and b.fechadepago > hoy));
end;
$$;

-- Rule: collection charges due = what the instalments due still owe of
-- them, less the discount, never below 0; their VAT is the company's rate
-- (a collection charge is a service), rounded to cents.
create or replace function verificacobranza(p_prestamoid bigint, p_bonificacion numeric)
returns table (cobranza numeric, ivacobranza numeric)
language sql stable as $$
  select d.monto, ivacargoprestamo(p_prestamoid, null, false, d.monto)
    from (select round(greatest(c.cobranza - coalesce(p_bonificacion, 0), 0), 2) as monto
            from cargosamortizaciones(p_prestamoid, false) c) d;
$$;

-- Rule: the opening commission is due until paid. With p_momento 1 (at
-- the cash desk) it is what the loan type's opening rules charge less what
-- the loan has paid (withheld at disbursement or paid in receipts) and the
-- discount; with 0 (at disbursement) the whole commission less the
-- discount. Never below 0 (0 for a loan that isn't there); VAT at the
-- company's rate when a commission rule applies it.
create or replace function verificacomisionprestamo(p_prestamoid bigint, p_momento integer, p_bonificacion numeric)
returns table (comision numeric, ivacomision numeric)
language sql stable as $$
  select d.monto, ivacargoprestamo(p_prestamoid, 0, true, d.monto)
    from (select round(greatest(coalesce((select cargodeprestamo(p.prestamoid, 0, true)
                                                 - case when p_momento = 1 then p.comisionpagada else 0 end
                                            from prestamos p where p.prestamoid = p_prestamoid), 0)
                                - coalesce(p_bonificacion, 0), 0), 2) as monto) d;
$$;

-- What a loan has paid of an opening charge paid once: insurance (1), the
-- additional contribution (3) or the contribution (4).
create or replace function cargoaperturapagado(p prestamos, p_tipocargo integer) returns numeric
language sql immutable as $$
  select case p_tipocargo when 1 then p.seguroaperturapagado when 3 then p.aportacionadicionalpagada
                          when 4 then p.aportacionpagada end;
$$;

-- Rule: an opening insurance or contribution is due until paid: what the
-- loan type's "Por Apertura" rules of that charge charge (cargodeprestamo)
-- less what the loan has paid of it; its VAT is the company's rate when a
-- rule of that charge applies it. 0 for a loan that isn't there.
create or replace function verificacargoapertura(p_prestamoid bigint, p_tipocargo integer)
returns table (monto numeric, iva numeric)
language sql stable as $$
  select d.monto, ivacargoprestamo(p_prestamoid, p_tipocargo, true, d.monto)
    from (select coalesce((select greatest(cargodeprestamo(p.prestamoid, p_tipocargo, true)
                                           - cargoaperturapagado(p, p_tipocargo), 0)
                             from prestamos p where p.prestamoid = p_prestamoid), 0.00) as monto) d;
$$;

-- Records what a loan paid (or, negative, no longer paid) of an opening
-- insurance or contribution, under the loan's lock; paying more than its
-- rules charge is refused.
create or replace function abonacargoapertura(p_prestamoid bigint, p_tipocargo integer, p_importe numeric)
returns void
language plpgsql as $$
declare
  p prestamos;
  importe constant numeric := round(p_importe, 2);
  columna constant text := case p_tipocargo when 1 then 'seguroaperturapagado' when 3 then 'aportacionadicionalpagada'
                                            when 4 then 'aportacionpagada' end;
begin
  if columna is null then
    raise exception 'El tipo de cargo % no se cobra por apertura', p_tipocargo;
  end if;
  select * into p from prestamos where prestamoid = p_prestamoid for update;
  perform exigefila(found, 'el prestamo', p_prestamoid::text);
  if importe > 0 and cargoaperturapagado(p, p_tipocargo) + importe > cargodeprestamo(p_prestamoid, p_tipocargo, true)
  then
    raise exception 'El pago de % excede lo que adeuda el prestamo %',
      case p_tipocargo when 1 then 'seguro' when 3 then 'aportacion adicional' else 'aportacion' end,
      p.referenciaprestamo;
  end if;
  execute format('update prestamos set %1$I = %1$I + $1 where prestamoid = $2', columna) using importe, p_prestamoid;
end;
$$;

-- Rule: insurance and compulsory savings are charged per instalment with
-- the schedule. Due = what the instalments due still owe, less the
-- discount, never below 0; the insurance's VAT is the company's rate when
-- an insurance rule of the loan's type applies it (life insurance mostly
-- doesn't). A settlement adds the instalment in course (p_encurso 1): its
-- cover has begun.
create or replace function verificaseguroliquida(p_prestamoid bigint, p_bonificacion numeric, p_encurso integer)
returns table (seguro numeric, ivaseguro numeric)
language sql stable as $$
  select d.monto, ivacargoprestamo(p_prestamoid, 1, false, d.monto)
    from (select round(greatest(c.seguro - coalesce(p_bonificacion, 0), 0), 2) as monto
            from cargosamortizaciones(p_prestamoid, p_encurso = 1) c) d;
$$;

create or replace function verificaseguro(p_prestamoid bigint, p_bonificacion numeric)
returns table (seguro numeric, ivaseguro numeric)
language sql stable as $$
  select * from verificaseguroliquida(p_prestamoid, p_bonificacion, 0);
$$;

create or replace function verificaahorroliquida(p_prestamoid bigint, p_bonificacion numeric, p_encurso integer)
returns table (ahorro numeric)
language sql stable as $$
  select round(greatest(c.ahorro - coalesce(p_bonificacion, 0), 0), 2)
    from cargosamortizaciones(p_prestamoid, p_encurso = 1) c;
$$;

create or replace function verificaahorro(p_prestamoid bigint, p_bonificacion numeric)
returns table (ahorro numeric)
language sql stable as $$
  select * from verificaahorroliquida(p_prestamoid, p_bonificacion, 0);
$$;

-- An officer's discount by its number, while unused: its six amounts and
-- its loan, which the caller compares with the loan it is paying. No row
-- for a number unknown or used.
create or replace function spautorizabonificacion(p_numero numeric)
returns table (bonnormal numeric, bonmoratorio numeric, boncobranza numeric, bonseguro numeric,
               boncomision numeric, bonahorro numeric, prestamoid bigint)
language sql stable as $$
  select a.bonnormal, a.bonmoratorio, a.boncobranza, a.bonseguro, a.boncomision, a.bonahorro, a.prestamoid
    from autorizabonificacion a
   where a.numero = p_numero and not a.usada;
$$;

-- The instalments a loan owes, in the payment order: those due, oldest
-- first, then those not yet due (which owe only their capital until their
-- date). Each with all it owes now and the running sum of that. Callers
-- hand it the date as a value worked out once ("offset 0"): an expression
-- is written into every use of the date, for every instalment.
create or replace function amortizacionesporpagar(p_prestamoid bigint, p_fecha date)
returns table (orden bigint, capital numeric, interes numeric, moratorio numeric, iva numeric, total numeric,
               acumulado numeric)
language sql stable as $$
  select row_number() over w, c.capital, c.interes, c.moratorio, c.ivainteres + c.ivamoratorio,
         c.capital + c.interes + c.moratorio + c.ivainteres + c.ivamoratorio,
         sum(c.capital + c.interes + c.moratorio + c.ivainteres + c.ivamoratorio) over w
    from cuotasadeudadas(p_prestamoid, p_fecha) c
  window w as (order by c.vencida desc, c.numamortizacion);
$$;

-- Rule: the whole instalments a payment reaches once the charges due
-- (collection, commission, insurance, savings, with their VAT) are taken
-- out of it: how many leading instalments, in the payment order, it pays
-- in full. 0 when it reaches none.
create or replace function spsamortizacionporpagar(p_prestamoid bigint, p_pago numeric)
returns table (amortizaciones integer)
language sql stable as $$
  with resto as (
    select round(coalesce(p_pago, 0), 2) - b.cobranza - b.ivacobranza - k.comision - k.ivacomision - s.seguro
           - s.ivaseguro - h.ahorro as monto
      from verificacobranza(p_prestamoid, 0) b, verificacomisionprestamo(p_prestamoid, 1, 0) k,
           verificaseguro(p_prestamoid, 0) s, verificaahorro(p_prestamoid, 0) h)
  select count(*)::integer
    from (select (select fechacalculode()) as fecha offset 0) f,
         lateral amortizacionesporpagar(p_prestamoid, f.fecha) a, resto
   where a.acumulado <= resto.monto;
$$;

-- The first p_amortizaciones instalments in the payment order on the
-- session user's calculation date: how many there are, all they owe, the
-- payment given and what it leaves after them, then their capital,
-- interest, arrears and VAT.
drop function if exists spscalculopagoamortizacion(bigint, numeric, numeric, text);
create or replace function spscalculopagoamortizacion(p_prestamoid bigint, p_amortizaciones numeric, p_pago numeric)
returns table (amortizaciones integer, total numeric, pago numeric, resto numeric, capital numeric,
               interes numeric, moratorio numeric, iva numeric)
language sql stable as $$
  select count(*)::integer, round(coalesce(sum(a.total), 0), 2), round(coalesce(p_pago, 0), 2),
         round(coalesce(p_pago, 0) - coalesce(sum(a.total), 0), 2), round(coalesce(sum(a.capital), 0), 2),
         round(coalesce(sum(a.interes), 0), 2), round(coalesce(sum(a.moratorio), 0), 2),
         round(coalesce(sum(a.iva), 0), 2)
    from (select (select fechacalculode()) as fecha offset 0) f,
         lateral amortizacionesporpagar(p_prestamoid, f.fecha) a
   where a.orden <= p_amortizaciones;
$$;

-- Rule: what a posted receipt line pays of a loan's charges, net of its
-- VAT: collection charges ("0A"), insurance ("0C", the opening insurance
-- first) and the compulsory
-- savings (a line of the loan type's guarantee movement type) go to the
-- instalments, oldest first, up to what each owes of them; the opening
-- commission ("0B") and the opening
-- contributions ("0D" additional, "0E" ordinary) to the loan.
-- The loan is locked, so tellers paying it at once apply in turn; more
-- than the loan owes of a charge is refused. Any other line pays no charge.
-- True once applied, so a caller may take it as a value.
drop function if exists abonacargoprestamo(bigint, text, numeric);
create or replace function abonacargoprestamo(p_prestamoid bigint, p_tipo text, p_monto numeric) returns boolean
language plpgsql as $$
declare
  p prestamos;
  garantia text;
  columna text;
  resto numeric := round(p_monto, 2);
  paga numeric;
begin
  if p_prestamoid is null or resto is null or resto <= 0 then
    return true;
  end if;
  select * into p from prestamos where prestamoid = p_prestamoid for update;
  perform exigefila(found, 'el prestamo', p_prestamoid::text);
  select rtrim(t.clavemovigarantia) into garantia from tipoprestamo t where t.tipoprestamoid = p.tipoprestamoid;
  if p_tipo = '0B' then
    if p.comisionpagada + resto > cargodeprestamo(p_prestamoid, 0, true) then
      raise exception 'El pago de comision excede lo que adeuda el prestamo %', p.referenciaprestamo;
    end if;
    update prestamos set comisionpagada = comisionpagada + resto where prestamoid = p_prestamoid;
    return true;
  end if;
  if p_tipo in ('0D', '0E') then
    perform abonacargoapertura(p_prestamoid, case p_tipo when '0D' then 3 else 4 end, resto);
    return true;
  end if;
  -- Insurance pays the opening insurance first, due since the loan was paid
  -- out, then the instalments'.
  if p_tipo = '0C' then
    paga := least(resto, (select c.monto from verificacargoapertura(p_prestamoid, 1) c));
    perform abonacargoapertura(p_prestamoid, 1, paga);
    resto := resto - paga;
    if resto = 0 then
      return true;
    end if;
  end if;
  columna := case when p_tipo = '0A' then 'cobranza' when p_tipo = '0C' then 'seguro'
                  when rtrim(p_tipo) = garantia and garantia <> '' then 'ahorro' end;
  if columna is null then
    return true;
  end if;
  -- Oldest first, in one statement whose plan the session keeps, so no
  -- statement is planned again for each instalment under the loan's lock.
  with debe as (
    select a.amortizacionid, a.numamortizacion,
           case columna when 'cobranza' then a.cobranza - a.cobranzapagado
                        when 'seguro' then a.seguro - a.seguropagado
                        else a.ahorro - a.ahorropagado end as debe
      from amortizaciones a
     where a.prestamoid = p_prestamoid),
  reparto as (
    select d.amortizacionid, least(d.debe, greatest(resto - (sum(d.debe) over antes - d.debe), 0)) as paga
      from debe d
     where d.debe > 0
    window antes as (order by d.numamortizacion rows unbounded preceding)),
  pagado as (
    update amortizaciones a
       set cobranzapagado = a.cobranzapagado + case when columna = 'cobranza' then r.paga else 0 end,
           seguropagado = a.seguropagado + case when columna = 'seguro' then r.paga else 0 end,
           ahorropagado = a.ahorropagado + case when columna = 'ahorro' then r.paga else 0 end
      from reparto r
     where a.amortizacionid = r.amortizacionid and r.paga > 0
    returning r.paga)
  select resto - coalesce(sum(x.paga), 0) into resto from pagado x;
  if resto > 0 then
    raise exception 'El pago de % excede lo que adeuda el prestamo %', columna, p.referenciaprestamo;
  end if;
  return true;
end;
$$;

-- Marks an officer's discount used by the receipt that applies it; no
-- number (0) marks nothing. One already used is refused, so two tellers
-- cannot both apply it, and so is one that is not the loan's. True when
-- marked or none is named, so a caller may take it as a value.
drop function if exists usaautorizacionbonificacion(numeric, bigint);
drop function if exists usaautorizacionbonificacion(bigint, bigint);
create or replace function usaautorizacionbonificacion(p_numero bigint, p_prestamoid bigint) returns boolean
language plpgsql as $$
begin
  if coalesce(p_numero, 0) = 0 then
    return true;
  end if;
  update autorizabonificacion set usada = true where numero = p_numero and prestamoid = p_prestamoid and not usada;
  if found then
    return true;
  end if;
  if exists (select 1 from autorizabonificacion a where a.numero = p_numero and a.prestamoid = p_prestamoid) then
    raise exception 'La autorizacion de bonificacion % ya fue usada', p_numero;
  end if;
  raise exception 'La autorizacion de bonificacion % no es del prestamo', p_numero;
end;
$$;

-- The discounts a payment on a loan takes: an unused authorisation of
-- that loan, by its number, gives its six amounts, and the punctual
-- payment's bonus adds to the interest's. Any other number discounts
-- nothing.
create or replace function descuentosabono(p_prestamoid bigint, p_autorizacion bigint, p_bonificacion numeric,
                                           out normal numeric, out moratorio numeric, out cobranza numeric,
                                           out comision numeric, out seguro numeric, out ahorro numeric)
language plpgsql stable as $$
begin
  select coalesce(a.bonnormal, 0) + round(coalesce(p_bonificacion, 0), 2), coalesce(a.bonmoratorio, 0),
         coalesce(a.boncobranza, 0), coalesce(a.boncomision, 0), coalesce(a.bonseguro, 0), coalesce(a.bonahorro, 0)
    into normal, moratorio, cobranza, comision, seguro, ahorro
    from (values (1)) uno
    left join autorizabonificacion a on a.numero = p_autorizacion and a.prestamoid = p_prestamoid and not a.usada;
end;
$$;

-- What is paid of a charge and its VAT together out of what is left: the
-- whole of both, or what is left.
create or replace function cubrecargo(p_debe numeric, p_iva numeric, p_disponible numeric) returns numeric
language sql immutable as $$
  select greatest(least(p_debe + p_iva, p_disponible), 0);
$$;

-- What is paid of the charge itself: the whole of it when the charge and
-- its VAT are covered, else the part of what is left over 1 + the rate,
-- rounded (all of it when the charge bears no VAT); the rest of what is
-- covered is its VAT.
create or replace function partecargo(p_debe numeric, p_iva numeric, p_tasa numeric, p_disponible numeric)
returns numeric
language sql immutable as $$
  select case when p_debe + p_iva <= p_disponible then greatest(p_debe, 0)
              when p_disponible <= 0 then 0.00
              when p_iva > 0 then least(round(p_disponible / (1 + p_tasa), 2), p_debe)
              else p_disponible end;
$$;

-- Rule: the split of a payment that is not whole instalments, given what
-- is owed: the charges first (collection, then the opening commission),
-- then arrears and ordinary interest with their VAT, then insurance, the
-- capital due, the compulsory savings, and what is left goes to capital.
-- What is left short of a charge or of the interest is split into the
-- amount (over 1 + its rate, rounded; arrears first) and its VAT (the
-- rest), and nothing is left after it: the parts add up to the payment to
-- the cent, and no capital is paid while interest or arrears are owed.
-- The interest's rate is the loan's, the charges' the company's. One
-- statement, so a query over many payments runs it inline.
create or replace function repartoabono(p_pago numeric, p_cobranza numeric, p_ivacobranza numeric,
                                        p_comision numeric, p_ivacomision numeric, p_moratorio numeric,
                                        p_normal numeric, p_ivainteres numeric, p_seguro numeric,
                                        p_ivaseguro numeric, p_capital numeric, p_ahorro numeric,
                                        p_tasainteres numeric, p_tasacargos numeric)
returns table (cobranza numeric, ivacobranza numeric, comision numeric, ivacomision numeric, moratorio numeric,
               normal numeric, iva numeric, seguro numeric, ivaseguro numeric, capital numeric, ahorro numeric)
language sql immutable as $$
  select c1.paga, c1.cubre - c1.paga, c2.paga, c2.cubre - c2.paga, least(c3.paga, p_moratorio),
         c3.paga - least(c3.paga, p_moratorio), c3.cubre - c3.paga, c4.paga, c4.cubre - c4.paga,
         c5.capital + greatest(c5.queda - c5.capital - c5.ahorro, 0), c5.ahorro
    from (select round(p_pago, 2) as queda) c0
   cross join lateral (select partecargo(p_cobranza, p_ivacobranza, p_tasacargos, c0.queda) as paga,
                              cubrecargo(p_cobranza, p_ivacobranza, c0.queda) as cubre, c0.queda) c1
   cross join lateral (select partecargo(p_comision, p_ivacomision, p_tasacargos, c1.queda - c1.cubre) as paga,
                              cubrecargo(p_comision, p_ivacomision, c1.queda - c1.cubre) as cubre,
                              c1.queda - c1.cubre as queda) c2
   cross join lateral (select partecargo(p_moratorio + p_normal, p_ivainteres, p_tasainteres,
                                         c2.queda - c2.cubre) as paga,
                              cubrecargo(p_moratorio + p_normal, p_ivainteres, c2.queda - c2.cubre) as cubre,
                              c2.queda - c2.cubre as queda) c3
   cross join lateral (select partecargo(p_seguro, p_ivaseguro, p_tasacargos, c3.queda - c3.cubre) as paga,
                              cubrecargo(p_seguro, p_ivaseguro, c3.queda - c3.cubre) as cubre,
                              c3.queda - c3.cubre as queda) c4
   cross join lateral (select least(greatest(p_capital, 0), c4.queda - c4.cubre) as capital,
                              least(greatest(p_ahorro, 0),
                                    c4.queda - c4.cubre - least(greatest(p_capital, 0), c4.queda - c4.cubre)) as ahorro,
                              c4.queda - c4.cubre as queda) c5;
$$;

-- What a loan owes a payment on the caller's calculation date, after the
-- discounts (an authorisation's, by its number, and the punctual bonus):
-- the charges due, arrears and ordinary interest with the VAT they carry
-- (undiscounted, what their instalments owe; discounted, the loan's rate
-- on what is left of them), the capital due and the balance, the loan's
-- and the company's VAT rates, and the company's `abonointeres`.
create or replace function adeudoabono(p_prestamoid bigint, p_autorizacion bigint default 0,
                                       p_bonificacion numeric default 0)
returns table (cobranza numeric, ivacobranza numeric, comision numeric, ivacomision numeric, moratorio numeric,
               normal numeric, ivainteres numeric, seguro numeric, ivaseguro numeric, capital numeric,
               ahorro numeric, saldo numeric, tasainteres numeric, tasacargos numeric, abonointeres integer)
language sql stable as $$
  select c.cobranza, c.ivacobranza, m.comision, m.ivacomision, x.moratorio, x.normal,
         case when x.moratorio + x.normal = d.interes + d.moratorio then d.iva
              else round((x.moratorio + x.normal) * tasaivaprestamo(p.tipoprestamoid), 2) end,
         s.seguro, s.ivaseguro, d.capital, h.ahorro, p.saldoprestamo, tasaivaprestamo(p.tipoprestamoid),
         ivaempresa(), coalesce((select e.abonointeres from empresa e where e.empresaid = 1), 0)
    from prestamos p
   cross join descuentosabono(p.prestamoid, p_autorizacion, p_bonificacion) b
   cross join spscalculopago(p.prestamoid) d
   cross join lateral (select greatest(d.moratorio - b.moratorio, 0) as moratorio,
                              greatest(d.interes - b.normal, 0) as normal) x
   cross join verificacobranza(p.prestamoid, b.cobranza) c
   cross join verificacomisionprestamo(p.prestamoid, 1, b.comision) m
   cross join verificaseguro(p.prestamoid, b.seguro) s
   cross join verificaahorro(p.prestamoid, b.ahorro) h
   where p.prestamoid = p_prestamoid;
$$;

-- Rule: the split of a payment on a loan that is not whole instalments
-- (repartoabono) on what it owes today after the discounts (adeudoabono).
-- With the company's `abonointeres` off, a payment short of the interest
-- and the charges is refused; one that would take capital past the
-- balance too.
create or replace function distribuyeabono(p_prestamoid bigint, p_pago numeric, p_autorizacion bigint default 0,
                                           p_bonificacion numeric default 0,
                                           out cobranza numeric, out ivacobranza numeric, out comision numeric,
                                           out ivacomision numeric, out moratorio numeric, out normal numeric,
                                           out iva numeric, out seguro numeric, out ivaseguro numeric,
                                           out capital numeric, out ahorro numeric)
language plpgsql stable as $$
declare
  a record;
  r record;
begin
  if p_pago is null or p_pago < 0 then
    raise exception 'El pago no puede ser negativo';
  end if;
  select * into a from adeudoabono(p_prestamoid, p_autorizacion, p_bonificacion);
  if not found then
    raise exception 'No existe el prestamo %', p_prestamoid;
  end if;
  if a.abonointeres <> 1 and a.cobranza + a.ivacobranza + a.comision + a.ivacomision + a.moratorio + a.normal
                             + a.ivainteres + a.seguro + a.ivaseguro > round(p_pago, 2) then
    raise exception 'Procede abono a cuenta de intereses.';
  end if;
  select * into r from repartoabono(p_pago, a.cobranza, a.ivacobranza, a.comision, a.ivacomision, a.moratorio,
                                    a.normal, a.ivainteres, a.seguro, a.ivaseguro, a.capital, a.ahorro,
                                    a.tasainteres, a.tasacargos);
  if r.capital > a.saldo then
    raise exception 'El pago es mayor a el adeudo.';
  end if;
  cobranza := r.cobranza; ivacobranza := r.ivacobranza; comision := r.comision; ivacomision := r.ivacomision;
  moratorio := r.moratorio; normal := r.normal; iva := r.iva; seguro := r.seguro; ivaseguro := r.ivaseguro;
  capital := r.capital; ahorro := r.ahorro;
end;
$$;

-- Rule: the VAT a charge line of a loan pays with its cash: collection
-- charges ("0A"), the opening commission ("0B"), insurance ("0C", the
-- opening insurance first, then the instalments', as abonacargoprestamo
-- applies it), the opening contributions ("0D" additional, "0E"
-- ordinary), as the loan owes them today and at the rate of their rule:
-- cash that covers a charge and its VAT pays both whole, less is the
-- charge over 1 + the rate, rounded, and its VAT the rest (partecargo, as
-- a partial payment splits it). More than the loan owes of the charge with
-- its VAT is refused.
create or replace function cargolinea(p_prestamoid bigint, p_tipo text, p_debe numeric) returns numeric
language plpgsql stable as $$
declare
  nombre constant text := case p_tipo when '0A' then 'cobranza' when '0B' then 'comision' when '0C' then 'seguro'
                                      when '0D' then 'aportacion adicional' when '0E' then 'aportacion' end;
  parte record;
  adeudo numeric := 0;
  queda numeric := p_debe;
  neto numeric := 0;
begin
  if nombre is null then
    return 0;
  end if;
  for parte in
    select x.cargo, x.iva, x.tasa
      from (select b.cobranza as cargo, b.ivacobranza as iva, tasaivacargo(p_prestamoid, null, false) as tasa,
                   1 as orden
              from verificacobranza(p_prestamoid, 0) b where p_tipo = '0A'
            union all
            select k.comision, k.ivacomision, tasaivacargo(p_prestamoid, 0, true), 1
              from verificacomisionprestamo(p_prestamoid, 1, 0) k where p_tipo = '0B'
            union all
            select a.monto, a.iva, tasaivacargo(p_prestamoid, 1, true), 1
              from verificacargoapertura(p_prestamoid, 1) a where p_tipo = '0C'
            union all
            select s.seguro, s.ivaseguro, tasaivacargo(p_prestamoid, 1, false), 2
              from verificaseguro(p_prestamoid, 0) s where p_tipo = '0C'
            union all
            select a.monto, a.iva, tasaivacargo(p_prestamoid, t.tipocargo, true), 1
              from (values (case p_tipo when '0D' then 3 else 4 end)) t(tipocargo),
                   lateral verificacargoapertura(p_prestamoid, t.tipocargo) a
             where p_tipo in ('0D', '0E')) x
     order by x.orden
  loop
    adeudo := adeudo + parte.cargo + parte.iva;
    neto := neto + partecargo(parte.cargo, parte.iva, parte.tasa, queda);
    queda := queda - cubrecargo(parte.cargo, parte.iva, queda);
  end loop;
  if p_debe > adeudo then
    raise exception 'El pago de % excede lo que adeuda el prestamo %', nombre,
      (select rtrim(p.referenciaprestamo) from prestamos p where p.prestamoid = p_prestamoid);
  end if;
  return p_debe - neto;
end;
$$;

-- Rule: what the partial-payment dialog posts for what the teller typed:
-- the payment, or an advance payment (refused while interest or arrears
-- are owed; with a payment too, the advance is ignored and the teller
-- told), an officer's discount by its number (an unused one of this loan,
-- else none) and the punctual-payment bonus (when the company grants it).
-- With the company's `manejopagoamortizacion` on, instalments asked for
-- that the payment reaches (after the charges due) are paid whole as the
-- server computes them and the rest goes to capital; a payment that
-- reaches one or none is split as any other (distribuyeabono) and the
-- instalments are no longer asked (`sinamortizaciones`). Answers what each
-- line pays, what the discounts forgive of interest and arrears, the
-- number used, the balance left and the notes for the teller (`avisos`).
create or replace function abonoparcial(p_prestamoid bigint, p_pago numeric, p_adelantado numeric,
                                        p_autorizacion bigint, p_bonificacion numeric, p_amortizaciones integer,
                                        out bonificacion numeric, out autorizacion bigint,
                                        out cobranza numeric, out ivacobranza numeric, out comision numeric,
                                        out ivacomision numeric, out moratorio numeric, out normal numeric,
                                        out iva numeric, out seguro numeric, out ivaseguro numeric,
                                        out capital numeric, out ahorro numeric, out saldonuevo numeric,
                                        out avisos text[], out sinamortizaciones boolean)
language plpgsql stable as $$
declare
  e empresa;
  saldo numeric;
  d record;
  pago numeric := round(coalesce(p_pago, 0), 2);
  bono numeric := 0;
  alcanzadas integer;
  pedidas integer := coalesce(p_amortizaciones, 0);
  resto numeric;
  q record;
begin
  avisos := '{}';
  sinamortizaciones := false;
  if coalesce(p_pago, 0) < 0 or coalesce(p_adelantado, 0) < 0 then
    raise exception 'El pago no puede ser negativo';
  end if;
  select p.saldoprestamo into saldo from prestamos p where p.prestamoid = p_prestamoid;
  if not found then
    raise exception 'No existe el prestamo %', p_prestamoid;
  end if;
  select * into e from empresa where empresaid = 1;
  if pago > 0 and p_adelantado > 0 then
    avisos := avisos || 'No puede realizar pagos adelantados en el mismo folio del pago normal '::text;
  elsif p_adelantado > 0 then
    select * into d from spscalculopago(p_prestamoid);
    if d.interes > 0 then
      raise exception 'No puede realizar pagos adelantados cuando debe interés normal';
    elsif d.moratorio > 0 then
      raise exception 'No puede realizar pagos adelantados cuando debe interés moratorio';
    end if;
    pago := round(p_adelantado, 2);
  end if;
  if coalesce(e.bonificaenpagopuntual, 0) = 1 then
    bono := round(coalesce(p_bonificacion, 0), 2);
  end if;
  autorizacion := coalesce((select a.numero from autorizabonificacion a
                             where a.numero = p_autorizacion and a.prestamoid = p_prestamoid and not a.usada), 0);
  select b.normal + b.moratorio into bonificacion from descuentosabono(p_prestamoid, autorizacion, bono) b;

  select * into d from adeudoabono(p_prestamoid, autorizacion, bono);
  resto := pago - d.cobranza - d.ivacobranza - d.comision - d.ivacomision - d.seguro - d.ivaseguro - d.ahorro;
  if coalesce(e.manejopagoamortizacion, 0) = 1 then
    alcanzadas := (select s.amortizaciones from spsamortizacionporpagar(p_prestamoid, pago) s);
    if alcanzadas <= 1 and resto > 0 then
      pedidas := 0;
      sinamortizaciones := true;
    end if;
  else
    pedidas := 0;
  end if;

  if pedidas > 0 then
    select * into q from spscalculopagoamortizacion(p_prestamoid, pedidas, resto);
    if pedidas <> alcanzadas and resto > 0 then
      avisos := avisos || format('El pago alcanza para %s amortizaciones', alcanzadas);
    end if;
    capital := resto - q.interes - q.moratorio - q.iva;
    if resto <= 0 or capital < 0 then
      raise exception 'El pago no alcanza para los cargos y los intereses de las amortizaciones';
    end if;
    if capital > saldo then
      raise exception 'El pago es mayor a el adeudo.';
    end if;
    cobranza := d.cobranza; ivacobranza := d.ivacobranza; comision := d.comision; ivacomision := d.ivacomision;
    moratorio := q.moratorio; normal := q.interes; iva := q.iva; seguro := d.seguro; ivaseguro := d.ivaseguro;
    ahorro := d.ahorro;
  else
    select r.cobranza, r.ivacobranza, r.comision, r.ivacomision, r.moratorio, r.normal, r.iva, r.seguro,
           r.ivaseguro, r.capital, r.ahorro
      into cobranza, ivacobranza, comision, ivacomision, moratorio, normal, iva, seguro, ivaseguro, capital, ahorro
      from distribuyeabono(p_prestamoid, pago, autorizacion, bono) r;
    if saldo >= 0.01 and saldo < 10 then
      avisos := avisos || (E'Verifique que haya capturado el total del pago correctamente\n\n'
                           'La cantidad para liquidar el Prestamo es minima.')::text;
    end if;
  end if;
  saldonuevo := saldo - capital;
end;
$$;

-- Rule: a loan's settlement on the caller's calculation date: its whole
-- balance, the interest, arrears and VAT owed, and every charge due with
-- the instalment in course (collection, the opening commission, insurance
-- and savings, with their VAT); no discount applies. Answers what each line
-- pays and the payment it asks for.
create or replace function liquidacionabono(p_prestamoid bigint,
                                            out cobranza numeric, out ivacobranza numeric, out comision numeric,
                                            out ivacomision numeric, out moratorio numeric, out normal numeric,
                                            out iva numeric, out seguro numeric, out ivaseguro numeric,
                                            out capital numeric, out ahorro numeric, out total numeric)
language sql stable as $$
  select b.cobranza, b.ivacobranza, k.comision, k.ivacomision, d.moratorio, d.interes, d.iva, s.seguro,
         s.ivaseguro, p.saldoprestamo, h.ahorro,
         p.saldoprestamo + d.interes + d.moratorio + d.iva + b.cobranza + b.ivacobranza + k.comision
           + k.ivacomision + s.seguro + s.ivaseguro + h.ahorro
    from prestamos p
   cross join spscalculopago(p.prestamoid) d
   cross join verificacobranza(p.prestamoid, 0) b
   cross join verificacomisionprestamo(p.prestamoid, 1, 0) k
   cross join verificaseguroliquida(p.prestamoid, 0, 1) s
   cross join verificaahorroliquida(p.prestamoid, 0, 1) h
   where p.prestamoid = p_prestamoid;
$$;
