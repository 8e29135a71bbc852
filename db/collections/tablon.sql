-- The member notice board. Dates arrive as yyyy-mm-dd text; "0000-00-00"
-- and blanks are no date.

create or replace view vtablon as
select t.tablonid, t.socioid, t.fechatablon, t.textotablon, t.vigente, t.usuarioid, t.fechavigencia
  from tablon t;

create or replace function spstablon(p_tablonid bigint) returns setof vtablon
language sql stable as $$
  select * from vtablon where tablonid = p_tablonid;
$$;

-- The member's valid notes, newest first (the cash desk shows the first):
-- marked valid and not past their validity date.
create or replace function spstablonsocio(p_socioid bigint) returns setof vtablon
language sql stable as $$
  select * from vtablon
   where socioid = p_socioid and vigente = 'S' and (fechavigencia is null or fechavigencia >= current_date)
   order by fechatablon desc nulls last, tablonid desc;
$$;

-- A note is signed by whoever is connected.
drop function if exists spitablon(bigint, text, text, text, text, text);
create or replace function spitablon(p_socioid bigint, p_fechatablon text, p_textotablon text, p_vigente text,
                                     p_fechavigencia text) returns bigint
language plpgsql as $$
declare
  nuevo bigint;
begin
  perform exigemodulo('0602');
  perform exigefila(exists (select 1 from socio where socioid = p_socioid), 'el socio', p_socioid::text);
  perform exigevigente(p_vigente);
  insert into tablon (socioid, fechatablon, textotablon, vigente, usuarioid, fechavigencia)
  values (p_socioid, textoafecha(p_fechatablon), coalesce(p_textotablon, ''), p_vigente, session_user,
          textoafecha(p_fechavigencia))
  returning tablonid into nuevo;
  return nuevo;
end;
$$;

-- A note keeps its writer.
drop function if exists sputablon(bigint, bigint, text, text, text, text, text);
create or replace function sputablon(p_tablonid bigint, p_socioid bigint, p_fechatablon text,
                                     p_textotablon text, p_vigente text, p_fechavigencia text) returns bigint
language plpgsql as $$
begin
  perform exigemodulo('0602');
  perform exigefila(exists (select 1 from socio where socioid = p_socioid), 'el socio', p_socioid::text);
  perform exigevigente(p_vigente);
  update tablon
     set socioid = p_socioid, fechatablon = textoafecha(p_fechatablon), textotablon = coalesce(p_textotablon, ''),
         vigente = p_vigente, fechavigencia = textoafecha(p_fechavigencia)
   where tablonid = p_tablonid;
  perform exigefila(found, 'la nota del tablon', p_tablonid::text);
  return p_tablonid;
end;
$$;

create or replace function spdtablon(p_tablonid bigint) returns void
language plpgsql as $$
begin
  perform exigemodulo('0602');
  delete from tablon where tablonid = p_tablonid;
  perform exigefila(found, 'la nota del tablon', p_tablonid::text);
end;
$$;

create or replace function textotablon(p_tablonid bigint) returns table (textotablon text)
language sql stable as $$
  select t.textotablon from tablon t where t.tablonid = p_tablonid;
$$;
