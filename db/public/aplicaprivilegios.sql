-- Applies the privilege model (public.privilegios, loaded by db/install from
-- every area's privilegios.txt) to the schema on the search path: what the
-- application group `usuarios` may read, write and execute there. Every
-- right is revoked first and granted again, so running it again changes
-- nothing and a row removed from the model takes its right away. An object
-- the model does not name keeps no right at all and gets a warning.
set client_min_messages = warning;
do $$
declare
  esquema constant text := current_schema();
  objeto record;
  derecho text[];
  columnas text;
  escribe text[];
  clase text;
  camino constant text := format('pg_catalog, %I, public, pg_temp', esquema);
begin
  execute format('grant usage on schema %I to usuarios, sistema', esquema);
  execute format('revoke create on schema %I from public', esquema);

  for objeto in
    select c.oid::regclass as tabla, c.relname, c.relkind, c.relrowsecurity, p.derechos
      from pg_class c
      left join public.privilegios p on p.objeto = 'tabla' and p.nombre = c.relname
     where c.relnamespace = esquema::regnamespace and c.relkind in ('r', 'p', 'v', 'm', 'S')
  loop
    execute format('revoke all on %s from public, usuarios, sistema', objeto.tabla);
    -- Sequences are drawn by the writing functions, which run as the owner.
    continue when objeto.relkind = 'S';
    if objeto.relrowsecurity then
      execute format('drop policy if exists privilegios_lee on %s', objeto.tabla);
      execute format('drop policy if exists privilegios_propia on %s', objeto.tabla);
      execute format('alter table %s disable row level security', objeto.tabla);
    end if;
    escribe := null;
    if objeto.derechos is null then
      raise warning 'La tabla %.% no esta en el modelo de privilegios: agreguela al privilegios.txt de su area (db/PRIVILEGIOS.md)',
        esquema, objeto.relname;
      continue;
    end if;
    for derecho in
      select regexp_match(palabra, '^(select|insert|update|delete|propia|modulo)(?:\(([A-Za-z0-9_,]+)\))?$')
        from regexp_split_to_table(btrim(objeto.derechos), '\s+') palabra
       where palabra not in ('', '-')
    loop
      if derecho is null then
        raise exception 'Derecho invalido para la tabla % en el modelo de privilegios: %', objeto.relname, objeto.derechos;
      end if;
      columnas := (select string_agg(quote_ident(c), ', ') from unnest(string_to_array(derecho[2], ',')) c);
      if derecho[1] = 'propia' then
        escribe := escribe || format('%s = current_user', columnas);
      elsif derecho[1] = 'modulo' then
        escribe := escribe || format('exigemodulo(%s)',
                                     (select string_agg(quote_literal(m), ', ') from unnest(string_to_array(derecho[2], ',')) m));
      elsif columnas is null then
        execute format('grant %s on %s to usuarios', derecho[1], objeto.tabla);
      else
        execute format('grant %s (%s) on %s to usuarios', derecho[1], columnas, objeto.tabla);
      end if;
    end loop;
    if escribe is not null then
      -- Everyone reads every row; a write must meet every condition: the
      -- row is the user's own, the user holds the window's module.
      execute format('alter table %s enable row level security', objeto.tabla);
      execute format('create policy privilegios_lee on %s for select to usuarios using (true)', objeto.tabla);
      execute format('create policy privilegios_propia on %s to usuarios using (%s) with check (%s)',
                     objeto.tabla, array_to_string(escribe, ' and '), array_to_string(escribe, ' and '));
    end if;
  end loop;

  -- A function that runs for someone else reads on a fixed path that no
  -- application user can add to (pg_temp last): one run with the owner's
  -- rights, every trigger function, and every function a row policy, a
  -- check or a column default calls. Triggers run with the owner's rights,
  -- so a deferred one fired at commit does not take the caller's path. The
  -- rest keep the caller's path, so SQL functions stay inlined.
  for objeto in
    select p.oid::regprocedure as funcion, p.proname, m.derechos, p.prokind = 'a' as agregado,
           p.prorettype = 'pg_catalog.trigger'::pg_catalog.regtype as disparador,
           exists (select 1 from pg_depend d
                    where d.refclassid = 'pg_proc'::regclass and d.refobjid = p.oid
                      and d.classid in ('pg_policy'::regclass, 'pg_constraint'::regclass,
                                        'pg_attrdef'::regclass)) as vigilante
      from pg_proc p
      left join public.privilegios m on m.objeto = 'funcion' and m.nombre = p.proname
     where p.pronamespace = esquema::regnamespace and p.prokind in ('f', 'p', 'a')
  loop
    execute format('revoke all on function %s from public, usuarios, sistema', objeto.funcion);
    clase := split_part(btrim(objeto.derechos), ' ', 1);
    if objeto.agregado then
      null;  -- an aggregate has no rights or path of its own: its parts run as the caller
    elsif clase in ('escribe', 'acceso', 'sistema') or objeto.disparador then
      execute format('alter function %s security definer set search_path = %s', objeto.funcion, camino);
    elsif objeto.vigilante then
      execute format('alter function %s security invoker set search_path = %s', objeto.funcion, camino);
    else
      execute format('alter function %s security invoker reset search_path', objeto.funcion);
    end if;
    if clase in ('lee', 'escribe', 'acceso') then
      execute format('grant execute on function %s to usuarios', objeto.funcion);
    elsif clase = 'sistema' then
      execute format('grant execute on function %s to sistema', objeto.funcion);
    elsif clase = 'interna' then
      null;
    elsif objeto.derechos is null then
      raise warning 'La funcion %.% no esta en el modelo de privilegios: agreguela al privilegios.txt de su area (db/PRIVILEGIOS.md)',
        esquema, objeto.proname;
    else
      raise exception 'Clase invalida para la funcion % en el modelo de privilegios: %', objeto.proname, objeto.derechos;
    end if;
  end loop;
end $$;
