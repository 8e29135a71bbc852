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
-- VAT, as for a group loan. What the loan already paid of its commission
-- (at the counter) is not withheld again.
create or replace function comisionaperturaempresa(p_prestamoid bigint)
returns table (comision numeric, ivacomision numeric)
language sql stable as $$
  with c as (
    select greatest(round(p.montoprestamo * e.porcentajecomision, 2) - p.comisionpagada, 0) as comision,
           t.aplicaivaprestamo = 'S' as conIva
      from prestamos p
      join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid
      cross join empresa e
     where p.prestamoid = p_prestamoid and e.empresaid = 1)
  select c.comision, case when c.conIva then round(c.comision * ivaempresa(), 2) else 0 end
    from c;
$$;

-- Rule: the opening insurance is what the loan type's "Por Apertura"
-- insurance rules charge less what the loan has paid of it, with its VAT
-- (verificacargoapertura). Withheld when the loan is paid out.
create or replace function verificaseguroapertura(p_prestamoid bigint)
returns table (seguro numeric, ivaseguro numeric)
language sql stable as $$
  select c.monto, c.iva from verificacargoapertura(p_prestamoid, 1) c;
$$;

-- The withheld charges' lines take their accounts from cuentascargo.
drop function if exists cuentasseguroapertura(bigint);

-- What a bank disbursement withheld of its loans' opening commission (0),
-- insurance (1) and contributions (3 and 4), so that rewriting or
-- cancelling its voucher gives the loans the charge back.
create table if not exists retencionbanco (
  movibancoid  bigint        not null references movibanco,
  prestamoid   bigint        not null references prestamos,
  tipocargo    integer       not null check (tipocargo in (0, 1, 3, 4)),
  importe      numeric(14,2) not null check (importe > 0),
  primary key (movibancoid, prestamoid, tipocargo)
);
alter table retencionbanco drop constraint if exists retencionbanco_tipocargo_check;
alter table retencionbanco add constraint retencionbanco_tipocargo_check check (tipocargo in (0, 1, 3, 4));

-- What a loan still owes of an opening charge a payout withholds: the
-- commission (0) less what it paid of it, or an insurance or contribution
-- (verificacargoapertura); net of VAT.
create or replace function adeudoretencion(p_prestamoid bigint, p_tipocargo integer) returns numeric
language sql stable as $$
  select case when p_tipocargo = 0 then (select c.comision from verificacomisionprestamo(p_prestamoid, 1, 0) c)
              else (select c.monto from verificacargoapertura(p_prestamoid, p_tipocargo) c) end;
$$;

-- Records what a loan paid (or, negative, no longer paid) of an opening
-- charge a payout withheld, under the loan's lock.
create or replace function abonaretencion(p_prestamoid bigint, p_tipocargo integer, p_importe numeric)
returns void
language plpgsql as $$
begin
  if p_tipocargo <> 0 then
    perform abonacargoapertura(p_prestamoid, p_tipocargo, p_importe);
    return;
  end if;
  update prestamos set comisionpagada = comisionpagada + round(p_importe, 2) where prestamoid = p_prestamoid;
  perform exigefila(found, 'el prestamo', p_prestamoid::text);
end;
$$;

-- Rule: a bank movement that pays loans out (its voucher debits their
-- asset) pays their opening commission (0), insurance (1) and
-- contributions (3 and 4) by what its voucher credits, for the loan, on the
-- account of that charge (cuentascomision, cuentascargo), up to what the
-- loan owes of it; withholding again what the loan already paid of it is
-- refused. Charges whose rules share an account share what it was
-- credited, each in the order of its number up to what it owes, so one
-- line never pays two charges. What the movement had paid before is given
-- back first, so a rewritten voucher counts once and a cancelled one not at
-- all.
create or replace function marcaretencionesbanco(p_movibancoid bigint) returns void
language plpgsql as $$
declare
  m movibanco;
  r record;
  tipo integer;
  resto numeric;
  adeudo numeric;
  pagado numeric;
  cubierto numeric;
  yapagado record;
begin
  select * into m from movibanco where movibancoid = p_movibancoid;
  perform exigefila(found, 'el movimiento bancario', p_movibancoid::text);
  for r in delete from retencionbanco x where x.movibancoid = p_movibancoid
           returning x.prestamoid, x.tipocargo, x.importe loop
    perform abonaretencion(r.prestamoid, r.tipocargo, -r.importe);
  end loop;
  if (select p.cancelada from polizas p where p.polizaid = m.polizaid) then
    return;
  end if;
  for r in
    with desembolsados as (
      select distinct l.prestamoid
        from movipolizas l
        join prestamos p on p.prestamoid = l.prestamoid
        join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid
       where l.referencia_pol = m.polizaid and l.cuentaid = t.cuentaactivo and l.debe > 0),
    cuentas as (
      select d.prestamoid, 0 as tipocargo, rtrim(k.cuenta) as cuenta
        from desembolsados d cross join lateral cuentascomision(d.prestamoid) k
      union all
      select d.prestamoid, c.tipocargo, rtrim(k.cuenta)
        from desembolsados d
        cross join (values (1), (3), (4)) c(tipocargo)
        cross join lateral cuentascargo(d.prestamoid, c.tipocargo, true) k),
    porcuenta as (
      select k.prestamoid, k.cuenta, array_agg(k.tipocargo order by k.tipocargo) as cargos
        from cuentas k group by k.prestamoid, k.cuenta)
    select x.prestamoid, rtrim(p.referenciaprestamo) as referencia, x.cargos, sum(l.haber) as retenido
      from porcuenta x
      join prestamos p on p.prestamoid = x.prestamoid
      join movipolizas l on l.referencia_pol = m.polizaid and l.prestamoid = x.prestamoid
                        and rtrim(l.cuentaid) = x.cuenta and l.haber > 0
     group by x.prestamoid, p.referenciaprestamo, x.cargos
     order by x.prestamoid, x.cargos[1]
  loop
    resto := r.retenido;
    yapagado := null;
    foreach tipo in array r.cargos loop
      adeudo := coalesce(adeudoretencion(r.prestamoid, tipo), 0);
      select case tipo when 0 then p.comisionpagada else cargoaperturapagado(p, tipo) end into pagado
        from prestamos p where p.prestamoid = r.prestamoid;
      if pagado > 0 and yapagado is null then
        select tipo, pagado, adeudo into yapagado;
      end if;
      cubierto := least(resto, adeudo);
      if cubierto > 0 then
        perform abonaretencion(r.prestamoid, tipo, cubierto);
        insert into retencionbanco (movibancoid, prestamoid, tipocargo, importe)
        values (p_movibancoid, r.prestamoid, tipo, cubierto);
        resto := resto - cubierto;
      end if;
    end loop;
    -- What the loan already paid of a charge (at the counter) is not
    -- withheld again.
    if resto > 0 and yapagado is not null then
      raise exception 'El desembolso retiene % de cargo % del prestamo %, que ya pago % y solo adeuda %',
        importetexto(r.retenido), yapagado.tipo, r.referencia, importetexto(yapagado.pagado),
        importetexto(yapagado.adeudo);
    end if;
  end loop;
end;
$$;
-- A bank movement's voucher cancelled gives back what it withheld.
create or replace function devuelveretencionesbanco() returns trigger
language plpgsql as $$
declare
  movimiento bigint;
begin
  for movimiento in select m.movibancoid from movibanco m where m.polizaid = new.polizaid loop
    perform marcaretencionesbanco(movimiento);
  end loop;
  return null;
end;
$$;

drop trigger if exists polizas_retencionesbanco on polizas;
create trigger polizas_retencionesbanco after update of cancelada on polizas
  for each row when (new.cancelada and not old.cancelada) execute function devuelveretencionesbanco();
