-- Dates reach the server as typed (d/m/yyyy, dd/mm/yyyy) or as the programs
-- write them (yyyy-m-d, yyyy-mm-dd). Blank, empty and the zero date are no
-- date at all; anything else is refused.
create or replace function textoafecha(texto text) returns date
language plpgsql immutable as $$
declare
  t text := btrim(coalesce(texto, ''));
  partes text[];
begin
  if t = '' or t = '0000-00-00' then
    return null;
  end if;
  if t ~ '^\d{1,2}/\d{1,2}/\d{4}$' then
    partes := string_to_array(t, '/');
    return make_date(partes[3]::int, partes[2]::int, partes[1]::int);
  elsif t ~ '^\d{4}-\d{1,2}-\d{1,2}$' then
    partes := string_to_array(t, '-');
    return make_date(partes[1]::int, partes[2]::int, partes[3]::int);
  end if;
  raise exception 'Fecha invalida: %', texto;
exception
  when datetime_field_overflow or invalid_datetime_format then
    raise exception 'Fecha invalida: %', texto;
end;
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

-- The one message for a row that is not there, for updates and deletes
-- alike: callers pass FOUND after their statement.
create or replace function exigefila(p_encontrada boolean, p_que text, p_clave text) returns void
language plpgsql immutable as $$
begin
  if not p_encontrada then
    raise exception 'No existe % %', p_que, p_clave;
  end if;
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
