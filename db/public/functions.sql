-- Dates reach the server as typed (d/m/yyyy, dd/mm/yyyy) or as the programs
-- write them (yyyy-m-d, yyyy-mm-dd). Blank, empty and the zero date are no
-- date at all; anything else is refused. An install made before named the
-- argument without the p_ prefix, which create or replace cannot change.
drop function if exists textoafecha(text);
create or replace function textoafecha(p_texto text) returns date
language plpgsql immutable parallel safe as $$
declare
  t text := btrim(coalesce(p_texto, ''));
  partes text[];
  anio integer;
  mes integer;
  dia integer;
begin
  if t = '' or t = '0000-00-00' then
    return null;
  end if;
  if t ~ '^[0-9]{1,2}/[0-9]{1,2}/[0-9]{4}$' then
    partes := string_to_array(t, '/');
    anio := partes[3];
    mes := partes[2];
    dia := partes[1];
  elsif t ~ '^[0-9]{4}-[0-9]{1,2}-[0-9]{1,2}$' then
    partes := string_to_array(t, '-');
    anio := partes[1];
    mes := partes[2];
    dia := partes[3];
  else
    raise exception 'Fecha invalida: %', p_texto;
  end if;
  -- The day is checked against its month here rather than caught from
  -- make_date: a block that catches opens a subtransaction on every call.
  if anio < 1 or mes not between 1 and 12 or dia < 1
     or dia > extract(day from make_date(anio, mes, 1) + interval '1 month' - interval '1 day') then
    raise exception 'Fecha invalida: %', p_texto;
  end if;
  -- The programs' dates run from 1900, the year of their empty date; an
  -- earlier year is a typing slip (01/01/0001), never a real date here.
  if anio < 1900 then
    raise exception 'Fecha fuera de rango: %: el año debe ser de 1900 en adelante', p_texto;
  end if;
  return make_date(anio, mes, dia);
end;
$$;

-- A time of day as typed, h:mm or hh:mm on a 24-hour clock, answered as
-- hh:mm; blank is no time (''). Anything else is refused.
create or replace function textoahora(p_texto text) returns text
language plpgsql immutable as $$
declare
  t constant text := btrim(coalesce(p_texto, ''));
begin
  if t = '' then
    return '';
  end if;
  if t !~ '^[0-9]{1,2}:[0-9]{2}$' or split_part(t, ':', 1)::integer > 23 or split_part(t, ':', 2)::integer > 59 then
    raise exception 'Hora invalida: % (escribala como hh:mm, de 00:00 a 23:59)', p_texto;
  end if;
  return lpad(t, 5, '0');
end;
$$;

-- The programs' empty date is 1 January 1900 (what a date never set
-- holds): it reaches a column as no date at all, like a blank or the zero
-- date.
create or replace function fechaprograma(p_texto text) returns date
language sql immutable as $$
  select nullif(textoafecha(p_texto), date '1900-01-01');
$$;

-- A text key of blanks could never be looked up on its own (two blanks read
-- the whole table), so no insert stores one.
create or replace function exigeclave(p_clave text) returns void
language plpgsql immutable as $$
begin
  if btrim(coalesce(p_clave, '')) = '' then
    raise exception 'No se especifico la clave';
  end if;
end;
$$;

-- The permission gate lives in each branch, beside the permissions it
-- reads (db/shell/functions.sql); an install made before kept it here, read
-- on the caller's path. Its row policies go with it and are made again with
-- the branch.
drop function if exists exigemodulo(text[]) cascade;

-- An amount the programs refuse when negative is refused by the server too,
-- with the programs' own message; NaN, which passes any comparison the
-- programs make, and a missing amount likewise. True when the amount
-- holds, so a caller may take it as a value, without a query.
drop function if exists exigemonto(numeric, text);
create or replace function exigemonto(p_monto numeric, p_mensaje text) returns boolean
language plpgsql immutable as $$
begin
  if p_monto is null or p_monto = 'NaN'::numeric or p_monto < 0 then
    raise exception '%', p_mensaje;
  end if;
  return true;
end;
$$;

-- An amount that a money column (numeric(14,2)) cannot hold is refused in
-- Spanish before the server's own overflow message could reach a user.
create or replace function exigetope(p_monto numeric, p_que text) returns void
language plpgsql immutable as $$
begin
  if abs(round(p_monto, 2)) >= 1e12 then
    raise exception '% excede el maximo de 999,999,999,999.99', p_que;
  end if;
end;
$$;

-- Why amounts are not money as they enter, or null when they are: a
-- fraction of a cent is refused, never rounded (0.005 and 0.004 alike), and
-- so is more than a money column holds. The reason follows the amount's
-- name in the caller's message.
create or replace function faltacentavos(p_montos numeric[]) returns text
language sql immutable as $$
  select case when exists (select 1 from unnest(p_montos) m where m <> round(m, 2))
              then 'tiene fracciones de centavo'
              when exists (select 1 from unnest(p_montos) m where abs(m) >= 1e12 and m <> 'NaN'::numeric)
              then 'excede el maximo de 999,999,999,999.99' end;
$$;

-- One amount as it enters, refused by name (faltacentavos). True when it
-- holds, so a caller may take it as a value.
create or replace function exigecentavos(p_monto numeric, p_que text) returns boolean
language plpgsql immutable as $$
declare
  falta constant text := faltacentavos(array[p_monto]);
begin
  if falta is not null then
    raise exception '% %', p_que, falta;
  end if;
  return true;
end;
$$;

-- A text a column of p_largo characters keeps, refused whole rather than
-- cut: the message names the field, its width and the text's length.
create or replace function exigelargo(p_texto text, p_largo integer, p_que text) returns void
language plpgsql immutable as $$
begin
  if char_length(p_texto) > p_largo then
    raise exception '% no puede tener mas de % caracteres: tiene %', p_que, p_largo, char_length(p_texto);
  end if;
end;
$$;

-- Values bound for a row of p_tabla, by column name (a JSON object), that
-- their columns would not keep: a text longer than its varchar or char, a
-- number beyond its numeric's digits. Refused in Spanish naming the column,
-- before the server's own English could reach a user.
create or replace function exigecabefila(p_tabla regclass, p_valores jsonb) returns void
language plpgsql stable as $$
declare
  c record;
begin
  for c in select a.attname, a.atttypid, a.atttypmod - 4 as largo, v.value
             from jsonb_each_text(p_valores) v
             join pg_catalog.pg_attribute a on a.attrelid = p_tabla and a.attname = v.key and a.attnum > 0
                                          and not a.attisdropped and a.atttypmod > 4
            where v.value is not null loop
    if c.atttypid in ('varchar'::regtype, 'bpchar'::regtype) and char_length(rtrim(c.value)) > c.largo then
      raise exception 'El campo % no puede tener mas de % caracteres: tiene %', c.attname, c.largo,
        char_length(c.value);
    end if;
    if c.atttypid = 'numeric'::regtype and c.value not in ('NaN', 'Infinity', '-Infinity')
       and abs(round(c.value::numeric, c.largo & 65535)) >= 10::numeric ^ ((c.largo >> 16) - (c.largo & 65535)) then
      raise exception 'El campo % excede el maximo que guarda (% digitos enteros)', c.attname,
        (c.largo >> 16) - (c.largo & 65535);
    end if;
  end loop;
end;
$$;

-- A JSON array sent as text (blank for none), or a Spanish refusal naming
-- what it should hold.
create or replace function arreglojson(p_texto text, p_que text) returns jsonb
language plpgsql immutable as $$
declare
  arreglo jsonb;
begin
  begin
    arreglo := coalesce(nullif(btrim(p_texto), ''), '[]')::jsonb;
  exception when invalid_text_representation then
    raise exception '% no son un arreglo JSON valido', p_que;
  end;
  if jsonb_typeof(arreglo) <> 'array' then
    raise exception '% no son un arreglo JSON valido', p_que;
  end if;
  return arreglo;
end;
$$;

-- A text a column of p_largo characters keeps: required, and never cut.
create or replace function exigetexto(p_texto text, p_largo integer, p_que text) returns void
language plpgsql immutable as $$
begin
  if btrim(coalesce(p_texto, '')) = '' then
    raise exception 'Especifique %', lower(left(p_que, 1)) || substr(p_que, 2);
  end if;
  perform exigelargo(p_texto, p_largo, p_que);
end;
$$;

-- A period process (accruals, pre-closing, closings, depreciation) runs
-- once at a time in a branch: a second run while one is under way is
-- refused at once, rather than waiting to fail on the first one's rows
-- with a misleading message. The process's own table is the key, so each
-- branch has its own; the lock ends with the transaction.
create or replace function exigeprocesolibre(p_tabla regclass, p_proceso text) returns void
language plpgsql as $$
begin
  if not pg_try_advisory_xact_lock(hashtextextended('proceso ' || p_tabla::oid::text, 0)) then
    raise exception '% ya se está ejecutando en otra sesión: espere a que termine', p_proceso;
  end if;
end;
$$;

-- An amount as messages and printed texts show it, 1,234,567.89, however
-- large: a fixed to_char mask prints "#" once the amount outgrows it. No
-- amount prints as 0.00.
create or replace function importetexto(p_monto numeric) returns text
language sql immutable as $$
  select regexp_replace(round(coalesce(p_monto, 0), 2)::text, '(\d)(?=(\d{3})+\.)', '\1,', 'g');
$$;

-- Inserts a row of a code table whose id is either given by hand (an
-- outside catalog's number, p_id > 0) or drawn from the table's sequence.
-- The sequence only moves forward, past every number given, and a drawn
-- number that someone gave by hand meanwhile, committed or not, is skipped:
-- concurrent inserts never collide. Answers the row's id.
create or replace function insertanumerado(p_tabla regclass, p_columnaid text, p_columnatexto text,
                                           p_id integer, p_texto text)
returns integer
language plpgsql as $$
declare
  secuencia constant text := pg_get_serial_sequence(p_tabla::text, p_columnaid);
  nuevo integer;
begin
  if p_id > 0 then
    execute format('insert into %s (%I, %I) values ($1, $2) returning %I', p_tabla, p_columnaid, p_columnatexto,
                   p_columnaid) into nuevo using p_id, p_texto;
    perform setval(secuencia, p_id) where p_id > coalesce(pg_sequence_last_value(secuencia), 0);
    return nuevo;
  end if;
  loop
    execute format('insert into %s (%I, %I) values (nextval(%L), $1) on conflict (%I) do nothing returning %I',
                   p_tabla, p_columnaid, p_columnatexto, secuencia, p_columnaid, p_columnaid)
      into nuevo using p_texto;
    exit when nuevo is not null;
  end loop;
  return nuevo;
end;
$$;

-- The one message for a row that is not there, for updates and deletes
-- alike: callers pass FOUND after their statement. True when the row was
-- found, so a caller may take it as a value, without a query.
drop function if exists exigefila(boolean, text, text);
create or replace function exigefila(p_encontrada boolean, p_que text, p_clave text) returns boolean
language plpgsql immutable as $$
begin
  if not p_encontrada then
    raise exception 'No existe % %', p_que, p_clave;
  end if;
  return true;
end;
$$;

-- The one message for a key that is already there, raised from a
-- unique_violation handler so the server's English text never reaches a user.
create or replace function yaexiste(p_que text, p_clave text) returns void
language plpgsql immutable as $$
begin
  raise exception 'Ya existe % %', p_que, p_clave;
end;
$$;
