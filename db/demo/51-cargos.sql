-- Demo loan-charge rules: the ordinary loans' opening commission, 1.5 % of
-- the amount plus VAT, and the housing loans' life insurance, 35.00 with
-- each instalment (exempt from VAT).
insert into cargoprestamo (tipoprestamoid, cuentaid, descripcioncargo, tipocargo, poramortizacion, apertura,
                           rangoinicial, rangofinal, porcentaje, montocargo, aplicaiva, cuentaivaid)
select r.tipo, r.cuenta, r.descripcion, r.cargo, r.poramortizacion, r.apertura, 1000, r.hasta, r.porcentaje,
       r.monto, r.iva, '2-02-02-00-00-00-00'
from (values ('ORD', '4-02-00-00-00-00-00', 'Comision por apertura', 0, 0, 1, 100000, 1.5, 0, 1),
             ('VIV', '2-02-03-00-00-00-00', 'Seguro de vida', 1, 1, 0, 150000, 0, 35, 0))
  as r (tipo, cuenta, descripcion, cargo, poramortizacion, apertura, hasta, porcentaje, monto, iva)
where not exists (select 1 from cargoprestamo c
                   where c.tipoprestamoid = r.tipo::bpchar and c.descripcioncargo = r.descripcion);

-- The housing loans stored before the rule carry its insurance too.
update amortizaciones a set seguro = 35
  from prestamos p
 where p.prestamoid = a.prestamoid and p.tipoprestamoid = 'VIV' and a.seguro = 0;
