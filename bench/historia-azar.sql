-- A random history of :prestamos loans for bench/compara-posiciones:
-- monthly instalments, payments on time, late (with arrears), partial,
-- missing, and early capital payments, written without their split
-- (capitaladelantado, moratoriopendiente), which the install works out.
set search_path to centro, public;
select setseed(:semilla);
set session_replication_role = replica;
truncate pagoprestamo, amortizaciones, prestamos cascade;
insert into tipoprestamo (tipoprestamoid, desctipoprestamo, estatus, diastraspasoavencida, aplicaivaprestamo)
  values ('CON', 'Consumo', 1, 90, 'S') on conflict do nothing;
update tipoprestamo set aplicaivaprestamo = 'S' where tipoprestamoid = 'CON';
insert into empresa (empresaid, iva) values (1, 0.16) on conflict (empresaid) do update set iva = 0.16;
insert into tiposocio (tiposocioid, descritiposocio) values ('SO', 'Socio') on conflict do nothing;
insert into sujeto (paterno, nombre) select 'Perez', 'Socio ' || i from generate_series(1, 100) i
 where not exists (select 1 from socio);
insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta)
  select sujetoid, 'SO', lpad(sujetoid::text, 6, '0'), '2020-01-01' from sujeto
   where not exists (select 1 from socio);
create temp table plan as
select i, date '2024-01-01' + (random() * 540)::int as otorga, round((3000 + random() * 60000)::numeric, 2) as monto,
       6 + (random() * 18)::int as n, round((12 + random() * 30)::numeric, 2) as tasa,
       round((20 + random() * 40)::numeric, 2) as tasamora
  from generate_series(1, :prestamos) i;
create temp table cuota as
select x.i, k, (x.otorga + make_interval(months => k))::date as fecha,
       case when k < x.n then round(x.monto / x.n, 2) else x.monto - (x.n - 1) * round(x.monto / x.n, 2) end as capital,
       round(x.monto * x.tasa / 1200, 2) as interes
  from plan x cross join lateral generate_series(1, x.n) k;
insert into prestamos (prestamoid, tipoprestamoid, socioid, referenciaprestamo, montoprestamo, saldoprestamo,
                       numero_de_amor, fecha_otorga, fecha_vencimiento, tasa_normal, tasa_moratoria, fechaultimopago)
select x.i, 'CON', (select min(socioid) from socio) + x.i % 100, 'P' || lpad(x.i::text, 9, '0'), x.monto,
       x.monto, x.n, x.otorga, (x.otorga + make_interval(months => x.n))::date, x.tasa, x.tasamora, x.otorga
  from plan x;
insert into amortizaciones (prestamoid, numamortizacion, fechadepago, importeamortizacion, interesnormal,
                            tipoprestamoid, tasamoratoriaentera, aplicaiva)
select c.i, c.k, c.fecha, c.capital, c.interes, 'CON', 300000, true from cuota c;
create temp table pago as
select c.i, c.k, 0 as extra, d.fecha, d.capital, d.interes, d.moratorio
  from cuota c
 cross join lateral (select random() as r, random() as s, random() as t) z
 cross join lateral (
   select case when z.r < 0.55 then c.fecha - (z.s * 5)::int
               when z.r < 0.8 then c.fecha + 1 + (z.s * 70)::int
               else c.fecha - 10 + (z.s * 40)::int end as fecha,
          case when z.r < 0.8 then c.capital else round(c.capital * z.t::numeric, 2) end as capital,
          case when z.r < 0.8 then c.interes else round(c.interes * z.s::numeric, 2) end as interes,
          case when z.r >= 0.55 and z.r < 0.8 then round((z.t * 80)::numeric, 2) else 0 end as moratorio) d
 where z.r < 0.92
union all
select c.i, c.k, 1, c.fecha + (random() * 20)::int, round(c.capital * (0.5 + random() * 3)::numeric, 2), 0, 0
  from cuota c where random() < 0.06;
-- No loan is paid past its amount.
insert into pagoprestamo (polizaid, prestamoid, referenciapagoprestamo, seriepagoprestamo, tipopagoprestamo,
                          capitalpagoprestamo, interespagoprestamo, moratoriospagoprestamo, otrospagoprestamo,
                          ivapagoprestamo, tasainteresnormal, tasainteresmoratorio, fechapago, fechapagoanterior,
                          capitaladelantado, moratoriopendiente)
select 1, p.i, p.k::text, 'C', 'C', greatest(least(p.capital, x.monto - coalesce(p.antes, 0)), 0), p.interes, p.moratorio,
       0, 0, x.tasa, x.tasamora, p.fecha, p.fecha, null, null
  from (select p.*, sum(p.capital) over (partition by p.i order by p.fecha, p.k, p.extra
                                         rows between unbounded preceding and 1 preceding) as antes
          from pago p) p
  join plan x using (i)
 where greatest(least(p.capital, x.monto - coalesce(p.antes, 0)), 0) > 0 or p.interes > 0 or p.moratorio > 0;
set session_replication_role = default;
