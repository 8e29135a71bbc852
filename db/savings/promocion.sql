-- Promotion types and members' enrolments: select, insert, update and
-- delete. Dates arrive as text through the shared conversion; the zero date
-- and the programs' empty date (1900-01-01) are no date.

drop function if exists spstipopromocion(integer), spspromocion(bigint, integer), spspromocionxtipo(integer);

-- Every type for 0, else the one with that id; dates as yyyy-mm-dd, a
-- missing end date empty.
create or replace function spstipopromocion(p_tipopromocionid integer)
returns table (tipopromocionid integer, tipomovimientoid char(2), fechainicial text, fechafinal text,
               condicion varchar, estatus integer, descripcion varchar)
language sql stable as $$
  select t.tipopromocionid, t.tipomovimientoid, to_char(t.fechainicial, 'YYYY-MM-DD'),
         coalesce(to_char(t.fechafinal, 'YYYY-MM-DD'), ''), t.condicion, t.estatus, t.descripcion
  from tipopromocion t
  where coalesce(p_tipopromocionid, 0) = 0 or t.tipopromocionid = p_tipopromocionid
  order by t.tipopromocionid;
$$;

create or replace function revisatipopromocion(p_tipomovimientoid text, p_fechainicial date, p_condicion text,
                                               p_estatus integer, p_descripcion text)
returns void
language plpgsql stable as $$
begin
  if btrim(coalesce(p_tipomovimientoid, '')) = '' then
    raise exception 'No ha especificado el Tipo de movimiento';
  end if;
  if not exists (select 1 from tipomovimiento where tipomovimientoid = p_tipomovimientoid::bpchar) then
    raise exception 'No existe el tipo de movimiento %', p_tipomovimientoid;
  end if;
  if p_fechainicial is null then
    raise exception 'No ha especificado la fecha de incio';
  end if;
  if btrim(coalesce(p_condicion, '')) = '' then
    raise exception 'No ha especificado la condicion';
  end if;
  if coalesce(p_estatus, -1) not between 0 and 2 then
    raise exception 'No ha especificado el Estatus';
  end if;
  if btrim(coalesce(p_descripcion, '')) = '' then
    raise exception 'No ha especificado la descripcion';
  end if;
end;
$$;

create or replace function spitipopromocion(p_tipomovimientoid text, p_fechainicial text, p_fechafinal text,
                                            p_condicion text, p_estatus integer, p_descripcion text)
returns integer
language plpgsql as $$
declare
  nuevo integer;
begin
  perform exigemodulo('0420');
  perform revisatipopromocion(p_tipomovimientoid, fechaprograma(p_fechainicial), p_condicion, p_estatus,
                              p_descripcion);
  insert into tipopromocion (tipomovimientoid, fechainicial, fechafinal, condicion, estatus, descripcion)
  values (rpad(p_tipomovimientoid, 2), fechaprograma(p_fechainicial), fechaprograma(p_fechafinal), p_condicion,
          p_estatus, p_descripcion)
  returning tipopromocionid into nuevo;
  return nuevo;
end;
$$;

create or replace function sputipopromocion(p_tipopromocionid integer, p_tipomovimientoid text,
                                            p_fechainicial text, p_fechafinal text, p_condicion text,
                                            p_estatus integer, p_descripcion text)
returns void
language plpgsql as $$
begin
  perform exigemodulo('0420');
  perform revisatipopromocion(p_tipomovimientoid, fechaprograma(p_fechainicial), p_condicion, p_estatus,
                              p_descripcion);
  update tipopromocion
  set tipomovimientoid = rpad(p_tipomovimientoid, 2), fechainicial = fechaprograma(p_fechainicial),
      fechafinal = fechaprograma(p_fechafinal), condicion = p_condicion, estatus = p_estatus,
      descripcion = p_descripcion
  where tipopromocionid = p_tipopromocionid;
  perform exigefila(found, 'la promocion', p_tipopromocionid::text);
end;
$$;

-- Without an end date: the promotion has none.
create or replace function sputipopromocion(p_tipopromocionid integer, p_tipomovimientoid text,
                                            p_fechainicial text, p_condicion text, p_estatus integer,
                                            p_descripcion text)
returns void
language sql as $$
  select exigemodulo('0420');
  select sputipopromocion(p_tipopromocionid, p_tipomovimientoid, p_fechainicial, ''::text, p_condicion, p_estatus,
                          p_descripcion);
$$;

-- A promotion with members enrolled stays.
create or replace function spdtipopromocion(p_tipopromocionid integer) returns void
language plpgsql as $$
begin
  perform exigemodulo('0420');
  if exists (select 1 from promocion where tipopromocionid = p_tipopromocionid) then
    raise exception 'La promocion % tiene socios inscritos y no puede borrarse', p_tipopromocionid;
  end if;
  delete from tipopromocion where tipopromocionid = p_tipopromocionid;
  perform exigefila(found, 'la promocion', p_tipopromocionid::text);
end;
$$;

-- One enrolment by its id (the second argument, a promotion type, narrows
-- it when not 0).
create or replace function spspromocion(p_promocionid bigint, p_tipopromocionid integer)
returns table (promocionid bigint, tipopromocionid integer, socioid bigint, fechaalta text, fechabaja text,
               estatus integer)
language sql stable as $$
  select p.promocionid, p.tipopromocionid, p.socioid, to_char(p.fechaalta, 'YYYY-MM-DD'),
         coalesce(to_char(p.fechabaja, 'YYYY-MM-DD'), ''), p.estatus
  from promocion p
  where p.promocionid = p_promocionid
    and (coalesce(p_tipopromocionid, 0) = 0 or p.tipopromocionid = p_tipopromocionid);
$$;

-- The members of a promotion: key, name, enrolment date, status, id.
create or replace function spspromocionxtipo(p_tipopromocionid integer)
returns table (clavesocioint varchar, nombre text, fechaalta text, estatus integer, promocionid text)
language sql stable as $$
  select s.clavesocioint, concat_ws(' ', nullif(rtrim(j.nombre), ''), nullif(rtrim(j.paterno), ''),
                                    nullif(rtrim(j.materno), '')),
         to_char(p.fechaalta, 'YYYY-MM-DD'), p.estatus, p.promocionid::text
  from promocion p
  join socio s on s.socioid = p.socioid
  join sujeto j on j.sujetoid = s.sujetoid
  where p.tipopromocionid = p_tipopromocionid
  order by p.promocionid;
$$;

create or replace function revisapromocion(p_tipopromocionid integer, p_socioid bigint, p_fechaalta date,
                                           p_estatus integer)
returns void
language plpgsql stable as $$
begin
  if coalesce(p_tipopromocionid, 0) < 1 then
    raise exception 'No ha especificado el Tipo de promocion';
  end if;
  if p_fechaalta is null then
    raise exception 'No ha especificado la fecha de alta';
  end if;
  if coalesce(p_socioid, 0) < 1 then
    raise exception 'No ha especificado el socio';
  end if;
  if coalesce(p_estatus, -1) not between 0 and 1 then
    raise exception 'No ha especificado el Estatus';
  end if;
end;
$$;

create or replace function spipromocion(p_tipopromocionid integer, p_socioid bigint, p_fechaalta text,
                                        p_fechabaja text, p_estatus integer)
returns bigint
language plpgsql as $$
declare
  nuevo bigint;
begin
  perform exigemodulo('0421');
  perform revisapromocion(p_tipopromocionid, p_socioid, fechaprograma(p_fechaalta), p_estatus);
  insert into promocion (tipopromocionid, socioid, fechaalta, fechabaja, estatus)
  values (p_tipopromocionid, p_socioid, fechaprograma(p_fechaalta), fechaprograma(p_fechabaja), p_estatus)
  returning promocionid into nuevo;
  return nuevo;
exception when foreign_key_violation then
  raise exception 'No existe la promocion % o el socio %', p_tipopromocionid, p_socioid;
end;
$$;

create or replace function spupromocion(p_promocionid bigint, p_tipopromocionid integer, p_socioid bigint,
                                        p_fechaalta text, p_fechabaja text, p_estatus integer)
returns void
language plpgsql as $$
begin
  perform exigemodulo('0421');
  perform revisapromocion(p_tipopromocionid, p_socioid, fechaprograma(p_fechaalta), p_estatus);
  update promocion
  set tipopromocionid = p_tipopromocionid, socioid = p_socioid, fechaalta = fechaprograma(p_fechaalta),
      fechabaja = fechaprograma(p_fechabaja), estatus = p_estatus
  where promocionid = p_promocionid;
  perform exigefila(found, 'la inscripcion', p_promocionid::text);
exception when foreign_key_violation then
  raise exception 'No existe la promocion % o el socio %', p_tipopromocionid, p_socioid;
end;
$$;

-- Without a leaving date: the member has not left.
create or replace function spupromocion(p_promocionid bigint, p_tipopromocionid integer, p_socioid bigint,
                                        p_fechaalta text, p_estatus integer)
returns void
language sql as $$
  select exigemodulo('0421');
  select spupromocion(p_promocionid, p_tipopromocionid, p_socioid, p_fechaalta, ''::text, p_estatus);
$$;

create or replace function spdpromocion(p_promocionid bigint) returns void
language plpgsql as $$
begin
  perform exigemodulo('0421');
  delete from promocion where promocionid = p_promocionid;
  perform exigefila(found, 'la inscripcion', p_promocionid::text);
end;
$$;
