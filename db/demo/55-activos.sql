-- Demo fixed assets: the memorandum accounts of the tax depreciation, two
-- depreciation types (furniture at 10 %, computers at 30 % book and tax)
-- and a handful of assets of the head office. Loading it again changes
-- nothing.

insert into catalogo_ctas (cuentaid, cat_cuentaid, identificacion, cuentanombre, tipo_cta, naturaleza,
                           digito_agrupador, fecha_estado)
values ('6-01-03-00-00-00-00', '6-01-00-00-00-00-00', '5', 'Depreciación fiscal de activos', 'A', 'D', 800,
        date '2025-01-01'),
       ('6-02-03-00-00-00-00', '6-02-00-00-00-00-00', '5', 'Depreciación fiscal por contra', 'A', 'A', 800,
        date '2025-01-01')
on conflict do nothing;

insert into depreciacion (depreciacionid, depremoneda, depre_activo, depre_ctadepre, depre_ctagasto,
                          depre_ctabaja, depredescripcion, depretasacontable, depretasafiscal, maximodeducible,
                          depreporcentaje, depre_ctaordendeudora, depre_ctaordenacreedora)
values (1, 'MN', '1-07-01-00-00-00-00', '1-07-03-00-00-00-00', '5-03-05-00-00-00-00', '5-03-05-00-00-00-00',
        'Mobiliario y equipo', 10, 10, 0, 100, '6-01-03-00-00-00-00', '6-02-03-00-00-00-00'),
       (2, 'MN', '1-07-02-00-00-00-00', '1-07-03-00-00-00-00', '5-03-05-00-00-00-00', '5-03-05-00-00-00-00',
        'Equipo de cómputo', 30, 30, 0, 100, '6-01-03-00-00-00-00', '6-02-03-00-00-00-00')
on conflict do nothing;
select setval(pg_get_serial_sequence('depreciacion', 'depreciacionid'), greatest(2, max(depreciacionid)))
  from depreciacion;

insert into activo (activoid, depreciacionid, activoclave, activodescripcion, activo_valor, valormercado,
                    localizacion, activonoserie, fecinicio_depconta, activotasaconta, actmetododepreconta,
                    fecinicio_depfiscal, activotasafiscal, montooriginal, monedaid, departamento)
values (1, 1, 'MOB-001', 'Escritorio ejecutivo de madera', 18500, 12000, 'Gerencia', 'ESC-2291',
        date '2025-01-15', 10, 0, date '2025-01-15', 10, 18500, 'MN', 2),
       (2, 1, 'MOB-002', 'Mostrador de ventanilla con tres cajas', 64000, 50000, 'Ventanillas', 'MOS-0877',
        date '2025-02-01', 10, 0, date '2025-02-01', 10, 64000, 'MN', 1),
       (3, 2, 'CMP-001', 'Servidor de base de datos', 95000, 60000, 'Centro de cómputo', 'SRV-5Q21',
        date '2025-03-01', 30, 2, date '2025-03-01', 30, 95000, 'MN', 2),
       (4, 2, 'CMP-002', 'Equipos de ventanilla (4 computadoras)', 72000, 40000, 'Ventanillas', 'PC-4411',
        date '2025-03-01', 30, 1, date '2025-03-01', 30, 72000, 'MN', 1)
on conflict do nothing;
select setval(pg_get_serial_sequence('activo', 'activoid'), greatest(4, max(activoid))) from activo;
