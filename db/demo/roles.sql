-- The demo's users and branch directory, loaded once per database (roles
-- are cluster-wide). Loading again restores the demo passwords, unlocks the
-- users and moves their password expiry a year ahead.
-- psql variable: basedatos, the database the branches live in.

select not exists (select 1 from pg_roles where rolname = 'gerente') as falta_gerente \gset
\if :falta_gerente
  create role gerente;
\endif
select not exists (select 1 from pg_roles where rolname = 'cajero') as falta_cajero \gset
\if :falta_cajero
  create role cajero;
\endif
select not exists (select 1 from pg_roles where rolname = 'supervisor') as falta_supervisor \gset
\if :falta_supervisor
  create role supervisor;
\endif

select to_char(current_date + 365, 'YYYY-MM-DD') as vigencia \gset
alter role gerente with login password 'gerente2025' valid until :'vigencia';
alter role cajero with login password 'cajero2025' valid until :'vigencia';
alter role supervisor with login password 'supervisor2025' valid until :'vigencia';
grant usuarios to gerente, cajero, supervisor;
delete from public.intentoslogin where usuario in ('gerente', 'cajero', 'supervisor');

-- Both branches live in the demo's database, on the server the workstation
-- logs in to (no server of their own).
insert into public.sucursales (sucid, nombre, servidor, basedatos, esquema, posicion) values
  ('0001', 'Centro', '', :'basedatos', 'centro', 0),
  ('0002', 'Norte',  '', :'basedatos', 'norte',  1)
on conflict (sucid) do update
  set nombre = excluded.nombre, servidor = excluded.servidor, basedatos = excluded.basedatos,
      esquema = excluded.esquema, posicion = excluded.posicion;

-- Consolidation reads both branches in this database: no foreign server.
insert into public.consolida (sucursalid, host, basedatos, esquema, usuariodb, vigente) values
  (1, 'localhost', :'basedatos', 'centro', 'consolida', 'S'),
  (2, 'localhost', :'basedatos', 'norte',  'consolida', 'S')
on conflict (sucursalid) do update
  set host = excluded.host, basedatos = excluded.basedatos, esquema = excluded.esquema,
      usuariodb = excluded.usuariodb, vigente = excluded.vigente;
