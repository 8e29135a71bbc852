-- Interest accruals of loans, term investments and savings contracts: each
-- run posts one voucher for the days not yet accrued up to its final date.

-- One item to accrue: its id, the first and last day interest runs
-- (`fin` null for no end), the balance and annual rate it runs on, the
-- accounts debited and credited and the key named in a refusal.
do $$
begin
  if to_regtype('partidadevengo') is null then
    create type partidadevengo as (
      origenid bigint, inicio date, fin date, saldo numeric, tasa numeric, cuentadebe text, cuentahaber text,
      clave text);
  end if;
end;
$$;

-- Rule: each item accrues interest = balance x rate x days / 36000, rounded
-- half up to cents, for the days from the day after the latest of its
-- start, the day before the initial date and its last accrual, up to the
-- earlier of the final date and its end. The period of the final date
-- must have had its pre-closing and be open. All the items go in one
-- voucher of the caller's series dated on the final date, one line per
-- account and side; each item's stretch is marked, so running the same
-- dates again finds nothing and says so.
create or replace function postadevengo(p_tipo text, p_inicial text, p_final text, p_partidas partidadevengo[],
                                        p_concepto text)
returns integer
language plpgsql as $$
declare
  inicial constant date := textoafecha(p_inicial);
  final constant date := textoafecha(p_final);
  sin_cuenta text;
  poliza bigint;
begin
  if inicial is null or final is null then
    raise exception 'No ha especificado la fecha inicial y la final';
  end if;
  if inicial > final then
    raise exception 'La fecha inicial es posterior a la final';
  end if;
  if not exists (select 1 from precierreperiodo r
                  where r.ejercicio = extract(year from final) and r.periodo = extract(month from final)) then
    raise exception 'No se ha generado el precierre del periodo %: generelo antes de devengar',
      to_char(final, 'MM/YYYY');
  end if;
  perform exigeperiodoabierto(extract(year from final)::integer, extract(month from final)::integer);
  lock table devengo in share row exclusive mode;
  create temporary table nuevodevengo on commit drop as
    select p.origenid, t.desde, t.hasta, p.saldo, p.tasa,
           round(p.saldo * p.tasa * (t.hasta - t.desde) / 36000, 2) as interes, p.cuentadebe, p.cuentahaber,
           p.clave
      from unnest(p_partidas) p
      cross join lateral (
        select greatest(p.inicio, inicial - 1,
                        (select max(d.hasta) from devengo d where d.tipo = p_tipo and d.origenid = p.origenid))
                 as desde,
               least(final, coalesce(p.fin, final)) as hasta) t
     where t.hasta > t.desde and p.saldo > 0 and p.tasa > 0;
  delete from nuevodevengo where interes <= 0;
  select string_agg(distinct n.clave, ', ') into sin_cuenta from nuevodevengo n
   where btrim(coalesce(n.cuentadebe, '')) = '' or btrim(coalesce(n.cuentahaber, '')) = '';
  if sin_cuenta is not null then
    raise exception 'No tienen cuentas de devengamiento de intereses: %', sin_cuenta;
  end if;
  if not exists (select 1 from nuevodevengo) then
    drop table nuevodevengo;
    raise exception 'No hay intereses por devengar al %', to_char(final, 'DD/MM/YYYY');
  end if;
  poliza := polizaautomatica(seriedelusuario(), final, format('%s al %s', p_concepto, to_char(final, 'DD/MM/YYYY')));
  insert into movipolizas (referencia_pol, cuentaid, debe, haber, descripcion)
  select poliza, l.cuenta, sum(l.debe), sum(l.haber), left(p_concepto, 29)
    from nuevodevengo n
    cross join lateral (values (n.cuentadebe, n.interes, 0::numeric, 1), (n.cuentahaber, 0::numeric, n.interes, 2))
      as l (cuenta, debe, haber, lado)
   group by l.lado, l.cuenta
   order by l.lado, l.cuenta collate "C";
  insert into devengo (tipo, origenid, desde, hasta, saldo, tasa, interes, polizaid)
  select p_tipo, n.origenid, n.desde, n.hasta, n.saldo, n.tasa, n.interes, poliza from nuevodevengo n;
  drop table nuevodevengo;
  return 1;
end;
$$;

-- Loans with a balance, on their balance and normal rate, from the day
-- after the grant: debit the type's uncollected-interest receivable,
-- credit its accrued-interest income.
create or replace function devengaintereses(p_final text, p_inicial text) returns integer
language plpgsql as $$
begin
  perform exigemodulo('0306');
  return postadevengo('P', p_inicial, p_final, array(
    select row(p.prestamoid, p.fecha_otorga, null, p.saldoprestamo, p.tasa_normal, t.cuentaintnormalnocob,
               t.cuentaintdevnocobres, p.referenciaprestamo)::partidadevengo
      from prestamos p join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid
     where p.saldoprestamo > 0
     order by p.prestamoid), 'Devengamiento de intereses de prestamos');
end;
$$;

-- Term investments with capital, at their rate up to their maturity:
-- debit the type's interest expense, credit its accrued-interest payable.
create or replace function devengainversion(p_final text, p_inicial text) returns integer
language plpgsql as $$
begin
  perform exigemodulo('0312');
  return postadevengo('I', p_inicial, p_final, array(
    select row(i.inversionid, i.fechainversion, i.fechavencimiento, i.depositoinversion - i.retiroinversion,
               i.tasainteresnormalinversion, t.cuentaintinver, t.cuentaintinvernocob,
               i.referenciainversion::text)::partidadevengo
      from inversion i join tipoinversion t on t.tipoinversionid = i.tipoinversionid
     where i.depositoinversion > i.retiroinversion
     order by i.inversionid), 'Devengamiento de intereses de inversiones');
end;
$$;

-- Savings contracts in force, on the member's balance of the contract's
-- product at the final date and the contract's rate (the product's when
-- the contract has none): debit the product's interest expense, credit
-- its deposit account, where the interest is owed to the member.
create or replace function devengaahorro(p_inicial text, p_final text) returns integer
language plpgsql as $$
begin
  perform exigemodulo('0313');
  return postadevengo('A', p_inicial, p_final, array(
    select row(c.contratoid, c.fechacontrato, c.fechaven,
               saldodemovr(c.socioid, c.tipomovimientoid::text, p_final, 0), coalesce(nullif(c.tasacontrato, 0),
               m.tasainteres), m.cuentaintpagado, m.cuentadeposito, c.nocontrato::text)::partidadevengo
      from contrato c join tipomovimiento m on m.tipomovimientoid = c.tipomovimientoid
     where c.estatuscontrato = 1
     order by c.contratoid), 'Devengamiento de intereses de ahorro');
end;
$$;
