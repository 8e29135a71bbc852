-- Refuses the install of the schema on the search path when a function that
-- runs for someone else could be misled by the caller's path, or when a
-- writing function could run without the module the model gives it: run by
-- db/install after aplicaprivilegios.sql, inside the schema's transaction,
-- so a failed check leaves the schema as it was.
--   1. Every function running with its owner's rights, every trigger
--      function and every function a row policy, a check or a column default
--      calls has search_path = pg_catalog, <schema>, public, pg_temp.
--   2. Every writing function (`escribe`) names its modules in the model,
--      and its first check asks exactly those: exigemodulo('<key>', ...).
do $$
declare
  esquema constant text := current_schema();
  camino constant text := format('search_path=pg_catalog, %I, public, pg_temp', esquema);
  faltas text;
begin
  select string_agg(falta, E'\n' order by falta) into faltas from (
    select format('%s: sin search_path fijo (%s)', p.oid::regprocedure,
                  coalesce(array_to_string(p.proconfig, ';'), 'ninguno')) as falta
      from pg_proc p
     where p.pronamespace = esquema::regnamespace
       and (p.prosecdef or p.prorettype = 'pg_catalog.trigger'::pg_catalog.regtype
            or exists (select 1 from pg_depend d
                        where d.refclassid = 'pg_proc'::regclass and d.refobjid = p.oid
                          and d.classid in ('pg_policy'::regclass, 'pg_constraint'::regclass,
                                            'pg_attrdef'::regclass)))
       and not (camino = any (coalesce(p.proconfig, '{}')))
    union all
    select format('%s: escribe sin modulo en el privilegios.txt de %s', p.oid::regprocedure, m.area)
      from pg_proc p
      join public.privilegios m on m.objeto = 'funcion' and m.nombre = p.proname
     where p.pronamespace = esquema::regnamespace and btrim(m.derechos) = 'escribe'
    union all
    select format('%s: su exigemodulo(%s) no pide los modulos del modelo (%s)', p.oid::regprocedure,
                  coalesce(pide.claves, 'ninguno'), array_to_string(modelo.claves, ' '))
      from pg_proc p
      join public.privilegios m on m.objeto = 'funcion' and m.nombre = p.proname
      cross join lateral (select array(select c from unnest(regexp_split_to_array(btrim(m.derechos), '\s+')) c
                                        offset 1) as claves) modelo
      cross join lateral (select (regexp_match(p.prosrc, 'exigemodulo\(([^)]*)\)'))[1] as claves) pide
     where p.pronamespace = esquema::regnamespace and m.derechos ~ '^\s*escribe\s+\S'
       and (pide.claves is null
            or array(select c from unnest(modelo.claves) c order by c)
               is distinct from array(select (regexp_matches(pide.claves, '''([^'']*)''', 'g'))[1] as c
                                       order by c))
  ) faltas;
  if faltas is not null then
    raise exception E'El modelo de privilegios no se cumple en %:\n%', esquema, faltas
      using hint = 'db/PRIVILEGIOS.md dice como se declara cada funcion';
  end if;
end $$;
