-- Depreciation types and fixed assets (select, insert, update, delete) and
-- the monthly book and tax depreciation vouchers. Ids of 0 ask for every
-- row. Dates arrive as text and go through textoafecha; the dates come back
-- as yyyy-mm-dd.

-- An account a type names: given, in the chart, and postable.
create or replace function exigeafectable(p_cuentaid text, p_nombre text) returns void
language plpgsql stable as $$
declare
  tipo text;
begin
  if btrim(coalesce(p_cuentaid, '')) = '' then
    raise exception 'No ha especificado la cuenta de %', p_nombre;
  end if;
  select tipo_cta into tipo from catalogo_ctas where cuentaid = p_cuentaid::bpchar;
  if tipo is null then
    raise exception 'No existe la cuenta de % %', p_nombre, rtrim(p_cuentaid);
  end if;
  if tipo <> 'A' then
    raise exception 'La cuenta de % % no es afectable', p_nombre, rtrim(p_cuentaid);
  end if;
end;
$$;

create or replace function spsdepreciacion(p_depreciacionid integer)
returns table (depreciacionid integer, depremoneda char(2), depre_activo char(24), depre_ctadepre char(24),
               depre_ctagasto char(24), depre_ctabaja char(24), depredescripcion varchar,
               depretasacontable numeric, depretasafiscal numeric, maximodeducible numeric,
               depreporcentaje numeric)
language sql stable as $$
  select d.depreciacionid, d.depremoneda, d.depre_activo, d.depre_ctadepre, d.depre_ctagasto, d.depre_ctabaja,
         d.depredescripcion, d.depretasacontable, d.depretasafiscal, d.maximodeducible, d.depreporcentaje
    from depreciacion d
   where p_depreciacionid = 0 or d.depreciacionid = p_depreciacionid
   order by d.depreciacionid;
$$;

-- What a type must hold, in the order the programs check it.
create or replace function revisadepreciacion(p_moneda text, p_activo text, p_ctadepre text, p_ctagasto text,
                                              p_ctabaja text, p_descripcion text, p_tasacontable numeric,
                                              p_tasafiscal numeric, p_maximo numeric, p_porcentaje numeric)
returns void
language plpgsql stable as $$
begin
  if btrim(coalesce(p_descripcion, '')) = '' then
    raise exception 'No ha especificado la descripción';
  end if;
  perform exigemonto(p_tasacontable, 'La tasa contable de depreciación no puede ser negativa');
  perform exigemonto(p_tasafiscal, 'La tasa fiscal de depreciación no puede ser negativa');
  perform exigemonto(p_maximo, 'El maximo deducible no puede ser negativo');
  if btrim(coalesce(p_moneda, '')) = '' then
    raise exception 'No ha especificado la moneda';
  end if;
  if not exists (select 1 from moneda where monedaid = p_moneda::bpchar) then
    raise exception 'No existe la moneda %', p_moneda;
  end if;
  perform exigemonto(p_porcentaje, 'El porcentaje de depreciación no puede ser negativo');
  perform exigeafectable(p_activo, 'activo');
  perform exigeafectable(p_ctadepre, 'depreciación');
  perform exigeafectable(p_ctagasto, 'gasto');
  perform exigeafectable(p_ctabaja, 'baja');
end;
$$;

create or replace function spidepreciacion(p_moneda text, p_activo text, p_ctadepre text, p_ctagasto text,
                                           p_ctabaja text, p_descripcion text, p_tasacontable numeric,
                                           p_tasafiscal numeric, p_maximo numeric, p_porcentaje numeric)
returns integer
language plpgsql as $$
declare
  id integer;
begin
  perform exigemodulo('0302');
  perform revisadepreciacion(p_moneda, p_activo, p_ctadepre, p_ctagasto, p_ctabaja, p_descripcion,
                             p_tasacontable, p_tasafiscal, p_maximo, p_porcentaje);
  insert into depreciacion (depremoneda, depre_activo, depre_ctadepre, depre_ctagasto, depre_ctabaja,
                            depredescripcion, depretasacontable, depretasafiscal, maximodeducible,
                            depreporcentaje)
  values (p_moneda, p_activo, p_ctadepre, p_ctagasto, p_ctabaja, p_descripcion, p_tasacontable, p_tasafiscal,
          round(p_maximo, 2), p_porcentaje)
  returning depreciacionid into id;
  return id;
end;
$$;

create or replace function spudepreciacion(p_moneda text, p_activo text, p_ctadepre text, p_ctagasto text,
                                           p_ctabaja text, p_descripcion text, p_tasacontable numeric,
                                           p_tasafiscal numeric, p_maximo numeric, p_porcentaje numeric,
                                           p_depreciacionid integer)
returns void
language plpgsql as $$
begin
  perform exigemodulo('0302');
  perform revisadepreciacion(p_moneda, p_activo, p_ctadepre, p_ctagasto, p_ctabaja, p_descripcion,
                             p_tasacontable, p_tasafiscal, p_maximo, p_porcentaje);
  update depreciacion
     set depremoneda = p_moneda, depre_activo = p_activo, depre_ctadepre = p_ctadepre,
         depre_ctagasto = p_ctagasto, depre_ctabaja = p_ctabaja, depredescripcion = p_descripcion,
         depretasacontable = p_tasacontable, depretasafiscal = p_tasafiscal, maximodeducible = round(p_maximo, 2),
         depreporcentaje = p_porcentaje
   where depreciacionid = p_depreciacionid;
  perform exigefila(found, 'el tipo de depreciación', p_depreciacionid::text);
end;
$$;

-- A type that an asset names stays: its assets would lose their accounts.
create or replace function spddepreciacion(p_depreciacionid integer) returns void
language plpgsql as $$
begin
  perform exigemodulo('0302');
  if exists (select 1 from activo where depreciacionid = p_depreciacionid) then
    raise exception 'El tipo de depreciación esta asignado a activos: no se puede borrar';
  end if;
  delete from depreciacion where depreciacionid = p_depreciacionid;
  perform exigefila(found, 'el tipo de depreciación', p_depreciacionid::text);
end;
$$;

create or replace function spsactivo(p_activoid integer)
returns table (activoid integer, depreciacionid integer, activoclave varchar, activodescripcion varchar,
               activo_valor numeric, porcenvidautil numeric, valormercado numeric, localizacion varchar,
               activonoserie varchar, fecinicio_depconta text, activotasaconta numeric,
               actdepreacumconta numeric, actmetododepreconta integer, fecinicio_depfiscal text,
               actdeduccioninme char(1), activotasafiscal numeric, actdepreacumfiscal numeric,
               actmetododeprefiscal integer, actmonmaxdedufiscal numeric, montooriginal numeric,
               monedaid char(2), departamento integer)
language sql stable as $$
  select a.activoid, a.depreciacionid, a.activoclave, a.activodescripcion, a.activo_valor, a.porcenvidautil,
         a.valormercado, a.localizacion, a.activonoserie, to_char(a.fecinicio_depconta, 'YYYY-MM-DD'),
         a.activotasaconta, a.actdepreacumconta, a.actmetododepreconta, to_char(a.fecinicio_depfiscal, 'YYYY-MM-DD'),
         a.actdeduccioninme, a.activotasafiscal, a.actdepreacumfiscal, a.actmetododeprefiscal,
         a.actmonmaxdedufiscal, a.montooriginal, a.monedaid, a.departamento
    from activo a
   where p_activoid = 0 or a.activoid = p_activoid
   order by a.activoid;
$$;

-- What an asset must hold, in the order the programs check it; the dates
-- given as dates.
create or replace function revisaactivo(p_depreciacionid integer, p_clave text, p_descripcion text,
                                        p_valor numeric, p_vidautil numeric, p_valormercado numeric,
                                        p_localizacion text, p_noserie text, p_iniciconta date,
                                        p_tasaconta numeric, p_acumconta numeric, p_metodoconta integer,
                                        p_inicifiscal date, p_deduccion text, p_tasafiscal numeric,
                                        p_acumfiscal numeric, p_metodofiscal integer, p_maxfiscal numeric,
                                        p_original numeric, p_moneda text, p_departamento integer)
returns void
language plpgsql stable as $$
begin
  if not exists (select 1 from depreciacion where depreciacionid = p_depreciacionid) then
    raise exception 'No ha especificado el tipo de depreciación';
  end if;
  if btrim(coalesce(p_clave, '')) = '' then
    raise exception 'No ha especificado la clave';
  end if;
  if btrim(coalesce(p_descripcion, '')) = '' then
    raise exception 'No ha especificado la descripción';
  end if;
  perform exigemonto(p_valor, 'El valor no puede ser negativo');
  perform exigemonto(p_vidautil, 'El Porcentaje de Vida Util no puede ser negativo');
  perform exigemonto(p_valormercado, 'El valor de mercado no puede ser negativo');
  if btrim(coalesce(p_localizacion, '')) = '' then
    raise exception 'No ha especificado la localización';
  end if;
  if btrim(coalesce(p_noserie, '')) = '' then
    raise exception 'No ha especificado el número de serie';
  end if;
  if p_iniciconta is null then
    raise exception 'No ha especificado la fecha de inicio de depreciación contable';
  end if;
  perform exigemonto(p_tasaconta, 'La tasa contable no puede ser negativa');
  perform exigemonto(p_acumconta, 'La depreciación acumulada contable no puede ser negativo');
  if coalesce(p_metodoconta, -1) not between 0 and 2 then
    raise exception 'El metodo de depreciacion contable no puede ser nulo';
  end if;
  if p_inicifiscal is null then
    raise exception 'No ha especificado la fecha de inicio de depreciacion fiscal';
  end if;
  if coalesce(p_deduccion, '') not in ('S', 'N') then
    raise exception 'No ha especificado si la deducción es inmediata';
  end if;
  perform exigemonto(p_tasafiscal, 'La tasa fiscal no puede ser negativa');
  perform exigemonto(p_acumfiscal, 'La tasa de depreciacion acumulada fiscal no puede ser negativa');
  if coalesce(p_metodofiscal, -1) not between 0 and 2 then
    raise exception 'El metodo de depreciacion fiscal no puede ser nulo';
  end if;
  perform exigemonto(p_maxfiscal, 'El monto maximo de deduccion fiscal no puede ser negativo');
  perform exigemonto(p_original, 'El monto origial no puede ser negativo');
  if not exists (select 1 from moneda where monedaid = p_moneda::bpchar) then
    raise exception 'No ha especificado el valor monetario';
  end if;
  if coalesce(p_departamento, -1) not between 0 and 2 then
    raise exception 'No ha especificado el departemanto';
  end if;
end;
$$;

create or replace function spiactivo(p_depreciacionid integer, p_clave text, p_descripcion text,
                                     p_valor numeric, p_vidautil numeric, p_valormercado numeric,
                                     p_localizacion text, p_noserie text, p_iniciconta text,
                                     p_tasaconta numeric, p_acumconta numeric, p_metodoconta integer,
                                     p_inicifiscal text, p_deduccion text, p_tasafiscal numeric,
                                     p_acumfiscal numeric, p_metodofiscal integer, p_maxfiscal numeric,
                                     p_original numeric, p_moneda text, p_departamento integer)
returns integer
language plpgsql as $$
declare
  conta date;
  fiscal date;
  id integer;
begin
  perform exigemodulo('0303');
  -- The dates are read after the gate, so a caller without the module
  -- learns nothing from them.
  conta := textoafecha(p_iniciconta);
  fiscal := textoafecha(p_inicifiscal);
  perform revisaactivo(p_depreciacionid, p_clave, p_descripcion, p_valor, p_vidautil, p_valormercado,
                       p_localizacion, p_noserie, conta, p_tasaconta, p_acumconta, p_metodoconta, fiscal,
                       p_deduccion, p_tasafiscal, p_acumfiscal, p_metodofiscal, p_maxfiscal, p_original,
                       p_moneda, p_departamento);
  insert into activo (depreciacionid, activoclave, activodescripcion, activo_valor, porcenvidautil, valormercado,
                      localizacion, activonoserie, fecinicio_depconta, activotasaconta, actdepreacumconta,
                      actmetododepreconta, fecinicio_depfiscal, actdeduccioninme, activotasafiscal,
                      actdepreacumfiscal, actmetododeprefiscal, actmonmaxdedufiscal, montooriginal, monedaid,
                      departamento)
  values (p_depreciacionid, p_clave, p_descripcion, round(p_valor, 2), p_vidautil, round(p_valormercado, 2),
          p_localizacion, p_noserie, conta, p_tasaconta, round(p_acumconta, 2), p_metodoconta, fiscal, p_deduccion,
          p_tasafiscal, round(p_acumfiscal, 2), p_metodofiscal, round(p_maxfiscal, 2), round(p_original, 2),
          p_moneda, p_departamento)
  returning activoid into id;
  return id;
end;
$$;

create or replace function spuactivo(p_activoid integer, p_depreciacionid integer, p_clave text,
                                     p_descripcion text, p_valor numeric, p_vidautil numeric,
                                     p_valormercado numeric, p_localizacion text, p_noserie text,
                                     p_iniciconta text, p_tasaconta numeric, p_acumconta numeric,
                                     p_metodoconta integer, p_inicifiscal text, p_deduccion text,
                                     p_tasafiscal numeric, p_acumfiscal numeric, p_metodofiscal integer,
                                     p_maxfiscal numeric, p_original numeric, p_moneda text,
                                     p_departamento integer)
returns integer
language plpgsql as $$
declare
  conta date;
  fiscal date;
begin
  perform exigemodulo('0303');
  -- The dates are read after the gate, so a caller without the module
  -- learns nothing from them.
  conta := textoafecha(p_iniciconta);
  fiscal := textoafecha(p_inicifiscal);
  perform revisaactivo(p_depreciacionid, p_clave, p_descripcion, p_valor, p_vidautil, p_valormercado,
                       p_localizacion, p_noserie, conta, p_tasaconta, p_acumconta, p_metodoconta, fiscal,
                       p_deduccion, p_tasafiscal, p_acumfiscal, p_metodofiscal, p_maxfiscal, p_original,
                       p_moneda, p_departamento);
  update activo
     set depreciacionid = p_depreciacionid, activoclave = p_clave, activodescripcion = p_descripcion,
         activo_valor = round(p_valor, 2), porcenvidautil = p_vidautil, valormercado = round(p_valormercado, 2),
         localizacion = p_localizacion, activonoserie = p_noserie, fecinicio_depconta = conta,
         activotasaconta = p_tasaconta, actdepreacumconta = round(p_acumconta, 2),
         actmetododepreconta = p_metodoconta, fecinicio_depfiscal = fiscal, actdeduccioninme = p_deduccion,
         activotasafiscal = p_tasafiscal, actdepreacumfiscal = round(p_acumfiscal, 2),
         actmetododeprefiscal = p_metodofiscal, actmonmaxdedufiscal = round(p_maxfiscal, 2),
         montooriginal = round(p_original, 2), monedaid = p_moneda, departamento = p_departamento
   where activoid = p_activoid;
  perform exigefila(found, 'el activo', p_activoid::text);
  return p_activoid;
end;
$$;

-- An asset whose depreciation is on the books keeps its value, its type,
-- its rates, methods, start dates and accumulated depreciation: each
-- month's depreciation is derived from them, and only the month's
-- depreciation or its cancellation moves the accumulated figures.
create or replace function congelamientoactivo(a activo) returns text
language plpgsql stable as $$
begin
  if exists (select 1 from depreciacionmensual d where d.activoid = a.activoid) then
    return format('El activo %s ya tiene depreciaciones: use la cancelacion de sus polizas de depreciacion',
                  rtrim(a.activoclave));
  end if;
  return null;
end;
$$;
drop trigger if exists activo_congelado on activo;
create trigger activo_congelado before update on activo for each row
  when ((old.depreciacionid, old.activo_valor, old.porcenvidautil, old.fecinicio_depconta, old.activotasaconta,
         old.actdepreacumconta, old.actmetododepreconta, old.fecinicio_depfiscal, old.actdeduccioninme,
         old.activotasafiscal, old.actdepreacumfiscal, old.actmetododeprefiscal, old.actmonmaxdedufiscal,
         old.montooriginal, old.monedaid)
        is distinct from (new.depreciacionid, new.activo_valor, new.porcenvidautil, new.fecinicio_depconta,
                          new.activotasaconta, new.actdepreacumconta, new.actmetododepreconta,
                          new.fecinicio_depfiscal, new.actdeduccioninme, new.activotasafiscal,
                          new.actdepreacumfiscal, new.actmetododeprefiscal, new.actmonmaxdedufiscal,
                          new.montooriginal, new.monedaid))
  execute function congelado('congelamientoactivo');
drop trigger if exists activo_congelado_borrado on activo;
create trigger activo_congelado_borrado before delete on activo for each row
  execute function congelado('congelamientoactivo');

-- An asset whose depreciation is on the books stays: its vouchers name it.
create or replace function spdactivo(p_activoid integer) returns void
language plpgsql as $$
begin
  perform exigemodulo('0303');
  if exists (select 1 from depreciacionmensual where activoid = p_activoid) then
    raise exception 'El activo tiene depreciaciones registradas: no se puede borrar';
  end if;
  delete from activo where activoid = p_activoid;
  perform exigefila(found, 'el activo', p_activoid::text);
end;
$$;

-- Rule: the month's depreciation of one asset, 0 when the month is posted
-- already or lies before the start date's month (the start month counts).
-- Book ('C'), by the asset's method at its book rate on the original amount:
--   0 straight line: original x rate / 100 / 12;
--   1 sum of the years' digits over a life of n = 100 / rate years (rounded
--     up to whole years): original x (n - k + 1) / (n (n + 1) / 2) / 12 in
--     the asset's year k (years counted from the start month);
--   2 double declining balance: book value at the start of the asset's
--     year x 2 x rate / 100 / 12.
-- Tax ('F'): straight line at the tax rate on the original amount capped at
-- the maximum deductible (the asset's, else its type's, when not 0); an
-- immediate deduction takes that whole base in the start month.
-- Never more than what is left of the base: the accumulated figure stops at
-- the original amount (the capped base for tax). Rounded half up to cents.
create or replace function importedepreciacion(a activo, p_tipo text, p_ejercicio integer, p_periodo integer)
returns numeric
language plpgsql stable as $$
declare
  inicio constant date := case p_tipo when 'C' then a.fecinicio_depconta else a.fecinicio_depfiscal end;
  acumulada constant numeric := case p_tipo when 'C' then a.actdepreacumconta else a.actdepreacumfiscal end;
  mes_inicial constant integer := extract(year from inicio)::integer * 12 + extract(month from inicio)::integer;
  meses constant integer := p_ejercicio * 12 + p_periodo - mes_inicial;
  anio constant integer := meses / 12;
  base numeric := a.montooriginal;
  tasa constant numeric := case p_tipo when 'C' then a.activotasaconta else a.activotasafiscal end;
  vida numeric;
  al_iniciar_anio numeric;
  mensual numeric;
begin
  if meses < 0 or exists (select 1 from depreciacionmensual d
                           where d.activoid = a.activoid and d.tipo = p_tipo
                             and d.ejercicio = p_ejercicio and d.periodo = p_periodo) then
    return 0;
  end if;
  if p_tipo = 'F' then
    base := least(base, coalesce(nullif(a.actmonmaxdedufiscal, 0),
                                 nullif((select t.maximodeducible from depreciacion t
                                          where t.depreciacionid = a.depreciacionid), 0), base));
    mensual := case when a.actdeduccioninme = 'S' then base else base * tasa / 100 / 12 end;
  elsif tasa = 0 then
    mensual := 0;
  elsif a.actmetododepreconta = 1 then
    vida := ceil(100 / tasa);
    mensual := base * greatest(vida - anio, 0) / (vida * (vida + 1) / 2) / 12;
  elsif a.actmetododepreconta = 2 then
    select acumulada - coalesce(sum(d.importe), 0) into al_iniciar_anio
      from depreciacionmensual d
     where d.activoid = a.activoid and d.tipo = 'C' and d.ejercicio * 12 + d.periodo >= mes_inicial + anio * 12;
    mensual := (base - al_iniciar_anio) * 2 * tasa / 100 / 12;
  else
    mensual := base * tasa / 100 / 12;
  end if;
  return greatest(least(round(mensual, 2), base - acumulada), 0);
end;
$$;

-- Rule: one voucher of the user's series, kind D, dated on the date given,
-- posts the month's depreciation of every asset with something to
-- depreciate: book, debit each type's expense account and credit its
-- accumulated-depreciation account; tax, debit and credit the type's
-- memorandum accounts (tax depreciation is a deduction, not a second
-- expense). One line per account. The assets' accumulated figures rise and
-- each asset's month is marked, all in the caller's one statement: a
-- failure leaves nothing. One run at a time; a month run again finds
-- nothing left and says so. A closed period is refused.
drop function if exists generadepreciacion(text, text, text);
create or replace function generadepreciacion(p_tipo text, p_fecha text) returns integer
language plpgsql as $$
declare
  fecha constant date := textoafecha(p_fecha);
  serie text;
  ejercicio_mes integer;
  periodo_mes integer;
  mes text;
  a activo;
  importe numeric;
  poliza bigint;
  sin_cuentas text;
begin
  if fecha is null then
    raise exception 'No ha especificado la fecha de la poliza';
  end if;
  serie := seriedelasesion();
  ejercicio_mes := extract(year from fecha);
  periodo_mes := extract(month from fecha);
  mes := to_char(fecha, 'MM/YYYY');
  perform exigeperiodoabierto(ejercicio_mes, periodo_mes);
  perform exigeprocesolibre('depreciacionmensual'::regclass, 'La depreciación');
  lock table depreciacionmensual in share row exclusive mode;
  if p_tipo = 'F' then
    select string_agg(distinct t.depredescripcion, ', ') into sin_cuentas
      from activo x join depreciacion t using (depreciacionid)
     where (t.depre_ctaordendeudora is null or t.depre_ctaordenacreedora is null)
       and importedepreciacion(x, p_tipo, ejercicio_mes, periodo_mes) > 0;
    if sin_cuentas is not null then
      raise exception 'El tipo de depreciación % no tiene cuentas de orden para la depreciación fiscal', sin_cuentas;
    end if;
  end if;
  perform abrecongelado('activo');
  for a in select * from activo order by activoid for update loop
    importe := importedepreciacion(a, p_tipo, ejercicio_mes, periodo_mes);
    continue when importe <= 0;
    if poliza is null then
      poliza := polizaautomatica(serie, fecha, format('Depreciación %s del mes %s',
                                                        case p_tipo when 'C' then 'contable' else 'fiscal' end, mes));
    end if;
    insert into depreciacionmensual (activoid, tipo, ejercicio, periodo, importe, polizaid)
    values (a.activoid, p_tipo, ejercicio_mes, periodo_mes, importe, poliza);
    if p_tipo = 'C' then
      update activo set actdepreacumconta = actdepreacumconta + importe where activoid = a.activoid;
    else
      update activo set actdepreacumfiscal = actdepreacumfiscal + importe where activoid = a.activoid;
    end if;
  end loop;
  perform cierracongelado('activo');
  if poliza is null then
    raise exception 'No hay depreciación % pendiente en %', case p_tipo when 'C' then 'contable' else 'fiscal' end,
      mes;
  end if;
  perform lineaspolizaautomatica(poliza, array_agg(g.cuenta order by g.orden), array_agg(g.debe order by g.orden),
                                 array_agg(g.haber order by g.orden),
                                 array_agg(format('Depreciacion %s %s', case p_tipo when 'C' then 'contable'
                                                                                    else 'fiscal' end, mes)),
                                 null)
     from (select l.cuenta, sum(l.debe) as debe, sum(l.haber) as haber,
                  row_number() over (order by l.lado, l.cuenta) as orden
             from depreciacionmensual d
             join activo x using (activoid)
             join depreciacion t using (depreciacionid)
            cross join lateral (values
              (case p_tipo when 'C' then t.depre_ctagasto else t.depre_ctaordendeudora end, d.importe, 0::numeric, 1),
              (case p_tipo when 'C' then t.depre_ctadepre else t.depre_ctaordenacreedora end, 0::numeric, d.importe,
               2)) as l (cuenta, debe, haber, lado)
            where d.polizaid = poliza and d.tipo = p_tipo
            group by l.lado, l.cuenta) g;
  return 1;
end;
$$;

drop function if exists spdepreciacioncontable(text, text), depreciacionfiscal(text, text);
create or replace function spdepreciacioncontable(p_fecha text) returns integer
language plpgsql as $$
begin
  perform exigemodulo('0444');
  return generadepreciacion('C', p_fecha);
end;
$$;

create or replace function depreciacionfiscal(p_fecha text) returns integer
language plpgsql as $$
begin
  perform exigemodulo('0445');
  return generadepreciacion('F', p_fecha);
end;
$$;

-- Rule: cancelling a depreciation voucher takes its months back from the
-- assets' accumulated figures and marks, so the month can be run again.
-- Refused while a later month of one of its assets stands (its figure was
-- worked from this one's): that voucher is cancelled first.
create or replace function deshazdepreciacion(p_polizaid bigint) returns void
language plpgsql as $$
declare
  posterior bigint;
  mes record;
begin
  lock table depreciacionmensual in share row exclusive mode;
  select min(x.polizaid) into posterior
    from depreciacionmensual d
    join depreciacionmensual x on x.activoid = d.activoid and x.tipo = d.tipo
                              and x.ejercicio * 12 + x.periodo > d.ejercicio * 12 + d.periodo
   where d.polizaid = p_polizaid;
  if posterior is not null then
    raise exception 'La poliza es de una depreciación con meses posteriores: cancele primero la poliza %', posterior;
  end if;
  perform abrecongelado('activo');
  for mes in select * from depreciacionmensual where polizaid = p_polizaid order by activoid for update loop
    if mes.tipo = 'C' then
      update activo set actdepreacumconta = actdepreacumconta - mes.importe where activoid = mes.activoid;
    else
      update activo set actdepreacumfiscal = actdepreacumfiscal - mes.importe where activoid = mes.activoid;
    end if;
  end loop;
  perform cierracongelado('activo');
  delete from depreciacionmensual where polizaid = p_polizaid;
end;
$$;
