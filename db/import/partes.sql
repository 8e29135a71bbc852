-- A file of cash movements or referenced payments as the import window
-- and the import bench post it: in parts, each part the lines of some of
-- the file's members or loans (every line of one in the same part), so a
-- loan or a member is held only while its own part is quoted or posted.
-- Callable: cotizaimportacion, posteaimportacion, deshazimportacion.
--
-- The file is quoted part by part, the cash of the lines that pass is
-- taken with no transaction open, and each part is then posted in a
-- transaction of its own under the file's key; a file stopped half-way is
-- undone whole (deshazimportacion).

-- How long a part waits for a row another session holds (a teller's
-- receipt on one of its loans takes milliseconds) before it gives up.
create or replace function esperadeparte() returns void
language sql as $$
  select set_config('lock_timeout', '10s', true);
$$;

-- A part of a file, by its format, posted or quoted: each line's receipt
-- line, reason, receipt text and cash.
create or replace function lineasdeparte(p_formato text, p_lineas text, p_cotiza boolean)
returns table (linea bigint, movicajaid bigint, mensaje text, comprobante text, efectivo numeric)
language plpgsql as $$
begin
  case p_formato
    when 'pagos' then
      return query select * from pagosimportados(p_lineas, p_cotiza);
    when 'movimientos' then
      return query select m.linea, m.movicajaid, m.mensaje, null::text, m.efectivo
                     from movimientosimportados(p_lineas, p_cotiza) m;
    else
      raise exception 'Formato de importacion desconocido: %', p_formato;
  end case;
end;
$$;

-- Rule: the quote of a part is its posting, run and taken back: each line
-- with the reason it would be refused, or the cash its receipt would take
-- into the session's till. Nothing of it stays, and the part's loans and
-- members are held only while it runs.
create or replace function cotizaimportacion(p_formato text, p_lineas text)
returns table (linea bigint, mensaje text, efectivo numeric)
language plpgsql as $$
declare
  respuesta jsonb;
begin
  perform exigemodulo('IMPOR');
  perform esperadeparte();
  begin
    select coalesce(jsonb_agg(jsonb_build_object('linea', l.linea, 'mensaje', l.mensaje, 'efectivo', l.efectivo)
                              order by l.ordinality), '[]')
      into respuesta
      from lineasdeparte(p_formato, p_lineas, true) with ordinality l;
    -- Takes back whatever the quote wrote; the answer is kept.
    raise exception using errcode = 'IMCOT';
  exception when sqlstate 'IMCOT' then
    null;
  end;
  return query select x.linea, x.mensaje, x.efectivo
                 from jsonb_to_recordset(respuesta) x(linea bigint, mensaje text, efectivo numeric);
end;
$$;

-- Rule: a part posts once under its key (the file's key, a slash and the
-- part's number) and only as it was quoted: its receipts must take the
-- cash the teller collected for it, else nothing of the part stays and
-- the file is quoted again.
create or replace function posteaimportacion(p_formato text, p_lineas text, p_clave text, p_efectivo numeric)
returns table (linea bigint, movicajaid bigint, mensaje text, comprobante text)
language plpgsql as $$
declare
  respuesta jsonb;
  tomado numeric;
begin
  perform exigemodulo('IMPOR');
  perform esperadeparte();
  respuesta := posteaconclave(p_clave, p_formato, p_lineas);
  tomado := (select coalesce(sum((e.fila ->> 'efectivo')::numeric), 0) from jsonb_array_elements(respuesta) e(fila));
  if tomado is distinct from p_efectivo then
    raise exception 'El archivo cambio desde que se cotizo: sus lineas toman % y se cobraron %; cotice otra vez',
      importetexto(tomado), importetexto(p_efectivo);
  end if;
  return query select x.linea, x.movicajaid, x.mensaje, x.comprobante
                 from jsonb_to_recordset(respuesta) x(linea bigint, movicajaid bigint, mensaje text, comprobante text);
end;
$$;

-- Rule: a file stopped half-way leaves nothing: every receipt its parts
-- posted under the file's key is cancelled, the last first, as a
-- supervisor cancels a receipt (its loans back as they were, its voucher
-- reversed, its cash handed back), and the parts' keys are forgotten. All
-- or nothing: a receipt that cannot be cancelled (a teller has posted on
-- its loan since) keeps the file as it stands and says why. Answers how
-- many receipts were cancelled.
create or replace function deshazimportacion(p_clave text) returns integer
language plpgsql as $$
declare
  f record;
  cancelados integer := 0;
begin
  perform exigemodulo('IMPOR');
  perform exigeclavereenvio(p_clave);
  perform esperadeparte();
  for f in select distinct m.seriecaja, m.referenciacaja
             from claveimportacion k
            cross join lateral jsonb_array_elements(k.respuesta) e(fila)
             join movicaja m on m.movicajaid = (e.fila ->> 'movicajaid')::bigint
            where left(k.clave, length(p_clave) + 1) = p_clave || '/' and k.usuarioid = session_user
            order by m.referenciacaja desc loop
    perform cancelafolio(f.seriecaja, f.referenciacaja);
    cancelados := cancelados + 1;
  end loop;
  delete from claveimportacion k where left(k.clave, length(p_clave) + 1) = p_clave || '/'
                                   and k.usuarioid = session_user;
  return cancelados;
end;
$$;
