-- Movement types: one savings or cash product of the cash desk. The columns
-- stand in the order the programs read a row.
create table if not exists tipomovimiento (
  tipomovimientoid    char(2)       primary key,
  cuentadeposito      varchar(24)   not null default '',
  cuentaretiro        varchar(24)   not null default '',
  cuentaintpagado     varchar(24)   not null default '',
  cuentaintcobrado    varchar(24)   not null default '',
  cuentaivamovimiento varchar(24)   not null default '',
  cuentaisr           varchar(24)   not null default '',
  desctipomovimiento  varchar(30)   not null,
  aplicasaldo         char(1)       not null default 'N' check (aplicasaldo in ('S', 'N')),
  tipopoliza          char(1)       not null default '',
  aceptadeposito      char(1)       not null default 'N' check (aceptadeposito in ('S', 'N')),
  aceptaretiro        char(1)       not null default 'N' check (aceptaretiro in ('S', 'N')),
  tasainteres         numeric(12,6) not null default 0 check (tasainteres >= 0),
  cuentaordenacredor  varchar(24)   not null default '',
  cuentaordendeudor   varchar(24)   not null default '',
  cuentaorden         char(1)       not null default 'N' check (cuentaorden in ('S', 'N')),
  cuentaprovisionisr  varchar(24)   not null default '',
  comision            numeric(14,2) not null default 0 check (comision >= 0),
  porcomision         numeric(12,6) not null default 0 check (porcomision >= 0),
  porivacomision      numeric(12,6) not null default 0 check (porivacomision >= 0),
  cuentacomision      varchar(24)   not null default '',
  cuentaivacomision   varchar(24)   not null default '',
  desglosaiva         integer       not null default 0
);

-- Investment types: one term-deposit product. The columns stand in the
-- order the programs read a row.
create table if not exists tipoinversion (
  tipoinversionid     char(3)       primary key,
  cuentariesgocred    varchar(24)   not null default '',
  cuentaintinvernocob varchar(24)   not null default '',
  calculoid           integer       not null default 0,
  cuentapasivo        varchar(24)   not null default '',
  cuentapasivovencida varchar(24)   not null default '',
  cuentaintinver      varchar(24)   not null default '',
  cuentaivainver      varchar(24)   not null default '',
  desctipoinversion   varchar(31)   not null,
  tasa_normal         numeric(12,6) not null default 0 check (tasa_normal >= 0),
  plazo               integer       not null default 0,
  aplicaivainversion  varchar(3)    not null default 'N',
  aplicaisr           integer       not null default 0,
  reinvierteinteres   integer       not null default 0,
  tipomovimientoid    char(2)       not null default '',
  cuentaprovisionisr  varchar(24)   not null default '',
  clasificacionid     integer       not null default 0,
  montomax            numeric(14,2) not null default 0 check (montomax >= 0),
  montomin            numeric(14,2) not null default 0 check (montomin >= 0),
  plazomax            integer       not null default 0
);

\ir inversiones-tablas.sql
