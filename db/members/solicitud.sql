-- Membership applications: look-ups, writes, numbering, the member they
-- generate, its status, the print texts, and the photo and signature.

-- An application as the program reads it: dates as text, no spouse or
-- member type as 0 and blank.
create or replace view vsolicitudingreso as
  select a.solicitudingresoid, a.nosolicitud, coalesce(to_char(a.fechasolicitud, 'YYYY-MM-DD'), '') as fechasolicitud,
         coalesce(to_char(a.fechaingreso, 'YYYY-MM-DD'), '') as fechaingreso, a.socioid, a.sujetoid, a.ciudadmexid,
         a.sexo, a.nivelestudiosid, a.profesion, a.ocupacion, a.tipocasaid, a.estadocivilid,
         coalesce(a.conyugeid, 0) as conyugeid, a.regimenmatrimonial, a.tiempovivirendomicilio, a.motivoingresoid,
         a.medioseenteroid, a.perteneceaotracaja, a.otracaja, a.claveescuela, a.nombreescuela,
         a.personaautorizadaid, a.usuarioid, a.lastusuarioid,
         coalesce(to_char(a.lastupdate, 'YYYY-MM-DD'), '') as lastupdate, coalesce(a.tiposocioid, '') as tiposocioid,
         a.observaciones, a.doccompleta, a.docfaltante, a.personajuridicaid, a.grupo, a.cta
  from solicitudingreso a;

-- By application number, or by the key of the member it generated.
create or replace function spssolicitudingreso(p_nosolicitud bigint) returns setof vsolicitudingreso
language sql stable as $$
  select v.* from vsolicitudingreso v where v.nosolicitud = p_nosolicitud;
$$;

create or replace function spssolicitudingreso(p_clave text) returns setof vsolicitudingreso
language sql stable as $$
  select v.* from vsolicitudingreso v join socio s on s.solicitudingresoid = v.solicitudingresoid
  where s.clavesocioint = btrim(p_clave);
$$;

-- The application number given, or the next of the series when it is 0;
-- a number given by hand moves the series past it.
create or replace function numerosolicitud(p_nosolicitud bigint) returns bigint
language plpgsql as $$
begin
  if coalesce(p_nosolicitud, 0) <= 0 then
    return siguientecontador('solicitud');
  end if;
  perform avanzacontador('solicitud', p_nosolicitud::text);
  return p_nosolicitud;
end;
$$;

-- Recorded as the session's user on today's date.
drop function if exists spisolicitudingreso(bigint, text, text, bigint, bigint, integer, integer, integer, text, text, integer, integer, bigint, integer, text, integer, integer, integer, text, text, text, bigint, text, text, text, text, text, integer, text, integer);
create or replace function spisolicitudingreso(
    p_nosolicitud bigint, p_fechasolicitud text, p_fechaingreso text, p_socioid bigint, p_sujetoid bigint,
    p_ciudadmexid integer, p_sexo integer, p_nivelestudiosid integer, p_profesion text, p_ocupacion text,
    p_tipocasaid integer, p_estadocivilid integer, p_conyugeid bigint, p_regimenmatrimonial integer,
    p_tiempovivirendomicilio text, p_motivoingresoid integer, p_medioseenteroid integer,
    p_perteneceaotracaja integer, p_otracaja text, p_claveescuela text, p_nombreescuela text,
    p_personaautorizadaid bigint, p_tiposocioid text, p_observaciones text, p_doccompleta integer,
    p_docfaltante text, p_personajuridicaid integer)
returns bigint
language plpgsql as $$
declare
  nuevo bigint;
begin
  perform exigemodulo('0201');
  insert into solicitudingreso (
    nosolicitud, fechasolicitud, fechaingreso, socioid, sujetoid, ciudadmexid, sexo, nivelestudiosid, profesion,
    ocupacion, tipocasaid, estadocivilid, conyugeid, regimenmatrimonial, tiempovivirendomicilio, motivoingresoid,
    medioseenteroid, perteneceaotracaja, otracaja, claveescuela, nombreescuela, personaautorizadaid, usuarioid,
    lastusuarioid, lastupdate, tiposocioid, observaciones, doccompleta, docfaltante, personajuridicaid)
  values (
    numerosolicitud(p_nosolicitud), fechaobaja(p_fechasolicitud), fechaobaja(p_fechaingreso), p_socioid,
    p_sujetoid, p_ciudadmexid, p_sexo, p_nivelestudiosid, p_profesion, p_ocupacion, p_tipocasaid, p_estadocivilid,
    nullif(p_conyugeid, 0), p_regimenmatrimonial, p_tiempovivirendomicilio, p_motivoingresoid, p_medioseenteroid,
    p_perteneceaotracaja, p_otracaja, p_claveescuela, p_nombreescuela, p_personaautorizadaid, session_user,
    session_user, current_date, nullif(btrim(p_tiposocioid), ''), p_observaciones, p_doccompleta, p_docfaltante,
    p_personajuridicaid)
  returning solicitudingresoid into nuevo;
  return nuevo;
exception
  when unique_violation then
    perform yaexiste('la solicitud numero', p_nosolicitud::text);
  when foreign_key_violation then
    raise exception 'El solicitante, el conyuge o el tipo de socio de la solicitud no existen';
end;
$$;

-- The user who made the change is the session's; who saved it first stays.
drop function if exists spusolicitudingreso(bigint, bigint, text, text, bigint, bigint, integer, integer, integer, text, text, integer, integer, bigint, integer, text, integer, integer, integer, text, text, text, bigint, text, text, text, text, text, integer, text, integer);
create or replace function spusolicitudingreso(
    p_solicitudingresoid bigint, p_nosolicitud bigint, p_fechasolicitud text, p_fechaingreso text,
    p_socioid bigint, p_sujetoid bigint, p_ciudadmexid integer, p_sexo integer, p_nivelestudiosid integer,
    p_profesion text, p_ocupacion text, p_tipocasaid integer, p_estadocivilid integer, p_conyugeid bigint,
    p_regimenmatrimonial integer, p_tiempovivirendomicilio text, p_motivoingresoid integer,
    p_medioseenteroid integer, p_perteneceaotracaja integer, p_otracaja text, p_claveescuela text,
    p_nombreescuela text, p_personaautorizadaid bigint, p_tiposocioid text, p_observaciones text,
    p_doccompleta integer, p_docfaltante text, p_personajuridicaid integer)
returns void
language plpgsql as $$
begin
  perform exigemodulo('0201');
  update solicitudingreso
  set fechasolicitud = fechaobaja(p_fechasolicitud), fechaingreso = fechaobaja(p_fechaingreso),
      sujetoid = p_sujetoid, ciudadmexid = p_ciudadmexid, sexo = p_sexo, nivelestudiosid = p_nivelestudiosid,
      profesion = p_profesion, ocupacion = p_ocupacion, tipocasaid = p_tipocasaid, estadocivilid = p_estadocivilid,
      conyugeid = nullif(p_conyugeid, 0), regimenmatrimonial = p_regimenmatrimonial,
      tiempovivirendomicilio = p_tiempovivirendomicilio, motivoingresoid = p_motivoingresoid,
      medioseenteroid = p_medioseenteroid, perteneceaotracaja = p_perteneceaotracaja, otracaja = p_otracaja,
      claveescuela = p_claveescuela, nombreescuela = p_nombreescuela, personaautorizadaid = p_personaautorizadaid,
      lastusuarioid = session_user, lastupdate = current_date, tiposocioid = nullif(btrim(p_tiposocioid), ''),
      observaciones = p_observaciones, doccompleta = p_doccompleta, docfaltante = p_docfaltante,
      personajuridicaid = p_personajuridicaid
  where solicitudingresoid = p_solicitudingresoid;
  perform exigefila(found, 'la solicitud', p_solicitudingresoid::text);
exception when foreign_key_violation then
  raise exception 'El solicitante, el conyuge o el tipo de socio de la solicitud no existen';
end;
$$;

create or replace function spdsolicitudingreso(p_solicitudingresoid bigint) returns void
language plpgsql as $$
begin
  perform exigemodulo('0201');
  delete from solicitudingreso where solicitudingresoid = p_solicitudingresoid;
  perform exigefila(found, 'la solicitud', p_solicitudingresoid::text);
exception when foreign_key_violation then
  raise exception 'La solicitud % ya genero un socio: no se puede borrar', p_solicitudingresoid;
end;
$$;

-- Shows the next application number; draws nothing.
create or replace function nextsolicitudingreso() returns bigint
language sql stable as $$
  select c.ultimo + 1 from contadorsocios c where c.serie = 'solicitud';
$$;

create or replace function nosolicitudi(p_solicitudingresoid bigint) returns bigint
language sql stable as $$
  select a.nosolicitud from solicitudingreso a where a.solicitudingresoid = p_solicitudingresoid;
$$;

-- Makes the applicant a member: active from the admission date (today when
-- the application has none), with the key given or, when it is blank, the
-- branch id and the next number of the series. An application makes one
-- member only.
create or replace function generasocio(p_nosolicitud bigint, p_clave text) returns bigint
language plpgsql as $$
declare
  a solicitudingreso;
  clave text := btrim(coalesce(p_clave, ''));
  nuevo bigint;
begin
  perform exigemodulo('0201');
  select * into a from solicitudingreso where nosolicitud = p_nosolicitud for update;
  perform exigefila(found, 'la solicitud numero', p_nosolicitud::text);
  if exists (select 1 from socio s where s.solicitudingresoid = a.solicitudingresoid) then
    raise exception 'La solicitud % ya genero un socio', p_nosolicitud;
  end if;
  if a.tiposocioid is null then
    raise exception 'No ha especificado el Tipo de Socio';
  end if;
  if clave = '' then
    clave := clavesocio(siguientecontador('socio'));
  end if;
  nuevo := spisocio(a.sujetoid, a.tiposocioid, clave, coalesce(a.fechaingreso, current_date)::text, '',
                    a.solicitudingresoid, 0);
  update solicitudingreso set socioid = nuevo where solicitudingresoid = a.solicitudingresoid;
  return nuevo;
end;
$$;

create or replace function socioestatus(p_solicitudingresoid bigint)
returns table (estatussocio integer, fechaalta date, fechabaja date)
language sql stable as $$
  select s.estatussocio, s.fechaalta, s.fechabaja from socio s where s.solicitudingresoid = p_solicitudingresoid;
$$;

create or replace function nombrepersona(p_sujetoid bigint) returns text
language sql stable parallel safe as $$
  select btrim(s.nombre || ' ' || s.paterno || ' ' || s.materno) from sujeto s where s.sujetoid = p_sujetoid;
$$;

-- The printed application: number, dates, applicant and the member key.
create or replace function formatosolicitud(p_solicitudingresoid bigint) returns text
language sql stable as $$
  select concat_ws(E'\n',
           'SOLICITUD DE INGRESO No. ' || a.nosolicitud,
           'Fecha de solicitud: ' || coalesce(to_char(a.fechasolicitud, 'DD/MM/YYYY'), ''),
           'Solicitante: ' || nombrepersona(a.sujetoid),
           'RFC: ' || p.rfc || '   CURP: ' || p.curp,
           'Ocupacion: ' || a.ocupacion || '   Profesion: ' || a.profesion,
           'Conyuge: ' || coalesce(nombrepersona(a.conyugeid), ''),
           'Clave de socio: ' || coalesce(s.clavesocioint, ''),
           'Observaciones: ' || a.observaciones)
  from solicitudingreso a join sujeto p on p.sujetoid = a.sujetoid
  left join socio s on s.solicitudingresoid = a.solicitudingresoid
  where a.solicitudingresoid = p_solicitudingresoid;
$$;

-- The printed withdrawal form of the member the application generated.
create or replace function formatobaja(p_solicitudingresoid bigint) returns text
language sql stable as $$
  select concat_ws(E'\n',
           'SOLICITUD DE BAJA DE SOCIO',
           'Socio: ' || s.clavesocioint || '  ' || nombrepersona(s.sujetoid),
           'Fecha de ingreso: ' || to_char(s.fechaalta, 'DD/MM/YYYY'),
           'Fecha de baja: ' || coalesce(to_char(s.fechabaja, 'DD/MM/YYYY'), ''),
           'Motivo: ' || coalesce(m.descripcionmotivo, ''),
           'Estatus: ' || estatussociotexto(s.estatussocio))
  from socio s left join motivobaja m on m.motivobajaid = s.motivobajaid
  where s.solicitudingresoid = p_solicitudingresoid;
$$;

-- Photo and signature: the image arrives and leaves as hexadecimal text.
-- These run as the installer, who owns every image object, so any user of
-- the cooperative sees the picture another stored; a replaced image's
-- object is unlinked in the same transaction.
create or replace function guardaimagen(p_tabla text, p_solicitudingresoid bigint, p_hex text) returns oid
language plpgsql security definer set search_path from current as $$
declare
  anterior oid;
  nuevo oid;
begin
  perform exigemodulo('0201');
  if p_tabla not in ('foto', 'firma') then
    raise exception 'Imagen desconocida: %', p_tabla;
  end if;
  if coalesce(p_hex, '') = '' then
    raise exception 'La imagen esta vacia';
  end if;
  perform exigefila(exists (select 1 from solicitudingreso where solicitudingresoid = p_solicitudingresoid),
                    'la solicitud', p_solicitudingresoid::text);
  execute format('select foto from %I where solicitudingresoid = $1 for update', p_tabla)
    into anterior using p_solicitudingresoid;
  nuevo := lo_from_bytea(0, decode(p_hex, 'hex'));
  execute format('insert into %I (solicitudingresoid, foto) values ($1, $2) '
                 'on conflict (solicitudingresoid) do update set foto = excluded.foto', p_tabla)
    using p_solicitudingresoid, nuevo;
  if anterior is not null then
    perform lo_unlink(anterior);
  end if;
  return nuevo;
end;
$$;

create or replace function leeimagen(p_tabla text, p_solicitudingresoid bigint) returns text
language plpgsql stable security definer set search_path from current as $$
declare
  objeto oid;
begin
  perform exigemodulo('0201');
  if p_tabla not in ('foto', 'firma') then
    raise exception 'Imagen desconocida: %', p_tabla;
  end if;
  execute format('select foto from %I where solicitudingresoid = $1', p_tabla) into objeto using p_solicitudingresoid;
  return case when objeto is null then null else encode(lo_get(objeto), 'hex') end;
end;
$$;

-- Deleting an application (or its image row) leaves no orphan object.
create or replace function borraobjetoimagen() returns trigger
language plpgsql security definer set search_path from current as $$
begin
  perform lo_unlink(old.foto);
  return old;
end;
$$;
create or replace trigger foto_objeto after delete on foto for each row execute function borraobjetoimagen();
create or replace trigger firma_objeto after delete on firma for each row execute function borraobjetoimagen();
