-- The demo's collection work: three kinds of overdue letter, two lawyers,
-- three kinds of legal process, and for the branch's first loan a notice
-- sent, an agreement made, a call, a legal record and a note pinned to its
-- member for the cash desk. Loading it again changes nothing.

insert into tipoaviso (tipoavisoid, descripciontipoaviso, procedimientoaimprimir, diainicial, diafinal,
                       clasificacion, parasocio, paraaval)
values (1, 'Primer aviso de atraso', 'cartaaviso', 1, 30, 'A1', 1, 0),
       (2, 'Segundo aviso de atraso', 'cartaaviso', 31, 60, 'A2', 1, 1),
       (3, 'Aviso a avales', 'cartaaviso', 61, 90, 'A3', 0, 1)
on conflict do nothing;
select setval(pg_get_serial_sequence('tipoaviso', 'tipoavisoid'), max(tipoavisoid)) from tipoaviso;

insert into aviso (tipoavisoid, prestamoid, fechaenvio, diasatrasoprestamo, amortizacionesvencidas,
                   capitalvencido, interesvencido, observacionesaviso, estatusaviso)
select 2, p.prestamoid, current_date - 3, 35, 1, 1185.52, 300.00, 'Entregado en su domicilio', '1'
  from prestamos p
 where p.prestamoid = (select min(prestamoid) from prestamos)
   and not exists (select 1 from aviso);

insert into convenio (prestamoid, fechaconvenio, textoconvenio, vigente, usuarioid, lugar, fechavigencia, accion,
                      fechanegociar, horanegociar)
select p.prestamoid, current_date - 1, 'Se compromete a ponerse al corriente en dos pagos quincenales', 'S',
       'gerente', 0, current_date + 30, 'Actualiza Credito  ', current_date + 15, '10:00'
  from prestamos p
 where p.prestamoid = (select min(prestamoid) from prestamos)
   and not exists (select 1 from convenio);

insert into tablon (socioid, fechatablon, textotablon, vigente, usuarioid, fechavigencia)
select p.socioid, current_date - 1, E'Socio con convenio de pago.\nPasar con cobranza antes de operar.', 'S',
       'gerente', current_date + 30
  from prestamos p
 where p.prestamoid = (select min(prestamoid) from prestamos)
   and not exists (select 1 from tablon);

insert into abogados (abogadoid, nombre, direccion, telefono, correoelectronico)
values (1, 'Lic. Ramiro Salcedo Ibarra', 'Av. Juarez 120, Centro', '4431234567', 'rsalcedo@despacho.mx'),
       (2, 'Lic. Teresa Montiel Ruiz', 'Calle Morelos 45, Centro', '4437654321', 'tmontiel@despacho.mx')
on conflict do nothing;
select setval(pg_get_serial_sequence('abogados', 'abogadoid'), max(abogadoid)) from abogados;

insert into tipoprocesolegal (tipoprocesolegalid, descripcion)
values (1, 'Juicio ejecutivo mercantil'), (2, 'Juicio oral mercantil'), (3, 'Demanda de pago de pagare')
on conflict do nothing;
select setval(pg_get_serial_sequence('tipoprocesolegal', 'tipoprocesolegalid'), max(tipoprocesolegalid))
  from tipoprocesolegal;

insert into gestion (prestamoid, fechagestion, tipogestionid, realiza, textogestion, textoresultado)
select p.prestamoid, current_date - 5, 0, 'gerente', 'Se llamo al socio por su pago atrasado',
       'Promete pasar a la sucursal esta semana'
  from prestamos p
 where p.prestamoid = (select min(prestamoid) from prestamos)
   and not exists (select 1 from gestion);

insert into cobrolegal (prestamoid, abogadoid, fechacobrolegal, tipocobrolegalid, realiza, textocobrolegal,
                        textoresultado)
select p.prestamoid, 1, current_date, 0, 'gerente', 'Se turna el expediente al despacho', ''
  from prestamos p
 where p.prestamoid = (select min(prestamoid) from prestamos)
   and not exists (select 1 from cobrolegal);
