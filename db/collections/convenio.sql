-- Payment agreements. Dates arrive as yyyy-mm-dd text; "0000-00-00" and
-- blanks are no date.

create or replace view vconvenio as
select c.convenioid, c.prestamoid, c.fechaconvenio, c.textoconvenio, c.vigente, c.usuarioid, c.lugar,
       c.fechavigencia, c.accion, c.fechanegociar, c.horanegociar
  from convenio c;

create or replace function spsconvenio(p_convenioid bigint) returns setof vconvenio
language sql stable as $$
  select * from vconvenio where convenioid = p_convenioid;
$$;

-- The loan's agreements in force, newest first: the cash desk shows the
-- first. In force is the agreement's own mark; an agreement past its
-- validity date is still shown, with that date, until someone closes it.
create or replace function spsconveniop(p_prestamoid bigint) returns setof vconvenio
language sql stable as $$
  select * from vconvenio
   where prestamoid = p_prestamoid and vigente = 'S'
   order by fechaconvenio desc nulls last, convenioid desc;
$$;

-- Besides its codes, an agreement's dates make sense: it is neither valid
-- nor negotiated before the day it was made (a date typed in the past is a
-- slip); its hour to negotiate goes through textoahora.
drop function if exists revisaconvenio(integer, text, text);
create or replace function revisaconvenio(p_lugar integer, p_vigente text, p_accion text, p_fechaconvenio date,
                                          p_fechavigencia date, p_fechanegociar date, p_horanegociar text)
returns void
language plpgsql immutable as $$
begin
  perform exigevigente(p_vigente);
  if p_fechavigencia < p_fechaconvenio then
    raise exception 'La vigencia del convenio no puede ser anterior a la fecha del convenio';
  end if;
  if p_fechanegociar < p_fechaconvenio then
    raise exception 'La fecha a negociar no puede ser anterior a la fecha del convenio';
  end if;
  if p_lugar not in (-1, 0, 1) then
    raise exception 'El lugar del convenio no es valido: %', p_lugar;
  end if;
  if coalesce(p_accion, '') not in ('', 'Actualiza Credito  ', 'Liquida Credito    ', 'Abona Interes      ',
                                    'Restructura Credito', 'Pasa Negociar      ', 'Abona a Capital    ') then
    raise exception 'La accion del convenio no es valida: %', p_accion;
  end if;
end;
$$;

-- An agreement is signed by whoever is connected.
drop function if exists spiconvenio(bigint, text, text, text, text, integer, text, text, text, text);
create or replace function spiconvenio(p_prestamoid bigint, p_fechaconvenio text, p_textoconvenio text,
                                       p_vigente text, p_lugar integer, p_fechavigencia text, p_accion text,
                                       p_fechanegociar text, p_horanegociar text) returns bigint
language plpgsql as $$
declare
  nuevo bigint;
begin
  perform exigemodulo('0602');
  perform exigefila(exists (select 1 from prestamos where prestamoid = p_prestamoid), 'el prestamo',
                    p_prestamoid::text);
  perform revisaconvenio(p_lugar, p_vigente, p_accion, textoafecha(p_fechaconvenio), textoafecha(p_fechavigencia),
                         textoafecha(p_fechanegociar), p_horanegociar);
  insert into convenio (prestamoid, fechaconvenio, textoconvenio, vigente, usuarioid, lugar, fechavigencia,
                        accion, fechanegociar, horanegociar)
  values (p_prestamoid, textoafecha(p_fechaconvenio), coalesce(p_textoconvenio, ''), p_vigente,
          session_user, p_lugar, textoafecha(p_fechavigencia), coalesce(p_accion, ''),
          textoafecha(p_fechanegociar), textoahora(p_horanegociar))
  returning convenioid into nuevo;
  return nuevo;
end;
$$;

-- An agreement keeps the user who made it.
drop function if exists spuconvenio(bigint, bigint, text, text, text, text, integer, text, text, text, text);
create or replace function spuconvenio(p_convenioid bigint, p_prestamoid bigint, p_fechaconvenio text,
                                       p_textoconvenio text, p_vigente text, p_lugar integer,
                                       p_fechavigencia text, p_accion text, p_fechanegociar text,
                                       p_horanegociar text) returns bigint
language plpgsql as $$
begin
  perform exigemodulo('0602');
  perform exigefila(exists (select 1 from prestamos where prestamoid = p_prestamoid), 'el prestamo',
                    p_prestamoid::text);
  perform revisaconvenio(p_lugar, p_vigente, p_accion, textoafecha(p_fechaconvenio), textoafecha(p_fechavigencia),
                         textoafecha(p_fechanegociar), p_horanegociar);
  update convenio
     set prestamoid = p_prestamoid, fechaconvenio = textoafecha(p_fechaconvenio),
         textoconvenio = coalesce(p_textoconvenio, ''), vigente = p_vigente, lugar = p_lugar,
         fechavigencia = textoafecha(p_fechavigencia), accion = coalesce(p_accion, ''),
         fechanegociar = textoafecha(p_fechanegociar), horanegociar = textoahora(p_horanegociar)
   where convenioid = p_convenioid;
  perform exigefila(found, 'el convenio', p_convenioid::text);
  return p_convenioid;
end;
$$;

create or replace function spdconvenio(p_convenioid bigint) returns void
language plpgsql as $$
begin
  perform exigemodulo('0602');
  delete from convenio where convenioid = p_convenioid;
  perform exigefila(found, 'el convenio', p_convenioid::text);
end;
$$;

create or replace function textoconvenio(p_convenioid bigint) returns table (textoconvenio text)
language sql stable as $$
  select c.textoconvenio from convenio c where c.convenioid = p_convenioid;
$$;
