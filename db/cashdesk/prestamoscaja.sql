-- What the cash desk applies to loans and credit lines when it posts a
-- receipt.

-- Capital, interest or arrears applied outside a receipt lowered a loan with
-- no money: only the receipt's posting applies them.
drop function if exists spcapitaladelantado(bigint, numeric);
drop function if exists spabonointeres(bigint, numeric, numeric);
-- Interest and arrears went into one pass with capital (abonapago).
drop function if exists abonainteres(bigint, numeric, numeric, date);

-- What has been debited to the loan's asset account for it so far (its
-- disbursements, by bank or cash), in vouchers that stand: not cancelled,
-- not reversed with a cancelled receipt, not reversing one. The asset is
-- that of each type the loan has had; a type change's voucher moves the
-- asset, it pays nothing out. No row for a reference that names no loan.
create or replace function sumaactivoprestamo(p_referencia text) returns table (suma numeric)
language sql stable as $$
  select coalesce((select sum(m.debe)
                     from movipolizas m join polizas z on z.polizaid = m.referencia_pol
                    where m.prestamoid = p.prestamoid and m.debe > 0 and not z.cancelada
                      and m.cuentaid in (select t.cuentaactivo from tipoprestamo t
                                          where t.tipoprestamoid = p.tipoprestamoid
                                             or t.tipoprestamoid in (select c.tipoanterior from cambiotipo c
                                                                      where c.prestamoid = p.prestamoid))
                      and not exists (select 1 from cambiotipo c where c.polizaid = z.polizaid)
                      and not exists (select 1 from polizareversa r where z.polizaid in (r.polizaid, r.reversaid))),
                  0)
    from prestamos p
   where p.referenciaprestamo = p_referencia;
$$;

-- Rule: what a loan is paid out, by the cash desk or the bank, never takes
-- its asset past its amount: the amount less what the asset already holds
-- (with a voucher of the disbursement already written, p_importe 0) must
-- cover p_importe. The loan is locked first and its asset read after the
-- wait, so of two disbursements at once the second sees the first. Answers
-- the loan.
create or replace function exigedesembolso(p_prestamoid bigint, p_importe numeric) returns prestamos
language plpgsql as $$
declare
  p prestamos;
  suma numeric;
begin
  select * into p from prestamos where prestamoid = p_prestamoid for update;
  perform exigefila(found, 'el prestamo', coalesce(p_prestamoid::text, ''));
  select s.suma into suma from sumaactivoprestamo(p.referenciaprestamo) s;
  if p.montoprestamo - suma < p_importe then
    raise exception 'La suma del activo es mayor a la cantidad del Prestamo';
  end if;
  return p;
end;
$$;

-- A credit line by its reference: its id and loan type. No row when none.
create or replace function buscalineaid(p_referencia text) returns table (lineaid bigint, tipolineaid text)
language sql stable as $$
  select l.lineacreditoid, l.tipoprestamoid::text from lineacredito l where l.referencialinea = p_referencia;
$$;

-- Rule: a credit line's opening charges are its type's opening rules
-- (apertura) of that charge (0 commission, 1 insurance) whose range holds
-- the line's limit: the percentage of the limit, or the fixed amount, each
-- rounded to cents. A rule computed by a function is for loans (it takes
-- one) and is refused here rather than skipped.
create or replace function cargodelinea(p_lineaid bigint, p_tipocargo integer) returns numeric
language plpgsql stable as $$
declare
  r record;
  total numeric := 0;
begin
  for r in select c.* from lineacredito l join cargoprestamo c on c.tipoprestamoid = l.tipoprestamoid
            where l.lineacreditoid = p_lineaid and c.tipocargo = p_tipocargo and c.apertura = 1
              and l.limitedecredito between c.rangoinicial and c.rangofinal loop
    if r.calculoporfuncion = 1 then
      raise exception 'El cargo "%" se calcula por funcion: no se aplica a una linea de credito',
        r.descripcioncargo;
    end if;
    total := total + greatest(round(case when r.porcentaje > 0
                                         then (select l.limitedecredito from lineacredito l
                                                where l.lineacreditoid = p_lineaid) * r.porcentaje / 100
                                         else r.montocargo end, 2), 0);
  end loop;
  return total;
end;
$$;

-- Rule: a line pays its opening charge once, with the withdrawals that
-- stand: what the rules charge less what its standing withdrawals already
-- paid, never below 0; VAT at the company's rate, rounded, when a rule of
-- that charge whose range holds the limit applies it (a rule for other
-- limits charges this line nothing). The amount and moment the posting
-- passes do not change it. A line that doesn't exist answers no row.
create or replace function cargopendientelinea(p_lineaid bigint, p_tipocargo integer)
returns table (cargo numeric, iva numeric)
language sql stable as $$
  select d.monto,
         case when exists (select 1 from cargoprestamo c where c.tipoprestamoid = l.tipoprestamoid
                              and c.tipocargo = p_tipocargo and c.apertura = 1 and c.aplicaiva = 1
                              and l.limitedecredito between c.rangoinicial and c.rangofinal)
              then round(d.monto * ivaempresa(), 2) else 0.00 end
    from lineacredito l,
         lateral (select greatest(cargodelinea(l.lineacreditoid, p_tipocargo)
                                  - coalesce((select sum(case p_tipocargo when 0 then x.comision else x.seguro end)
                                                from disposicionlinea x
                                               where x.lineacreditoid = l.lineacreditoid and not x.cancelada), 0),
                                  0) as monto) d
   where l.lineacreditoid = p_lineaid;
$$;

create or replace function verificacomisionlinea(p_lineaid bigint, p_monto numeric, p_momento integer)
returns table (comision numeric, ivacomision numeric)
language sql stable as $$
  select c.cargo, c.iva from cargopendientelinea(p_lineaid, 0) c;
$$;

create or replace function verificaseguroaperturalinea(p_lineaid bigint)
returns table (seguro numeric, ivaseguro numeric)
language sql stable as $$
  select c.cargo, c.iva from cargopendientelinea(p_lineaid, 1) c;
$$;

-- The accounts of a line's opening charge (0 commission, 1 insurance):
-- those of its first opening rule of that charge that applies, as the
-- charge itself comes from those rules (cargodelinea); blank when none
-- does.
drop function if exists cuentasseguroaperturalinea(bigint);
create or replace function cuentascargoaperturalinea(p_lineaid bigint, p_tipocargo integer)
returns table (cuenta text, cuentaiva text)
language sql stable as $$
  select coalesce(c.cuentaid, '')::text, coalesce(c.cuentaivaid, '')::text
    from lineacredito l
    left join lateral (select r.cuentaid, r.cuentaivaid from cargoprestamo r
                        where r.tipoprestamoid = l.tipoprestamoid and r.tipocargo = p_tipocargo and r.apertura = 1
                          and l.limitedecredito between r.rangoinicial and r.rangofinal
                        order by r.cargoprestamoid limit 1) c on true
   where l.lineacreditoid = p_lineaid;
$$;
