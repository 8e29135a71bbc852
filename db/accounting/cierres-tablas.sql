-- What the month and year processes leave behind: each closed period's
-- account balances, each year's opening balances, the accruals posted per
-- loan, investment or savings contract, the consolidation voucher of each
-- period and the year-end close of each year.

-- The balances of every account as the period close found them, on the
-- account's natural side: opening, the period's debits and credits, closing.
create table if not exists saldoperiodo (
  ejercicio     integer       not null,
  periodo       integer       not null check (periodo between 1 and 13),
  cuentaid      char(24)      not null references catalogo_ctas,
  saldoinicial  numeric(14,2) not null,
  cargos        numeric(14,2) not null,
  abonos        numeric(14,2) not null,
  saldofinal    numeric(14,2) not null,
  primary key (ejercicio, periodo, cuentaid)
);

-- A year's opening balances, written by the close of the year before, on
-- each account's natural side.
create table if not exists saldoinicial (
  ejercicio  integer       not null,
  cuentaid   char(24)      not null references catalogo_ctas,
  saldo      numeric(14,2) not null,
  primary key (ejercicio, cuentaid)
);

-- The year-end close of each year: its voucher (none when no income or
-- expense account had a balance) and the account that took the result.
create table if not exists cierreejercicio (
  ejercicio  integer      primary key,
  polizaid   bigint       references polizas,
  cuentaid   char(24)     not null references catalogo_ctas,
  usuarioid  varchar(63)  not null default session_user,
  fecha      timestamptz  not null default clock_timestamp()
);

-- Interest accrued: per kind ('P' loan, 'I' investment, 'A' savings
-- contract) and item, each stretch of days up to `hasta`, the balance and
-- rate it ran on and the voucher that posted it. The next accrual of the
-- item starts the day after its latest `hasta`.
create table if not exists devengo (
  tipo       char(1)       not null check (tipo in ('P', 'I', 'A')),
  origenid   bigint        not null,
  desde      date          not null,
  hasta      date          not null check (hasta > desde),
  saldo      numeric(14,2) not null,
  tasa       numeric(12,6) not null,
  interes    numeric(14,2) not null check (interes > 0),
  polizaid   bigint        not null references polizas,
  primary key (tipo, origenid, hasta)
);

-- The consolidation voucher of each period, written once in the first
-- branch of the directory.
create table if not exists consolidacion (
  ejercicio  integer      not null,
  periodo    integer      not null,
  polizaid   bigint       not null references polizas,
  usuarioid  varchar(63)  not null default session_user,
  fecha      timestamptz  not null default clock_timestamp(),
  primary key (ejercicio, periodo)
);

-- The pre-closing: per loan with a balance on the closing date, the
-- period's portfolio figures the export reads.
create table if not exists precorte (
  ejercicio                      integer       not null,
  periodo                        integer       not null,
  prestamoid                     bigint        not null,
  fechacierre                    date          not null,
  diasvencidos                   integer       not null,
  porcentajeaplicado             numeric(7,4)  not null,
  factoraplicado                 numeric(9,6)  not null,
  saldoprestamo                  numeric(14,2) not null,
  reservacalculada               numeric(14,2) not null,
  interesdevengadomenoravencido  numeric(14,2) not null,
  interesdevengadomayoravencido  numeric(14,2) not null,
  pagocapitalenperiodo           numeric(14,2) not null,
  pagointeresenperiodo           numeric(14,2) not null,
  pagomoratorioenperiodo         numeric(14,2) not null,
  bonificacionintenperiodo       numeric(14,2) not null,
  bonificacionmorenperiodo       numeric(14,2) not null,
  noamorvencidas                 integer       not null,
  saldovencidomenoravencido      numeric(14,2) not null,
  saldovencidomayoravencido      numeric(14,2) not null,
  fechaultamorpagada             date,
  tipoprestamoid                 char(3)       not null,
  montoprestamo                  numeric(14,2) not null,
  ultimoabono                    date,
  diastraspasoavencida           integer       not null,
  ultimoabonointeres             date,
  clavefinalidad                 varchar(6)    not null,
  fecha_vencimiento              date,
  interesdevmormenor             numeric(14,2) not null,
  interesdevmormayor             numeric(14,2) not null,
  primary key (ejercicio, periodo, prestamoid)
);

-- Each run of the pre-closing, per period: the accruals of a period need it.
create table if not exists precierreperiodo (
  ejercicio    integer      not null,
  periodo      integer      not null,
  fechacierre  date         not null,
  usuarioid    varchar(63)  not null default session_user,
  fecha        timestamptz  not null default clock_timestamp(),
  primary key (ejercicio, periodo)
);
