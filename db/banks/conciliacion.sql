-- Reconciliation against the bank's statement. Rule: the figures come from
-- the reconciled movements only (mark "S") whose voucher stands: the
-- opening balance is the account's initial balance plus the reconciled
-- movements dated before the range, the deposits and withdrawals the
-- reconciled bank-line debits and credits inside it. Dates arrive as typed
-- (day first).

create or replace function conciliabanco(p_no_cuenta text, p_desde text, p_hasta text)
returns table (fecha text, movimiento varchar, referencia varchar, beneficiario varchar, debe numeric,
               haber numeric, conciliado char(1), movibancoid bigint, consecutivo text)
language sql stable as $$
  select to_char(m.fecha_pen, 'YYYY-MM-DD'), t.descritipomovibanco, m.referenciamovi, m.beneficiario,
         coalesce(l.debe, 0), coalesce(l.haber, 0), m.conciliado, m.movibancoid,
         m.serie || '-' || m.consecutivo
    from movibanco m
    join polizas p on p.polizaid = m.polizaid and not p.cancelada
    join tipomovibanco t on t.tipomovibancoid = m.tipomovibancoid
    left join movipolizas l on l.referencia_pol = m.polizaid and l.nummovimiento = m.movipolizaid
   where m.no_cuenta = p_no_cuenta::char(15)
     and m.fecha_pen between textoafecha(p_desde) and textoafecha(p_hasta)
   order by m.fecha_pen, m.consecutivo, m.movibancoid;
$$;

create or replace function saldosconciliabanco(p_no_cuenta text, p_desde text, p_hasta text)
returns table (saldoinicial numeric, deposito numeric, retiro numeric)
language sql stable as $$
  with conciliados as (
    select m.fecha_pen, coalesce(l.debe, 0) as debe, coalesce(l.haber, 0) as haber
      from movibanco m
      join polizas p on p.polizaid = m.polizaid and not p.cancelada
      left join movipolizas l on l.referencia_pol = m.polizaid and l.nummovimiento = m.movipolizaid
     where m.no_cuenta = p_no_cuenta::char(15) and m.conciliado = 'S')
  select b.saldo_inicial + coalesce((select sum(debe - haber) from conciliados
                                      where fecha_pen < textoafecha(p_desde)), 0),
         coalesce((select sum(debe) from conciliados
                    where fecha_pen between textoafecha(p_desde) and textoafecha(p_hasta)), 0),
         coalesce((select sum(haber) from conciliados
                    where fecha_pen between textoafecha(p_desde) and textoafecha(p_hasta)), 0)
    from banco b where b.no_cuenta = p_no_cuenta::char(15);
$$;

create or replace function spuconciliabanco(p_conciliado text, p_movibancoid bigint) returns void
language plpgsql as $$
begin
  perform exigemodulo('0422');
  if coalesce(p_conciliado, '') not in ('S', 'N') then
    raise exception 'La marca de conciliacion debe ser S o N';
  end if;
  update movibanco set conciliado = p_conciliado where movibancoid = p_movibancoid;
  perform exigefila(found, 'el movimiento bancario', p_movibancoid::text);
end;
$$;
