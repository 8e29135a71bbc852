-- The cooperative's company parameters: one row, empresaid 1. Switches are
-- integers (1 on, 0 off); rates are numeric with room for their decimals.
create table if not exists empresa (
  empresaid               integer       primary key,
  domicilioid             integer       not null default 0,
  cuentaid                varchar(24)   not null default '',
  sucid                   char(4)       not null default '',
  nombrecaja              varchar(80)   not null default '',
  rfccaja                 varchar(20)   not null default '',
  historial               varchar(27)   not null default '',
  interesminimo           numeric(9,4)  not null default 0,
  formatocuenta           varchar(24)   not null default '',
  aplicareciprocidad      char(1)       not null default 'N',
  gerente                 varchar(80)   not null default '',
  presidenteadmon         varchar(80)   not null default '',
  contador                varchar(80)   not null default '',
  direccioncaja           varchar(100)  not null default '',
  contadorsucursal        varchar(80)   not null default '',
  niveloperaciones        varchar(80)   not null default '',
  lineasiniciales         integer       not null default 0,
  iniciadevengamiento     date,
  generasocio             char(1)       not null default 'N',
  calculaisrinversion     integer       not null default 0,
  inversionexenta         numeric(14,2) not null default 0,
  porcentajeisrinversion  numeric(9,4)  not null default 0,
  ccpresidente            varchar(50)   not null default '',
  ccvicepresidente        varchar(50)   not null default '',
  ccoficial               varchar(50)   not null default '',
  ccanalista              varchar(50)   not null default '',
  ccsecretario            varchar(50)   not null default '',
  bonificaenpagopuntual   integer       not null default 0,
  porcentajebonifica      numeric(9,4)  not null default 0,
  preguntaperiodo         integer       not null default 0,
  sabana                  integer       not null default 0,
  iva                     numeric(6,4)  not null default 0,
  reciboconquery          integer       not null default 0,
  altasucursales          integer       not null default 0,
  cobrardiainicial        integer       not null default 0,
  diasanualesprestamo     integer       not null default 360,
  diasanualesinversion    integer       not null default 360,
  diasanualesmov          integer       not null default 360,
  devengamoratorio        integer       not null default 0,
  tomaintervalo           integer       not null default 0,
  impresoracaja           varchar(50)   not null default '',
  impresorareporte        varchar(50)   not null default '',
  reporteslaser           integer       not null default 0,
  ordenaval               integer       not null default 0,
  lineasfinales           integer       not null default 0,
  version                 char(20)      not null default '',
  retirareciprocidad      integer       not null default 0,
  nivel                   integer       not null default 0,
  modificarinversion      integer       not null default 0,
  formatopoliza           integer       not null default 0,
  ciudadmexid             bigint        not null default 0,
  foliopdf                integer       not null default 0,
  retirainteresinversion  integer       not null default 0,
  poride                  numeric(9,4)  not null default 0,
  ideexento               numeric(14,2) not null default 0,
  modificatasas           integer       not null default 0,
  interesamortiza         integer       not null default 0,
  comisionacreditos       integer       not null default 0,
  porcentajecomision      numeric(9,4)  not null default 0,
  nconcurrencias          integer       not null default 1,
  diaspagoinversion       integer       not null default 0,
  periodopagoinversion    integer       not null default 0,
  abonointeres            integer       not null default 0,
  manejochequegrupal      integer       not null default 0,
  manejopagoamortizacion  integer       not null default 0,
  usomultisucursal        integer       not null default 0,
  manejopagoseguro        integer       not null default 0,
  manejoplazoinversion    integer       not null default 0,
  manejocargosprestamo    integer       not null default 0,
  cortecajaagrupado       integer       not null default 0,
  clientesocio            varchar(10)   not null default '',
  modificarprestamos      integer       not null default 0,
  desglosaidein           integer       not null default 0,
  -- The database group the administration client gives the users it creates.
  pggrupodefault          varchar(20)   not null default 'usuarios',
  nivelciti               varchar(6)    not null default '',
  entidadciti             varchar(6)    not null default ''
);

-- The notice printed at the foot of every cash receipt.
alter table empresa add column if not exists textorecibo varchar(1000) not null default '';

-- Each user's operating parameters, keyed by the login (a database role).
-- fechacalculo is the date the cash desk computes with; the login stamps it.
create table if not exists parametros (
  parametroid       serial       primary key,
  usuarioid         varchar(20)  not null unique,
  serieuser         varchar(2)   not null default '',
  cuentacaja        varchar(24)  not null default '',
  impresoracaja     varchar(50)  not null default '',
  impresorareporte  varchar(50)  not null default '',
  reporteslaser     integer      not null default 0,
  clavesocioint     varchar(15)  not null default '',
  fechacalculo      date
);

-- The units permissions are granted on; keys are blank-padded to 10.
create table if not exists modulo (
  clavemodulo        char(10)     primary key,
  descripcionmodulo  varchar(80)  not null default ''
);

create table if not exists permisomodulo (
  permisomoduloid  serial       primary key,
  clavemodulo      char(10)     not null references modulo,
  usuarioid        varchar(20)  not null,
  permiso          char(1)      not null check (permiso in ('S', 'N')),
  unique (usuarioid, clavemodulo)
);

-- The kinds of application user; keys are blank-padded to 3.
create table if not exists tipousuario (
  tipousuarioid           char(3)      primary key,
  descripciontipousuario  varchar(20)  not null default ''
);

-- An application user. The login is a database role of the group
-- `usuarios`; the user's names and address are a person row (the members
-- area ties sujetoid to it). No password is kept here: the role's own,
-- stored by the server as a verifier, is the only one.
create table if not exists usuario (
  usuarioid      varchar(20)   primary key,
  tipousuarioid  char(3)       not null references tipousuario,
  usu_usuarioid  varchar(20)   references usuario on delete set null,
  email          varchar(30)   not null default '',
  dicola         varchar(10)   not null default '',
  obsusuario     varchar(255)  not null default '',
  sujetoid       bigint        not null,
  check (usu_usuarioid <> usuarioid)
);

-- The money records an operation has opened for its own transaction
-- (congelados.sql): no application role writes it, so a frozen column moves
-- only inside the operation that posts the difference.
create table if not exists congeladoabierto (
  transaccion  xid8  not null,
  tabla        name  not null,
  primary key (transaccion, tabla)
);
