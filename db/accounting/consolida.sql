-- Consolidation connections (public.consolida) and the one answer every
-- consolidated function asks: per branch of the directory, the schema to
-- read its books from. A branch in this database is read in its own schema;
-- one on another server or database through the tables its connection row
-- imported (postgres_fdw). The password is never stored in a table: it goes
-- straight into the foreign server's user mapping, which only the server's
-- owner and superusers can read, and every answer gives it blank.

-- Per branch of the directory, in its order, the schema to read: the
-- imported one of a vigente connection on another server; else the branch's
-- own schema when the directory places it in this database and it holds
-- `p_tabla`. A branch whose connection row is not vigente is left out. Any
-- other branch is refused, never silently skipped, nor read from a schema
-- of the same name that is not its own.
create or replace function esquemasconsolidados(p_tabla text)
returns table (sucid char(4), nombre varchar, esquema text)
language plpgsql stable as $$
declare
  sucursal record;
begin
  for sucursal in
    select s.sucid, s.nombre, s.esquema, s.basedatos = current_database() as aqui, c.vigente, c.esquemaimportado
      from public.sucursales s
      left join public.consolida c on s.sucid ~ '^[0-9]+$' and c.sucursalid = s.sucid::integer
     order by s.posicion
  loop
    if sucursal.vigente is not null and upper(sucursal.vigente) <> 'S' then
      continue;
    end if;
    sucid := sucursal.sucid;
    nombre := sucursal.nombre;
    esquema := coalesce(sucursal.esquemaimportado, sucursal.esquema);
    if (sucursal.esquemaimportado is null and not sucursal.aqui)
       or to_regclass(format('%I.%I', esquema, p_tabla)) is null then
      raise exception 'La sucursal % no tiene % en esta base de datos', sucursal.nombre, p_tabla;
    end if;
    return next;
  end loop;
end;
$$;

-- Makes the branch schema given the first place functions and tables are
-- looked up in, for the rest of the statement's transaction or until the
-- path answered is set back: a branch's own functions, called unqualified,
-- then read that branch's tables (imported ones included, whose functions
-- are the login branch's). Answers the path it replaced.
create or replace function leeensucursal(p_esquema text) returns text
language plpgsql volatile as $$
declare
  anterior constant text := current_setting('search_path');
  actual text;
begin
  select n.nspname into actual from pg_class c join pg_namespace n on n.oid = c.relnamespace
   where c.oid = 'polizas'::regclass;
  perform set_config('search_path', format('%I, %I, public', p_esquema, actual), true);
  return anterior;
end;
$$;

-- A connection's host as "server", "server:port" or "[v6 address]:port":
-- the server and the port apart, the port this server listens on when none
-- is given (branches usually run on the same port as the consolidating one).
create or replace function servidorconsolida(p_host text, out servidor text, out puerto text)
language plpgsql stable as $$
declare
  h constant text := btrim(coalesce(p_host, ''));
begin
  if h ~ '^\[[^]]*\]:[0-9]{1,5}$' or h ~ '^[^:]+:[0-9]{1,5}$' then
    servidor := btrim(regexp_replace(h, ':[0-9]+$', ''), '[]');
    puerto := substring(h from ':([0-9]+)$');
  else
    servidor := btrim(h, '[]');
    puerto := current_setting('port');
  end if;
end;
$$;

-- Whether a connection names this very database: its name, this server's
-- port and a host this server answers on (no host, the loopback, its socket
-- folder or its own address). Anything else is reached through a foreign
-- server, even when it turns out to be this one under another name.
create or replace function conexionlocal(p_host text, p_basedatos text) returns boolean
language sql stable as $$
  select p_basedatos = current_database()
     and d.puerto = current_setting('port')
     and (d.servidor in ('', 'localhost', '127.0.0.1', '::1')
          or d.servidor = any (select btrim(s) from regexp_split_to_table(
                                 current_setting('unix_socket_directories'), ',') s)
          or d.servidor = host(inet_server_addr()))
    from servidorconsolida(p_host) d;
$$;

-- What a connection row must hold, in the order the window checks it; the
-- password only for a new row (an existing one keeps its mapping's). Texts
-- wider than their columns are refused, never cut.
create or replace function revisaconsolida(p_host text, p_basedatos text, p_esquema text, p_usuario text,
                                           p_password text, p_vigente text, p_nueva boolean)
returns void
language plpgsql immutable as $$
begin
  if btrim(coalesce(p_host, '')) = '' then
    raise exception 'No se especifico la Direccion del  Servidor';
  elsif btrim(coalesce(p_basedatos, '')) = '' then
    raise exception 'No se especifico la Base de Datos';
  elsif btrim(coalesce(p_esquema, '')) = '' then
    raise exception 'No se especifico el Esquema';
  elsif btrim(coalesce(p_usuario, '')) = '' then
    raise exception 'No se especifico el usuario de la Base de Datos';
  elsif p_nueva and coalesce(p_password, '') = '' then
    raise exception 'No se especifico el password';
  elsif btrim(coalesce(p_vigente, '')) = '' then
    raise exception 'No se especifico si la Base de Datos esta Vigente';
  elsif char_length(p_host) > 40 then
    raise exception 'La direccion del servidor no puede pasar de 40 caracteres';
  elsif char_length(p_basedatos) > 20 or char_length(p_esquema) > 20 or char_length(p_usuario) > 20
        or char_length(p_password) > 20 then
    raise exception 'La base de datos, el esquema, el usuario y el password no pueden pasar de 20 caracteres';
  elsif char_length(p_vigente) > 1 then
    raise exception 'Vigente es un solo caracter';
  end if;
end;
$$;

-- The directory's branch a connection row names by number.
create or replace function sucursalconsolida(p_sucursalid integer) returns char(4)
language plpgsql stable as $$
declare
  clave char(4);
begin
  select s.sucid into clave from public.sucursales s
   where s.sucid ~ '^[0-9]+$' and s.sucid::integer = p_sucursalid;
  if clave is null then
    raise exception 'La sucursal % no esta en el directorio de sucursales', p_sucursalid;
  end if;
  return clave;
end;
$$;

-- Drops what a connection row made to reach its branch: the foreign server
-- with its user mapping, and the schema of imported tables.
create or replace function desenlazaconsolida(p_sucursalid integer) returns void
language plpgsql as $$
declare
  enlace constant text := format('consolida_%s', p_sucursalid);
begin
  if exists (select 1 from pg_foreign_server where srvname = enlace) then
    execute format('drop server %I cascade', enlace);
  end if;
  if to_regnamespace(enlace) is not null then
    execute format('drop schema %I cascade', enlace);
  end if;
  update public.consolida set esquemaimportado = null where sucursalid = p_sucursalid;
end;
$$;

-- Brings what reaches the row's branch in line with the row: nothing for a
-- branch in this database; otherwise the foreign server at its host, port
-- and database, its user mapping (the password kept when none is given) and
-- the branch schema's tables imported again into a schema of its own. The
-- application group may read an imported table when it may read the table
-- of that name in a branch. A branch that cannot be reached is refused with
-- the reason, and nothing of the save stays.
create or replace function enlazaconsolida(p_sucursalid integer, p_password text) returns void
language plpgsql as $$
declare
  fila public.consolida;
  enlace constant text := format('consolida_%s', p_sucursalid);
  tabla record;
  detalle text;
  direccion record;
begin
  select * into fila from public.consolida where sucursalid = p_sucursalid;
  if conexionlocal(fila.host, fila.basedatos) then
    perform desenlazaconsolida(p_sucursalid);
    return;
  end if;
  select * into direccion from servidorconsolida(fila.host);
  if exists (select 1 from pg_foreign_server where srvname = enlace) then
    execute format('alter server %I options (set host %L, set dbname %L, %s port %L)', enlace, direccion.servidor,
                   btrim(fila.basedatos),
                   case when exists (select 1 from pg_foreign_server s, unnest(s.srvoptions) o
                                      where s.srvname = enlace and o like 'port=%') then 'set' else 'add' end,
                   direccion.puerto);
    if coalesce(p_password, '') = '' then
      execute format('alter user mapping for public server %I options (set user %L)', enlace,
                     btrim(fila.usuariodb));
    else
      execute format('alter user mapping for public server %I options (set user %L, set password %L)', enlace,
                     btrim(fila.usuariodb), p_password);
    end if;
  else
    if coalesce(p_password, '') = '' then
      raise exception 'No se especifico el password';
    end if;
    execute format('create server %I foreign data wrapper postgres_fdw options (host %L, port %L, dbname %L)',
                   enlace, direccion.servidor, direccion.puerto, btrim(fila.basedatos));
    execute format('create user mapping for public server %I options (user %L, password %L)', enlace,
                   btrim(fila.usuariodb), p_password);
  end if;
  if to_regnamespace(enlace) is not null then
    execute format('drop schema %I cascade', enlace);
  end if;
  execute format('create schema %I', enlace);
  execute format('revoke all on schema %I from public', enlace);
  execute format('grant usage on schema %I to usuarios', enlace);
  begin
    execute format('import foreign schema %I from server %I into %I', btrim(fila.esquema), enlace, enlace);
  exception when others then
    get stacked diagnostics detalle = pg_exception_detail;
    raise exception 'No se pudo enlazar la sucursal % (%): % %', p_sucursalid, btrim(fila.basedatos), sqlerrm,
      detalle;
  end;
  if not exists (select 1 from pg_class where relnamespace = enlace::regnamespace) then
    raise exception 'La base de datos % no tiene el esquema %', btrim(fila.basedatos), btrim(fila.esquema);
  end if;
  for tabla in
    select c.relname from pg_class c
      join public.privilegios p on p.objeto = 'tabla' and p.nombre = c.relname
     where c.relnamespace = enlace::regnamespace and p.derechos ~ '\mselect\M'
  loop
    execute format('grant select on %I.%I to usuarios', enlace, tabla.relname);
  end loop;
  update public.consolida set esquemaimportado = enlace where sucursalid = p_sucursalid;
end;
$$;

-- The connection rows, in database-name order (0 = every row); the
-- password always blank.
create or replace function spsconsolida(p_sucursalid integer)
returns table (sucursalid integer, host varchar, basedatos varchar, esquema varchar, usuariodb varchar,
               passworddb varchar, vigente varchar)
language sql stable as $$
  select c.sucursalid, c.host, c.basedatos, c.esquema, c.usuariodb, ''::varchar, c.vigente
    from public.consolida c
   where p_sucursalid = 0 or c.sucursalid = p_sucursalid
   order by c.basedatos collate "C", c.sucursalid;
$$;

create or replace function spiconsolida(p_sucursalid integer, p_host text, p_basedatos text, p_esquema text,
                                        p_usuariodb text, p_passworddb text, p_vigente text)
returns integer
language plpgsql as $$
begin
  perform exigemodulo('0451');
  perform revisaconsolida(p_host, p_basedatos, p_esquema, p_usuariodb, p_passworddb, p_vigente, true);
  perform sucursalconsolida(p_sucursalid);
  begin
    insert into public.consolida (sucursalid, host, basedatos, esquema, usuariodb, vigente)
    values (p_sucursalid, btrim(p_host), btrim(p_basedatos), btrim(p_esquema), btrim(p_usuariodb), p_vigente);
  exception when unique_violation then
    perform yaexiste('la conexion de la sucursal', p_sucursalid::text);
  end;
  perform enlazaconsolida(p_sucursalid, p_passworddb);
  return p_sucursalid;
end;
$$;

create or replace function spuconsolida(p_sucursalid integer, p_host text, p_basedatos text, p_esquema text,
                                        p_usuariodb text, p_passworddb text, p_vigente text)
returns void
language plpgsql as $$
begin
  perform exigemodulo('0451');
  perform revisaconsolida(p_host, p_basedatos, p_esquema, p_usuariodb, p_passworddb, p_vigente, false);
  update public.consolida
     set host = btrim(p_host), basedatos = btrim(p_basedatos), esquema = btrim(p_esquema),
         usuariodb = btrim(p_usuariodb), vigente = p_vigente
   where sucursalid = p_sucursalid;
  perform exigefila(found, 'la conexion de la sucursal', p_sucursalid::text);
  perform enlazaconsolida(p_sucursalid, p_passworddb);
end;
$$;

create or replace function spdconsolida(p_sucursalid integer) returns void
language plpgsql as $$
begin
  perform exigemodulo('0451');
  perform desenlazaconsolida(p_sucursalid);
  delete from public.consolida where sucursalid = p_sucursalid;
  perform exigefila(found, 'la conexion de la sucursal', p_sucursalid::text);
end;
$$;
