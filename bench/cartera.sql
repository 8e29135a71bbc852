-- A portfolio of :prestamos loans of 24 monthly instalments for the
-- portfolio reports' benchmark (bench/run-reportes), loaded with the
-- triggers off, as it stands on :corte (default 31/05/2024): granted over
-- the thirty months before, so a fifth of them are past their last due
-- date; a loan in seven is behind by (its number mod 8) instalments, a
-- loan in eleven also paid its last three instalments' capital ahead on
-- its fifth due date, the rest paid every instalment due on its date (the
-- oldest of them are settled). Every payment is in the loan's payment
-- history, with the capital it paid ahead. Each loan is paid out on its
-- grant date by a voucher debiting its type's portfolio account; a loan
-- in 29 moved from type "ORD" to "CON" on its tenth due date, and a loan
-- in 31 behind is written off 60 days after its grant.
\if :{?corte}
\else
\set corte 2024-05-31
\endif
set search_path to centro, public;
set session_replication_role = replica;
truncate pagoprestamo, amortizaciones, castigos, historialtipoprestamo, prestamos cascade;
delete from movipolizas where prestamoid is not null;
delete from polizas where serie = 'BE';
insert into tipoprestamo (tipoprestamoid, desctipoprestamo, estatus, diastraspasoavencida, cuentaactivo)
  values ('CON', 'Consumo', 1, 90, '1-03-02-01-00-00-00'), ('ORD', 'Ordinario', 1, 90, '1-03-02-02-00-00-00')
  on conflict do nothing;
insert into tiposocio (tiposocioid, descritiposocio) values ('SO', 'Socio') on conflict do nothing;
insert into sujeto (paterno, nombre) select 'Perez', 'Socio ' || i from generate_series(1, 1000) i
 where not exists (select 1 from socio);
insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta)
  select sujetoid, 'SO', lpad(sujetoid::text, 6, '0'), '2020-01-01' from sujeto
   where not exists (select 1 from socio);
create temp table plan as
select i, :'corte'::date - 912 + i % 912 as otorga, 5000 + (i % 200) * 100 + 0.37 as monto, 18 + i % 13 as tasa,
       case when i % 7 = 0 then i / 7 % 8 else 0 end as atraso, i % 11 = 0 as adelanta
  from generate_series(1, :prestamos) i;
create temp table cuota as
select x.i, k, (x.otorga + make_interval(months => k))::date as fecha,
       case when k < 24 then round(x.monto / 24, 2) else x.monto - 23 * round(x.monto / 24, 2) end as capital,
       round(x.monto * x.tasa / 1200, 2) as interes,
       x.otorga + make_interval(months => k + x.atraso) <= :'corte'::date as pagada
  from plan x cross join generate_series(1, 24) k;
insert into prestamos (prestamoid, tipoprestamoid, socioid, referenciaprestamo, montoprestamo, saldoprestamo,
                       numero_de_amor, fecha_otorga, fecha_vencimiento, tasa_normal, tasa_moratoria, fechaultimopago)
select x.i, 'CON', (select min(socioid) from socio) + x.i % 1000, 'P' || lpad(x.i::text, 9, '0'), x.monto,
       x.monto, 24, x.otorga, (x.otorga + interval '24 months')::date, x.tasa, 30, x.otorga
  from plan x;
insert into amortizaciones (prestamoid, numamortizacion, fechadepago, importeamortizacion, interesnormal,
                            tipoprestamoid, tasamoratoriaentera, aplicaiva)
select c.i, c.k, c.fecha, c.capital, c.interes, 'CON', 300000, false from cuota c;
insert into pagoprestamo (polizaid, prestamoid, referenciapagoprestamo, seriepagoprestamo, tipopagoprestamo,
                          capitalpagoprestamo, interespagoprestamo, moratoriospagoprestamo, otrospagoprestamo,
                          ivapagoprestamo, tasainteresnormal, tasainteresmoratorio, fechapago, fechapagoanterior,
                          capitaladelantado)
select 1, c.i, c.k::text, 'C', 'C', c.capital + case when x.adelanta and c.k = 5 then 3 * round(x.monto / 24, 2) else 0 end,
       c.interes, 0, 0, 0, x.tasa, 30, c.fecha, (x.otorga + make_interval(months => c.k - 1))::date,
       case when x.adelanta and c.k = 5 then 3 * round(x.monto / 24, 2) else 0 end
  from cuota c join plan x using (i)
 where c.pagada and not (x.adelanta and c.k > 21);
insert into polizas (polizaid, serie, numero_poliza, ejercicio, periodo, fecha, tipo_poliza, concepto_poliza)
select 1000000 + x.i, 'BE', x.i, extract(year from x.otorga), extract(month from x.otorga), x.otorga, 'E',
       'Entrega ' || x.i
  from plan x;
insert into movipolizas (referencia_pol, cuentaid, debe, haber, prestamoid)
select 1000000 + x.i, case when x.i % 29 = 0 then '1-03-02-02-00-00-00' else '1-03-02-01-00-00-00' end, x.monto, 0,
       x.i
  from plan x
union all
select 1000000 + x.i, '1-01-02-01-00-00-00', 0, x.monto, null from plan x;
insert into historialtipoprestamo (prestamoid, fecha, tipoanterior, tiponuevo)
select x.i, (x.otorga + interval '10 months')::date, 'ORD', 'CON' from plan x where x.i % 29 = 0;
insert into castigos (prestamoid, fecha, capital, interes, moratorio, usuarioid)
select x.i, x.otorga + 60, x.monto, 0, 0, 'bench' from plan x where x.i % 31 = 0 and x.atraso > 0;
set session_replication_role = default;
vacuum analyze;
