-- Rule: the voucher lines of a cash movement of the type given, in the
-- order they are written: cash debited with a deposit (credited with a
-- withdrawal) under the movement's concept; the commission and its VAT
-- credited to the type's accounts; the deposit less those charges
-- credited to the type's deposit account, or the withdrawal with them
-- debited to its withdrawal account; a type kept in memorandum accounts
-- also records the cash amount there. The counter's receipt posts each of
-- its movements with these lines and the import posts a file's movements
-- with them as one set, so both write the same voucher. SQL, so a set
-- reading it has it inlined.
create or replace function asientomovimiento(p_t tipomovimiento, p_cuentacaja text, p_debe numeric,
                                             p_haber numeric, p_comisiones numeric, p_ivacomisiones numeric,
                                             p_concepto text)
returns table (orden integer, cuentaid text, debe numeric, haber numeric, descripcion text)
language sql immutable as $$
  select a.orden, a.cuentaid, a.debe, a.haber, a.descripcion
    from (select p_debe > 0 as deposito) d
   cross join lateral (values
     (1, p_cuentacaja, case when d.deposito then p_debe else 0 end, case when d.deposito then 0 else p_haber end,
      coalesce(nullif(p_concepto, ''), 'CAJERO Pol. Aut. de caja'), true),
     (2, (p_t).cuentacomision, 0, p_comisiones, 'Poliza Aut.comision', p_comisiones > 0),
     (3, (p_t).cuentaivacomision, 0, p_ivacomisiones, 'Poliza Aut.IVA comision', p_ivacomisiones > 0),
     (4, case when d.deposito then (p_t).cuentadeposito else (p_t).cuentaretiro end,
      case when d.deposito then 0 else p_haber + p_comisiones + p_ivacomisiones end,
      case when d.deposito then p_debe - p_comisiones - p_ivacomisiones else 0 end, 'Poliza Aut. de caja', true),
     (5, (p_t).cuentaordendeudor, p_debe + p_haber, 0, 'Poliza Aut. de caja', (p_t).cuentaorden = 'S'),
     (6, (p_t).cuentaordenacredor, 0, p_debe + p_haber, 'Poliza Aut. de caja', (p_t).cuentaorden = 'S'))
     as a(orden, cuentaid, debe, haber, descripcion, lleva)
   where a.lleva;
$$;
