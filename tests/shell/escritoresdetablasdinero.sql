-- The functions of the branch $1 (and of public) an application role may
-- run that write a money table, one a row with a call of it with hostile
-- arguments: $2, $3 and $4 another user's login, series and cash account
-- wherever an argument names one, so a function can record none of them
-- as the caller's; $5 every amount; texts 300 characters long when $6.
-- A money table is one that holds a money column (numeric(14,2), the type
-- of every amount: contracts, PROCAMPO, assets, banks, postings, cash
-- lines, the configuration amounts derive from), that ties a posting to
-- its voucher (a foreign key to polizas), polizas itself, the voucher
-- headers, or that a posting writes (a function that writes a voucher
-- line, itself or through what it runs: counters, tallies, logs). A writer is found in each function's source as
-- escritoresdinero.sql finds one: its INSERT, UPDATE and DELETE, what it
-- calls and the triggers its writes fire, followed to the end.
with recursive
fuente as (
  select p.oid, n.nspname, p.proname, regexp_replace(lower(p.prosrc), '--[^\n]*', '', 'g') as texto
    from pg_proc p join pg_namespace n on n.oid = p.pronamespace
   where n.nspname in ('public', $1::text) and p.prolang in (select oid from pg_language where lanname in ('sql', 'plpgsql'))
),
escrituras as (
  select distinct f.oid, m[2] as tabla
    from fuente f, regexp_matches(f.texto, '\m(insert\s+into|update|delete\s+from)\s+(?:only\s+)?(?:[a-z_]+\.)?([a-z_][a-z0-9_]*)', 'g') m
),
llamadas as (
  select distinct f.oid as quien, g.oid as llamada
    from fuente f, regexp_matches(f.texto, '([a-z_][a-z0-9_]*)\s*\(', 'g') m, fuente g
   where g.proname = m[1] and g.nspname in (f.nspname, 'public') and g.oid <> f.oid
  union
  select distinct e.oid, t.tgfoid
    from escrituras e join pg_class c on c.relname = e.tabla and c.relnamespace = to_regnamespace($1::text)
    join pg_trigger t on t.tgrelid = c.oid and not t.tgisinternal
),
-- Every function each one runs, itself included, followed to the end.
alcanza(quien, llamada) as (
  select oid, oid from fuente
  union
  select a.quien, l.llamada from alcanza a join llamadas l on l.quien = a.llamada
),
-- A posting: a function that writes a voucher line, itself or through
-- what it runs.
asientos(oid) as (
  select distinct a.quien from alcanza a join escrituras e on e.oid = a.llamada where e.tabla = 'movipolizas'
),
tablasdinero(tabla) as (
  select c.relname from pg_class c
   where c.relnamespace = to_regnamespace($1::text) and c.relkind in ('r', 'p')
     and (exists (select 1 from pg_attribute a where a.attrelid = c.oid and not a.attisdropped and a.attnum > 0
                    and a.atttypid = 'numeric'::regtype and a.atttypmod = (14 << 16 | 2) + 4)
          or exists (select 1 from pg_constraint k where k.conrelid = c.oid and k.contype = 'f'
                       and k.confrelid = ($1::text || '.polizas')::regclass)
          or c.relname = 'polizas'
          or c.relname in (select e.tabla from asientos s join alcanza a on a.quien = s.oid
                             join escrituras e on e.oid = a.llamada))
),
escribe(oid) as (
  select e.oid from escrituras e join tablasdinero d on d.tabla = e.tabla
  union
  select l.quien from llamadas l join escribe e on e.oid = l.llamada
)
select f.nspname, f.proname,
       format('select %I.%I(%s)', f.nspname, f.proname,
              (select string_agg(
                        case when p.provariadic <> 0 and a.n = p.pronargs then 'variadic ' else '' end ||
                        case
                          when coalesce(p.proargnames[a.n], '') ~ 'usuario|login' then quote_literal($2::text)
                          when coalesce(p.proargnames[a.n], '') ~ '^p_serie' then quote_literal($3::text)
                          when coalesce(p.proargnames[a.n], '') ~ '^p_cuenta(caja)?$' then quote_literal($4::text)
                          when a.t in ('numeric'::regtype, 'double precision'::regtype, 'real'::regtype)
                            then '(' || $5::text || ')'
                          when a.t in ('integer'::regtype, 'bigint'::regtype, 'smallint'::regtype) then '1'
                          when a.t = 'boolean'::regtype then 'true'
                          when a.t = 'jsonb'::regtype then '''[]'''
                          when a.t = 'date'::regtype then '''2999-12-31'''
                          when coalesce(p.proargnames[a.n], '') ~ 'fecha' then '''31/12/2999'''
                          when a.t = 'text'::regtype and $6::boolean then 'repeat(''x'', 300)'
                          when a.t = 'text'::regtype then '''1'''
                          when a.t in ('numeric[]'::regtype, 'double precision[]'::regtype)
                            then 'array[(' || $5::text || '), 0]'
                          when a.t in ('integer[]'::regtype, 'bigint[]'::regtype) then 'array[1, 1]'
                          when a.t = 'date[]'::regtype then 'array[''2999-12-31'']'
                          when a.t = 'text[]'::regtype and $6::boolean then 'array[repeat(''x'', 300), ''1'']'
                          when a.t = 'text[]'::regtype then 'array[''1'', ''1'']'
                          else 'null'
                        end || '::' || format_type(a.t, null), ', ' order by a.n)
                 from unnest(p.proargtypes) with ordinality a(t, n)))
  from escribe e join fuente f on f.oid = e.oid join pg_proc p on p.oid = f.oid
 where p.prorettype <> 'trigger'::regtype
   and exists (select 1 from pg_roles r
                where (r.rolname = 'usuarios' or pg_has_role(r.oid, 'usuarios', 'member')) and not r.rolsuper
                  and has_function_privilege(r.oid, f.oid, 'EXECUTE'))
 order by 2, 3;
