-- Interest accruals of loans, term investments and savings contracts: each
-- run posts one voucher for the days not yet accrued up to its final date.

-- One item to accrue: its id, the first and last day interest runs
-- (`fin` null for no end), the annual rate it runs on, the accounts
-- debited and credited and the key named in a refusal. Its balance is
-- read for each day from the books of its kind (saldodevengable).
do $$
begin
  if exists (select 1 from pg_catalog.pg_attribute a
              where a.attrelid = (select t.typrelid from pg_catalog.pg_type t
                                   where t.oid = to_regtype('partidadevengo'))
                and a.attname = 'saldo') then
    drop type partidadevengo cascade;
  end if;
  if to_regtype('partidadevengo') is null then
    create type partidadevengo as (
      origenid bigint, inicio date, fin date, tasa numeric, cuentadebe text, cuentahaber text, clave text);
  end if;
end;
$$;

-- Rule: a loan's capital pending on a day is its balance now plus the
-- capital of the payments in its history dated (on the teller's
-- calculation date, as the loan took them) on or after that day: a
-- payment's capital earns through its day, as an instalment's interest
-- runs through its due day and the dated positions count it
-- (posicionprestamos). The loan is past due that day when, at its end, it
-- still owes capital and the oldest instalment the capital paid from the
-- front (not paid ahead to the last instalments) does not cover fell due
-- more than its type's DiasTraspasoAVencida days before; a loan past due
-- accrues nothing (non-accrual: its interest is income when collected).
create or replace function capitaldevengableprestamo(p_prestamoid bigint, p_dia date) returns numeric
language plpgsql stable as $$
declare
  p record;
  g record;
  vencida date;
begin
  select x.saldoprestamo, x.montoprestamo, t.diastraspasoavencida into p
    from prestamos x join tipoprestamo t on t.tipoprestamoid = x.tipoprestamoid
   where x.prestamoid = p_prestamoid;
  select coalesce(sum(q.capitalpagoprestamo) filter (where q.fechapago >= p_dia), 0) as desdeeldia,
         coalesce(sum(q.capitalpagoprestamo) filter (where q.fechapago <= p_dia), 0) as pagado,
         coalesce(sum(q.capitalpagoprestamo - q.capitaladelantado) filter (where q.fechapago <= p_dia), 0) as frente
    into g
    from pagoprestamo q where q.prestamoid = p_prestamoid;
  if g.pagado < p.montoprestamo then
    select min(a.fechadepago) into vencida
      from (select x.fechadepago,
                   sum(x.importeamortizacion) over (order by x.numamortizacion) as acumulado
              from amortizaciones x where x.prestamoid = p_prestamoid) a
     where a.acumulado > g.frente;
    if p_dia - vencida > coalesce(p.diastraspasoavencida, 0) then
      return 0;
    end if;
  end if;
  return p.saldoprestamo + g.desdeeldia;
end;
$$;

-- Rule: an investment runs each day on the capital its standing movements
-- dated up to that day paid in at the counter less what they paid back: one
-- never paid in accrues nothing.
create or replace function capitaldevengableinversion(p_inversionid bigint, p_dia date) returns numeric
language plpgsql stable as $$
begin
  return coalesce((select sum(case when m.deposito > 0 then m.capital else -m.capital end)
                     from movinversion m
                    where m.inversionid = p_inversionid and m.tipomovimientoid = 'IN' and m.estatus = 'A'
                      and m.fecha <= p_dia), 0);
end;
$$;

-- Rule: a savings contract runs on its member's balance of the contract's
-- product at the end of each day.
create or replace function saldodevengablecontrato(p_contratoid bigint, p_dia date) returns numeric
language plpgsql stable as $$
begin
  return (select saldodemovr(c.socioid, c.tipomovimientoid::text, to_char(p_dia, 'YYYY-MM-DD'), 0)
            from contrato c where c.contratoid = p_contratoid);
end;
$$;

-- Interest of an item the books already took as income outside its
-- accruals, which an accrual must not take again: for a loan, what its
-- payments collected or waived beyond all its accruals so far (see
-- devengaintereses); nothing for the other kinds.
create or replace function interesadelantado(p_tipo text, p_origenid bigint) returns numeric
language plpgsql stable as $$
begin
  if p_tipo <> 'P' then
    return 0;
  end if;
  return greatest(coalesce((select sum(g.interespagoprestamo + g.interescondonado) from pagoprestamo g
                             where g.prestamoid = p_origenid), 0)
                  - coalesce((select sum(d.interes) from devengo d
                               where d.tipo = 'P' and d.origenid = p_origenid), 0), 0);
end;
$$;

-- The balance an item of the kind given ('P', 'I', 'A') accrues on for the day.
create or replace function saldodevengable(p_tipo text, p_origenid bigint, p_dia date) returns numeric
language plpgsql stable as $$
begin
  return case p_tipo
           when 'P' then capitaldevengableprestamo(p_origenid, p_dia)
           when 'I' then capitaldevengableinversion(p_origenid, p_dia)
           else saldodevengablecontrato(p_origenid, p_dia) end;
end;
$$;

-- Rule: day by day. Each item accrues, for each day from the day after the
-- latest of its start, the day before the initial date and its last
-- accrual, up to the earlier of the final date and its end, that day's
-- balance x rate / 36000; the sum is rounded half up to cents once. The
-- final date may not be after today; its period must have had its
-- pre-closing and be open. All the items go in one voucher of the caller's
-- series dated on the final date, one debit line per account and, unless
-- the caller writes them itself (`p_abona` false), one credit line per
-- account, each item for its interest less what the books already took
-- as income for it (interesadelantado), never below nothing; each item's
-- stretch is marked with its average balance and whole interest, so
-- running the same dates again finds nothing and says so. When the books
-- took every item's interest as income already (collected ahead), the
-- stretches are still marked: left unmarked, the next run would start
-- after its initial date and those days would never count against what
-- was collected. Their voucher then debits each receivable with the
-- interest accrued and credits it with the same, settled by what was
-- collected ahead, so it moves no balance. Answers the voucher.
create or replace function postadevengo(p_tipo text, p_inicial text, p_final text, p_partidas partidadevengo[],
                                        p_concepto text, p_abona boolean default true)
returns bigint
language plpgsql as $$
declare
  inicial constant date := textoafecha(p_inicial);
  final constant date := textoafecha(p_final);
  sin_cuenta text;
  poliza bigint;
  lineas bigint[];
begin
  if inicial is null or final is null then
    raise exception 'No ha especificado la fecha inicial y la final';
  end if;
  if inicial > final then
    raise exception 'La fecha inicial es posterior a la final';
  end if;
  if final > current_date then
    raise exception 'La fecha final % es posterior a hoy: solo se devengan dias transcurridos',
      to_char(final, 'DD/MM/YYYY');
  end if;
  if not exists (select 1 from precierreperiodo r
                  where r.ejercicio = extract(year from final) and r.periodo = extract(month from final)) then
    raise exception 'No se ha generado el precierre del periodo %: generelo antes de devengar',
      to_char(final, 'MM/YYYY');
  end if;
  perform exigeperiodoabierto(extract(year from final)::integer, extract(month from final)::integer);
  perform exigeprocesolibre('devengo'::regclass, 'El devengamiento de intereses');
  lock table devengo in share row exclusive mode;
  create temporary table nuevodevengo on commit drop as
    select p.origenid, t.desde, t.hasta, round(s.numerales / (t.hasta - t.desde), 2) as saldo, p.tasa,
           round(s.numerales * p.tasa / 36000, 2) as interes, p.cuentadebe, p.cuentahaber, p.clave
      from unnest(p_partidas) p
      cross join lateral (
        select greatest(p.inicio, inicial - 1,
                        (select max(d.hasta) from devengo d where d.tipo = p_tipo and d.origenid = p.origenid))
                 as desde,
               least(final, coalesce(p.fin, final)) as hasta) t
      cross join lateral (
        select sum(saldodevengable(p_tipo, p.origenid, dia::date)) as numerales
          from generate_series(t.desde + 1, t.hasta, interval '1 day') dia) s
     where t.hasta > t.desde and p.tasa > 0;
  delete from nuevodevengo where interes <= 0;
  alter table nuevodevengo add column posteado numeric;
  update nuevodevengo n set posteado = greatest(n.interes - interesadelantado(p_tipo, n.origenid), 0);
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
  select lineaspolizaautomatica(poliza, array_agg(g.cuenta order by g.orden), array_agg(g.debe order by g.orden),
                                array_agg(g.haber order by g.orden), array_agg(p_concepto), null)
    into lineas
    from (select l.cuenta, sum(l.debe) as debe, sum(l.haber) as haber,
                 row_number() over (order by l.lado, l.cuenta collate "C") as orden
            from nuevodevengo n
           cross join lateral (values (n.cuentadebe, n.posteado, 0::numeric, 1),
                                      (n.cuentahaber, 0::numeric, n.posteado, 2)) as l (cuenta, debe, haber, lado)
           where (p_abona or l.lado = 1) and n.posteado > 0
           group by l.lado, l.cuenta) g;
  if lineas is null then
    perform lineaspolizaautomatica(poliza, array_agg(n.cuentadebe order by n.cuentadebe collate "C", l.lado),
                                   array_agg(l.debe order by n.cuentadebe collate "C", l.lado),
                                   array_agg(l.haber order by n.cuentadebe collate "C", l.lado),
                                   array_agg(p_concepto), null)
       from (select n.cuentadebe, sum(n.interes) as interes from nuevodevengo n group by n.cuentadebe) n
      cross join lateral (values (n.interes, 0::numeric, 1), (0::numeric, n.interes, 2)) as l (debe, haber, lado);
  end if;
  insert into devengo (tipo, origenid, desde, hasta, saldo, tasa, interes, polizaid)
  select p_tipo, n.origenid, n.desde, n.hasta, n.saldo, n.tasa, n.interes, poliza from nuevodevengo n;
  drop table nuevodevengo;
  return poliza;
end;
$$;

-- Loans from the day after the grant, on the capital pending each day and
-- their normal rate, none while past due nor once written off (what is
-- collected on those is income when it comes in): debit the type's
-- accrued-interest receivable, credit its accrued-interest income.
-- Rule: a loan's accrued-interest receivable is what its accruals came to
-- less the interest its payments collected or their discounts waived,
-- never below nothing: max(accrued - collected, 0). A payment credits the
-- receivable with what it takes off that figure and income with the rest,
-- and what its discounts waive of that figure back out of the accrued
-- income (asientopagoprestamo); an accrual debits the receivable only with what
-- it adds to it, since interest collected before the month was accrued
-- (beyond the earlier accruals) was income at the counter already. E.g.
-- accrued 100.00, then 150.00 collected (100.00 receivable, 50.00 income),
-- then an accrual of 80.00 posts 30.00. So each step keeps to the order it
-- was made in: an accrual voucher with a later collection on one of its
-- loans, or a collection with a later accrual, is cancelled after it.
-- The loans are locked by id before any of them is read, after the
-- series' counters (the order every posting keeps): a payment, type change
-- or write-off reads a loan's accrued interest under the loan's lock, so
-- either it waits for the accrual and takes it in, or the accrual waits
-- for it and reads its payment, type or write-off.
create or replace function devengaintereses(p_final text, p_inicial text) returns integer
language plpgsql as $$
declare
  bloqueados bigint[];
begin
  perform exigemodulo('0306');
  perform apartanumerospoliza(seriedelusuario(), f.final) from (select textoafecha(p_final) as final) f
   where f.final is not null;
  select coalesce(array_agg(b.prestamoid order by b.prestamoid), '{}') into bloqueados
    from (select p.prestamoid from prestamos p
           where p.saldoprestamo > 0
              or exists (select 1 from pagoprestamo g where g.prestamoid = p.prestamoid and g.capitalpagoprestamo > 0
                                                        and g.fechapago >= textoafecha(p_inicial))
           order by p.prestamoid for update) b;
  perform postadevengo('P', p_inicial, p_final, array(
    select row(p.prestamoid, p.fecha_otorga, null, p.tasa_normal, t.cuentaintnormalnocob,
               t.cuentaintdevnocobres, p.referenciaprestamo)::partidadevengo
      from prestamos p join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid
     where p.prestamoid = any(bloqueados)
       and not exists (select 1 from castigos c where c.prestamoid = p.prestamoid)
     order by p.prestamoid), 'Devengamiento de intereses de prestamos');
  return 1;
end;
$$;

-- Term investments still holding capital, at their rate up to their
-- maturity, on their capital from the day it was paid in and after the
-- last day interest was paid out (a payout settles the interest up to its
-- date): debit the type's interest expense, credit its accrued-interest
-- payable.
-- The investments are locked first, as a payout locks its investment
-- before it reads what was accrued on it (lineasinteresinversion).
create or replace function devengainversion(p_final text, p_inicial text) returns integer
language plpgsql as $$
declare
  bloqueadas bigint[];
begin
  perform exigemodulo('0312');
  select coalesce(array_agg(b.inversionid order by b.inversionid), '{}') into bloqueadas
    from (select i.inversionid from inversion i where i.depositoinversion > i.retiroinversion
           order by i.inversionid for update) b;
  perform postadevengo('I', p_inicial, p_final, array(
    select row(i.inversionid,
               greatest(i.fechainversion, (select max(m.fecha) from movinversion m
                                            where m.inversionid = i.inversionid and m.estatus = 'A'
                                              and m.interes > 0)),
               i.fechavencimiento, i.tasainteresnormalinversion, t.cuentaintinver, t.cuentaintinvernocob,
               i.referenciainversion::text)::partidadevengo
      from inversion i join tipoinversion t on t.tipoinversionid = i.tipoinversionid
     where i.inversionid = any(bloqueadas) and i.depositoinversion > i.retiroinversion
       and exists (select 1 from movinversion m where m.inversionid = i.inversionid and m.estatus = 'A')
     order by i.inversionid), 'Devengamiento de intereses de inversiones');
  return 1;
end;
$$;

-- Open-ended savings contracts in force, on the member's balance of the
-- contract's product at the end of each day and the contract's rate (the
-- product's when the contract has none). A term contract earns its interest
-- once, paid at maturity (verificainterescontrato): crediting it here too
-- would pay those days twice. Debit the product's interest expense and
-- credit each member's interest to the product's deposit account as a
-- savings movement of the product dated on the final date, all under one
-- folio of the caller's series, so it is in the member's balance from the
-- next day on. The folio is drawn before the voucher's number, the order a
-- receipt of the same series keeps, or the two would deadlock.
create or replace function devengaahorro(p_inicial text, p_final text) returns integer
language plpgsql as $$
declare
  poliza bigint;
  serie text;
  folio bigint;
  d record;
begin
  perform exigemodulo('0313');
  serie := seriedelusuario();
  folio := siguientefoliocaja(serie);
  poliza := postadevengo('A', p_inicial, p_final, array(
    select row(c.contratoid, c.fechacontrato, c.fechaven, coalesce(nullif(c.tasacontrato, 0), m.tasainteres),
               m.cuentaintpagado, m.cuentadeposito, c.nocontrato::text)::partidadevengo
      from contrato c join tipomovimiento m on m.tipomovimientoid = c.tipomovimientoid
     where c.estatuscontrato = 1 and c.fechaven is null
     order by c.contratoid), 'Devengamiento de intereses de ahorro', false);
  for d in select v.interes, v.hasta, c.contratoid, c.socioid, c.tipomovimientoid, m.cuentadeposito, c.nocontrato
             from devengo v
             join contrato c on c.contratoid = v.origenid
             join tipomovimiento m on m.tipomovimientoid = c.tipomovimientoid
            where v.tipo = 'A' and v.polizaid = poliza
            order by c.contratoid loop
    insert into movicaja (socioid, tipomovimientoid, polizaid, referenciacaja, seriecaja, movipolizaid, contratoid,
                          fecha, debe)
    values (d.socioid, d.tipomovimientoid, poliza, folio, serie,
            lineapolizaautomatica(poliza, d.cuentadeposito, 0, d.interes, 'Interes contrato ' || d.nocontrato),
            d.contratoid, d.hasta, d.interes);
  end loop;
  return 1;
end;
$$;

-- Rule: cancelling an accrual voucher takes its stretches back, so the
-- next run accrues those days again, and for savings cancels the members'
-- interest movements it wrote. Refused while a later accrual of one of its
-- items stands (that one is cancelled first, or the days between would be
-- skipped), while a loan of it has a later payment of interest (which
-- settled the receivable this voucher put in) or was written off since
-- (which took that receivable back), or while a member already
-- took out interest it would remove. Those checks hold only if no payment,
-- write-off or withdrawal of the voucher's items commits meanwhile: the
-- loans are locked by id and the members after them, the order every
-- posting keeps, before anything is read.
create or replace function deshazdevengo(p_polizaid bigint) returns void
language plpgsql as $$
declare
  clave text;
begin
  perform 1 from prestamos p
   where p.prestamoid in (select d.origenid from devengo d where d.polizaid = p_polizaid and d.tipo = 'P')
   order by p.prestamoid for update;
  perform 1 from inversion i
   where i.inversionid in (select d.origenid from devengo d where d.polizaid = p_polizaid and d.tipo = 'I')
   order by i.inversionid for update;
  perform 1 from socio s
   where s.socioid in (select m.socioid from movicajadepoliza(p_polizaid) m where m.estatusmovicaja = 'A')
   order by s.socioid for no key update;
  lock table devengo in share row exclusive mode;
  select min(d.polizaid::text) into clave
    from devengo v join devengo d on d.tipo = v.tipo and d.origenid = v.origenid and d.hasta > v.hasta
   where v.polizaid = p_polizaid and d.polizaid <> p_polizaid;
  if clave is not null then
    raise exception 'La poliza es de un devengamiento de intereses con otro posterior: cancele primero la poliza %',
      clave;
  end if;
  select min(p.referenciaprestamo) into clave
    from devengo v join pagoprestamo g on g.prestamoid = v.origenid and g.polizaid > p_polizaid
    join prestamos p on p.prestamoid = v.origenid
   where v.polizaid = p_polizaid and v.tipo = 'P' and g.interespagoprestamo + g.interescondonado > 0;
  if clave is not null then
    raise exception 'El prestamo % cobro intereses despues de este devengamiento: cancele primero ese cobro',
      rtrim(clave);
  end if;
  -- An investment's payout takes its interest out of the payable the
  -- accruals put it in (lineasinteresinversion): once paid, the accrual
  -- stays, or the payable would give back what the payout already took.
  select min(i.referenciainversion::text) into clave
    from devengo v join movinversion m on m.inversionid = v.origenid and m.polizaid > p_polizaid
    join inversion i on i.inversionid = v.origenid
   where v.polizaid = p_polizaid and v.tipo = 'I' and m.estatus = 'A' and m.interes > 0;
  if clave is not null then
    raise exception 'La inversion % pago intereses despues de este devengamiento: cancele primero ese pago', clave;
  end if;
  select min(p.referenciaprestamo) into clave
    from devengo v join castigos c on c.prestamoid = v.origenid
    join prestamos p on p.prestamoid = v.origenid
   where v.polizaid = p_polizaid and v.tipo = 'P';
  if clave is not null then
    raise exception 'El prestamo % se castigo despues de este devengamiento: su interes ya salio de la cuenta por cobrar',
      rtrim(clave);
  end if;
  select min(s.clavesocioint) into clave
    from movicajadepoliza(p_polizaid) m join socio s on s.socioid = m.socioid
   where m.estatusmovicaja = 'A'
     and saldodemovr(m.socioid, m.tipomovimientoid::text, '', 0) < m.debe;
  if clave is not null then
    raise exception 'El socio % ya retiro el interes devengado de ahorro: no se puede cancelar la poliza', rtrim(clave);
  end if;
  update movicaja set estatusmovicaja = 'C', usuariocancela = session_user, fechacancela = clock_timestamp()
   where movicajaid in (select m.movicajaid from movicajadepoliza(p_polizaid) m) and estatusmovicaja = 'A';
  delete from devengo where polizaid = p_polizaid;
end;
$$;
