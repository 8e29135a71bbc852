-- The branch directory: where each branch keeps its members. A member key
-- starts with the branch's four-character id.
create table if not exists sucursales (
  sucid      char(4)     primary key,
  nombre     varchar(80) not null,
  servidor   varchar(40) not null default 'localhost',
  basedatos  varchar(20) not null,
  esquema    varchar(20) not null,
  posicion   integer     not null unique
);
grant select on sucursales to usuarios;

-- Failed password checks through login(), per user who asked: failures of
-- the user's own password (fallos) and guesses at other names (ajenos) lock
-- the one who made them when they reach the attempts the login dialog
-- allows; a lock (bloqueado, set here or by the login dialog through
-- bloqueacuenta) lasts minutosbloqueo(). Only the login functions read or
-- write it.
create table if not exists intentoslogin (
  usuario  text         primary key,
  fallos   integer      not null default 0,
  ultimo   timestamptz  not null default now()
);
alter table intentoslogin add column if not exists ajenos integer not null default 0;
alter table intentoslogin add column if not exists bloqueado timestamptz;

-- The privilege model as db/install last loaded it from every area's
-- privilegios.txt: per table the rights of the application group, per
-- function its class (and the modules a writing function demands).
create table if not exists privilegios (
  objeto    text  not null check (objeto in ('tabla', 'funcion')),
  nombre    text  not null,
  derechos  text  not null,
  area      text  not null,
  primary key (objeto, nombre)
);

-- How consolidation reaches each branch of the directory: one row per
-- branch (its sucid as a number). A branch on another server or database is
-- read through postgres_fdw: a foreign server and its user mapping, with
-- the branch schema's tables imported into `esquemaimportado`; the
-- password lives only in the user mapping. A branch read in this database
-- has no imported schema. Only a row marked vigente 'S' takes its branch
-- into consolidation.
create table if not exists consolida (
  sucursalid        integer      primary key,
  host              varchar(40)  not null,
  basedatos         varchar(20)  not null,
  esquema           varchar(20)  not null,
  usuariodb         varchar(20)  not null,
  vigente           varchar(1)   not null,
  esquemaimportado  name
);

-- The foreign-data wrapper lives in a schema of its own, which no
-- application user reaches: only the consolidation functions, running as
-- their owner, create servers and mappings with it.
create schema if not exists enlaces;
revoke all on schema enlaces from public;
create extension if not exists postgres_fdw with schema enlaces;

-- What db/install last installed into this database: the digest of db/
-- (db/huella) and when. Scripts compare it with their own db/ to install
-- only when it differs.
create table if not exists instalacion (
  huella     text         not null,
  instalada  timestamptz  not null default now()
);
