-- Members: look-ups by key and by id, writes, numbering, the member and
-- person catalogues of the search dialogs and the branch list.

-- A member as its readers answer it: dates as yyyy-mm-dd text (empty when
-- none), no application as 0. An install made before answered the readers
-- as tables, which create or replace cannot change.
drop function if exists spssocio(text), spssocio(bigint), spssociocajaf(text), spssociocaja();

create or replace view vsocio as
  select socioid, sujetoid, tiposocioid, clavesocioint, coalesce(to_char(fechaalta, 'YYYY-MM-DD'), '') as fechaalta,
         coalesce(to_char(fechabaja, 'YYYY-MM-DD'), '') as fechabaja, estatussocio,
         coalesce(solicitudingresoid, 0) as solicitudingresoid, motivobajaid
  from socio;

create or replace function spssocio(p_clave text) returns setof vsocio
language sql stable as $$
  select * from vsocio s where s.clavesocioint = btrim(p_clave);
$$;

create or replace function spssocio(p_socioid bigint) returns setof vsocio
language sql stable as $$
  select * from vsocio s where s.socioid = p_socioid;
$$;

-- The blank withdrawal date of a cleared form (1900-01-01) is no date.
create or replace function fechaobaja(p_texto text) returns date
language sql immutable as $$
  select nullif(textoafecha(p_texto), date '1900-01-01');
$$;

create or replace function exigesocio(p_tiposocioid text, p_clave text, p_fechaalta date) returns void
language plpgsql immutable as $$
begin
  if btrim(coalesce(p_tiposocioid, '')) = '' then
    raise exception 'No ha especificado el Tipo de Socio';
  end if;
  if btrim(coalesce(p_clave, '')) = '' then
    raise exception 'No ha especificado la Clave Interna del Socio';
  end if;
  if p_fechaalta is null or p_fechaalta = date '1900-01-01' then
    raise exception 'No ha especificado la fecha de Ingreso';
  end if;
end;
$$;

-- Turns the server's constraint errors into the teller's language.
create or replace function spisocio(p_sujetoid bigint, p_tiposocioid text, p_clave text, p_fechaalta text,
                                    p_fechabaja text, p_solicitudingresoid bigint, p_motivobajaid integer)
returns bigint
language plpgsql as $$
declare
  nuevo bigint;
begin
  perform exigemodulo('0201', '0433');
  perform exigesocio(p_tiposocioid, p_clave, textoafecha(p_fechaalta));
  insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta, fechabaja, solicitudingresoid, motivobajaid)
  values (p_sujetoid, p_tiposocioid, btrim(p_clave), textoafecha(p_fechaalta), fechaobaja(p_fechabaja),
          nullif(p_solicitudingresoid, 0), p_motivobajaid)
  returning socioid into nuevo;
  perform avanzacontador('socio', p_clave);
  return nuevo;
exception
  when unique_violation then
    perform yaexiste('un socio con la clave', btrim(p_clave));
  when foreign_key_violation then
    raise exception 'El tipo de socio, la persona o la solicitud del socio % no existen', btrim(p_clave);
end;
$$;

create or replace function spusocio(p_socioid bigint, p_sujetoid bigint, p_tiposocioid text, p_clave text,
                                    p_fechaalta text, p_fechabaja text, p_estatus integer,
                                    p_solicitudingresoid bigint, p_motivobajaid integer)
returns void
language plpgsql as $$
begin
  perform exigemodulo('0201', '0433');
  perform exigesocio(p_tiposocioid, p_clave, textoafecha(p_fechaalta));
  if p_estatus not in (1, 2, 3) then
    raise exception 'El estatus % del socio no es valido', p_estatus;
  end if;
  update socio
  set sujetoid = p_sujetoid, tiposocioid = p_tiposocioid, clavesocioint = btrim(p_clave),
      fechaalta = textoafecha(p_fechaalta), fechabaja = fechaobaja(p_fechabaja), estatussocio = p_estatus,
      solicitudingresoid = nullif(p_solicitudingresoid, 0), motivobajaid = p_motivobajaid
  where socioid = p_socioid;
  perform exigefila(found, 'el socio', p_socioid::text);
exception
  when unique_violation then
    perform yaexiste('un socio con la clave', btrim(p_clave));
  when foreign_key_violation then
    raise exception 'El tipo de socio o la persona del socio % no existen', btrim(p_clave);
end;
$$;

-- The member's delete function keeps its historical name.
create or replace function spsocio(p_clave text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0201', '0433');
  delete from socio where clavesocioint = btrim(p_clave);
  perform exigefila(found, 'el socio', btrim(p_clave));
exception when foreign_key_violation then
  raise exception 'El socio % tiene registros que dependen de el: no se puede borrar', btrim(p_clave);
end;
$$;

-- Member keys are the branch id and a seven-digit number.
create or replace function clavesocio(p_numero bigint) returns text
language sql stable as $$
  select coalesce((select e.sucid from empresa e order by e.empresaid limit 1), '') || lpad(p_numero::text, 7, '0');
$$;

-- Shows the next key; draws nothing.
create or replace function nextsocio() returns text
language sql stable as $$
  select clavesocio(c.ultimo + 1) from contadorsocios c where c.serie = 'socio';
$$;

-- The next number of a series, drawn under the counter row's lock.
create or replace function siguientecontador(p_serie text) returns bigint
language sql as $$
  update contadorsocios set ultimo = ultimo + 1 where serie = p_serie returning ultimo;
$$;

-- A number given by hand moves the series past it, so it is never drawn
-- again: for a member key, when it has this branch's form.
create or replace function avanzacontador(p_serie text, p_valor text) returns void
language plpgsql as $$
declare
  numero bigint;
begin
  if p_serie = 'socio' then
    if btrim(p_valor) !~ '^[0-9]{11}$' or left(btrim(p_valor), 4) <> left(clavesocio(0), 4) then
      return;
    end if;
    numero := substr(btrim(p_valor), 5)::bigint;
  else
    numero := p_valor::bigint;
  end if;
  update contadorsocios set ultimo = greatest(ultimo, numero) where serie = p_serie;
end;
$$;

create or replace function estatussociotexto(p_estatus integer) returns text
language sql immutable as $$
  select case p_estatus when 1 then 'ACTIVO' when 2 then 'BAJA' when 3 then 'REINGRESO' else '' end;
$$;

-- Upper case without accents, so "lopez" finds "LÓPEZ".
create or replace function textobusqueda(p_texto text) returns text
language sql immutable as $$
  select translate(upper(coalesce(p_texto, '')), 'ÁÉÍÓÚÜÑ', 'AEIOUUN');
$$;

-- The member search: members whose name (in either order) holds the filter,
-- or whose key starts with it; an empty filter lists everyone.
create or replace view vsociocaja as
  select s.socioid, s.clavesocioint, p.paterno, p.materno, p.nombre, estatussociotexto(s.estatussocio) as estatus
  from socio s join sujeto p on p.sujetoid = s.sujetoid;

create or replace function spssociocajaf(p_filtro text) returns setof vsociocaja
language sql stable as $$
  select * from vsociocaja s
  where btrim(p_filtro) = ''
     or s.clavesocioint like btrim(p_filtro) || '%'
     or textobusqueda(s.nombre || ' ' || s.paterno || ' ' || s.materno) like '%' || textobusqueda(btrim(p_filtro)) || '%'
     or textobusqueda(s.paterno || ' ' || s.materno || ' ' || s.nombre) like '%' || textobusqueda(btrim(p_filtro)) || '%'
  order by s.clavesocioint collate "C";
$$;

create or replace function spssociocaja() returns setof vsociocaja
language sql stable as $$
  select * from spssociocajaf('');
$$;

-- The person search: persons whose name holds the filter, in the columns of
-- a person row.
create or replace function spssujetos(p_filtro text)
returns table (sujetoid bigint, paterno varchar, materno varchar, nombre varchar, rfc varchar, curp varchar,
               edad integer, fechanacimiento text, razonsocial varchar)
language sql stable as $$
  select s.sujetoid, s.paterno, s.materno, s.nombre, s.rfc, s.curp, s.edad,
         coalesce(to_char(s.fechanacimiento, 'YYYY-MM-DD'), ''), s.razonsocial
  from sujeto s
  where textobusqueda(s.nombre || ' ' || s.paterno || ' ' || s.materno) like '%' || textobusqueda(btrim(p_filtro)) || '%'
     or textobusqueda(s.paterno || ' ' || s.materno || ' ' || s.nombre) like '%' || textobusqueda(btrim(p_filtro)) || '%'
  order by s.nombre, s.paterno, s.materno, s.sujetoid;
$$;

-- The branch directory in list order (0 = every branch).
create or replace function spssucursal(p_posicion integer)
returns table (sucid char(4), nombre varchar, esquema varchar, posicion integer)
language sql stable as $$
  select s.sucid, s.nombre, s.esquema, s.posicion
  from public.sucursales s
  where p_posicion = 0 or s.posicion = p_posicion
  order by s.posicion;
$$;
