-- The texts the programs print for a movement through the spooler: the
-- cheque, the cheque with its voucher, and the cash ticket. The amount is
-- the bank line's; amounts in words go through cletra.

create or replace function importemovibanco(p_movibancoid bigint) returns numeric
language sql stable as $$
  select coalesce((select l.debe + l.haber
                     from movibanco m
                     join movipolizas l on l.referencia_pol = m.polizaid and l.nummovimiento = m.movipolizaid
                    where m.movibancoid = p_movibancoid), 0);
$$;

create or replace function formatocheque(p_movibancoid bigint) returns text
language sql stable as $$
  select format(E'%s\n%s   CUENTA %s   %s\n\nPAGUESE A: %-60s $ %s\n\n(%s)\n\n%s\n',
                rtrim(b.banco), m.referenciamovi, rtrim(m.no_cuenta), to_char(m.fecha_pen, 'DD/MM/YYYY'),
                m.beneficiario,
                importetexto(importemovibanco(m.movibancoid)),
                cletra(importemovibanco(m.movibancoid)), m.concepto)
    from movibanco m join banco b on b.no_cuenta = m.no_cuenta
   where m.movibancoid = p_movibancoid;
$$;

-- The cheque over the voucher that books it.
create or replace function formatocheque2(p_movibancoid bigint) returns text
language sql stable as $$
  select formatocheque(m.movibancoid) || E'\n' || coalesce(formatopoliza(m.polizaid), '')
    from movibanco m where m.movibancoid = p_movibancoid;
$$;

-- Rule: for a loan's disbursement the ticket also shows the loan and its
-- instalment (amount over instalments; none when it has no instalments).
create or replace function formatovale(p_movibancoid bigint) returns text
language sql stable as $$
  select format(E'%s\nVALE DE CAJA   %s-%s   %s\n\nRECIBI DE: %s\nLA CANTIDAD DE $ %s\n(%s)\n\nCONCEPTO: %s\n%s\n\n\n%s\n%s\n',
                (select nombrecaja from empresa limit 1), m.serie, lpad(m.consecutivo::text, 6, '0'),
                to_char(m.fecha_pen, 'DD/MM/YYYY'), (select nombrecaja from empresa limit 1),
                importetexto(importemovibanco(m.movibancoid)),
                cletra(importemovibanco(m.movibancoid)), m.concepto,
                case when pr.prestamoid is null then ''
                     else format('PRESTAMO %s   %s PAGOS DE $ %s', pr.referenciaprestamo, pr.numero_de_amor,
                                 coalesce(to_char(round(pr.montoprestamo / nullif(pr.numero_de_amor, 0), 2),
                                                  'FM999,999,999,990.00'), '-'))
                end,
                '________________________________', m.beneficiario)
    from movibanco m left join prestamos pr on pr.prestamoid = m.prestamoid
   where m.movibancoid = p_movibancoid;
$$;
