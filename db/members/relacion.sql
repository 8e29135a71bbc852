-- Related persons of an application and beneficiaries of a product. A share
-- is a percentage: above 0 and at most 100 for a beneficiary.

create or replace function exigeporcentaje(p_porcentaje numeric) returns void
language plpgsql immutable as $$
begin
  if p_porcentaje is null or p_porcentaje <= 0 or p_porcentaje > 100 then
    raise exception 'El %% debe ser entre 1 y 100';
  end if;
end;
$$;

create or replace view vrelacion as
  select r.relacionid, r.solicitudingresoid, r.sujetoid, coalesce(r.socioid, 0) as socioid, r.parentesco,
         r.porcentaje, r.esbeneficiario, r.esreferenciapersonal, r.esrepresentante, r.escotitular, r.tiporelacion
  from relacion r;

create or replace function spsrelacion(p_relacionid bigint) returns setof vrelacion
language sql stable as $$
  select v.* from vrelacion v where v.relacionid = p_relacionid;
$$;

create or replace function spsrelaciones(p_solicitudingresoid bigint) returns setof vrelacion
language sql stable as $$
  select v.* from vrelacion v where v.solicitudingresoid = p_solicitudingresoid order by v.sujetoid, v.relacionid;
$$;

create or replace function exigerelacion(p_parentesco text, p_porcentaje numeric, p_esbeneficiario integer,
                                         p_esreferenciapersonal integer, p_esrepresentante integer,
                                         p_escotitular integer) returns void
language plpgsql immutable as $$
begin
  if btrim(coalesce(p_parentesco, '')) = '' then
    raise exception 'No especifico el parentesco';
  end if;
  if p_esbeneficiario + p_esreferenciapersonal + p_esrepresentante + p_escotitular = 0 then
    raise exception 'Debe especificar si es Beneficiario, Referencia Personal, Representante o Cotitular';
  end if;
  if p_esbeneficiario = 1 then
    perform exigeporcentaje(p_porcentaje);
  elsif p_porcentaje < 0 or p_porcentaje > 100 then
    raise exception 'El %% debe ser entre 1 y 100';
  end if;
end;
$$;

-- Inserts a relation (id 0) or rewrites the one named; returns its id.
create or replace function escriberelacion(p_relacionid bigint, p_solicitudingresoid bigint, p_sujetoid bigint,
                                           p_socioid bigint, p_parentesco text, p_porcentaje numeric,
                                           p_esbeneficiario integer, p_esreferenciapersonal integer,
                                           p_esrepresentante integer, p_escotitular integer)
returns bigint
language plpgsql as $$
declare
  id bigint := p_relacionid;
begin
  perform exigerelacion(p_parentesco, p_porcentaje, p_esbeneficiario, p_esreferenciapersonal, p_esrepresentante,
                        p_escotitular);
  if id = 0 then
    insert into relacion (solicitudingresoid, sujetoid, parentesco) values (p_solicitudingresoid, p_sujetoid, p_parentesco)
    returning relacionid into id;
  end if;
  update relacion
  set solicitudingresoid = p_solicitudingresoid, sujetoid = p_sujetoid, socioid = nullif(p_socioid, 0),
      parentesco = p_parentesco, porcentaje = p_porcentaje, esbeneficiario = p_esbeneficiario,
      esreferenciapersonal = p_esreferenciapersonal, esrepresentante = p_esrepresentante,
      escotitular = p_escotitular
  where relacionid = id;
  perform exigefila(found, 'la relacion', p_relacionid::text);
  return id;
exception when foreign_key_violation then
  raise exception 'La solicitud, la persona o el socio de la relacion no existen';
end;
$$;

-- The new relation's id is drawn whatever id the program sends; a change
-- needs the id of a stored relation.
create or replace function spirelacion(p_relacionid bigint, p_solicitudingresoid bigint, p_sujetoid bigint,
                                       p_socioid bigint, p_parentesco text, p_porcentaje numeric,
                                       p_esbeneficiario integer, p_esreferenciapersonal integer,
                                       p_esrepresentante integer, p_escotitular integer)
returns bigint
language sql as $$
  select exigemodulo('0201');
  select escriberelacion(0, p_solicitudingresoid, p_sujetoid, p_socioid, p_parentesco, p_porcentaje, p_esbeneficiario,
                         p_esreferenciapersonal, p_esrepresentante, p_escotitular);
$$;

create or replace function spurelacion(p_relacionid bigint, p_solicitudingresoid bigint, p_sujetoid bigint,
                                       p_socioid bigint, p_parentesco text, p_porcentaje numeric,
                                       p_esbeneficiario integer, p_esreferenciapersonal integer,
                                       p_esrepresentante integer, p_escotitular integer)
returns bigint
language sql as $$
  select exigemodulo('0201');
  select escriberelacion(coalesce(nullif(p_relacionid, 0), -1), p_solicitudingresoid, p_sujetoid, p_socioid, p_parentesco,
                         p_porcentaje, p_esbeneficiario, p_esreferenciapersonal, p_esrepresentante, p_escotitular);
$$;

create or replace function spdrelacion(p_relacionid bigint) returns void
language plpgsql as $$
begin
  perform exigemodulo('0201');
  delete from relacion where relacionid = p_relacionid;
  perform exigefila(found, 'la relacion', p_relacionid::text);
end;
$$;

-- Beneficiaries.
create or replace function spsbeneficiario(p_beneficiarioid bigint)
returns table (beneficiarioid bigint, inversionid bigint, socioid bigint, sujetoid bigint, parentesco varchar,
               porcentaje numeric, contratoid bigint, esbeneficiario integer, esrepresentante integer,
               escootitular integer)
language sql stable as $$
  select b.beneficiarioid, coalesce(b.inversionid, 0), coalesce(b.socioid, 0), b.sujetoid, b.parentesco,
         b.porcentaje, coalesce(b.contratoid, 0), b.esbeneficiario, b.esrepresentante, b.escootitular
  from beneficiario b
  where b.beneficiarioid = p_beneficiarioid;
$$;

create or replace function exigebeneficiario(p_sujetoid bigint, p_parentesco text, p_porcentaje numeric)
returns void
language plpgsql immutable as $$
begin
  perform exigeporcentaje(p_porcentaje);
  if btrim(coalesce(p_parentesco, '')) = '' then
    raise exception 'No ha especificado la relación con el Socio';
  end if;
  if coalesce(p_sujetoid, 0) = 0 then
    raise exception 'No se especifico la clave del sujeto';
  end if;
end;
$$;

-- Every owner's form ends here: investment, member (0 = none), person,
-- relationship, share, contract and the three flags.
create or replace function spibeneficiario(p_inversionid bigint, p_socioid bigint, p_sujetoid bigint,
                                           p_parentesco text, p_porcentaje numeric, p_contratoid bigint,
                                           p_esbeneficiario integer, p_esrepresentante integer,
                                           p_escootitular integer)
returns bigint
language plpgsql as $$
declare
  nuevo bigint;
begin
  perform exigemodulo('0201', '030810', 'CTOSCTAS', 'PROCAMPO');
  perform exigebeneficiario(p_sujetoid, p_parentesco, p_porcentaje);
  insert into beneficiario (inversionid, socioid, sujetoid, parentesco, porcentaje, contratoid, esbeneficiario,
                            esrepresentante, escootitular)
  values (nullif(p_inversionid, 0), nullif(p_socioid, 0), p_sujetoid, p_parentesco, p_porcentaje,
          nullif(p_contratoid, 0), coalesce(p_esbeneficiario, 0), coalesce(p_esrepresentante, 0),
          coalesce(p_escootitular, 0))
  returning beneficiarioid into nuevo;
  return nuevo;
exception when foreign_key_violation then
  raise exception 'La persona o el socio del beneficiario no existen';
end;
$$;

-- An investment's beneficiary has no representative flag.
create or replace function spibeneficiario(p_inversionid bigint, p_socioid bigint, p_sujetoid bigint,
                                           p_parentesco text, p_porcentaje numeric, p_esbeneficiario integer,
                                           p_escootitular integer)
returns bigint
language sql as $$
  select exigemodulo('0201', '030810', 'CTOSCTAS', 'PROCAMPO');
  select spibeneficiario(p_inversionid, p_socioid, p_sujetoid, p_parentesco, p_porcentaje, null::bigint,
                         p_esbeneficiario, 0, p_escootitular);
$$;

-- A PROCAMPO loan's beneficiary has no owner and no flags.
create or replace function spibeneficiario(p_inversionid bigint, p_socioid bigint, p_sujetoid bigint,
                                           p_parentesco text, p_porcentaje numeric)
returns bigint
language sql as $$
  select exigemodulo('0201', '030810', 'CTOSCTAS', 'PROCAMPO');
  select spibeneficiario(p_inversionid, p_socioid, p_sujetoid, p_parentesco, p_porcentaje, null::bigint, 0, 0, 0);
$$;

create or replace function spubeneficiario(p_beneficiarioid bigint, p_inversionid bigint, p_socioid bigint,
                                           p_sujetoid bigint, p_parentesco text, p_porcentaje numeric,
                                           p_contratoid bigint, p_esbeneficiario integer,
                                           p_esrepresentante integer, p_escootitular integer)
returns bigint
language plpgsql as $$
begin
  perform exigemodulo('0201', '030810', 'CTOSCTAS', 'PROCAMPO');
  perform exigebeneficiario(p_sujetoid, p_parentesco, p_porcentaje);
  update beneficiario
  set inversionid = nullif(p_inversionid, 0), socioid = nullif(p_socioid, 0), sujetoid = p_sujetoid,
      parentesco = p_parentesco, porcentaje = p_porcentaje, contratoid = nullif(p_contratoid, 0),
      esbeneficiario = coalesce(p_esbeneficiario, 0), esrepresentante = coalesce(p_esrepresentante, 0),
      escootitular = coalesce(p_escootitular, 0)
  where beneficiarioid = p_beneficiarioid;
  perform exigefila(found, 'el beneficiario', p_beneficiarioid::text);
  return p_beneficiarioid;
exception when foreign_key_violation then
  raise exception 'La persona o el socio del beneficiario no existen';
end;
$$;

create or replace function spubeneficiario(p_beneficiarioid bigint, p_inversionid bigint, p_socioid bigint,
                                           p_sujetoid bigint, p_parentesco text, p_porcentaje numeric,
                                           p_esbeneficiario integer, p_escootitular integer)
returns bigint
language sql as $$
  select exigemodulo('0201', '030810', 'CTOSCTAS', 'PROCAMPO');
  select spubeneficiario(p_beneficiarioid, p_inversionid, p_socioid, p_sujetoid, p_parentesco, p_porcentaje,
                         null::bigint, p_esbeneficiario, 0, p_escootitular);
$$;

create or replace function spdbeneficiario(p_beneficiarioid bigint) returns void
language plpgsql as $$
begin
  perform exigemodulo('0201', '030810', 'CTOSCTAS');
  delete from beneficiario where beneficiarioid = p_beneficiarioid;
  perform exigefila(found, 'el beneficiario', p_beneficiarioid::text);
end;
$$;
