-- Scales the address catalog of a branch up to the size of the national
-- postal catalogue: every state, 2,500 cities and 145,000 neighbourhoods
-- (psql variables `ciudades` and `colonias` choose other sizes). Run after
-- 20-catalog.sql, in the branch schema; tops up what is missing, so running
-- it twice adds nothing.
\if :{?ciudades}
\else
  \set ciudades 2500
\endif
\if :{?colonias}
\else
  \set colonias 145000
\endif

with faltan as (
  select g from generate_series(1, :ciudades - (select count(*) from ciudadmex)) g
)
insert into ciudadmex (estadomexid, claveciudadmex, nombreciudadmex)
select e.estadomexid, lpad((g % 10000)::text, 4, '0'), 'Municipio ' || g
from faltan
join (select estadomexid, row_number() over (order by estadomexid) - 1 as n from estadomex) e
  on e.n = g % (select count(*) from estadomex);

with faltan as (
  select g from generate_series(1, :colonias - (select count(*) from colonia)) g
), ciudades as (
  select ciudadmexid, row_number() over (order by ciudadmexid) - 1 as n from ciudadmex
)
insert into colonia (ciudadmexid, nombrecolonia, cp, tipoasentamientoid)
select c.ciudadmexid, 'Colonia ' || g, 10000 + g % 89999,
       (select min(tipoasentamientoid) from tipoasentamiento)
from faltan
join ciudades c on c.n = g % (select count(*) from ciudadmex);

select (select count(*) from estadomex) as estados, (select count(*) from ciudadmex) as ciudades,
       (select count(*) from colonia) as colonias;
