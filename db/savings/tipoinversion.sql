-- Investment types: insert, update and delete, in the order the programs
-- send a row. What the table would refuse is refused first in Spanish.
create or replace function revisatipoinversion(p_clave text, p_descripcion text, p_tasa numeric, p_plazo integer,
                                               p_montomax numeric, p_montomin numeric, p_plazomax integer,
                                               p_calculoid integer, p_tipomovimientoid text)
returns void
language plpgsql stable as $$
begin
  perform exigeclave(p_clave);
  if length(rtrim(p_clave)) > 3 then
    raise exception 'La clave del tipo de inversión tiene mas de 3 caracteres: "%"', p_clave;
  end if;
  if btrim(coalesce(p_descripcion, '')) = '' then
    raise exception 'No ha especificado la descripción';
  end if;
  if p_tasa is null or p_tasa = 'NaN' or p_tasa <= 0 then
    raise exception 'La tasa debe ser mayor a 0';
  end if;
  if coalesce(p_plazo, 0) < 1 then
    raise exception 'El plazo minimo debe ser mayor que 0';
  end if;
  if p_montomax is null or p_montomax = 'NaN' or p_montomax <= 0 then
    raise exception 'El monto maximo debe ser mayor que 0';
  end if;
  if p_montomin is null or p_montomin = 'NaN' or p_montomin <= 0 then
    raise exception 'El monto minimo debe ser mayor que 0';
  end if;
  if p_montomin > p_montomax then
    raise exception 'El monto minimo no puede ser mayor al monto maximo';
  end if;
  if coalesce(p_plazomax, 0) <= 0 then
    raise exception 'El plazo maximo debe ser mayor que 0';
  end if;
  if not exists (select 1 from calculo where calculoid = p_calculoid) then
    raise exception 'No existe la formula %', p_calculoid;
  end if;
  if btrim(coalesce(p_tipomovimientoid, '')) <> ''
     and not exists (select 1 from tipomovimiento where tipomovimientoid = p_tipomovimientoid::bpchar) then
    raise exception 'No existe el tipo de movimiento %', p_tipomovimientoid;
  end if;
end;
$$;

create or replace function spitipoinversion(p_tipoinversionid text, p_cuentariesgocred text,
                                            p_cuentaintinvernocob text, p_calculoid integer, p_cuentapasivo text,
                                            p_cuentapasivovencida text, p_cuentaintinver text,
                                            p_cuentaivainver text, p_desctipoinversion text, p_tasa_normal numeric,
                                            p_plazo integer, p_aplicaivainversion text, p_aplicaisr integer,
                                            p_reinvierteinteres integer, p_tipomovimientoid text,
                                            p_cuentaprovisionisr text, p_clasificacionid integer,
                                            p_montomax numeric, p_montomin numeric, p_plazomax integer)
returns void
language plpgsql as $$
begin
  perform exigemodulo('0212');
  perform revisatipoinversion(p_tipoinversionid, p_desctipoinversion, p_tasa_normal, p_plazo, p_montomax,
                              p_montomin, p_plazomax, p_calculoid, p_tipomovimientoid);
  insert into tipoinversion (tipoinversionid, cuentariesgocred, cuentaintinvernocob, calculoid, cuentapasivo,
                             cuentapasivovencida, cuentaintinver, cuentaivainver, desctipoinversion, tasa_normal,
                             plazo, aplicaivainversion, aplicaisr, reinvierteinteres, tipomovimientoid,
                             cuentaprovisionisr, clasificacionid, montomax, montomin, plazomax)
  values (p_tipoinversionid, coalesce(p_cuentariesgocred, ''), coalesce(p_cuentaintinvernocob, ''), p_calculoid,
          coalesce(p_cuentapasivo, ''), coalesce(p_cuentapasivovencida, ''), coalesce(p_cuentaintinver, ''),
          coalesce(p_cuentaivainver, ''), p_desctipoinversion, p_tasa_normal, p_plazo,
          coalesce(p_aplicaivainversion, 'N'), coalesce(p_aplicaisr, 0), coalesce(p_reinvierteinteres, 0),
          coalesce(p_tipomovimientoid, ''), coalesce(p_cuentaprovisionisr, ''), coalesce(p_clasificacionid, 0),
          round(p_montomax, 2), round(p_montomin, 2), p_plazomax);
exception when unique_violation then
  perform yaexiste('el tipo de inversión', rtrim(p_tipoinversionid));
end;
$$;

create or replace function sputipoinversion(p_tipoinversionid text, p_cuentariesgocred text,
                                            p_cuentaintinvernocob text, p_calculoid integer, p_cuentapasivo text,
                                            p_cuentapasivovencida text, p_cuentaintinver text,
                                            p_cuentaivainver text, p_desctipoinversion text, p_tasa_normal numeric,
                                            p_plazo integer, p_aplicaivainversion text, p_aplicaisr integer,
                                            p_reinvierteinteres integer, p_tipomovimientoid text,
                                            p_cuentaprovisionisr text, p_clasificacionid integer,
                                            p_montomax numeric, p_montomin numeric, p_plazomax integer)
returns void
language plpgsql as $$
begin
  perform exigemodulo('0212');
  perform revisatipoinversion(p_tipoinversionid, p_desctipoinversion, p_tasa_normal, p_plazo, p_montomax,
                              p_montomin, p_plazomax, p_calculoid, p_tipomovimientoid);
  update tipoinversion
     set cuentariesgocred = coalesce(p_cuentariesgocred, ''), cuentaintinvernocob = coalesce(p_cuentaintinvernocob, ''),
         calculoid = p_calculoid, cuentapasivo = coalesce(p_cuentapasivo, ''),
         cuentapasivovencida = coalesce(p_cuentapasivovencida, ''), cuentaintinver = coalesce(p_cuentaintinver, ''),
         cuentaivainver = coalesce(p_cuentaivainver, ''), desctipoinversion = p_desctipoinversion,
         tasa_normal = p_tasa_normal, plazo = p_plazo, aplicaivainversion = coalesce(p_aplicaivainversion, 'N'),
         aplicaisr = coalesce(p_aplicaisr, 0), reinvierteinteres = coalesce(p_reinvierteinteres, 0),
         tipomovimientoid = coalesce(p_tipomovimientoid, ''), cuentaprovisionisr = coalesce(p_cuentaprovisionisr, ''),
         clasificacionid = coalesce(p_clasificacionid, 0), montomax = round(p_montomax, 2),
         montomin = round(p_montomin, 2), plazomax = p_plazomax
   where tipoinversionid = p_tipoinversionid::bpchar;
  perform exigefila(found, 'el tipo de inversión', rtrim(p_tipoinversionid));
end;
$$;

-- A type that investments use stays: deleting it would orphan them.
create or replace function spdtipoinversion(p_tipoinversionid text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0212');
  if exists (select 1 from inversion where tipoinversionid = p_tipoinversionid::bpchar) then
    raise exception 'El tipo de inversión % tiene inversiones: no se puede borrar', rtrim(p_tipoinversionid);
  end if;
  delete from tipoinversion where tipoinversionid = p_tipoinversionid::bpchar;
  perform exigefila(found, 'el tipo de inversión', rtrim(p_tipoinversionid));
end;
$$;
