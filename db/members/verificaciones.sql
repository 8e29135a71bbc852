-- The checks the membership application window asks before saving and
-- printing.

-- A new applicant must not take an RFC or a CURP that an applicant of
-- another name already holds; the same person saved again passes. Answers
-- a flag (1 refuses) and the reason.
create or replace function verisolicitudingreso(p_personajuridica integer, p_ocupacion text, p_nombre text,
                                                p_paterno text, p_materno text, p_rfc text, p_curp text,
                                                p_telefono text)
returns table (duplicada integer, mensaje text)
language plpgsql stable as $$
declare
  rfcdado text := upper(btrim(coalesce(p_rfc, '')));
  curpdada text := upper(btrim(coalesce(p_curp, '')));
  solicitante text := rfctexto(concat_ws(' ', p_nombre, p_paterno, p_materno));
begin
  return query
    select 1, case when rfcdado <> '' and upper(btrim(s.rfc)) = rfcdado
                   then format('El RFC %s ya esta registrado a nombre de %s', btrim(p_rfc), nombrepersona(s.sujetoid))
                   else format('La CURP %s ya esta registrada a nombre de %s', btrim(p_curp), nombrepersona(s.sujetoid))
              end
    from solicitudingreso a join sujeto s on s.sujetoid = a.sujetoid
    where ((rfcdado <> '' and upper(btrim(s.rfc)) = rfcdado) or (curpdada <> '' and upper(btrim(s.curp)) = curpdada))
      and rfctexto(concat_ws(' ', s.nombre, s.paterno, s.materno)) <> solicitante
    order by upper(btrim(s.rfc)) = rfcdado desc
    limit 1;
  if not found then
    return query select 0, ''::text;
  end if;
end;
$$;

-- "ENCONTRADO" when the person is on the prevention list by RFC, by CURP or
-- by full name (accents and case aside); "NO ENCONTRADO" otherwise.
create or replace function verificalistaprevencion(p_paterno text, p_materno text, p_nombre text, p_rfc text,
                                                   p_curp text)
returns table (resultado text)
language sql stable as $$
  select case when exists (
    select 1 from listaprevencion l
    where (btrim(coalesce(p_rfc, '')) <> '' and upper(btrim(l.rfc)) = upper(btrim(p_rfc)))
       or (btrim(coalesce(p_curp, '')) <> '' and upper(btrim(l.curp)) = upper(btrim(p_curp)))
       or (rfctexto(concat_ws(' ', l.nombre, l.paterno, l.materno)) =
           rfctexto(concat_ws(' ', p_nombre, p_paterno, p_materno))
           and rfctexto(p_paterno) <> '' and rfctexto(p_nombre) <> ''))
  then 'ENCONTRADO' else 'NO ENCONTRADO' end;
$$;

-- Whether an application's document may be printed: the application form
-- (1) once the application is stored, the savings contract (2) once it has
-- made a member. Answers a flag (1 refuses) and the reason.
create or replace function validaimpresion(p_nosolicitud bigint, p_documento integer)
returns table (invalida integer, mensaje text)
language sql stable as $$
  select case when a.solicitudingresoid is null then 1
              when p_documento = 2 and coalesce(a.socioid, 0) = 0 then 1
              else 0 end,
         case when a.solicitudingresoid is null then format('No existe la solicitud %s', p_nosolicitud)
              when p_documento = 2 and coalesce(a.socioid, 0) = 0
                then 'La solicitud no ha generado socio; no hay contrato de ahorro que imprimir'
              else '' end
  from (select 1) uno left join solicitudingreso a on a.nosolicitud = p_nosolicitud;
$$;
