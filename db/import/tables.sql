-- Staging rows of the import files. A file is staged and processed inside
-- one transaction, and the processing function takes the rows out again,
-- so no staged row outlives its import. Each row remembers who staged it
-- (a default no one may write) and its place in the file; the processing
-- functions read only the caller's own rows.

-- Credit-on-your-word loans (format 0): member key, loan type, number of
-- monthly payments, amount, grant date and purpose, as the file gives them.
create table if not exists apalabra (
  clavesocio    text          not null default '',
  tipoprestamo  text          not null default '',
  plazo         text          not null default '',
  monto         numeric(14,2) not null default 0,
  fechaotorga   text          not null default '',
  finalidad     text          not null default '',
  renglon       bigint        generated always as identity,
  usuarioid     varchar(63)   not null default session_user
);

-- Group loan applications (format 2), loaded by COPY: the applicant's
-- member key, the group's name, the applicant's name and birth date, the
-- address and the amount applied for. Every column is text, so a
-- malformed value is refused by the processing with its row's number.
create table if not exists tmpalta (
  clavesocio    text          not null default '',
  grupo         text          not null default '',
  nombre        text          not null default '',
  paterno       text          not null default '',
  materno       text          not null default '',
  fechanac      text          not null default '',
  cp            text          not null default '',
  colonia       text          not null default '',
  calle         text          not null default '',
  noext         text          not null default '',
  monto         text          not null default '',
  renglon       bigint        generated always as identity,
  usuarioid     varchar(63)   not null default session_user
);

-- Referenced loan payments (format 3): loan reference, member key,
-- payment, bank date, bank reference, the charges the bank reported apart
-- and the bank's operation number.
create table if not exists tmpsofi (
  referencia       text          not null default '',
  clavesocio       text          not null default '',
  monto            numeric(14,2) not null default 0,
  fecha            text          not null default '',
  referenciabanco  text          not null default '',
  cargos           numeric(14,2) not null default 0,
  operacion        bigint        not null default 0,
  renglon          bigint        generated always as identity,
  usuarioid        varchar(63)   not null default session_user
);

-- The prevention list as the authorities hand it out (format 4), loaded by
-- COPY in the server's default text form.
create table if not exists tmplistanegra (
  paterno    text        not null default '',
  materno    text        not null default '',
  nombre     text        not null default '',
  rfc        text        not null default '',
  curp       text        not null default '',
  lista      text        not null default '',
  renglon    bigint      generated always as identity,
  usuarioid  varchar(63) not null default session_user
);

-- The bank references of the referenced payments posted, each with its
-- receipt line: a reference names one payment at the bank, so a file sent
-- again cannot post it twice. A cancelled receipt frees its reference.
create table if not exists referenciabancaria (
  referenciabanco  text    primary key,
  movicajaid       bigint  not null references movicaja (movicajaid)
);
-- A line's id became its cash line's, taking the key with it (cashdesk).
do $$
begin
  if not exists (select 1 from pg_catalog.pg_constraint c
                  where c.conrelid = 'referenciabancaria'::regclass and c.contype = 'f') then
    alter table referenciabancaria add foreign key (movicajaid) references movicaja (movicajaid);
  end if;
end;
$$;

drop table if exists lotecontadores;

-- The key the program drew for a file of movements or payments before
-- sending it, stored with what the file's posting answered, line by line,
-- in its transaction: the same file sent again with its key after a lost
-- answer posts nothing and gets that answer again.
create table if not exists claveimportacion (
  clave      text        primary key check (length(clave) between 16 and 64),
  serie      varchar(2)  not null,
  respuesta  jsonb       not null,
  fecha      date        not null default current_date,
  usuarioid  text        not null default session_user
);
