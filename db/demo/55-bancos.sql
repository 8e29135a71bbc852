-- The cooperative's two bank accounts on the demo chart, the usual kinds
-- of bank movement, and a few movements of the current month on the BBVA
-- account, each with its voucher, posted through the functions the
-- programs call: a deposit (reconciled), a cheque and a transfer. Loading
-- it again changes nothing.
insert into banco (no_cuenta, cuentaid, banco, fecha_inicio, saldo_inicial, saldo_pen, serie, nocheque) values
  ('0147852369', '1-01-02-01-00-00-00', 'BBVA', date_trunc('year', current_date), 950000, 0, 'CH', 1201),
  ('0651234987', '1-01-02-02-00-00-00', 'Banorte', date_trunc('year', current_date), 300000, 0, 'CH', 118)
on conflict do nothing;

insert into tipomovibanco (tipomovibancoid, descritipomovibanco, operacionsumaresta) values
  ('01', 'Deposito', '+'), ('02', 'Cheque', '-'), ('03', 'Transferencia enviada', '-'),
  ('04', 'Transferencia recibida', '+'), ('05', 'Comision bancaria', '-')
on conflict do nothing;

do $$
declare
  hoy date := current_date;
  v record;
  n record;
  poliza bigint;
  linea bigint;
  movimiento bigint;
begin
  if exists (select 1 from movibanco) then
    return;
  end if;
  for v in select * from (values
      (1, '01', 'I', 'DEP-0001', 'Cobro a un deudor diverso', 'Caja Solidaria Orvanta', 20000.00, 0.00,
       '1-06-02-00-00-00-00', true),
      (2, '02', 'E', 'CH-01201', 'Pago de renta del local de la sucursal', 'Inmobiliaria del Valle SA de CV',
       0.00, 8500.00, '5-03-02-00-00-00-00', false),
      (3, '03', 'E', 'SPEI-0417', 'Pago a proveedor de papeleria', 'Papeleria Oaxaca SA', 0.00, 1392.00,
       '5-03-03-00-00-00-00', false))
    as m (orden, tipo, clase, referencia, concepto, beneficiario, debe, haber, contra, conciliado) order by orden
  loop
    select * into n from rconspoliza(extract(year from hoy)::int, extract(month from hoy)::int, v.clase, 'GE', 'P');
    poliza := spipoliza(n.referencia, 'GE', 'P', n.numero_poliza, extract(year from hoy)::int,
                        extract(month from hoy)::int, '', hoy::text, v.clase, '', '', v.concepto, hoy::text);
    linea := spimovipoliza(poliza, '1-01-02-01-00-00-00', left(v.referencia, 8), '', v.debe, v.haber, '', '', 'BBVA');
    perform spimovipoliza(poliza, v.contra, left(v.referencia, 8), '', v.haber, v.debe, '', '', 'Demo');
    movimiento := spimovibanco(v.tipo, 0, '0147852369', poliza, 0, v.referencia, v.concepto,
                               v.beneficiario, 'N', hoy::text, 'N', linea, 0);
    if v.conciliado then
      perform spuconciliabanco('S', movimiento);
    end if;
  end loop;
end;
$$;
