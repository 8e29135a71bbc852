-- The cash desk's receipts. A receipt is a folio of the teller's series;
-- each of its rows is one line (deposit, withdrawal, loan payment,
-- disbursement, charge) pointing at the cash line of the voucher it was
-- posted with, which is where its amounts come from. Rows are cancelled,
-- never deleted, so a folio stays accounted for. A line's id is its cash
-- line's: one key both finds a line and lets a cash line stand for one
-- line only, where an id of its own took a second entry for every line.
create table if not exists movicaja (
  movicajaid        bigint        generated always as (movipolizaid) stored primary key,
  socioid           bigint        not null references socio,
  tipomovimientoid  char(2)       not null,
  polizaid          bigint        not null references polizas,
  referenciacaja    bigint        not null check (referenciacaja > 0),
  seriecaja         varchar(2)    not null check (btrim(seriecaja) <> ''),
  movipolizaid      bigint        not null,
  prestamoid        bigint        references prestamos,
  estatusmovicaja   varchar(3)    not null default 'A',
  inversionid       bigint        references inversion,
  contratoid        bigint        references contrato,
  fecha             date          not null default current_date,
  debe              numeric(14,2) not null default 0,
  haber             numeric(14,2) not null default 0,
  capital           numeric(14,2) not null default 0,
  intnormal         numeric(14,2) not null default 0,
  intmoratorio      numeric(14,2) not null default 0,
  iva               numeric(14,2) not null default 0,
  bonificacion      numeric(14,2) not null default 0 check (bonificacion >= 0),
  usuarioid         varchar(63)   not null default session_user,
  registro          timestamptz   not null default clock_timestamp()
);
-- An install made before drew a line's id from a sequence of its own and
-- kept the cash lines unique apart: each line takes its cash line's id, and
-- the bank references (import) follow their lines to it; the view over the
-- lines and its readers are created again with the cash desk's functions.
do $$
begin
  if (select a.attgenerated from pg_catalog.pg_attribute a
       where a.attrelid = 'movicaja'::regclass and a.attname = 'movicajaid') = '' then
    drop view if exists filamovicaja cascade;
    alter table movicaja drop constraint movicaja_pkey cascade;
    if to_regclass('referenciabancaria') is not null then
      update referenciabancaria r set movicajaid = m.movipolizaid from movicaja m where m.movicajaid = r.movicajaid;
    end if;
    alter table movicaja drop column movicajaid;
    alter table movicaja add column movicajaid bigint generated always as (movipolizaid) stored primary key;
    alter table movicaja drop constraint if exists movicaja_movipolizaid_key;
  end if;
end;
$$;
create index if not exists movicaja_folio on movicaja (seriecaja, referenciacaja);
create index if not exists movicaja_socio on movicaja (socioid, tipomovimientoid);
-- Only a loan's lines are looked up by their loan, and a contract's by
-- their contract (its interest, its frozen fields): the others take no
-- entry (nor its WAL).
drop index if exists movicaja_prestamo;
create index if not exists movicaja_deprestamo on movicaja (prestamoid) where prestamoid is not null;
create index if not exists movicaja_decontrato on movicaja (contratoid) where contratoid is not null;
-- A line's voucher is its cash line's, which insertamovicajas stores from
-- that line itself, and a voucher is never deleted (polizas.sql): a key on
-- the voucher looked it up and locked it once more for every line.
alter table movicaja drop constraint if exists movicaja_polizaid_fkey;
-- Whether a voucher is a receipt's (operacionpoliza.sql) is read by the
-- voucher: a block-range index, which a line appended in voucher order
-- costs nothing.
create index if not exists movicaja_poliza on movicaja using brin (polizaid)
  with (pages_per_range = 16, autosummarize = on);
-- Nor a key on its cash line: that line is this receipt's own, written in
-- the same transaction, and a voucher line is deleted only by hand, which
-- refuses every line of a voucher a receipt holds (exigepolizacapturada).
-- The key locked each cash line again and logged the lock.
alter table movicaja drop constraint if exists movicaja_movipolizaid_fkey;
-- Nor a key on its member: its check locked the member's row for every
-- receipt, a WAL record each. The member is read after every statement
-- that stores lines, and a member with lines is neither deleted nor given
-- another id (movicaja.sql).
alter table movicaja drop constraint if exists movicaja_socioid_fkey;

-- The last folio drawn per series. A posting updates its row, whose lock
-- is held to the end of the posting: concurrent tellers of one series wait
-- in turn, and a posting that rolls back gives its folio back.
create table if not exists foliocaja (
  serie   varchar(2) primary key,
  ultimo  bigint     not null
);

-- A receipt that moved cash without its tally where the company keeps
-- tallies, noted by its posting and refused when its transaction commits
-- (exigesabanaalconfirmar): the teller's window posts the receipt once in
-- a trial, rolled back, to learn the cash to count, and only then counts
-- it. Never holds a committed row.
create table if not exists recibosinsabana (
  seriecaja       varchar(3)    not null,
  referenciacaja  bigint        not null,
  efectivo        numeric(14,2) not null,
  primary key (seriecaja, referenciacaja)
);

-- The key the program drew for a receipt before sending it, stored with the
-- receipt in its transaction: when the answer is lost the program looks the
-- key up to tell whether the receipt stood, and the same key sent again
-- answers the receipt it posted instead of posting it twice. A receipt
-- with lines keeps its key on its first line (movicaja.claveposteo), which
-- it writes anyway: the key costs its index entry alone, and a receipt
-- moved into another series answers the folio it now bears. Here go the
-- keys of postings without lines of their own (a tally alone, a group
-- payment's folio) and those stored before.
create table if not exists claveposteo (
  clave      text        primary key check (length(clave) between 16 and 64),
  serie      varchar(2)  not null,
  folio      bigint      not null,
  fecha      date        not null default current_date,
  usuarioid  text        not null default session_user
);
alter table movicaja add column if not exists claveposteo text check (length(claveposteo) between 16 and 64);
create unique index if not exists movicaja_clave on movicaja (claveposteo) where claveposteo is not null;

-- The denomination tally of a receipt: pieces of each banknote and coin,
-- cheques and transfers, paid in (entradasalida 0) or handed back (1).
create table if not exists sabana (
  sabanaid         bigint        generated by default as identity primary key,
  denominacionid   integer       not null check (denominacionid between 1 and 16),
  socioid          bigint        not null,
  seriecaja        varchar(3)    not null default '',
  referenciacaja   bigint        not null default 0,
  fecha            date,
  valor            numeric(14,2) not null check (valor > 0),
  cantidad         integer       not null check (cantidad > 0),
  entradasalida    integer       not null default 0 check (entradasalida in (0, 1)),
  numcheque        varchar(10)   not null default '',
  banco            varchar(50)   not null default '',
  nocta            varchar(20)   not null default '',
  referenciabanco  varchar(20)   not null default '',
  foliogrupal      bigint        not null default 0,
  usuarioid        varchar(63)   not null default session_user
);
create index if not exists sabana_folio on sabana (seriecaja, referenciacaja);

-- The number of the officer's discount a loan payment used up, apart from
-- the bonus amount it forgave.
alter table movicaja add column if not exists autorizacionbonificacion bigint
  references autorizabonificacion (numero);

-- Who cancelled a receipt's line and when; null while it stands.
alter table movicaja add column if not exists usuariocancela varchar(63);
alter table movicaja add column if not exists fechacancela timestamptz;

-- Each loan a receipt touched: what the receipt changed of it (the loan
-- row, and the instalments and officer's discounts it changed), as it
-- found them, and a digest of the loan whole as the receipt left it
-- (huellaprestamo). Cancelling the receipt puts those rows back, and only
-- while the loan's digest is still the receipt's. Receipts stored before
-- the digest keep whole copies of the loan in both columns (json text, or
-- jsonb converted to it) and no digest; they are compared in full.
create table if not exists prestamorecibo (
  seriecaja       varchar(2) not null,
  referenciacaja  bigint     not null,
  prestamoid      bigint     not null references prestamos,
  antes           json       not null,
  despues         json
);
do $$
begin
  if (select atttypid from pg_catalog.pg_attribute
       where attrelid = 'prestamorecibo'::regclass and attname = 'antes') = 'jsonb'::regtype then
    alter table prestamorecibo alter column antes type json, alter column despues type json;
  end if;
end;
$$;
alter table prestamorecibo add column if not exists huella bytea;
-- A receipt's copies are found by its first voucher (the least of its
-- lines' vouchers), through a block-range index: vouchers are drawn in
-- order and a receipt stores its copies when it ends, so they grow with
-- the table, and a copy added at its end writes no entry in a range not
-- yet summarized, where the key on folio and loan wrote one for every
-- loan a receipt touched. The receipt writes each loan's copy once, from
-- one pass over its loans. An install made before keyed the copies by
-- folio and loan.
alter table prestamorecibo add column if not exists polizaid bigint;
do $$
begin
  if to_regclass('prestamorecibo_pkey') is not null then
    update prestamorecibo r
       set polizaid = (select min(m.polizaid) from movicaja m
                        where m.seriecaja = r.seriecaja and m.referenciacaja = r.referenciacaja)
     where r.polizaid is null;
    alter table prestamorecibo drop constraint prestamorecibo_pkey;
  end if;
end;
$$;
alter table prestamorecibo alter column polizaid set not null;
create index if not exists prestamorecibo_tramo on prestamorecibo using brin (polizaid)
  with (pages_per_range = 16, autosummarize = on);
-- Compressed with lz4 where the server has it: a third of pglz's time on
-- every receipt, for copies a little larger.
do $$
begin
  alter table prestamorecibo alter column antes set compression lz4, alter column despues set compression lz4;
exception when feature_not_supported then
  null;
end;
$$;

-- The voucher that reverses each voucher of a cancelled receipt.
create table if not exists polizareversa (
  polizaid   bigint primary key references polizas,
  reversaid  bigint not null unique references polizas
);

-- What each credit-line withdrawal took from its line: the cash paid out
-- and the opening charges the line paid with it, all of which the line now
-- owes. The line's balance (lineacredito.saldo) moves with these rows in
-- the same transaction; a cancelled receipt marks its rows and gives the
-- line its amount back.
create table if not exists disposicionlinea (
  disposicionlineaid bigint        generated by default as identity primary key,
  lineacreditoid     bigint        not null references lineacredito,
  polizaid           bigint        not null references polizas,
  importe            numeric(14,2) not null check (importe > 0),
  comision           numeric(14,2) not null default 0 check (comision >= 0),
  ivacomision        numeric(14,2) not null default 0 check (ivacomision >= 0),
  seguro             numeric(14,2) not null default 0 check (seguro >= 0),
  ivaseguro          numeric(14,2) not null default 0 check (ivaseguro >= 0),
  cancelada          boolean       not null default false,
  fecha              date          not null default current_date
);
create index if not exists disposicionlinea_linea on disposicionlinea (lineacreditoid);
create index if not exists disposicionlinea_poliza on disposicionlinea (polizaid);
