-- Savings contracts and their persons: select, insert, update and delete.
-- Dates arrive as text through the shared conversion; the programs' empty
-- date (1900-01-01) is no date. The contract number is the server's: it is
-- drawn per movement type from the type's counter row under its lock,
-- whatever number the client proposed.

drop function if exists spscontrato(bigint), spscontratos(bigint);

create or replace view vcontrato as
  select contratoid, socioid, tipomovimientoid, coalesce(to_char(fechacontrato, 'YYYY-MM-DD'), '') as fechacontrato,
         nocontrato, obs, estatuscontrato, manejo, coalesce(to_char(fechaven, 'YYYY-MM-DD'), '') as fechaven,
         periodo, tasacontrato, numdeposito, monto
  from contrato;

create or replace function spscontrato(p_contratoid bigint) returns setof vcontrato
language sql stable as $$
  select * from vcontrato where contratoid = p_contratoid;
$$;

create or replace function spscontratos(p_socioid bigint) returns setof vcontrato
language sql stable as $$
  select * from vcontrato where socioid = p_socioid order by contratoid;
$$;

-- The contract's persons, in the layout of spsbeneficiario.
create or replace function spsbeneficiarioscontrato(p_contratoid bigint)
returns table (beneficiarioid bigint, inversionid bigint, socioid bigint, sujetoid bigint, parentesco varchar,
               porcentaje numeric, contratoid bigint, esbeneficiario integer, esrepresentante integer,
               escootitular integer)
language sql stable as $$
  select b.beneficiarioid, coalesce(b.inversionid, 0), coalesce(b.socioid, 0), b.sujetoid, b.parentesco,
         b.porcentaje, b.contratoid, b.esbeneficiario, b.esrepresentante, b.escootitular
  from beneficiario b
  where b.contratoid = p_contratoid
  order by b.parentesco, b.beneficiarioid;
$$;

-- The next number of a movement type, taken under the lock of the type's
-- counter row, which the caller's transaction holds until it ends. Stored
-- contracts ahead of the counter (loaded from elsewhere) move it forward.
create or replace function siguientenocontrato(p_tipomovimientoid text) returns bigint
language plpgsql as $$
declare
  tipo char(2) := rpad(p_tipomovimientoid, 2);
  numero bigint;
begin
  insert into contratofolio (tipomovimientoid) values (tipo) on conflict do nothing;
  select ultimo into numero from contratofolio where tipomovimientoid = tipo for update;
  numero := greatest(numero, (select coalesce(max(nocontrato), 0) from contrato where tipomovimientoid = tipo)) + 1;
  update contratofolio set ultimo = numero where tipomovimientoid = tipo;
  return numero;
end;
$$;

-- What the table would refuse, refused first in the client's words.
create or replace function revisacontrato(p_socioid bigint, p_tipomovimientoid text, p_fechacontrato date,
                                          p_manejo integer, p_tasacontrato numeric, p_monto numeric,
                                          p_periodo integer, p_numdeposito integer)
returns void
language plpgsql stable as $$
begin
  if coalesce(p_socioid, 0) = 0 then
    raise exception 'No ha especificado el Socio';
  end if;
  if btrim(coalesce(p_tipomovimientoid, '')) = '' then
    raise exception 'No ha especificado el Tipo de Contrato';
  end if;
  if not exists (select 1 from tipomovimiento where tipomovimientoid = p_tipomovimientoid::bpchar) then
    raise exception 'No existe el tipo de movimiento %', p_tipomovimientoid;
  end if;
  if p_fechacontrato is null then
    raise exception 'No ha especificado la fecha de Ingreso';
  end if;
  if coalesce(p_manejo, -1) not between 0 and 2 then
    raise exception 'No ha especificado el tipo de manejo';
  end if;
  perform exigemonto(p_tasacontrato, 'La tasa del contrato no puede ser negativa');
  perform exigemonto(p_monto, 'El monto del contrato no puede ser negativo');
  if coalesce(p_periodo, 0) < 0 or coalesce(p_numdeposito, 0) < 0 then
    raise exception 'El periodo y el numero de depositos no pueden ser negativos';
  end if;
end;
$$;

-- Answers the contract's id and the number drawn for it.
create or replace function spicontrato(p_socioid bigint, p_tipomovimientoid text, p_fechacontrato text,
                                       p_nocontrato bigint, p_obs text, p_estatuscontrato integer,
                                       p_manejo integer, p_fechaven text, p_periodo integer,
                                       p_tasacontrato numeric, p_numdeposito integer, p_monto numeric)
returns table (contratoid bigint, nocontrato bigint)
language plpgsql as $$
declare
  fecha date := fechaprograma(p_fechacontrato);
  nuevo bigint;
  numero bigint;
begin
  perform exigemodulo('CTOSCTAS');
  perform revisacontrato(p_socioid, p_tipomovimientoid, fecha, p_manejo, p_tasacontrato, p_monto, p_periodo,
                         p_numdeposito);
  numero := siguientenocontrato(p_tipomovimientoid);
  insert into contrato as c (socioid, tipomovimientoid, fechacontrato, nocontrato, obs, estatuscontrato, manejo,
                             fechaven, periodo, tasacontrato, numdeposito, monto)
  values (p_socioid, rpad(p_tipomovimientoid, 2), fecha, numero, coalesce(p_obs, ''), p_estatuscontrato,
          p_manejo, fechaprograma(p_fechaven), p_periodo, p_tasacontrato, p_numdeposito, p_monto)
  returning c.contratoid into nuevo;
  return query select nuevo, numero;
exception when foreign_key_violation then
  raise exception 'No existe el socio %', p_socioid;
end;
$$;

-- A contract moved to another movement type takes that type's next number;
-- otherwise it keeps the one it has.
create or replace function spucontrato(p_contratoid bigint, p_socioid bigint, p_tipomovimientoid text,
                                       p_fechacontrato text, p_nocontrato bigint, p_obs text,
                                       p_estatuscontrato integer, p_manejo integer, p_fechaven text,
                                       p_periodo integer, p_tasacontrato numeric, p_numdeposito integer,
                                       p_monto numeric)
returns bigint
language plpgsql as $$
declare
  fecha date := fechaprograma(p_fechacontrato);
  tipo char(2) := rpad(coalesce(p_tipomovimientoid, ''), 2);
  anterior char(2);
  numero bigint;
begin
  perform exigemodulo('CTOSCTAS');
  perform revisacontrato(p_socioid, p_tipomovimientoid, fecha, p_manejo, p_tasacontrato, p_monto, p_periodo,
                         p_numdeposito);
  select c.tipomovimientoid, c.nocontrato into anterior, numero from contrato c
  where c.contratoid = p_contratoid for update;
  perform exigefila(found, 'el contrato', p_contratoid::text);
  if anterior <> tipo then
    numero := siguientenocontrato(tipo);
  end if;
  update contrato
  set socioid = p_socioid, tipomovimientoid = tipo, fechacontrato = fecha, nocontrato = numero,
      obs = coalesce(p_obs, ''), estatuscontrato = p_estatuscontrato, manejo = p_manejo,
      fechaven = fechaprograma(p_fechaven), periodo = p_periodo, tasacontrato = p_tasacontrato,
      numdeposito = p_numdeposito, monto = p_monto
  where contratoid = p_contratoid;
  return numero;
exception when foreign_key_violation then
  raise exception 'No existe el socio %', p_socioid;
end;
$$;

-- A contract goes with its persons.
create or replace function spcontrato(p_contratoid bigint) returns void
language plpgsql as $$
begin
  perform exigemodulo('CTOSCTAS');
  delete from beneficiario where contratoid = p_contratoid;
  delete from contrato where contratoid = p_contratoid;
  perform exigefila(found, 'el contrato', p_contratoid::text);
exception when foreign_key_violation then
  raise exception 'El contrato % tiene movimientos y no puede borrarse', p_contratoid;
end;
$$;

-- A contract that money moved on (a cash line names it) keeps its member,
-- type, dates, rate and amount: its interest is derived from them and from
-- its lines (verificainterescontrato). Its money leaves by a withdrawal at
-- the counter, never by an edit.
create or replace function congelamientocontrato(c contrato) returns text
language plpgsql stable as $$
begin
  if exists (select 1 from movicaja m where m.contratoid = c.contratoid) then
    return format('El contrato %s ya tiene movimientos: use un retiro en caja y abra otro contrato', c.nocontrato);
  end if;
  return null;
end;
$$;
drop trigger if exists contrato_congelado on contrato;
create trigger contrato_congelado before update on contrato for each row
  when ((old.socioid, old.tipomovimientoid, old.fechacontrato, old.fechaven, old.tasacontrato, old.monto)
        is distinct from (new.socioid, new.tipomovimientoid, new.fechacontrato, new.fechaven, new.tasacontrato,
                          new.monto))
  execute function congelado('congelamientocontrato');
drop trigger if exists contrato_congelado_borrado on contrato;
create trigger contrato_congelado_borrado before delete on contrato for each row
  execute function congelado('congelamientocontrato');
