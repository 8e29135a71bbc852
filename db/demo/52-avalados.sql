-- A guarantor for the demo's loans: the branch's second member guarantees
-- the first member's loan and the fourth the second's, so the loan window's
-- "Avalados" tab has something to show. The PROCAMPO figures the loan
-- window's programme tab starts from. Loading it again changes nothing.
insert into avales (prestamoid, socioid, sujetoid, porcentajeavala, relacionconsocio, noaval, clavesociointaval)
select p.prestamoid, g.socioid, g.sujetoid, 100, 'Vecino', 1, g.clavesocioint
  from (select so.socioid, row_number() over (order by so.socioid) as n from socio so) d
  join prestamos p on p.socioid = d.socioid
  join (select so.socioid, so.sujetoid, so.clavesocioint, row_number() over (order by so.socioid) as n
          from socio so) g on g.n = case d.n when 1 then 2 when 2 then 4 end
 where d.n in (1, 2)
   and not exists (select 1 from avales a where a.prestamoid = p.prestamoid);

insert into parametrosprocampo (creditoxhec, porcentajecomxhecta, porcentajecomxch, porcentajecomasesor)
select 1000, 2, 1, 3
 where not exists (select 1 from parametrosprocampo);
