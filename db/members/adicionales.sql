-- A member's extra phones and addresses: the inserts; the other writes are
-- plain statements on the tables.

create or replace function spitelefonoadicional(p_socioid bigint, p_prioridad integer, p_telefono text,
                                                p_observacion text)
returns bigint
language plpgsql as $$
declare
  nuevo bigint;
begin
  perform exigemodulo('0201');
  if btrim(coalesce(p_telefono, '')) = '' then
    raise exception 'No ha especificado el telefono.';
  end if;
  insert into telefonosadicional (socioid, prioridad, telefono, observacion)
  values (p_socioid, p_prioridad, p_telefono, p_observacion)
  returning telefonoadicionalid into nuevo;
  return nuevo;
exception when foreign_key_violation then
  raise exception 'No existe el socio %', p_socioid;
end;
$$;

create or replace function spidireccionadicional(p_socioid bigint, p_prioridad integer, p_descripcion text,
                                                 p_calle text, p_numero_ext text, p_numero_int text,
                                                 p_colonia text, p_codpostal integer, p_comunidad text,
                                                 p_municipio text, p_observacion text)
returns bigint
language plpgsql as $$
declare
  nuevo bigint;
begin
  perform exigemodulo('0201');
  if btrim(coalesce(p_descripcion, '')) = '' then
    raise exception 'No ha especificado la descripcion corta.';
  end if;
  insert into domicilioadicional (socioid, prioridad, descripcion_corta, calle, numero_ext, numero_int, colonia,
                                  codpostal, comunidad, municipio, observacion)
  values (p_socioid, p_prioridad, p_descripcion, p_calle, p_numero_ext, p_numero_int, p_colonia, p_codpostal,
          p_comunidad, p_municipio, p_observacion)
  returning domicilioadicionalid into nuevo;
  return nuevo;
exception when foreign_key_violation then
  raise exception 'No existe el socio %', p_socioid;
end;
$$;
