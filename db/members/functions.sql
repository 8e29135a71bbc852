-- People and their addresses: select, insert, update and delete. Inserts
-- return the id drawn; an update or delete of a row that does not exist is
-- refused, so a failed write never reads as a success. Dates arrive as text.

-- Persons.
create or replace function spssujeto(p_sujetoid bigint)
returns table (sujetoid bigint, paterno varchar, materno varchar, nombre varchar, rfc varchar, curp varchar,
               edad integer, fechanacimiento text, razonsocial varchar)
language sql stable as $$
  select s.sujetoid, s.paterno, s.materno, s.nombre, s.rfc, s.curp, s.edad,
         coalesce(to_char(s.fechanacimiento, 'YYYY-MM-DD'), ''), s.razonsocial
  from sujeto s
  where s.sujetoid = p_sujetoid;
$$;

create or replace function exigenombre(p_paterno text, p_nombre text) returns void
language plpgsql immutable as $$
begin
  if btrim(coalesce(p_paterno, '')) = '' then
    raise exception 'No ha especificado el apellido paterno';
  end if;
  if btrim(coalesce(p_nombre, '')) = '' then
    raise exception 'No ha especificado el nombre';
  end if;
end;
$$;

-- A person's name and keys as its columns keep them, refused whole in
-- Spanish rather than cut or left to the server's English.
create or replace function exigesujeto(p_paterno text, p_materno text, p_nombre text, p_rfc text, p_curp text,
                                       p_razonsocial text) returns void
language plpgsql immutable as $$
begin
  perform exigenombre(p_paterno, p_nombre);
  perform exigelargo(p_paterno, 40, 'El apellido paterno');
  perform exigelargo(p_materno, 40, 'El apellido materno');
  perform exigelargo(p_nombre, 50, 'El nombre');
  perform exigelargo(p_rfc, 16, 'El RFC');
  perform exigelargo(p_curp, 21, 'La CURP');
  perform exigelargo(p_razonsocial, 60, 'La razon social');
end;
$$;

create or replace function spisujeto(p_paterno text, p_materno text, p_nombre text, p_rfc text, p_curp text,
                                     p_edad integer, p_fechanacimiento text, p_razonsocial text)
returns bigint
language plpgsql as $$
declare
  nuevo bigint;
begin
  perform exigemodulo('0201', '0206', '0310', '0401', '0433', '030810', 'CTOSCTAS', 'PROCAMPO');
  perform exigesujeto(p_paterno, p_materno, p_nombre, p_rfc, p_curp, p_razonsocial);
  insert into sujeto (paterno, materno, nombre, rfc, curp, edad, fechanacimiento, razonsocial)
  values (p_paterno, p_materno, p_nombre, p_rfc, p_curp, p_edad, textoafecha(p_fechanacimiento), p_razonsocial)
  returning sujetoid into nuevo;
  return nuevo;
end;
$$;

create or replace function spusujeto(p_sujetoid bigint, p_paterno text, p_materno text, p_nombre text,
                                     p_rfc text, p_curp text, p_edad integer, p_fechanacimiento text,
                                     p_razonsocial text)
returns void
language plpgsql as $$
begin
  perform exigemodulo('0201', '0206', '0310', '0401', '0433', '030810', 'CTOSCTAS', 'PROCAMPO');
  perform exigesujeto(p_paterno, p_materno, p_nombre, p_rfc, p_curp, p_razonsocial);
  update sujeto
  set paterno = p_paterno, materno = p_materno, nombre = p_nombre, rfc = p_rfc, curp = p_curp, edad = p_edad,
      fechanacimiento = textoafecha(p_fechanacimiento), razonsocial = p_razonsocial
  where sujetoid = p_sujetoid;
  perform exigefila(found, 'la persona', p_sujetoid::text);
end;
$$;

-- A person's address and goods go with the person; a person that a member,
-- an application or a loan still refers to stays.
create or replace function spsujeto(p_sujetoid bigint) returns void
language plpgsql as $$
begin
  perform exigemodulo('0201', '0206', '0310', '0401', '0433', '030810', 'CTOSCTAS');
  delete from sujeto where sujetoid = p_sujetoid;
  perform exigefila(found, 'la persona', p_sujetoid::text);
exception when foreign_key_violation then
  raise exception 'La persona % tiene registros que dependen de ella: no se puede borrar', p_sujetoid;
end;
$$;

-- Addresses, each as a row of vdomicilio. An install made before answered
-- the readers as tables, which create or replace cannot change.
drop function if exists spsdomicilio(bigint), spsdomiciliosujeto(bigint);

create or replace view vdomicilio as
  select domicilioid, ciudadmexid, sujetoid, calle, numero_ext, numero_int, colonia, codpostal, comunidad,
         teldomicilio, coloniaid
  from domicilio;

create or replace function spsdomicilio(p_domicilioid bigint) returns setof vdomicilio
language sql stable as $$
  select * from vdomicilio d where d.domicilioid = p_domicilioid;
$$;

create or replace function spsdomiciliosujeto(p_sujetoid bigint) returns setof vdomicilio
language sql stable as $$
  select * from vdomicilio d where d.sujetoid = p_sujetoid;
$$;

-- An address belongs to a stored person, and its neighbourhood to its city.
create or replace function revisadomicilio(p_ciudadmexid integer, p_sujetoid bigint, p_coloniaid bigint)
returns void
language plpgsql stable as $$
begin
  perform exigefila(exists (select 1 from sujeto where sujetoid = p_sujetoid),
                    'la persona', p_sujetoid::text);
  perform exigefila(exists (select 1 from ciudadmex where ciudadmexid = p_ciudadmexid),
                    'la ciudad', p_ciudadmexid::text);
  if not exists (select 1 from colonia where coloniaid = p_coloniaid and ciudadmexid = p_ciudadmexid) then
    raise exception 'La colonia % no pertenece a la ciudad %', p_coloniaid, p_ciudadmexid;
  end if;
end;
$$;

create or replace function spidomicilio(p_ciudadmexid integer, p_sujetoid bigint, p_calle text,
                                        p_numero_ext text, p_numero_int text, p_colonia text, p_codpostal bigint,
                                        p_comunidad text, p_teldomicilio text, p_coloniaid bigint)
returns bigint
language plpgsql as $$
declare
  nuevo bigint;
begin
  perform exigemodulo('0201', '0206', '0310', '0401', '0433', '030810', 'CTOSCTAS', 'PROCAMPO');
  perform revisadomicilio(p_ciudadmexid, p_sujetoid, p_coloniaid);
  insert into domicilio (ciudadmexid, sujetoid, calle, numero_ext, numero_int, colonia, codpostal, comunidad,
                         teldomicilio, coloniaid)
  values (p_ciudadmexid, p_sujetoid, p_calle, p_numero_ext, p_numero_int, p_colonia, p_codpostal, p_comunidad,
          p_teldomicilio, p_coloniaid)
  returning domicilioid into nuevo;
  return nuevo;
exception when unique_violation then
  perform yaexiste('el domicilio de la persona', p_sujetoid::text);
end;
$$;

create or replace function spudomicilio(p_domicilioid bigint, p_ciudadmexid integer, p_sujetoid bigint,
                                        p_calle text, p_numero_ext text, p_numero_int text, p_colonia text,
                                        p_codpostal bigint, p_comunidad text, p_teldomicilio text,
                                        p_coloniaid bigint)
returns void
language plpgsql as $$
begin
  perform exigemodulo('0201', '0206', '0310', '0401', '0433', '030810', 'CTOSCTAS', 'PROCAMPO');
  perform revisadomicilio(p_ciudadmexid, p_sujetoid, p_coloniaid);
  update domicilio
  set ciudadmexid = p_ciudadmexid, sujetoid = p_sujetoid, calle = p_calle, numero_ext = p_numero_ext,
      numero_int = p_numero_int, colonia = p_colonia, codpostal = p_codpostal, comunidad = p_comunidad,
      teldomicilio = p_teldomicilio, coloniaid = p_coloniaid
  where domicilioid = p_domicilioid;
  perform exigefila(found, 'el domicilio', p_domicilioid::text);
exception when unique_violation then
  perform yaexiste('el domicilio de la persona', p_sujetoid::text);
end;
$$;

create or replace function spdomicilio(p_domicilioid bigint) returns void
language plpgsql as $$
begin
  perform exigemodulo('0201', '0206', '0310', '0401', '0433', '030810', 'CTOSCTAS');
  delete from domicilio where domicilioid = p_domicilioid;
  perform exigefila(found, 'el domicilio', p_domicilioid::text);
end;
$$;

-- Members, applications, related persons, beneficiaries, extra phones and
-- addresses, one file each.
\ir socio.sql
\ir historial.sql
\ir solicitud.sql
\ir relacion.sql
\ir adicionales.sql
\ir rfc.sql
\ir verificaciones.sql
