-- Demo account ranges: the cash and banks, the loan portfolio (current and
-- past due), and the liquidity left once the savings deposits are covered
-- at 20 %. Loading it again changes nothing.

insert into rango (rangoid, nombrerango)
values (1, 'Disponibilidades'), (2, 'Cartera de crédito'), (3, 'Liquidez sobre ahorro')
on conflict do nothing;

insert into subrango (subrangoid, rangoid, rangoinicial, rangofinal, operacion, factor)
values (1, 1, '1-01-00-00-00-00-00', '1-01-00-00-00-00-00', 0, 1),
       (2, 2, '1-03-00-00-00-00-00', '1-04-99-99-99-99-99', 0, 1),
       (3, 3, '1-01-00-00-00-00-00', '1-01-00-00-00-00-00', 0, 1),
       (4, 3, '2-01-01-00-00-00-00', '2-01-01-00-00-00-00', 1, 0.2)
on conflict do nothing;

select setval(pg_get_serial_sequence('rango', 'rangoid'), (select max(rangoid) from rango));
select setval(pg_get_serial_sequence('subrango', 'subrangoid'), (select max(subrangoid) from subrango));
