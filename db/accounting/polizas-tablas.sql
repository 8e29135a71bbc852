-- Journal vouchers. A voucher is identified by year, period, kind and series
-- plus its number; its lines post to postable accounts, one side each. The
-- balance rule (debits equal credits to the cent) is a deferred constraint
-- trigger, so no path can commit an unbalanced voucher. A cancelled voucher
-- keeps its number and lines and stops counting in balances.

create table if not exists polizas (
  polizaid             bigserial     primary key,
  referencia           bigint        not null default 0,
  serie                varchar(2)    not null,
  tipo                 varchar(2)    not null default '',
  numero_poliza        bigint        not null,
  ejercicio            integer       not null,
  periodo              integer       not null,
  identificacion       varchar(3)    not null default '',
  fecha                date          not null,
  tipo_poliza          char(1)       not null,
  clase_poliza         varchar(1)    not null default '',
  diario_agrupador     varchar(3)    not null default '',
  concepto_poliza      varchar(255)  not null default '',
  fecha_fin_aceptacion date,
  cancelada            boolean       not null default false,
  unique (ejercicio, periodo, tipo_poliza, serie, numero_poliza)
);

-- A header's series, number, year, period and kind are checked by its
-- trigger (revisaregistrapoliza), not by check constraints: the server read
-- and prepared their expressions again for every voucher stored.
alter table polizas drop constraint if exists polizas_serie_check,
  drop constraint if exists polizas_numero_poliza_check, drop constraint if exists polizas_ejercicio_check,
  drop constraint if exists polizas_periodo_check, drop constraint if exists polizas_tipo_poliza_check;

create table if not exists movipolizas (
  nummovimiento    bigserial     not null,
  referencia_pol   bigint        not null,
  cuentaid         char(24)      not null,
  referencia_mov   varchar(8)    not null default '',
  tipo_mov         varchar(3)    not null default '',
  debe             numeric(14,2) not null default 0,
  haber            numeric(14,2) not null default 0,
  diario_mov       varchar(3)    not null default '',
  identific_descr  varchar(1)    not null default '',
  descripcion      varchar(29)   not null default '',
  prestamoid       bigint,
  inversionid      bigint,
  primary key (referencia_pol, nummovimiento)
);
-- Lines are keyed by their voucher: the voucher's index is the key, and a
-- line costs one entry, not one for its id and another for its voucher.
-- Every path that knows a line knows its voucher and finds it through it;
-- a line's id is drawn from its sequence alone, so it stays unique, and
-- the few look-ups by the id alone (a line edited by hand) find it by
-- block range: ids grow with the table, and a line added at its end
-- writes no entry in a range not yet summarized. An install made before
-- keyed a line by its id and had the voucher's index beside it. The keys
-- of later areas that still hang on the old key (the cash lines' and the
-- investments' to their line) go first; each area adds again the ones it
-- keeps, as the investments' to their cash line (inversiones-tablas.sql),
-- which names both columns.
do $$
declare
  k record;
begin
  if (select cardinality(i.indkey::int2[]) from pg_catalog.pg_index i
       where i.indexrelid = 'movipolizas_pkey'::regclass) = 1 then
    for k in select c.conrelid::regclass as tabla, c.conname from pg_catalog.pg_constraint c
              where c.contype = 'f' and c.conindid = 'movipolizas_pkey'::regclass loop
      execute format('alter table %s drop constraint %I', k.tabla, k.conname);
    end loop;
    alter table movipolizas drop constraint movipolizas_pkey,
      add constraint movipolizas_pkey primary key (referencia_pol, nummovimiento);
  end if;
end;
$$;
drop index if exists movipolizas_poliza;
create index if not exists movipolizas_id on movipolizas using brin (nummovimiento)
  with (pages_per_range = 16, autosummarize = on);
-- Lines are read by their voucher, and a loan's debits by their loan; none
-- by its account alone: every voucher's lines name the same few accounts,
-- so such an index cost each line an entry (its WAL and a look-up in pages
-- every teller writes) to answer only the chart's guard, which deleting or
-- renaming an account runs and may read every line for.
drop index if exists movipolizas_cuenta;
-- A loan's lines are read without their voucher only for what its asset
-- was debited (sumaactivoprestamo): a payment's lines, all credits, take
-- no entry.
drop index if exists movipolizas_prestamo;
create index if not exists movipolizas_cargoprestamo on movipolizas (prestamoid)
  where prestamoid is not null and debe > 0;
-- A line's account is held by the line trigger and the chart's guard
-- (polizas.sql), not by a foreign key: the key's check locks the account's
-- row for every line, and every teller posts to the same few accounts, so
-- each line wrote a lock and most made a multixact on the chart's page.
alter table movipolizas drop constraint if exists movipolizas_cuentaid_fkey;
-- A line's voucher and a log row's are held by the triggers that write them
-- and by the guard that refuses deleting a voucher (polizas.sql), not by a
-- foreign key: its check looked up and locked the voucher once more for
-- every line posted.
alter table movipolizas drop constraint if exists movipolizas_referencia_pol_fkey;

-- The transaction that created a voucher: the lines it is created with are
-- part of its creation, any later change to them is logged.
alter table polizas add column if not exists transaccionalta xid8 not null default pg_current_xact_id();

-- Who created, changed or cancelled a voucher, written only by the server's
-- triggers (no application user writes it): "I" created, "U" header
-- changed, "C" cancelled, "A" line added, "M" line changed, "B" line
-- deleted (with the line's id). The time is the server's, `usuarioid` and
-- `sesion` the database role that made the change. Read as one log
-- (logpoliza, below): a voucher's creation is kept on its header, which
-- is written anyway, where a row of its own cost every voucher one more
-- record (the header's trigger, revisaregistrapoliza, fills it in); every
-- later change is a row of cambiospoliza. Each voucher created and each
-- change has its voucher's balance checked at commit (verificacuadre,
-- polizas.sql).
alter table polizas add column if not exists altafecha timestamptz,
  add column if not exists altausuario varchar(63), add column if not exists altasesion varchar(63);
-- An install made before kept the creation as a row of the log, which was
-- a table of its own under the log's name: its rows of creation move onto
-- their headers (as they were, no trigger of the headers run) and the rest
-- become the changes.
do $$
begin
  if (select c.relkind from pg_catalog.pg_class c where c.oid = to_regclass('logpoliza')) = 'r' then
    alter table logpoliza add column if not exists nummovimiento bigint;
    alter table logpoliza drop constraint if exists logpoliza_polizaid_fkey;
    alter table logpoliza drop constraint if exists logpoliza_accion_check;
    alter table logpoliza alter column usuarioid type varchar(63), alter column sesion type varchar(63);
    drop trigger if exists logpoliza_cuadre on logpoliza;
    drop trigger if exists logpoliza_registra on logpoliza;
    drop index if exists logpoliza_poliza;
    perform set_config('session_replication_role', 'replica', true);
    update polizas p set altafecha = l.fecha, altausuario = l.usuarioid, altasesion = l.sesion
      from (select distinct on (x.polizaid) x.polizaid, x.fecha, x.usuarioid, x.sesion from logpoliza x
             where x.accion = 'I' order by x.polizaid, x.fecha) l
     where l.polizaid = p.polizaid;
    perform set_config('session_replication_role', 'origin', true);
    delete from logpoliza where accion = 'I';
    alter table logpoliza rename to cambiospoliza;
    alter index if exists logpoliza_tramo rename to cambiospoliza_tramo;
  end if;
end;
$$;
-- No check constraint on the action's letters, which are the triggers'
-- own: the server read and prepared its expression again for every row.
create table if not exists cambiospoliza (
  fecha          timestamptz  not null default clock_timestamp(),
  polizaid       bigint       not null,
  usuarioid      varchar(63)  not null default session_user,
  accion         char(1)      not null,
  sesion         varchar(63)  not null default session_user,
  nummovimiento  bigint
);
alter table cambiospoliza alter column usuarioid set default session_user,
  alter column fecha set default clock_timestamp();
-- Read only for a voucher's last user, when the voucher window shows it.
-- A voucher's rows are written after it, at the end of the table: a block
-- range index finds them and writes nothing for a row stored in a range
-- not yet summarized.
create index if not exists cambiospoliza_tramo on cambiospoliza using brin (polizaid)
  with (pages_per_range = 16, autosummarize = on);
create or replace view logpoliza as
  select p.altafecha as fecha, p.polizaid, p.altausuario as usuarioid, 'I'::char(1) as accion,
         p.altasesion as sesion, null::bigint as nummovimiento
    from polizas p
   where p.altafecha is not null
  union all
  select c.fecha, c.polizaid, c.usuarioid, c.accion, c.sesion, c.nummovimiento from cambiospoliza c;

-- The numbers drawn per year, period, kind and series, and the running
-- reference per year and series. Each draw updates its row, whose lock is
-- held to the end of the drawing transaction: concurrent postings wait in
-- turn, and a posting that rolls back gives its number back.
create table if not exists consecutivopoliza (
  ejercicio    integer     not null,
  periodo      integer     not null,
  tipo_poliza  char(1)     not null,
  serie        varchar(2)  not null,
  ultimo       bigint      not null,
  primary key (ejercicio, periodo, tipo_poliza, serie)
);
create table if not exists referenciapoliza (
  ejercicio  integer     not null,
  serie      varchar(2)  not null,
  ultima     bigint      not null,
  primary key (ejercicio, serie)
);

-- Voucher templates: the same columns as a voucher and its lines, read
-- whole by the programs.
create table if not exists prepolizas (
  prepolizaid          bigserial     primary key,
  referencia           bigint        not null default 0,
  serie                varchar(2)    not null default '',
  tipo                 varchar(2)    not null default '',
  numero_poliza        bigint        not null default 0,
  ejercicio            integer       not null default 0,
  periodo              integer       not null default 0,
  fecha                date,
  tipo_poliza          char(1)       not null default 'D',
  clase_poliza         varchar(1)    not null default '',
  diario_agrupador     varchar(3)    not null default '',
  concepto_poliza      varchar(255)  not null default '',
  fecha_fin_aceptacion date
);
create table if not exists premovipolizas (
  nummovimiento    bigserial     primary key,
  prepolizaid      bigint        not null references prepolizas on delete cascade,
  cuentaid         char(24)      not null references catalogo_ctas,
  referencia_mov   varchar(8)    not null default '',
  tipo_mov         varchar(3)    not null default '',
  debe             numeric(14,2) not null default 0,
  haber            numeric(14,2) not null default 0,
  diario_mov       varchar(3)    not null default '',
  identific_descr  varchar(1)    not null default '',
  descripcion      varchar(29)   not null default '',
  prestamoid       bigint,
  inversionid      bigint
);

-- The vouchers where a line typed by hand debited a loan portfolio naming
-- no loan, each checked when its transaction commits (revisacargocartera):
-- the bank window writes a PROCAMPO hand-over's lines before the movement
-- that names the loan. A row goes once checked.
create table if not exists cargoscartera (
  poliza bigint not null
);
