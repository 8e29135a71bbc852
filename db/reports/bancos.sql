-- The statement of one of the cooperative's bank accounts between two
-- dates. Rule: a movement counts while its voucher stands (not cancelled),
-- dated on its pending date or, without one, its voucher's date, for the
-- debit less the credit of its bank line, as the account's current balance
-- counts it. First row (idorden 0): the opening balance = the account's
-- initial balance plus every movement dated before the first day; then one
-- row per movement of the range in date order (idorden 1): kind, reference,
-- payee, debit, credit, series and number, a "P" mark for a post-dated
-- cheque, the voucher's and the line's concepts and the reconciliation
-- mark. An empty first day opens at the initial balance; an empty last day
-- leaves the range open. An account that does not exist is refused.
create or replace function edobanco(p_no_cuenta text, p_fechainicial text, p_fechafinal text)
returns table (fecha text, movimiento varchar, referenciamovi varchar, beneficiario varchar, debe numeric,
               haber numeric, saldo numeric, tipopoliza varchar, numero bigint, marca text,
               conceptopoliza varchar, polizaid bigint, conceptolinea varchar, movibancoid bigint,
               conciliado char(1), idorden integer)
language plpgsql stable as $$
#variable_conflict use_column
declare
  inicio constant date := coalesce(textoafecha(p_fechainicial), '-infinity'::date);
  fin constant date := coalesce(textoafecha(p_fechafinal), 'infinity'::date);
begin
  if not exists (select 1 from banco b where b.no_cuenta = coalesce(p_no_cuenta, '')::char(15)) then
    raise exception 'No existe la cuenta de banco "%"', coalesce(p_no_cuenta, '');
  end if;
  return query
    with movimientos as materialized (
      select coalesce(m.fecha_pen, p.fecha) as dia, t.descritipomovibanco, m.referenciamovi, m.beneficiario,
             coalesce(l.debe, 0) as debe, coalesce(l.haber, 0) as haber, m.serie, m.consecutivo,
             case when m.postfechado = 'S' then 'P' else '' end as marca, p.concepto_poliza, p.polizaid,
             l.descripcion, m.movibancoid, m.conciliado
        from movibanco m
        join polizas p on p.polizaid = m.polizaid and not p.cancelada
        join tipomovibanco t on t.tipomovibancoid = m.tipomovibancoid
        left join movipolizas l on l.referencia_pol = m.polizaid and l.nummovimiento = m.movipolizaid
       where m.no_cuenta = p_no_cuenta::char(15))
    select to_char(x.dia, 'YYYY-MM-DD'), x.descritipomovibanco, x.referenciamovi, x.beneficiario, x.debe,
           x.haber, x.saldo, x.serie, x.consecutivo, x.marca, x.concepto_poliza, x.polizaid, x.descripcion,
           x.movibancoid, x.conciliado, x.idorden
      from (
        select 0 as idorden, null::date as dia, ''::varchar as descritipomovibanco, ''::varchar as referenciamovi,
               ''::varchar as beneficiario, 0::numeric as debe, 0::numeric as haber,
               b.saldo_inicial + coalesce((select sum(v.debe - v.haber) from movimientos v where v.dia < inicio), 0)
                 as saldo,
               ''::varchar as serie, 0::bigint as consecutivo, ''::text as marca, ''::varchar as concepto_poliza,
               null::bigint as polizaid, ''::varchar as descripcion, null::bigint as movibancoid,
               ''::char(1) as conciliado
          from banco b where b.no_cuenta = p_no_cuenta::char(15)
        union all
        select 1, v.dia, v.descritipomovibanco, v.referenciamovi, v.beneficiario, v.debe, v.haber, 0, v.serie,
               v.consecutivo, v.marca, v.concepto_poliza, v.polizaid, v.descripcion, v.movibancoid, v.conciliado
          from movimientos v
         where v.dia between inicio and fin) x
     order by x.idorden, x.dia, x.serie, x.consecutivo, x.movibancoid;
end;
$$;
