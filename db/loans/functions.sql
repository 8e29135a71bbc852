-- Goods: select (all of a person's, or one by its own id), insert, update and
-- delete. Values are money rounded half-up to cents; the guarantee ratio
-- keeps four decimals. The adjudication date is kept only for an
-- adjudicated good.

-- A good as its readers answer it, the adjudication date as yyyy-mm-dd
-- text. An install made before answered the readers as tables, which create
-- or replace cannot change.
drop function if exists spsbienes(bigint), spsbien(bigint);

create or replace view vbien as
  select bienid, sujetoid, propietario, describien, caracteristicas, registropublico, valorcomercial,
         valorfiscal, valorcatastro, datoshipoteca, relaciongarantia, adjudicado,
         coalesce(to_char(fechaadjudicado, 'YYYY-MM-DD'), '') as fechaadjudicado
  from bienes;

create or replace function spsbienes(p_sujetoid bigint) returns setof vbien
language sql stable as $$
  select * from vbien b where b.sujetoid = p_sujetoid order by b.describien, b.bienid;
$$;

create or replace function spsbien(p_bienid bigint) returns setof vbien
language sql stable as $$
  select * from vbien b where b.bienid = p_bienid;
$$;

-- What the table's own checks would refuse, refused first in Spanish.
create or replace function revisabien(p_sujetoid bigint, p_adjudicado text, p_fechaadjudicado date)
returns void
language plpgsql stable as $$
begin
  perform exigefila(exists (select 1 from sujeto where sujetoid = p_sujetoid),
                    'la persona', p_sujetoid::text);
  if coalesce(p_adjudicado, '') not in ('S', 'N') then
    raise exception 'El adjudicado debe ser S o N, no "%"', p_adjudicado;
  end if;
  if p_adjudicado = 'S' and p_fechaadjudicado is null then
    raise exception 'No ha especificado la fecha de adjudicación';
  end if;
end;
$$;

-- The values the programs refuse when negative, refused with their
-- messages, in the programs' order.
create or replace function revisavaloresbien(p_valorcomercial numeric, p_valorfiscal numeric,
                                             p_valorcatastro numeric, p_relaciongarantia numeric)
returns void
language plpgsql immutable as $$
begin
  perform exigemonto(p_valorcomercial, 'El valor comercial no puede ser negativo');
  perform exigemonto(p_valorfiscal, 'El valor fiscal no puede ser negativo');
  perform exigemonto(p_valorcatastro, 'El valor de catastro no puede ser negativo');
  perform exigemonto(p_relaciongarantia, 'No ha especificado la garantia');
end;
$$;

create or replace function spibienes(p_sujetoid bigint, p_propietario text, p_describien text,
                                     p_caracteristicas text, p_registropublico text, p_valorcomercial numeric,
                                     p_valorfiscal numeric, p_valorcatastro numeric, p_datoshipoteca text,
                                     p_relaciongarantia numeric, p_adjudicado text, p_fechaadjudicado text)
returns bigint
language plpgsql as $$
declare
  fecha date := textoafecha(p_fechaadjudicado);
  nuevo bigint;
begin
  perform exigemodulo('0201', '0310', '0401');
  perform revisabien(p_sujetoid, p_adjudicado, fecha);
  perform revisavaloresbien(p_valorcomercial, p_valorfiscal, p_valorcatastro, p_relaciongarantia);
  insert into bienes (sujetoid, propietario, describien, caracteristicas, registropublico, valorcomercial,
                      valorfiscal, valorcatastro, datoshipoteca, relaciongarantia, adjudicado, fechaadjudicado)
  values (p_sujetoid, p_propietario, p_describien, p_caracteristicas, p_registropublico,
          round(p_valorcomercial, 2), round(p_valorfiscal, 2), round(p_valorcatastro, 2), p_datoshipoteca,
          round(p_relaciongarantia, 4), p_adjudicado, case when p_adjudicado = 'S' then fecha end)
  returning bienid into nuevo;
  return nuevo;
end;
$$;

create or replace function spubienes(p_bienid bigint, p_sujetoid bigint, p_propietario text, p_describien text,
                                     p_caracteristicas text, p_registropublico text, p_valorcomercial numeric,
                                     p_valorfiscal numeric, p_valorcatastro numeric, p_datoshipoteca text,
                                     p_relaciongarantia numeric, p_adjudicado text, p_fechaadjudicado text)
returns bigint
language plpgsql as $$
declare
  fecha date := textoafecha(p_fechaadjudicado);
begin
  perform exigemodulo('0201', '0310', '0401');
  perform revisabien(p_sujetoid, p_adjudicado, fecha);
  perform revisavaloresbien(p_valorcomercial, p_valorfiscal, p_valorcatastro, p_relaciongarantia);
  update bienes
  set sujetoid = p_sujetoid, propietario = p_propietario, describien = p_describien,
      caracteristicas = p_caracteristicas, registropublico = p_registropublico,
      valorcomercial = round(p_valorcomercial, 2), valorfiscal = round(p_valorfiscal, 2),
      valorcatastro = round(p_valorcatastro, 2), datoshipoteca = p_datoshipoteca,
      relaciongarantia = round(p_relaciongarantia, 4), adjudicado = p_adjudicado,
      fechaadjudicado = case when p_adjudicado = 'S' then fecha end
  where bienid = p_bienid;
  perform exigefila(found, 'el bien', p_bienid::text);
  return p_bienid;
end;
$$;

create or replace function spdbienes(p_bienid bigint) returns void
language plpgsql as $$
begin
  perform exigemodulo('0201', '0310', '0401');
  delete from bienes where bienid = p_bienid;
  perform exigefila(found, 'el bien', p_bienid::text);
end;
$$;

-- Loan products and the records of a loan application.
\ir tipoprestamo.sql
\ir avales.sql
\ir expediente.sql
\ir prestamos-tablas.sql
\ir tablaamor.sql
\ir prestamos.sql
\ir cobro.sql
\ir pagoprestamo.sql
\ir cargos-tablas.sql
\ir cargos.sql
\ir abonoparcial.sql
\ir solicitudes-tablas.sql
\ir solicitudes.sql
\ir scoring.sql
\ir avalados.sql
