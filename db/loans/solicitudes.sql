-- Loan applications: the row as the programs read it, insert and update,
-- numbering, the member's latest application, cancelling and deleting; the
-- search lists; generation of the loan or the credit line; the spreadsheet;
-- the printed papers.

-- Every select of applications returns these 70 columns; dates are
-- yyyy-mm-dd or empty.
create or replace view filasolicitud as
  select s.solicitudprestamoid, s.socioid, s.sujetoid, rtrim(s.tipoprestamoid) as tipoprestamoid,
         s.clavefinalidad, s.clavegarantia, s.domicilioid, s.nosolicitud,
         coalesce(to_char(s.fechasolicitud, 'YYYY-MM-DD'), '') as fechasolicitud, s.sueldo, s.sueldoconyuge,
         s.otrosingresos, s.totalingresos, s.gastosordinarios, s.otrosgastos, s.otrosabonos, s.totalegresos,
         s.capacidadpago, s.valorpropiedades, s.totaldeudas, s.abonospropuestos, s.montosolicitado,
         s.periodopagoid, s.tasanormal, s.tasamoratorio,
         coalesce(to_char(s.fecharesultado, 'YYYY-MM-DD'), '') as fecharesultado,
         coalesce(to_char(s.fechaentrega, 'YYYY-MM-DD'), '') as fechaentrega, s.actano,
         coalesce(to_char(s.fechacomite, 'YYYY-MM-DD'), '') as fechacomite, s.resolucionid, s.entregado,
         s.usuarioid, s.lastusuarioid, coalesce(to_char(s.lastupdate, 'YYYY-MM-DD'), '') as lastupdate,
         coalesce(to_char(s.primerpago, 'YYYY-MM-DD'), '') as primerpago, s.empresatrabaja, s.jefedirecto,
         s.verificado, s.obsinvestigacion, s.observaciones, s.presidente, s.vicepresidente, s.oficialcredito,
         s.analistacredito, s.secretario, s.dias_de_cobro, s.meses_de_cobro, s.dia_mes_cobro, s.estatus,
         s.obsingresos, s.tiempoendomicilio, s.tiempoentrabajo, s.dependienteseconomicos, s.calificacionburo,
         s.grupo, s.contratogrupo, s.folioprocampo, s.nohectareas, s.credxhec, s.comxhec, s.comxch, s.interes,
         s.montoentregado, s.comasesor, s.montoprocampo, s.diadecorte, s.porcentajepagominimo, s.diadepago,
         s.gastoscobranza, s.limitedecredito
  from solicitudprestamo s;

create or replace function spssolicitudprestamo(p_nosolicitud bigint) returns setof filasolicitud
language sql stable as $$
  select * from filasolicitud f where f.nosolicitud = p_nosolicitud;
$$;

-- The member's latest application, the one a loan officer starts a new
-- one from: the latest application date, and among applications of one day
-- the last captured. Cancelled applications are left out: they were
-- withdrawn, so their figures are not the member's.
create or replace function spssolicitudprestamou(p_socioid bigint) returns setof filasolicitud
language sql stable as $$
  select * from filasolicitud f
   where f.socioid = p_socioid and f.estatus <> 2
   order by nullif(f.fechasolicitud, '') desc nulls last, f.nosolicitud desc
   limit 1;
$$;

-- The application's guarantors in the columns the guarantor record reads,
-- by guarantor number.
create or replace function spsavalessolicitud(p_solicitudprestamoid bigint)
returns table (avalid bigint, prestamoid bigint, socioid bigint, sujetoid bigint, porcentajeavala numeric,
               relacionconsocio varchar, noaval integer, solicitudprestamoid bigint, clavesociointaval varchar)
language sql stable as $$
  select a.avalid, a.prestamoid, a.socioid, a.sujetoid, a.porcentajeavala, a.relacionconsocio, a.noaval,
         a.solicitudprestamoid, a.clavesociointaval
  from avales a where a.solicitudprestamoid = p_solicitudprestamoid
  order by a.noaval, a.avalid;
$$;

-- The number the next new application will take; it changes nothing.
create or replace function nextsolicitudprestamo() returns bigint
language sql stable as $$
  select c.ultimo + 1 from contadorsolicitudes c where c.contadorid = 1;
$$;

create or replace function nosolicitudp(p_solicitudprestamoid bigint) returns bigint
language sql stable as $$
  select s.nosolicitud from solicitudprestamo s where s.solicitudprestamoid = p_solicitudprestamoid;
$$;

-- Rule: an application keeps its loan type's limits as the loan will, with
-- the loan window's messages: an amount between the type's minimum and
-- maximum, and an active type. Its term and guarantors are checked when
-- the loan is granted, which has the dates and the guarantors.
create or replace function exigelimitessolicitud(p_tipo text, p_monto numeric) returns void
language plpgsql stable as $$
declare
  t tipoprestamo;
begin
  select * into t from tipoprestamo where tipoprestamoid = p_tipo::bpchar;
  if p_monto < t.montominimo or p_monto > t.montomaximo then
    raise exception 'El monto es incorrecto para este tipo de prestamo';
  end if;
  if t.estatus <> 1 then
    raise exception 'El tipo de prestamo que quiere otorgar ya no se encuentra activo';
  end if;
end;
$$;

-- What the table's checks would refuse, refused first in Spanish with the
-- programs' messages.
create or replace function revisasolicitudprestamo(p_socioid bigint, p_sujetoid bigint, p_tipo text,
                                                   p_finalidad text, p_garantia text, p_abonos integer,
                                                   p_monto numeric, p_tasa numeric, p_tasamora numeric,
                                                   p_resolucion integer, p_calificacionburo integer)
returns void
language plpgsql stable as $$
begin
  if not exists (select 1 from socio where socioid = p_socioid) then
    raise exception 'No se seleccionado al Socio';
  end if;
  if not exists (select 1 from sujeto where sujetoid = p_sujetoid) then
    raise exception 'No ha seleccionado al Sujeto';
  end if;
  if not exists (select 1 from tipoprestamo where tipoprestamoid = p_tipo::bpchar) then
    raise exception 'No se ha seleccionado el tipo de prestamo';
  end if;
  if btrim(coalesce(p_finalidad, '')) = '' then
    raise exception 'No se ha seleccionado la finalidad';
  end if;
  if btrim(coalesce(p_garantia, '')) = '' then
    raise exception 'No se ha seleccionado la garantia';
  end if;
  if coalesce(p_abonos, 0) < 1 then
    raise exception 'No ha especificado el número de abonos';
  end if;
  perform exigeamortizaciones(p_abonos);
  perform exigemonto(p_monto, 'El monto solicitado no puede ser negativo');
  perform exigemonto(p_tasa, 'La tasa de interes normal no puede ser negativa');
  perform exigemonto(p_tasamora, 'La tasa de interes moratorio no puede ser negativa');
  perform exigelimitessolicitud(p_tipo, p_monto);
  if coalesce(p_resolucion, -1) not between 0 and 2 then
    raise exception 'Resolución desconocida: %', p_resolucion;
  end if;
  if coalesce(p_calificacionburo, -1) < 0 then
    raise exception 'No ha especificado la calificación en el buro de crédito';
  end if;
end;
$$;

-- A member's income, expenses, goods and debts are never below 0.
create or replace function revisaingresossolicitud(p_sueldo numeric, p_sueldoconyuge numeric,
                                                   p_otrosingresos numeric, p_gastosordinarios numeric,
                                                   p_otrosgastos numeric, p_otrosabonos numeric,
                                                   p_valorpropiedades numeric, p_totaldeudas numeric)
returns void
language plpgsql immutable as $$
begin
  perform exigemonto(p_sueldo, 'El sueldo no puede ser negativo');
  perform exigemonto(p_sueldoconyuge, 'El sueldo del conyuge no puede ser negativo');
  perform exigemonto(p_otrosingresos, 'Los otros ingresos no pueden ser negativos');
  perform exigemonto(p_gastosordinarios, 'Los gastos ordinarios no pueden ser negativos');
  perform exigemonto(p_otrosgastos, 'Los otros gastos no pueden ser negativos');
  perform exigemonto(p_otrosabonos, 'Los otros abonos no pueden ser negativos');
  perform exigemonto(p_valorpropiedades, 'El valor de las propiedades no puede ser negativo');
  perform exigemonto(p_totaldeudas, 'El total de deudas no puede ser negativo');
end;
$$;

-- Inserts an application and answers its id. The number the client shows
-- is only a preview: the application takes the next one of the counter,
-- under the counter row's lock, which nosolicitudp then answers. It is
-- recorded as the session's user.
drop function if exists spisolicitudprestamo(bigint, bigint, bigint, text, text, text, bigint, bigint, text, numeric, numeric, numeric, numeric, numeric, numeric, numeric, numeric, numeric, numeric, numeric, integer, numeric, integer, numeric, numeric, text, text, text, text, integer, integer, text);
create or replace function spisolicitudprestamo(p_solicitudprestamoid bigint, p_socioid bigint,
  p_sujetoid bigint, p_tipoprestamoid text, p_clavefinalidad text, p_clavegarantia text, p_domicilioid bigint,
  p_nosolicitud bigint, p_fechasolicitud text, p_sueldo numeric, p_sueldoconyuge numeric,
  p_otrosingresos numeric, p_totalingresos numeric, p_gastosordinarios numeric, p_otrosgastos numeric,
  p_otrosabonos numeric, p_totalegresos numeric, p_capacidadpago numeric, p_valorpropiedades numeric,
  p_totaldeudas numeric, p_abonospropuestos integer, p_montosolicitado numeric, p_periodopagoid integer,
  p_tasanormal numeric, p_tasamoratorio numeric, p_fecharesultado text, p_fechaentrega text, p_actano text,
  p_fechacomite text, p_resolucionid integer, p_calificacionburo integer)
returns bigint
language plpgsql as $$
declare
  numero bigint;
  nuevo bigint;
begin
  perform exigemodulo('0310');
  perform revisasolicitudprestamo(p_socioid, p_sujetoid, p_tipoprestamoid, p_clavefinalidad, p_clavegarantia,
                                  p_abonospropuestos, p_montosolicitado, p_tasanormal, p_tasamoratorio,
                                  p_resolucionid, p_calificacionburo);
  perform revisaingresossolicitud(p_sueldo, p_sueldoconyuge, p_otrosingresos, p_gastosordinarios, p_otrosgastos,
                                  p_otrosabonos, p_valorpropiedades, p_totaldeudas);
  update contadorsolicitudes set ultimo = ultimo + 1 where contadorid = 1 returning ultimo into numero;
  insert into solicitudprestamo (socioid, sujetoid, tipoprestamoid, clavefinalidad, clavegarantia, domicilioid,
    nosolicitud, fechasolicitud, sueldo, sueldoconyuge, otrosingresos, totalingresos, gastosordinarios,
    otrosgastos, otrosabonos, totalegresos, capacidadpago, valorpropiedades, totaldeudas, abonospropuestos,
    montosolicitado, periodopagoid, tasanormal, tasamoratorio, fecharesultado, fechaentrega, actano,
    fechacomite, resolucionid, calificacionburo, usuarioid, lastusuarioid, lastupdate)
  values (p_socioid, p_sujetoid, p_tipoprestamoid, p_clavefinalidad, p_clavegarantia,
    nullif(p_domicilioid, 0), numero, textoafecha(p_fechasolicitud), round(p_sueldo, 2),
    round(p_sueldoconyuge, 2), round(p_otrosingresos, 2), round(p_totalingresos, 2),
    round(p_gastosordinarios, 2), round(p_otrosgastos, 2), round(p_otrosabonos, 2), round(p_totalegresos, 2),
    round(p_capacidadpago, 2), round(p_valorpropiedades, 2), round(p_totaldeudas, 2), p_abonospropuestos,
    round(p_montosolicitado, 2), p_periodopagoid, p_tasanormal, p_tasamoratorio, textoafecha(p_fecharesultado),
    textoafecha(p_fechaentrega), p_actano, textoafecha(p_fechacomite), p_resolucionid, p_calificacionburo,
    session_user, session_user, current_date)
  returning solicitudprestamoid into nuevo;
  return nuevo;
end;
$$;

-- Rewrites an application's own values; a cancelled one is refused by the
-- table's trigger. It keeps the user it was recorded as.
drop function if exists spusolicitudprestamo(bigint, bigint, bigint, text, text, text, bigint, bigint, text, numeric, numeric, numeric, numeric, numeric, numeric, numeric, numeric, numeric, numeric, numeric, integer, numeric, integer, numeric, numeric, text, text, text, text, integer, integer, text);
create or replace function spusolicitudprestamo(p_solicitudprestamoid bigint, p_socioid bigint,
  p_sujetoid bigint, p_tipoprestamoid text, p_clavefinalidad text, p_clavegarantia text, p_domicilioid bigint,
  p_nosolicitud bigint, p_fechasolicitud text, p_sueldo numeric, p_sueldoconyuge numeric,
  p_otrosingresos numeric, p_totalingresos numeric, p_gastosordinarios numeric, p_otrosgastos numeric,
  p_otrosabonos numeric, p_totalegresos numeric, p_capacidadpago numeric, p_valorpropiedades numeric,
  p_totaldeudas numeric, p_abonospropuestos integer, p_montosolicitado numeric, p_periodopagoid integer,
  p_tasanormal numeric, p_tasamoratorio numeric, p_fecharesultado text, p_fechaentrega text, p_actano text,
  p_fechacomite text, p_resolucionid integer, p_calificacionburo integer)
returns bigint
language plpgsql as $$
begin
  perform exigemodulo('0310');
  perform revisasolicitudprestamo(p_socioid, p_sujetoid, p_tipoprestamoid, p_clavefinalidad, p_clavegarantia,
                                  p_abonospropuestos, p_montosolicitado, p_tasanormal, p_tasamoratorio,
                                  p_resolucionid, p_calificacionburo);
  perform revisaingresossolicitud(p_sueldo, p_sueldoconyuge, p_otrosingresos, p_gastosordinarios, p_otrosgastos,
                                  p_otrosabonos, p_valorpropiedades, p_totaldeudas);
  update solicitudprestamo set
    socioid = p_socioid, sujetoid = p_sujetoid, tipoprestamoid = p_tipoprestamoid,
    clavefinalidad = p_clavefinalidad, clavegarantia = p_clavegarantia, domicilioid = nullif(p_domicilioid, 0),
    fechasolicitud = textoafecha(p_fechasolicitud), sueldo = round(p_sueldo, 2),
    sueldoconyuge = round(p_sueldoconyuge, 2), otrosingresos = round(p_otrosingresos, 2),
    totalingresos = round(p_totalingresos, 2), gastosordinarios = round(p_gastosordinarios, 2),
    otrosgastos = round(p_otrosgastos, 2), otrosabonos = round(p_otrosabonos, 2),
    totalegresos = round(p_totalegresos, 2), capacidadpago = round(p_capacidadpago, 2),
    valorpropiedades = round(p_valorpropiedades, 2), totaldeudas = round(p_totaldeudas, 2),
    abonospropuestos = p_abonospropuestos, montosolicitado = round(p_montosolicitado, 2),
    periodopagoid = p_periodopagoid, tasanormal = p_tasanormal, tasamoratorio = p_tasamoratorio,
    fecharesultado = textoafecha(p_fecharesultado), fechaentrega = textoafecha(p_fechaentrega),
    actano = p_actano, fechacomite = textoafecha(p_fechacomite), resolucionid = p_resolucionid,
    calificacionburo = p_calificacionburo
  where solicitudprestamoid = p_solicitudprestamoid;
  perform exigefila(found, 'la solicitud', p_solicitudprestamoid::text);
  return p_solicitudprestamoid;
end;
$$;

-- Every change of an application, by its functions or the programs' plain
-- updates, is stamped with who made it and when; a cancelled application
-- stays as it was cancelled.
create or replace function registrasolicitud() returns trigger
language plpgsql as $$
begin
  if old.estatus = 2 then
    raise exception 'La solicitud % esta cancelada', old.nosolicitud;
  end if;
  new.lastusuarioid := left(session_user, 20);
  new.lastupdate := current_date;
  return new;
end;
$$;

drop trigger if exists solicitudprestamo_registra on solicitudprestamo;
create trigger solicitudprestamo_registra before update on solicitudprestamo
  for each row execute function registrasolicitud();

-- Deletes an application nothing was generated from, with its own
-- guarantors (their answers go with them) and its spreadsheet.
create or replace function spdsolicitudprestamo(p_solicitudprestamoid bigint) returns void
language plpgsql as $$
declare
  archivos oid[];
begin
  perform exigemodulo('0310');
  perform 1 from solicitudprestamo where solicitudprestamoid = p_solicitudprestamoid for update;
  perform exigefila(found, 'la solicitud', p_solicitudprestamoid::text);
  if exists (select 1 from prestamos where solicitudprestamoid = p_solicitudprestamoid)
     or exists (select 1 from lineacredito where solicitudprestamoid = p_solicitudprestamoid) then
    raise exception 'La solicitud ya genero un credito: no puede borrarse';
  end if;
  select array_agg(archivo) into archivos from hoja where solicitudprestamoid = p_solicitudprestamoid;
  delete from hoja where solicitudprestamoid = p_solicitudprestamoid;
  perform lo_unlink(a) from unnest(coalesce(archivos, '{}')) a;
  delete from avales where solicitudprestamoid = p_solicitudprestamoid and prestamoid is null;
  delete from solicitudprestamo where solicitudprestamoid = p_solicitudprestamoid;
end;
$$;

-- The rows of the application search: number, member key, the applicant's
-- surnames and name, and the state of the application.
create or replace view filabusquedasolicitud as
  select s.nosolicitud, so.clavesocioint, su.paterno, su.materno, su.nombre,
         case when s.estatus = 2 then 'CANCELADA'
              when exists (select 1 from prestamos p where p.solicitudprestamoid = s.solicitudprestamoid)
                or exists (select 1 from lineacredito l where l.solicitudprestamoid = s.solicitudprestamoid)
                then 'OTORGADA'
              when s.resolucionid = 2 then 'AUTORIZADA'
              when s.resolucionid = 1 then 'RECHAZADA'
              else 'PENDIENTE' end as estatus
  from solicitudprestamo s
  join socio so on so.socioid = s.socioid
  join sujeto su on su.sujetoid = so.sujetoid;

create or replace function solicitudesp()
returns table (nosolicitud bigint, clavesocioint varchar, paterno varchar, materno varchar, nombre varchar,
               estatus text)
language sql stable as $$
  select * from filabusquedasolicitud f order by f.nosolicitud;
$$;

-- The filter finds an application by its number, by the start of the
-- member's key, or by any part of the applicant's name in any order of
-- names ("perez juan" finds Juan Pérez Gómez); case and accents do not
-- count. An empty filter lists them all.
create or replace function solicitudespf(p_filtro text)
returns table (nosolicitud bigint, clavesocioint varchar, paterno varchar, materno varchar, nombre varchar,
               estatus text)
language sql stable as $$
  select f.* from filabusquedasolicitud f
   where btrim(coalesce(p_filtro, '')) = ''
      or f.nosolicitud::text = btrim(p_filtro)
      or starts_with(upper(f.clavesocioint), upper(btrim(p_filtro)))
      or not exists (
           select 1 from regexp_split_to_table(btrim(p_filtro), '\s+') palabra
            where position(translate(upper(palabra), 'ÁÉÍÓÚÜÑ', 'AEIOUUN')
                           in translate(upper(f.nombre || ' ' || f.paterno || ' ' || f.materno),
                                        'ÁÉÍÓÚÜÑ', 'AEIOUUN')) = 0)
   order by f.nosolicitud;
$$;

-- Generating a loan or a credit line from an application needs the
-- generation right, an application stored as authorised and not
-- cancelled, and nothing generated from it yet. The application's row
-- stays locked until the caller's transaction ends, so two officers
-- pressing at once generate one credit.
create or replace function autorizageneracion(p_solicitudprestamoid bigint) returns void
language plpgsql as $$
declare
  s solicitudprestamo;
begin
  perform exigemodulo('2972');
  select * into s from solicitudprestamo where solicitudprestamoid = p_solicitudprestamoid for update;
  if not found then
    raise exception 'La solicitud no ha sido guardada';
  end if;
  if s.estatus = 2 then
    raise exception 'La solicitud % esta cancelada', s.nosolicitud;
  end if;
  if s.resolucionid <> 2 then
    raise exception 'La solicitud % no esta autorizada', s.nosolicitud;
  end if;
  if exists (select 1 from prestamos where solicitudprestamoid = p_solicitudprestamoid)
     or exists (select 1 from lineacredito where solicitudprestamoid = p_solicitudprestamoid) then
    raise exception 'Ya se genero el credito de la solicitud %', s.nosolicitud;
  end if;
end;
$$;

-- The reference a line number gives: LC and eight digits.
create or replace function referenciadelinea(p_numero bigint) returns text
language sql immutable as $$
  select 'LC' || lpad(p_numero::text, 8, '0');
$$;

-- The reference the next new credit line will take; it changes nothing.
create or replace function nextlinea() returns table (referencia text)
language sql stable as $$
  select referenciadelinea(c.ultimo + 1) from contadorlineas c where c.contadorid = 1;
$$;

-- Stores the credit line of an authorised application and answers the
-- reference it took. The officer saw nextlinea's reference (p_referencia);
-- the line takes the counter's next one under the counter row's lock, the
-- same unless another officer took it meanwhile. The revolving terms (cut-off
-- and payment days, minimum payment, collection charges) are the stored
-- application's.
-- The line is recorded as the session's user on today's date.
drop function if exists spilineacredito(text, text, text, text, text, integer, integer, integer, numeric, numeric,
  integer, integer, bigint, integer, bigint, integer, text, text, text, text, numeric, text);
create or replace function spilineacredito(p_clavesocioint text, p_tipoprestamoid text,
  p_claveestadocredito text, p_clavefinalidad text, p_calculonormalid integer,
  p_calculomoratorioid integer, p_numero integer, p_tasa numeric, p_tasamora numeric, p_dias integer,
  p_meses integer, p_solicitudprestamoid bigint, p_clasificacioncreditoid integer, p_sujetoid bigint,
  p_tipoacreditadoid integer, p_autorizacionburo text, p_fechaotorga text, p_fecha1erpago text,
  p_limitedecredito numeric, p_referencia text)
returns text
language plpgsql as $$
declare
  s solicitudprestamo;
  socio_ bigint;
  numero bigint;
begin
  perform exigemodulo('0310');
  perform autorizageneracion(p_solicitudprestamoid);
  select * into s from solicitudprestamo where solicitudprestamoid = p_solicitudprestamoid;
  select socioid into socio_ from socio where clavesocioint = p_clavesocioint;
  perform exigefila(found, 'el socio', p_clavesocioint);
  if socio_ <> s.socioid then
    raise exception 'El socio % no es el solicitante', p_clavesocioint;
  end if;
  if p_limitedecredito is null or p_limitedecredito = 'NaN'::numeric or p_limitedecredito <= 0 then
    raise exception 'No ha especificado el limite de credito';
  end if;
  perform exigemonto(p_tasa, 'La tasa de interes normal no puede ser negativa');
  perform exigemonto(p_tasamora, 'La tasa de interes moratorio no puede ser negativa');
  if textoafecha(p_fechaotorga) is null then
    raise exception 'Fecha de otorgamiento incorrecta';
  end if;
  update contadorlineas set ultimo = ultimo + 1 where contadorid = 1 returning ultimo into numero;
  insert into lineacredito (referencialinea, socioid, tipoprestamoid, claveestadocredito, usuarioid,
    clavefinalidad, calculonormalid, calculomoratorioid, numero_de_amor, tasa_normal, tasa_moratoria,
    dias_de_cobro, meses_de_cobro, solicitudprestamoid, clasificacioncreditoid, sujetoid, tipoacreditadoid,
    autorizacionburo, fecha_otorga, fecha_1er_pago, fecharegistro, diadecorte, porcentajepagominimo,
    diadepago, gastoscobranza, limitedecredito)
  values (referenciadelinea(numero), socio_, p_tipoprestamoid, p_claveestadocredito, session_user,
    p_clavefinalidad, nullif(p_calculonormalid, 0), nullif(p_calculomoratorioid, 0), coalesce(p_numero, 0),
    p_tasa, p_tasamora, coalesce(p_dias, 0), coalesce(p_meses, 0), p_solicitudprestamoid,
    coalesce(p_clasificacioncreditoid, 0), nullif(p_sujetoid, 0), coalesce(p_tipoacreditadoid, 0),
    coalesce(p_autorizacionburo, ''), textoafecha(p_fechaotorga), textoafecha(p_fecha1erpago),
    current_date, s.diadecorte, s.porcentajepagominimo, s.diadepago, s.gastoscobranza,
    round(p_limitedecredito, 2));
  return referenciadelinea(numero);
end;
$$;

-- The spreadsheet: stored, replaced and read whole on the server, so the
-- old sheet is unlinked only when the new one is in its place, and every
-- officer reads what any other stored. The file travels as hex text.
create or replace function guardahoja(p_solicitudprestamoid bigint, p_hex text) returns oid
language plpgsql as $$
declare
  anterior oid;
  nuevo oid;
begin
  perform exigemodulo('0310');
  if coalesce(p_hex, '') = '' then
    raise exception 'La hoja esta vacia';
  end if;
  perform 1 from solicitudprestamo where solicitudprestamoid = p_solicitudprestamoid for update;
  perform exigefila(found, 'la solicitud', p_solicitudprestamoid::text);
  select archivo into anterior from hoja where solicitudprestamoid = p_solicitudprestamoid;
  nuevo := lo_from_bytea(0, decode(p_hex, 'hex'));
  insert into hoja (solicitudprestamoid, archivo) values (p_solicitudprestamoid, nuevo)
  on conflict (solicitudprestamoid) do update set archivo = excluded.archivo;
  if anterior is not null then
    perform lo_unlink(anterior);
  end if;
  return nuevo;
end;
$$;

-- The stored sheet as hex text; no row when the application has none.
create or replace function leehoja(p_solicitudprestamoid bigint) returns setof text
language plpgsql stable as $$
begin
  perform exigemodulo('0310');
  return query select encode(lo_get(h.archivo), 'hex') from hoja h
                where h.solicitudprestamoid = p_solicitudprestamoid;
end;
$$;

create or replace function borrahoja(p_solicitudprestamoid bigint) returns void
language plpgsql as $$
declare
  anterior oid;
begin
  perform exigemodulo('0310');
  delete from hoja where solicitudprestamoid = p_solicitudprestamoid returning archivo into anterior;
  if anterior is not null then
    perform lo_unlink(anterior);
  end if;
end;
$$;

-- The printed papers, as plain text of one column. Amounts with two
-- decimals and thousands separators, dates dd/mm/yyyy.
create or replace function nombrecompleto(p_sujetoid bigint) returns text
language sql stable as $$
  select btrim(concat_ws(' ', su.nombre, su.paterno, su.materno)) from sujeto su where su.sujetoid = p_sujetoid;
$$;

create or replace function imprimesolicitudp(p_solicitudprestamoid bigint) returns text
language sql stable as $$
  select concat_ws(E'\n',
    'SOLICITUD DE CREDITO No. ' || s.nosolicitud,
    'Fecha: ' || coalesce(to_char(s.fechasolicitud, 'DD/MM/YYYY'), ''),
    'Socio: ' || so.clavesocioint || ' ' || nombrecompleto(so.sujetoid),
    'Tipo de prestamo: ' || rtrim(s.tipoprestamoid) || '  Finalidad: ' || s.clavefinalidad ||
      '  Garantia: ' || s.clavegarantia,
    'Monto solicitado: ' || importetexto(s.montosolicitado) || '  Abonos: ' ||
      s.abonospropuestos || '  Tasa normal: ' || s.tasanormal || '%  Moratoria: ' || s.tasamoratorio || '%',
    'Empresa donde trabaja: ' || s.empresatrabaja || '  Jefe directo: ' || s.jefedirecto,
    'Ingresos: ' || importetexto(s.totalingresos) || '  Egresos: ' ||
      importetexto(s.totalegresos) || '  Capacidad de pago: ' ||
      importetexto(s.capacidadpago),
    'Observaciones: ' || s.obsingresos)
  from solicitudprestamo s join socio so on so.socioid = s.socioid
  where s.solicitudprestamoid = p_solicitudprestamoid;
$$;

-- The short form: what the committee decides on.
create or replace function imprimesolicitudp2(p_solicitudprestamoid bigint) returns text
language sql stable as $$
  select concat_ws(E'\n',
    'SOLICITUD No. ' || s.nosolicitud || '  ' || so.clavesocioint || ' ' || nombrecompleto(so.sujetoid),
    'Monto: ' || importetexto(s.montosolicitado) || '  Abonos: ' || s.abonospropuestos,
    'Acta No. ' || s.actano || '  Fecha de comite: ' || coalesce(to_char(s.fechacomite, 'DD/MM/YYYY'), ''),
    'Resolucion: ' || case s.resolucionid when 2 then 'AUTORIZADO' when 1 then 'Rechazado' else 'Pendiente' end,
    'Presidente: ' || s.presidente, 'Secretario: ' || s.secretario, 'Observaciones: ' || s.observaciones)
  from solicitudprestamo s join socio so on so.socioid = s.socioid
  where s.solicitudprestamoid = p_solicitudprestamoid;
$$;

create or replace function spcontratoprenda(p_solicitudprestamoid bigint) returns text
language sql stable as $$
  select concat_ws(E'\n',
    'CONTRATO DE PRENDA',
    'Que celebran la caja y el socio ' || so.clavesocioint || ' ' || nombrecompleto(so.sujetoid) ||
      ', en garantia del credito de la solicitud No. ' || s.nosolicitud || ' por ' ||
      importetexto(s.montosolicitado) || ' pesos.',
    'Bienes dados en prenda:',
    coalesce((select string_agg('- ' || b.describien || ' ' || b.caracteristicas || ' valor comercial ' ||
                                importetexto(b.valorcomercial), E'\n' order by b.bienid)
                from bienes b where b.sujetoid = so.sujetoid), '(ninguno)'))
  from solicitudprestamo s join socio so on so.socioid = s.socioid
  where s.solicitudprestamoid = p_solicitudprestamoid;
$$;

-- The guarantors' forms: the list with shares, and the obligation each
-- guarantor signs.
create or replace function formatoaval1(p_solicitudprestamoid bigint) returns text
language sql stable as $$
  select concat_ws(E'\n',
    'AVALES DE LA SOLICITUD No. ' || s.nosolicitud,
    coalesce((select string_agg(a.noaval || '. ' || nombrecompleto(a.sujetoid) || '  ' || a.relacionconsocio ||
                                '  ' || a.porcentajeavala || '%', E'\n' order by a.noaval, a.avalid)
                from avales a where a.solicitudprestamoid = s.solicitudprestamoid), '(sin avales)'))
  from solicitudprestamo s where s.solicitudprestamoid = p_solicitudprestamoid;
$$;

create or replace function formatoaval2(p_solicitudprestamoid bigint) returns text
language sql stable as $$
  select coalesce(string_agg(
    'Yo, ' || nombrecompleto(a.sujetoid) || ', me obligo como aval del socio ' || so.clavesocioint || ' ' ||
    nombrecompleto(so.sujetoid) || ' por el ' || a.porcentajeavala || '% del credito de la solicitud No. ' ||
    s.nosolicitud || '.', E'\n' order by a.noaval, a.avalid), '')
  from solicitudprestamo s join socio so on so.socioid = s.socioid
  left join avales a on a.solicitudprestamoid = s.solicitudprestamoid
  where s.solicitudprestamoid = p_solicitudprestamoid
  group by s.solicitudprestamoid;
$$;

-- A credit line that money moved on (a withdrawal drew on it) keeps its
-- member, type, rates and limit: what it owes and may still give follow
-- them. Its money moves only by a withdrawal or a payment at the counter.
create or replace function congelamientolinea(l lineacredito) returns text
language plpgsql stable as $$
begin
  if l.saldo <> 0 or exists (select 1 from disposicionlinea d where d.lineacreditoid = l.lineacreditoid) then
    return format('La linea de credito %s ya tiene disposiciones: use una disposicion o un pago en caja',
                  rtrim(l.referencialinea));
  end if;
  return null;
end;
$$;
drop trigger if exists lineacredito_congelada on lineacredito;
create trigger lineacredito_congelada before update on lineacredito for each row
  when ((old.referencialinea, old.socioid, old.tipoprestamoid, old.tasa_normal, old.tasa_moratoria,
         old.calculonormalid, old.calculomoratorioid, old.fecha_otorga, old.limitedecredito)
        is distinct from (new.referencialinea, new.socioid, new.tipoprestamoid, new.tasa_normal, new.tasa_moratoria,
                          new.calculonormalid, new.calculomoratorioid, new.fecha_otorga, new.limitedecredito))
  execute function congelado('congelamientolinea');
drop trigger if exists lineacredito_congelada_borrado on lineacredito;
create trigger lineacredito_congelada_borrado before delete on lineacredito for each row
  execute function congelado('congelamientolinea');
