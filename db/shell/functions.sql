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

-- HMAC-SHA-256 (RFC 2104) from the server's own sha256: the key padded to
-- the 64-byte block and mixed with the inner (54) or outer (92) byte.
create or replace function hmacrelleno(clave bytea, relleno integer) returns bytea
language plpgsql immutable strict as $$
declare
  k bytea := case when length(clave) > 64 then sha256(clave) else clave end;
  mezcla bytea;
begin
  k := k || decode(repeat('00', 64 - length(k)), 'hex');
  mezcla := k;
  for i in 0..63 loop
    mezcla := set_byte(mezcla, i, get_byte(k, i) # relleno);
  end loop;
  return mezcla;
end;
$$;

create or replace function hmacsha256(clave bytea, mensaje bytea) returns bytea
language sql immutable strict as $$
  select sha256(hmacrelleno(clave, 92) || sha256(hmacrelleno(clave, 54) || mensaje));
$$;

-- PBKDF2 with HMAC-SHA-256 (RFC 8018), one 32-byte block: what SCRAM calls
-- the salted password. The pads are mixed once; each round only hashes.
create or replace function pbkdf2sha256(clave bytea, sal bytea, iteraciones integer) returns bytea
language plpgsql immutable strict as $$
declare
  interior bytea := hmacrelleno(clave, 54);
  exterior bytea := hmacrelleno(clave, 92);
  u bytea := sha256(exterior || sha256(interior || sal || '\x00000001'::bytea));
  suma bit(256) := ('x' || encode(u, 'hex'))::bit(256);
  hex text := '';
begin
  for i in 2..iteraciones loop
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
-- Guessing is bounded: each failure is counted for the name asked and the
-- name is locked (bloqueacuenta) at the fifth in a row, as the login
-- dialog does. So that a
-- caller cannot undo the count, login runs only as its own statement,
-- select login('...','...'), outside any transaction block. A name that
-- does not exist costs the same hashing as one that does.
create or replace function login(usuario text, clave text) returns integer
language plpgsql security definer as $$
declare
  verificador text;
  scram text[];
  preparada text := clave;
  valido boolean;
  seguidos integer;
  permitidos constant integer := 5;
begin
  if current_query() !~* '^\s*select\s+([a-z_][a-z0-9_]*\.)?login\s*\(\s*(''([^'']|'''')*''|\$1)\s*,\s*(''([^'']|'''')*''|\$2)\s*\)\s*;?\s*$'
     or statement_timestamp() <> transaction_timestamp() then
    raise exception 'login se consulta sola: select login(''usuario'',''clave'');';
  end if;
  select a.rolpassword into verificador
    from pg_authid a
    join pg_auth_members m on m.member = a.oid
    join pg_roles g on g.oid = m.roleid
   where g.rolname = 'usuarios' and a.rolname = usuario and a.rolcanlogin and not a.rolsuper
     and (a.rolvaliduntil is null or a.rolvaliduntil > now());
  -- SCRAM-SHA-256$<iterations>:<salt>$<stored key>:<server key>
  scram := regexp_match(coalesce(verificador, ''), '^SCRAM-SHA-256\$(\d+):([^$]+)\$([^:]+):(.+)$');
  if verificador like 'md5%' then
    valido := verificador = 'md5' || md5(coalesce(clave, '') || usuario);
  else
    -- The server prepares a password with non-ASCII letters before hashing
    -- it (SASLprep): other spaces become a blank, joiners go, then NFKC.
    if clave ~ '[^\x01-\x7f]' then
      preparada := normalize(regexp_replace(regexp_replace(clave,
                     '[\u00a0\u1680\u2000-\u200b\u202f\u205f\u3000]', ' ', 'g'),
                     '[\u00ad\u034f\u1806\u180b-\u180d\u200c\u200d\u2060\ufe00-\ufe0f\ufeff]', '', 'g'), nfkc);
    end if;
    -- No verifier: the same work against one nobody can match.
    valido := coalesce(sha256(hmacsha256(pbkdf2sha256(convert_to(coalesce(preparada, ''), 'UTF8'),
                                                      decode(coalesce(scram[2], 'c2luIHVzdWFyaW8='), 'base64'),
                                                      coalesce(scram[1]::integer, 4096)),
                                         convert_to('Client Key', 'UTF8')))
                       = decode(scram[3], 'base64'), false)
              and clave is not null;
  end if;
  if valido then
    delete from public.intentoslogin i where i.usuario = login.usuario;
    return 1;
  end if;
  insert into public.intentoslogin as i (usuario, fallos, ultimo) values (login.usuario, 1, now())
  on conflict on constraint intentoslogin_pkey do update set fallos = i.fallos + 1, ultimo = now()
  returning i.fallos into seguidos;
  if seguidos >= permitidos then
    perform bloqueacuenta(usuario);
    update public.intentoslogin i set fallos = 0 where i.usuario = login.usuario;
  end if;
  return 0;
end;
$$;

-- Modules ----------------------------------------------------------------

-- Keys arrive blank-padded and are compared as char(10); two blanks alone
-- ask for every module.
create or replace function spsmodulo(clave text)
returns table (clavemodulo char(10), descripcionmodulo varchar(80))
language sql stable as $$
  select m.clavemodulo, m.descripcionmodulo from modulo m
   where clave = '  ' or m.clavemodulo = clave::char(10)
   order by m.clavemodulo;
$$;

create or replace function spimodulo(clave text, descripcion text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0215');
  perform exigeclave(clave);
  insert into modulo (clavemodulo, descripcionmodulo) values (clave, descripcion);
exception when unique_violation then
  raise exception 'Ya existe el modulo %', rtrim(clave);
end;
$$;

create or replace function spumodulo(clave text, descripcion text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0215');
  update modulo set descripcionmodulo = descripcion where clavemodulo = clave::char(10);
  if not found then
    raise exception 'No existe el modulo %', rtrim(clave);
  end if;
end;
$$;

-- A module that no longer exists takes its permission rows with it.
create or replace function spdmodulo(clave text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0215');
  delete from permisomodulo where clavemodulo = clave::char(10);
  delete from modulo where clavemodulo = clave::char(10);
  if not found then
    raise exception 'No existe el modulo %', rtrim(clave);
  end if;
end;
$$;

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
  perform exigemodulo('0206');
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
  perform exigemodulo('0206');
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
  select exigemodulo('0206');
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
  perform exigemodulo('0206');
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
  select exigemodulo('0206');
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
  select exigemodulo('0206');
  delete from parametros where usuarioid = usuario;
$$;

-- The user who numbers receipts with a series (the first by login when a
-- series is shared); empty when nobody does.
create or replace function nombreusuario(serie text) returns text
language sql stable as $$
  select coalesce((select usuarioid from parametros where serieuser = serie
                    order by usuarioid limit 1), '');
$$;

-- User types -------------------------------------------------------------

-- Keys arrive blank-padded and are compared as char(3); two blanks alone
-- ask for every type.
create or replace function spstipousuario(clave text)
returns table (tipousuarioid char(3), descripciontipousuario varchar(20))
language sql stable as $$
  select t.tipousuarioid, t.descripciontipousuario from tipousuario t
   where clave = '  ' or t.tipousuarioid = clave::char(3)
   order by t.tipousuarioid;
$$;

create or replace function spitipousuario(clave text, descripcion text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0216');
  perform exigeclave(clave);
  insert into tipousuario (tipousuarioid, descripciontipousuario) values (clave, descripcion);
exception when unique_violation then
  raise exception 'Ya existe el tipo de usuario %', rtrim(clave);
end;
$$;

create or replace function sputipousuario(clave text, descripcion text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0216');
  update tipousuario set descripciontipousuario = descripcion where tipousuarioid = clave::char(3);
  if not found then
    raise exception 'No existe el tipo de usuario %', rtrim(clave);
  end if;
end;
$$;

create or replace function spdtipousuario(clave text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0216');
  delete from tipousuario where tipousuarioid = clave::char(3);
  if not found then
    raise exception 'No existe el tipo de usuario %', rtrim(clave);
  end if;
exception when foreign_key_violation then
  raise exception 'El tipo de usuario % tiene usuarios: no se puede borrar', rtrim(clave);
end;
$$;

-- Users ------------------------------------------------------------------

-- Rows are (usuarioid, tipousuarioid, usu_usuarioid, contrasenia, email,
-- dicola, obsusuario, sujetoid); two blanks alone ask for every user. The
-- password column is always empty: passwords are the roles' own.
create or replace function spsusuario(login text)
returns table (usuarioid varchar(20), tipousuarioid char(3), usu_usuarioid varchar(20),
               contrasenia varchar(13), email varchar(30), dicola varchar(10),
               obsusuario varchar(255), sujetoid bigint)
language sql stable as $$
  select u.usuarioid, u.tipousuarioid, u.usu_usuarioid, ''::varchar(13), u.email, u.dicola,
         u.obsusuario, u.sujetoid
    from usuario u
   where login = '  ' or u.usuarioid = login
   order by u.usuarioid;
$$;

-- What an insert and an update both ask of a user, in Spanish: a type and a
-- person that exist, and a boss that exists and is someone else.
create or replace function revisausuario(login text, tipo text, jefe text, persona bigint)
returns void language plpgsql stable as $$
begin
  if btrim(coalesce(login, '')) = '' then
    raise exception 'No se especifico la clave del usuario';
  end if;
  if not exists (select 1 from tipousuario where tipousuarioid = tipo::char(3)) then
    raise exception 'No existe el tipo de usuario %', coalesce(rtrim(tipo), '');
  end if;
  if jefe = login then
    raise exception 'El usuario no puede depender de El mismo';
  end if;
  if jefe is not null and not exists (select 1 from usuario where usuarioid = jefe) then
    raise exception 'No existe el usuario %', jefe;
  end if;
  if not exists (select 1 from sujeto where sujetoid = persona) then
    raise exception 'No existe la persona %', persona;
  end if;
end;
$$;

-- A boss given as NULL or blank is no boss. The password argument is
-- accepted and not stored (see spsusuario).
create or replace function spiusuario(login text, tipo text, jefe text, clave text, correo text, cola text,
                                      observaciones text, persona bigint)
returns void language plpgsql as $$
declare
  superior text := nullif(btrim(jefe), '');
begin
  perform exigemodulo('0206');
  perform revisausuario(login, tipo, superior, persona);
  insert into usuario (usuarioid, tipousuarioid, usu_usuarioid, email, dicola, obsusuario, sujetoid)
  values (login, tipo, superior, correo, cola, observaciones, persona);
exception when unique_violation then
  raise exception 'Ya existe el usuario %', login;
end;
$$;

create or replace function spuusuario(login text, tipo text, jefe text, clave text, correo text, cola text,
                                      observaciones text, persona bigint)
returns void language plpgsql as $$
declare
  superior text := nullif(btrim(jefe), '');
begin
  perform exigemodulo('0206');
  perform revisausuario(login, tipo, superior, persona);
  update usuario
     set tipousuarioid = tipo, usu_usuarioid = superior, email = correo, dicola = cola,
         obsusuario = observaciones, sujetoid = persona
   where usuarioid = login;
  if not found then
    raise exception 'No existe el usuario %', login;
  end if;
end;
$$;

-- The user's permissions and parameters go with the user, so a login given
-- to someone later starts with nothing; the person stays (it may be a
-- member too) and the users who had this one as boss are left without one.
-- A user whom the branch's history names (a column ending in "usuarioid"
-- outside the user's own tables: voucher log, applications, receipts...) is
-- not deleted at all, so the books keep who did what.
create or replace function spdusuario(login text) returns void
language plpgsql as $$
declare
  esquema name := (select n.nspname from pg_class c join pg_namespace n on n.oid = c.relnamespace
                    where c.oid = 'usuario'::regclass);
  columna record;
  usado boolean;
begin
  perform exigemodulo('0206');
  if not exists (select 1 from usuario where usuarioid = login) then
    raise exception 'No existe el usuario %', login;
  end if;
  for columna in
    select c.relname as tabla, a.attname as campo
      from pg_attribute a
      join pg_class c on c.oid = a.attrelid
      join pg_namespace n on n.oid = c.relnamespace
     where n.nspname = esquema and c.relkind in ('r', 'p') and a.attnum > 0 and not a.attisdropped
       and a.attname like '%usuarioid' and c.relname not in ('usuario', 'permisomodulo', 'parametros')
     order by c.relname, a.attname
  loop
    execute format('select exists (select 1 from %I.%I where %I = $1)', esquema, columna.tabla, columna.campo)
      into usado using login;
    if usado then
      raise exception 'No se puede borrar el usuario %: tiene registros a su nombre en %', login, columna.tabla;
    end if;
  end loop;
  delete from permisomodulo where usuarioid = login;
  delete from parametros where usuarioid = login;
  delete from usuario where usuarioid = login;
end;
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

-- Company parameters ------------------------------------------------------

-- Adds the company row with the values its record holds; the accrual date
-- arrives as text. Returns the row's id.
create or replace function spiempresa(
  pempresaid integer, pdomicilioid integer, pcuentaid text, pnombrecaja text, prfccaja text, psucid text,
  phistorial text, pinteresminimo numeric, pformatocuenta text, paplicareciprocidad text, pgerente text,
  ppresidenteadmon text, pcontador text, pdireccioncaja text, pcontadorsucursal text,
  pniveloperaciones text, plineasiniciales integer, piniciadevengamiento text, pgenerasocio text,
  pcalculaisrinversion integer, pinversionexenta numeric, pporcentajeisrinversion numeric,
  pccpresidente text, pccvicepresidente text, pccoficial text, pccanalista text, pccsecretario text,
  pbonificaenpagopuntual integer, pporcentajebonifica numeric, ppreguntaperiodo integer, psabana integer,
  piva numeric, preciboconquery integer, paltasucursales integer, pcobrardiainicial integer,
  pdiasanualesprestamo integer, pdiasanualesinversion integer, pdiasanualesmov integer)
returns integer language plpgsql as $$
begin
  perform exigemodulo('0103');
  if exists (select 1 from empresa where empresaid = pempresaid) then
    raise exception 'Ya existe la empresa %', pempresaid;
  end if;
  insert into empresa (empresaid, domicilioid, cuentaid, nombrecaja, rfccaja, sucid, historial,
                       interesminimo, formatocuenta, aplicareciprocidad, gerente, presidenteadmon, contador,
                       direccioncaja, contadorsucursal, niveloperaciones, lineasiniciales,
                       iniciadevengamiento, generasocio, calculaisrinversion, inversionexenta,
                       porcentajeisrinversion, ccpresidente, ccvicepresidente, ccoficial, ccanalista,
                       ccsecretario, bonificaenpagopuntual, porcentajebonifica, preguntaperiodo, sabana, iva,
                       reciboconquery, altasucursales, cobrardiainicial, diasanualesprestamo,
                       diasanualesinversion, diasanualesmov)
  values (pempresaid, pdomicilioid, pcuentaid, pnombrecaja, prfccaja, psucid, phistorial, pinteresminimo,
          pformatocuenta, paplicareciprocidad, pgerente, ppresidenteadmon, pcontador, pdireccioncaja,
          pcontadorsucursal, pniveloperaciones, plineasiniciales, public.textoafecha(piniciadevengamiento),
          pgenerasocio, pcalculaisrinversion, pinversionexenta, pporcentajeisrinversion, pccpresidente,
          pccvicepresidente, pccoficial, pccanalista, pccsecretario, pbonificaenpagopuntual,
          pporcentajebonifica, ppreguntaperiodo, psabana, piva, preciboconquery, paltasucursales,
          pcobrardiainicial, pdiasanualesprestamo, pdiasanualesinversion, pdiasanualesmov);
  return pempresaid;
end;
$$;

create or replace function spdempresa(pempresaid integer) returns integer
language plpgsql as $$
begin
  perform exigemodulo('0103');
  delete from empresa where empresaid = pempresaid;
  if not found then
    raise exception 'No existe la empresa %', pempresaid;
  end if;
  return pempresaid;
end;
$$;
