-- The select, insert, update and delete functions of the code tables, one
-- file per group of records. A select's "all rows" argument (two blanks for
-- a text key, 0 for an id) is the one the catalog loaders send.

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

\ir codigos.sql
\ir direcciones.sql
\ir tasa.sql
\ir indices.sql
\ir calculo.sql
\ir tiposocio.sql
\ir cletra.sql
