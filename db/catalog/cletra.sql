-- Amounts in words as Mexican cheques and receipts write them:
-- "UN MIL DOSCIENTOS TREINTA Y CUATRO PESOS 50/100 M.N.". Upper case without
-- accents, "UN" before a noun (VEINTIUN PESOS, UN MIL), "DE" after exact
-- millions (UN MILLON DE PESOS), the cents rounded half-up as xx/100.

-- An install made before named the arguments without the p_ prefix, which
-- create or replace cannot change.
drop function if exists letras_centenas(integer), letras_entero(bigint), cletra(numeric);

-- Words for 1..999, with the short form UN that stands before a noun.
create or replace function letras_centenas(p_numero integer) returns text
language plpgsql immutable as $$
declare
  unidades   text[] := array['UN','DOS','TRES','CUATRO','CINCO','SEIS','SIETE','OCHO','NUEVE'];
  diez       text[] := array['DIEZ','ONCE','DOCE','TRECE','CATORCE','QUINCE','DIECISEIS',
                             'DIECISIETE','DIECIOCHO','DIECINUEVE'];
  veinte     text[] := array['VEINTE','VEINTIUN','VEINTIDOS','VEINTITRES','VEINTICUATRO',
                             'VEINTICINCO','VEINTISEIS','VEINTISIETE','VEINTIOCHO','VEINTINUEVE'];
  decenas    text[] := array['TREINTA','CUARENTA','CINCUENTA','SESENTA','SETENTA','OCHENTA','NOVENTA'];
  centenas   text[] := array['CIENTO','DOSCIENTOS','TRESCIENTOS','CUATROCIENTOS','QUINIENTOS',
                             'SEISCIENTOS','SETECIENTOS','OCHOCIENTOS','NOVECIENTOS'];
  c integer := p_numero / 100;
  r integer := p_numero % 100;
  partes text[] := '{}';
begin
  if p_numero = 100 then
    return 'CIEN';
  end if;
  if c > 0 then
    partes := partes || centenas[c];
  end if;
  if r >= 30 then
    partes := partes || (decenas[r / 10 - 2] || case when r % 10 > 0 then ' Y ' || unidades[r % 10] else '' end);
  elsif r >= 20 then
    partes := partes || veinte[r - 19];
  elsif r >= 10 then
    partes := partes || diez[r - 9];
  elsif r > 0 then
    partes := partes || unidades[r];
  end if;
  return array_to_string(partes, ' ');
end;
$$;

-- Words for a whole number below a billion (10^12).
create or replace function letras_entero(p_numero bigint) returns text
language plpgsql immutable as $$
declare
  millones bigint := p_numero / 1000000;
  miles integer := (p_numero / 1000 % 1000)::integer;
  resto integer := (p_numero % 1000)::integer;
  partes text[] := '{}';
begin
  if p_numero = 0 then
    return 'CERO';
  end if;
  if millones = 1 then
    partes := partes || 'UN MILLON'::text;
  elsif millones > 1 then
    partes := partes || (letras_entero(millones) || ' MILLONES');
  end if;
  if miles > 0 then
    partes := partes || (letras_centenas(miles) || ' MIL');
  end if;
  if resto > 0 then
    partes := partes || letras_centenas(resto);
  end if;
  return array_to_string(partes, ' ');
end;
$$;

create or replace function cletra(p_monto numeric) returns text
language plpgsql immutable as $$
declare
  redondeado numeric := round(abs(p_monto), 2);
  pesos bigint := trunc(redondeado);
  centavos integer := ((redondeado - pesos) * 100)::integer;
  texto text;
begin
  if pesos >= 1000000000000 then
    raise exception 'Importe demasiado grande para escribirlo con letra: %', p_monto;
  end if;
  texto := letras_entero(pesos);
  if pesos >= 1000000 and pesos % 1000000 = 0 then
    texto := texto || ' DE';
  end if;
  texto := texto || case when pesos = 1 then ' PESO ' else ' PESOS ' end
                 || lpad(centavos::text, 2, '0') || '/100 M.N.';
  if p_monto < 0 and redondeado > 0 then
    texto := 'MENOS ' || texto;
  end if;
  return texto;
end;
$$;
