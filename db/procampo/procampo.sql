-- PROCAMPO loans as the loan record keeps them: numbering, select, insert,
-- update, delete.

-- The reference a number gives: PC and eight digits.
create or replace function referenciadeprocampo(p_numero bigint) returns text
language sql immutable as $$
  select 'PC' || lpad(p_numero::text, 8, '0');
$$;

-- The reference the next new loan is offered; it changes nothing. A loan
-- stored under a drawn reference moves the counter (spiprocampo).
create or replace function nextprocampo() returns table (referencia text)
language sql stable as $$
  select referenciadeprocampo(c.ultimo + 1) from contadorprocampo c where c.contadorid = 1;
$$;

-- A loan row in the order the record reads it; dates as yyyy-mm-dd, an
-- absent date as an empty text.
create or replace view vprocampo as
select p.procampoid, p.tipoprestamoid, coalesce(p.beneficiarioid, 0) as beneficiarioid,
       coalesce(p.sujetoid, 0) as sujetoid, p.referenciaprestamo, p.montoprestamo, p.saldoprestamo,
       p.numero_de_amor, coalesce(to_char(p.fecha_otorga, 'YYYY-MM-DD'), '') as fecha_otorga,
       coalesce(to_char(p.fecha_vencimiento, 'YYYY-MM-DD'), '') as fecha_vencimiento, p.tasa_normal,
       p.tasa_moratoria, p.dias_de_cobro, p.meses_de_cobro, p.dia_mes_cobro,
       coalesce(to_char(p.fecha_1er_pago, 'YYYY-MM-DD'), '') as fecha_1er_pago,
       coalesce(to_char(p.fechaultimopago, 'YYYY-MM-DD'), '') as fechaultimopago, p.nohectareas, p.credxhec,
       p.comxhec, p.comxch, p.interes, p.montoentregado, coalesce(p.asesorid, 0) as asesorid, p.comisionasesor,
       coalesce(p.productorid, 0) as productorid, p.folioproductor, p.nosolicitud
from procampo p;

create or replace function spsprocampo(p_referencia text) returns setof vprocampo
language sql stable as $$
  select * from vprocampo v where v.referenciaprestamo = p_referencia;
$$;

-- What the table's checks would refuse, refused first in Spanish with the
-- client's own messages.
create or replace function revisaprocampo(p_tipo text, p_referencia text, p_monto numeric, p_tasa numeric,
                                          p_tasamora numeric, p_dias integer, p_diames integer,
                                          p_fechaotorga date, p_fecha1erpago date, p_hectareas numeric,
                                          p_credxhec numeric, p_comxhec numeric, p_comxch numeric,
                                          p_interes numeric, p_entregado numeric)
returns void
language plpgsql stable as $$
begin
  if btrim(coalesce(p_referencia, '')) = '' then
    raise exception 'No se especifico la referencia.';
  end if;
  perform exigemonto(p_monto, 'No ha especificado el monto del prestamo');
  if p_monto = 0 then
    raise exception 'No ha especificado el monto del prestamo';
  end if;
  perform exigemonto(p_tasa, 'No ha especificado la tasa de interes normal');
  if p_tasa = 0 then
    raise exception 'No ha especificado la tasa de interes normal';
  end if;
  perform exigemonto(p_tasamora, 'La tasa de interes moratorio no puede ser negativa');
  if coalesce(p_dias, 0) < 1 and coalesce(p_diames, 0) < 1 then
    raise exception 'No ha especificado el dia de cobro';
  end if;
  if p_fechaotorga is null then
    raise exception 'No se especifico la fecha de otorgamiento';
  end if;
  if p_fecha1erpago < p_fechaotorga then
    raise exception 'La fecha del 1er Pago debe ser mayor a la fecha de otorgamiento';
  end if;
  if not exists (select 1 from tipoprestamo t where t.tipoprestamoid = p_tipo::bpchar) then
    raise exception 'No existe el tipo de prestamo %', p_tipo;
  end if;
  perform exigemonto(p_hectareas, 'El numero de hectareas no puede ser negativo');
  perform exigemonto(p_credxhec, 'El credito por hectarea no puede ser negativo');
  perform exigemonto(p_comxhec, 'La comision por hectarea no puede ser negativa');
  perform exigemonto(p_comxch, 'La comision por cheque no puede ser negativa');
  perform exigemonto(p_interes, 'El interes no puede ser negativo');
  perform exigemonto(p_entregado, 'El monto entregado no puede ser negativo');
end;
$$;

-- Rule: the loan's figures are the server's, each rounded to cents half
-- away from zero on its exact value: amount = hectares × credit per
-- hectare; interest = amount × annual rate × days from grant to maturity
-- (none when the maturity comes first) / 36000, when the maturity is
-- known; handed over = amount less the commission per hectare × hectares,
-- the cheque commission, the adviser's fee and the interest, when the
-- adviser's fee is known. The window shows these figures as they are.
create or replace function cifrasprocampo(p_hectareas numeric, p_credxhec numeric, p_tasa numeric,
                                          p_otorga date, p_vence date, p_comxhec numeric, p_comxch numeric,
                                          p_comisionasesor numeric,
                                          out monto numeric, out interes numeric, out entregado numeric)
language sql immutable as $$
  select m.monto, i.interes,
         m.monto - round(p_comxhec * p_hectareas, 2) - round(p_comxch, 2) - round(p_comisionasesor, 2) - i.interes
  from (select round(p_hectareas * p_credxhec, 2) as monto) m
  cross join lateral (select round(m.monto * p_tasa * greatest(p_vence - p_otorga, 0) / 36000, 2) as interes) i;
$$;

-- The adviser's fee: 25.00 a hectare.
create or replace function comisionasesorprocampo(p_hectareas numeric) returns numeric
language sql immutable as $$
  select round(p_hectareas * 25, 2);
$$;

-- A figure sent that differs by a cent from the server's is refused,
-- naming both.
create or replace function exigecifrasprocampo(p_monto numeric, p_hectareas numeric, p_credxhec numeric,
                                               p_tasa numeric, p_otorga date, p_vence date, p_interes numeric,
                                               p_comxhec numeric, p_comxch numeric, p_comisionasesor numeric,
                                               p_entregado numeric)
returns void
language plpgsql immutable as $$
declare
  c record;
begin
  c := cifrasprocampo(p_hectareas, p_credxhec, p_tasa, p_otorga, p_vence, p_comxhec, p_comxch,
                      p_comisionasesor);
  if round(p_monto, 2) <> c.monto then
    raise exception 'El monto del prestamo es % y el servidor calcula %', round(p_monto, 2), c.monto;
  end if;
  if round(p_interes, 2) <> c.interes then
    raise exception 'El interes del prestamo es % y el servidor calcula %', round(p_interes, 2), c.interes;
  end if;
  if round(p_entregado, 2) <> c.entregado then
    raise exception 'El monto entregado es % y el servidor calcula %', round(p_entregado, 2), c.entregado;
  end if;
end;
$$;

-- A reference of the numbered form moves the counter past its number, so
-- the next one offered is new; the row lock serialises tellers saving at
-- once, and the unique reference refuses the second of two equal ones.
create or replace function avanzacontadorprocampo(p_referencia text) returns void
language sql as $$
  update contadorprocampo c set ultimo = greatest(c.ultimo, substr(btrim(p_referencia), 3)::bigint)
  where c.contadorid = 1 and btrim(p_referencia) ~ '^PC[0-9]{8}$';
$$;

-- Stores a new loan and answers its id. A new loan owes its whole amount
-- and has had no payment: its balance is the amount and its last payment
-- date the grant date, whatever is sent for them.
create or replace function spiprocampo(p_tipo text, p_beneficiarioid bigint, p_sujetoid bigint, p_referencia text,
                                       p_monto numeric, p_saldo numeric, p_numero integer, p_fechaotorga text,
                                       p_fechavence text, p_tasa numeric, p_tasamora numeric, p_dias integer,
                                       p_meses integer, p_diames integer, p_fecha1erpago text,
                                       p_fechaultimo text, p_hectareas numeric, p_credxhec numeric,
                                       p_comxhec numeric, p_comxch numeric, p_interes numeric,
                                       p_entregado numeric)
returns bigint
language plpgsql as $$
declare
  otorga constant date := fechaprograma(p_fechaotorga);
  nuevo bigint;
  comision numeric := 0;
begin
  perform exigemodulo('PROCAMPO');
  perform revisaprocampo(p_tipo, p_referencia, p_monto, p_tasa, p_tasamora, p_dias, p_diames, otorga,
                         fechaprograma(p_fecha1erpago), p_hectareas, p_credxhec, p_comxhec, p_comxch, p_interes,
                         p_entregado);
  -- The adviser comes with the update that follows a new loan, but the
  -- amount handed over already leaves out an adviser's fee when the window
  -- chose one: it must be the server's figure with that fee or with none.
  if round(p_entregado, 2) = (cifrasprocampo(p_hectareas, p_credxhec, p_tasa, otorga, fechaprograma(p_fechavence),
                                             p_comxhec, p_comxch, comisionasesorprocampo(p_hectareas))).entregado
  then
    comision := comisionasesorprocampo(p_hectareas);
  end if;
  perform exigecifrasprocampo(p_monto, p_hectareas, p_credxhec, p_tasa, otorga, fechaprograma(p_fechavence),
                              p_interes, p_comxhec, p_comxch, comision, p_entregado);
  perform avanzacontadorprocampo(p_referencia);
  insert into procampo (tipoprestamoid, beneficiarioid, sujetoid, referenciaprestamo, montoprestamo,
                        saldoprestamo, numero_de_amor, fecha_otorga, fecha_vencimiento, tasa_normal, tasa_moratoria,
                        dias_de_cobro, meses_de_cobro, dia_mes_cobro, fecha_1er_pago, fechaultimopago, nohectareas,
                        credxhec, comxhec, comxch, interes, montoentregado, comisionasesor)
  values (p_tipo, nullif(p_beneficiarioid, 0), nullif(p_sujetoid, 0), btrim(p_referencia), round(p_monto, 2),
          round(p_monto, 2), p_numero, otorga, fechaprograma(p_fechavence), p_tasa, p_tasamora, p_dias, p_meses,
          p_diames, fechaprograma(p_fecha1erpago), otorga, round(p_hectareas, 2), round(p_credxhec, 2),
          round(p_comxhec, 2), round(p_comxch, 2), round(p_interes, 2), round(p_entregado, 2), comision)
  returning procampoid into nuevo;
  return nuevo;
exception
  when unique_violation then
    perform yaexiste('un prestamo PROCAMPO con la referencia', btrim(p_referencia));
  when foreign_key_violation then
    raise exception 'El beneficiario o la persona del prestamo no existen';
end;
$$;

-- Rewrites a stored loan. The balance and the last payment date are the
-- server's: a loan not yet paid owes its (new) amount since its grant date;
-- a loan with a payment keeps both, and its amount can no longer change.
create or replace function spuprocampo(p_procampoid bigint, p_tipo text, p_beneficiarioid bigint,
                                       p_sujetoid bigint, p_referencia text, p_monto numeric, p_saldo numeric,
                                       p_numero integer, p_fechaotorga text, p_fechavence text, p_tasa numeric,
                                       p_tasamora numeric, p_dias integer, p_meses integer, p_diames integer,
                                       p_fecha1erpago text, p_fechaultimo text, p_hectareas numeric,
                                       p_credxhec numeric, p_comxhec numeric, p_comxch numeric,
                                       p_interes numeric, p_entregado numeric, p_asesorid integer,
                                       p_comisionasesor numeric, p_productorid bigint, p_folio text,
                                       p_nosolicitud text)
returns bigint
language plpgsql as $$
declare
  otorga constant date := fechaprograma(p_fechaotorga);
  antes procampo;
  pagado boolean;
begin
  perform exigemodulo('PROCAMPO');
  perform revisaprocampo(p_tipo, p_referencia, p_monto, p_tasa, p_tasamora, p_dias, p_diames, otorga,
                         fechaprograma(p_fecha1erpago), p_hectareas, p_credxhec, p_comxhec, p_comxch, p_interes,
                         p_entregado);
  perform exigemonto(p_comisionasesor, 'La comision del asesor no puede ser negativa');
  perform exigecifrasprocampo(p_monto, p_hectareas, p_credxhec, p_tasa, otorga, fechaprograma(p_fechavence),
                              p_interes, p_comxhec, p_comxch, p_comisionasesor, p_entregado);
  select * into antes from procampo where procampoid = p_procampoid for update;
  perform exigefila(found, 'el prestamo PROCAMPO', p_procampoid::text);
  pagado := exists (select 1 from pagosprocampo g where g.procampoid = p_procampoid);
  if pagado and round(p_monto, 2) <> antes.montoprestamo then
    raise exception 'El prestamo ya tiene pagos: no se puede cambiar el monto';
  end if;
  perform avanzacontadorprocampo(p_referencia);
  update procampo
  set tipoprestamoid = p_tipo, beneficiarioid = nullif(p_beneficiarioid, 0), sujetoid = nullif(p_sujetoid, 0),
      referenciaprestamo = btrim(p_referencia), montoprestamo = round(p_monto, 2),
      saldoprestamo = case when pagado then antes.saldoprestamo else round(p_monto, 2) end,
      numero_de_amor = p_numero, fecha_otorga = otorga, fecha_vencimiento = fechaprograma(p_fechavence),
      tasa_normal = p_tasa, tasa_moratoria = p_tasamora, dias_de_cobro = p_dias, meses_de_cobro = p_meses,
      dia_mes_cobro = p_diames, fecha_1er_pago = fechaprograma(p_fecha1erpago),
      fechaultimopago = case when pagado then antes.fechaultimopago else otorga end,
      nohectareas = round(p_hectareas, 2), credxhec = round(p_credxhec, 2), comxhec = round(p_comxhec, 2),
      comxch = round(p_comxch, 2), interes = round(p_interes, 2), montoentregado = round(p_entregado, 2),
      asesorid = nullif(p_asesorid, 0), comisionasesor = round(p_comisionasesor, 2),
      productorid = nullif(p_productorid, 0), folioproductor = coalesce(p_folio, ''),
      nosolicitud = coalesce(p_nosolicitud, '')
  where procampoid = p_procampoid;
  return p_procampoid;
exception
  when unique_violation then
    perform yaexiste('un prestamo PROCAMPO con la referencia', btrim(p_referencia));
  when foreign_key_violation then
    raise exception 'El beneficiario, la persona, el productor o el asesor del prestamo no existen';
end;
$$;

-- A loan is history once paid: only one without payments can be deleted.
create or replace function spdprocampo(p_referencia text) returns void
language plpgsql as $$
declare
  id bigint;
begin
  perform exigemodulo('PROCAMPO');
  select procampoid into id from procampo where referenciaprestamo = p_referencia for update;
  perform exigefila(found, 'el prestamo PROCAMPO', p_referencia);
  if exists (select 1 from pagosprocampo g where g.procampoid = id) then
    raise exception 'El prestamo tiene pagos: no se puede borrar';
  end if;
  delete from procampo where procampoid = id;
end;
$$;

-- A PROCAMPO loan handed over (a bank movement whose voucher stands names
-- it) or paid keeps its figures, its type, its beneficiary and person and
-- its reference: its portfolio line and its pay-off are derived from them.
-- Only cancelling the hand-over or the pay-off moves it on.
create or replace function congelamientoprocampo(p procampo) returns text
language plpgsql stable as $$
begin
  if exists (select 1 from pagosprocampo g where g.procampoid = p.procampoid) then
    return format('El prestamo PROCAMPO %s ya fue pagado: use la cancelacion de su pago', p.referenciaprestamo);
  end if;
  if exists (select 1 from movibanco m join polizas z on z.polizaid = m.polizaid and not z.cancelada
              where m.procampoid = p.procampoid) then
    return format('El prestamo PROCAMPO %s ya fue entregado: use la cancelacion de su movimiento bancario',
                  p.referenciaprestamo);
  end if;
  return null;
end;
$$;
drop trigger if exists procampo_congelado on procampo;
create trigger procampo_congelado before update on procampo for each row
  when ((old.tipoprestamoid, old.beneficiarioid, old.sujetoid, old.referenciaprestamo, old.montoprestamo,
         old.fecha_otorga, old.fecha_vencimiento, old.tasa_normal, old.tasa_moratoria, old.nohectareas,
         old.credxhec, old.comxhec, old.comxch, old.interes, old.montoentregado, old.comisionasesor)
        is distinct from (new.tipoprestamoid, new.beneficiarioid, new.sujetoid, new.referenciaprestamo,
                          new.montoprestamo, new.fecha_otorga, new.fecha_vencimiento, new.tasa_normal,
                          new.tasa_moratoria, new.nohectareas, new.credxhec, new.comxhec, new.comxch, new.interes,
                          new.montoentregado, new.comisionasesor))
  execute function congelado('congelamientoprocampo');
drop trigger if exists procampo_congelado_borrado on procampo;
create trigger procampo_congelado_borrado before delete on procampo for each row
  execute function congelado('congelamientoprocampo');
