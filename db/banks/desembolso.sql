-- What the bank movement window withholds when it pays a loan out.

-- Rule: the loans paid out together with a group loan are the loans of the
-- same type granted the same day to the members of the borrower's lending
-- group (the group of their membership application); a borrower outside
-- any group is paid alone. In loan id order.
create or replace function verificaprestamosgrupal(p_prestamoid bigint)
returns table (prestamoid bigint, referenciaprestamo varchar, monto numeric)
language sql stable as $$
  with base as (
    select p.prestamoid, p.tipoprestamoid, p.fecha_otorga,
           (select max(btrim(s.grupo)) from solicitudingreso s where s.socioid = p.socioid) as grupo
      from prestamos p where p.prestamoid = p_prestamoid)
  select p.prestamoid, p.referenciaprestamo, p.montoprestamo
    from prestamos p, base b
   where p.prestamoid = b.prestamoid
      or (coalesce(b.grupo, '') <> '' and p.tipoprestamoid = b.tipoprestamoid and p.fecha_otorga = b.fecha_otorga
          and exists (select 1 from solicitudingreso s where s.socioid = p.socioid and btrim(s.grupo) = b.grupo))
   order by p.prestamoid;
$$;

-- Rule: the opening commission of a group loan (p_momento 0, the only
-- moment a group pays it) is the sum over its loans of the amount times
-- the loan's commission percentage, each rounded to cents; its VAT is the
-- commission times the company's rate, rounded, when the type bears VAT.
create or replace function verificacomisionprestamogrupal(p_prestamoid bigint, p_momento integer)
returns table (comision numeric, ivacomision numeric)
language sql stable as $$
  with c as (
    select coalesce(sum(round(p.montoprestamo * p.comision / 100, 2)), 0) as comision,
           bool_or(t.aplicaivaprestamo = 'S') as conIva
      from verificaprestamosgrupal(p_prestamoid) g
      join prestamos p on p.prestamoid = g.prestamoid
      join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid)
  select c.comision,
         case when c.conIva then round(c.comision * coalesce((select iva from empresa limit 1), 0), 2) else 0 end
    from c;
$$;

-- Rule: with the company's opening commission on (comisionacreditos 1), a
-- loan paid out by the bank withholds its amount times the company's
-- percentage (a fraction), rounded to cents half away from zero; its VAT is
-- the commission times the company's rate, rounded, when the type bears
-- VAT, as for a group loan.
create or replace function comisionaperturaempresa(p_prestamoid bigint)
returns table (comision numeric, ivacomision numeric)
language sql stable as $$
  with c as (
    select round(p.montoprestamo * e.porcentajecomision, 2) as comision, t.aplicaivaprestamo = 'S' as conIva
      from prestamos p
      join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid
      cross join empresa e
     where p.prestamoid = p_prestamoid and e.empresaid = 1)
  select c.comision, case when c.conIva then round(c.comision * ivaempresa(), 2) else 0 end
    from c;
$$;

-- Rule: the opening insurance is what the loan type's "Por Apertura"
-- insurance rules charge (cargodeprestamo) less what the loan has paid of
-- it; its VAT is the company's rate when an insurance rule of the type
-- applies it. Withheld when the loan is paid out.
create or replace function verificaseguroapertura(p_prestamoid bigint)
returns table (seguro numeric, ivaseguro numeric)
language sql stable as $$
  select d.monto, case when aplicaivacargo(p_prestamoid, 1) then round(d.monto * ivaempresa(), 2) else 0.00 end
    from (select coalesce((select greatest(cargodeprestamo(p.prestamoid, 1, true) - p.seguroaperturapagado, 0)
                             from prestamos p where p.prestamoid = p_prestamoid), 0.00) as monto) d;
$$;

-- The accounts of the opening insurance and of its VAT: the opening
-- insurance rule's; empty when the type has none.
create or replace function cuentasseguroapertura(p_prestamoid bigint)
returns table (cuentaseguro text, cuentaivaseguro text)
language sql stable as $$
  select coalesce((select c.cuenta from cuentascargo(p_prestamoid, 1, true) c), '')::text,
         coalesce((select c.cuentaiva from cuentascargo(p_prestamoid, 1, true) c), '')::text;
$$;
