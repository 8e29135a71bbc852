-- Member types, keyed by a blank-padded two-character code; two blanks ask
-- for every type.
create or replace function spstiposocio(p_tiposocioid text)
returns table (tiposocioid char(2), descritiposocio varchar, observaciones varchar)
language sql stable as $$
  select t.tiposocioid, t.descritiposocio, t.observaciones from tiposocio t
  where p_tiposocioid = '  ' or t.tiposocioid = p_tiposocioid::bpchar
  order by t.tiposocioid;
$$;

create or replace function spitiposocio(p_tiposocioid text, p_descripcion text, p_observaciones text)
returns void
language plpgsql as $$
begin
  perform exigemodulo('0217');
  perform exigeclave(p_tiposocioid);
  insert into tiposocio (tiposocioid, descritiposocio, observaciones)
  values (p_tiposocioid, p_descripcion, p_observaciones);
exception when unique_violation then
  perform yaexiste('el tipo de socio', rtrim(p_tiposocioid));
end;
$$;

create or replace function sputiposocio(p_tiposocioid text, p_descripcion text, p_observaciones text)
returns void
language plpgsql as $$
begin
  perform exigemodulo('0217');
  update tiposocio set descritiposocio = p_descripcion, observaciones = p_observaciones
  where tiposocioid = p_tiposocioid::bpchar;
  perform exigefila(found, 'el tipo de socio', rtrim(p_tiposocioid));
end;
$$;

create or replace function spdtiposocio(p_tiposocioid text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0217');
  delete from tiposocio where tiposocioid = p_tiposocioid::bpchar;
  perform exigefila(found, 'el tipo de socio', rtrim(p_tiposocioid));
end;
$$;
