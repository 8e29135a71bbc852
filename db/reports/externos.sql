-- The files the cooperative hands to outside bodies: the federation's
-- monthly credit portfolio and the credit bureau's export.

-- The credit type a loan type reports as: the description of its default
-- purpose (consumption, commercial, housing), empty when it has none.
create or replace function finalidaddefault(p_tipoprestamoid text) returns text
language sql stable as $$
  select coalesce((select f.descripcionfinalidad::text
                     from tipoprestamo t join finalidades f on f.clavefinalidad = t.clavefinalidad
                    where t.tipoprestamoid = p_tipoprestamoid), '');
$$;

-- Rule: the interest a loan had accrued and not collected at the
-- pre-closing of the period before the date's (ordinary interest and
-- arrears, current and past-due), so that the month's interest is this
-- pre-closing's accrual plus what was paid less that one; 0.00 when that
-- period had no pre-closing of the loan or no date is given.
create or replace function devengadoanterior(p_prestamoid bigint, p_fecha text) returns numeric
language sql stable as $$
  select coalesce((select c.interesdevengadomenoravencido + c.interesdevengadomayoravencido + c.interesdevmormenor
                          + c.interesdevmormayor
                     from precorte c
                    where c.prestamoid = p_prestamoid
                      and (c.ejercicio, c.periodo) = (select extract(year from a)::integer, extract(month from a)::integer
                                                        from (select date_trunc('month', textoafecha(p_fecha))
                                                                     - interval '1 month' as a) anterior)), 0.00);
$$;

-- The federation's portfolio row of each loan of a period's pre-closing.
do $$
begin
  if to_regtype('filacarterafederacion') is null then
    create type filacarterafederacion as (
      clavesocioint text, referenciaprestamo text, ejercicio integer, periodo integer, fechacierre date,
      diasvencidos integer, porcentajeaplicado numeric, factoraplicado numeric, saldoprestamo numeric,
      reservacalculada numeric, interesdevengadomenoravencido numeric, interesdevengadomayoravencido numeric,
      pagocapitalenperiodo numeric, pagointeresenperiodo numeric, pagomoratorioenperiodo numeric,
      bonificacionintenperiodo numeric, bonificacionmorenperiodo numeric, noamorvencidas integer,
      saldovencidomenoravencido numeric, saldovencidomayoravencido numeric, fechaultamorpagada date,
      finalidaddefault text, montoprestamo numeric, fecha_vencimiento date, tantos integer,
      depositogarantia numeric, tasanormal numeric, tasa_moratoria numeric, nombresocio text, calle text,
      numero_ext text, colonia text, comunidad text, codpostal integer, nombreciudadmex text, ultimoabono date,
      diastraspasoavencida integer, ultimoabonointeres date, numero_de_amor integer, fecha_otorga date,
      descripcionfinalidad text, diasrestantes integer, diasentrepagos numeric, interesdevmormenor numeric,
      interesdevmormayor numeric, condicionpago text, estacion text, dias_de_cobro integer,
      prestamodescontado text, estacion1 text, norenovaciones integer, clavegarantia text,
      monto_garantia numeric, devengadoanterior numeric, devengadovigente numeric, devengadovencido numeric);
  end if;
end;
$$;

-- Rule: one row per pre-closing row of the year and period, by days
-- overdue and member key. A loan is current while its days overdue do not
-- pass its days to transfer to past-due, overdue after; restructured types
-- (T1-T3) write "Reestructurado" when current and "Reestructurado " when
-- overdue, renewed ones (R1-R3) "Renovado", any other "Normal". The days
-- between payments divide the term by the instalments (none when a loan
-- has no instalments). The guarantee deposit ("RG") and the earlier accrual
-- are read at the date given, as typed. A loan without address, city or
-- purpose is still listed, with those fields empty.
create or replace function carterafederacion(p_fecha text, p_ejercicio integer, p_periodo integer)
returns setof filacarterafederacion
language sql stable as $$
  select s.clavesocioint::text, pr.referenciaprestamo::text, p.ejercicio, p.periodo, p.fechacierre, p.diasvencidos,
         p.porcentajeaplicado, p.factoraplicado, p.saldoprestamo, p.reservacalculada, p.interesdevengadomenoravencido,
         p.interesdevengadomayoravencido, p.pagocapitalenperiodo, p.pagointeresenperiodo, p.pagomoratorioenperiodo,
         p.bonificacionintenperiodo, p.bonificacionmorenperiodo, p.noamorvencidas, p.saldovencidomenoravencido,
         p.saldovencidomayoravencido, p.fechaultamorpagada, finalidaddefault(pr.tipoprestamoid), p.montoprestamo,
         pr.fecha_vencimiento, t.tantos, saldodemovr(pr.socioid, 'RG', p_fecha, pr.prestamoid), pr.tasa_normal,
         pr.tasa_moratoria, su.nombre || ' ' || su.paterno || ' ' || su.materno, d.calle::text, d.numero_ext::text,
         d.colonia::text, d.comunidad::text, d.codpostal, c.nombreciudadmex::text, p.ultimoabono,
         p.diastraspasoavencida, p.ultimoabonointeres, pr.numero_de_amor, pr.fecha_otorga,
         f.descripcionfinalidad::text,
         case when p.fecha_vencimiento > p.fechacierre and p.saldoprestamo > 0
              then p.fecha_vencimiento - p.fechacierre else 0 end,
         round((pr.fecha_vencimiento - pr.fecha_otorga) / nullif(pr.numero_de_amor, 0)::numeric),
         p.interesdevmormenor, p.interesdevmormayor,
         case when pr.numero_de_amor > 1 then 'Pago periodico' else 'Pago Unico' end,
         case when v.vencido is null then null
              when btrim(p.tipoprestamoid) in ('T1', 'T2', 'T3')
                then case when v.vencido then 'Reestructurado ' else 'Reestructurado' end
              when btrim(p.tipoprestamoid) in ('R1', 'R2', 'R3') then 'Renovado'
              else 'Normal' end,
         pr.dias_de_cobro, pr.prestamodescontado::text,
         case when v.vencido then 'Vencido' when not v.vencido then 'Vigente' end,
         pr.norenovaciones, pr.clavegarantia::text, pr.monto_garantia, devengadoanterior(p.prestamoid, p_fecha),
         case when not v.vencido then p.interesdevengadomenoravencido + p.interesdevmormenor else 0 end,
         case when v.vencido then p.interesdevengadomenoravencido + p.interesdevmormenor else 0 end
    from precorte p
    join prestamos pr on pr.prestamoid = p.prestamoid
    join socio s on s.socioid = pr.socioid
    join tipoprestamo t on t.tipoprestamoid = pr.tipoprestamoid
    join sujeto su on su.sujetoid = s.sujetoid
    left join domicilio d on d.sujetoid = s.sujetoid
    left join ciudadmex c on c.ciudadmexid = d.ciudadmexid
    left join finalidades f on f.clavefinalidad = p.clavefinalidad::bpchar
    cross join lateral (select p.diasvencidos > p.diastraspasoavencida as vencido) v
   where p.ejercicio = p_ejercicio and p.periodo = p_periodo
   order by p.diasvencidos, s.clavesocioint collate "C";
$$;

-- The same rows of every branch, branch after branch; the guarantee
-- deposit and the earlier accrual are read on the period's last day.
create or replace function carterafederacionc(p_ejercicio integer, p_periodo integer)
returns setof filacarterafederacion
language sql stable as $$
  select * from ensucursales(
    format('select * from carterafederacion(%L, %s, %s)',
           case when p_ejercicio between 1 and 9999 and p_periodo between 1 and 12
                then to_char((make_date(p_ejercicio, p_periodo, 1) + interval '1 month' - interval '1 day')::date,
                             'YYYY-MM-DD')
                else '' end,
           p_ejercicio, p_periodo),
    null::filacarterafederacion);
$$;

-- Rule: the federation's file of a date's period as the window writes it,
-- in one call: each loan's row of the period's pre-closing (carterafederacion,
-- or carterafederacionc with p_consolidado), with the figures the file
-- works from its columns, then one last row (total) with the sums of the
-- totalled fields and of the two rates. The reserves are scaled so that
-- over the period they add up to the reserve account's balance V (its
-- absolute balance in the period's trial balance, of every branch when
-- consolidated): each is multiplied by V / (A + B), A and B the period's
-- two reserve components (0 when they add up to 0), in exact decimals
-- and rounded once to cents; the totals add the rounded amounts. The
-- average balance divides the balances by the date's day of the month.
create or replace function carteracrediticia(p_fecha text, p_consolidado boolean)
returns table (total boolean, nombre text, clavesocio text, referencia text, tipocredito text,
               condicionpago text, otorga date, monto numeric, vence date, tasanormal numeric,
               tasamoratoria numeric, pagos integer, frecuencia integer, diasmora integer,
               capitalvigente numeric, capitalvencido numeric, devengadovigente numeric,
               devengadovencido numeric, cuentasorden numeric, saldopromedio numeric, interesmes numeric,
               reserva numeric, reservaintereses numeric, descontado text, ultimocapital date,
               ultimointeres date, pagocapital numeric, pagointeres numeric, vigencia text, estacion text,
               renovaciones integer, garantia text, valorgarantia numeric)
language sql stable as $$
  with dia as (
    select d, extract(year from d)::integer as anio, extract(month from d)::integer as mes
      from (select fechaexigida(p_fecha, 'la fecha') as d) f
  ),
  escala as (
    select coalesce(abs((select sum(b.saldo_inic_ejer + b.cargos_acum_ejer - b.abonos_acum_ejer)
                           from (select * from consolidabalanza(dia.anio, dia.mes) where p_consolidado
                                 union all
                                 select * from balanza('1-06', '1-06-99', dia.anio, dia.mes) where not p_consolidado) b
                          where rtrim(b.cuentaid) = '1-06-  -  -  -  -')), 0) as v,
           (select sum(c.interesdevengadomenoravencido * c.porcentajeaplicado) + sum(c.reservacalculada)
              from (select k.interesdevengadomenoravencido, k.porcentajeaplicado, k.reservacalculada
                      from precorteconsolidado(dia.anio, dia.mes) k where p_consolidado
                    union all
                    select k.interesdevengadomenoravencido, k.porcentajeaplicado, k.reservacalculada
                      from precorte k
                     where not p_consolidado and k.ejercicio = dia.anio and k.periodo = dia.mes) c) as reservas
      from dia
  ),
  fila as (
    select f.ordinality as orden, f.nombresocio as nombre, f.clavesocioint as clavesocio,
           f.referenciaprestamo as referencia, f.finalidaddefault as tipocredito, f.condicionpago,
           f.fecha_otorga as otorga, f.montoprestamo as monto, f.fecha_vencimiento as vence, f.tasanormal,
           f.tasa_moratoria as tasamoratoria, f.numero_de_amor as pagos, f.dias_de_cobro as frecuencia,
           f.diasvencidos as diasmora, f.saldovencidomenoravencido as capitalvigente,
           f.saldovencidomayoravencido as capitalvencido, f.devengadovigente, f.devengadovencido,
           f.interesdevmormayor + f.interesdevengadomayoravencido as cuentasorden,
           round((f.saldovencidomenoravencido + f.saldovencidomayoravencido + f.interesdevengadomenoravencido
                  + f.interesdevmormenor) / extract(day from dia.d), 2) as saldopromedio,
           f.pagointeresenperiodo + f.interesdevengadomenoravencido + f.interesdevmormenor
             + f.interesdevengadomayoravencido + f.interesdevmormayor - f.devengadoanterior as interesmes,
           case when coalesce(e.reservas, 0) = 0 then 0 else round(f.reservacalculada * e.v / e.reservas, 2) end
             as reserva,
           case when coalesce(e.reservas, 0) = 0 then 0
                else round(f.porcentajeaplicado * f.interesdevengadomenoravencido * e.v / e.reservas, 2) end
             as reservaintereses,
           f.prestamodescontado as descontado, f.ultimoabono as ultimocapital, f.ultimoabonointeres as ultimointeres,
           f.pagocapitalenperiodo as pagocapital, f.pagointeresenperiodo as pagointeres, f.estacion1 as vigencia,
           f.estacion, f.norenovaciones as renovaciones, f.clavegarantia as garantia,
           f.monto_garantia as valorgarantia
      from dia cross join escala e
     cross join lateral (select * from carterafederacionc(dia.anio, dia.mes) with ordinality where p_consolidado
                         union all
                         select * from carterafederacion(p_fecha, dia.anio, dia.mes) with ordinality
                          where not p_consolidado) f
  )
  select grupo = 1, nombre, clavesocio, referencia, tipocredito, condicionpago, otorga, monto, vence, tasanormal,
         tasamoratoria, pagos, frecuencia, diasmora, capitalvigente, capitalvencido, devengadovigente,
         devengadovencido, cuentasorden, saldopromedio, interesmes, reserva, reservaintereses, descontado,
         ultimocapital, ultimointeres, pagocapital, pagointeres, vigencia, estacion, renovaciones, garantia,
         valorgarantia
    from (select f.*, 0 as grupo from fila f
          union all
          select null, null, null, null, null, null, null, coalesce(sum(f.monto), 0), null,
                 coalesce(sum(f.tasanormal), 0), coalesce(sum(f.tasamoratoria), 0), null, null, null,
                 coalesce(sum(f.capitalvigente), 0), coalesce(sum(f.capitalvencido), 0),
                 coalesce(sum(f.devengadovigente), 0), coalesce(sum(f.devengadovencido), 0),
                 coalesce(sum(f.cuentasorden), 0), null, coalesce(sum(f.interesmes), 0),
                 coalesce(sum(f.reserva), 0), coalesce(sum(f.reservaintereses), 0), null, null, null,
                 coalesce(sum(f.pagocapital), 0), coalesce(sum(f.pagointeres), 0), null, null, null, null,
                 coalesce(sum(f.valorgarantia), 0), 1
            from fila f) filas
   order by grupo, orden;
$$;

-- Rule: the credit bureau's rows: every loan with a balance, by member key
-- and reference, with the borrower (person, birth, sex, occupation,
-- address), the loan (grant, amount, type, credit state, last payment,
-- balance, instalments overdue today), the spouse named on the membership
-- application and the first three guarantors by their order. A person who
-- is missing gives nulls, which the file writes as empty fields.
create or replace function scentralriesgo()
returns table (nombrecaja text, sucid text, clavesocioint text, tiposocioid text, personajuridicaid integer,
               rfc text, curp text, paterno text, materno text, nombre text, fecha_nacimiento date, sexo text,
               ocupacion text, teldomicilio text, calle text, numero_ext text, numero_int text, nombrecolonia text,
               codpostal integer, comunidad text, nombreciudadmex text, nombreestadomex text,
               referenciaprestamo text, fecha_otorga date, montoprestamo numeric, desctipoprestamo text,
               descripcionedocredito text, fechaultimopago date, saldoprestamo numeric, abonosvencidos numeric,
               solicitudingresoid bigint, prestamoid bigint, nombreconyuge text, paternoconyugue text,
               maternoconyugue text, rfcconyugue text, curpconyuge text, edadconyugue integer,
               fechanaciconyugue date, razonsocialconyugue text,
               nombre1 text, paterno1 text, materno1 text, calle1 text, numero_ext1 text, numero_int1 text,
               nombrecolonia1 text, codpostal1 integer, curp1 text, rfc1 text,
               nombre2 text, paterno2 text, materno2 text, calle2 text, numero_ext2 text, numero_int2 text,
               nombrecolonia2 text, codpostal2 integer, curp2 text, rfc2 text,
               nombre3 text, paterno3 text, materno3 text, calle3 text, numero_ext3 text, numero_int3 text,
               nombrecolonia3 text, codpostal3 integer, curp3 text, rfc3 text)
language sql stable as $$
  with avalistas as (
    select v.prestamoid, v.orden, j.nombre, j.paterno, j.materno, d.calle, d.numero_ext, d.numero_int,
           c.nombrecolonia, d.codpostal, j.curp, j.rfc
      from (select a.prestamoid, a.sujetoid, row_number() over (partition by a.prestamoid order by a.noaval, a.avalid) as orden
              from avales a where a.prestamoid is not null) v
      join sujeto j on j.sujetoid = v.sujetoid
      left join domicilio d on d.sujetoid = v.sujetoid
      left join colonia c on c.coloniaid = d.coloniaid
     where v.orden <= 3
  )
  select e.nombrecaja::text, e.sucid::text, s.clavesocioint::text, s.tiposocioid::text, si.personajuridicaid,
         j.rfc::text, j.curp::text, j.paterno::text, j.materno::text, j.nombre::text, j.fechanacimiento,
         case si.sexo when 0 then 'M' when 1 then 'F' else '' end, si.ocupacion::text, d.teldomicilio::text,
         d.calle::text, d.numero_ext::text, d.numero_int::text, co.nombrecolonia::text, d.codpostal,
         d.comunidad::text, cm.nombreciudadmex::text, em.nombreestadomex::text, p.referenciaprestamo::text,
         p.fecha_otorga, p.montoprestamo, t.desctipoprestamo::text, ec.descripcionedocredito::text,
         p.fechaultimopago, p.saldoprestamo, coalesce(pg.amortizacion, 0), si.solicitudingresoid, p.prestamoid,
         cy.nombre::text, cy.paterno::text, cy.materno::text, cy.rfc::text, cy.curp::text, cy.edad,
         cy.fechanacimiento, cy.razonsocial::text,
         a1.nombre::text, a1.paterno::text, a1.materno::text, a1.calle::text, a1.numero_ext::text,
         a1.numero_int::text, a1.nombrecolonia::text, a1.codpostal, a1.curp::text, a1.rfc::text,
         a2.nombre::text, a2.paterno::text, a2.materno::text, a2.calle::text, a2.numero_ext::text,
         a2.numero_int::text, a2.nombrecolonia::text, a2.codpostal, a2.curp::text, a2.rfc::text,
         a3.nombre::text, a3.paterno::text, a3.materno::text, a3.calle::text, a3.numero_ext::text,
         a3.numero_int::text, a3.nombrecolonia::text, a3.codpostal, a3.curp::text, a3.rfc::text
    from prestamos p
    join socio s on s.socioid = p.socioid
    join sujeto j on j.sujetoid = s.sujetoid
    join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid
    left join empresa e on e.empresaid = 1
    left join solicitudingreso si on si.solicitudingresoid = s.solicitudingresoid
    left join sujeto cy on cy.sujetoid = si.conyugeid
    left join domicilio d on d.sujetoid = s.sujetoid
    left join colonia co on co.coloniaid = d.coloniaid
    left join ciudadmex cm on cm.ciudadmexid = d.ciudadmexid
    left join estadomex em on em.estadomexid = cm.estadomexid
    left join estados_credito ec on ec.claveestadocredito = p.claveestadocredito::bpchar
    left join calculopagos(current_date) pg on pg.prestamoid = p.prestamoid
    left join avalistas a1 on a1.prestamoid = p.prestamoid and a1.orden = 1
    left join avalistas a2 on a2.prestamoid = p.prestamoid and a2.orden = 2
    left join avalistas a3 on a3.prestamoid = p.prestamoid and a3.orden = 3
   where p.saldoprestamo > 0
   order by s.clavesocioint collate "C", p.referenciaprestamo collate "C";
$$;
