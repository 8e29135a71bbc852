-- Term investments: the record's reads and writes, its beneficiaries, the
-- note number, whether it is posted or pledged, and its documents.

-- A row as the programs read it (22 columns), dates as yyyy-mm-dd.
create or replace view vinversion as
  select i.inversionid, i.socioid, i.tipoinversionid, i.referenciainversion, i.serieinversion,
         i.depositoinversion, i.retiroinversion, i.interesinversion,
         to_char(i.fechainversion, 'YYYY-MM-DD') as fechainversion,
         to_char(i.fechavencimiento, 'YYYY-MM-DD') as fechavencimiento,
         coalesce(to_char(i.ultimarenovacion, 'YYYY-MM-DD'), '') as ultimarenovacion,
         i.noderenovaciones, i.tasainteresnormalinversion, i.tasainteresmoratorioinversion,
         coalesce(to_char(i.fechapagoinversion, 'YYYY-MM-DD'), '') as fechapagoinversion,
         coalesce(to_char(i.fechapagoanterior, 'YYYY-MM-DD'), '') as fechapagoanterior,
         i.reinversionautomatica, i.depositoneto, i.ide, coalesce(i.inversionanteriorid, 0) as inversionanteriorid,
         i.isr, i.manejo
    from inversion i;

create or replace function spsinversion(p_inversionid bigint) returns setof vinversion
language sql stable as $$
  select * from vinversion where inversionid = p_inversionid;
$$;

-- A member's investments by opening date, in the order they were stored.
create or replace function spsinversiones(p_socioid bigint) returns setof vinversion
language sql stable as $$
  select * from vinversion where socioid = p_socioid order by fechainversion, inversionid;
$$;

create or replace function spsbeneficiarios(p_inversionid bigint) returns setof beneficiario
language sql stable as $$
  select * from beneficiario where inversionid = p_inversionid order by parentesco, beneficiarioid;
$$;

-- 1 when a voucher of the investment exists (its deposit was posted), else 0.
create or replace function spspolizainversion(p_inversionid bigint) returns integer
language sql stable as $$
  select case when exists (select 1 from movipolizas m join polizas p on p.polizaid = m.referencia_pol
                            where m.inversionid = p_inversionid and not p.cancelada) then 1 else 0 end;
$$;

-- 1 while the investment backs a loan that still owes, else 0.
create or replace function esgarantia(p_inversionid bigint) returns integer
language sql stable as $$
  select case when exists (select 1 from garantiainversion g join prestamos p on p.prestamoid = g.prestamoid
                            where g.inversionid = p_inversionid and p.saldoprestamo > 0) then 1 else 0 end;
$$;

-- The note number the next investment would get; nothing is drawn.
create or replace function nopagareinversion() returns bigint
language sql stable as $$
  select coalesce((select ultimo from pagareinversion), 0) + 1;
$$;

-- Draws a note number under the counter's row lock, held until the
-- drawing transaction ends: the proposed number when no earlier one reached
-- it, else the next after the last drawn.
create or replace function siguientepagare(p_propuesto bigint) returns bigint
language sql as $$
  update pagareinversion set ultimo = greatest(ultimo + 1, coalesce(p_propuesto, 0)) returning ultimo;
$$;

-- What every write of an investment must hold, in the order the programs
-- check it.
create or replace function revisainversion(p_socioid bigint, p_tipoinversionid text, p_retiro numeric,
                                           p_tasanormal numeric, p_tasamora numeric, p_referencia bigint,
                                           p_deposito numeric, p_depositoneto numeric, p_ide numeric,
                                           p_reinversion text, p_manejo integer)
returns void
language plpgsql stable as $$
begin
  if btrim(coalesce(p_tipoinversionid, '')) = '' then
    raise exception 'No ha especificado el Tipo de inversión';
  end if;
  if not exists (select 1 from tipoinversion where tipoinversionid = p_tipoinversionid::bpchar) then
    raise exception 'No existe el tipo de inversión %', rtrim(p_tipoinversionid);
  end if;
  if not exists (select 1 from socio where socioid = p_socioid) then
    raise exception 'No existe el socio %', p_socioid;
  end if;
  perform exigemonto(p_retiro, 'El retiro no puede ser un valor negativo');
  perform exigemonto(p_tasanormal, 'No ha especificado la tasa de interes normal');
  perform exigemonto(p_tasamora, 'No ha especificado la tasa de interes moratorio');
  if coalesce(p_referencia, 0) < 1 then
    raise exception 'El no. de pagare debe ser mayor a cero';
  end if;
  perform exigemonto(p_deposito, 'El deposito no puede ser un valor negativo');
  perform exigemonto(p_depositoneto, 'El deposito no puede ser un valor negativo');
  perform exigemonto(p_ide, 'El IDE no puede ser un valor negativo');
  if coalesce(p_reinversion, '') not in ('S', 'N') then
    raise exception 'La reinversión automatica debe ser S o N';
  end if;
  if coalesce(p_manejo, -1) not between 0 and 2 then
    raise exception 'No ha especificado el tipo de cuenta';
  end if;
end;
$$;

-- Stores an investment and answers its id and note number. The note
-- number is drawn here (siguientepagare), so two tellers storing at once
-- never share one. Its series is the session user's.
drop function if exists spiinversion(bigint, text, bigint, text, numeric, numeric, numeric, text, text, text, integer, numeric, numeric, text, text, text, numeric, numeric, bigint, integer);
drop function if exists spiinversion(bigint, text, bigint, text, numeric, numeric, numeric, text, text, text, integer, numeric, numeric, text, text, text, numeric, numeric, integer);
create or replace function spiinversion(p_socioid bigint, p_tipoinversionid text, p_referenciainversion bigint,
                                        p_depositoinversion numeric,
                                        p_retiroinversion numeric, p_interesinversion numeric,
                                        p_fechainversion text, p_fechavencimiento text, p_ultimarenovacion text,
                                        p_noderenovaciones integer, p_tasanormal numeric, p_tasamora numeric,
                                        p_fechapagoinversion text, p_fechapagoanterior text,
                                        p_reinversionautomatica text, p_depositoneto numeric, p_ide numeric,
                                        p_inversionanteriorid bigint, p_manejo integer)
returns table (inversionid bigint, referenciainversion bigint)
language plpgsql as $$
#variable_conflict use_column
declare
  v_fecha date := nullif(textoafecha(p_fechainversion), date '1900-01-01');
  v_vence date := nullif(textoafecha(p_fechavencimiento), date '1900-01-01');
begin
  perform exigemodulo('030810', '0423');
  perform revisainversion(p_socioid, p_tipoinversionid, p_retiroinversion, p_tasanormal, p_tasamora,
                          p_referenciainversion, p_depositoinversion, p_depositoneto, p_ide,
                          p_reinversionautomatica, p_manejo);
  if v_fecha is null then
    raise exception 'No ha especificado la fecha de la inversión';
  end if;
  if v_vence is null or v_vence < v_fecha then
    raise exception 'La fecha de vencimiento no puede ser anterior a la fecha de la inversión';
  end if;
  referenciainversion := siguientepagare(p_referenciainversion);
  insert into inversion as i (socioid, tipoinversionid, referenciainversion, serieinversion, depositoinversion,
                              retiroinversion, interesinversion, fechainversion, fechavencimiento, ultimarenovacion,
                              noderenovaciones, tasainteresnormalinversion, tasainteresmoratorioinversion,
                              fechapagoinversion, fechapagoanterior, reinversionautomatica, depositoneto, ide,
                              inversionanteriorid, manejo)
  values (p_socioid, p_tipoinversionid, referenciainversion,
          coalesce((select btrim(r.serieuser) from parametros r where r.usuarioid = session_user::text), ''),
          round(p_depositoinversion, 2), round(p_retiroinversion, 2), round(p_interesinversion, 2), v_fecha, v_vence,
          nullif(textoafecha(p_ultimarenovacion), date '1900-01-01'), coalesce(p_noderenovaciones, 0), p_tasanormal,
          p_tasamora, nullif(textoafecha(p_fechapagoinversion), date '1900-01-01'),
          nullif(textoafecha(p_fechapagoanterior), date '1900-01-01'), p_reinversionautomatica,
          round(p_depositoneto, 2), round(p_ide, 2), nullif(p_inversionanteriorid, 0), p_manejo)
  returning i.inversionid into inversionid;
  return next;
exception when foreign_key_violation then
  raise exception 'No existe la inversión anterior %', p_inversionanteriorid;
end;
$$;

-- The form without a previous investment.
create or replace function spiinversion(p_socioid bigint, p_tipoinversionid text, p_referenciainversion bigint,
                                        p_depositoinversion numeric,
                                        p_retiroinversion numeric, p_interesinversion numeric,
                                        p_fechainversion text, p_fechavencimiento text, p_ultimarenovacion text,
                                        p_noderenovaciones integer, p_tasanormal numeric, p_tasamora numeric,
                                        p_fechapagoinversion text, p_fechapagoanterior text,
                                        p_reinversionautomatica text, p_depositoneto numeric, p_ide numeric,
                                        p_manejo integer)
returns table (inversionid bigint, referenciainversion bigint)
language sql as $$
  select exigemodulo('030810', '0423');
  select * from spiinversion(p_socioid, p_tipoinversionid, p_referenciainversion, p_depositoinversion, p_retiroinversion, p_interesinversion, p_fechainversion,
                             p_fechavencimiento, p_ultimarenovacion, p_noderenovaciones, p_tasanormal, p_tasamora,
                             p_fechapagoinversion, p_fechapagoanterior, p_reinversionautomatica, p_depositoneto,
                             p_ide, 0::bigint, p_manejo);
$$;

-- An investment whose deposit was posted is history: only its postings
-- change it from then on.
create or replace function exigesinmovimiento(p_inversionid bigint) returns void
language plpgsql stable as $$
begin
  if spspolizainversion(p_inversionid) = 1 then
    raise exception 'La inversión ya no puede tener cambios, ya tiene movimiento en caja !!!';
  end if;
end;
$$;

-- The investment keeps the series it was stored with.
drop function if exists spuinversion(bigint, bigint, text, bigint, text, numeric, numeric, numeric, text, text, text, integer, numeric, numeric, text, text, text, numeric, numeric, integer);
create or replace function spuinversion(p_inversionid bigint, p_socioid bigint, p_tipoinversionid text,
                                        p_referenciainversion bigint, p_depositoinversion numeric, p_retiroinversion numeric,
                                        p_interesinversion numeric, p_fechainversion text,
                                        p_fechavencimiento text, p_ultimarenovacion text,
                                        p_noderenovaciones integer, p_tasanormal numeric, p_tasamora numeric,
                                        p_fechapagoinversion text, p_fechapagoanterior text,
                                        p_reinversionautomatica text, p_depositoneto numeric, p_ide numeric,
                                        p_manejo integer)
returns bigint
language plpgsql as $$
declare
  v_fecha date := nullif(textoafecha(p_fechainversion), date '1900-01-01');
  v_vence date := nullif(textoafecha(p_fechavencimiento), date '1900-01-01');
begin
  perform exigemodulo('030810', '0423');
  perform revisainversion(p_socioid, p_tipoinversionid, p_retiroinversion, p_tasanormal, p_tasamora,
                          p_referenciainversion, p_depositoinversion, p_depositoneto, p_ide,
                          p_reinversionautomatica, p_manejo);
  perform 1 from inversion where inversionid = p_inversionid for update;
  perform exigefila(found, 'la inversión', p_inversionid::text);
  perform exigesinmovimiento(p_inversionid);
  if v_fecha is null or v_vence is null or v_vence < v_fecha then
    raise exception 'La fecha de vencimiento no puede ser anterior a la fecha de la inversión';
  end if;
  if exists (select 1 from inversion where referenciainversion = p_referenciainversion
                                       and inversionid <> p_inversionid) then
    perform yaexiste('el pagaré', p_referenciainversion::text);
  end if;
  update inversion
     set socioid = p_socioid, tipoinversionid = p_tipoinversionid, referenciainversion = p_referenciainversion,
         depositoinversion = round(p_depositoinversion, 2),
         retiroinversion = round(p_retiroinversion, 2), interesinversion = round(p_interesinversion, 2),
         fechainversion = v_fecha, fechavencimiento = v_vence,
         ultimarenovacion = nullif(textoafecha(p_ultimarenovacion), date '1900-01-01'),
         noderenovaciones = coalesce(p_noderenovaciones, 0), tasainteresnormalinversion = p_tasanormal,
         tasainteresmoratorioinversion = p_tasamora,
         fechapagoinversion = nullif(textoafecha(p_fechapagoinversion), date '1900-01-01'),
         fechapagoanterior = nullif(textoafecha(p_fechapagoanterior), date '1900-01-01'),
         reinversionautomatica = p_reinversionautomatica, depositoneto = round(p_depositoneto, 2),
         ide = round(p_ide, 2), manejo = p_manejo
   where inversionid = p_inversionid;
  return p_inversionid;
end;
$$;

create or replace function spdinversion(p_inversionid bigint) returns void
language plpgsql as $$
begin
  perform exigemodulo('030810');
  perform 1 from inversion where inversionid = p_inversionid for update;
  perform exigefila(found, 'la inversión', p_inversionid::text);
  perform exigesinmovimiento(p_inversionid);
  if exists (select 1 from inversion where inversionanteriorid = p_inversionid) then
    raise exception 'La inversión fue renovada: no se puede borrar';
  end if;
  delete from beneficiario where inversionid = p_inversionid;
  delete from garantiainversion where inversionid = p_inversionid;
  delete from inversion where inversionid = p_inversionid;
end;
$$;

-- The documents of an investment as text: the note (pagaré), the
-- certificate and the payment plan.
create or replace function datosinversion(p_inversionid bigint)
returns table (caja text, nombre text, clave text, pagare bigint, tipo text, deposito numeric, tasa numeric,
               fecha date, vence date, dias integer, interes numeric)
language sql stable as $$
  select (select nombrecaja from empresa limit 1)::text, concat_ws(' ', s.nombre, s.paterno, s.materno),
         so.clavesocioint::text, i.referenciainversion, t.desctipoinversion::text, i.depositoinversion,
         i.tasainteresnormalinversion, i.fechainversion, i.fechavencimiento, i.fechavencimiento - i.fechainversion,
         interesgeneradoinversionvencimiento(i.inversionid)
    from inversion i join socio so on so.socioid = i.socioid join sujeto s on s.sujetoid = so.sujetoid
    join tipoinversion t on t.tipoinversionid = i.tipoinversionid
   where i.inversionid = p_inversionid;
$$;

create or replace function formatoinversion(p_inversionid bigint) returns text
language sql stable as $$
  select format(E'%s\nPAGARE No. %s\n\nDebo y pagare a %s la cantidad de %s pesos el dia %s,\n'
                'con intereses a la tasa anual de %s %%.\nSocio: %s %s\n',
                d.caja, d.pagare, d.nombre, importetexto(d.deposito),
                to_char(d.vence, 'DD/MM/YYYY'), d.tasa, d.clave, d.nombre)
    from datosinversion(p_inversionid) d;
$$;

create or replace function formatocertificado(p_inversionid bigint) returns text
language sql stable as $$
  select format(E'%s\nCERTIFICADO DE INVERSION No. %s\n\nSocio: %s %s\nTipo: %s\nImporte: %s\n'
                'Del %s al %s (%s dias) a la tasa anual de %s %%\n',
                d.caja, d.pagare, d.clave, d.nombre, d.tipo, importetexto(d.deposito),
                to_char(d.fecha, 'DD/MM/YYYY'), to_char(d.vence, 'DD/MM/YYYY'), d.dias, d.tasa)
    from datosinversion(p_inversionid) d;
$$;

create or replace function formatoplan(p_inversionid bigint) returns text
language sql stable as $$
  select format(E'%s\nPLAN DE PAGOS DE LA INVERSION No. %s\n\nSocio: %s %s\nCapital: %s\n'
                'Interes al %s: %s\nTotal: %s\n',
                d.caja, d.pagare, d.clave, d.nombre, importetexto(d.deposito),
                to_char(d.vence, 'DD/MM/YYYY'), importetexto(d.interes),
                importetexto(d.deposito + d.interes))
    from datosinversion(p_inversionid) d;
$$;

-- The investments the maturity process lists for a date: the open ones
-- (posted, not paid out) that mature that day, and those that pay their
-- interest into savings. Columns: id, member key, deposit, maturity,
-- opening date, interest to maturity, days of the term, type.
create or replace function spsinversiond(p_fecha text)
returns table (inversionid bigint, clavesocioint text, depositoinversion numeric, fechavencimiento text,
               fechainversion text, interes numeric, dias integer, desctipoinversion text)
language sql stable as $$
  select i.inversionid, so.clavesocioint::text, i.depositoinversion, to_char(i.fechavencimiento, 'DD/MM/YYYY'),
         to_char(i.fechainversion, 'DD/MM/YYYY'), interesgeneradoinversionvencimiento(i.inversionid),
         i.fechavencimiento - i.fechainversion, t.desctipoinversion::text
    from inversion i join socio so on so.socioid = i.socioid
    join tipoinversion t on t.tipoinversionid = i.tipoinversionid
   where i.retiroinversion < i.depositoinversion and spspolizainversion(i.inversionid) = 1
     and (i.fechavencimiento = textoafecha(p_fecha) or i.noderenovaciones = 3)
   order by i.fechavencimiento, i.inversionid;
$$;

-- An investment whose deposit stands keeps its member, type, note, capital,
-- rates and dates: its interest, tax and payouts are derived from them.
-- Only its postings (withdrawal, renewal) move it on.
create or replace function congelamientoinversion(i inversion) returns text
language plpgsql stable as $$
begin
  if spspolizainversion(i.inversionid) = 1 then
    return format('La inversion %s ya tiene movimientos: use un retiro o una renovacion en caja',
                  i.referenciainversion);
  end if;
  return null;
end;
$$;
drop trigger if exists inversion_congelada on inversion;
create trigger inversion_congelada before update on inversion for each row
  when ((old.socioid, old.tipoinversionid, old.referenciainversion, old.depositoinversion, old.fechainversion,
         old.fechavencimiento, old.tasainteresnormalinversion, old.tasainteresmoratorioinversion, old.depositoneto,
         old.ide, old.inversionanteriorid)
        is distinct from (new.socioid, new.tipoinversionid, new.referenciainversion, new.depositoinversion,
                          new.fechainversion, new.fechavencimiento, new.tasainteresnormalinversion,
                          new.tasainteresmoratorioinversion, new.depositoneto, new.ide, new.inversionanteriorid))
  execute function congelado('congelamientoinversion');
drop trigger if exists inversion_congelada_borrado on inversion;
create trigger inversion_congelada_borrado before delete on inversion for each row
  execute function congelado('congelamientoinversion');
