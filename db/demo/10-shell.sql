-- The cooperative's parameters, its modules and what each demo user may do,
-- in the branch schema on the search path.

insert into empresa (empresaid, sucid, nombrecaja, rfccaja, formatocuenta, gerente, presidenteadmon,
                     contador, direccioncaja, contadorsucursal, niveloperaciones, lineasiniciales,
                     lineasfinales, interesminimo, aplicareciprocidad, iniciadevengamiento,
                     porcentajeisrinversion, inversionexenta, ccpresidente, ccvicepresidente,
                     ccoficial, ccanalista, ccsecretario, iva, version, nivel, nconcurrencias,
                     diaspagoinversion, periodopagoinversion, usomultisucursal, clientesocio,
                     ciudadmexid, poride, ideexento)
select 1, s.sucid, 'Caja Solidaria Orvanta S.C. de A.P. de R.L. de C.V.', 'CSO980312KT4',
       '9-99-99-99-99-99-99', 'Laura Méndez Ortiz', 'Ramón Aguilar Pérez', 'Sofía Treviño Luna',
       'Av. Juárez 118, Col. Centro, Oaxaca, Oax.', 'Héctor Salinas Ruiz', 'Nivel I', 4, 4,
       1.0000, 'N', date '2025-01-01', 0.5000, 0, 'Ramón Aguilar Pérez', 'Elena Cruz Vega',
       'Jorge Ramírez Solís', 'Patricia Gómez Lara', 'Mario Castillo Núñez', 0.1600, '0.0.7', 1, 3,
       30, 30, 1, 'Socio', 0, 0, 0
  from public.sucursales s where s.esquema = current_schema()
on conflict (empresaid) do nothing;

insert into modulo (clavemodulo, descripcionmodulo) values
  ('0102', 'Desconectar'), ('0103', 'Parametros de empresa'), ('0104', 'Impresora'),
  ('0201', 'Socios'), ('0202', 'Cuentas contables'), ('0204', 'Bancos'),
  ('0205', 'Tipos de movimiento bancario'), ('0206', 'Usuarios'), ('0207', 'Tipos de movimiento'),
  ('0208', 'Tipos de prestamo'), ('0209', 'Tipos de garantia'), ('0210', 'Estados de credito'),
  ('0211', 'Finalidades'), ('0212', 'Tipos de inversion'), ('0302', 'Tipos de depreciacion'),
  ('0303', 'Activos'), ('0304', 'Polizas contables'), ('0305', 'Poliza de movimientos en caja'),
  ('0306', 'Devengar intereses de prestamos'), ('0310', 'Solicitud de credito'),
  ('0312', 'Devengar intereses de inversiones'), ('0313', 'Devengar intereses de movimientos'),
  ('030801', 'Poliza concentrada'), ('030802', 'Mayor general'), ('030803', 'Balanza de comprobacion'),
  ('030804', 'Listado de movimientos'), ('030807', 'Reporte de bancos'), ('030808', 'Reporte de diario'),
  ('030810', 'Movimientos de inversiones'), ('0401', 'Registro de credito'), ('0401LI', 'Linea de credito'),
  ('0402', 'Reporte de prestamos'), ('0404', 'Prestamos por tipo'), ('0405', 'Estado de cuenta'),
  ('0409', 'Reporte de cartera'), ('0410', 'Resumen de creditos'), ('0412', 'Creditos otorgados'),
  ('0414', 'Movimientos por fecha'), ('0415', 'Cartera al corte'), ('0417', 'Estadistico de cuentas'),
  ('0418', 'Interes devengado por tipo'), ('0419', 'Consulta de socio'), ('0420', 'Tipos de promocion'),
  ('0421', 'Promociones'), ('0422', 'Conciliacion bancaria'), ('0423', 'Reinversiones'),
  ('0424', 'Tasas'), ('0425', 'Efectivo en caja'), ('0429', 'Recargos'), ('0433', 'Baja de socios'),
  ('0434', 'Asesores'), ('0436', 'Cartera crediticia'), ('0437', 'Inversiones por tipo'),
  ('0439', 'Folios cancelados'), ('0442', 'Consulta de sujeto'), ('0444', 'Poliza depreciacion contable'),
  ('0445', 'Poliza depreciacion fiscal'), ('0449', 'Grupos'), ('0451', 'Catalogo de sucursales'),
  ('0453', 'Generar prestamo de una solicitud'), ('0463', 'Cargos de prestamo'),
  ('0501', 'Movimientos de bancos'), ('0502', 'Reporte de movimientos de bancos'),
  ('0601', 'Movimientos de caja'), ('0602', 'Consulta de movimientos'), ('0603', 'Corte de caja'),
  ('0604', 'Reporte de movimientos de caja'), ('0703', 'Parte social'), ('0704', 'Reporte de ahorro'),
  ('0705', 'Saldos por fecha'), ('0706', 'Reporte por tipo de movimiento'), ('0708', 'Catalogo de socios'),
  ('0801', 'Reporte de inversiones'), ('0802', 'Inversiones otorgadas y vencidas'),
  ('0803', 'Resumen de captacion'), ('0903', 'Cierre de ejercicio'), ('0904', 'Poliza de consolidacion'),
  ('0905', 'Pre-cierre'), ('0906', 'Cierre de periodo'), ('AUSOCIO', 'Alta de socio'),
  ('CASTIGO', 'Castigo de prestamo'), ('CANCMOV', 'Cancelar recibo'), ('REIMPRE', 'Reimprimir recibo'),
  ('FECHACAL', 'Cambiar fecha de calculo'), ('CANFGRUPO', 'Cancelar folio grupal'),
  ('CAMBECH', 'Cambiar cheque de movimiento bancario'), ('MTAINV', 'Modificar inversion'),
  ('BONIFICA', 'Bonificacion en pago parcial'), ('CAMBIATIPO', 'Cambiar tipo de credito'),
  ('CTOSCTAS', 'Contratos de cuentas'), ('IMPOR', 'Importar archivos'),
  ('0215', 'Modulos'), ('0216', 'Tipos de usuario')
on conflict (clavemodulo) do nothing;

-- The VAT account the company parameters ask for.
update empresa set cuentaid = '2-02-02-00-00-00-00' where empresaid = 1 and cuentaid = '';

-- PROCAMPO, its two reports, withdrawal reasons and labels: granted like
-- every other command.
insert into modulo (clavemodulo, descripcionmodulo) values
  ('PROCAMPO', 'Prestamos PROCAMPO'), ('RPTPAGPROC', 'Reporte de pagos PROCAMPO'),
  ('RPTPREPROC', 'Reporte de prestamos PROCAMPO'), ('MOTIVOBAJA', 'Motivos de baja'),
  ('ETIQUETAS', 'Imprimir etiquetas'),
  ('0427', 'Udis'), ('0428', 'Inpc'), ('0448', 'Dias inabiles'), ('COLONIA', 'Colonias')
on conflict (clavemodulo) do nothing;

-- The code-table windows of the administration client, whose keys the
-- database's writing functions ask for.
insert into modulo (clavemodulo, descripcionmodulo) values
  ('0203', 'Monedas'), ('0213', 'Estados'), ('0214', 'Ciudades'), ('0217', 'Tipos de socio'),
  ('0218', 'Formulas de calculo'), ('0450', 'Ocupaciones'), ('0452', 'Conceptos scoring')
on conflict (clavemodulo) do nothing;

-- Generating the loan or the credit line of an authorised application.
insert into modulo (clavemodulo, descripcionmodulo) values
  ('2972', 'Generar credito de una solicitud')
on conflict (clavemodulo) do nothing;

insert into parametros (usuarioid, serieuser, cuentacaja, impresoracaja, impresorareporte, reporteslaser)
values ('gerente', 'GE', '1-01-01-01-00-00-00', 'caja1', 'reportes', 1),
       ('cajero',  'CA', '1-01-01-02-00-00-00', 'caja2', 'reportes', 0),
       ('supervisor', 'SV', '1-01-01-02-00-00-00', 'caja2', 'reportes', 0)
on conflict (usuarioid) do nothing;

-- The manager may do everything; the teller works the cash desk and
-- looks members up.
insert into permisomodulo (clavemodulo, usuarioid, permiso)
select clavemodulo, 'gerente', 'S' from modulo
on conflict (usuarioid, clavemodulo) do nothing;

insert into permisomodulo (clavemodulo, usuarioid, permiso)
select clavemodulo, 'cajero',
       case when trim(clavemodulo) in ('0102', '0104', '0201', '0405', '0419', '0425', '0439', '0442',
                                       '0601', '0602', '0603', '0604', 'CTOSCTAS', 'REIMPRE')
            then 'S' else 'N' end
  from modulo
on conflict (usuarioid, clavemodulo) do nothing;

-- The supervisor of the teller's window works the same till (its cash
-- account) on a series of her own, and cancels the teller's receipts.
insert into permisomodulo (clavemodulo, usuarioid, permiso)
select clavemodulo, 'supervisor',
       case when trim(clavemodulo) in ('0102', '0104', '0201', '0405', '0419', '0425', '0439', '0442',
                                       '0601', '0602', '0603', '0604', 'CTOSCTAS', 'REIMPRE', 'CANCMOV')
            then 'S' else 'N' end
  from modulo
on conflict (usuarioid, clavemodulo) do nothing;
