-- Rule: the voucher lines of a cash movement of the type given, in the
-- order they are written. The first is the cash line of the member's own
-- movement under the movement's concept: on a type that keeps a balance it
-- is what the account gains (the deposit less the commission and its VAT)
-- or loses (the withdrawal with them), and a second cash line takes the
-- commission and its VAT in, so the member's balance moves as the ledger
-- does; on any other type it is the whole cash. Then the commission and
-- its VAT credited to the type's accounts, the account's gain credited to
-- the type's deposit account or its loss debited to its withdrawal
-- account; a type kept in memorandum accounts also records the cash amount
-- there. The counter's receipt posts each of its movements with these
-- lines and the import posts a file's movements with them as one set, so
-- both write the same voucher. SQL, so a set reading it has it inlined.
create or replace function asientomovimiento(p_t tipomovimiento, p_cuentacaja text, p_debe numeric,
                                             p_haber numeric, p_comisiones numeric, p_ivacomisiones numeric,
                                             p_concepto text)
returns table (orden integer, cuentaid text, debe numeric, haber numeric, descripcion text)
language sql immutable as $$
  select a.orden, a.cuentaid, a.debe, a.haber, a.descripcion
    from (select p_debe > 0 as deposito, p_comisiones + p_ivacomisiones as cargos,
                 (p_t).aplicasaldo = 'S' and p_comisiones + p_ivacomisiones > 0 as aparte) d
   cross join lateral (values
     (1, p_cuentacaja, case when d.deposito then p_debe - case when d.aparte then d.cargos else 0 end else 0 end,
      case when d.deposito then 0 else p_haber + case when d.aparte then d.cargos else 0 end end,
      coalesce(nullif(p_concepto, ''), 'CAJERO Pol. Aut. de caja'), true),
     (2, p_cuentacaja, d.cargos, 0, 'Poliza Aut.comision', d.aparte),
     (3, (p_t).cuentacomision, 0, p_comisiones, 'Poliza Aut.comision', p_comisiones > 0),
     (4, (p_t).cuentaivacomision, 0, p_ivacomisiones, 'Poliza Aut.IVA comision', p_ivacomisiones > 0),
     (5, case when d.deposito then (p_t).cuentadeposito else (p_t).cuentaretiro end,
      case when d.deposito then 0 else p_haber + d.cargos end,
      case when d.deposito then p_debe - d.cargos else 0 end, 'Poliza Aut. de caja', true),
     (6, (p_t).cuentaordendeudor, p_debe + p_haber, 0, 'Poliza Aut. de caja', (p_t).cuentaorden = 'S'),
     (7, (p_t).cuentaordenacredor, 0, p_debe + p_haber, 'Poliza Aut. de caja', (p_t).cuentaorden = 'S'))
     as a(orden, cuentaid, debe, haber, descripcion, lleva)
   where a.lleva;
$$;

-- Rule: a cash movement's commission is its type's (verificacomisionmovimiento)
-- on the amount that reaches the account, as the counter charges it: a
-- withdrawal pays the type's fixed commission alone; a deposit's cash is
-- that amount A with its commission and VAT on top, A + C(A) + VAT(C(A)),
-- and cash that no amount gives is refused. Answers the commission and its
-- VAT. A type that charges none (nor one the catalog lacks) owes none on
-- any amount in cents, without the search.
create or replace function comisioncaja(p_tipo text, p_debe numeric, out comision numeric, out ivacomision numeric)
language plpgsql stable as $$
begin
  if round(coalesce(p_debe, 0), 2) = coalesce(p_debe, 0)
     and not exists (select 1 from tipomovimiento t
                      where t.tipomovimientoid = p_tipo::bpchar
                        and (coalesce(t.comision, 0) <> 0 or coalesce(t.porcomision, 0) <> 0)) then
    comision := 0.00;
    ivacomision := 0.00;
    return;
  end if;
  if coalesce(p_debe, 0) <= 0 then
    select c.comision, c.ivacomision into comision, ivacomision from verificacomisionmovimiento(p_tipo, 0) c;
    return;
  end if;
  -- The estimate is close to the cash over one plus the rate; the rounding
  -- of the commission and of its VAT leaves it a few cents off at most.
  -- The type is read by the same statement.
  select c.comision, c.ivacomision into comision, ivacomision
    from (select round((p_debe - coalesce(t.comision, 0) * (1 + coalesce(t.porivacomision, 0) / 100))
                       / (1 + coalesce(t.porcomision, 0) / 100 * (1 + coalesce(t.porivacomision, 0) / 100)), 2)
                   as estimado
            from (select) uno left join tipomovimiento t on t.tipomovimientoid = p_tipo::bpchar) e
   cross join generate_series(-3, 3) k
   cross join lateral verificacomisionmovimiento(p_tipo, e.estimado + k / 100.0) c
   where e.estimado + k / 100.0 + c.comision + c.ivacomision = p_debe
   order by k
   limit 1;
  if not found then
    raise exception 'El deposito de % en % no es un importe con su comision', to_char(p_debe, 'FM999,999,990.00'),
      rtrim(p_tipo);
  end if;
end;
$$;

-- Rule: what a cash line may do with its movement type, or why not: a
-- deposit into a type that accepts deposits, a withdrawal from one that
-- accepts withdrawals, and cash paid out of a type that keeps no balance
-- only by that type's own operation (a loan's disbursement "RM", a credit
-- line's withdrawal "L0", a term contract's interest "IA" naming its
-- contract). The counter's receipt and the import refuse a line with this
-- text. SQL, so a set reading it has it inlined.
drop function if exists faltatipomovimiento(tipomovimiento, numeric, numeric);
create or replace function faltatipomovimiento(p_t tipomovimiento, p_debe numeric, p_haber numeric,
                                               p_contratoid bigint default null) returns text
language sql stable as $$
  select case
           when p_debe > 0 and (p_t).aceptadeposito <> 'S' then
             format('El tipo de movimiento %s no acepta depositos', rtrim((p_t).tipomovimientoid))
           when p_haber > 0 and (p_t).aceptaretiro <> 'S' then
             format('El tipo de movimiento %s no acepta retiros', rtrim((p_t).tipomovimientoid))
           when p_haber > 0 and (p_t).aplicasaldo <> 'S' and (p_t).tipomovimientoid not in ('RM', 'L0')
                and not ((p_t).tipomovimientoid = 'IA' and p_contratoid is not null) then
             format('El tipo de movimiento %s no lleva saldo: solo su propia operacion paga efectivo',
                    rtrim((p_t).tipomovimientoid))
         end;
$$;
