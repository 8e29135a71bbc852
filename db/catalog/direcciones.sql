-- Address tables: settlement types, states, cities and neighbourhoods. Ids
-- are drawn by the server; an id of 0 asks for every row. A row still
-- referred to cannot be deleted.

-- The readers of cities and neighbourhoods answer rows of a view now; an
-- install made before has them returning a table, which create or replace
-- cannot change.
drop function if exists spsciudadmex(integer), spsciudadxedo(integer), spscolonia(integer),
  spscolonias(integer), spscoloniacp(integer);

-- Settlement types. The insert keeps a positive id it is given (the postal
-- service's number) and draws one otherwise. The record finds a type
-- through spsasentamiento; the catalog reads them through
-- spstipoasentamiento.
create or replace function spstipoasentamiento(p_id integer)
returns table (tipoasentamientoid integer, asentamiento varchar)
language sql stable as $$
  select t.tipoasentamientoid, t.asentamiento from tipoasentamiento t
  where p_id = 0 or t.tipoasentamientoid = p_id
  order by t.tipoasentamientoid;
$$;

create or replace function spsasentamiento(p_id integer)
returns table (tipoasentamientoid integer, asentamiento varchar)
language sql stable as $$
  select * from spstipoasentamiento(p_id);
$$;

create or replace function spitipoasentamiento(p_id integer, p_asentamiento text) returns integer
language plpgsql as $$
begin
  return insertanumerado('tipoasentamiento', 'tipoasentamientoid', 'asentamiento', p_id, p_asentamiento);
exception when unique_violation then
  perform yaexiste('el tipo de asentamiento', p_id::text);
end;
$$;

create or replace function sputipoasentamiento(p_id integer, p_asentamiento text) returns void
language plpgsql as $$
begin
  update tipoasentamiento set asentamiento = p_asentamiento where tipoasentamientoid = p_id;
  perform exigefila(found, 'el tipo de asentamiento', p_id::text);
end;
$$;

create or replace function spdtipoasentamiento(p_id integer) returns void
language plpgsql as $$
begin
  delete from tipoasentamiento where tipoasentamientoid = p_id;
  perform exigefila(found, 'el tipo de asentamiento', p_id::text);
exception when foreign_key_violation then
  raise exception 'El tipo de asentamiento % tiene colonias: no se puede borrar', p_id;
end;
$$;

-- States.
create or replace function spsestadomex(p_id integer)
returns table (estadomexid integer, claveestadomex char(3), nombreestadomex varchar)
language sql stable as $$
  select e.estadomexid, e.claveestadomex, e.nombreestadomex from estadomex e
  where p_id = 0 or e.estadomexid = p_id
  order by e.estadomexid;
$$;

create or replace function spiestadomex(p_clave text, p_nombre text) returns integer
language sql as $$
  insert into estadomex (claveestadomex, nombreestadomex) values (p_clave, p_nombre)
  returning estadomexid;
$$;

create or replace function spuestadomex(p_clave text, p_nombre text, p_id integer) returns void
language plpgsql as $$
begin
  update estadomex set claveestadomex = p_clave, nombreestadomex = p_nombre where estadomexid = p_id;
  perform exigefila(found, 'el estado', p_id::text);
end;
$$;

create or replace function spdestadomex(p_id integer) returns void
language plpgsql as $$
begin
  delete from estadomex where estadomexid = p_id;
  perform exigefila(found, 'el estado', p_id::text);
exception when foreign_key_violation then
  raise exception 'El estado % tiene ciudades: no se puede borrar', p_id;
end;
$$;

-- Cities: one, all, or those of a state, each as a row of vciudadmex. The
-- catalog orders them itself (by nombreciudadmex).
create or replace view vciudadmex as
  select ciudadmexid, estadomexid, claveciudadmex, nombreciudadmex from ciudadmex;

create or replace function spsciudadmex(p_id integer) returns setof vciudadmex
language sql stable as $$
  select * from vciudadmex c where p_id = 0 or c.ciudadmexid = p_id order by c.ciudadmexid;
$$;

create or replace function spsciudadxedo(p_estadomexid integer) returns setof vciudadmex
language sql stable as $$
  select * from vciudadmex c where c.estadomexid = p_estadomexid order by c.ciudadmexid;
$$;

create or replace function exigeestado(p_estadomexid integer) returns void
language plpgsql stable as $$
begin
  perform exigefila(exists (select 1 from estadomex where estadomexid = p_estadomexid), 'el estado',
                    p_estadomexid::text);
end;
$$;

create or replace function spiciudadmex(p_estadomexid integer, p_clave text, p_nombre text) returns integer
language plpgsql as $$
declare
  nuevo integer;
begin
  perform exigeestado(p_estadomexid);
  insert into ciudadmex (estadomexid, claveciudadmex, nombreciudadmex)
  values (p_estadomexid, p_clave, p_nombre) returning ciudadmexid into nuevo;
  return nuevo;
end;
$$;

create or replace function spuciudadmex(p_clave text, p_nombre text, p_estadomexid integer, p_id integer)
returns void
language plpgsql as $$
begin
  perform exigeestado(p_estadomexid);
  update ciudadmex set claveciudadmex = p_clave, nombreciudadmex = p_nombre, estadomexid = p_estadomexid
  where ciudadmexid = p_id;
  perform exigefila(found, 'la ciudad', p_id::text);
end;
$$;

create or replace function spdciudadmex(p_id integer) returns void
language plpgsql as $$
begin
  delete from ciudadmex where ciudadmexid = p_id;
  perform exigefila(found, 'la ciudad', p_id::text);
exception when foreign_key_violation then
  raise exception 'La ciudad % tiene colonias: no se puede borrar', p_id;
end;
$$;

-- Neighbourhoods: one, all, those of a city or those of a postal code, each
-- as a row of vcolonia. They come in the order the programs' lists keep:
-- name byte by byte (collation "C"), then id, so a national catalogue is
-- appended row by row instead of sorted again on the client.
create or replace view vcolonia as
  select coloniaid, ciudadmexid, nombrecolonia, cp, tipoasentamientoid from colonia;

create or replace function spscolonia(p_id integer) returns setof vcolonia
language sql stable as $$
  select * from vcolonia c where p_id = 0 or c.coloniaid = p_id
  order by c.nombrecolonia collate "C", c.coloniaid;
$$;

create or replace function spscolonias(p_ciudadmexid integer) returns setof vcolonia
language sql stable as $$
  select * from vcolonia c where c.ciudadmexid = p_ciudadmexid
  order by c.nombrecolonia collate "C", c.coloniaid;
$$;

create or replace function spscoloniacp(p_cp integer) returns setof vcolonia
language sql stable as $$
  select * from vcolonia c where c.cp = p_cp
  order by c.nombrecolonia collate "C", c.coloniaid;
$$;

create or replace function exigeciudadyasentamiento(p_ciudadmexid integer, p_tipoasentamientoid integer)
returns void
language plpgsql stable as $$
begin
  perform exigefila(exists (select 1 from ciudadmex where ciudadmexid = p_ciudadmexid), 'la ciudad',
                    p_ciudadmexid::text);
  perform exigefila(exists (select 1 from tipoasentamiento where tipoasentamientoid = p_tipoasentamientoid),
                    'el tipo de asentamiento', p_tipoasentamientoid::text);
end;
$$;

create or replace function spicolonia(p_ciudadmexid integer, p_nombre text, p_cp integer,
                                      p_tipoasentamientoid integer) returns integer
language plpgsql as $$
declare
  nuevo integer;
begin
  perform exigeciudadyasentamiento(p_ciudadmexid, p_tipoasentamientoid);
  insert into colonia (ciudadmexid, nombrecolonia, cp, tipoasentamientoid)
  values (p_ciudadmexid, p_nombre, p_cp, p_tipoasentamientoid) returning coloniaid into nuevo;
  return nuevo;
end;
$$;

create or replace function spucolonia(p_id integer, p_ciudadmexid integer, p_nombre text, p_cp integer,
                                      p_tipoasentamientoid integer) returns void
language plpgsql as $$
begin
  perform exigeciudadyasentamiento(p_ciudadmexid, p_tipoasentamientoid);
  update colonia
  set ciudadmexid = p_ciudadmexid, nombrecolonia = p_nombre, cp = p_cp,
      tipoasentamientoid = p_tipoasentamientoid
  where coloniaid = p_id;
  perform exigefila(found, 'la colonia', p_id::text);
end;
$$;

create or replace function spdcolonia(p_id integer) returns void
language plpgsql as $$
begin
  delete from colonia where coloniaid = p_id;
  perform exigefila(found, 'la colonia', p_id::text);
exception when foreign_key_violation then
  raise exception 'La colonia % esta en uso: no se puede borrar', p_id;
end;
$$;
