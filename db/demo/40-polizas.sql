-- A few journal vouchers of the current month on the demo chart, so the
-- voucher search and the trial balance have something to show: expenses
-- paid from the petty cash and its refill, and a cancelled expense. None
-- touches an account a sub-ledger keeps (a till, a bank, the portfolio,
-- the savings), which only their own windows post to. Posted through the voucher functions,
-- as the programs post them; the server logs each under the role that loads
-- the demo. Loading it again changes nothing.
do $$
declare
  hoy date := current_date;
  v record;
  id bigint;
  n record;
begin
  if exists (select 1 from polizas) then
    return;
  end if;
  for v in select * from (values
      (1, 'GE', 'Reposicion del fondo fijo', '1-01-01-03-00-00-00', '1-06-02-00-00-00-00', 20000.00, false),
      (2, 'GE', 'Pago de energia electrica', '5-03-04-00-00-00-00', '1-01-01-03-00-00-00', 2500.00, false),
      (3, 'GE', 'Compra de papeleria', '5-03-03-00-00-00-00', '1-01-01-03-00-00-00', 1180.45, false),
      (4, 'GE', 'Pago de energia electrica', '5-03-04-00-00-00-00', '1-01-01-03-00-00-00', 300.00, true))
    as p (orden, serie, concepto, cargo, abono, importe, cancelar) order by orden
  loop
    select * into n from rconspoliza(extract(year from hoy)::int, extract(month from hoy)::int, 'D', v.serie, 'A');
    id := spipoliza(n.referencia, v.serie, 'A', n.numero_poliza, extract(year from hoy)::int,
                    extract(month from hoy)::int, '', hoy::text, 'D', '', '', v.concepto, hoy::text);
    perform spimovipoliza(id, v.cargo, 'DEMO', '', v.importe, 0, '', '', 'Demo');
    perform spimovipoliza(id, v.abono, 'DEMO', '', 0, v.importe, '', '', 'Demo');
    if v.cancelar then
      perform cancelapoliza(id);
    end if;
  end loop;
end;
$$;
