-- Account ranges: a named list of stretches of the chart (sub-ranges), each
-- from a first to a last account code, added (operacion 0) or subtracted
-- (1) and multiplied by its factor. Codes need not name accounts of the
-- chart: they bound a stretch of codes.
create table if not exists rango (
  rangoid      serial       primary key,
  nombrerango  varchar(80)  not null check (btrim(nombrerango) <> '')
);

create table if not exists subrango (
  subrangoid    serial       primary key,
  rangoid       integer      not null references rango on delete cascade,
  rangoinicial  varchar(24)  not null check (btrim(rangoinicial) <> ''),
  rangofinal    varchar(24)  not null check (btrim(rangofinal) <> ''),
  operacion     integer      not null check (operacion in (0, 1)),
  factor        numeric      not null check (factor <> 0 and factor <> 'NaN')
);
create index if not exists subrango_rango on subrango (rangoid);
