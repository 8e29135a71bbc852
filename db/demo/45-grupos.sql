-- Lending groups the membership application offers.
insert into grupo (grupoid, grupo) values
  (1, 'Sin grupo'),
  (2, 'Mujeres del Centro'),
  (3, 'Productores Tlaquepaque')
on conflict do nothing;
select setval(pg_get_serial_sequence('grupo', 'grupoid'), max(grupoid)) from grupo;
