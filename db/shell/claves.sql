-- What the administration client does to let a user in: the password's
-- verifier and validity, and the end of a lock.
--   fijaclaveusuario(text, text, text)  sets a user's password and the last day it is valid
--   desbloqueausuario(text)             ends a user's lock now

-- Who may be given a password or let in: a user of this branch with a
-- database account, whom the administrator may administer.
create or replace function exigecuentadeusuario(p_login text) returns void
language plpgsql stable as $$
begin
  perform exigeusuariodelsistema(p_login);
  perform exigeadministrable(p_login);
  perform exigefila(exists (select 1 from usuario where usuarioid = p_login), 'el usuario', p_login);
  if not exists (select 1 from pg_catalog.pg_roles where rolname = p_login and rolcanlogin) then
    raise exception 'El usuario % no tiene cuenta de base de datos', p_login;
  end if;
end;
$$;

-- Rule: a password reaches the server only as the SCRAM-SHA-256 verifier
-- the workstation made of it (libpq's PQencryptPasswordConn), never as the
-- password, with the last day it is valid (today or later): the account
-- opens until the last second of that day. Answers that day.
create or replace function fijaclaveusuario(p_login text, p_verificador text, p_vigencia text) returns date
language plpgsql as $$
declare
  vigencia date;
begin
  perform exigemodulo('0206');
  perform exigecuentadeusuario(p_login);
  if coalesce(p_verificador, '')
     !~ '^SCRAM-SHA-256\$[0-9]+:[A-Za-z0-9+/=]+\$[A-Za-z0-9+/=]+:[A-Za-z0-9+/=]+$' then
    raise exception 'El password debe llegar cifrado por el programa: no se guardo';
  end if;
  vigencia := textoafecha(p_vigencia);
  if vigencia is null or vigencia < current_date then
    raise exception 'La vigencia del password debe ser una fecha de hoy en adelante';
  end if;
  execute format('alter role %I password %L valid until %L', p_login, p_verificador,
                 to_char(vigencia, 'YYYY-MM-DD') || ' 23:59:59');
  return vigencia;
end;
$$;

-- Rule: an administrator ends a user's lock at once: the lock counts as
-- ended now and its failures start over, so the lock role may not lock the
-- user again before a lock's length has passed (bloqueacuenta), while the
-- user's own failures through login() still do. True when a lock held.
create or replace function desbloqueausuario(p_login text) returns boolean
language plpgsql as $$
declare
  bloqueado constant boolean := bloqueadohasta(p_login) is not null;
begin
  perform exigemodulo('0206');
  perform exigecuentadeusuario(p_login);
  if bloqueado then
    update public.intentoslogin
       set bloqueado = now() - minutosbloqueo() * interval '1 minute', fallos = 0, ajenos = 0
     where usuario = p_login;
  end if;
  return bloqueado;
end;
$$;
