-- The PROCAMPO reports: loans granted and pay-offs received in a range of
-- dates. Dates come as typed (the shared conversion refuses a malformed
-- one); an empty date does not limit the range.

-- The borrower's name as the reports print it: name and surnames.
create or replace function nombreprocampo(p_sujetoid bigint) returns text
language sql stable as $$
  select coalesce((select btrim(concat_ws(' ', nullif(btrim(s.nombre), ''), nullif(btrim(s.paterno), ''),
                                          nullif(btrim(s.materno), '')))
                     from sujeto s where s.sujetoid = p_sujetoid), '');
$$;

-- Loans granted between the two dates inclusive: status -1 or 0 every
-- loan, 1 the paid ones (balance 0.00), 2 those still owing; any other is
-- refused. One row per loan by grant date and reference: reference,
-- borrower, grant date, amount, balance, the loan type's description and
-- key. The last row is always the totals row: "TOTALES", the number of
-- loans listed in the name column, and the sums of amount and balance
-- (0.00 when none).
create or replace function presprocampo(p_desde text, p_hasta text, p_estatus integer)
returns table (referenciaprestamo text, nombre text, fecha_otorga date, montoprestamo numeric,
               saldoprestamo numeric, desctipoprestamo text, tipoprestamoid text)
language plpgsql stable as $$
#variable_conflict use_column
declare
  desde constant date := coalesce(textoafecha(p_desde), '-infinity'::date);
  hasta constant date := coalesce(textoafecha(p_hasta), 'infinity'::date);
begin
  if p_estatus is null or p_estatus not between -1 and 2 then
    raise exception 'Estatus de prestamo no valido: %', coalesce(p_estatus::text, 'ninguno');
  end if;
  return query
    with listados as (
      select p.referenciaprestamo::text as referencia, nombreprocampo(p.sujetoid) as nombre, p.fecha_otorga as otorga,
             p.montoprestamo as monto, p.saldoprestamo as saldo, coalesce(t.desctipoprestamo, '')::text as tipo,
             p.tipoprestamoid::text as clave
        from procampo p
        left join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid
       where p.fecha_otorga between desde and hasta
         and (p_estatus in (-1, 0) or (p_estatus = 1 and p.saldoprestamo = 0)
              or (p_estatus = 2 and p.saldoprestamo > 0))
    )
    select f.referencia, f.nombre, f.otorga, f.monto, f.saldo, f.tipo, f.clave
      from (select 0 as orden, l.* from listados l
            union all
            select 1, 'TOTALES', count(*)::text, null, coalesce(sum(l.monto), 0.00), coalesce(sum(l.saldo), 0.00), '', ''
              from listados l) f
     order by f.orden, f.otorga, f.referencia collate "C";
end;
$$;

-- Pay-offs dated between the two dates inclusive, as pagoprocampo records
-- them: the loan's reference, the borrower, the total paid (balance,
-- arrears and VAT) and the payment date; by date, then reference.
create or replace function rptpagosprocampo(p_desde text, p_hasta text)
returns table (referenciaprestamo text, nombre text, monto numeric, fechapago date)
language sql stable as $$
  select p.referenciaprestamo::text, nombreprocampo(p.sujetoid), g.total, g.fechapago
    from pagosprocampo g
    join procampo p on p.procampoid = g.procampoid
   where g.fechapago between coalesce(textoafecha(p_desde), '-infinity'::date)
                         and coalesce(textoafecha(p_hasta), 'infinity'::date)
   order by g.fechapago, p.referenciaprestamo collate "C", g.pagoprocampoid;
$$;
