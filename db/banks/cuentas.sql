-- Bank accounts and the kinds of bank movement: select, insert, update and
-- delete. Keys arrive blank-padded; two blanks alone ask for every row.

-- An account as the programs read it. Rule: the current balance is the
-- initial balance plus, for every movement whose voucher is not cancelled,
-- the debit less the credit of its bank line.
create or replace view vbanco as
  select b.no_cuenta, b.cuentaid, b.banco, to_char(b.fecha_inicio, 'YYYY-MM-DD') as fecha_inicio,
         b.saldo_inicial,
         b.saldo_inicial + coalesce((select sum(l.debe - l.haber)
                                       from movibanco m
                                       join polizas p on p.polizaid = m.polizaid and not p.cancelada
                                       join movipolizas l
                                         on l.referencia_pol = m.polizaid and l.nummovimiento = m.movipolizaid
                                      where m.no_cuenta = b.no_cuenta), 0) as saldo_actual,
         b.saldo_pen, b.serie, b.nocheque
    from banco b;

create or replace function spsbanco(p_no_cuenta text) returns setof vbanco
language sql stable as $$
  select * from vbanco
   where btrim(coalesce(p_no_cuenta, '')) = '' or no_cuenta = p_no_cuenta::char(15)
   order by no_cuenta;
$$;

-- What an account must hold, in the order the programs check it.
create or replace function revisabanco(p_no_cuenta text, p_banco text, p_cuentaid text, p_serie text,
                                       p_nocheque bigint, p_saldo_inicial numeric, p_saldo_pen numeric)
returns void
language plpgsql stable as $$
declare
  tipo char(1);
begin
  if btrim(coalesce(p_no_cuenta, '')) = '' then
    raise exception 'No se especifico la cuenta';
  end if;
  if btrim(coalesce(p_banco, '')) = '' then
    raise exception 'No ha especificado el banco';
  end if;
  if btrim(coalesce(p_cuentaid, '')) = '' then
    raise exception 'No ha especificado la cuenta contable';
  end if;
  select tipo_cta into tipo from catalogo_ctas where cuentaid = p_cuentaid::char(24);
  if tipo is null then
    raise exception 'No existe la cuenta contable %', rtrim(p_cuentaid);
  end if;
  if tipo <> 'A' then
    raise exception 'La cuenta contable asociada a la cuenta bancaria debe ser afectable';
  end if;
  if btrim(coalesce(p_serie, '')) = '' then
    raise exception 'No ha especificado la serie';
  end if;
  if p_nocheque is null or p_nocheque < 0 then
    raise exception 'El número de cheque no puede ser negativo';
  end if;
  if p_saldo_inicial is null or p_saldo_inicial = 'NaN' or p_saldo_pen is null or p_saldo_pen = 'NaN' then
    raise exception 'El saldo capturado no es un numero';
  end if;
end;
$$;

-- The current balance the programs send is not stored: it follows the
-- movements (vbanco).
create or replace function spibanco(p_no_cuenta text, p_banco text, p_fecha_inicio text, p_saldo_inicial numeric,
                                    p_saldo_actual numeric, p_saldo_pen numeric, p_cuentaid text, p_serie text,
                                    p_nocheque bigint)
returns text
language plpgsql as $$
begin
  perform exigemodulo('0204');
  perform revisabanco(p_no_cuenta, p_banco, p_cuentaid, p_serie, p_nocheque, p_saldo_inicial, p_saldo_pen);
  insert into banco (no_cuenta, cuentaid, banco, fecha_inicio, saldo_inicial, saldo_pen, serie, nocheque)
  values (p_no_cuenta, p_cuentaid, p_banco, coalesce(nullif(textoafecha(p_fecha_inicio), date '1900-01-01'), current_date),
          round(p_saldo_inicial, 2), round(p_saldo_pen, 2), btrim(p_serie), p_nocheque);
  return p_no_cuenta;
exception when unique_violation then
  perform yaexiste('la cuenta bancaria', rtrim(p_no_cuenta));
end;
$$;

create or replace function spubanco(p_no_cuenta text, p_banco text, p_fecha_inicio text, p_saldo_inicial numeric,
                                    p_saldo_actual numeric, p_saldo_pen numeric, p_cuentaid text, p_serie text,
                                    p_nocheque bigint)
returns text
language plpgsql as $$
begin
  perform exigemodulo('0204');
  perform revisabanco(p_no_cuenta, p_banco, p_cuentaid, p_serie, p_nocheque, p_saldo_inicial, p_saldo_pen);
  update banco
     set cuentaid = p_cuentaid, banco = p_banco, fecha_inicio = coalesce(nullif(textoafecha(p_fecha_inicio), date '1900-01-01'), fecha_inicio),
         saldo_inicial = round(p_saldo_inicial, 2), saldo_pen = round(p_saldo_pen, 2), serie = btrim(p_serie),
         nocheque = p_nocheque
   where no_cuenta = p_no_cuenta::char(15);
  perform exigefila(found, 'la cuenta bancaria', rtrim(p_no_cuenta));
  return p_no_cuenta;
end;
$$;

-- A bank account with movements keeps its opening balance, its start date
-- and its ledger account: its balance is derived from them and from its
-- movements' bank lines (vbanco). Money moves on it only by a movement.
create or replace function congelamientobanco(b banco) returns text
language plpgsql stable as $$
begin
  if exists (select 1 from movibanco m where m.no_cuenta = b.no_cuenta) then
    return format('La cuenta bancaria %s ya tiene movimientos: use un movimiento bancario', rtrim(b.no_cuenta));
  end if;
  return null;
end;
$$;
drop trigger if exists banco_congelado on banco;
create trigger banco_congelado before update on banco for each row
  when ((old.saldo_inicial, old.fecha_inicio, old.cuentaid)
        is distinct from (new.saldo_inicial, new.fecha_inicio, new.cuentaid))
  execute function congelado('congelamientobanco');
drop trigger if exists banco_congelado_borrado on banco;
create trigger banco_congelado_borrado before delete on banco for each row
  execute function congelado('congelamientobanco');

-- An account with movements is history and stays.
create or replace function spdbanco(p_no_cuenta text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0204');
  if exists (select 1 from movibanco where no_cuenta = p_no_cuenta::char(15)) then
    raise exception 'La cuenta bancaria % tiene movimientos: no se puede borrar', rtrim(p_no_cuenta);
  end if;
  delete from banco where no_cuenta = p_no_cuenta::char(15);
  perform exigefila(found, 'la cuenta bancaria', rtrim(p_no_cuenta));
end;
$$;

create or replace function spstipomovibanco(p_clave text)
returns table (tipomovibancoid char(2), descritipomovibanco varchar, operacionsumaresta char(1))
language sql stable as $$
  select t.tipomovibancoid, t.descritipomovibanco, t.operacionsumaresta from tipomovibanco t
   where btrim(coalesce(p_clave, '')) = '' or t.tipomovibancoid = p_clave::char(2)
   order by t.tipomovibancoid;
$$;

create or replace function revisatipomovibanco(p_clave text, p_descripcion text, p_operacion text)
returns void
language plpgsql immutable as $$
begin
  perform exigeclave(p_clave);
  if btrim(coalesce(p_descripcion, '')) = '' then
    raise exception 'No ha especificado la descripción';
  end if;
  if coalesce(p_operacion, '') not in ('+', '-') then
    raise exception 'No se ha especificado el tipo de operacion del movimiento';
  end if;
end;
$$;

create or replace function spitipomovibanco(p_clave text, p_descripcion text, p_operacion text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0205');
  perform revisatipomovibanco(p_clave, p_descripcion, p_operacion);
  insert into tipomovibanco (tipomovibancoid, descritipomovibanco, operacionsumaresta)
  values (p_clave, p_descripcion, p_operacion);
exception when unique_violation then
  perform yaexiste('el tipo de movimiento bancario', rtrim(p_clave));
end;
$$;

create or replace function sputipomovibanco(p_clave text, p_descripcion text, p_operacion text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0205');
  perform revisatipomovibanco(p_clave, p_descripcion, p_operacion);
  update tipomovibanco set descritipomovibanco = p_descripcion, operacionsumaresta = p_operacion
   where tipomovibancoid = p_clave::char(2);
  perform exigefila(found, 'el tipo de movimiento bancario', rtrim(p_clave));
end;
$$;

create or replace function spdtipomovibanco(p_clave text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0205');
  if exists (select 1 from movibanco where tipomovibancoid = p_clave::char(2)) then
    raise exception 'El tipo de movimiento bancario % tiene movimientos: no se puede borrar', rtrim(p_clave);
  end if;
  delete from tipomovibanco where tipomovibancoid = p_clave::char(2);
  perform exigefila(found, 'el tipo de movimiento bancario', rtrim(p_clave));
end;
$$;
