-- Bulk import: what turns the staged rows of a file into records, and the
-- posting of one imported cash movement or referenced loan payment. A
-- processing function reads only the caller's own staged rows, numbers
-- them in file order (the line number its messages give) and takes them
-- out, in the caller's transaction: a row it refuses leaves nothing of the
-- file behind.

-- A refused staged row: its line number in front of the reason.
create or replace function falloimportacion(p_linea bigint, p_mensaje text) returns void
language plpgsql immutable as $$
begin
  raise exception 'Línea %: %', p_linea, p_mensaje;
end;
$$;

-- A whole number of the file, or the message given.
create or replace function enteroimportado(p_texto text, p_mensaje text) returns integer
language plpgsql immutable as $$
begin
  if btrim(coalesce(p_texto, '')) !~ '^[0-9]{1,6}$' then
    raise exception '%', p_mensaje;
  end if;
  return btrim(p_texto)::integer;
end;
$$;

-- An amount of the file (thousands commas allowed), or the message given.
create or replace function montoimportado(p_texto text, p_mensaje text) returns numeric
language plpgsql immutable as $$
declare
  t constant text := replace(btrim(coalesce(p_texto, '')), ',', '');
begin
  if t !~ '^[-+]?([0-9]+(\.[0-9]*)?|\.[0-9]+)$' then
    raise exception '%', p_mensaje;
  end if;
  -- Never rounded: a fraction of a cent is refused where the amount is checked.
  return t::numeric;
end;
$$;

-- A text of the file that must fit its column.
create or replace function textoimportado(p_texto text, p_largo integer, p_que text) returns text
language plpgsql immutable as $$
declare
  t constant text := btrim(coalesce(p_texto, ''));
begin
  if char_length(t) > p_largo then
    raise exception '% excede % caracteres', p_que, p_largo;
  end if;
  return t;
end;
$$;

-- The caller's till: the session's series and cash account.
drop function if exists cajaimportacion(text);
create or replace function cajaimportacion() returns parametros
language plpgsql stable as $$
begin
  return cajeroinversion();
end;
$$;

-- Posts a receipt of one member holding the lines given, through the cash
-- desk's own posting, and answers the id of the receipt's first line. A
-- file's movement never crossed the counter's drawer: where the company
-- keeps tallies, its cash is tallied as one transfer (the tally's row 16).
drop function if exists reciboimportado(bigint, text, jsonb);
create or replace function reciboimportado(p_socioid bigint, p_lineas jsonb) returns bigint
language plpgsql as $$
declare
  neto constant numeric := (select sum(case when x.tipo = '00' then x.capital + x.intnormal + x.intmoratorio + x.iva
                                            else x.debe - x.haber end)
                              from lineasrecibo(p_lineas) x);
  sabana constant jsonb := case when neto <> 0
                                then jsonb_build_array(jsonb_build_object('denominacionid', 16, 'valor', abs(neto),
                                                                          'cantidad', 1, 'entradasalida',
                                                                          case when neto > 0 then 0 else 1 end))
                                else '[]' end;
begin
  return (select r.movicajaid from registramovcaja(p_socioid, p_lineas::text, sabana::text) r where r.orden = 0);
end;
$$;

-- A file posts its receipts as runs drawn through the numbering routines,
-- never as a batch of counters kept by the session.
drop function if exists abrelotecontadores();
drop function if exists cierralotecontadores();
drop function if exists exigelotecerrado();

-- Rule: an imported cash movement is a receipt of one line on the caller's
-- series and till, posted with its voucher as the counter posts it: a
-- positive amount is a deposit, a negative one a withdrawal, each as its
-- type allows, which may not take more than the member holds in a type that
-- keeps a balance (the receipt's own checks, under the member's lock); the
-- type's commission applies as at the counter, on top of a deposit. Fields: the member's key, the movement type
-- (not a loan's: those need their loan) and the concept; the date the
-- other system recorded (not after today) goes into the concept. Answers
-- the receipt line's id.
drop function if exists imp_movimiento(text, text, text, text, numeric, text);
create or replace function imp_movimiento(p_clavesocio text, p_tipo text, p_concepto text, p_fecha text,
                                          p_monto numeric)
returns bigint
language plpgsql as $$
declare
  socio bigint;
  t tipomovimiento;
  fecha date;
  importe numeric;
  deposito boolean;
  c record;
begin
  perform exigemodulo('IMPOR');
  select s.socioid into socio from socio s where s.clavesocioint = btrim(coalesce(p_clavesocio, ''));
  perform exigefila(found, 'el socio', btrim(coalesce(p_clavesocio, '')));
  select * into t from tipomovimiento where tipomovimientoid = btrim(coalesce(p_tipo, ''))::bpchar;
  perform exigefila(found, 'el tipo de movimiento', btrim(coalesce(p_tipo, '')));
  if t.tipomovimientoid in ('00', 'RM', 'L0') then
    raise exception 'El tipo de movimiento % es de prestamos: no se importa como movimiento de caja',
      t.tipomovimientoid;
  end if;
  fecha := textoafecha(p_fecha);
  if fecha is null then
    raise exception 'No se especifico la fecha del movimiento';
  end if;
  if fecha > current_date then
    raise exception 'La fecha del movimiento % es posterior al dia de hoy', to_char(fecha, 'DD/MM/YYYY');
  end if;
  -- The file's own limit: the date follows the concept in the receipt's 255.
  perform exigelargo(btrim(coalesce(p_concepto, '')), 244, 'El concepto');
  perform exigecentavos(p_monto, 'La cantidad');
  if p_monto is null or p_monto = 'NaN'::numeric or p_monto = 0 then
    raise exception 'La cantidad debe ser mayor a 0';
  end if;
  importe := abs(p_monto);
  deposito := p_monto > 0;
  select * into c from verificacomisionmovimiento(t.tipomovimientoid, case when deposito then importe else 0 end);
  return reciboimportado(socio, jsonb_build_array(jsonb_build_object(
    'tipo', t.tipomovimientoid, 'debe', case when deposito then importe + c.comision + c.ivacomision else 0 end,
    'haber', case when deposito then 0 else importe end,
    'concepto', left(concat_ws(' ', nullif(btrim(coalesce(p_concepto, '')), ''),
                               to_char(fecha, 'DD/MM/YYYY')), 255))));
end;
$$;

-- A referenced payment is split by the teller's rule (repartoabono).
drop function if exists repartopagoimportado(numeric, numeric, numeric, numeric, numeric);

-- Rule: a referenced payment pays the loan whose reference it names, when
-- the loan is the member's of the key given. The payment and the charges
-- the bank reported apart are one payment, applied on the caller's
-- calculation date in the payment order: arrears with their VAT, then
-- interest with its VAT, of the instalments due, then capital; more than
-- the loan owes is refused. A payment short of the arrears and interest
-- with their VAT is split as the teller's partial payment splits it
-- (repartoabono): the cash short of them takes interest I = round(cash /
-- (1 + rate), 2), arrears first, and the rest is VAT. It is posted
-- as the counter posts a loan payment, a receipt of one line with its
-- voucher; the bank's date (not after today), reference and operation
-- number go into the concept. A bank reference already posted (its
-- receipt not cancelled) is refused. Answers the receipt line's id.
drop function if exists imp_pagoprestamo(text, text, numeric, text, text, numeric, bigint, text);
create or replace function imp_pagoprestamo(p_referencia text, p_clavesocio text, p_monto numeric, p_fecha text,
                                            p_referenciabanco text, p_cargos numeric, p_operacion bigint)
returns bigint
language plpgsql as $$
declare
  p prestamos;
  clave text;
  fecha date;
  calculo date;
  tiva numeric;
  total numeric;
  pago record;
  banco text;
  recibo bigint;
begin
  perform exigemodulo('IMPOR');
  -- The receipt's counters before the loan, as the receipt draws them.
  perform apartafoliocaja((cajaimportacion()).serieuser);
  select * into p from prestamos where referenciaprestamo = btrim(coalesce(p_referencia, '')) for update;
  perform exigefila(found, 'el prestamo', btrim(coalesce(p_referencia, '')));
  select s.clavesocioint into clave from socio s where s.socioid = p.socioid;
  if clave is distinct from btrim(coalesce(p_clavesocio, '')) then
    raise exception 'El prestamo % no es del socio %', p.referenciaprestamo, btrim(coalesce(p_clavesocio, ''));
  end if;
  fecha := textoafecha(p_fecha);
  if fecha is null then
    raise exception 'No se especifico la fecha del pago';
  end if;
  if fecha > current_date then
    raise exception 'La fecha del pago % es posterior al dia de hoy', to_char(fecha, 'DD/MM/YYYY');
  end if;
  banco := btrim(coalesce(p_referenciabanco, ''));
  if banco <> '' and exists (select 1 from referenciabancaria r join movicaja m on m.movicajaid = r.movicajaid
                              where r.referenciabanco = banco and m.estatusmovicaja is distinct from 'C') then
    raise exception 'La referencia bancaria % ya fue registrada', banco;
  end if;
  perform exigemonto(p_monto, 'El importe del pago es incorrecto');
  perform exigemonto(p_cargos, 'El importe de los cargos es incorrecto');
  perform exigecentavos(p_monto, 'El importe del pago');
  perform exigecentavos(p_cargos, 'El importe de los cargos');
  total := p_monto + p_cargos;
  if total = 0 then
    raise exception 'La cantidad debe ser mayor a 0';
  end if;
  tiva := tasaivaprestamo(p.tipoprestamoid);
  -- The dues read once, on the calculation date worked out once: as an
  -- argument of the inlined read it was worked out again for every
  -- instalment.
  calculo := fechacalculode();
  select r.* into pago
    from (select coalesce(round(sum(c.moratorio), 2), 0) as moratorio, coalesce(round(sum(c.interes), 2), 0) as interes,
                 coalesce(round(sum(c.ivamoratorio), 2), 0) + coalesce(round(sum(c.ivainteres), 2), 0) as iva
            from cuotasadeudadas(p.prestamoid, calculo) c
           where c.vencida) d
   cross join lateral (select a.moratorio, a.normal as interes, a.iva, a.capital
                         from repartoabono(total, 0, 0, 0, 0, d.moratorio, d.interes, d.iva, 0, 0, 0, 0, tiva, 0) a) r;
  if pago.capital > p.saldoprestamo then
    raise exception 'El pago excede el adeudo del prestamo %', p.referenciaprestamo;
  end if;
  recibo := reciboimportado(p.socioid, jsonb_build_array(jsonb_build_object(
    'tipo', '00', 'debe', total, 'capital', pago.capital, 'intnormal', pago.interes,
    'intmoratorio', pago.moratorio, 'iva', pago.iva, 'prestamoid', p.prestamoid,
    'referenciaprestamo', p.referenciaprestamo,
    'concepto', left(concat_ws(' ', 'Pago referenciado', to_char(fecha, 'DD/MM/YYYY'),
                               nullif(btrim(coalesce(p_referenciabanco, '')), ''),
                               case when p_operacion > 0 then 'op. ' || p_operacion end), 255))));
  if banco <> '' then
    insert into referenciabancaria (referenciabanco, movicajaid) values (banco, recibo)
    on conflict (referenciabanco) do update set movicajaid = excluded.movicajaid;
  end if;
  return recibo;
end;
$$;

-- The printable text of the receipt a cash movement belongs to, as the
-- counter prints it. No row for a movement that does not exist.
create or replace function spcomprobante(p_movicajaid bigint) returns table (texto text)
language sql stable as $$
  select f.texto from movicaja m cross join lateral spfolio(m.referenciacaja, m.seriecaja, 0) f
   where m.movicajaid = p_movicajaid;
$$;

-- Why a staged credit-on-your-word loan cannot be granted, or null: its
-- term and grant date as the file gives them, the checks the loan record
-- makes (revisaprestamo) and its purpose's length, the first that fails.
create or replace function rechazoalapalabra(p_referencia text, p_monto numeric, p_tipo tipoprestamo,
                                             p_socioid bigint, p_plazo text, p_fechaotorga text, p_finalidad text)
returns text
language plpgsql stable as $$
declare
  plazo integer;
  otorga date;
begin
  plazo := enteroimportado(p_plazo, format('El plazo %s no es un numero de pagos', btrim(p_plazo)));
  otorga := textoafecha(p_fechaotorga);
  if otorga is null or otorga > current_date then
    raise exception 'Fecha de otorgamiento incorrecta';
  end if;
  perform revisaprestamo(p_referencia, p_monto, p_tipo.tipoprestamoid, p_tipo.tasa_normal, p_tipo.tasa_mora,
                         p_socioid, 0, 1, extract(day from otorga)::integer, plazo, otorga);
  perform textoimportado(p_finalidad, 6, 'La finalidad');
  return null;
exception when others then
  return sqlerrm;
end;
$$;

-- Rule: a credit-on-your-word loan is an unsecured ("QUI") loan of the
-- type named, at the type's rates, paid monthly on the grant date's day of
-- the month from a month after the grant, in the number of payments
-- given; its purpose is the one given or else the type's. It is granted
-- (its amortization table stored) and waits to be paid out at the counter
-- like any other loan; references come from the loans' counter. A file
-- with a refused row grants nothing, and each refused row is named with
-- its line. Answers how many loans were granted.
--
-- The rows are checked as one set, then the loans are inserted in one
-- statement and their tables stored in another (guardatablas), so a file
-- costs a pass over its rows rather than a loan's work once a row.
create or replace function imp_alapalabra() returns integer
language plpgsql as $$
declare
  primera bigint;
  rechazos text;
  rechazados bigint;
  nuevos bigint[];
begin
  perform exigemodulo('IMPOR');
  -- The file's references drawn as one block: a row refused undoes the
  -- whole file, so they are the ones the rows would take one by one, and
  -- the counter's row is written once, not once a row.
  update contadorprestamos set ultimo = ultimo + x.n
    from (select count(*) as n from apalabra a where a.usuarioid = session_user) x
   where contadorid = 1 and x.n > 0
  returning ultimo - x.n into primera;
  create temporary table if not exists creditoimportado (
    linea bigint, referencia text, socioid bigint, t tipoprestamo, monto numeric, plazo text, fechaotorga text,
    finalidad text, mensaje text) on commit drop;
  delete from pg_temp.creditoimportado;
  -- Each row's checks in the order a loan is granted; the first that fails
  -- is its reason.
  insert into pg_temp.creditoimportado
  select x.linea, x.referencia, s.socioid, t, x.monto, x.plazo, x.fechaotorga, x.finalidad,
         case
           when s.socioid is null then 'No existe el socio ' || btrim(x.clavesocio)
           when t.tipoprestamoid is null then 'No existe el tipo de prestamo ' || btrim(x.tipoprestamo)
           when x.monto <= 0 then 'El monto del prestamo debe ser mayor a 0'
           else coalesce(rechazoalapalabra(x.referencia, x.monto, t, s.socioid, x.plazo, x.fechaotorga,
                                           x.finalidad),
                         case when exists (select 1 from prestamos p where p.referenciaprestamo = x.referencia)
                              then 'Ya existe el prestamo ' || x.referencia end)
         end
    from (select a.*, referenciadeprestamo(primera + a.linea) as referencia
            from (select b.*, row_number() over (order by b.renglon) as linea
                    from apalabra b where b.usuarioid = session_user) a) x
    left join socio s on s.clavesocioint = btrim(x.clavesocio)
    left join tipoprestamo t on t.tipoprestamoid = btrim(x.tipoprestamo)::bpchar;
  -- Every refused line named, as the reading names its own: the first 20
  -- and how many more.
  select string_agg(format('Línea %s: %s', f.linea, f.mensaje), E'\n' order by f.linea), max(f.total)
    into rechazos, rechazados
    from (select c.linea, c.mensaje, count(*) over () as total from pg_temp.creditoimportado c
           where c.mensaje is not null order by c.linea limit 20) f;
  if rechazos is not null then
    raise exception '%', rechazos || case when rechazados > 20 then format(E'\n... y %s más', rechazados - 20)
                                          else '' end;
  end if;
  with otorgados as (
    insert into prestamos (referenciaprestamo, montoprestamo, saldoprestamo, numero_de_amor, fecha_otorga,
                           fecha_vencimiento, tipoprestamoid, tasa_normal, tasa_moratoria, socioid,
                           dias_de_cobro, meses_de_cobro, dia_mes_cobro, fecha_1er_pago, clavegarantia,
                           claveestadocredito, usuarioid, clavefinalidad, calculonormalid, calculomoratorioid)
    select c.referencia, c.monto, c.monto, d.plazo, d.otorga, (d.otorga + make_interval(months => d.plazo))::date,
           (c.t).tipoprestamoid, (c.t).tasa_normal, (c.t).tasa_mora, c.socioid, 0, 1,
           extract(day from d.otorga)::integer, (d.otorga + interval '1 month')::date, 'QUI', 'VIG',
           left(session_user, 20), coalesce(nullif(btrim(c.finalidad), ''), (c.t).clavefinalidad, ''),
           (c.t).calculonormalid, (c.t).calculomoraid
      from pg_temp.creditoimportado c
     cross join lateral (select btrim(c.plazo)::integer as plazo, textoafecha(c.fechaotorga) as otorga) d
     order by c.linea
    returning prestamoid)
  select array_agg(prestamoid) into nuevos from otorgados;
  if nuevos is not null then
    perform guardatablas(nuevos);
  end if;
  delete from apalabra where usuarioid = session_user;
  return coalesce(cardinality(nuevos), 0);
end;
$$;

-- Rule: a group application names a member (by key, whose name must be
-- the applicant's) and a group by its name; the member joins the group as
-- a plain member ("Integrante") when not in it yet, and applies for the
-- amount under the group's latest contract: its loan type, payments and
-- collection rhythm, the type's rates, the group's name and contract
-- number, guaranteed by the group ("AVL"), pending the committee. The
-- applicant's birth date, when the person has none, is taken from the
-- file. Answers how many applications were made.
create or replace function procesagrupo() returns integer
language plpgsql as $$
declare
  r record;
  g grupo;
  k contratogrupo;
  t tipoprestamo;
  s record;
  monto numeric;
  primera bigint;
  cuantos integer := 0;
begin
  perform exigemodulo('IMPOR');
  -- The application numbers drawn as one block, as the loans' references.
  update contadorsolicitudes set ultimo = ultimo + x.n
    from (select count(*) as n from tmpalta a where a.usuarioid = session_user) x
   where contadorid = 1 and x.n > 0
  returning ultimo - x.n into primera;
  for r in select a.*, row_number() over (order by a.renglon) as linea
             from tmpalta a where a.usuarioid = session_user order by a.renglon loop
    begin
      select * into g from grupo where upper(btrim(grupo.grupo)) = upper(btrim(r.grupo)) order by grupoid limit 1;
      perform exigefila(found, 'el grupo', btrim(r.grupo));
      select * into k from contratogrupo where grupoid = g.grupoid order by contratogrupoid desc limit 1;
      if not found then
        raise exception 'El grupo % no tiene contrato', g.grupo;
      end if;
      select * into t from tipoprestamo where tipoprestamoid = k.tipoprestamoid;
      select o.socioid, o.sujetoid, j.nombre, j.paterno, j.materno, j.fechanacimiento into s
        from socio o join sujeto j on j.sujetoid = o.sujetoid where o.clavesocioint = btrim(r.clavesocio);
      perform exigefila(found, 'el socio', btrim(r.clavesocio));
      if rfctexto(concat_ws(' ', s.nombre, s.paterno, s.materno))
         <> rfctexto(concat_ws(' ', r.nombre, r.paterno, r.materno)) then
        raise exception 'El socio % no es %', btrim(r.clavesocio),
          btrim(concat_ws(' ', btrim(r.nombre), btrim(r.paterno), btrim(r.materno)));
      end if;
      monto := montoimportado(r.monto, format('El monto %s no es un numero', btrim(r.monto)));
      perform exigecentavos(monto, 'El monto solicitado');
      if monto <= 0 then
        raise exception 'El monto solicitado debe ser mayor a 0';
      end if;
      if s.fechanacimiento is null and btrim(r.fechanac) <> '' then
        update sujeto set fechanacimiento = textoafecha(r.fechanac) where sujetoid = s.sujetoid;
      end if;
      insert into integrantesgrupo (socioid, grupoid, cargoid)
      select s.socioid, g.grupoid,
             coalesce((select c.cargogrupoid from cargogrupo c where upper(btrim(c.descripcion)) = 'INTEGRANTE'
                        order by c.cargogrupoid limit 1),
                      (select max(c.cargogrupoid) from cargogrupo c))
      on conflict (grupoid, socioid) do nothing;
      insert into solicitudprestamo (socioid, sujetoid, tipoprestamoid, clavefinalidad, clavegarantia, nosolicitud,
                                     fechasolicitud, abonospropuestos, montosolicitado, tasanormal, tasamoratorio,
                                     dias_de_cobro, meses_de_cobro, dia_mes_cobro, grupo, contratogrupo, usuarioid,
                                     lastusuarioid, lastupdate)
      values (s.socioid, s.sujetoid, k.tipoprestamoid, coalesce(t.clavefinalidad, 'CON'), 'AVL', primera + r.linea,
              current_date, k.no_de_amor, monto, t.tasa_normal, t.tasa_mora, k.dias_de_cobro, k.meses_de_cobro,
              k.dia_mes_cobro, left(g.grupo, 27), k.contratogrupo, left(session_user, 20), left(session_user, 20),
              current_date);
      cuantos := cuantos + 1;
    exception when others then
      perform falloimportacion(r.linea, sqlerrm);
    end;
  end loop;
  delete from tmpalta where usuarioid = session_user;
  return cuantos;
end;
$$;

-- The staged referenced payments, each posted as imp_pagoprestamo posts
-- one, on the caller's series. Answers how many were posted.
create or replace function procesapagos() returns integer
language plpgsql as $$
declare
  r record;
  u parametros;
  cuantos integer := 0;
begin
  perform exigemodulo('IMPOR');
  u := cajeroinversion();
  for r in select a.*, row_number() over (order by a.renglon) as linea
             from tmpsofi a where a.usuarioid = session_user order by a.renglon loop
    begin
      perform imp_pagoprestamo(r.referencia, r.clavesocio, r.monto, r.fecha, r.referenciabanco, r.cargos,
                               r.operacion, u.serieuser);
      cuantos := cuantos + 1;
    exception when others then
      perform falloimportacion(r.linea, sqlerrm);
    end;
  end loop;
  delete from tmpsofi where usuarioid = session_user;
  return cuantos;
end;
$$;

-- Empties the caller's staged list before a load.
create or replace function deletelista() returns void
language plpgsql as $$
begin
  perform exigemodulo('IMPOR');
  delete from tmplistanegra where usuarioid = session_user;
end;
$$;

-- Rule: each staged person joins the prevention list the membership and
-- cash checks read, unless the same person (surnames, name, RFC and CURP)
-- is already on that list, or earlier in the file; a row without a name,
-- RFC or CURP cannot be checked against anyone and is refused. The rows
-- are checked and added as one set, in file order, so a list of any size
-- takes one pass over it and one over the prevention list. Answers how
-- many were added.
create or replace function imp_lista() returns integer
language plpgsql as $$
declare
  falla record;
  cuantos integer;
begin
  perform exigemodulo('IMPOR');
  create temporary table if not exists personalistada (
    linea bigint, paterno text, materno text, nombre text, rfc text, curp text, lista text, mensaje text)
    on commit drop;
  delete from pg_temp.personalistada;
  insert into pg_temp.personalistada
  select x.linea, x.paterno, x.materno, x.nombre, upper(x.rfc), upper(x.curp), x.lista,
         case
           when char_length(x.paterno) > 20 then 'El apellido paterno excede 20 caracteres'
           when char_length(x.materno) > 20 then 'El apellido materno excede 20 caracteres'
           when char_length(x.nombre) > 40 then 'El nombre excede 40 caracteres'
           when char_length(x.rfc) > 15 then 'El RFC excede 15 caracteres'
           when char_length(x.curp) > 20 then 'La CURP excede 20 caracteres'
           when char_length(x.lista) > 60 then 'El nombre de la lista excede 60 caracteres'
           when x.rfc = '' and x.curp = '' and (x.nombre = '' or x.paterno = '') then
             'La persona no tiene nombre, RFC ni CURP'
         end
    from (select row_number() over (order by a.renglon) as linea, btrim(a.paterno) as paterno,
                 btrim(a.materno) as materno, btrim(a.nombre) as nombre, btrim(a.rfc) as rfc,
                 btrim(a.curp) as curp, btrim(a.lista) as lista
            from tmplistanegra a where a.usuarioid = session_user) x;
  select l.linea, l.mensaje into falla from pg_temp.personalistada l
   where l.mensaje is not null order by l.linea limit 1;
  if found then
    perform falloimportacion(falla.linea, falla.mensaje);
  end if;
  insert into listaprevencion (paterno, materno, nombre, rfc, curp, lista)
  select n.paterno, n.materno, n.nombre, n.rfc, n.curp, n.lista
    from (select distinct on (upper(l.paterno), upper(l.materno), upper(l.nombre), l.rfc, l.curp, l.lista) l.*
            from pg_temp.personalistada l
           order by upper(l.paterno), upper(l.materno), upper(l.nombre), l.rfc, l.curp, l.lista, l.linea) n
   where not exists (select 1 from listaprevencion p
                      where upper(p.paterno) = upper(n.paterno) and upper(p.materno) = upper(n.materno)
                        and upper(p.nombre) = upper(n.nombre) and upper(p.rfc) = n.rfc
                        and upper(p.curp) = n.curp and p.lista = n.lista)
   order by n.linea;
  get diagnostics cuantos = row_count;
  delete from tmplistanegra where usuarioid = session_user;
  return cuantos;
end;
$$;

\ir lineas.sql
\ir posteo.sql
\ir partes.sql
