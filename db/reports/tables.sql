-- The credit-risk reserve by days overdue, the regulator's table for
-- savings cooperatives: each range from its first day (the last range has
-- no end) with the percentage of the balance it reserves. Kept as data so
-- a change of rule needs no code.
create table if not exists reservarango (
  rango      integer      primary key check (rango between 1 and 8),
  etiqueta   varchar(10)  not null,
  diasdesde  integer      not null unique check (diasdesde >= 0),
  porcentaje numeric(7,4) not null check (porcentaje between 0 and 100)
);
insert into reservarango (rango, etiqueta, diasdesde, porcentaje) values
  (1, '0', 0, 1), (2, '1-7', 1, 4), (3, '8-30', 8, 15), (4, '31-60', 31, 30), (5, '61-89', 61, 50),
  (6, '90-120', 90, 75), (7, '121-180', 121, 90), (8, '>180', 181, 100)
on conflict (rango) do nothing;

-- Share capital: the movement type in which members pay their shares and
-- the amount that covers one member's share. One row at most; without it no
-- member's share is covered.
create table if not exists partesocial (
  unica            boolean       primary key default true check (unica),
  tipomovimientoid char(2)       not null references tipomovimiento,
  monto            numeric(14,2) not null check (monto > 0)
);

-- The risk weights of the capital requirement: a postable account whose
-- code starts with a prefix weighs its balance by the percentage of the
-- longest such prefix, for credit risk ("C") or market risk ("M"). An asset
-- without a credit-risk prefix weighs 100%; an account without a
-- market-risk prefix carries no market risk. Kept as data, seeded with the
-- groups of the cooperative chart (cash and banks carry no credit risk,
-- securities a fifth of it and their whole balance in market risk), so a
-- change of rule or of chart needs no code.
create table if not exists ponderacionriesgo (
  prefijo    varchar(24)  not null check (btrim(prefijo) <> ''),
  riesgo     char(1)      not null check (riesgo in ('C', 'M')),
  porcentaje numeric(7,4) not null check (porcentaje between 0 and 1250),
  primary key (prefijo, riesgo)
);
insert into ponderacionriesgo (prefijo, riesgo, porcentaje) values
  ('1-01-', 'C', 0), ('1-02-', 'C', 20), ('1-02-', 'M', 100)
on conflict (prefijo, riesgo) do nothing;
