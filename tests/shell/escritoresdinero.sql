-- The functions of the branch $1 (and of public) an application role may
-- run that write a money table: a cash line, a loan payment's row, a
-- voucher line, an investment's movement, a credit line's drawing, a
-- write-off, an instalment's amounts, or a loan's, an investment's or a
-- credit line's amounts, balances, member or type. Found in each
-- function's source: its INSERT, UPDATE (of a money column) and DELETE,
-- the functions it calls and the triggers its writes fire, followed to the
-- end. One name a row.
with recursive
fuente as (
  select p.oid, n.nspname, p.proname, regexp_replace(lower(p.prosrc), '--[^\n]*', '', 'g') as texto
    from pg_proc p join pg_namespace n on n.oid = p.pronamespace
   where n.nspname in ('public', $1) and p.prolang in (select oid from pg_language where lanname in ('sql', 'plpgsql'))
),
escrituras as (
  select distinct f.oid, m[1] as verbo, m[2] as tabla, s.sentencia
    from fuente f, regexp_split_to_table(f.texto, ';') s(sentencia),
         regexp_matches(s.sentencia, '\m(insert\s+into|update|delete\s+from)\s+(?:only\s+)?(?:[a-z_]+\.)?([a-z_][a-z0-9_]*)',
                        'g') m
),
columnasdinero(tabla, columnas) as (values
  ('prestamos', 'montoprestamo|saldoprestamo|socioid|tipoprestamoid|comisionpagada|seguroaperturapagado|aportacionadicionalpagada|aportacionpagada'),
  ('amortizaciones', 'importeamortizacion|interesnormal|saldo_absoluto|interespagado|abonopagado|iva|totalpago|ahorro|seguro'
                     '|ahorropagado|seguropagado|cobranza|cobranzapagado|moratoriopagado|moratoriodevengado'
                     '|capitalcentavos|interescentavos|moratoriopagadocentavos'),
  ('inversion', 'depositoinversion|retiroinversion|interesinversion|depositoneto|ide|isr'),
  ('lineacredito', 'saldo|limitedecredito')
),
directas as (
  select distinct e.oid from escrituras e left join columnasdinero c on c.tabla = e.tabla
   where e.tabla in ('movicaja', 'pagoprestamo', 'movipolizas', 'movinversion', 'disposicionlinea', 'castigos')
      or (c.tabla is not null and (e.verbo !~ '^update'
                                   or e.sentencia ~ ('\m(' || c.columnas || ')\M\s*=[^=]')))
),
llamadas as (
  select distinct f.oid as quien, g.oid as llamada
    from fuente f, regexp_matches(f.texto, '([a-z_][a-z0-9_]*)\s*\(', 'g') m, fuente g
   where g.proname = m[1] and g.nspname in (f.nspname, 'public') and g.oid <> f.oid
  union
  select distinct e.oid, t.tgfoid
    from escrituras e join pg_class c on c.relname = e.tabla
    join pg_trigger t on t.tgrelid = c.oid and not t.tgisinternal
   where (e.verbo ~ '^insert' and t.tgtype & 4 <> 0)
      or (e.verbo ~ '^delete' and t.tgtype & 8 <> 0)
      or (e.verbo ~ '^update' and t.tgtype & 16 <> 0
          and (array_length(t.tgattr::int2[], 1) is null
               or exists (select 1 from unnest(t.tgattr::int2[]) k
                            join pg_attribute a on a.attrelid = c.oid and a.attnum = k
                           where e.sentencia ~ ('\m' || a.attname || '\M\s*=[^=]'))))
),
escribe(oid) as (
  select oid from directas
  union
  select l.quien from llamadas l join escribe e on e.oid = l.llamada
)
select distinct f.proname
  from escribe e join fuente f on f.oid = e.oid
 where exists (select 1 from pg_roles r
                where (r.rolname = 'usuarios' or pg_has_role(r.oid, 'usuarios', 'member')) and not r.rolsuper
                  and has_function_privilege(r.oid, f.oid, 'EXECUTE'))
 order by 1;
