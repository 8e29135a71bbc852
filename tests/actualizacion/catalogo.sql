-- What the database is made of, one sorted line per object, for comparing
-- a database brought forward with one installed new: functions with their
-- arguments and who may run them, relations and who may use them, columns
-- by name and type (their order is the order they were added in, which an
-- upgrade cannot match), constraints, indexes, triggers and row policies.
-- A function an earlier release had under other arguments and this one
-- dropped would otherwise stay callable, with the rights of its name.
--   psql -tA -f catalogo.sql
set search_path to pg_catalog;
with esquemas as (
  select oid, nspname from pg_namespace
   where nspname not in ('pg_catalog', 'information_schema', 'pg_toast') and nspname !~ '^pg_(temp|toast_temp)'
),
derechos(objeto, acl) as (
  select p.oid::regprocedure::text, p.proacl from pg_proc p join esquemas e on e.oid = p.pronamespace
  union all
  select c.oid::regclass::text, c.relacl from pg_class c join esquemas e on e.oid = c.relnamespace
)
select linea from (
  select format('funcion %s %s', p.oid::regprocedure, p.prokind) as linea
    from pg_proc p join esquemas e on e.oid = p.pronamespace
  union all
  select format('derecho %s %s', d.objeto, a.derecho)
    from derechos d
    cross join lateral (select unnest(coalesce(d.acl, '{}'::aclitem[]))::text as derecho) a
  union all
  select format('relacion %s %s', c.oid::regclass, c.relkind)
    from pg_class c join esquemas e on e.oid = c.relnamespace
   where c.relkind in ('r', 'v', 'm', 'S', 'p', 'f')
  union all
  select format('columna %s.%s %s%s', c.oid::regclass, a.attname, format_type(a.atttypid, a.atttypmod),
                case when a.attnotnull then ' not null' else '' end)
    from pg_attribute a join pg_class c on c.oid = a.attrelid join esquemas e on e.oid = c.relnamespace
   where c.relkind in ('r', 'v', 'm', 'p', 'f') and a.attnum > 0 and not a.attisdropped
  union all
  select format('restriccion %s %s %s', r.conrelid::regclass, r.conname, pg_get_constraintdef(r.oid))
    from pg_constraint r join esquemas e on e.oid = r.connamespace
  union all
  select format('indice %s', pg_get_indexdef(i.indexrelid))
    from pg_index i join pg_class c on c.oid = i.indexrelid join esquemas e on e.oid = c.relnamespace
  union all
  select format('disparador %s %s', t.tgrelid::regclass, pg_get_triggerdef(t.oid))
    from pg_trigger t join pg_class c on c.oid = t.tgrelid join esquemas e on e.oid = c.relnamespace
   where not t.tgisinternal
  union all
  select format('politica %s %s %s', p.polrelid::regclass, p.polname, pg_get_expr(p.polqual, p.polrelid))
    from pg_policy p
) lineas
order by linea;
