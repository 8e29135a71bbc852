-- The branch directory: where each branch keeps its members. A member key
-- starts with the branch's four-character id.
create table if not exists sucursales (
  sucid      char(4)     primary key,
  nombre     varchar(80) not null,
  servidor   varchar(40) not null default 'localhost',
  basedatos  varchar(20) not null,
  esquema    varchar(20) not null,
  posicion   integer     not null unique
);
grant select on sucursales to usuarios;
