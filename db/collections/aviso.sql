-- Notice types and overdue notices. A notice's dates arrive as dd/mm/yyyy
-- text (a blank is no date).

create or replace function spstipoaviso(p_tipoavisoid integer)
returns table (tipoavisoid integer, diainicial integer, diafinal integer, descripciontipoaviso varchar,
               procedimientoaimprimir varchar, clasificacion varchar, parasocio integer, paraaval integer)
language sql stable as $$
  select t.tipoavisoid, t.diainicial, t.diafinal, t.descripciontipoaviso, t.procedimientoaimprimir,
         t.clasificacion, t.parasocio, t.paraaval
    from tipoaviso t
   where p_tipoavisoid = 0 or t.tipoavisoid = p_tipoavisoid
   order by t.tipoavisoid;
$$;

-- The call of a notice type's letter. Its printing procedure is only ever a
-- name to look up: the function of that name in the branch's schema that
-- takes the notice id, returns the letter's text, changes nothing and the
-- caller may run. The call is built from the catalog's names, quoted as
-- identifiers, never from the stored text.
create or replace function llamadacarta(p_procedimiento text) returns text
language plpgsql stable as $$
declare
  v_esquema name;
  v_funcion name;
begin
  select n.nspname, p.proname into v_esquema, v_funcion
    from pg_catalog.pg_proc p
    join pg_catalog.pg_namespace n on n.oid = p.pronamespace
   where n.oid = (select c.relnamespace from pg_catalog.pg_class c where c.oid = 'aviso'::regclass)
     and p.proname = btrim(coalesce(p_procedimiento, '')) and p.prokind = 'f' and p.pronargs = 1
     and p.proargtypes[0] = 'bigint'::regtype and p.prorettype = 'text'::regtype and p.provolatile <> 'v'
     and pg_catalog.has_function_privilege(p.oid, 'execute');
  if not found then
    raise exception 'El procedimiento de impresion "%" no es una carta de aviso de la sucursal',
      btrim(coalesce(p_procedimiento, ''));
  end if;
  return format('select %I.%I($1)', v_esquema, v_funcion);
end;
$$;

create or replace function revisatipoaviso(p_descripcion text, p_procedimiento text, p_diainicial integer,
                                           p_diafinal integer, p_clasificacion text, p_parasocio integer,
                                           p_paraaval integer) returns void
language plpgsql stable as $$
begin
  if btrim(coalesce(p_descripcion, '')) = '' then
    raise exception 'No se especifico la descripción para el aviso';
  end if;
  if btrim(coalesce(p_procedimiento, '')) = '' then
    raise exception 'No ha especificado el procedimiento de impresión';
  end if;
  if coalesce(p_diainicial, 0) < 1 then
    raise exception 'No ha especificado el dia inicial';
  end if;
  if coalesce(p_diafinal, 0) < 1 then
    raise exception 'No ha especificado el dia final';
  end if;
  if p_diafinal < p_diainicial then
    raise exception 'El dia final no puede ser menor que el dia inicial';
  end if;
  if btrim(coalesce(p_clasificacion, '')) = '' then
    raise exception 'No se especifico la clasificación para el aviso';
  end if;
  if coalesce(p_parasocio, 0) = 0 and coalesce(p_paraaval, 0) = 0 then
    raise exception 'No se ha especificado para quien es el aviso';
  end if;
  perform llamadacarta(p_procedimiento);
end;
$$;

create or replace function spitipoaviso(p_descripcion text, p_procedimiento text, p_diainicial integer,
                                        p_diafinal integer, p_clasificacion text, p_parasocio integer,
                                        p_paraaval integer) returns integer
language plpgsql as $$
declare
  nuevo integer;
begin
  perform exigemodulo('0602');
  perform revisatipoaviso(p_descripcion, p_procedimiento, p_diainicial, p_diafinal, p_clasificacion,
                          p_parasocio, p_paraaval);
  insert into tipoaviso (descripciontipoaviso, procedimientoaimprimir, diainicial, diafinal, clasificacion,
                         parasocio, paraaval)
  values (p_descripcion, btrim(p_procedimiento), p_diainicial, p_diafinal, p_clasificacion, p_parasocio,
          p_paraaval)
  returning tipoavisoid into nuevo;
  return nuevo;
end;
$$;

create or replace function sputipoaviso(p_tipoavisoid integer, p_descripcion text, p_procedimiento text,
                                        p_diainicial integer, p_diafinal integer, p_clasificacion text,
                                        p_parasocio integer, p_paraaval integer) returns integer
language plpgsql as $$
begin
  perform exigemodulo('0602');
  perform revisatipoaviso(p_descripcion, p_procedimiento, p_diainicial, p_diafinal, p_clasificacion,
                          p_parasocio, p_paraaval);
  update tipoaviso
     set descripciontipoaviso = p_descripcion, procedimientoaimprimir = btrim(p_procedimiento),
         diainicial = p_diainicial, diafinal = p_diafinal, clasificacion = p_clasificacion,
         parasocio = p_parasocio, paraaval = p_paraaval
   where tipoavisoid = p_tipoavisoid;
  perform exigefila(found, 'el tipo de aviso', p_tipoavisoid::text);
  return p_tipoavisoid;
end;
$$;

create or replace function spdtipoaviso(p_tipoavisoid integer) returns void
language plpgsql as $$
begin
  perform exigemodulo('0602');
  if exists (select 1 from aviso where tipoavisoid = p_tipoavisoid) then
    raise exception 'El tipo de aviso % tiene avisos enviados', p_tipoavisoid;
  end if;
  delete from tipoaviso where tipoavisoid = p_tipoavisoid;
  perform exigefila(found, 'el tipo de aviso', p_tipoavisoid::text);
end;
$$;

-- A notice with its member's key and name, the loan's reference and the
-- type's description.
create or replace view vaviso as
select a.avisoid, a.tipoavisoid, a.prestamoid, a.fechaenvio, a.fechacontestacion, a.diasatrasoprestamo,
       a.amortizacionesvencidas, a.capitalvencido, a.interesvencido, a.observacionesaviso, a.estatusaviso,
       s.clavesocioint, left(btrim(concat_ws(' ', su.nombre, su.paterno, su.materno)), 80)::varchar as nombresocio,
       p.referenciaprestamo, t.descripciontipoaviso
  from aviso a
  join tipoaviso t on t.tipoavisoid = a.tipoavisoid
  join prestamos p on p.prestamoid = a.prestamoid
  join socio s on s.socioid = p.socioid
  join sujeto su on su.sujetoid = s.sujetoid;

create or replace function spsaviso(p_avisoid bigint) returns setof vaviso
language sql stable as $$
  select * from vaviso where avisoid = p_avisoid;
$$;

create or replace function revisaaviso(p_tipoavisoid integer, p_prestamoid bigint, p_diasatraso bigint,
                                       p_capital numeric, p_interes numeric, p_estatus text) returns void
language plpgsql stable as $$
begin
  perform exigefila(exists (select 1 from tipoaviso where tipoavisoid = p_tipoavisoid), 'el tipo de aviso',
                    coalesce(p_tipoavisoid::text, ''));
  perform exigefila(exists (select 1 from prestamos where prestamoid = p_prestamoid), 'el prestamo',
                    coalesce(p_prestamoid::text, ''));
  if coalesce(p_diasatraso, 0) < 1 then
    raise exception 'No ha especificado el número de dias de atraso';
  end if;
  if not exists (select 1 from tipoaviso t
                  where t.tipoavisoid = p_tipoavisoid and p_diasatraso between t.diainicial and t.diafinal) then
    raise exception 'Los % dias de atraso del prestamo estan fuera del rango del tipo de aviso (% a % dias)',
      p_diasatraso, (select t.diainicial from tipoaviso t where t.tipoavisoid = p_tipoavisoid),
      (select t.diafinal from tipoaviso t where t.tipoavisoid = p_tipoavisoid);
  end if;
  perform exigemonto(p_capital, 'El capital vencido no puede ser negativo');
  perform exigemonto(p_interes, 'El interés vencido no puede ser negativo');
  perform exigecentavos(p_capital, 'El capital vencido');
  perform exigecentavos(p_interes, 'El interés vencido');
  if coalesce(p_estatus, '') not in ('1', '2', '3') then
    raise exception 'El estatus del aviso no es valido: %', p_estatus;
  end if;
end;
$$;

create or replace function spiaviso(p_tipoavisoid integer, p_prestamoid bigint, p_fechaenvio text,
                                    p_fechacontestacion text, p_diasatraso bigint, p_amortizaciones integer,
                                    p_capital numeric, p_interes numeric, p_observaciones text,
                                    p_estatus text) returns bigint
language plpgsql as $$
declare
  nuevo bigint;
begin
  perform exigemodulo('0602');
  perform revisaaviso(p_tipoavisoid, p_prestamoid, p_diasatraso, p_capital, p_interes, p_estatus);
  insert into aviso (tipoavisoid, prestamoid, fechaenvio, fechacontestacion, diasatrasoprestamo,
                     amortizacionesvencidas, capitalvencido, interesvencido, observacionesaviso, estatusaviso)
  values (p_tipoavisoid, p_prestamoid, textoafecha(p_fechaenvio), textoafecha(p_fechacontestacion),
          p_diasatraso, coalesce(p_amortizaciones, 0), round(p_capital, 2), round(p_interes, 2),
          coalesce(p_observaciones, ''), p_estatus)
  returning avisoid into nuevo;
  return nuevo;
end;
$$;

create or replace function spuaviso(p_avisoid bigint, p_tipoavisoid integer, p_prestamoid bigint,
                                    p_fechaenvio text, p_fechacontestacion text, p_diasatraso bigint,
                                    p_amortizaciones integer, p_capital numeric, p_interes numeric,
                                    p_observaciones text, p_estatus text) returns bigint
language plpgsql as $$
begin
  perform exigemodulo('0602');
  perform revisaaviso(p_tipoavisoid, p_prestamoid, p_diasatraso, p_capital, p_interes, p_estatus);
  update aviso
     set tipoavisoid = p_tipoavisoid, prestamoid = p_prestamoid, fechaenvio = textoafecha(p_fechaenvio),
         fechacontestacion = textoafecha(p_fechacontestacion), diasatrasoprestamo = p_diasatraso,
         amortizacionesvencidas = coalesce(p_amortizaciones, 0), capitalvencido = round(p_capital, 2),
         interesvencido = round(p_interes, 2), observacionesaviso = coalesce(p_observaciones, ''),
         estatusaviso = p_estatus
   where avisoid = p_avisoid;
  perform exigefila(found, 'el aviso', p_avisoid::text);
  return p_avisoid;
end;
$$;

create or replace function spdaviso(p_avisoid bigint) returns void
language plpgsql as $$
begin
  perform exigemodulo('0602');
  delete from aviso where avisoid = p_avisoid;
  perform exigefila(found, 'el aviso', p_avisoid::text);
end;
$$;

-- An amount as the letters print it: thousands separated by commas, two
-- decimals, and in words.
create or replace function montocarta(p_monto numeric) returns text
language sql immutable as $$
  select '$' || importetexto(p_monto) || ' (' || cletra(p_monto) || ')';
$$;

-- The standard overdue letter: the cooperative, the date sent, the member
-- (and the guarantors when the type is addressed to them), the loan, the
-- arrears and the overdue amounts in figures and words.
create or replace function cartaaviso(p_avisoid bigint) returns text
language plpgsql stable as $$
declare
  a record;
  caja text;
  avales text;
begin
  select v.*, t.parasocio, t.paraaval into a
    from vaviso v join tipoaviso t on t.tipoavisoid = v.tipoavisoid
   where v.avisoid = p_avisoid;
  if not found then
    return null;
  end if;
  select e.nombrecaja into caja from empresa e order by e.empresaid limit 1;
  select string_agg(btrim(concat_ws(' ', su.nombre, su.paterno, su.materno)), E'\n' order by av.noaval)
    into avales
    from avales av join sujeto su on su.sujetoid = av.sujetoid
   where av.prestamoid = a.prestamoid;
  return concat_ws(E'\n',
    coalesce(caja, ''),
    'Fecha: ' || coalesce(to_char(a.fechaenvio, 'DD/MM/YYYY'), ''),
    '',
    upper(a.descripciontipoaviso),
    '',
    case when a.parasocio <> 0 then 'Socio: ' || a.clavesocioint || ' ' || a.nombresocio end,
    case when a.paraaval <> 0 and avales is not null then 'Avales:' || E'\n' || avales end,
    'Presente',
    '',
    'Le recordamos que el prestamo ' || a.referenciaprestamo || ' tiene ' || a.diasatrasoprestamo ||
      ' dias de atraso y ' || a.amortizacionesvencidas || ' amortizaciones vencidas.',
    '',
    'Capital vencido: ' || montocarta(a.capitalvencido),
    'Interes vencido: ' || montocarta(a.interesvencido),
    'Total vencido:   ' || montocarta(a.capitalvencido + a.interesvencido),
    '',
    'Le invitamos a pasar a nuestras oficinas a regularizar su pago.',
    '',
    'Atentamente',
    coalesce(caja, '')) || E'\n';
end;
$$;

-- The letter of a notice, written by its type's printing procedure; no row
-- when the notice does not exist or its procedure writes no letter.
create or replace function textoaviso(p_avisoid bigint) returns table (textoaviso text)
language plpgsql stable as $$
declare
  procedimiento text;
  carta text;
begin
  select t.procedimientoaimprimir into procedimiento
    from aviso a join tipoaviso t on t.tipoavisoid = a.tipoavisoid
   where a.avisoid = p_avisoid;
  if not found then
    return;
  end if;
  execute llamadacarta(procedimiento) into carta using p_avisoid;
  if carta is not null then
    textoaviso := carta;
    return next;
  end if;
end;
$$;
