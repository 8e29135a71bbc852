-- Fixed assets and their depreciation types. A type names the four ledger
-- accounts its assets post to (postable accounts of the chart) and, for the
-- tax depreciation, which is kept in memorandum accounts so it never
-- doubles the book expense, the debtor and creditor memorandum accounts.
create table if not exists depreciacion (
  depreciacionid     serial         primary key,
  depremoneda        char(2)        not null references moneda,
  depre_activo       char(24)       not null references catalogo_ctas,
  depre_ctadepre     char(24)       not null references catalogo_ctas,
  depre_ctagasto     char(24)       not null references catalogo_ctas,
  depre_ctabaja      char(24)       not null references catalogo_ctas,
  depredescripcion   varchar(31)    not null check (btrim(depredescripcion) <> ''),
  depretasacontable  numeric        not null default 0 check (depretasacontable >= 0),
  depretasafiscal    numeric        not null default 0 check (depretasafiscal >= 0),
  maximodeducible    numeric(14,2)  not null default 0 check (maximodeducible >= 0),
  depreporcentaje    numeric        not null default 0 check (depreporcentaje >= 0),
  depre_ctaordendeudora   char(24)  references catalogo_ctas,
  depre_ctaordenacreedora char(24)  references catalogo_ctas
);

-- Methods and departments are the positions of the dialog's lists: methods
-- 0 straight line, 1 sum of the years' digits, 2 double declining balance;
-- departments 0 production, 1 sales, 2 administration.
create table if not exists activo (
  activoid              serial         primary key,
  depreciacionid        integer        not null references depreciacion,
  activoclave           varchar(20)    not null check (btrim(activoclave) <> ''),
  activodescripcion     varchar(255)   not null check (btrim(activodescripcion) <> ''),
  activo_valor          numeric(14,2)  not null default 0 check (activo_valor >= 0),
  porcenvidautil        numeric        not null default 0 check (porcenvidautil >= 0),
  valormercado          numeric(14,2)  not null default 0 check (valormercado >= 0),
  localizacion          varchar(50)    not null default '',
  activonoserie         varchar(20)    not null default '',
  fecinicio_depconta    date           not null,
  activotasaconta       numeric        not null default 0 check (activotasaconta >= 0),
  actdepreacumconta     numeric(14,2)  not null default 0 check (actdepreacumconta >= 0),
  actmetododepreconta   integer        not null default 0 check (actmetododepreconta between 0 and 2),
  fecinicio_depfiscal   date           not null,
  actdeduccioninme      char(1)        not null default 'N' check (actdeduccioninme in ('S', 'N')),
  activotasafiscal      numeric        not null default 0 check (activotasafiscal >= 0),
  actdepreacumfiscal    numeric(14,2)  not null default 0 check (actdepreacumfiscal >= 0),
  actmetododeprefiscal  integer        not null default 0 check (actmetododeprefiscal between 0 and 2),
  actmonmaxdedufiscal   numeric(14,2)  not null default 0 check (actmonmaxdedufiscal >= 0),
  montooriginal         numeric(14,2)  not null default 0 check (montooriginal >= 0),
  monedaid              char(2)        not null references moneda,
  departamento          integer        not null default 0 check (departamento between 0 and 2)
);
create index if not exists activo_depreciacion on activo (depreciacionid);

-- One row per asset, kind ('C' book, 'F' tax) and month depreciated, with
-- the amount and the voucher that posted it: a month is posted once.
create table if not exists depreciacionmensual (
  activoid   integer        not null references activo,
  tipo       char(1)        not null check (tipo in ('C', 'F')),
  ejercicio  integer        not null,
  periodo    integer        not null check (periodo between 1 and 12),
  importe    numeric(14,2)  not null check (importe > 0),
  polizaid   bigint         not null references polizas,
  primary key (activoid, tipo, ejercicio, periodo)
);
