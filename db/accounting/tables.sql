-- The chart of accounts. Codes are the company's masked text blank-padded
-- to 24 characters, as the programs send and read them. A summary account
-- ("C") gathers the accounts that accumulate into it; journal lines post
-- only to postable accounts ("A").
create table if not exists catalogo_ctas (
  cuentaid         char(24)      primary key check (btrim(cuentaid) <> ''),
  cat_cuentaid     char(24)      references catalogo_ctas check (cat_cuentaid <> cuentaid),
  identificacion   char(1)       not null check (identificacion between '0' and '6'),
  -- The programs hold the name in 100 bytes: a longer one would come back cut.
  cuentanombre     varchar(100)  not null check (btrim(cuentanombre) <> '' and octet_length(cuentanombre) <= 100),
  tipo_cta         char(1)       not null check (tipo_cta in ('A', 'C')),
  estado_cta       varchar(3)    not null default 'A',
  fecha_estado     date          not null default current_date,
  -- 1900-01-01, the programs' empty date, until the account first moves.
  fecha_ult_mov    date          not null default date '1900-01-01',
  naturaleza       varchar(3)    not null check (naturaleza in ('D', 'A')),
  digito_agrupador integer       not null default 0 check (digito_agrupador between 0 and 9999),
  saldo_inic_ejer  numeric(14,2) not null default 0,
  cargos_acum_ejer numeric(14,2) not null default 0,
  abonos_acum_ejer numeric(14,2) not null default 0
);
create index if not exists catalogo_ctas_acumula on catalogo_ctas (cat_cuentaid);

\ir polizas-tablas.sql
\ir periodos-tablas.sql
\ir activos-tablas.sql
\ir cierres-tablas.sql
\ir rangos-tablas.sql
