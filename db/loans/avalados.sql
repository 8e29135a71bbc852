-- What the loan window shows beside a loan: the loans its member guarantees,
-- and the PROCAMPO parameters its programme tab starts from.

-- A guarantor row names a member by the member's id or by the member's own
-- person.
create index if not exists avales_socio on avales (socioid);

-- The loans a member guarantees that still owe something, by reference:
-- the borrower's key, the reference, the borrower's name, amount, balance
-- and the days overdue today. Days overdue = days since the due date of
-- the oldest instalment not fully paid, 0 when none is due (the rule of the
-- loans' dues, cuotasadeudadas).
create or replace function spsavalados(p_socioid bigint)
returns table (clavesocioint varchar, referenciaprestamo varchar, nombre text, montoprestamo numeric,
               saldoprestamo numeric, diasatraso integer)
language sql stable as $$
  with avalados as (
    select a.prestamoid from avales a where a.socioid = p_socioid and a.prestamoid is not null
    union
    select a.prestamoid from avales a join socio g on g.sujetoid = a.sujetoid
     where g.socioid = p_socioid and a.prestamoid is not null)
  select s.clavesocioint, p.referenciaprestamo,
         btrim(concat_ws(' ', btrim(j.nombre), btrim(j.paterno), btrim(j.materno))), p.montoprestamo,
         p.saldoprestamo, coalesce(current_date - d.primera, 0)
  from avalados v
  join prestamos p on p.prestamoid = v.prestamoid
  join socio s on s.socioid = p.socioid
  join sujeto j on j.sujetoid = s.sujetoid
  cross join lateral (select min(c.fechadepago) as primera
                        from cuotasadeudadas(p.prestamoid, current_date) c where c.vencida) d
  where p.saldoprestamo > 0 and p.socioid <> p_socioid
  order by p.referenciaprestamo;
$$;

-- The PROCAMPO programme's figures: the credit per hectare and the
-- commission percentages per hectare, per cheque and of the adviser.
create table if not exists parametrosprocampo (
  creditoxhec         numeric(14,2) not null default 0 check (creditoxhec >= 0),
  porcentajecomxhecta numeric(7,4)  not null default 0 check (porcentajecomxhecta between 0 and 100),
  porcentajecomxch    numeric(7,4)  not null default 0 check (porcentajecomxch between 0 and 100),
  porcentajecomasesor numeric(7,4)  not null default 0 check (porcentajecomasesor between 0 and 100)
);

-- A PROCAMPO loan's figures at the programme's: the amount (hectares ×
-- credit per hectare) and its commissions per hectare, per cheque and of
-- the adviser, each rounded half-up once; what is handed over is the
-- amount less the commission per hectare and the adviser's (the cheque's
-- is charged apart). Without the programme's figures nothing is computed.
create or replace function cifrasprocampoprestamo(p_hectareas numeric, p_credxhec numeric,
                                                  out monto numeric, out comxhec numeric, out comxch numeric,
                                                  out comasesor numeric, out entregado numeric)
language plpgsql stable as $$
declare
  p parametrosprocampo;
begin
  select * into p from parametrosprocampo limit 1;
  if not found then
    raise exception 'No se han capturado los parametros de PROCAMPO';
  end if;
  monto := round(p_hectareas * p_credxhec, 2);
  comxhec := round(monto * p.porcentajecomxhecta / 100, 2);
  comxch := round(monto * p.porcentajecomxch / 100, 2);
  comasesor := round(monto * p.porcentajecomasesor / 100, 2);
  entregado := monto - comxhec - comasesor;
end;
$$;
