-- An install made before named these functions' arguments without the p_
-- prefix, which create or replace cannot change.
drop function if exists bloqueacuenta(text), hmacrelleno(bytea, integer), hmacsha256(bytea, bytea),
  pbkdf2sha256(bytea, bytea, integer), login(text, text), spsmodulo(text), spimodulo(text, text),
  spumodulo(text, text), spdmodulo(text), spspermisomodulo(text, text), spspermisosmodulos(bigint),
  spspermisosmodulos(text), spipermisomodulo(text, text, text), spupermisomodulo(bigint, text, text, text),
  spdpermisosmodulos(bigint), spsparametro(text), spiparametro(text, text, text, text, text, integer, text),
  spuparametro(text, text, text, text, text, integer, text), spdparametro(text), nombreusuario(text),
  spstipousuario(text), spitipousuario(text, text), sputipousuario(text, text), spdtipousuario(text),
  spsusuario(text), revisausuario(text, text, text, bigint), spiusuario(text, text, text, text, text, text,
  text, bigint), spuusuario(text, text, text, text, text, text, text, bigint), spdusuario(text),
  buscasucursal(text), buscasucursalid(integer), buscasucursalid(integer, text), clavelector(text),
  spiempresa(integer, integer, text, text, text, text, text, numeric, text, text, text, text, text, text,
  text, text, integer, text, text, integer, numeric, numeric, text, text, text, text, text, integer, numeric,
  integer, integer, numeric, integer, integer, integer, integer, integer, integer), spdempresa(integer);

-- Login checks -----------------------------------------------------------

-- 1 when the workstation's date (as it sends it) is the server's date, else 0.
-- Its argument keeps the name fecha: the login tests replace the function in
-- place to stage a workstation with another date.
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

-- The series the session's user numbers its postings with (its parameters
-- row): the period processes' vouchers take it, never one a caller names.
create or replace function seriedelasesion() returns text
language plpgsql stable as $$
declare
  serie constant text := (select btrim(r.serieuser) from parametros r where r.usuarioid = session_user::text);
begin
  if coalesce(serie, '') = '' then
    raise exception 'El usuario % no tiene serie asignada', session_user;
  end if;
  return serie;
end;
$$;

-- The server's half of the permission gate: the session's user must hold
-- one of the modules given, as the client's gate reads it (a row with an
-- explicit "S"). Writing functions call it first, so a refused caller
-- changes nothing; as a row policy (true or refused) it guards the plain
-- statements a window sends. The superuser who installs and repairs the database
-- passes. Each branch has its own, which reads that branch's permissions on
-- a fixed path (db/install sets it), whatever path the caller has.
create or replace function exigemodulo(variadic p_claves text[]) returns boolean
language plpgsql stable as $$
begin
  -- Every write passes here: the user's own grant first, in a query of its
  -- own, since one holding both look-ups set up the roles' as well each
  -- time; the user's name compared in the column's collation, so the
  -- user's rows are read through the key's index. A locked user writes
  -- nothing, whatever program or connection it comes through.
  if exists (select 1 from permisomodulo p
              where p.usuarioid = session_user::text collate "default" and p.permiso = 'S'
                and p.clavemodulo = any (p_claves::char(10)[])) then
    return exigecuentaabierta();
  end if;
  if not exists (select 1 from pg_catalog.pg_roles where rolname = session_user and rolsuper) then
    raise exception 'Acceso NO AUTORIZADO';
  end if;
  return true;
end;
$$;

-- How long a lock set by failed logins lasts, in minutes: the database's
-- setting coop.minutosbloqueo (alter database ... set coop.minutosbloqueo =
-- 30), else 15. Read from the database's own settings, never the session's,
-- so no caller shortens or stretches a lock.
create or replace function minutosbloqueo() returns numeric
language sql stable as $$
  select coalesce((select max(split_part(c, '=', 2))::numeric
                     from pg_catalog.pg_db_role_setting s, unnest(s.setconfig) c
                    where s.setdatabase = (select oid from pg_catalog.pg_database where datname = current_database())
                      and s.setrole = 0 and c like 'coop.minutosbloqueo=%'), 15);
$$;

-- When a user's lock ends, or null when the user is not locked now.
create or replace function bloqueadohasta(p_usuario text) returns timestamptz
language sql stable as $$
  select i.bloqueado + minutosbloqueo() * interval '1 minute' from public.intentoslogin i
   where i.usuario = p_usuario and i.bloqueado + minutosbloqueo() * interval '1 minute' > now();
$$;

-- Sets a user's lock from now, for minutosbloqueo(); its failures start
-- over. Only the checked paths below reach it.
create or replace function fijabloqueo(p_usuario text) returns void
language sql as $$
  insert into public.intentoslogin as i (usuario, bloqueado) values (p_usuario, now())
  on conflict on constraint intentoslogin_pkey do update set bloqueado = now(), fallos = 0, ajenos = 0;
$$;

-- Refuses the session's user while a lock holds it: the login and every
-- writing function's module check (exigemodulo) pass here. True when the
-- account is open, so a caller may take it as a value.
drop function if exists exigecuentaabierta();
create or replace function exigecuentaabierta() returns boolean
language plpgsql stable as $$
declare
  hasta timestamptz;
begin
  if exists (select 1 from public.intentoslogin i
              where i.usuario = session_user::text and i.bloqueado is not null) then
    hasta := bloqueadohasta(session_user::text);
    if hasta is not null then
      raise exception 'La cuenta % está bloqueada por intentos fallidos hasta las %', session_user,
        to_char(hasta, 'HH24:MI');
    end if;
  end if;
  return true;
end;
$$;

-- The login dialog's lock, through the lock role `sistema`, after failed
-- connections only the dialog sees. The role's password is the program's
-- own and no secret, so what it can do is bounded: it locks an application
-- user (a member of `usuarios`, not a superuser) for minutosbloqueo(), but
-- never extends a running lock, and locks a name again only once a lock's
-- length has passed since its last lock ended, unless the name failed
-- through login() since then. So a lock by anyone holds a user out at most
-- half the time. Answers nothing, so it tells nothing about which names
-- exist.
create or replace function bloqueacuenta(p_usuario text) returns void
language plpgsql security definer as $$
declare
  minutos numeric := minutosbloqueo();
begin
  if not exists (select 1
                   from pg_auth_members m
                   join pg_roles g on g.oid = m.roleid
                   join pg_roles u on u.oid = m.member
                  where g.rolname = 'usuarios' and u.rolname = p_usuario and not u.rolsuper)
     or exists (select 1 from public.intentoslogin i
                 where i.usuario = p_usuario
                   and i.bloqueado + 2 * minutos * interval '1 minute' > now()
                   and not (i.ultimo > i.bloqueado + minutos * interval '1 minute'
                            and i.bloqueado + minutos * interval '1 minute' <= now())) then
    return;
  end if;
  perform fijabloqueo(p_usuario);
end;
$$;

-- The program's login, once its connection is open: refuses a locked user
-- and, when asked (the tellers' program), stamps the user's calculation
-- date with today.
create or replace function iniciasesion(p_sellafecha boolean) returns integer
language plpgsql security definer as $$
begin
  perform exigecuentaabierta();
  if p_sellafecha then
    update parametros set fechacalculo = current_date where usuarioid = session_user::text;
  end if;
  return 1;
end;
$$;

-- The calculation-date dialog: the user's own calculation date, a real
-- date, for a user who holds "FECHACAL".
create or replace function spufechacalculo(p_fecha text) returns integer
language plpgsql as $$
declare
  fecha date;
begin
  perform exigemodulo('FECHACAL');
  fecha := textoafecha(p_fecha);
  if fecha is null then
    raise exception 'La fecha de cálculo no es una fecha válida: escríbala como dd/mm/aaaa';
  end if;
  update parametros set fechacalculo = fecha where usuarioid = session_user::text;
  if not found then
    raise exception 'El usuario no tiene parámetros registrados: la fecha de cálculo no se guardó';
  end if;
  return 1;
end;
$$;

-- HMAC-SHA-256 (RFC 2104) from the server's own sha256: the key padded to
-- the 64-byte block and mixed with the inner (54) or outer (92) byte.
create or replace function hmacrelleno(p_clave bytea, p_relleno integer) returns bytea
language plpgsql immutable strict as $$
declare
  k bytea := case when length(p_clave) > 64 then sha256(p_clave) else p_clave end;
  mezcla bytea;
begin
  k := k || decode(repeat('00', 64 - length(k)), 'hex');
  mezcla := k;
  for i in 0..63 loop
    mezcla := set_byte(mezcla, i, get_byte(k, i) # p_relleno);
  end loop;
  return mezcla;
end;
$$;

create or replace function hmacsha256(p_clave bytea, p_mensaje bytea) returns bytea
language sql immutable strict as $$
  select sha256(hmacrelleno(p_clave, 92) || sha256(hmacrelleno(p_clave, 54) || p_mensaje));
$$;

-- PBKDF2 with HMAC-SHA-256 (RFC 8018), one 32-byte block: what SCRAM calls
-- the salted password. The pads are mixed once; each round only hashes.
create or replace function pbkdf2sha256(p_clave bytea, p_sal bytea, p_iteraciones integer) returns bytea
language plpgsql immutable strict as $$
declare
  interior bytea := hmacrelleno(p_clave, 54);
  exterior bytea := hmacrelleno(p_clave, 92);
  u bytea := sha256(exterior || sha256(interior || p_sal || '\x00000001'::bytea));
  suma bit(256) := ('x' || encode(u, 'hex'))::bit(256);
  hex text := '';
begin
  for i in 2..p_iteraciones loop
    u := sha256(exterior || sha256(interior || u));
    suma := suma # ('x' || encode(u, 'hex'))::bit(256);
  end loop;
  for i in 0..3 loop
    hex := hex || lpad(to_hex(substring(suma from i * 64 + 1 for 64)::bit(64)::bigint), 16, '0');
  end loop;
  return decode(hex, 'hex');
end;
$$;

-- Whether a login and password are a valid pair: the login is an
-- application user (a member of `usuarios`, not a superuser) that may
-- connect now, and the password matches the verifier the server keeps for
-- the role (SCRAM-SHA-256, or md5 from older installations). 1 when valid,
-- else 0, with no word on why. The password is only hashed, never kept or
-- reported. Runs with its owner's rights to read the verifier.
-- Guessing is bounded: each failure is counted for the caller (a wrong
-- guess at another name is the caller's failure, never that user's) and the
-- caller is locked (fijabloqueo) at the fifth, as the login dialog does;
-- only the caller's own right password clears its own failures. A locked
-- caller, or a locked name, gets 0. So that a caller cannot undo the count,
-- login runs only as its own statement, select login('...','...'), outside
-- any transaction block. A name that does not exist costs the same hashing
-- as one that does.
create or replace function login(p_usuario text, p_clave text) returns integer
language plpgsql security definer as $$
declare
  verificador text;
  scram text[];
  preparada text := p_clave;
  valido boolean;
  seguidos integer;
  permitidos constant integer := 5;
  propia constant boolean := coalesce(p_usuario = session_user::text, false);
begin
  if current_query() !~* '^\s*select\s+([a-z_][a-z0-9_]*\.)?login\s*\(\s*(''([^'']|'''')*''|\$1)\s*,\s*(''([^'']|'''')*''|\$2)\s*\)\s*;?\s*$'
     or statement_timestamp() <> transaction_timestamp() then
    raise exception 'login se consulta sola: select login(''usuario'',''clave'');';
  end if;
  select a.rolpassword into verificador
    from pg_authid a
    join pg_auth_members m on m.member = a.oid
    join pg_roles g on g.oid = m.roleid
   where g.rolname = 'usuarios' and a.rolname = p_usuario and a.rolcanlogin and not a.rolsuper
     and (a.rolvaliduntil is null or a.rolvaliduntil > now());
  -- SCRAM-SHA-256$<iterations>:<salt>$<stored key>:<server key>
  scram := regexp_match(coalesce(verificador, ''), '^SCRAM-SHA-256\$(\d+):([^$]+)\$([^:]+):(.+)$');
  if verificador like 'md5%' then
    valido := verificador = 'md5' || md5(coalesce(p_clave, '') || p_usuario);
  else
    -- The server prepares a password with non-ASCII letters before hashing
    -- it (SASLprep): other spaces become a blank, joiners go, then NFKC.
    if p_clave ~ '[^\x01-\x7f]' then
      preparada := normalize(regexp_replace(regexp_replace(p_clave,
                     '[\u00a0\u1680\u2000-\u200b\u202f\u205f\u3000]', ' ', 'g'),
                     '[\u00ad\u034f\u1806\u180b-\u180d\u200c\u200d\u2060\ufe00-\ufe0f\ufeff]', '', 'g'), nfkc);
    end if;
    -- No verifier: the same work against one nobody can match.
    valido := coalesce(sha256(hmacsha256(pbkdf2sha256(convert_to(coalesce(preparada, ''), 'UTF8'),
                                                      decode(coalesce(scram[2], 'c2luIHVzdWFyaW8='), 'base64'),
                                                      coalesce(scram[1]::integer, 4096)),
                                         convert_to('Client Key', 'UTF8')))
                       = decode(scram[3], 'base64'), false)
              and p_clave is not null;
  end if;
  if bloqueadohasta(session_user::text) is not null or bloqueadohasta(p_usuario) is not null then
    return 0;
  end if;
  if valido then
    update public.intentoslogin i set fallos = 0 where i.usuario = session_user::text and propia;
    return 1;
  end if;
  -- Failures older than a lock's length no longer count.
  insert into public.intentoslogin as i (usuario, fallos, ajenos, ultimo)
  values (session_user, propia::integer, (not propia)::integer, now())
  on conflict on constraint intentoslogin_pkey do update
    set fallos = case when i.ultimo > now() - minutosbloqueo() * interval '1 minute' then i.fallos else 0 end
                 + propia::integer,
        ajenos = case when i.ultimo > now() - minutosbloqueo() * interval '1 minute' then i.ajenos else 0 end
                 + (not propia)::integer,
        ultimo = now()
  returning i.fallos + i.ajenos into seguidos;
  if seguidos >= permitidos then
    perform fijabloqueo(session_user::text);
  end if;
  return 0;
end;
$$;

-- Modules ----------------------------------------------------------------

-- Keys arrive blank-padded and are compared as char(10); two blanks alone
-- ask for every module.
create or replace function spsmodulo(p_clave text)
returns table (clavemodulo char(10), descripcionmodulo varchar(80))
language sql stable as $$
  select m.clavemodulo, m.descripcionmodulo from modulo m
   where p_clave = '  ' or m.clavemodulo = p_clave::char(10)
   order by m.clavemodulo;
$$;

create or replace function spimodulo(p_clave text, p_descripcion text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0215');
  perform exigeclave(p_clave);
  insert into modulo (clavemodulo, descripcionmodulo) values (p_clave, p_descripcion);
exception when unique_violation then
  perform yaexiste('el modulo', rtrim(p_clave));
end;
$$;

create or replace function spumodulo(p_clave text, p_descripcion text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0215');
  update modulo set descripcionmodulo = p_descripcion where clavemodulo = p_clave::char(10);
  perform exigefila(found, 'el modulo', rtrim(p_clave));
end;
$$;

-- A module that no longer exists takes its permission rows with it.
create or replace function spdmodulo(p_clave text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0215');
  delete from permisomodulo where clavemodulo = p_clave::char(10);
  delete from modulo where clavemodulo = p_clave::char(10);
  perform exigefila(found, 'el modulo', rtrim(p_clave));
end;
$$;

-- The users' functions act on the system's own users alone. A login that
-- names a database role must be an application user's: a member of
-- `usuarios`, no superuser, no group (no role belongs to it), and one that
-- logs in or is already a user here (an account an administrator closed).
-- The lock role, the application's groups and every other role of the
-- cluster are refused. A login with no role yet is a user whose account is
-- still to be made.
create or replace function exigeusuariodelsistema(p_login text) returns void
language plpgsql stable as $$
begin
  if p_login in ('sistema', 'usuarios', 'public') or p_login like 'pg\_%'
     or exists (select 1 from pg_catalog.pg_roles r
                 where r.rolname = p_login
                   and (r.rolsuper
                        or not pg_catalog.pg_has_role(r.oid, 'usuarios', 'MEMBER')
                        or exists (select 1 from pg_catalog.pg_auth_members m where m.roleid = r.oid)
                        or not (r.rolcanlogin or exists (select 1 from usuario u where u.usuarioid = p_login)))) then
    raise exception 'El rol % no es un usuario del sistema: no se administra desde aquí', p_login;
  end if;
end;
$$;

-- Who a user administrator may administer. Never itself (it would grant
-- itself what it lacks), never a user holding a module the administrator
-- does not hold (it would reach the manager's account), and it grants only
-- modules it holds itself: a junior administrator hands out at most its
-- own rights. The installing superuser passes.
create or replace function exigeadministrable(p_usuario text) returns void
language plpgsql stable as $$
begin
  if exists (select 1 from pg_catalog.pg_roles where rolname = session_user and rolsuper) then
    return;
  end if;
  if p_usuario = session_user::text then
    raise exception 'No puede cambiar sus propios permisos, parametros ni cuenta: lo hace otro administrador';
  end if;
  if exists (select 1 from permisomodulo p
              where p.usuarioid = p_usuario and p.permiso = 'S'
                and not exists (select 1 from permisomodulo q
                                 where q.usuarioid = session_user::text and q.permiso = 'S'
                                   and q.clavemodulo = p.clavemodulo)) then
    raise exception 'El usuario % tiene modulos que usted no tiene: no puede cambiarlo', p_usuario;
  end if;
end;
$$;

-- A grant ("S") of a module the administrator does not hold is refused.
create or replace function exigemoduloquetiene(p_clave text, p_marca text) returns void
language plpgsql stable as $$
begin
  if p_marca = 'S' and not exists (select 1 from pg_catalog.pg_roles where rolname = session_user and rolsuper)
     and not exists (select 1 from permisomodulo q
                      where q.usuarioid = session_user::text and q.permiso = 'S'
                        and q.clavemodulo = p_clave::char(10)) then
    raise exception 'No puede otorgar el modulo %: usted no lo tiene', rtrim(p_clave);
  end if;
end;
$$;

-- Module permissions -----------------------------------------------------

-- A permission row with its module's description, as every reader answers it.
create or replace view vpermisomodulo as
  select p.permisomoduloid, p.clavemodulo, p.usuarioid, p.permiso, m.descripcionmodulo
    from permisomodulo p join modulo m on m.clavemodulo = p.clavemodulo;

create or replace function spspermisomodulo(p_usuario text, p_clave text) returns setof vpermisomodulo
language sql stable as $$
  select * from vpermisomodulo p where p.usuarioid = p_usuario and p.clavemodulo = p_clave::char(10);
$$;

create or replace function spspermisosmodulos(p_id bigint) returns setof vpermisomodulo
language sql stable as $$
  select * from vpermisomodulo p where p.permisomoduloid = p_id;
$$;

-- Every permission row of one user, in module order.
create or replace function spspermisosmodulos(p_usuario text) returns setof vpermisomodulo
language sql stable as $$
  select * from vpermisomodulo p where p.usuarioid = p_usuario order by p.clavemodulo;
$$;

-- Grants or denies a module to a user; a second grant of the same module
-- changes the existing row. Answers the row's id.
create or replace function spipermisomodulo(p_clave text, p_usuario text, p_marca text)
returns integer language plpgsql as $$
declare
  id integer;
begin
  perform exigemodulo('0206');
  perform exigeusuariodelsistema(p_usuario);
  perform exigeadministrable(p_usuario);
  perform exigefila(exists (select 1 from modulo where clavemodulo = p_clave::char(10)),
                    'el modulo', p_clave);
  perform exigemoduloquetiene(p_clave, p_marca);
  insert into permisomodulo (clavemodulo, usuarioid, permiso)
  values (p_clave, p_usuario, p_marca)
  on conflict (usuarioid, clavemodulo) do update set permiso = excluded.permiso
  returning permisomoduloid into id;
  return id;
end;
$$;

create or replace function spupermisomodulo(p_id bigint, p_clave text, p_usuario text, p_marca text)
returns void language plpgsql as $$
begin
  perform exigemodulo('0206');
  perform exigeusuariodelsistema(p_usuario);
  perform exigeusuariodelsistema((select usuarioid from permisomodulo where permisomoduloid = p_id));
  perform exigeadministrable(p_usuario);
  perform exigeadministrable((select usuarioid from permisomodulo where permisomoduloid = p_id));
  perform exigemoduloquetiene(p_clave, p_marca);
  update permisomodulo
     set clavemodulo = p_clave, usuarioid = p_usuario, permiso = p_marca
   where permisomoduloid = p_id;
  perform exigefila(found, 'el permiso', p_id::text);
end;
$$;

create or replace function spdpermisosmodulos(p_id bigint) returns void
language plpgsql as $$
begin
  perform exigemodulo('0206');
  perform exigeusuariodelsistema((select usuarioid from permisomodulo where permisomoduloid = p_id));
  perform exigeadministrable((select usuarioid from permisomodulo where permisomoduloid = p_id));
  delete from permisomodulo where permisomoduloid = p_id;
  perform exigefila(found, 'el permiso', p_id::text);
end;
$$;

-- Per-user parameters ----------------------------------------------------

create or replace function spsparametro(p_usuario text)
returns table (parametroid integer, usuarioid varchar(20), serieuser varchar(2),
               cuentacaja varchar(24), impresoracaja varchar(50), impresorareporte varchar(50),
               reporteslaser integer, clavesocioint varchar(15))
language sql stable as $$
  select parametroid, usuarioid, serieuser, cuentacaja, impresoracaja, impresorareporte,
         reporteslaser, clavesocioint
    from parametros where usuarioid = p_usuario;
$$;

create or replace function spiparametro(p_usuario text, p_serie text, p_cuenta text, p_impcaja text,
                                        p_impreporte text, p_laser integer, p_clavesocio text)
returns integer language plpgsql as $$
declare
  id integer;
begin
  perform exigemodulo('0206');
  perform exigeusuariodelsistema(p_usuario);
  perform exigeadministrable(p_usuario);
  insert into parametros (usuarioid, serieuser, cuentacaja, impresoracaja, impresorareporte,
                          reporteslaser, clavesocioint)
  values (p_usuario, p_serie, p_cuenta, p_impcaja, p_impreporte, p_laser, p_clavesocio)
  returning parametroid into id;
  return id;
exception
  when unique_violation then
    perform yaexiste('el parametro del usuario', p_usuario);
end;
$$;

-- A user found without parameters gets them on the first update.
create or replace function spuparametro(p_usuario text, p_serie text, p_cuenta text, p_impcaja text,
                                        p_impreporte text, p_laser integer, p_clavesocio text)
returns void language sql as $$
  select exigemodulo('0206');
  select exigeusuariodelsistema(p_usuario);
  select exigeadministrable(p_usuario);
  insert into parametros (usuarioid, serieuser, cuentacaja, impresoracaja, impresorareporte,
                          reporteslaser, clavesocioint)
  values (p_usuario, p_serie, p_cuenta, p_impcaja, p_impreporte, p_laser, p_clavesocio)
  on conflict (usuarioid) do update
     set serieuser = excluded.serieuser, cuentacaja = excluded.cuentacaja,
         impresoracaja = excluded.impresoracaja, impresorareporte = excluded.impresorareporte,
         reporteslaser = excluded.reporteslaser, clavesocioint = excluded.clavesocioint;
$$;

create or replace function spdparametro(p_usuario text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0206');
  perform exigeusuariodelsistema(p_usuario);
  perform exigeadministrable(p_usuario);
  delete from parametros where usuarioid = p_usuario;
  perform exigefila(found, 'el parametro del usuario', p_usuario);
end;
$$;

-- The user who numbers receipts with a series (the first by login when a
-- series is shared); empty when nobody does.
create or replace function nombreusuario(p_serie text) returns text
language sql stable as $$
  select coalesce((select usuarioid from parametros where serieuser = p_serie
                    order by usuarioid limit 1), '');
$$;

-- User types -------------------------------------------------------------

-- Keys arrive blank-padded and are compared as char(3); two blanks alone
-- ask for every type.
create or replace function spstipousuario(p_clave text)
returns table (tipousuarioid char(3), descripciontipousuario varchar(20))
language sql stable as $$
  select t.tipousuarioid, t.descripciontipousuario from tipousuario t
   where p_clave = '  ' or t.tipousuarioid = p_clave::char(3)
   order by t.tipousuarioid;
$$;

create or replace function spitipousuario(p_clave text, p_descripcion text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0216');
  perform exigeclave(p_clave);
  insert into tipousuario (tipousuarioid, descripciontipousuario) values (p_clave, p_descripcion);
exception when unique_violation then
  perform yaexiste('el tipo de usuario', rtrim(p_clave));
end;
$$;

create or replace function sputipousuario(p_clave text, p_descripcion text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0216');
  update tipousuario set descripciontipousuario = p_descripcion where tipousuarioid = p_clave::char(3);
  perform exigefila(found, 'el tipo de usuario', rtrim(p_clave));
end;
$$;

create or replace function spdtipousuario(p_clave text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0216');
  delete from tipousuario where tipousuarioid = p_clave::char(3);
  perform exigefila(found, 'el tipo de usuario', rtrim(p_clave));
exception when foreign_key_violation then
  raise exception 'El tipo de usuario % tiene usuarios: no se puede borrar', rtrim(p_clave);
end;
$$;

-- Users ------------------------------------------------------------------

-- Rows are (usuarioid, tipousuarioid, usu_usuarioid, contrasenia, email,
-- dicola, obsusuario, sujetoid); two blanks alone ask for every user. The
-- password column is always empty: passwords are the roles' own.
create or replace function spsusuario(p_login text)
returns table (usuarioid varchar(20), tipousuarioid char(3), usu_usuarioid varchar(20),
               contrasenia varchar(13), email varchar(30), dicola varchar(10),
               obsusuario varchar(255), sujetoid bigint)
language sql stable as $$
  select u.usuarioid, u.tipousuarioid, u.usu_usuarioid, ''::varchar(13), u.email, u.dicola,
         u.obsusuario, u.sujetoid
    from usuario u
   where p_login = '  ' or u.usuarioid = p_login
   order by u.usuarioid;
$$;

-- What an insert and an update both ask of a user, in Spanish: a type and a
-- person that exist, and a boss that exists and is someone else.
create or replace function revisausuario(p_login text, p_tipo text, p_jefe text, p_persona bigint)
returns void language plpgsql stable as $$
begin
  if btrim(coalesce(p_login, '')) = '' then
    raise exception 'No se especifico la clave del usuario';
  end if;
  perform exigeusuariodelsistema(p_login);
  perform exigefila(exists (select 1 from tipousuario where tipousuarioid = p_tipo::char(3)), 'el tipo de usuario',
                    coalesce(rtrim(p_tipo), ''));
  if p_jefe = p_login then
    raise exception 'El usuario no puede depender de El mismo';
  end if;
  perform exigefila(p_jefe is null or exists (select 1 from usuario where usuarioid = p_jefe),
                    'el usuario', p_jefe);
  perform exigefila(exists (select 1 from sujeto where sujetoid = p_persona), 'la persona', p_persona::text);
end;
$$;

-- A boss given as NULL or blank is no boss. The password argument is
-- accepted and not stored (see spsusuario).
create or replace function spiusuario(p_login text, p_tipo text, p_jefe text, p_clave text, p_correo text,
                                      p_cola text, p_observaciones text, p_persona bigint)
returns void language plpgsql as $$
declare
  superior text := nullif(btrim(p_jefe), '');
begin
  perform exigemodulo('0206');
  perform revisausuario(p_login, p_tipo, superior, p_persona);
  insert into usuario (usuarioid, tipousuarioid, usu_usuarioid, email, dicola, obsusuario, sujetoid)
  values (p_login, p_tipo, superior, p_correo, p_cola, p_observaciones, p_persona);
exception when unique_violation then
  perform yaexiste('el usuario', p_login);
end;
$$;

create or replace function spuusuario(p_login text, p_tipo text, p_jefe text, p_clave text, p_correo text,
                                      p_cola text, p_observaciones text, p_persona bigint)
returns void language plpgsql as $$
declare
  superior text := nullif(btrim(p_jefe), '');
begin
  perform exigemodulo('0206');
  perform revisausuario(p_login, p_tipo, superior, p_persona);
  update usuario
     set tipousuarioid = p_tipo, usu_usuarioid = superior, email = p_correo, dicola = p_cola,
         obsusuario = p_observaciones, sujetoid = p_persona
   where usuarioid = p_login;
  perform exigefila(found, 'el usuario', p_login);
end;
$$;

-- The user's permissions and parameters go with the user, so a login given
-- to someone later starts with nothing; the person stays (it may be a
-- member too) and the users who had this one as boss are left without one.
-- A user whom the branch's history names (columnasdeusuario: voucher log,
-- applications, receipts, cancellations, collection work...) is not deleted
-- at all, so the books keep who did what. The database role goes with the
-- last branch that lists the user: it can no longer connect and loses the
-- application's groups, so a session still open reads nothing more.
create or replace function spdusuario(p_login text) returns void
language plpgsql as $$
declare
  esquema name := (select n.nspname from pg_class c join pg_namespace n on n.oid = c.relnamespace
                    where c.oid = 'usuario'::regclass);
  columna record;
  usado boolean;
  enotra boolean := false;
  otra name;
  grupo name;
begin
  perform exigemodulo('0206');
  perform exigeusuariodelsistema(p_login);
  perform exigeadministrable(p_login);
  perform 1 from usuario where usuarioid = p_login;
  perform exigefila(found, 'el usuario', p_login);
  for columna in select * from columnasdeusuario(esquema) loop
    execute format('select exists (select 1 from %I.%I where %I = $1)', esquema, columna.tabla, columna.campo)
      into usado using p_login;
    if usado then
      raise exception 'No se puede borrar el usuario %: tiene registros a su nombre en %', p_login, columna.tabla;
    end if;
  end loop;
  delete from permisomodulo where usuarioid = p_login;
  delete from parametros where usuarioid = p_login;
  delete from usuario where usuarioid = p_login;
  for otra in select c.relnamespace::regnamespace::name from pg_class c
               where c.relname = 'usuario' and c.relkind = 'r' and c.relnamespace::regnamespace::name <> esquema
                 and c.relnamespace::regnamespace::name in (select s.esquema from public.sucursales s) loop
    execute format('select exists (select 1 from %I.usuario where usuarioid = $1)', otra) into usado using p_login;
    enotra := enotra or usado;
  end loop;
  if not enotra and exists (select 1 from pg_roles r where r.rolname = p_login and not r.rolsuper) then
    execute format('alter role %I nologin', p_login);
    for grupo in select g.rolname from pg_auth_members m join pg_roles g on g.oid = m.roleid
                  join pg_roles u on u.oid = m.member where u.rolname = p_login loop
      execute format('revoke %I from %I', grupo, p_login);
    end loop;
  end if;
end;
$$;

-- The columns of a branch that name a user by login: any ending in
-- "usuarioid" and the cancelling user, the one who did a collection step
-- and the session of a log, outside the user's own tables.
create or replace function columnasdeusuario(p_esquema name) returns table (tabla name, campo name)
language sql stable as $$
  select c.relname, a.attname
    from pg_attribute a
    join pg_class c on c.oid = a.attrelid
    join pg_namespace n on n.oid = c.relnamespace
   where n.nspname = p_esquema and c.relkind in ('r', 'p') and a.attnum > 0 and not a.attisdropped
     and (a.attname like '%usuarioid' or a.attname in ('usuariocancela', 'realiza', 'sesion'))
     and c.relname not in ('usuario', 'permisomodulo', 'parametros')
   order by c.relname, a.attname;
$$;

-- Branch directory -------------------------------------------------------

-- Where the branch that holds a member keeps its data: the branch is the
-- first four characters of the member key.
create or replace function buscasucursal(p_clavesocio text)
returns table (servidor varchar(40), basedatos varchar(20), esquema varchar(20))
language sql stable as $$
  select servidor, basedatos, esquema from public.sucursales where sucid = left(p_clavesocio, 4);
$$;

-- The branch at a position of the branch lists (0 = first).
create or replace function buscasucursalid(p_posicion integer)
returns table (servidor varchar(40), basedatos varchar(20), esquema varchar(20))
language sql stable as $$
  select servidor, basedatos, esquema from public.sucursales s where s.posicion = p_posicion;
$$;

-- The same, for a workstation that reaches the servers at its own address:
-- a branch kept on the login's server (no server of its own in the
-- directory) is reached at the host the workstation logged in with.
create or replace function buscasucursalid(p_posicion integer, p_host text)
returns table (servidor varchar(40), basedatos varchar(20), esquema varchar(20))
language sql stable as $$
  select coalesce(nullif(s.servidor, ''), p_host)::varchar(40), s.basedatos, s.esquema
    from public.sucursales s where s.posicion = p_posicion;
$$;

-- The member key read from a card's magnetic track: after the leading "%"
-- and the track's format letter, the digits up to the first separator.
create or replace function clavelector(p_pista text) returns table (clavesocio varchar(15))
language sql immutable as $$
  select substring(p_pista from '^%[A-Za-z]?([0-9]{1,15})')::varchar(15);
$$;

-- Company parameters ------------------------------------------------------

-- Adds the company row with the values its record holds; the accrual date
-- arrives as text. Returns the row's id.
create or replace function spiempresa(
  p_empresaid integer, p_domicilioid integer, p_cuentaid text, p_nombrecaja text, p_rfccaja text, p_sucid text,
  p_historial text, p_interesminimo numeric, p_formatocuenta text, p_aplicareciprocidad text, p_gerente text,
  p_presidenteadmon text, p_contador text, p_direccioncaja text, p_contadorsucursal text,
  p_niveloperaciones text, p_lineasiniciales integer, p_iniciadevengamiento text, p_generasocio text,
  p_calculaisrinversion integer, p_inversionexenta numeric, p_porcentajeisrinversion numeric,
  p_ccpresidente text, p_ccvicepresidente text, p_ccoficial text, p_ccanalista text, p_ccsecretario text,
  p_bonificaenpagopuntual integer, p_porcentajebonifica numeric, p_preguntaperiodo integer, p_sabana integer,
  p_iva numeric, p_reciboconquery integer, p_altasucursales integer, p_cobrardiainicial integer,
  p_diasanualesprestamo integer, p_diasanualesinversion integer, p_diasanualesmov integer)
returns integer language plpgsql as $$
begin
  perform exigemodulo('0103');
  perform exigecabefila('empresa', jsonb_build_object(
    'cuentaid', p_cuentaid, 'nombrecaja', p_nombrecaja, 'rfccaja', p_rfccaja, 'sucid', p_sucid,
    'historial', p_historial, 'interesminimo', p_interesminimo, 'formatocuenta', p_formatocuenta,
    'aplicareciprocidad', p_aplicareciprocidad, 'gerente', p_gerente, 'presidenteadmon', p_presidenteadmon,
    'contador', p_contador, 'direccioncaja', p_direccioncaja, 'contadorsucursal', p_contadorsucursal,
    'niveloperaciones', p_niveloperaciones, 'generasocio', p_generasocio, 'inversionexenta', p_inversionexenta,
    'porcentajeisrinversion', p_porcentajeisrinversion, 'ccpresidente', p_ccpresidente,
    'ccvicepresidente', p_ccvicepresidente, 'ccoficial', p_ccoficial, 'ccanalista', p_ccanalista,
    'ccsecretario', p_ccsecretario, 'porcentajebonifica', p_porcentajebonifica, 'iva', p_iva));
  insert into empresa (empresaid, domicilioid, cuentaid, nombrecaja, rfccaja, sucid, historial,
                       interesminimo, formatocuenta, aplicareciprocidad, gerente, presidenteadmon, contador,
                       direccioncaja, contadorsucursal, niveloperaciones, lineasiniciales,
                       iniciadevengamiento, generasocio, calculaisrinversion, inversionexenta,
                       porcentajeisrinversion, ccpresidente, ccvicepresidente, ccoficial, ccanalista,
                       ccsecretario, bonificaenpagopuntual, porcentajebonifica, preguntaperiodo, sabana, iva,
                       reciboconquery, altasucursales, cobrardiainicial, diasanualesprestamo,
                       diasanualesinversion, diasanualesmov)
  values (p_empresaid, p_domicilioid, p_cuentaid, p_nombrecaja, p_rfccaja, p_sucid, p_historial, p_interesminimo,
          p_formatocuenta, p_aplicareciprocidad, p_gerente, p_presidenteadmon, p_contador, p_direccioncaja,
          p_contadorsucursal, p_niveloperaciones, p_lineasiniciales, public.textoafecha(p_iniciadevengamiento),
          p_generasocio, p_calculaisrinversion, p_inversionexenta, p_porcentajeisrinversion, p_ccpresidente,
          p_ccvicepresidente, p_ccoficial, p_ccanalista, p_ccsecretario, p_bonificaenpagopuntual,
          p_porcentajebonifica, p_preguntaperiodo, p_sabana, p_iva, p_reciboconquery, p_altasucursales,
          p_cobrardiainicial, p_diasanualesprestamo, p_diasanualesinversion, p_diasanualesmov);
  return p_empresaid;
exception when unique_violation then
  perform yaexiste('la empresa', p_empresaid::text);
end;
$$;

create or replace function spdempresa(p_empresaid integer) returns integer
language plpgsql as $$
begin
  perform exigemodulo('0103');
  delete from empresa where empresaid = p_empresaid;
  perform exigefila(found, 'la empresa', p_empresaid::text);
  return p_empresaid;
end;
$$;

-- The database account of a user the administration client has just added:
-- a login role of the user's own name, member of the application group and
-- of the group asked, which may only be the company's default group or the
-- application group itself. It gets no password here: none travels in a
-- statement; whoever runs the server's roles gives it one. Only a login that
-- is already a user of this branch, and not yet a role, gets an account.
create or replace function creausuario(p_login text, p_grupo text) returns void
language plpgsql as $$
declare
  grupo text := btrim(p_grupo);
begin
  perform exigemodulo('0206');
  perform exigefila(exists (select 1 from usuario where usuarioid = p_login), 'el usuario', p_login);
  -- Only a plain group: never one of the server's predefined roles, nor a
  -- role that logs in or can do everything.
  if (grupo is distinct from 'usuarios'
      and grupo is distinct from (select btrim(pggrupodefault) from empresa order by empresaid limit 1))
     or grupo like 'pg\_%'
     or not exists (select 1 from pg_roles where rolname = grupo and not rolcanlogin and not rolsuper) then
    raise exception 'El grupo % no es un grupo de usuarios del sistema', coalesce(p_grupo, '');
  end if;
  if exists (select 1 from pg_roles where rolname = p_login) then
    raise exception 'Ya existe una cuenta de base de datos con el nombre %', p_login;
  end if;
  execute format('create role %I login in role usuarios', p_login);
  if grupo <> 'usuarios' then
    execute format('grant %I to %I', grupo, p_login);
  end if;
end;
$$;
\ir congelados.sql
\ir claves.sql
