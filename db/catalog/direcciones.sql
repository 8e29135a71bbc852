-- Address tables: settlement types, states, cities and neighbourhoods. Ids
-- are drawn by the server; an id of 0 asks for every row. A row still
-- referred to cannot be deleted.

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
  raise exception 'Ya existe el tipo de asentamiento %', p_id;
end;
$$;

create or replace function sputipoasentamiento(p_id integer, p_asentamiento text) returns void
language plpgsql as $$
begin
  update tipoasentamiento set asentamiento = p_asentamiento where tipoasentamientoid = p_id;
  if not found then
    raise exception 'No existe el tipo de asentamiento %', p_id;
  end if;
end;
$$;

create or replace function spdtipoasentamiento(p_id integer) returns void
language plpgsql as $$
begin
  delete from tipoasentamiento where tipoasentamientoid = p_id;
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
  if not found then
    raise exception 'No existe el estado %', p_id;
  end if;
end;
$$;

create or replace function spdestadomex(p_id integer) returns void
language plpgsql as $$
begin
  delete from estadomex where estadomexid = p_id;
exception when foreign_key_violation then
  raise exception 'El estado % tiene ciudades: no se puede borrar', p_id;
end;
$$;

-- Cities. The catalog orders them itself (by nombreciudadmex).
create or replace function spsciudadmex(p_id integer)
returns table (ciudadmexid integer, estadomexid integer, claveciudadmex char(4), nombreciudadmex varchar)
language sql stable as $$
  select c.ciudadmexid, c.estadomexid, c.claveciudadmex, c.nombreciudadmex from ciudadmex c
  where p_id = 0 or c.ciudadmexid = p_id
  order by c.ciudadmexid;
$$;

create or replace function spsciudadxedo(p_estadomexid integer)
returns table (ciudadmexid integer, estadomexid integer, claveciudadmex char(4), nombreciudadmex varchar)
language sql stable as $$
  select c.ciudadmexid, c.estadomexid, c.claveciudadmex, c.nombreciudadmex from ciudadmex c
  where c.estadomexid = p_estadomexid
  order by c.ciudadmexid;
$$;

create or replace function exigeestado(p_estadomexid integer) returns void
language plpgsql stable as $$
begin
  if not exists (select 1 from estadomex where estadomexid = p_estadomexid) then
    raise exception 'No existe el estado %', p_estadomexid;
  end if;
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
  if not found then
    raise exception 'No existe la ciudad %', p_id;
  end if;
end;
$$;

create or replace function spdciudadmex(p_id integer) returns void
language plpgsql as $$
begin
  delete from ciudadmex where ciudadmexid = p_id;
exception when foreign_key_violation then
  raise exception 'La ciudad % tiene colonias: no se puede borrar', p_id;
end;
$$;

-- Neighbourhoods: one, all, those of a city or those of a postal code.
create or replace function spscolonia(p_id integer)
returns table (coloniaid integer, ciudadmexid integer, nombrecolonia varchar, cp integer,
               tipoasentamientoid integer)
language sql stable as $$
  select c.coloniaid, c.ciudadmexid, c.nombrecolonia, c.cp, c.tipoasentamientoid from colonia c
  where p_id = 0 or c.coloniaid = p_id
  order by c.coloniaid;
$$;

create or replace function spscolonias(p_ciudadmexid integer)
returns table (coloniaid integer, ciudadmexid integer, nombrecolonia varchar, cp integer,
               tipoasentamientoid integer)
language sql stable as $$
  select c.coloniaid, c.ciudadmexid, c.nombrecolonia, c.cp, c.tipoasentamientoid from colonia c
  where c.ciudadmexid = p_ciudadmexid
  order by c.nombrecolonia;
$$;

create or replace function spscoloniacp(p_cp integer)
returns table (coloniaid integer, ciudadmexid integer, nombrecolonia varchar, cp integer,
               tipoasentamientoid integer)
language sql stable as $$
  select c.coloniaid, c.ciudadmexid, c.nombrecolonia, c.cp, c.tipoasentamientoid from colonia c
  where c.cp = p_cp
  order by c.nombrecolonia;
$$;

create or replace function exigeciudadyasentamiento(p_ciudadmexid integer, p_tipoasentamientoid integer)
returns void
language plpgsql stable as $$
begin
  if not exists (select 1 from ciudadmex where ciudadmexid = p_ciudadmexid) then
    raise exception 'No existe la ciudad %', p_ciudadmexid;
  end if;
  if not exists (select 1 from tipoasentamiento where tipoasentamientoid = p_tipoasentamientoid) then
    raise exception 'No existe el tipo de asentamiento %', p_tipoasentamientoid;
  end if;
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
  if not found then
    raise exception 'No existe la colonia %', p_id;
  end if;
end;
$$;

create or replace function spdcolonia(p_id integer) returns void
language plpgsql as $$
begin
  delete from colonia where coloniaid = p_id;
exception when foreign_key_violation then
  raise exception 'La colonia % esta en uso: no se puede borrar', p_id;
end;
$$;
