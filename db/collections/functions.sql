-- Collections: agreements, notice types and notices, the member notice
-- board. Every write belongs to the member loan query's collection work
-- (module 0602).

-- What a collector writes is signed by whoever is connected: nobody records
-- an agreement or a note in another user's name. The installing superuser
-- (demo data, maintenance) may.
create or replace function exigeautor(p_usuarioid text) returns void
language plpgsql stable as $$
begin
  if rtrim(coalesce(p_usuarioid, '')) <> session_user::text
     and not exists (select 1 from pg_catalog.pg_roles where rolname = session_user and rolsuper) then
    raise exception 'Solo puede registrar a nombre del usuario conectado (%)', session_user;
  end if;
end;
$$;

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
