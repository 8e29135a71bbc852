-- The history of the collection work on a loan, as the collection window
-- lists and prints it: actions, agreements, notices, legal records and the
-- notes pinned to the loan's member, each with the label the window
-- dispatches on, its date as text, a short text, its id, the action text
-- and the resolution text, and the date to order by. A note belongs to the
-- member, not to a loan: it has no loan here and joins every loan of its
-- member.

create or replace view vhistorialgestion as
with tipos as (
  select t.descripcion, (row_number() over (order by t.tipoprocesolegalid) - 1)::integer as posicion
    from tipoprocesolegal t
)
select g.prestamoid, p.socioid, 'Gestion' || coalesce(' ' || (array['Llamada Telefonica', 'Aviso', 'Convenio',
       'Visita', 'Tablon', 'Cobro Legal'])[g.tipogestionid + 1], '') as tipo,
       g.fechagestion as fecha, g.textogestion as texto, g.gestionid as id, g.textogestion as accion,
       g.textoresultado as resolucion
  from gestion g join prestamos p on p.prestamoid = g.prestamoid
union all
select c.prestamoid, p.socioid, 'Convenio', c.fechaconvenio, c.textoconvenio, c.convenioid, c.textoconvenio,
       rtrim(c.accion)
  from convenio c join prestamos p on p.prestamoid = c.prestamoid
union all
select a.prestamoid, p.socioid, 'Aviso', a.fechaenvio, t.descripciontipoaviso, a.avisoid, t.descripciontipoaviso,
       a.observacionesaviso
  from aviso a join prestamos p on p.prestamoid = a.prestamoid join tipoaviso t on t.tipoavisoid = a.tipoavisoid
union all
select l.prestamoid, p.socioid, 'Cobro Legal', l.fechacobrolegal,
       coalesce(tp.descripcion || ': ', '') || l.textocobrolegal, l.cobrolegalid, l.textocobrolegal,
       l.textoresultado
  from cobrolegal l join prestamos p on p.prestamoid = l.prestamoid
  left join tipos tp on tp.posicion = l.tipocobrolegalid
union all
select null, t.socioid, 'Tablon', t.fechatablon, t.textotablon, t.tablonid, t.textotablon, ''
  from tablon t;

-- One row of the history with its member and loan.
create or replace function filahistorialgestion(p_prestamoid bigint, p_socioid bigint)
returns table (clavesocioint text, nombre text, referenciaprestamo text, fecha text, tipo text, texto text,
               id bigint, accion text, resolucion text, fechagestion date)
language sql stable as $$
  select s.clavesocioint::text, rtrim(j.nombre || ' ' || j.paterno || ' ' || j.materno),
         coalesce(p.referenciaprestamo, '')::text, coalesce(to_char(h.fecha, 'YYYY-MM-DD'), ''), h.tipo, h.texto,
         h.id, h.accion, h.resolucion, h.fecha
    from vhistorialgestion h
    join socio s on s.socioid = h.socioid
    join sujeto j on j.sujetoid = s.sujetoid
    left join prestamos p on p.prestamoid = coalesce(h.prestamoid, p_prestamoid)
   where h.socioid = p_socioid and (h.prestamoid = p_prestamoid or h.prestamoid is null)
$$;

create or replace function spsgestion(p_prestamoid bigint)
returns table (clavesocioint text, nombre text, referenciaprestamo text, fecha text, tipo text, texto text,
               id bigint, accion text, resolucion text, fechagestion date)
language sql stable as $$
  select f.* from prestamos p, filahistorialgestion(p.prestamoid, p.socioid) f where p.prestamoid = p_prestamoid
$$;

-- Every loan of the member, and the member's notes once.
create or replace function spsgestionsocio(p_clavesocioint text)
returns table (clavesocioint text, nombre text, referenciaprestamo text, fecha text, tipo text, texto text,
               id bigint, accion text, resolucion text, fechagestion date)
language sql stable as $$
  select f.*
    from socio s
    join prestamos p on p.socioid = s.socioid
    cross join lateral filahistorialgestion(p.prestamoid, s.socioid) f
   where s.clavesocioint = p_clavesocioint and f.tipo <> 'Tablon'
  union all
  select f.*
    from socio s, filahistorialgestion(null, s.socioid) f
   where s.clavesocioint = p_clavesocioint and f.tipo = 'Tablon'
$$;
