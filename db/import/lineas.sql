-- The lines of a file as the import program sends them to the posting
-- functions, one per row, fields split at commas. Each field is checked
-- here, whoever called: a line that breaks its format refuses the whole
-- call with its number and the field, in Spanish, before anything posts.

-- A line's own number (its position in the text when the number itself is
-- what is wrong), once the line has the format's fields.
create or replace function numerodelinea(p_campos text[], p_posicion bigint, p_cuantos integer, p_forma text)
returns bigint
language plpgsql immutable as $$
begin
  if btrim(p_campos[1]) !~ '^[0-9]{1,18}$' then
    perform falloimportacion(p_posicion, format('el número de línea "%s" no es un número', p_campos[1]));
  end if;
  if cardinality(p_campos) <> p_cuantos then
    perform falloimportacion(btrim(p_campos[1])::bigint,
      format('tiene %s campos y el formato pide %s (%s): una cantidad no lleva comas de miles',
             cardinality(p_campos), p_cuantos, p_forma));
  end if;
  return btrim(p_campos[1])::bigint;
end;
$$;

-- The fields of every line in file order (n), which must be exactly
-- p_campos, the first the line's number. An amount typed with thousands commas ("1,500.00") gives
-- more fields than the format and is refused, never read as 1.
create or replace function camposdelineas(p_lineas text, p_campos integer, p_forma text)
returns table (n bigint, linea bigint, campos text[])
language sql immutable as $$
  select l.n, numerodelinea(c, l.n, p_campos, p_forma), c
    from regexp_split_to_table(coalesce(p_lineas, ''), E'\n') with ordinality l (texto, n)
   cross join lateral string_to_array(l.texto, ',') c
   where l.texto <> '';
$$;

-- A number of a line, as the form given reads it (a decimal amount with
-- its sign, or a whole number), answered trimmed.
create or replace function numerodecampo(p_texto text, p_forma text, p_linea bigint, p_que text) returns text
language plpgsql immutable as $$
declare
  t constant text := btrim(coalesce(p_texto, ''));
begin
  if t = '' then
    perform falloimportacion(p_linea, format('no se especificó %s', p_que));
  end if;
  if t !~ p_forma then
    perform falloimportacion(p_linea, format('%s "%s" no es un número', p_que, t));
  end if;
  return t;
end;
$$;

create or replace function montodelinea(p_texto text, p_linea bigint, p_que text) returns numeric
language sql immutable as $$
  select numerodecampo(p_texto, '^[-+]?([0-9]+(\.[0-9]*)?|\.[0-9]+)$', p_linea, p_que)::numeric;
$$;

create or replace function enterodelinea(p_texto text, p_linea bigint, p_que text) returns bigint
language sql immutable as $$
  select numerodecampo(p_texto, '^[0-9]{1,18}$', p_linea, p_que)::bigint;
$$;

-- A date of a line, as the one date conversion reads it (blank is none);
-- answered as given.
create or replace function fechadelinea(p_texto text, p_linea bigint) returns text
language plpgsql immutable as $$
begin
  perform textoafecha(p_texto);
  return p_texto;
exception when raise_exception then
  perform falloimportacion(p_linea, sqlerrm);
end;
$$;

-- A text of a line that must fit where it goes, never cut.
create or replace function textodelinea(p_texto text, p_largo integer, p_linea bigint, p_que text) returns text
language plpgsql immutable as $$
begin
  if char_length(p_texto) > p_largo then
    perform falloimportacion(p_linea,
      format('%s no puede tener mas de %s caracteres: tiene %s', p_que, p_largo, char_length(p_texto)));
  end if;
  return p_texto;
end;
$$;

-- A file of cash movements: "line number,key,type,concept,date,amount".
-- The concept goes into the receipt's 255 characters with the date after
-- it, so it takes 244 at most.
create or replace function lineasdemovimientos(p_lineas text)
returns table (linea bigint, clavesocio text, tipo text, concepto text, fecha text, monto numeric)
language sql immutable as $$
  select c.linea, btrim(c.campos[2]), btrim(c.campos[3]), textodelinea(c.campos[4], 244, c.linea, 'El concepto'),
         fechadelinea(c.campos[5], c.linea), montodelinea(c.campos[6], c.linea, 'la cantidad')
    from camposdelineas(p_lineas, 6, 'línea,socio,tipo,concepto,fecha,cantidad') c;
$$;

-- A file of referenced payments: "line number,loan reference,key,amount,
-- date,bank reference,charges,operation", in file order (n).
create or replace function lineasdepagos(p_lineas text)
returns table (n bigint, linea bigint, referencia text, clave text, monto numeric, fecha text, banco text,
               cargos numeric, operacion bigint)
language sql immutable as $$
  select c.n, c.linea, btrim(c.campos[2]), btrim(c.campos[3]),
         montodelinea(c.campos[4], c.linea, 'el importe'), fechadelinea(c.campos[5], c.linea), btrim(c.campos[6]),
         montodelinea(c.campos[7], c.linea, 'los cargos'), enterodelinea(c.campos[8], c.linea, 'la operación')
    from camposdelineas(p_lineas, 8, 'línea,préstamo,socio,importe,fecha,referencia bancaria,cargos,operación') c;
$$;
