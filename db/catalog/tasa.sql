-- Interest rates by period: a rate is found by its id only. Dates arrive as
-- the programs write them and go through textoafecha.
create or replace function spstasa(p_id integer)
returns table (tasaid integer, tipoprestamoid varchar, tipoinversionid varchar, tipomovimientoid varchar,
               fechainicial date, fechafinal date, tasanormal numeric, tasamoratorio numeric)
language sql stable as $$
  select t.tasaid, t.tipoprestamoid, t.tipoinversionid, t.tipomovimientoid,
         t.fechainicial, t.fechafinal, t.tasanormal, t.tasamoratorio
  from tasa t
  where t.tasaid = p_id;
$$;

-- A rate that ends before it starts would never apply; the rate window
-- refuses it with the same words. An open end is always later.
create or replace function exigeperiodotasa(p_fechainicial date, p_fechafinal date) returns void
language plpgsql immutable as $$
begin
  if p_fechafinal < p_fechainicial then
    raise exception 'La fecha inicial no puede ser posterior a la fecha final';
  end if;
end;
$$;

create or replace function spitasa(p_tipoprestamoid text, p_tipoinversionid text, p_tipomovimientoid text,
                                   p_fechainicial text, p_fechafinal text,
                                   p_tasanormal numeric, p_tasamoratorio numeric) returns integer
language sql as $$
  select exigemonto(p_tasanormal, 'No ha especificado la Tasa Normal'),
         exigemonto(p_tasamoratorio, 'No ha especificado la Tasa Normal'),
         exigeperiodotasa(textoafecha(p_fechainicial), textoafecha(p_fechafinal));
  insert into tasa (tipoprestamoid, tipoinversionid, tipomovimientoid, fechainicial, fechafinal,
                    tasanormal, tasamoratorio)
  values (p_tipoprestamoid, p_tipoinversionid, p_tipomovimientoid, textoafecha(p_fechainicial),
          textoafecha(p_fechafinal), p_tasanormal, p_tasamoratorio)
  returning tasaid;
$$;

create or replace function sputasa(p_id integer, p_tipoprestamoid text, p_tipoinversionid text,
                                   p_tipomovimientoid text, p_fechainicial text, p_fechafinal text,
                                   p_tasanormal numeric, p_tasamoratorio numeric) returns void
language plpgsql as $$
begin
  perform exigemonto(p_tasanormal, 'No ha especificado la Tasa Normal'),
          exigemonto(p_tasamoratorio, 'No ha especificado la Tasa Normal'),
          exigeperiodotasa(textoafecha(p_fechainicial), textoafecha(p_fechafinal));
  update tasa
  set tipoprestamoid = p_tipoprestamoid, tipoinversionid = p_tipoinversionid,
      tipomovimientoid = p_tipomovimientoid, fechainicial = textoafecha(p_fechainicial),
      fechafinal = textoafecha(p_fechafinal), tasanormal = p_tasanormal, tasamoratorio = p_tasamoratorio
  where tasaid = p_id;
  perform exigefila(found, 'la tasa', p_id::text);
end;
$$;

-- Ids are drawn from 1 up, so a key below 1 names no rate and deletes
-- nothing; a real id that is gone is an error, like the update's.
create or replace function spdtasa(p_id integer) returns void
language plpgsql as $$
begin
  delete from tasa where tasaid = p_id;
  if p_id > 0 then
    perform exigefila(found, 'la tasa', p_id::text);
  end if;
end;
$$;
