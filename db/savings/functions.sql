-- Investment types: every type for a blank key, else the one with that key,
-- padded or not (compared as the padded key the table holds).
create or replace function spstipoinversion(p_clave text) returns setof tipoinversion
language sql stable as $$
  select * from tipoinversion
  where trim(p_clave) = '' or tipoinversionid = p_clave::bpchar
  order by tipoinversionid;
$$;

\ir tipomovimiento.sql
\ir contrato.sql
\ir promocion.sql
\ir tipoinversion.sql
\ir interesinversion.sql
\ir inversion.sql
\ir movinversion.sql
