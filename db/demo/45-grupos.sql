-- Lending groups the membership application offers.
insert into grupo (grupoid, grupo) values
  (1, 'Sin grupo'),
  (2, 'Mujeres del Centro'),
  (3, 'Productores Tlaquepaque')
on conflict do nothing;
select setval(pg_get_serial_sequence('grupo', 'grupoid'), max(grupoid)) from grupo;

-- The roles a member can hold in a group; 3, the plain member, is the one a
-- new member takes until another is chosen.
insert into cargogrupo (cargogrupoid, descripcion) values
  (1, 'Presidenta'),
  (2, 'Tesorera'),
  (3, 'Integrante'),
  (4, 'Secretaria'),
  (5, 'Vocal')
on conflict do nothing;
select setval(pg_get_serial_sequence('cargogrupo', 'cargogrupoid'), max(cargogrupoid)) from cargogrupo;

-- The branch's first three members form "Mujeres del Centro".
insert into integrantesgrupo (socioid, grupoid, cargoid)
select s.socioid, 2, s.n
from (select socioid, row_number() over (order by socioid) as n from socio) s
where s.n <= 3
on conflict do nothing;
