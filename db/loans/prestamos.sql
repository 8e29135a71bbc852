-- Loans: the loan row as the programs read it, insert, update and delete,
-- the next reference, a member's loans and the amortization rows.

-- Every select that returns loans returns this row of 56 columns; dates
-- are yyyy-mm-dd or empty.
create or replace view filaprestamo as
  select p.prestamoid, p.tipoprestamoid, p.socioid, p.clavegarantia, p.claveestadocredito, p.usuarioid,
         p.clavefinalidad, p.calculonormalid, p.calculomoratorioid, p.referenciaprestamo, p.montoprestamo,
         p.saldoprestamo, p.numero_de_amor, coalesce(to_char(p.fecha_otorga, 'YYYY-MM-DD'), '') as fecha_otorga,
         coalesce(to_char(p.fecha_vencimiento, 'YYYY-MM-DD'), '') as fecha_vencimiento, p.tasa_normal,
         p.tasa_moratoria, p.dias_de_cobro, p.meses_de_cobro, p.dia_mes_cobro,
         coalesce(to_char(p.fecha_1er_pago, 'YYYY-MM-DD'), '') as fecha_1er_pago, p.monto_garantia,
         coalesce(to_char(p.fechaultimopago, 'YYYY-MM-DD'), '') as fechaultimopago, p.solicitudprestamoid,
         p.norenovaciones, p.formalizado, p.condicionid, p.clasificacioncreditoid, p.sujetoid, p.tipoacreditadoid,
         coalesce(to_char(p.fechavaluaciongarantia, 'YYYY-MM-DD'), '') as fechavaluaciongarantia,
         p.prestamodescontado, p.comision, p.tipocobrocomision, p.ahorrocompromiso, p.interesanticipado,
         p.porcentajeredescuento, p.autorizacionburo, p.tipoprestamores, p.referenciaprestamoorigen,
         p.folioprocampo, p.nohectareas, p.credxhec, p.comxhec, p.comxch, p.interespro, p.montoentregado,
         p.comasesor, p.montoprocampo, p.diadecorte, p.porcentajepagominimo, p.diadepago, p.gastoscobranza,
         p.limitedecredito, coalesce(to_char(p.fecharegistro, 'YYYY-MM-DD'), '') as fecharegistro,
         p.referencialinea
  from prestamos p;

create or replace function spsprestamo(p_prestamoid bigint) returns setof filaprestamo
language sql stable as $$
  select * from filaprestamo f where f.prestamoid = p_prestamoid;
$$;

create or replace function spsprestamos(p_referencia text) returns setof filaprestamo
language sql stable as $$
  select * from filaprestamo f where f.referenciaprestamo = p_referencia;
$$;

-- A member's loans for the loan look-up: reference, grant date, member key,
-- amount and the description of the credit status.
create or replace function rprestamossocio(p_clavesocioint text)
returns table (referenciaprestamo varchar, fecha_otorga text, clavesocioint varchar, montoprestamo numeric,
               descripcionedocredito varchar)
language sql stable as $$
  select p.referenciaprestamo, coalesce(to_char(p.fecha_otorga, 'YYYY-MM-DD'), ''), s.clavesocioint,
         p.montoprestamo, coalesce(e.descripcionedocredito, '')
  from prestamos p
  join socio s on s.socioid = p.socioid
  left join estados_credito e on e.claveestadocredito = p.claveestadocredito
  where s.clavesocioint = p_clavesocioint
  order by p.referenciaprestamo;
$$;

-- The reference a number gives: PR and eight digits.
create or replace function referenciadeprestamo(p_numero bigint) returns text
language sql immutable as $$
  select 'PR' || lpad(p_numero::text, 8, '0');
$$;

-- The reference the next new loan will take; it changes nothing.
create or replace function nextprestamo() returns table (referencia text)
language sql stable as $$
  select referenciadeprestamo(c.ultimo + 1) from contadorprestamos c where c.contadorid = 1;
$$;

-- What the table's checks would refuse, refused first in Spanish, with the
-- client's messages.
create or replace function revisaprestamo(p_referencia text, p_monto numeric, p_tipo text, p_tasa numeric,
                                          p_tasamora numeric, p_socioid bigint, p_dias integer, p_meses integer,
                                          p_diames integer, p_numero integer, p_fechaotorga date)
returns void
language plpgsql stable as $$
begin
  if btrim(coalesce(p_referencia, '')) = '' then
    raise exception 'No se especifico la referencia';
  end if;
  perform exigemonto(p_monto, 'No ha especificado el monto del prestamo');
  if p_monto = 0 then
    raise exception 'No ha especificado el monto del prestamo';
  end if;
  if not exists (select 1 from tipoprestamo t where t.tipoprestamoid = p_tipo::bpchar) then
    raise exception 'No existe el tipo de prestamo %', p_tipo;
  end if;
  perform exigemonto(p_tasa, 'No ha especificado la tasa de interes normal');
  perform exigemonto(p_tasamora, 'La tasa de interes moratorio no puede ser negativa');
  if not exists (select 1 from socio s where s.socioid = p_socioid) then
    raise exception 'No existe el socio %', p_socioid;
  end if;
  if coalesce(p_dias, 0) <= 0 and coalesce(p_diames, 0) <= 0 then
    raise exception 'No ha especificado el dia de cobro';
  end if;
  if p_dias > 0 and (p_meses > 0 or p_diames > 0) then
    raise exception 'Debe especificar o periodo en dias o meses de cobro no ambos';
  end if;
  if p_diames > 0 and coalesce(p_meses, 0) = 0 then
    raise exception 'Debe especificar cada cuantos meses es el pago';
  end if;
  if coalesce(p_numero, 0) < 1 then
    raise exception 'El numero de amortizaciones debe ser mayor a 0';
  end if;
  perform exigeamortizaciones(p_numero);
  perform exigetope(p_monto, 'El monto del prestamo');
  if p_fechaotorga is null then
    raise exception 'Fecha de otorgamiento incorrecta';
  end if;
end;
$$;

-- Rule: a loan keeps its type's limits, checked in the loan window's
-- order and with its messages: a first payment not before the grant, an
-- amount between the type's minimum and maximum, at least its guarantors
-- (counted when p_avales; a new loan's come after it), an active type and
-- a term (days from grant to maturity) within its maximum.
create or replace function exigelimitesprestamo(p_prestamoid bigint, p_avales boolean) returns void
language plpgsql stable as $$
declare
  p prestamos;
  t tipoprestamo;
begin
  select * into p from prestamos where prestamoid = p_prestamoid;
  perform exigefila(found, 'el prestamo', p_prestamoid::text);
  select * into t from tipoprestamo where tipoprestamoid = p.tipoprestamoid;
  if p.fecha_1er_pago < p.fecha_otorga then
    raise exception 'La fecha del 1er Pago debe ser mayor a la fecha de otorgamiento';
  end if;
  if p.montoprestamo < t.montominimo or p.montoprestamo > t.montomaximo then
    raise exception 'El monto es incorrecto para este tipo de prestamo';
  end if;
  if p_avales and (select count(*) from avales a where a.prestamoid = p_prestamoid) < t.avalesminimos then
    raise exception 'No cumple con el numero de avales minimos para este tipo de prestamo';
  end if;
  if t.estatus <> 1 then
    raise exception 'El tipo de prestamo que quiere otorgar ya no se encuentra activo';
  end if;
  if p.fecha_vencimiento - p.fecha_otorga > t.plazomaximo then
    raise exception 'Excede el plazo maximo para el tipo de prestamo';
  end if;
end;
$$;

-- Only a loan on which nothing has been paid may have its table rebuilt.
create or replace function exigetablasinpagos(p_prestamoid bigint) returns void
language plpgsql as $$
begin
  if exists (select 1 from amortizaciones a
              where a.prestamoid = p_prestamoid
                and (a.abonopagado > 0 or a.interespagado > 0 or a.moratoriopagado > 0)) then
    raise exception 'El prestamo % ya tiene pagos: su tabla de amortizaciones no puede cambiar',
      (select referenciaprestamo from prestamos where prestamoid = p_prestamoid);
  end if;
end;
$$;

-- Rule: stores the tables of a set of loans as cuotasdetablas works them
-- from each loan's own terms, replacing the rows they had, and takes each
-- maturity from its last row; each instalment carries the insurance and
-- compulsory savings its type's per-instalment charge rules ask for. One
-- statement for the whole set: the import grants a file of loans at once,
-- and a single loan is the set of one.
create or replace function guardatablas(p_prestamoids bigint[]) returns void
language plpgsql as $$
declare
  pagado bigint;
begin
  -- These two are planned for the loans at hand every time: a plan kept
  -- for the session from when the table was small (a new branch's first
  -- loans, before its statistics come) reads the whole table for each
  -- loan once it has grown.
  execute 'select a.prestamoid from amortizaciones a
            where a.prestamoid = any($1) and (a.abonopagado > 0 or a.interespagado > 0 or a.moratoriopagado > 0)
            limit 1'
    into pagado using p_prestamoids;
  if pagado is not null then
    perform exigetablasinpagos(pagado);
  end if;
  execute 'delete from amortizaciones where prestamoid = any($1)' using p_prestamoids;
  -- The charges worked once a loan, not once an instalment, and with them
  -- what each instalment carries of its loan and type (so no row trigger
  -- reads the loan again for each of them); the maturity read from the
  -- rows as they are written.
  with cargos as materialized (
    select p.prestamoid, p.fecha_otorga, p.tipoprestamoid, p.tasamoratoriaentera,
           coalesce(k.aplicaivaprestamo = 'S', false) as aplicaiva,
           cargodeprestamo(p.prestamoid, 1, false) as seguro, cargodeprestamo(p.prestamoid, 2, false) as ahorro
      from prestamos p left join tipoprestamo k on k.tipoprestamoid = p.tipoprestamoid
     where p.prestamoid = any(p_prestamoids)
  ), filas as (
    insert into amortizaciones (prestamoid, claveestadocredito, numamortizacion, fechadepago, importeamortizacion,
                                interesnormal, saldo_absoluto, ultimoabono, iva, totalpago, seguro, ahorro,
                                tipoprestamoid, tasamoratoriaentera, aplicaiva)
    select t.clave, '2', t.numamortizacion, t.fechadepago, t.capital, t.interes, t.saldo, c.fecha_otorga, t.iva,
           t.totalpago, c.seguro, c.ahorro, c.tipoprestamoid, c.tasamoratoriaentera, c.aplicaiva
      from cuotasdetablas((select array_agg(terminosdetabla(p.prestamoid, p.montoprestamo, p.fecha_1er_pago,
                                                            p.tipoprestamoid, p.numero_de_amor, p.dias_de_cobro,
                                                            p.meses_de_cobro, p.dia_mes_cobro, p.fecha_otorga,
                                                            p.tasa_normal))
                             from prestamos p where p.prestamoid = any(p_prestamoids))) t
      join cargos c on c.prestamoid = t.clave
    returning prestamoid, fechadepago
  )
  update prestamos p set fecha_vencimiento = u.ultima
    from (select f.prestamoid, max(f.fechadepago) as ultima from filas f group by f.prestamoid) u
   where p.prestamoid = u.prestamoid and p.fecha_vencimiento is distinct from u.ultima;
end;
$$;

create or replace function guardatabla(p_prestamoid bigint) returns void
language plpgsql as $$
begin
  perform guardatablas(array[p_prestamoid]);
end;
$$;

-- No product schedules more than 1200 instalments (a hundred years of
-- monthly payments); more is a typing slip, not a loan.
create or replace function exigeamortizaciones(p_numero integer) returns void
language plpgsql immutable as $$
begin
  if p_numero > 1200 then
    raise exception 'El numero de amortizaciones no puede exceder 1200';
  end if;
end;
$$;

-- A loan generated from an application of a group contract belongs to that
-- contract, and only a member of the contract's group may take it.
create or replace function contratodesolicitud(p_prestamoid bigint) returns void
language plpgsql as $$
declare
  c record;
begin
  select k.contratogrupoid, s.contratogrupo, k.grupoid, p.socioid into c
    from prestamos p
    join solicitudprestamo s on s.solicitudprestamoid = p.solicitudprestamoid
    left join contratogrupo k on k.contratogrupo = s.contratogrupo
   where p.prestamoid = p_prestamoid and s.contratogrupo > 0;
  if not found then
    return;
  end if;
  perform exigefila(c.contratogrupoid is not null, 'el contrato de grupo', c.contratogrupo::text);
  if not exists (select 1 from integrantesgrupo i where i.grupoid = c.grupoid and i.socioid = c.socioid) then
    raise exception 'El socio no es integrante del grupo del contrato %', c.contratogrupo;
  end if;
  update prestamos set contratogrupoid = c.contratogrupoid where prestamoid = p_prestamoid;
end;
$$;

-- Inserts a loan with its amortization table, in the caller's transaction,
-- and answers its id. The balance starts at the amount. A reference equal to
-- the one nextprestamo shows moves the counter past it.
-- The user a loan is recorded as is the session's.
drop function if exists spiprestamos(text, numeric, numeric, integer, text, text, text, numeric, numeric, bigint,
  integer, integer, integer, text, text, numeric, text, text, text, integer, integer, integer, bigint, integer,
  integer, integer, integer, bigint, integer, text, text, numeric, integer, numeric, integer);
create or replace function spiprestamos(p_referencia text, p_monto numeric, p_saldo numeric, p_numero integer,
  p_fechaotorga text, p_fechavencimiento text, p_tipoprestamoid text, p_tasa numeric, p_tasamora numeric,
  p_socioid bigint, p_dias integer, p_meses integer, p_diames integer, p_fecha1erpago text,
  p_clavegarantia text, p_montogarantia numeric, p_claveestadocredito text,
  p_clavefinalidad text, p_calculonormalid integer, p_calculomoratorioid integer, p_essobreprestamo integer,
  p_solicitudprestamoid bigint, p_norenovaciones integer, p_formalizado integer, p_condicionid integer,
  p_clasificacioncreditoid integer, p_sujetoid bigint, p_tipoacreditadoid integer,
  p_fechavaluaciongarantia text, p_prestamodescontado text, p_comision numeric, p_tipocobrocomision integer,
  p_ahorrocompromiso numeric, p_interesanticipado integer)
returns bigint
language plpgsql as $$
declare
  nuevo bigint;
begin
  perform exigemodulo('0401', '0310');
  perform revisaprestamo(p_referencia, p_monto, p_tipoprestamoid, p_tasa, p_tasamora, p_socioid, p_dias,
                         p_meses, p_diames, p_numero, textoafecha(p_fechaotorga));
  update contadorprestamos set ultimo = ultimo + 1
   where contadorid = 1 and referenciadeprestamo(ultimo + 1) = p_referencia;
  begin
    insert into prestamos (referenciaprestamo, montoprestamo, saldoprestamo, numero_de_amor, fecha_otorga,
                           fecha_vencimiento, tipoprestamoid, tasa_normal, tasa_moratoria, socioid, dias_de_cobro,
                           meses_de_cobro, dia_mes_cobro, fecha_1er_pago, clavegarantia, monto_garantia,
                           claveestadocredito, usuarioid, clavefinalidad, calculonormalid, calculomoratorioid,
                           essobreprestamo, solicitudprestamoid, norenovaciones, formalizado, condicionid,
                           clasificacioncreditoid, sujetoid, tipoacreditadoid, fechavaluaciongarantia,
                           prestamodescontado, comision, tipocobrocomision, ahorrocompromiso, interesanticipado)
    values (p_referencia, round(p_monto, 2), round(p_monto, 2), p_numero, textoafecha(p_fechaotorga),
            textoafecha(p_fechavencimiento), p_tipoprestamoid, p_tasa, p_tasamora, p_socioid, p_dias, p_meses,
            p_diames, textoafecha(p_fecha1erpago), p_clavegarantia, round(p_montogarantia, 2),
            p_claveestadocredito, session_user, p_clavefinalidad, nullif(p_calculonormalid, 0),
            nullif(p_calculomoratorioid, 0), p_essobreprestamo, nullif(p_solicitudprestamoid, 0),
            p_norenovaciones, p_formalizado, p_condicionid, p_clasificacioncreditoid, nullif(p_sujetoid, 0),
            p_tipoacreditadoid, textoafecha(p_fechavaluaciongarantia), p_prestamodescontado, p_comision,
            p_tipocobrocomision, round(p_ahorrocompromiso, 2), p_interesanticipado)
    returning prestamoid into nuevo;
  exception when unique_violation then
    perform yaexiste('el prestamo', p_referencia);
  end;
  perform contratodesolicitud(nuevo);
  perform guardatabla(nuevo);
  perform exigelimitesprestamo(nuevo, false);
  return nuevo;
end;
$$;

-- Rewrites a loan's terms and answers its id. When the terms that shape
-- the table change, the table is built again (refused once anything has
-- been paid). The balance stays the amount less the capital paid.
-- Whether money has moved on the loan: its asset holds a payout, or a
-- payment has lowered it.
-- (plpgsql: the cash desk's tables and functions come after this area's.)
create or replace function prestamoconmovimiento(p prestamos) returns boolean
language plpgsql stable as $$
begin
  return p.saldoprestamo <> p.montoprestamo
      or (select s.suma from sumaactivoprestamo(p.referenciaprestamo) s) > 0
      or exists (select 1 from movicaja m where m.prestamoid = p.prestamoid)
      or exists (select 1 from amortizaciones a where a.prestamoid = p.prestamoid
                    and (a.abonopagado > 0 or a.interespagado > 0 or a.moratoriopagado > 0));
end;
$$;

-- A loan that money moved on keeps every term its books and dues are
-- derived from (amount, member, reference, rates and their formulas, the
-- table's shape, the charges withheld at payout, its credit line): only an
-- over-loan, the type change or a write-off moves it on. Its type is held
-- by exigesinentrega, since the type change is the one operation that
-- moves it.
create or replace function congelamientoprestamo(p prestamos) returns text
language plpgsql stable as $$
begin
  if prestamoconmovimiento(p) then
    return format('El prestamo %s ya fue entregado: use un sobreprestamo, el cambio de tipo o el castigo',
                  rtrim(p.referenciaprestamo));
  end if;
  return null;
end;
$$;
drop trigger if exists prestamos_congelado on prestamos;
create trigger prestamos_congelado before update on prestamos for each row
  when ((old.montoprestamo, old.socioid, old.referenciaprestamo, old.numero_de_amor, old.fecha_otorga,
         old.fecha_1er_pago, old.tasa_normal, old.tasa_moratoria, old.dias_de_cobro, old.meses_de_cobro,
         old.dia_mes_cobro, old.calculonormalid, old.calculomoratorioid, old.comision, old.tipocobrocomision,
         old.ahorrocompromiso, old.interesanticipado, old.referencialinea)
        is distinct from (new.montoprestamo, new.socioid, new.referenciaprestamo, new.numero_de_amor,
                          new.fecha_otorga, new.fecha_1er_pago, new.tasa_normal, new.tasa_moratoria,
                          new.dias_de_cobro, new.meses_de_cobro, new.dia_mes_cobro, new.calculonormalid,
                          new.calculomoratorioid, new.comision, new.tipocobrocomision, new.ahorrocompromiso,
                          new.interesanticipado, new.referencialinea))
  execute function congelado('congelamientoprestamo');
drop trigger if exists prestamos_congelado_borrado on prestamos;
create trigger prestamos_congelado_borrado before delete on prestamos for each row
  execute function congelado('congelamientoprestamo');

-- A loan paid out keeps the amount, member and type it was paid out with:
-- its books follow them, and only a posting (the type change, a
-- write-off, a payment) moves them.
create or replace function exigesinentrega(p_prestamoid bigint, p_monto numeric, p_socioid bigint,
                                           p_tipoprestamoid text)
returns void
language plpgsql as $$
declare
  p prestamos;
begin
  select * into p from prestamos where prestamoid = p_prestamoid for update;
  if found and (p.montoprestamo, p.socioid, p.tipoprestamoid)
                 is distinct from (round(p_monto, 2), p_socioid, p_tipoprestamoid::bpchar)
     and prestamoconmovimiento(p) then
    raise exception 'El prestamo % ya fue entregado: no puede cambiar su monto, su socio ni su tipo',
      rtrim(p.referenciaprestamo);
  end if;
end;
$$;

-- The loan keeps the user it was recorded as.
drop function if exists spuprestamos(text, numeric, numeric, integer, text, text, text, numeric, numeric, bigint,
  integer, integer, integer, text, text, numeric, text, text, text, bigint, integer, integer, bigint, integer,
  integer, integer, integer, bigint, integer, text, text, numeric, integer, numeric, integer);
create or replace function spuprestamos(p_referencia text, p_monto numeric, p_saldo numeric, p_numero integer,
  p_fechaotorga text, p_fechavencimiento text, p_tipoprestamoid text, p_tasa numeric, p_tasamora numeric,
  p_socioid bigint, p_dias integer, p_meses integer, p_diames integer, p_fecha1erpago text,
  p_clavegarantia text, p_montogarantia numeric, p_claveestadocredito text,
  p_clavefinalidad text, p_prestamoid bigint, p_calculonormalid integer, p_calculomoratorioid integer,
  p_solicitudprestamoid bigint, p_norenovaciones integer, p_formalizado integer, p_condicionid integer,
  p_clasificacioncreditoid integer, p_sujetoid bigint, p_tipoacreditadoid integer,
  p_fechavaluaciongarantia text, p_prestamodescontado text, p_comision numeric, p_tipocobrocomision integer,
  p_ahorrocompromiso numeric, p_interesanticipado integer)
returns bigint
language plpgsql as $$
declare
  rehacer boolean;
begin
  perform exigemodulo('0401');
  perform exigesinentrega(p_prestamoid, p_monto, p_socioid, p_tipoprestamoid);
  perform revisaprestamo(p_referencia, p_monto, p_tipoprestamoid, p_tasa, p_tasamora, p_socioid, p_dias,
                         p_meses, p_diames, p_numero, textoafecha(p_fechaotorga));
  rehacer := cambiatabla(p_monto, p_fecha1erpago, p_tipoprestamoid, p_numero, p_dias, p_meses, p_diames,
                         p_fechaotorga, p_tasa, p_prestamoid) > 0;
  -- A table that cannot be built again says so before the loan's frozen
  -- terms do (congelamientoprestamo).
  if rehacer then
    perform exigetablasinpagos(p_prestamoid);
  end if;
  begin
    update prestamos set
      referenciaprestamo = p_referencia, montoprestamo = round(p_monto, 2),
      saldoprestamo = case when montoprestamo = round(p_monto, 2) then saldoprestamo
                           else round(p_monto, 2) - coalesce((select sum(a.abonopagado) from amortizaciones a
                                                               where a.prestamoid = p_prestamoid), 0) end,
      numero_de_amor = p_numero, fecha_otorga = textoafecha(p_fechaotorga),
      fecha_vencimiento = textoafecha(p_fechavencimiento), tipoprestamoid = p_tipoprestamoid, tasa_normal = p_tasa,
      tasa_moratoria = p_tasamora, socioid = p_socioid, dias_de_cobro = p_dias, meses_de_cobro = p_meses,
      dia_mes_cobro = p_diames, fecha_1er_pago = textoafecha(p_fecha1erpago), clavegarantia = p_clavegarantia,
      monto_garantia = round(p_montogarantia, 2), claveestadocredito = p_claveestadocredito,
      clavefinalidad = p_clavefinalidad, calculonormalid = nullif(p_calculonormalid, 0),
      calculomoratorioid = nullif(p_calculomoratorioid, 0), solicitudprestamoid = nullif(p_solicitudprestamoid, 0),
      norenovaciones = p_norenovaciones, formalizado = p_formalizado, condicionid = p_condicionid,
      clasificacioncreditoid = p_clasificacioncreditoid, sujetoid = nullif(p_sujetoid, 0),
      tipoacreditadoid = p_tipoacreditadoid, fechavaluaciongarantia = textoafecha(p_fechavaluaciongarantia),
      prestamodescontado = p_prestamodescontado, comision = p_comision, tipocobrocomision = p_tipocobrocomision,
      ahorrocompromiso = round(p_ahorrocompromiso, 2), interesanticipado = p_interesanticipado
    where prestamoid = p_prestamoid;
    perform exigefila(found, 'el prestamo', p_prestamoid::text);
  exception when unique_violation then
    perform yaexiste('el prestamo', p_referencia);
  end;
  if rehacer then
    perform guardatabla(p_prestamoid);
  end if;
  perform exigelimitesprestamo(p_prestamoid, false);
  return p_prestamoid;
end;
$$;

-- The complementary data of the loan window's second tab.
create or replace function spucomplementarios(p_prestamoid bigint, p_norenovaciones integer, p_formalizado integer,
  p_condicionid integer, p_clasificacioncreditoid integer, p_sujetoid bigint, p_tipoacreditadoid integer,
  p_fechavaluaciongarantia text, p_prestamodescontado text)
returns bigint
language plpgsql as $$
begin
  perform exigemodulo('0401');
  perform exigecabefila('prestamos', jsonb_build_object('prestamodescontado', p_prestamodescontado));
  update prestamos set norenovaciones = p_norenovaciones, formalizado = p_formalizado, condicionid = p_condicionid,
         clasificacioncreditoid = p_clasificacioncreditoid, sujetoid = nullif(p_sujetoid, 0),
         tipoacreditadoid = p_tipoacreditadoid, fechavaluaciongarantia = textoafecha(p_fechavaluaciongarantia),
         prestamodescontado = p_prestamodescontado
   where prestamoid = p_prestamoid;
  perform exigefila(found, 'el prestamo', p_prestamoid::text);
  return p_prestamoid;
end;
$$;

-- Deletes a loan on which nothing has been paid, with its table; its own
-- guarantors go, an application's stay with the application.
create or replace function spdprestamos(p_referencia text) returns void
language plpgsql as $$
declare
  p prestamos;
begin
  perform exigemodulo('0401');
  select * into p from prestamos where referenciaprestamo = p_referencia for update;
  perform exigefila(found, 'el prestamo', p_referencia);
  if exists (select 1 from amortizaciones a
              where a.prestamoid = p.prestamoid
                and (a.abonopagado > 0 or a.interespagado > 0 or a.moratoriopagado > 0)) then
    raise exception 'El prestamo % ya tiene pagos: no puede borrarse', p_referencia;
  end if;
  if prestamoconmovimiento(p) then
    raise exception 'El prestamo % ya fue entregado: no puede borrarse', p_referencia;
  end if;
  delete from avales where prestamoid = p.prestamoid and solicitudprestamoid is null;
  update avales set prestamoid = null where prestamoid = p.prestamoid;
  delete from documentoimpreso where prestamoid = p.prestamoid;
  delete from prestamos where prestamoid = p.prestamoid;
end;
$$;

-- A loan's guarantors, in the layout of spsaval.
create or replace function spsavales(p_prestamoid bigint)
returns table (avalid bigint, prestamoid bigint, socioid bigint, sujetoid bigint, porcentajeavala numeric,
               relacionconsocio varchar, noaval integer, solicitudprestamoid bigint, clavesociointaval varchar)
language sql stable as $$
  select a.avalid, a.prestamoid, a.socioid, a.sujetoid, a.porcentajeavala, a.relacionconsocio, a.noaval,
         a.solicitudprestamoid, a.clavesociointaval
  from avales a where a.prestamoid = p_prestamoid
  order by a.noaval, a.avalid;
$$;

-- A loan's stored amortization rows, by instalment number.
create or replace function spsamortizaciones(p_prestamoid bigint)
returns table (amortizacionid bigint, prestamoid bigint, claveestadocredito varchar, numamortizacion integer,
               fechadepago text, importeamortizacion numeric, interesnormal numeric, saldo_absoluto numeric,
               interespagado numeric, abonopagado numeric, ultimoabono text, iva numeric, totalpago numeric,
               ahorro numeric, seguro numeric, ahorropagado numeric, seguropagado numeric, cobranza numeric,
               cobranzapagado numeric, moratoriopagado numeric)
language sql stable as $$
  select a.amortizacionid, a.prestamoid, a.claveestadocredito, a.numamortizacion,
         to_char(a.fechadepago, 'YYYY-MM-DD'), a.importeamortizacion, a.interesnormal, a.saldo_absoluto,
         a.interespagado, a.abonopagado, coalesce(to_char(a.ultimoabono, 'YYYY-MM-DD'), ''), a.iva, a.totalpago,
         a.ahorro, a.seguro, a.ahorropagado, a.seguropagado, a.cobranza, a.cobranzapagado, a.moratoriopagado
  from amortizaciones a
  where a.prestamoid = p_prestamoid
  order by a.numamortizacion;
$$;

-- One amortization row written by hand (the server builds tables itself):
-- insert, update, delete. Only a table nothing has been paid on changes, and
-- a row written here carries nothing paid: payments lower what is owed only
-- through the receipt that brings their money.
create or replace function spiamortizacion(p_prestamoid bigint, p_numamortizacion integer, p_fechadepago text,
  p_importe numeric, p_interes numeric, p_saldo numeric, p_estatus text, p_interespagado numeric,
  p_abonopagado numeric, p_ultimoabono text, p_iva numeric, p_totalpago numeric, p_ahorro numeric,
  p_seguro numeric)
returns bigint
language plpgsql as $$
declare
  nuevo bigint;
begin
  perform exigemodulo('0401');
  perform exigemonto(p_importe, 'No ha especificado el importe de la amortización');
  perform exigemonto(p_interes, 'No se ha especificado el interes normal');
  perform exigetablasinpagos(p_prestamoid);
  if coalesce(p_interespagado, 0) <> 0 or coalesce(p_abonopagado, 0) <> 0 then
    raise exception 'Lo pagado de una amortizacion solo lo registra la caja';
  end if;
  begin
    insert into amortizaciones (prestamoid, numamortizacion, fechadepago, importeamortizacion, interesnormal,
                                saldo_absoluto, claveestadocredito, interespagado, abonopagado, ultimoabono, iva,
                                totalpago, ahorro, seguro)
    values (p_prestamoid, p_numamortizacion, textoafecha(p_fechadepago), round(p_importe, 2), round(p_interes, 2),
            round(p_saldo, 2), p_estatus, round(p_interespagado, 2), round(p_abonopagado, 2),
            textoafecha(p_ultimoabono), round(p_iva, 2), round(p_totalpago, 2), round(p_ahorro, 2),
            round(p_seguro, 2))
    returning amortizacionid into nuevo;
  exception when unique_violation then
    perform yaexiste('la amortizacion', p_numamortizacion::text);
  end;
  return nuevo;
end;
$$;

create or replace function spuamortizacion(p_amortizacionid bigint, p_prestamoid bigint, p_numamortizacion integer,
  p_fechadepago text, p_importe numeric, p_interes numeric, p_saldo numeric, p_estatus text,
  p_interespagado numeric, p_abonopagado numeric, p_ultimoabono text, p_iva numeric, p_totalpago numeric)
returns bigint
language plpgsql as $$
begin
  perform exigemodulo('0401');
  perform exigemonto(p_importe, 'No ha especificado el importe de la amortización');
  perform exigemonto(p_interes, 'No se ha especificado el interes normal');
  perform exigetablasinpagos(a.prestamoid) from amortizaciones a where a.amortizacionid = p_amortizacionid;
  perform exigetablasinpagos(p_prestamoid);
  if coalesce(p_interespagado, 0) <> 0 or coalesce(p_abonopagado, 0) <> 0 then
    raise exception 'Lo pagado de una amortizacion solo lo registra la caja';
  end if;
  update amortizaciones set prestamoid = p_prestamoid, numamortizacion = p_numamortizacion,
         fechadepago = textoafecha(p_fechadepago), importeamortizacion = round(p_importe, 2),
         interesnormal = round(p_interes, 2), saldo_absoluto = round(p_saldo, 2), claveestadocredito = p_estatus,
         interespagado = round(p_interespagado, 2), abonopagado = round(p_abonopagado, 2),
         ultimoabono = textoafecha(p_ultimoabono), iva = round(p_iva, 2), totalpago = round(p_totalpago, 2)
   where amortizacionid = p_amortizacionid;
  perform exigefila(found, 'la amortizacion', p_amortizacionid::text);
  return p_amortizacionid;
end;
$$;

create or replace function spdamortizaciones(p_amortizacionid bigint) returns void
language plpgsql as $$
begin
  perform exigemodulo('0401');
  perform exigetablasinpagos(a.prestamoid) from amortizaciones a where a.amortizacionid = p_amortizacionid;
  delete from amortizaciones where amortizacionid = p_amortizacionid;
  perform exigefila(found, 'la amortizacion', p_amortizacionid::text);
end;
$$;
