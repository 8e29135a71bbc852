-- Demo code tables of a branch: the states, a sample of real cities and
-- neighbourhoods with their postal codes, recent UDI, INPC and surcharge
-- values, and the common guarantee types, loan states, loan purposes,
-- currencies, withdrawal reasons and occupations. Loading it again changes
-- nothing.

insert into moneda (monedaid, monedadescri, monedavalor) values
  ('MN', 'Peso mexicano', 1),
  ('US', 'Dólar estadounidense', 18.35),
  ('EU', 'Euro', 21.20),
  ('CA', 'Dólar canadiense', 13.25)
on conflict do nothing;

insert into tipo_garantia (clavegarantia, descripciongarantia) values
  ('HIP', 'Hipotecaria'),
  ('PRE', 'Prendaria'),
  ('LIQ', 'Líquida (ahorro del socio)'),
  ('AVL', 'Aval'),
  ('QUI', 'Quirografaria'),
  ('FID', 'Fiduciaria')
on conflict do nothing;

insert into estados_credito (claveestadocredito, descripcionedocredito) values
  ('VIG', 'Vigente'),
  ('VEN', 'Vencido'),
  ('LIQ', 'Liquidado'),
  ('REE', 'Reestructurado'),
  ('CAS', 'Castigado'),
  ('JUD', 'En cobranza judicial')
on conflict do nothing;

insert into finalidades (clavefinalidad, descripcionfinalidad) values
  ('CON', 'Consumo'),
  ('VIV', 'Vivienda'),
  ('NEG', 'Negocio'),
  ('AGR', 'Actividad agropecuaria'),
  ('EDU', 'Educación'),
  ('SAL', 'Salud'),
  ('AUT', 'Automóvil')
on conflict do nothing;

insert into motivobaja (motivobajaid, descripcionmotivo) values
  (1, 'Voluntaria'),
  (2, 'Fallecimiento'),
  (3, 'Cambio de domicilio'),
  (4, 'Exclusión por morosidad'),
  (5, 'Traspaso a otra cooperativa')
on conflict do nothing;

insert into ocupacion (ocupacionid, ocupacion) values
  (1, 'Empleado'),
  (2, 'Comerciante'),
  (3, 'Agricultor'),
  (4, 'Ganadero'),
  (5, 'Profesionista'),
  (6, 'Maestro'),
  (7, 'Obrero'),
  (8, 'Transportista'),
  (9, 'Dedicado al hogar'),
  (10, 'Estudiante'),
  (11, 'Jubilado o pensionado')
on conflict do nothing;

insert into tipoasentamiento (tipoasentamientoid, asentamiento) values
  (1, 'Colonia'),
  (2, 'Barrio'),
  (3, 'Fraccionamiento'),
  (4, 'Pueblo'),
  (5, 'Unidad habitacional'),
  (6, 'Condominio'),
  (7, 'Ejido'),
  (8, 'Rancho')
on conflict do nothing;

insert into estadomex (estadomexid, claveestadomex, nombreestadomex) values
  (1, 'AGU', 'Aguascalientes'),
  (2, 'BCN', 'Baja California'),
  (3, 'BCS', 'Baja California Sur'),
  (4, 'CAM', 'Campeche'),
  (5, 'COA', 'Coahuila'),
  (6, 'COL', 'Colima'),
  (7, 'CHP', 'Chiapas'),
  (8, 'CHH', 'Chihuahua'),
  (9, 'CMX', 'Ciudad de México'),
  (10, 'DUR', 'Durango'),
  (11, 'GUA', 'Guanajuato'),
  (12, 'GRO', 'Guerrero'),
  (13, 'HID', 'Hidalgo'),
  (14, 'JAL', 'Jalisco'),
  (15, 'MEX', 'Estado de México'),
  (16, 'MIC', 'Michoacán'),
  (17, 'MOR', 'Morelos'),
  (18, 'NAY', 'Nayarit'),
  (19, 'NLE', 'Nuevo León'),
  (20, 'OAX', 'Oaxaca'),
  (21, 'PUE', 'Puebla'),
  (22, 'QUE', 'Querétaro'),
  (23, 'ROO', 'Quintana Roo'),
  (24, 'SLP', 'San Luis Potosí'),
  (25, 'SIN', 'Sinaloa'),
  (26, 'SON', 'Sonora'),
  (27, 'TAB', 'Tabasco'),
  (28, 'TAM', 'Tamaulipas'),
  (29, 'TLA', 'Tlaxcala'),
  (30, 'VER', 'Veracruz'),
  (31, 'YUC', 'Yucatán'),
  (32, 'ZAC', 'Zacatecas')
on conflict do nothing;

insert into ciudadmex (ciudadmexid, estadomexid, claveciudadmex, nombreciudadmex) values
  (1, 14, 'GDL', 'Guadalajara'),
  (2, 14, 'ZAP', 'Zapopan'),
  (3, 14, 'TLQ', 'San Pedro Tlaquepaque'),
  (4, 19, 'MTY', 'Monterrey'),
  (5, 19, 'SPGG', 'San Pedro Garza García'),
  (6, 9, 'CUA', 'Cuauhtémoc'),
  (7, 9, 'BJU', 'Benito Juárez'),
  (8, 9, 'COY', 'Coyoacán'),
  (9, 21, 'PUE', 'Puebla'),
  (10, 31, 'MER', 'Mérida'),
  (11, 22, 'QRO', 'Querétaro'),
  (12, 11, 'LEON', 'León'),
  (13, 1, 'AGS', 'Aguascalientes'),
  (14, 16, 'MOR', 'Morelia'),
  (15, 20, 'OAX', 'Oaxaca de Juárez')
on conflict do nothing;

insert into colonia (coloniaid, ciudadmexid, nombrecolonia, cp, tipoasentamientoid) values
  (1, 1, 'Centro', 44100, 1),
  (2, 1, 'Americana', 44160, 1),
  (3, 1, 'Ladrón de Guevara', 44600, 1),
  (4, 1, 'Providencia', 44630, 1),
  (5, 1, 'Chapalita', 44500, 1),
  (6, 2, 'Zapopan Centro', 45100, 1),
  (7, 2, 'Ciudad Granja', 45010, 1),
  (8, 2, 'Puerta de Hierro', 45116, 3),
  (9, 3, 'Tlaquepaque Centro', 45500, 1),
  (10, 4, 'Monterrey Centro', 64000, 1),
  (11, 4, 'Obispado', 64060, 1),
  (12, 4, 'Mitras Centro', 64460, 1),
  (13, 5, 'Del Valle', 66220, 1),
  (14, 6, 'Centro', 6000, 1),
  (15, 6, 'Roma Norte', 6700, 1),
  (16, 6, 'Condesa', 6140, 1),
  (17, 6, 'Juárez', 6600, 1),
  (18, 7, 'Del Valle Centro', 3100, 1),
  (19, 7, 'Narvarte Poniente', 3020, 1),
  (20, 7, 'Nápoles', 3810, 1),
  (21, 8, 'Del Carmen', 4100, 1),
  (22, 8, 'Villa Coyoacán', 4000, 4),
  (23, 9, 'Centro', 72000, 1),
  (24, 9, 'La Paz', 72160, 1),
  (25, 10, 'Centro', 97000, 1),
  (26, 10, 'García Ginerés', 97070, 1),
  (27, 11, 'Centro', 76000, 1),
  (28, 12, 'Centro', 37000, 1),
  (29, 13, 'Centro', 20000, 1),
  (30, 14, 'Centro', 58000, 1),
  (31, 15, 'Centro', 68000, 1)
on conflict do nothing;

-- The UDI of each day of the first half of 2025, growing with inflation.
insert into udis (fecha, valor)
select d::date, round(8.340000 * power(1.00011, d::date - date '2025-01-01'), 6)
from generate_series(date '2025-01-01', date '2025-06-30', interval '1 day') as g(d)
on conflict do nothing;

insert into inpc (ano, mes, inpc) values
  (2024, 1, 133.555), (2024, 2, 133.681), (2024, 3, 133.975), (2024, 4, 134.065),
  (2024, 5, 134.087), (2024, 6, 134.594), (2024, 7, 136.003), (2024, 8, 136.013),
  (2024, 9, 136.080), (2024, 10, 136.828), (2024, 11, 137.424), (2024, 12, 137.949),
  (2025, 1, 138.343), (2025, 2, 138.726), (2025, 3, 139.161), (2025, 4, 139.620),
  (2025, 5, 140.012), (2025, 6, 140.405)
on conflict do nothing;

-- The monthly surcharge on late tax payments.
insert into recargos (ano, mes, porcentaje)
select ano, mes, 1.47 from generate_series(2024, 2025) as a(ano), generate_series(1, 12) as m(mes)
on conflict do nothing;

-- Ids given above: the numbers the server draws next must pass them.
select setval(pg_get_serial_sequence('motivobaja', 'motivobajaid'), max(motivobajaid)) from motivobaja;
select setval(pg_get_serial_sequence('ocupacion', 'ocupacionid'), max(ocupacionid)) from ocupacion;
select setval(pg_get_serial_sequence('tipoasentamiento', 'tipoasentamientoid'), max(tipoasentamientoid))
from tipoasentamiento;
select setval(pg_get_serial_sequence('estadomex', 'estadomexid'), max(estadomexid)) from estadomex;
select setval(pg_get_serial_sequence('ciudadmex', 'ciudadmexid'), max(ciudadmexid)) from ciudadmex;
select setval(pg_get_serial_sequence('colonia', 'coloniaid'), max(coloniaid)) from colonia;
