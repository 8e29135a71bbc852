-- Collections: agreements, notice types and notices, the member notice
-- board. Every write belongs to the member loan query's collection work
-- (module 0602).

drop function if exists exigeautor(text);

create or replace function exigevigente(p_vigente text) returns void
language plpgsql immutable as $$
begin
  if coalesce(p_vigente, '') not in ('S', 'N') then
    raise exception 'La vigencia debe ser S o N';
  end if;
end;
$$;

\ir convenio.sql
\ir aviso.sql
\ir tablon.sql
\ir gestion.sql
\ir historial.sql
