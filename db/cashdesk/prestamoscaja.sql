-- What the cash desk applies to loans and credit lines when it posts a
-- receipt.

-- Capital, interest or arrears applied outside a receipt lowered a loan with
-- no money: only the receipt's posting applies them.
drop function if exists spcapitaladelantado(bigint, numeric);
drop function if exists spabonointeres(bigint, numeric, numeric);

-- Rule: the interest and arrears of a payment, in the payment order:
-- arrears of the instalments due, oldest first, then their ordinary
-- interest, oldest first. The amounts are without VAT (the receipt carries
-- the VAT on a line of its own). More than is owed is refused; 0 and 0
-- changes nothing but the last payment date. Answers the new balance.
create or replace function abonainteres(p_prestamoid bigint, p_interes numeric, p_moratorio numeric, p_fecha date)
returns numeric
language plpgsql as $$
declare
  p prestamos;
  c record;
  resto numeric;
  paga numeric;
begin
  perform exigemonto(p_interes, 'El interes del abono es incorrecto');
  perform exigemonto(p_moratorio, 'El interes moratorio del abono es incorrecto');
  p := prestamoaabonar(p_prestamoid, p_fecha);
  for fase in 1 .. 2 loop
    resto := round(case fase when 1 then p_moratorio else p_interes end, 2);
    for c in select * from cuotasadeudadas(p_prestamoid, p_fecha) where vencida loop
      exit when resto <= 0;
      paga := least(resto, case fase when 1 then c.moratorio else c.interes end);
      update amortizaciones set moratoriopagado = moratoriopagado + case fase when 1 then paga else 0 end,
             interespagado = interespagado + case fase when 2 then paga else 0 end, ultimoabono = p_fecha
       where amortizacionid = c.amortizacionid and paga > 0;
      resto := resto - paga;
    end loop;
    if resto > 0 then
      raise exception 'El % del abono excede lo que adeuda el prestamo %',
        case fase when 1 then 'interes moratorio' else 'interes' end, p.referenciaprestamo;
    end if;
  end loop;
  return cierraabono(p_prestamoid, p_fecha);
end;
$$;

-- What has been debited to the loan's asset account for it so far (its
-- disbursements, by bank or cash), in vouchers that stand: not cancelled,
-- not reversed with a cancelled receipt, not reversing one. No row for a
-- reference that names no loan.
create or replace function sumaactivoprestamo(p_referencia text) returns table (suma numeric)
language sql stable as $$
  select coalesce((select sum(m.debe)
                     from movipolizas m join polizas z on z.polizaid = m.referencia_pol
                    where m.prestamoid = p.prestamoid and m.cuentaid = t.cuentaactivo and not z.cancelada
                      and not exists (select 1 from polizareversa r where z.polizaid in (r.polizaid, r.reversaid))),
                  0)
    from prestamos p join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid
   where p.referenciaprestamo = p_referencia;
$$;

-- A credit line by its reference: its id and loan type. No row when none.
create or replace function buscalineaid(p_referencia text) returns table (lineaid bigint, tipolineaid text)
language sql stable as $$
  select l.lineacreditoid, l.tipoprestamoid::text from lineacredito l where l.referencialinea = p_referencia;
$$;

-- Rule: no credit-line product of this system charges a commission or an
-- opening insurance on a withdrawal, so a line that exists owes zeros (and
-- its insurance has no accounts); one that doesn't exist answers no row.
create or replace function verificacomisionlinea(p_lineaid bigint, p_monto numeric, p_momento integer)
returns table (comision numeric, ivacomision numeric)
language sql stable as $$
  select 0::numeric, 0::numeric from lineacredito where lineacreditoid = p_lineaid;
$$;

create or replace function verificaseguroaperturalinea(p_lineaid bigint)
returns table (seguro numeric, ivaseguro numeric)
language sql stable as $$
  select 0::numeric, 0::numeric from lineacredito where lineacreditoid = p_lineaid;
$$;

create or replace function cuentasseguroaperturalinea(p_lineaid bigint)
returns table (cuentaseguro text, cuentaivaseguro text)
language sql stable as $$
  select ''::text, ''::text from lineacredito where lineacreditoid = p_lineaid;
$$;
