-- The credit committee of the demo, by amount: up to 30,000.00 three members
-- decide, above it the whole committee of five. Loading it again changes
-- nothing.
insert into comite (sucursal, montodesde, montohasta, numero, titulo, nombre)
values ('', 0, 30000, 1, 'Presidente', 'Jose Luis Ramirez Ortega'),
       ('', 0, 30000, 2, 'Oficial de Credito', 'Maria Elena Santos Vera'),
       ('', 0, 30000, 3, 'Secretario', 'Roberto Nava Cruz'),
       ('', 30000.01, 99999999, 1, 'Presidente', 'Jose Luis Ramirez Ortega'),
       ('', 30000.01, 99999999, 2, 'Vicepresidente', 'Ana Lucia Morales Pena'),
       ('', 30000.01, 99999999, 3, 'Oficial de Credito', 'Maria Elena Santos Vera'),
       ('', 30000.01, 99999999, 4, 'Analista de Credito', 'Carlos Ibarra Luna'),
       ('', 30000.01, 99999999, 5, 'Secretario', 'Roberto Nava Cruz')
on conflict do nothing;
