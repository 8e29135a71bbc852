-- Login checks -----------------------------------------------------------

-- 1 when the workstation's date (as it sends it) is the server's date, else 0.
create or replace function serverdate(fecha text) returns integer
language sql stable as $$
  select case when public.textoafecha(fecha) = current_date then 1 else 0 end;
$$;

-- The date VAT is collected on: the connected user's calculation date, the
-- date the cash desk posts with; today when the user has none.
create or replace function fechacobroiva() returns date
language sql stable as $$
  select coalesce((select fechacalculo from parametros where usuarioid = session_user::text),
                  current_date);
$$;

-- Locks an application user after too many failed logins: the role can no
-- longer connect. Only members of `usuarios` that are not superusers can be
-- locked; any other name is ignored, so the answer tells nothing about which
-- names exist. Runs with its owner's rights; only `sistema` may call it.
create or replace function bloqueacuenta(usuario text) returns boolean
language plpgsql security definer set search_path = pg_catalog, pg_temp as $$
begin
  if not exists (select 1
                   from pg_auth_members m
                   join pg_roles g on g.oid = m.roleid
                   join pg_roles u on u.oid = m.member
                  where g.rolname = 'usuarios' and u.rolname = usuario and not u.rolsuper) then
    return false;
  end if;
  execute format('alter role %I nologin', usuario);
  return true;
end;
$$;
revoke all on function bloqueacuenta(text) from public;
grant execute on function bloqueacuenta(text) to sistema;
do $$ begin
  execute format('grant usage on schema %I to sistema', current_schema());
end $$;

-- Module permissions -----------------------------------------------------

-- Rows are (permisomoduloid, clavemodulo, usuarioid, permiso, descripcionmodulo).
create or replace function spspermisomodulo(usuario text, clave text)
returns table (permisomoduloid integer, clavemodulo char(10), usuarioid varchar(20),
               permiso char(1), descripcionmodulo varchar(80))
language sql stable as $$
  select p.permisomoduloid, p.clavemodulo, p.usuarioid, p.permiso, m.descripcionmodulo
    from permisomodulo p join modulo m on m.clavemodulo = p.clavemodulo
   where p.usuarioid = usuario and p.clavemodulo = clave::char(10);
$$;

create or replace function spspermisosmodulos(id bigint)
returns table (permisomoduloid integer, clavemodulo char(10), usuarioid varchar(20),
               permiso char(1), descripcionmodulo varchar(80))
language sql stable as $$
  select p.permisomoduloid, p.clavemodulo, p.usuarioid, p.permiso, m.descripcionmodulo
    from permisomodulo p join modulo m on m.clavemodulo = p.clavemodulo
   where p.permisomoduloid = id;
$$;

-- Every permission row of one user, in module order.
create or replace function spspermisosmodulos(usuario text)
returns table (permisomoduloid integer, clavemodulo char(10), usuarioid varchar(20),
               permiso char(1), descripcionmodulo varchar(80))
language sql stable as $$
  select p.permisomoduloid, p.clavemodulo, p.usuarioid, p.permiso, m.descripcionmodulo
    from permisomodulo p join modulo m on m.clavemodulo = p.clavemodulo
   where p.usuarioid = usuario
   order by p.clavemodulo;
$$;

-- Grants or denies a module to a user; a second grant of the same module
-- changes the existing row. Answers the row's id.
create or replace function spipermisomodulo(clave text, usuario text, marca text)
returns integer language plpgsql as $$
declare
  id integer;
begin
  if not exists (select 1 from modulo where clavemodulo = clave::char(10)) then
    raise exception 'No existe el modulo %', clave;
  end if;
  insert into permisomodulo (clavemodulo, usuarioid, permiso)
  values (clave, usuario, marca)
  on conflict (usuarioid, clavemodulo) do update set permiso = excluded.permiso
  returning permisomoduloid into id;
  return id;
end;
$$;

create or replace function spupermisomodulo(id bigint, clave text, usuario text, marca text)
returns void language plpgsql as $$
begin
  update permisomodulo
     set clavemodulo = clave, usuarioid = usuario, permiso = marca
   where permisomoduloid = id;
  if not found then
    raise exception 'No existe el permiso %', id;
  end if;
end;
$$;

create or replace function spdpermisosmodulos(id bigint) returns void
language sql as $$
  delete from permisomodulo where permisomoduloid = id;
$$;

-- Per-user parameters ----------------------------------------------------

create or replace function spsparametro(usuario text)
returns table (parametroid integer, usuarioid varchar(20), serieuser varchar(2),
               cuentacaja varchar(24), impresoracaja varchar(50), impresorareporte varchar(50),
               reporteslaser integer, clavesocioint varchar(15))
language sql stable as $$
  select parametroid, usuarioid, serieuser, cuentacaja, impresoracaja, impresorareporte,
         reporteslaser, clavesocioint
    from parametros where usuarioid = usuario;
$$;

create or replace function spiparametro(usuario text, serie text, cuenta text, impcaja text,
                                        impreporte text, laser integer, clavesocio text)
returns integer language plpgsql as $$
declare
  id integer;
begin
  insert into parametros (usuarioid, serieuser, cuentacaja, impresoracaja, impresorareporte,
                          reporteslaser, clavesocioint)
  values (usuario, serie, cuenta, impcaja, impreporte, laser, clavesocio)
  returning parametroid into id;
  return id;
exception
  when unique_violation then
    raise exception 'El usuario % ya tiene parametros', usuario;
end;
$$;

-- A user found without parameters gets them on the first update.
create or replace function spuparametro(usuario text, serie text, cuenta text, impcaja text,
                                        impreporte text, laser integer, clavesocio text)
returns void language sql as $$
  insert into parametros (usuarioid, serieuser, cuentacaja, impresoracaja, impresorareporte,
                          reporteslaser, clavesocioint)
  values (usuario, serie, cuenta, impcaja, impreporte, laser, clavesocio)
  on conflict (usuarioid) do update
     set serieuser = excluded.serieuser, cuentacaja = excluded.cuentacaja,
         impresoracaja = excluded.impresoracaja, impresorareporte = excluded.impresorareporte,
         reporteslaser = excluded.reporteslaser, clavesocioint = excluded.clavesocioint;
$$;

create or replace function spdparametro(usuario text) returns void
language sql as $$
  delete from parametros where usuarioid = usuario;
$$;

-- The user who numbers receipts with a series (the first by login when a
-- series is shared); empty when nobody does.
create or replace function nombreusuario(serie text) returns text
language sql stable as $$
  select coalesce((select usuarioid from parametros where serieuser = serie
                    order by usuarioid limit 1), '');
$$;

-- Branch directory -------------------------------------------------------

-- Where the branch that holds a member keeps its data: the branch is the
-- first four characters of the member key.
create or replace function buscasucursal(clavesocio text)
returns table (servidor varchar(40), basedatos varchar(20), esquema varchar(20))
language sql stable as $$
  select servidor, basedatos, esquema from public.sucursales where sucid = left(clavesocio, 4);
$$;

-- The branch at a position of the branch lists (0 = first).
create or replace function buscasucursalid(posicion integer)
returns table (servidor varchar(40), basedatos varchar(20), esquema varchar(20))
language sql stable as $$
  select servidor, basedatos, esquema from public.sucursales s where s.posicion = buscasucursalid.posicion;
$$;

-- The same, for a workstation that reaches the servers at its own address:
-- a branch kept on the login's server (no server of its own in the
-- directory) is reached at the host the workstation logged in with.
create or replace function buscasucursalid(posicion integer, host text)
returns table (servidor varchar(40), basedatos varchar(20), esquema varchar(20))
language sql stable as $$
  select coalesce(nullif(s.servidor, ''), host)::varchar(40), s.basedatos, s.esquema
    from public.sucursales s where s.posicion = buscasucursalid.posicion;
$$;

-- The member key read from a card's magnetic track: after the leading "%"
-- and the track's format letter, the digits up to the first separator.
create or replace function clavelector(pista text) returns table (clavesocio varchar(15))
language sql immutable as $$
  select substring(pista from '^%[A-Za-z]?([0-9]{1,15})')::varchar(15);
$$;
