-- Movement types: select, insert, update and delete. The main client writes
-- the 17 values of its window, which leave the commission group as stored;
-- the administration client writes all 23, the commission group included.

-- Every type for a blank key, else the one with that key (compared as a
-- padded code: 'A' and 'A ' name one type).
create or replace function spstipomovimiento(p_clave text) returns setof tipomovimiento
language sql stable as $$
  select * from tipomovimiento
  where trim(p_clave) = '' or tipomovimientoid = p_clave::bpchar
  order by tipomovimientoid;
$$;

-- What the table's checks would refuse, refused first in Spanish with the
-- client's own messages.
create or replace function revisatipomovimiento(p_clave text, p_descripcion text, p_aplicasaldo text,
                                                p_aceptadeposito text, p_aceptaretiro text,
                                                p_tasainteres numeric, p_cuentaorden text)
returns void
language plpgsql immutable as $$
begin
  perform exigeclave(p_clave);
  if length(rtrim(p_clave)) > 2 then
    raise exception 'La clave del tipo de movimiento tiene mas de 2 caracteres: "%"', p_clave;
  end if;
  if btrim(coalesce(p_descripcion, '')) = '' then
    raise exception 'No ha especificado la descripción';
  end if;
  if coalesce(p_aplicasaldo, '') not in ('S', 'N') then
    raise exception 'No ha especificado si el movimiento aplica al saldo';
  end if;
  if coalesce(p_aceptadeposito, '') not in ('S', 'N') then
    raise exception 'No ha especificado si Acepta ó NO Depositos';
  end if;
  if coalesce(p_aceptaretiro, '') not in ('S', 'N') then
    raise exception 'No ha especificado si Acepta ó NO Retiro';
  end if;
  perform exigemonto(p_tasainteres, 'La tasa de interes debe ser mayor o igual a cero');
  if coalesce(p_cuentaorden, '') not in ('S', 'N') then
    raise exception 'No ha especificado si maneja cuentas de orden';
  end if;
end;
$$;

create or replace function spitipomovimiento(p_tipomovimientoid text, p_desctipomovimiento text,
                                             p_aplicasaldo text, p_cuentadeposito text, p_cuentaretiro text,
                                             p_cuentaintpagado text, p_cuentaintcobrado text,
                                             p_cuentaivamovimiento text, p_cuentaisr text, p_tipopoliza text,
                                             p_aceptadeposito text, p_aceptaretiro text, p_tasainteres numeric,
                                             p_cuentaordenacredor text, p_cuentaordendeudor text,
                                             p_cuentaorden text, p_cuentaprovisionisr text)
returns void
language plpgsql as $$
begin
  perform exigemodulo('0207');
  perform revisatipomovimiento(p_tipomovimientoid, p_desctipomovimiento, p_aplicasaldo, p_aceptadeposito,
                               p_aceptaretiro, p_tasainteres, p_cuentaorden);
  insert into tipomovimiento (tipomovimientoid, desctipomovimiento, aplicasaldo, cuentadeposito, cuentaretiro,
                              cuentaintpagado, cuentaintcobrado, cuentaivamovimiento, cuentaisr, tipopoliza,
                              aceptadeposito, aceptaretiro, tasainteres, cuentaordenacredor, cuentaordendeudor,
                              cuentaorden, cuentaprovisionisr)
  values (p_tipomovimientoid, p_desctipomovimiento, p_aplicasaldo, p_cuentadeposito, p_cuentaretiro,
          p_cuentaintpagado, p_cuentaintcobrado, p_cuentaivamovimiento, p_cuentaisr, p_tipopoliza,
          p_aceptadeposito, p_aceptaretiro, p_tasainteres, p_cuentaordenacredor, p_cuentaordendeudor,
          p_cuentaorden, p_cuentaprovisionisr);
exception when unique_violation then
  perform yaexiste('el tipo de movimiento', p_tipomovimientoid);
end;
$$;

create or replace function sputipomovimiento(p_tipomovimientoid text, p_desctipomovimiento text,
                                             p_aplicasaldo text, p_cuentadeposito text, p_cuentaretiro text,
                                             p_cuentaintpagado text, p_cuentaintcobrado text,
                                             p_cuentaivamovimiento text, p_cuentaisr text, p_tipopoliza text,
                                             p_aceptadeposito text, p_aceptaretiro text, p_tasainteres numeric,
                                             p_cuentaordenacredor text, p_cuentaordendeudor text,
                                             p_cuentaorden text, p_cuentaprovisionisr text)
returns void
language plpgsql as $$
begin
  perform exigemodulo('0207');
  perform revisatipomovimiento(p_tipomovimientoid, p_desctipomovimiento, p_aplicasaldo, p_aceptadeposito,
                               p_aceptaretiro, p_tasainteres, p_cuentaorden);
  update tipomovimiento
  set desctipomovimiento = p_desctipomovimiento, aplicasaldo = p_aplicasaldo, cuentadeposito = p_cuentadeposito,
      cuentaretiro = p_cuentaretiro, cuentaintpagado = p_cuentaintpagado, cuentaintcobrado = p_cuentaintcobrado,
      cuentaivamovimiento = p_cuentaivamovimiento, cuentaisr = p_cuentaisr, tipopoliza = p_tipopoliza,
      aceptadeposito = p_aceptadeposito, aceptaretiro = p_aceptaretiro, tasainteres = p_tasainteres,
      cuentaordenacredor = p_cuentaordenacredor, cuentaordendeudor = p_cuentaordendeudor,
      cuentaorden = p_cuentaorden, cuentaprovisionisr = p_cuentaprovisionisr
  where tipomovimientoid = p_tipomovimientoid::bpchar;
  perform exigefila(found, 'el tipo de movimiento', p_tipomovimientoid);
end;
$$;

-- The commission group as the administration client checks it: amounts and
-- rates not negative, both accounts given, the VAT charged broken out or not.
create or replace function revisacomisionmovimiento(p_comision numeric, p_porcomision numeric,
                                                    p_porivacomision numeric, p_cuentacomision text,
                                                    p_cuentaivacomision text, p_desglosaiva integer)
returns void
language plpgsql immutable as $$
begin
  perform exigemonto(p_comision, 'La comision debe ser mayor o igual a cero');
  perform exigemonto(p_porcomision, 'La tasa de comision debe ser mayor o igual a cero');
  perform exigemonto(p_porivacomision, 'La tasa de Iva de la comision debe ser mayor o igual a cero');
  if btrim(coalesce(p_cuentacomision, '')) = '' then
    raise exception 'Falta capturar Cuenta de Comision';
  end if;
  if btrim(coalesce(p_cuentaivacomision, '')) = '' then
    raise exception 'Falta capturar Cuenta de IVA Comision';
  end if;
  if coalesce(p_desglosaiva, -1) not in (0, 1) then
    raise exception 'No ha especificado la forma de cobro del IVA';
  end if;
end;
$$;

create or replace function ponecomisionmovimiento(p_tipomovimientoid text, p_comision numeric,
                                                  p_porcomision numeric, p_porivacomision numeric,
                                                  p_cuentacomision text, p_cuentaivacomision text,
                                                  p_desglosaiva integer)
returns void
language plpgsql as $$
begin
  perform revisacomisionmovimiento(p_comision, p_porcomision, p_porivacomision, p_cuentacomision,
                                   p_cuentaivacomision, p_desglosaiva);
  update tipomovimiento
  set comision = round(p_comision, 2), porcomision = p_porcomision, porivacomision = p_porivacomision,
      cuentacomision = p_cuentacomision, cuentaivacomision = p_cuentaivacomision, desglosaiva = p_desglosaiva
  where tipomovimientoid = p_tipomovimientoid::bpchar;
end;
$$;

-- The administration client's forms: the 17 values, then the commission
-- group, in one call so both are stored or neither.
create or replace function spitipomovimiento(p_tipomovimientoid text, p_desctipomovimiento text,
                                             p_aplicasaldo text, p_cuentadeposito text, p_cuentaretiro text,
                                             p_cuentaintpagado text, p_cuentaintcobrado text,
                                             p_cuentaivamovimiento text, p_cuentaisr text, p_tipopoliza text,
                                             p_aceptadeposito text, p_aceptaretiro text, p_tasainteres numeric,
                                             p_cuentaordenacredor text, p_cuentaordendeudor text,
                                             p_cuentaorden text, p_cuentaprovisionisr text, p_comision numeric,
                                             p_porcomision numeric, p_porivacomision numeric,
                                             p_cuentacomision text, p_cuentaivacomision text,
                                             p_desglosaiva integer)
returns void
language plpgsql as $$
begin
  perform exigemodulo('0207');
  perform spitipomovimiento(p_tipomovimientoid, p_desctipomovimiento, p_aplicasaldo, p_cuentadeposito,
                            p_cuentaretiro, p_cuentaintpagado, p_cuentaintcobrado, p_cuentaivamovimiento,
                            p_cuentaisr, p_tipopoliza, p_aceptadeposito, p_aceptaretiro, p_tasainteres,
                            p_cuentaordenacredor, p_cuentaordendeudor, p_cuentaorden, p_cuentaprovisionisr);
  perform ponecomisionmovimiento(p_tipomovimientoid, p_comision, p_porcomision, p_porivacomision,
                                 p_cuentacomision, p_cuentaivacomision, p_desglosaiva);
end;
$$;

create or replace function sputipomovimiento(p_tipomovimientoid text, p_desctipomovimiento text,
                                             p_aplicasaldo text, p_cuentadeposito text, p_cuentaretiro text,
                                             p_cuentaintpagado text, p_cuentaintcobrado text,
                                             p_cuentaivamovimiento text, p_cuentaisr text, p_tipopoliza text,
                                             p_aceptadeposito text, p_aceptaretiro text, p_tasainteres numeric,
                                             p_cuentaordenacredor text, p_cuentaordendeudor text,
                                             p_cuentaorden text, p_cuentaprovisionisr text, p_comision numeric,
                                             p_porcomision numeric, p_porivacomision numeric,
                                             p_cuentacomision text, p_cuentaivacomision text,
                                             p_desglosaiva integer)
returns void
language plpgsql as $$
begin
  perform exigemodulo('0207');
  perform sputipomovimiento(p_tipomovimientoid, p_desctipomovimiento, p_aplicasaldo, p_cuentadeposito,
                            p_cuentaretiro, p_cuentaintpagado, p_cuentaintcobrado, p_cuentaivamovimiento,
                            p_cuentaisr, p_tipopoliza, p_aceptadeposito, p_aceptaretiro, p_tasainteres,
                            p_cuentaordenacredor, p_cuentaordendeudor, p_cuentaorden, p_cuentaprovisionisr);
  perform ponecomisionmovimiento(p_tipomovimientoid, p_comision, p_porcomision, p_porivacomision,
                                 p_cuentacomision, p_cuentaivacomision, p_desglosaiva);
end;
$$;

-- A type that a loan type, an investment type or a rate names cannot go;
-- nor one that a row referencing the table holds (promotions, contracts,
-- cash movements), which the reference itself refuses.
create or replace function spdtipomovimiento(p_clave text) returns void
language plpgsql as $$
declare
  clave char(2) := rpad(coalesce(p_clave, ''), 2);
begin
  perform exigemodulo('0207');
  if exists (select 1 from tipoprestamo where clavemovigarantia::bpchar = clave)
     or exists (select 1 from tipoinversion where tipomovimientoid = clave)
     or exists (select 1 from tasa where tipomovimientoid::bpchar = clave) then
    raise exception 'El tipo de movimiento % está en uso y no puede borrarse', rtrim(clave);
  end if;
  delete from tipomovimiento where tipomovimientoid = clave;
  perform exigefila(found, 'el tipo de movimiento', p_clave);
exception when foreign_key_violation then
  raise exception 'El tipo de movimiento % está en uso y no puede borrarse', rtrim(clave);
end;
$$;
