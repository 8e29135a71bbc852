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
