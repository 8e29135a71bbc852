-- The accounting periods' status: 'A' open, 'C' closed, with who changed it
-- and when. A period without a row is open.
create table if not exists periodo (
  ejercicio  integer      not null check (ejercicio >= 2000),
  periodo    integer      not null check (periodo between 1 and 13),
  estatus    char(1)      not null default 'A' check (estatus in ('A', 'C')),
  usuarioid  varchar(63)  not null default session_user,
  fecha      timestamptz  not null default clock_timestamp(),
  primary key (ejercicio, periodo)
);
