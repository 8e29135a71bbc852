-- What a loan owes besides capital and interest when the teller takes a
-- payment (collection charges, opening commission, insurance, compulsory
-- savings, each with its VAT), the officer's discounts, the instalments a
-- payment reaches, and how the cash desk's posting applies those charges.
-- Everything is on the teller's calculation date (fechacalculode).

-- The company's VAT rate.
create or replace function ivaempresa() returns numeric
language sql stable as $$
  select coalesce((select e.iva from empresa e where e.empresaid = 1), 0);
$$;

-- Whether a rule of the loan's type of that charge applies VAT.
create or replace function aplicaivacargo(p_prestamoid bigint, p_tipocargo integer) returns boolean
language sql stable as $$
  select exists (select 1 from prestamos p join cargoprestamo r on r.tipoprestamoid = p.tipoprestamoid
                  where p.prestamoid = p_prestamoid and r.tipocargo = p_tipocargo and r.aplicaiva = 1);
$$;

-- What the instalments still owe of the charges kept with the schedule
-- (collection, insurance, savings), summed over those due on the teller's
-- date, and with p_encurso also over the first one not yet due (the period
-- running when the loan is settled).
create or replace function cargosamortizaciones(p_prestamoid bigint, p_encurso boolean,
                                                out cobranza numeric, out seguro numeric, out ahorro numeric)
language sql stable as $$
  with fecha as (select fechacalculode(session_user::text) as hoy)
  select coalesce(sum(a.cobranza - a.cobranzapagado), 0.00), coalesce(sum(a.seguro - a.seguropagado), 0.00),
         coalesce(sum(a.ahorro - a.ahorropagado), 0.00)
    from amortizaciones a, fecha
   where a.prestamoid = p_prestamoid
     and (a.fechadepago <= fecha.hoy
          or p_encurso and a.numamortizacion = (select min(b.numamortizacion) from amortizaciones b
                                                 where b.prestamoid = p_prestamoid and b.fechadepago > fecha.hoy));
$$;

-- Rule: collection charges due = what the instalments due still owe of
-- them, less the discount, never below 0; their VAT is the company's rate
-- (a collection charge is a service), rounded to cents.
create or replace function verificacobranza(p_prestamoid bigint, p_bonificacion numeric)
returns table (cobranza numeric, ivacobranza numeric)
language sql stable as $$
  select d.monto, round(d.monto * ivaempresa(), 2)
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
  select d.monto, case when aplicaivacargo(p_prestamoid, 0) then round(d.monto * ivaempresa(), 2) else 0.00 end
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
  select d.monto,
         case when aplicaivacargo(p_prestamoid, p_tipocargo) then round(d.monto * ivaempresa(), 2) else 0.00 end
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
  select d.monto, case when aplicaivacargo(p_prestamoid, 1) then round(d.monto * ivaempresa(), 2) else 0.00 end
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
-- date). Each with all it owes now and the running sum of that.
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
    from amortizacionesporpagar(p_prestamoid, fechacalculode(session_user::text)) a, resto
   where a.acumulado <= resto.monto;
$$;

-- The first p_amortizaciones instalments in the payment order on the
-- user's calculation date: how many there are, all they owe, the payment
-- given and what it leaves after them, then their capital, interest,
-- arrears and VAT.
create or replace function spscalculopagoamortizacion(p_prestamoid bigint, p_amortizaciones numeric, p_pago numeric,
                                                      p_usuario text)
returns table (amortizaciones integer, total numeric, pago numeric, resto numeric, capital numeric,
               interes numeric, moratorio numeric, iva numeric)
language sql stable as $$
  select count(*)::integer, round(coalesce(sum(a.total), 0), 2), round(coalesce(p_pago, 0), 2),
         round(coalesce(p_pago, 0) - coalesce(sum(a.total), 0), 2), round(coalesce(sum(a.capital), 0), 2),
         round(coalesce(sum(a.interes), 0), 2), round(coalesce(sum(a.moratorio), 0), 2),
         round(coalesce(sum(a.iva), 0), 2)
    from amortizacionesporpagar(p_prestamoid, fechacalculode(p_usuario)) a
   where a.orden <= p_amortizaciones;
$$;

-- Rule: what a posted receipt line pays of a loan's charges, net of its
-- VAT: collection charges ("0A"), insurance ("0C", the opening insurance
-- first) and the compulsory
-- savings (a line of the loan type's guarantee movement type) go to the
-- instalments, oldest first, up to what each owes of them; the opening
-- commission ("0B", or withheld from a disbursement "RM") and the opening
-- contributions ("0D" additional, "0E" ordinary) to the loan.
-- The loan is locked, so tellers paying it at once apply in turn; more
-- than the loan owes of a charge is refused. Any other line pays no charge.
create or replace function abonacargoprestamo(p_prestamoid bigint, p_tipo text, p_monto numeric) returns void
language plpgsql as $$
declare
  p prestamos;
  garantia text;
  columna text;
  resto numeric := round(p_monto, 2);
  a record;
  paga numeric;
begin
  if p_prestamoid is null or resto is null or resto <= 0 then
    return;
  end if;
  select * into p from prestamos where prestamoid = p_prestamoid for update;
  perform exigefila(found, 'el prestamo', p_prestamoid::text);
  select rtrim(t.clavemovigarantia) into garantia from tipoprestamo t where t.tipoprestamoid = p.tipoprestamoid;
  if p_tipo in ('0B', 'RM') then
    if p_tipo = '0B' and p.comisionpagada + resto > cargodeprestamo(p_prestamoid, 0, true) then
      raise exception 'El pago de comision excede lo que adeuda el prestamo %', p.referenciaprestamo;
    end if;
    update prestamos set comisionpagada = comisionpagada + resto where prestamoid = p_prestamoid;
    return;
  end if;
  if p_tipo in ('0D', '0E') then
    perform abonacargoapertura(p_prestamoid, case p_tipo when '0D' then 3 else 4 end, resto);
    return;
  end if;
  -- Insurance pays the opening insurance first, due since the loan was paid
  -- out, then the instalments'.
  if p_tipo = '0C' then
    paga := least(resto, (select c.monto from verificacargoapertura(p_prestamoid, 1) c));
    perform abonacargoapertura(p_prestamoid, 1, paga);
    resto := resto - paga;
    if resto = 0 then
      return;
    end if;
  end if;
  columna := case when p_tipo = '0A' then 'cobranza' when p_tipo = '0C' then 'seguro'
                  when rtrim(p_tipo) = garantia and garantia <> '' then 'ahorro' end;
  if columna is null then
    return;
  end if;
  for a in execute format('select amortizacionid, %1$I - %2$I as debe from amortizaciones'
                          ' where prestamoid = $1 and %1$I > %2$I order by numamortizacion', columna,
                          columna || 'pagado') using p_prestamoid loop
    exit when resto <= 0;
    paga := least(resto, a.debe);
    execute format('update amortizaciones set %1$I = %1$I + $1 where amortizacionid = $2', columna || 'pagado')
      using paga, a.amortizacionid;
    resto := resto - paga;
  end loop;
  if resto > 0 then
    raise exception 'El pago de % excede lo que adeuda el prestamo %', columna, p.referenciaprestamo;
  end if;
end;
$$;

-- Marks an officer's discount used by the receipt that applies it; no
-- number (0) marks nothing. One already used is refused, so two tellers
-- cannot both apply it, and so is one that is not the loan's.
drop function if exists usaautorizacionbonificacion(numeric, bigint);
create or replace function usaautorizacionbonificacion(p_numero bigint, p_prestamoid bigint) returns void
language plpgsql as $$
begin
  if coalesce(p_numero, 0) = 0 then
    return;
  end if;
  update autorizabonificacion set usada = true where numero = p_numero and prestamoid = p_prestamoid and not usada;
  if found then
    return;
  end if;
  if exists (select 1 from autorizabonificacion a where a.numero = p_numero and a.prestamoid = p_prestamoid) then
    raise exception 'La autorizacion de bonificacion % ya fue usada', p_numero;
  end if;
  raise exception 'La autorizacion de bonificacion % no es del prestamo', p_numero;
end;
$$;
