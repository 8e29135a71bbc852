-- The import benches' branch (bench/run-importar, bench/run-pagos): the
-- demo chart's accounts are loaded first; :socios members, each with a loan
-- "B<key>" of 20,000.00 in 24 monthly instalments granted two years ago (so
-- interest is due), a savings type, a lending group with a contract and the
-- superuser's till ("IM" on the counter's cash account, calculating on
-- today's date as a login stamps it). The loans' arrears rate is 36 % unless
-- :mora gives another (bench/run-pagos gives 0: its teller's receipt pays
-- interest alone, which a loan owing arrears refuses).
set search_path to centro, public;
\if :{?mora}
\else
\set mora 36
\endif
-- The loans go in in one statement while their tables are still young: a
-- plan the session keeps from the first loans would scan them all for
-- every later one.
set plan_cache_mode = force_custom_plan;
insert into empresa (empresaid, iva) values (1, 0.16) on conflict (empresaid) do update set iva = 0.16;
insert into tipomovimiento (tipomovimientoid, desctipomovimiento, cuentadeposito, cuentaretiro, aplicasaldo,
                            aceptadeposito, aceptaretiro)
  values ('AH', 'Ahorro', '2-01-01-01-00-00-00', '2-01-01-01-00-00-00', 'S', 'S', 'S'),
         ('00', 'Abono a prestamo', '', '', 'N', 'S', 'N');
insert into finalidades (clavefinalidad, descripcionfinalidad) values ('CON', 'Consumo') on conflict do nothing;
insert into tipoprestamo (tipoprestamoid, desctipoprestamo, aplicaivaprestamo, montominimo, montomaximo, estatus,
                          plazomaximo, cuentaactivo, cuentaintnormal, cuentaintmora, cuentaiva, tasa_normal,
                          tasa_mora, clavefinalidad)
  values ('F', 'Pagos fijos', 'S', 1000, 100000, 1, 800, '1-03-02-01-00-00-00', '4-01-01-00-00-00-00',
          '4-01-02-00-00-00-00', '2-02-02-00-00-00-00', 24, 36, 'CON');
insert into parametros (usuarioid, serieuser, cuentacaja, fechacalculo)
  values (session_user, 'IM', '1-01-01-02-00-00-00', current_date);
insert into tiposocio (tiposocioid, descritiposocio) values ('SO', 'Socio') on conflict do nothing;
insert into sujeto (paterno, nombre) select 'Socio', 'N' || i from generate_series(1, :socios) i;
insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta)
  select sujetoid, 'SO', lpad(sujetoid::text, 6, '0'), '2020-01-01' from sujeto;
select count(spiprestamos('B' || clavesocioint, 20000, 20000, 24, to_char(current_date - 730, 'YYYY-MM-DD'),
                          to_char(current_date, 'YYYY-MM-DD'), 'F', 24, :mora, socioid, 0, 1, 1,
                          to_char(current_date - 700, 'YYYY-MM-DD'), 'HIP', 0, 'VIG', 'CON', 1, 2, 0, NULL,
                          0, 0, 0, 0, 0, 0, to_char(current_date - 730, 'YYYY-MM-DD'), 'N', 0, 0, 0, 0))
  from socio;
insert into cargogrupo (descripcion) values ('Integrante');
insert into grupo (grupo) values ('Grupo');
insert into contratogrupo (grupoid, contratogrupo, tipoprestamoid, no_de_amor, meses_de_cobro, dia_mes_cobro, fecha,
                           fechavencimiento, montogrupal, saldogrupal, claveestadocredito)
  select grupoid, 1, 'F', 12, 1, 5, current_date, current_date + 365, 45000, 45000, 'VIG' from grupo;
analyze;
