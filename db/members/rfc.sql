-- The RFC of a natural person, formed as the tax authority's instructions
-- say: four letters from the names, the birth date as yymmdd, the
-- two-character homoclave and the check digit.

-- Upper case without accents; Ñ stays (it has values of its own in the
-- homoclave tables); anything but letters, digits, & and single blanks goes.
create or replace function rfctexto(p_texto text) returns text
language sql immutable as $$
  select btrim(regexp_replace(regexp_replace(
           translate(upper(coalesce(p_texto, '')), 'áéíóúüàèìòùñÁÉÍÓÚÜÀÈÌÒÙ', 'AEIOUUAEIOUÑAEIOUUAEIOU'),
           '[^A-ZÑ0-9& ]', '', 'g'), ' +', ' ', 'g'));
$$;

-- A name without the articles, prepositions and conjunctions the rules skip
-- ("de la Peña" counts from PEÑA, "de la O" from O).
create or replace function rfcsinparticulas(p_texto text) returns text
language sql immutable as $$
  select coalesce(string_agg(palabra, ' ' order by orden), '')
  from unnest(string_to_array(rfctexto(p_texto), ' ')) with ordinality as p(palabra, orden)
  where palabra not in ('DE', 'DEL', 'LA', 'LAS', 'LOS', 'Y', 'MC', 'MAC', 'VON', 'VAN');
$$;

-- Of several given names, a leading JOSE or MARIA (J., MA.) gives way to the
-- next one.
create or replace function rfcnombre(p_nombre text) returns text
language sql immutable as $$
  select case when array_length(n, 1) > 1 and n[1] in ('JOSE', 'J', 'MARIA', 'MA', 'M') then n[2] else n[1] end
  from (select string_to_array(replace(rfcsinparticulas(p_nombre), '.', ''), ' ') as n) s;
$$;

-- The four letters: first letter and first inner vowel of the first
-- surname, first letter of the second surname and of the given name; a
-- first surname of one or two letters takes the first letter of each
-- surname and two of the name; a single surname its first two letters and
-- two of the name. Ñ reads as X, and a word on the authority's list of
-- inconvenient words ends in X instead.
create or replace function rfcletras(p_paterno text, p_materno text, p_nombre text) returns text
language plpgsql immutable as $$
declare
  paterno text := replace(rfcsinparticulas(p_paterno), ' ', '');
  materno text := replace(rfcsinparticulas(p_materno), ' ', '');
  nombre text := rfcnombre(p_nombre);
  vocal text;
  letras text;
begin
  if paterno = '' then
    paterno := materno;
    materno := '';
  end if;
  vocal := coalesce(substring(substr(paterno, 2) from '[AEIOU]'), 'X');
  if materno = '' then
    letras := substr(paterno, 1, 2) || substr(nombre, 1, 2);
  elsif length(paterno) <= 2 then
    letras := substr(paterno, 1, 1) || substr(materno, 1, 1) || substr(nombre, 1, 2);
  else
    letras := substr(paterno, 1, 1) || vocal || substr(materno, 1, 1) || substr(nombre, 1, 1);
  end if;
  letras := rpad(replace(letras, 'Ñ', 'X'), 4, 'X');
  if letras in ('BUEI', 'BUEY', 'CACA', 'CACO', 'CAGA', 'CAGO', 'CAKA', 'CAKO', 'COGE', 'COJA', 'COJE',
                'COJI', 'COJO', 'CULO', 'FETO', 'GUEY', 'JOTO', 'KACA', 'KACO', 'KAGA', 'KAGO', 'KOGE',
                'KOJO', 'KAKA', 'KULO', 'MAME', 'MAMO', 'MEAR', 'MEAS', 'MEON', 'MION', 'MOCO', 'MULA',
                'PEDA', 'PEDO', 'PENE', 'PUTA', 'PUTO', 'QULO', 'RATA', 'RUIN') then
    letras := substr(letras, 1, 3) || 'X';
  end if;
  return letras;
end;
$$;

-- Homoclave: each character of the full name ("PATERNO MATERNO NOMBRE") as
-- two digits of the authority's first table, a 0 in front; the sum of each
-- pair of adjacent digits read as a number times its second digit; the last
-- three digits of the sum divided by 34 give quotient and remainder, each a
-- character of the second table. Check digit: the twelve characters valued
-- by the third table, weighted 13 down to 2, modulo 11 (11 - r; 10 is A).
create or replace function rfchomoclave(p_completo text, p_base text) returns text
language plpgsql immutable as $$
declare
  valores text := '0';
  c text;
  suma bigint := 0;
  i integer;
  clave text;
  residuo integer;
begin
  foreach c in array regexp_split_to_array(p_completo, '') loop
    valores := valores || lpad(case
      when c between '0' and '9' then c
      when c = '&' then '10'
      when c between 'A' and 'I' then (ascii(c) - ascii('A') + 11)::text
      when c between 'J' and 'R' then (ascii(c) - ascii('J') + 21)::text
      when c between 'S' and 'Z' then (ascii(c) - ascii('S') + 32)::text
      when c = 'Ñ' then '40'
      else '0' end, 2, '0');
  end loop;
  for i in 1 .. length(valores) - 1 loop
    suma := suma + substr(valores, i, 2)::int * substr(valores, i + 1, 1)::int;
  end loop;
  suma := suma % 1000;
  clave := p_base || substr('123456789ABCDEFGHIJKLMNPQRSTUVWXYZ', (suma / 34)::int + 1, 1)
                  || substr('123456789ABCDEFGHIJKLMNPQRSTUVWXYZ', (suma % 34)::int + 1, 1);
  suma := 0;
  for i in 1 .. 12 loop
    suma := suma + (strpos('0123456789ABCDEFGHIJKLMN&OPQRSTUVWXYZ Ñ', substr(clave, i, 1)) - 1) * (14 - i);
  end loop;
  residuo := (suma % 11)::int;
  return clave || case when residuo = 0 then '0' when residuo = 1 then 'A' else (11 - residuo)::text end;
end;
$$;

-- The proposed RFC of a person; no row when the first surname, the given
-- name or the birth date is missing (a picker closed on an empty field
-- writes 00/00/0000), so the caller keeps what it has.
create or replace function generarfc(p_paterno text, p_materno text, p_nombre text, p_fechanacimiento text)
returns table (rfc text)
language plpgsql stable as $$
declare
  nacimiento date := textoafecha(nullif(btrim(p_fechanacimiento), '00/00/0000'));
  base text;
begin
  if nacimiento is null or rfcnombre(p_nombre) = ''
     or rfcsinparticulas(p_paterno) || rfcsinparticulas(p_materno) = '' then
    return;
  end if;
  base := rfcletras(p_paterno, p_materno, p_nombre) || to_char(nacimiento, 'YYMMDD');
  rfc := rfchomoclave(concat_ws(' ', nullif(rfctexto(p_paterno), ''), nullif(rfctexto(p_materno), ''),
                                rfctexto(p_nombre)), base);
  return next;
end;
$$;
