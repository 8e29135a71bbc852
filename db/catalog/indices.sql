-- Index values by period: the UDI of a day (the date 1900-01-01 asks for
-- every day), the INPC and the surcharge of a month (year 0 and month 0 ask
-- for every month). A month outside 1..12 is refused by the tables; the
-- inserts say so in Spanish.

-- An index value given as NaN says it is not a number; a negative or
-- missing one gets the window's own message.
create or replace function exigeindice(p_valor numeric, p_mensaje text) returns void
language plpgsql immutable as $$
begin
  if p_valor = 'NaN'::numeric then
    raise exception 'El valor no es un numero';
  end if;
  perform exigemonto(p_valor, p_mensaje);
end;
$$;

-- UDI.
create or replace function spsudis(p_fecha text)
returns table (fecha date, valor numeric)
language sql stable as $$
  with pedido as (select textoafecha(p_fecha) as dia)
  select u.fecha, u.valor
  from udis u, pedido p
  where p.dia = date '1900-01-01' or u.fecha = p.dia
  order by u.fecha;
$$;

create or replace function spiudis(p_fecha text, p_valor numeric) returns void
language plpgsql as $$
begin
  perform exigemodulo('0427');
  perform exigeindice(p_valor, 'El valor no puede ser negativo');
  insert into udis (fecha, valor) values (textoafecha(p_fecha), p_valor);
exception when unique_violation then
  perform yaexiste('el valor de la UDI del', p_fecha);
end;
$$;

create or replace function spuudis(p_fecha text, p_valor numeric) returns void
language plpgsql as $$
begin
  perform exigemodulo('0427');
  perform exigeindice(p_valor, 'El valor no puede ser negativo');
  update udis set valor = p_valor where fecha = textoafecha(p_fecha);
  perform exigefila(found, 'el valor de la UDI del', p_fecha);
end;
$$;

create or replace function spdudis(p_fecha text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0427');
  delete from udis where fecha = textoafecha(p_fecha);
  perform exigefila(found, 'el valor de la UDI del', p_fecha);
end;
$$;

-- INPC.
create or replace function spsinpc(p_ano integer, p_mes integer)
returns table (ano integer, mes integer, inpc numeric)
language sql stable as $$
  select i.ano, i.mes, i.inpc from inpc i
  where (p_ano = 0 and p_mes = 0) or (i.ano = p_ano and i.mes = p_mes)
  order by i.ano, i.mes;
$$;

create or replace function spiinpc(p_ano integer, p_mes integer, p_inpc numeric) returns void
language plpgsql as $$
begin
  perform exigemodulo('0428');
  perform exigeindice(p_inpc, 'No ha especificado el Inpc');
  insert into inpc (ano, mes, inpc) values (p_ano, p_mes, p_inpc);
exception
  when check_violation then
    raise exception 'El mes % no es valido: debe estar entre 1 y 12', p_mes;
  when unique_violation then
    perform yaexiste('el INPC de', p_mes || '/' || p_ano);
end;
$$;

create or replace function spuinpc(p_ano integer, p_mes integer, p_inpc numeric) returns void
language plpgsql as $$
begin
  perform exigemodulo('0428');
  perform exigeindice(p_inpc, 'No ha especificado el Inpc');
  update inpc set inpc = p_inpc where ano = p_ano and mes = p_mes;
  perform exigefila(found, 'el INPC de', p_mes || '/' || p_ano);
end;
$$;

create or replace function spdinpc(p_ano integer, p_mes integer) returns void
language plpgsql as $$
begin
  perform exigemodulo('0428');
  delete from inpc where ano = p_ano and mes = p_mes;
  perform exigefila(found, 'el INPC de', p_mes || '/' || p_ano);
end;
$$;

-- Surcharges.
create or replace function spsrecargos(p_ano integer, p_mes integer)
returns table (ano integer, mes integer, porcentaje numeric)
language sql stable as $$
  select r.ano, r.mes, r.porcentaje from recargos r
  where (p_ano = 0 and p_mes = 0) or (r.ano = p_ano and r.mes = p_mes)
  order by r.ano, r.mes;
$$;

create or replace function spirecargos(p_ano integer, p_mes integer, p_porcentaje numeric) returns void
language plpgsql as $$
begin
  perform exigemodulo('0429');
  perform exigeindice(p_porcentaje, 'No ha especificado el Porcentaje');
  insert into recargos (ano, mes, porcentaje) values (p_ano, p_mes, p_porcentaje);
exception
  when check_violation then
    raise exception 'El mes % no es valido: debe estar entre 1 y 12', p_mes;
  when unique_violation then
    perform yaexiste('el recargo de', p_mes || '/' || p_ano);
end;
$$;

create or replace function spurecargos(p_ano integer, p_mes integer, p_porcentaje numeric) returns void
language plpgsql as $$
begin
  perform exigemodulo('0429');
  perform exigeindice(p_porcentaje, 'No ha especificado el Porcentaje');
  update recargos set porcentaje = p_porcentaje where ano = p_ano and mes = p_mes;
  perform exigefila(found, 'el recargo de', p_mes || '/' || p_ano);
end;
$$;

create or replace function spdrecargos(p_ano integer, p_mes integer) returns void
language plpgsql as $$
begin
  perform exigemodulo('0429');
  delete from recargos where ano = p_ano and mes = p_mes;
  perform exigefila(found, 'el recargo de', p_mes || '/' || p_ano);
end;
$$;

-- Non-working days: the programs insert and move them with plain statements,
-- so a day already listed is refused here with a Spanish message rather than
-- the primary key's English one.
create or replace function inabil_unico() returns trigger
language plpgsql as $$
begin
  if (tg_op = 'INSERT' or new.fecha is distinct from old.fecha)
     and exists (select 1 from inabil where fecha = new.fecha) then
    raise exception 'Ya existe el dia inhabil %', to_char(new.fecha, 'DD/MM/YYYY');
  end if;
  return new;
end;
$$;

create or replace trigger inabil_unico before insert or update of fecha on inabil
for each row execute function inabil_unico();
