-- The denomination tally rows of receipts. The programs send the date as
-- dd/mm/yyyy; a row of no pieces or no value is refused as the program
-- refuses it. A row is changed or deleted only by the user who stored it:
-- another teller's row reads as not there.
create or replace function revisasabana(p_denominacionid integer, p_valor numeric, p_cantidad integer)
returns void
language plpgsql immutable as $$
begin
  if coalesce(p_denominacionid, 0) < 1 then
    raise exception 'No se especifico la denominación';
  end if;
  if p_valor is null or p_valor = 'NaN'::numeric or p_valor <= 0 then
    raise exception 'No se especifico el valor';
  end if;
  if coalesce(p_cantidad, 0) <= 0 then
    raise exception 'No se especifico la cantidad';
  end if;
end;
$$;

-- Rule: a tally row counts the pieces of the session's own till: a series
-- is the session user's (seriedelusuario), never another till's, whose
-- cash on hand by denomination (spsefectivocaja) it would change. A row
-- not yet stamped with a receipt carries none.
create or replace function exigeseriedesabana(p_seriecaja text) returns void
language plpgsql stable as $$
begin
  if coalesce(btrim(p_seriecaja), '') not in ('', seriedelusuario()) then
    raise exception 'La sabana de la serie % no es de la caja del usuario (serie %)', btrim(p_seriecaja),
      seriedelusuario();
  end if;
end;
$$;

create or replace function spisabana(p_denominacionid integer, p_socioid bigint, p_seriecaja text,
                                     p_referenciacaja bigint, p_fecha text, p_valor numeric, p_cantidad integer,
                                     p_entradasalida integer, p_numcheque text, p_banco text, p_nocta text,
                                     p_referenciabanco text, p_foliogrupal bigint)
returns bigint
language plpgsql as $$
declare
  id bigint;
begin
  perform exigemodulo('0601', '030810', '0423');
  perform revisasabana(p_denominacionid, p_valor, p_cantidad);
  perform exigeseriedesabana(p_seriecaja);
  perform exigecabefila('sabana', jsonb_build_object('valor', p_valor, 'numcheque', p_numcheque, 'banco', p_banco,
                                                    'nocta', p_nocta, 'referenciabanco', p_referenciabanco));
  insert into sabana (denominacionid, socioid, seriecaja, referenciacaja, fecha, valor, cantidad, entradasalida,
                      numcheque, banco, nocta, referenciabanco, foliogrupal)
  values (p_denominacionid, p_socioid, coalesce(p_seriecaja, ''), p_referenciacaja, textoafecha(p_fecha),
          round(p_valor, 2), p_cantidad, p_entradasalida, coalesce(p_numcheque, ''), coalesce(p_banco, ''),
          coalesce(p_nocta, ''), coalesce(p_referenciabanco, ''), p_foliogrupal)
  returning sabanaid into id;
  return id;
exception when check_violation then
  raise exception 'La fila de la sabana no es valida (denominación %, entrada o salida %)', p_denominacionid,
    p_entradasalida;
end;
$$;

create or replace function spusabana(p_sabanaid bigint, p_denominacionid integer, p_socioid bigint,
                                     p_seriecaja text, p_referenciacaja bigint, p_fecha text, p_valor numeric,
                                     p_cantidad integer, p_entradasalida integer, p_numcheque text, p_banco text,
                                     p_nocta text, p_referenciabanco text, p_foliogrupal bigint)
returns bigint
language plpgsql as $$
begin
  perform exigemodulo('0601', '030810', '0423');
  perform revisasabana(p_denominacionid, p_valor, p_cantidad);
  perform exigeseriedesabana(p_seriecaja);
  perform exigecabefila('sabana', jsonb_build_object('valor', p_valor, 'numcheque', p_numcheque, 'banco', p_banco,
                                                    'nocta', p_nocta, 'referenciabanco', p_referenciabanco));
  update sabana
     set denominacionid = p_denominacionid, socioid = p_socioid, seriecaja = coalesce(p_seriecaja, ''),
         referenciacaja = p_referenciacaja, fecha = textoafecha(p_fecha), valor = round(p_valor, 2),
         cantidad = p_cantidad, entradasalida = p_entradasalida, numcheque = coalesce(p_numcheque, ''),
         banco = coalesce(p_banco, ''), nocta = coalesce(p_nocta, ''),
         referenciabanco = coalesce(p_referenciabanco, ''), foliogrupal = p_foliogrupal
   where sabanaid = p_sabanaid and usuarioid = session_user;
  perform exigefila(found, 'la fila de la sabana', p_sabanaid::text);
  return p_sabanaid;
exception when check_violation then
  raise exception 'La fila de la sabana no es valida (denominación %, entrada o salida %)', p_denominacionid,
    p_entradasalida;
end;
$$;

create or replace function spdsabana(p_sabanaid bigint) returns void
language plpgsql as $$
begin
  perform exigemodulo('0601', '030810', '0423');
  delete from sabana where sabanaid = p_sabanaid and usuarioid = session_user;
  perform exigefila(found, 'la fila de la sabana', p_sabanaid::text);
end;
$$;

create or replace function spssabana(p_sabanaid bigint)
returns table (sabanaid bigint, denominacionid integer, socioid bigint, seriecaja varchar, referenciacaja bigint,
               fecha text, valor numeric, cantidad integer, entradasalida integer, numcheque varchar,
               banco varchar, nocta varchar, referenciabanco varchar, foliogrupal bigint)
language sql stable as $$
  select s.sabanaid, s.denominacionid, s.socioid, s.seriecaja, s.referenciacaja,
         coalesce(to_char(s.fecha, 'YYYY-MM-DD'), ''), s.valor, s.cantidad, s.entradasalida, s.numcheque, s.banco,
         s.nocta, s.referenciabanco, s.foliogrupal
    from sabana s where s.sabanaid = p_sabanaid;
$$;
