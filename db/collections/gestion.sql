-- Collection actions and legal collection records. Both are inserted
-- through these functions; the windows change them with plain updates of
-- the listed columns (db/collections/privilegios.txt). Dates arrive as
-- yyyy-mm-dd text; "0000-00-00" and blanks are no date.

create or replace function spigestion(p_prestamoid bigint, p_fechagestion text, p_tipogestionid integer,
                                      p_realiza text, p_textogestion text, p_textoresultado text)
returns table (gestionid bigint)
language plpgsql as $$
declare
  nuevo bigint;
begin
  perform exigemodulo('0602');
  perform exigefila(exists (select 1 from prestamos where prestamoid = p_prestamoid), 'el prestamo',
                    p_prestamoid::text);
  insert into gestion (prestamoid, fechagestion, tipogestionid, realiza, textogestion, textoresultado)
  values (p_prestamoid, textoafecha(p_fechagestion), p_tipogestionid, coalesce(p_realiza, ''),
          coalesce(p_textogestion, ''), coalesce(p_textoresultado, ''))
  returning gestion.gestionid into nuevo;
  return query select nuevo;
end;
$$;

create or replace function spicobrolegal(p_prestamoid bigint, p_abogadoid integer, p_fechacobrolegal text,
                                         p_tipocobrolegalid integer, p_realiza text, p_textocobrolegal text,
                                         p_textoresultado text)
returns table (cobrolegalid integer)
language plpgsql as $$
declare
  nuevo integer;
begin
  perform exigemodulo('0602');
  perform exigefila(exists (select 1 from prestamos where prestamoid = p_prestamoid), 'el prestamo',
                    p_prestamoid::text);
  perform exigefila(p_abogadoid = 0 or exists (select 1 from abogados a where a.abogadoid = p_abogadoid),
                    'el abogado', p_abogadoid::text);
  insert into cobrolegal (prestamoid, abogadoid, fechacobrolegal, tipocobrolegalid, realiza, textocobrolegal,
                          textoresultado)
  values (p_prestamoid, p_abogadoid, textoafecha(p_fechacobrolegal), p_tipocobrolegalid, coalesce(p_realiza, ''),
          coalesce(p_textocobrolegal, ''), coalesce(p_textoresultado, ''))
  returning cobrolegal.cobrolegalid into nuevo;
  return query select nuevo;
end;
$$;
