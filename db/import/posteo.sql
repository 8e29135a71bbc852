drop function if exists bloquedenumeros(text, bigint, bigint);
drop function if exists bloquedenumeros(text, bigint);

-- Rule: a file of cash movements posts each line as a receipt of one line
-- on the caller's series and till, with its voucher, as the counter posts
-- it: a positive amount is a deposit, a negative one a withdrawal, each as
-- its type allows (faltatipomovimiento); a withdrawal may not take more
-- than the member holds in a type that keeps a balance (the file's earlier
-- lines counted, a refused one not); the type's commission applies as at
-- the counter, on top of a deposit and on a withdrawal. Fields: the member's key, the
-- movement type (not a loan's: those need their loan) and the concept; the
-- date the other system recorded (not after today) goes into the concept.
--
-- The whole file is checked first, line by line as each receipt would be
-- checked, and the lines that pass are then posted together: their folios
-- and voucher numbers are drawn as runs, in line order, so they are
-- the numbers the same lines posted one by one would have taken. The text
-- is one line per row, "line number,key,type,concept,date,amount", the
-- concept without commas. Answers each line with its receipt line or the
-- reason it was refused, and the cash its receipt takes into the till
-- (what its voucher books to the till's account). Quoted, the lines are
-- checked as they would post and nothing is written.
create or replace function movimientosimportados(p_lineas text, p_cotiza boolean)
returns table (linea bigint, movicajaid bigint, mensaje text, efectivo numeric)
language plpgsql as $$
#variable_conflict use_column
declare
  u parametros;
begin
  perform exigemodulo('IMPOR');
  -- The lines are cash receipts: the cash desk's right is needed too.
  perform exigemodulo('0601', '030810', '0423');
  u := cajaimportacion();
  perform revisapoliza(u.serieuser, extract(year from current_date)::integer,
                       extract(month from current_date)::integer, 'D', current_date);
  perform revisamovimientosimportados(p_lineas, u.cuentacaja);
  -- The series' counters first, as a receipt draws them before its locks.
  perform apartafoliocaja(u.serieuser);
  perform retirosimportados();
  update pg_temp.movimientoimportado m set mensaje = m.mensajeasiento
   where m.mensaje is null and m.mensajeasiento is not null;
  if not p_cotiza then
    perform escribemovimientosimportados(u.serieuser);
  end if;
  return query select m.linea, m.movicajaid, m.mensaje, e.efectivo
                 from pg_temp.movimientoimportado m
                 left join efectivodemovimientos(u.cuentacaja) e on e.linea = m.linea
                order by m.linea;
end;
$$;

-- A file of cash movements read into pg_temp.movimientoimportado, each
-- line with the reason the receipt's checks refuse it, and its voucher's
-- lines into pg_temp.asientoimportado, each line with the reason the
-- voucher's checks refuse it (mensajeasiento).
create or replace function revisamovimientosimportados(p_lineas text, p_cuentacaja text) returns void
language plpgsql as $$
declare
  hoy constant date := current_date;
  ejercicio_hoy constant integer := extract(year from current_date)::integer;
  periodo_hoy constant integer := extract(month from current_date)::integer;
  cerrado constant boolean := exists (select 1 from periodo p where p.ejercicio = ejercicio_hoy
                                                                and p.periodo = periodo_hoy and p.estatus = 'C');
begin
  create temporary table if not exists movimientoimportado (
    linea bigint primary key, clavesocio text, tipo text, concepto text, fecha text, monto numeric,
    socioid bigint, t tipomovimiento, importe numeric, deposito boolean, comision numeric, ivacomision numeric,
    mensaje text, mensajeasiento text, orden integer, folio bigint, polizaid bigint, movipolizaid bigint,
    movicajaid bigint) on commit drop;
  create temporary table if not exists asientoimportado (
    linea bigint, orden integer, cuentaid text, debe numeric, haber numeric, descripcion text) on commit drop;
  delete from pg_temp.movimientoimportado;
  delete from pg_temp.asientoimportado;

  -- Each line's checks, in the order the receipt makes them; the first
  -- that fails is its reason.
  insert into pg_temp.movimientoimportado (linea, clavesocio, tipo, concepto, fecha, monto, socioid, t, importe,
                                           deposito, comision, ivacomision, mensaje)
  select x.linea, x.clavesocio, x.tipo,
         left(concat_ws(' ', nullif(btrim(x.concepto), ''), to_char(f.fecha, 'DD/MM/YYYY')), 255), x.fecha, x.monto,
         s.socioid, k, round(abs(x.monto), 2), x.monto > 0, c.comision, c.ivacomision,
         case
           when s.socioid is null then 'No existe el socio ' || x.clavesocio
           when k.tipomovimientoid is null then 'No existe el tipo de movimiento ' || x.tipo
           when k.tipomovimientoid in ('00', 'RM', 'L0') then
             format('El tipo de movimiento %s es de prestamos: no se importa como movimiento de caja',
                    k.tipomovimientoid)
           when f.fecha is null then 'No se especifico la fecha del movimiento'
           when f.fecha > hoy then
             format('La fecha del movimiento %s es posterior al dia de hoy', to_char(f.fecha, 'DD/MM/YYYY'))
           when faltacentavos(array[x.monto]) is not null then 'La cantidad ' || faltacentavos(array[x.monto])
           when x.monto is null or x.monto = 'NaN'::numeric or round(x.monto, 2) = 0 then
             'La cantidad debe ser mayor a 0'
           when faltatipomovimiento(k, greatest(round(x.monto, 2), 0), greatest(-round(x.monto, 2), 0)) is not null then
             faltatipomovimiento(k, greatest(round(x.monto, 2), 0), greatest(-round(x.monto, 2), 0))
           when k.tipomovimientoid in ('0A', '0B', '0C', '0D', '0E') then
             format('El cargo %s no indica su prestamo', k.tipomovimientoid)
         end
    from lineasdemovimientos(p_lineas) x
    left join socio s on s.clavesocioint = x.clavesocio
    left join tipomovimiento k on k.tipomovimientoid = x.tipo::bpchar
   cross join lateral (select textoafecha(x.fecha) as fecha) f
   cross join lateral verificacomisionmovimiento(k.tipomovimientoid, greatest(round(x.monto, 2), 0)) c;
  analyze pg_temp.movimientoimportado;

  -- The voucher of each line, as the counter's receipt writes it.
  insert into pg_temp.asientoimportado (linea, orden, cuentaid, debe, haber, descripcion)
  select m.linea, a.orden, a.cuentaid, a.debe, a.haber, a.descripcion
    from pg_temp.movimientoimportado m
   cross join lateral asientomovimiento(m.t, p_cuentacaja,
                                        case when m.deposito then m.importe + m.comision + m.ivacomision else 0 end,
                                        case when m.deposito then 0 else m.importe end, m.comision,
                                        m.ivacomision, m.concepto) a
   where m.mensaje is null;
  analyze pg_temp.asientoimportado;

  -- What the voucher's period and each of its lines must be, as the
  -- voucher's own checks refuse them once the receipt has passed its own.
  update pg_temp.movimientoimportado m set mensajeasiento = e.mensaje
    from (select distinct on (a.linea) a.linea, v.mensaje
            from pg_temp.asientoimportado a
            left join catalogo_ctas c on c.cuentaid = a.cuentaid::bpchar
           cross join lateral (select case
               when cerrado then format('El periodo %s/%s esta cerrado', periodo_hoy, ejercicio_hoy)
               when btrim(coalesce(a.cuentaid, '')) = '' then 'No ha seleccionado la cuenta contable'
               when c.tipo_cta is null then 'No existe la cuenta ' || rtrim(a.cuentaid)
               when c.tipo_cta <> 'A' then E'La cuenta no es afectable.\nDebe seleccionar una cuenta afectable.'
               when a.debe < 0 or a.haber < 0 then 'El importe del movimiento no puede ser negativo'
               when a.debe = 0 and a.haber = 0 then 'No ha especificado la cantidad del cargo ó abono'
             end as mensaje) v
           where v.mensaje is not null
           order by a.linea, a.orden) e
   where m.linea = e.linea;
end;
$$;

-- Withdrawals from a type that keeps a balance, under the member's lock,
-- in file order: each takes from what the member holds after the lines
-- before it that are posted.
create or replace function retirosimportados() returns void
language plpgsql as $$
declare
  r record;
  socioactual bigint;
  tipoactual text;
  saldo numeric;
begin
  perform 1 from socio o
   where o.socioid in (select m.socioid from pg_temp.movimientoimportado m
                        where m.mensaje is null and not m.deposito and (m.t).aplicasaldo = 'S')
   order by o.socioid for no key update;
  for r in select m.linea, m.socioid, (m.t).tipomovimientoid as tipo,
                  m.importe + case when m.deposito then 0 else m.comision + m.ivacomision end as importe, m.deposito,
                  m.mensajeasiento is null as posteable
             from pg_temp.movimientoimportado m
            where m.mensaje is null and (m.t).aplicasaldo = 'S'
              and exists (select 1 from pg_temp.movimientoimportado w
                           where w.socioid = m.socioid and (w.t).tipomovimientoid = (m.t).tipomovimientoid
                             and w.mensaje is null and not w.deposito)
            order by m.socioid, (m.t).tipomovimientoid, m.linea loop
    if socioactual is distinct from r.socioid or tipoactual is distinct from r.tipo then
      socioactual := r.socioid;
      tipoactual := r.tipo;
      saldo := saldodemovr(r.socioid, r.tipo, '', null);
    end if;
    if not r.deposito and r.importe > saldo then
      update pg_temp.movimientoimportado m
         set mensaje = format('El retiro de %s excede el saldo del socio en %s',
                              importetexto(r.importe), r.tipo)
       where m.linea = r.linea;
    elsif r.posteable then
      saldo := saldo + case when r.deposito then r.importe else -r.importe end;
    end if;
  end loop;
end;
$$;

-- The receipts of the lines of pg_temp.movimientoimportado that pass, on
-- the series: folios and vouchers each drawn as one run in line order; the
-- vouchers and their lines take their ids in the same order.
create or replace function escribemovimientosimportados(p_serie text) returns void
language plpgsql as $$
declare
  hoy constant date := current_date;
  periodo_hoy constant integer := extract(month from current_date)::integer;
  n integer;
  primerfolio bigint;
  polizas bigint[];
begin
  select count(*) into n from pg_temp.movimientoimportado m where m.mensaje is null;
  if n > 0 then
    primerfolio := siguientefoliocaja(p_serie, n);
    polizas := polizasautomaticas(p_serie, hoy, 'Poliza Aut. de caja', periodo_hoy, n);
    update pg_temp.movimientoimportado m
       set orden = o.orden, folio = primerfolio + o.orden - 1, polizaid = polizas[o.orden]
      from (select x.linea, row_number() over (order by x.linea)::integer as orden
              from pg_temp.movimientoimportado x where x.mensaje is null) o
     where m.linea = o.linea;
    -- Every voucher's lines in one statement; a receipt line points at its
    -- voucher's first line, the till's.
    with lineas as (
      select m.linea, a.orden, m.polizaid, a.cuentaid, a.debe, a.haber, a.descripcion,
             row_number() over (order by m.orden, a.orden) as k
        from pg_temp.asientoimportado a join pg_temp.movimientoimportado m on m.linea = a.linea
       where m.mensaje is null),
    escritas as (
      select lineaspolizasautomaticas(array_agg(l.polizaid order by l.k), array_agg(l.cuentaid order by l.k),
                                      array_agg(l.debe order by l.k), array_agg(l.haber order by l.k),
                                      array_agg(l.descripcion order by l.k), null) as ids
        from lineas l)
    update pg_temp.movimientoimportado m set movipolizaid = e.ids[v.primera]
      from escritas e, (select l.linea, min(l.k) as primera from lineas l group by l.linea) v
     where m.linea = v.linea;
    with nuevos as (
      insert into movicaja (socioid, tipomovimientoid, polizaid, referenciacaja, seriecaja, movipolizaid,
                            estatusmovicaja, debe, haber)
      select m.socioid, (m.t).tipomovimientoid, m.polizaid, m.folio, p_serie, m.movipolizaid, 'A', a.debe, a.haber
        from pg_temp.movimientoimportado m
        join pg_temp.asientoimportado a on a.linea = m.linea and a.orden = 1
       where m.mensaje is null order by m.orden
      returning movicaja.movicajaid, movicaja.movipolizaid)
    update pg_temp.movimientoimportado m set movicajaid = x.movicajaid
      from nuevos x where m.mensaje is null and x.movipolizaid = m.movipolizaid;
  end if;

end;
$$;


-- The cash each line that passes takes into the till: what its voucher
-- books to the till's account (efectivoimportado's reading, before the
-- voucher is written), 0.00 when it books none.
create or replace function efectivodemovimientos(p_cuentacaja text) returns table (linea bigint, efectivo numeric)
language plpgsql stable as $$
begin
  return query select m.linea, coalesce(sum(a.debe - a.haber), 0)::numeric(14,2)
                 from pg_temp.movimientoimportado m
                 left join pg_temp.asientoimportado a on a.linea = m.linea and rtrim(a.cuentaid) = rtrim(p_cuentacaja)
                where m.mensaje is null
                group by m.linea;
end;
$$;

create or replace function importamovimientos(p_lineas text)
returns table (linea bigint, movicajaid bigint, mensaje text)
language plpgsql as $$
begin
  perform exigemodulo('IMPOR');
  return query select m.linea, m.movicajaid, m.mensaje from movimientosimportados(p_lineas, false) m;
end;
$$;

-- One round of a file of referenced payments (importapagos): at most one
-- line per loan, each read and applied as imp_pagoprestamo and the
-- counter's receipt do, on the calculation date given, all of the round's
-- loans in one pass. A line refused says why and changes nothing; a line
-- that passes leaves its split, its voucher's lines, what it changed of
-- its loan and the loan's digest after it for the block importapagos
-- writes, and its loan paid. Quoted, a line's loan is paid only where a
-- later line of it reads what the line left, and no copy is kept.
-- A line that settles its loan while the company gives reciprocity back
-- gives back what the loan held before it (reciprocidadactual), as the
-- counter's receipt does: its lines "RG" out and "DV" in, in a second
-- voucher of the receipt (asientopago's steps 1 and 2).
drop function if exists aplicarondapagos(integer, date, text);
create or replace function aplicarondapagos(p_ronda integer, p_calculo date, p_cuentacaja text, p_cotiza boolean)
returns void
language plpgsql as $$
begin
  perform repartepagosronda(p_ronda, p_calculo);
  perform asientapagosronda(p_ronda, p_calculo, p_cuentacaja);
  perform abonapagosronda(p_ronda, p_calculo, p_cotiza);
end;
$$;

-- A round's lines split as each pays its loan's dues on the date, each
-- with the first reason the line's checks refuse it, and the reciprocity
-- a line that settles its loan gives back.
create or replace function repartepagosronda(p_ronda integer, p_calculo date) returns void
language plpgsql as $$
declare
  tipo00 constant boolean := exists (select 1 from tipomovimiento t where t.tipomovimientoid = '00');
  devuelve constant boolean := exists (select 1 from empresa e
                                        where e.empresaid = 1 and coalesce(e.retirareciprocidad, 0) = 1);
begin
  -- The dues on the date, split as the line pays them
  -- (repartoabono, the teller's split). Then the checks of the line, of its receipt,
  -- of its VAT and of the loan's payment order (faltaordenpago, the rule the
  -- counter's receipt holds every payment to; the file pays no charge line),
  -- in their order.
  update pg_temp.pagoimportado x
     set moratorio = r.moratorio, interes = r.interes, iva = r.iva, capital = r.capital,
         fechaanterior = r.fechaanterior, mensaje = r.mensaje, debe = r.debe, porcobrar = r.porcobrar,
         adelantado = r.adelantado, moratoriopendiente = r.moratoriopendiente, reciprocidad = r.reciprocidad
    from (select w.n, s.moratorio, s.interes, s.iva, s.capital,
                 -- The balance cierraabonos leaves is the amount less the
                 -- capital paid: the line settles the loan when it pays
                 -- the balance.
                 case when devuelve and s.capital = p.saldoprestamo then reciprocidadactual(w.prestamoid) else 0 end
                   as reciprocidad,
                 -- How the loan applies the line, as its payment row keeps it
                 -- (registrapagoprestamo).
                 greatest(s.capital - d.vencido, 0) as adelantado, d.moratorio > s.moratorio as moratoriopendiente,
                 array[d.debecapital, d.debemoratorio, d.debeinteres] as debe,
                 -- The interest first settles what the loan accrued and was
                 -- not collected yet, the file's earlier payments counted; a
                 -- type that keeps no receivable apart from its income takes
                 -- nothing to it (interesporcobrar), without summing the
                 -- loan's earlier lines.
                 case
                   when s.interes > 0 and btrim(k.cuentaintnormalnocob) not in ('', btrim(k.cuentaintnormal)) then
                     interesporcobrar(k.cuentaintnormalnocob, k.cuentaintnormal, w.prestamoid, s.interes,
                                      (select sum(v.interes) from pg_temp.pagoimportado v
                                        where v.prestamoid = w.prestamoid and v.posteado))
                   else 0
                 end as porcobrar,
                 coalesce(p.fechaultimopago, p.fecha_otorga) as fechaanterior,
                 coalesce(case
                   when w.banco <> '' and (w.bancoregistrado
                                           or exists (select 1 from pg_temp.pagoimportado v
                                                       where v.banco = w.banco and v.n < w.n and v.posteado)) then
                     format('La referencia bancaria %s ya fue registrada', w.banco)
                   when w.posterior is not null then w.posterior
                   when s.capital > p.saldoprestamo then
                     'El pago excede el adeudo del prestamo ' || p.referenciaprestamo
                   when not tipo00 then 'El tipo de movimiento capturado no existe.'
                   when s.interes = d.interes and s.moratorio = d.moratorio then
                     case when s.iva <> d.ivamoratorio + d.ivainteres then
                       ivaajeno(p.referenciaprestamo, s.iva, d.ivamoratorio + d.ivainteres) end
                   when round((s.interes + s.moratorio + s.iva) / (1 + w.tiva), 2) = s.interes + s.moratorio then
                     null
                   when amortizacionesenteras(w.prestamoid, s.interes, s.moratorio, s.iva) then null
                   when s.iva <> round((s.interes + s.moratorio) * w.tiva, 2) then
                     ivaajeno(p.referenciaprestamo, s.iva, round((s.interes + s.moratorio) * w.tiva, 2))
                 end,
                 -- The rule, asked where it may refuse: a collection charge
                 -- unpaid, or capital or interest paid with something before
                 -- it left owing; elsewhere it holds by its own terms (each
                 -- call reads the loan's charges again).
                 case
                   when s.capital > 0 and (s.moratorio < d.moratorio or s.interes < d.interes)
                        or s.interes > 0 and s.moratorio < d.moratorio
                        or exists (select 1 from amortizaciones a
                                    where a.prestamoid = w.prestamoid and a.cobranza > a.cobranzapagado) then
                     faltaordenpago(w.prestamoid, s.capital, s.interes, s.moratorio, s.iva, 0, d.interes, d.moratorio)
                 end) as mensaje
            from pg_temp.pagoimportado w
            join prestamos p on p.prestamoid = w.prestamoid
            join tipoprestamo k on k.tipoprestamoid = p.tipoprestamoid
           cross join lateral (
                 select coalesce(round(sum(c.moratorio) filter (where c.vencida), 2), 0) as moratorio,
                        coalesce(round(sum(c.ivamoratorio) filter (where c.vencida), 2), 0) as ivamoratorio,
                        coalesce(round(sum(c.interes) filter (where c.vencida), 2), 0) as interes,
                        coalesce(round(sum(c.ivainteres) filter (where c.vencida), 2), 0) as ivainteres,
                        coalesce(sum(c.capital) filter (where c.vencida), 0) as vencido,
                        coalesce(sum(c.capital), 0) as debecapital, coalesce(sum(c.moratorio), 0) as debemoratorio,
                        coalesce(sum(c.interes), 0) as debeinteres
                   from cuotasadeudadas(p.prestamoid, p_calculo) c) d
           cross join lateral (select r.moratorio, r.normal as interes, r.iva, r.capital
                                 from repartoabono(w.total, 0, 0, 0, 0, d.moratorio, d.interes,
                                                   d.ivamoratorio + d.ivainteres, 0, 0, 0, 0, w.tiva, 0) r) s
           where w.ronda = p_ronda) r
   where x.n = r.n;
end;
$$;

-- The voucher lines of a round's lines that pass (pg_temp.asientopago),
-- and the first reason the voucher's, the date's or the reciprocity's
-- checks refuse a line; a line that passes them is posted, and a refused
-- one keeps no voucher lines.
create or replace function asientapagosronda(p_ronda integer, p_calculo date, p_cuentacaja text) returns void
language plpgsql as $$
declare
  rg constant tipomovimiento := (select t from tipomovimiento t where t.tipomovimientoid = 'RG');
  dv constant tipomovimiento := (select t from tipomovimiento t where t.tipomovimientoid = 'DV');
  cerrado constant boolean := exists (select 1 from periodo p
                                       where p.ejercicio = extract(year from current_date)::integer
                                         and p.periodo = extract(month from current_date)::integer
                                         and p.estatus = 'C');
begin
  -- The voucher of each line, as every loan payment writes it.
  insert into pg_temp.asientopago (n, orden, cuentaid, debe, haber, descripcion, prestamoid)
  select x.n, a.orden, a.cuentaid, a.debe, a.haber, a.descripcion, a.prestamoid
    from pg_temp.pagoimportado x
   cross join lateral asientopagoprestamo(x.prestamoid, p_cuentacaja, x.capital, x.interes, x.moratorio, x.iva,
                                          x.porcobrar, x.concepto, 'Poliza Aut. de caja') a
   where x.ronda = p_ronda and x.mensaje is null;
  -- The reciprocity given back, "RG" out and "DV" in, as the counter's
  -- receipt posts each movement it adds (asientomovimiento).
  insert into pg_temp.asientopago (n, paso, orden, cuentaid, debe, haber, descripcion, prestamoid)
  select x.n, g.paso, a.orden, a.cuentaid, a.debe, a.haber, a.descripcion, null
    from pg_temp.pagoimportado x
   cross join lateral (values (1, rg, 0, x.reciprocidad), (2, dv, x.reciprocidad, 0)) g(paso, t, debe, haber)
   cross join lateral asientomovimiento(g.t, p_cuentacaja, g.debe, g.haber, 0, 0, '') a
   where x.ronda = p_ronda and x.mensaje is null and x.reciprocidad > 0;

  -- What the voucher's period and lines must be; then what the payment's
  -- date and amounts must be to the loan; then, where it gives
  -- reciprocity back, what each type must accept and each of its lines
  -- be, as the counter's receipt checks the movements it adds. The first
  -- that fails is the line's reason; a line that passes them is posted.
  update pg_temp.pagoimportado x set mensaje = r.mensaje, posteado = r.mensaje is null
    from (select w.n,
                 (select f.mensaje
                    from (select a.paso, 1 as etapa, a.orden,
                                 case
                                   when cerrado then format('El periodo %s/%s esta cerrado',
                                                            extract(month from current_date),
                                                            extract(year from current_date))
                                   when btrim(coalesce(a.cuentaid, '')) = '' then
                                     'No ha seleccionado la cuenta contable'
                                   when c.tipo_cta is null then 'No existe la cuenta ' || rtrim(a.cuentaid)
                                   when c.tipo_cta <> 'A' then
                                     E'La cuenta no es afectable.\nDebe seleccionar una cuenta afectable.'
                                 end as mensaje
                            from pg_temp.asientopago a
                            left join catalogo_ctas c on c.cuentaid = a.cuentaid::bpchar
                           where a.n = w.n
                          union all
                          select 0, 2, 0,
                                 case
                                   when not prestamoencartera(p) then
                                     format('El prestamo %s no se ha entregado: no esta en la cartera, no admite abonos',
                                            rtrim(p.referenciaprestamo))
                                   when p_calculo < p.fecha_otorga then
                                     format('La fecha del abono %s es anterior al otorgamiento del prestamo %s',
                                            to_char(p_calculo, 'DD/MM/YYYY'), p.referenciaprestamo)
                                   when p_calculo < p.fechaultimopago then
                                     format('La fecha del abono %s es anterior al ultimo abono del prestamo %s',
                                            to_char(p_calculo, 'DD/MM/YYYY'), p.referenciaprestamo)
                                   when p_calculo > current_date then
                                     format('La fecha del abono %s es posterior al dia de hoy',
                                            to_char(p_calculo, 'DD/MM/YYYY'))
                                   when w.capital > w.debe[1] then
                                     'El abono excede el adeudo del prestamo ' || p.referenciaprestamo
                                   when w.moratorio > w.debe[2] then
                                     'El interes moratorio del abono excede lo que adeuda el prestamo '
                                     || p.referenciaprestamo
                                   when w.interes > w.debe[3] then
                                     'El interes del abono excede lo que adeuda el prestamo ' || p.referenciaprestamo
                                 end
                          union all
                          select g.paso, 0, 0, faltatipomovimiento(g.t, g.debe, g.haber)
                            from (values (1, rg, 0, w.reciprocidad), (2, dv, w.reciprocidad, 0)) g(paso, t, debe, haber)
                           where w.reciprocidad > 0) f
                   where f.mensaje is not null
                   order by f.paso, f.etapa, f.orden
                   limit 1) as mensaje
            from pg_temp.pagoimportado w
            join prestamos p on p.prestamoid = w.prestamoid
           where w.ronda = p_ronda and w.mensaje is null) r
   where x.n = r.n;
  delete from pg_temp.asientopago a
   using pg_temp.pagoimportado x where x.n = a.n and x.ronda = p_ronda and x.mensaje is not null;
end;
$$;

-- A round's posted lines paid on their loans by the loans' own rule; what
-- each loan held before its payment is kept, and after it what the
-- payment changed and the loan's digest, as a receipt keeps them. Quoted,
-- only the loans a later line reads are paid, and nothing is kept.
create or replace function abonapagosronda(p_ronda integer, p_calculo date, p_cotiza boolean) returns void
language plpgsql as $$
declare
  pagados bigint[];
  capitales numeric[];
  intereses numeric[];
  moratorios numeric[];
  prestamosantes prestamos[];
  cuotasantes amortizaciones[];
  bonosantes autorizabonificacion[];
begin
  if p_cotiza then
    select array_agg(x.prestamoid), array_agg(x.capital), array_agg(x.interes), array_agg(x.moratorio)
      into pagados, capitales, intereses, moratorios
      from pg_temp.pagoimportado x
     where x.ronda = p_ronda and x.posteado
       and x.sigue;
    if pagados is not null then
      perform 1 from abonapagos(pagados, capitales, intereses, moratorios, p_calculo);
      perform 1 from cierraabonos(pagados, p_calculo);
    end if;
    return;
  end if;

  -- What each loan of the round holds before its payment; after it, what
  -- the payment changed of it and its digest, as a receipt keeps them.
  select array_agg(x.prestamoid), array_agg(x.capital), array_agg(x.interes), array_agg(x.moratorio)
    into pagados, capitales, intereses, moratorios
    from pg_temp.pagoimportado x where x.ronda = p_ronda and x.posteado;
  prestamosantes := array(select p from prestamos p where p.prestamoid = any(pagados));
  cuotasantes := array(select a from amortizaciones a where a.prestamoid = any(pagados));
  bonosantes := array(select b from autorizabonificacion b where b.prestamoid = any(pagados));
  perform 1 from abonapagos(pagados, capitales, intereses, moratorios, p_calculo);
  perform 1 from cierraabonos(pagados, p_calculo);
  insert into pg_temp.copiapago (prestamoid, ronda, antes, huella)
  select c.prestamoid, p_ronda, c.antes, c.huella
    from cambiosprestamos(prestamosantes, cuotasantes, bonosantes) c;
end;
$$;

drop function if exists copiasdeprestamo(bigint);
drop view if exists copiasdeprestamos;

-- The message of a payment whose VAT is not the server's.
create or replace function ivaajeno(p_referencia text, p_iva numeric, p_servidor numeric) returns text
language sql immutable as $$
  select format('El IVA del pago del prestamo %s es %s y el servidor calcula %s', rtrim(p_referencia),
                importetexto(p_iva), importetexto(p_servidor));
$$;

-- A round's payments are applied by the loans' own rule (abonapagos).
drop function if exists abonapagos(integer, date);

-- Every file of payments posts as a set, whatever the company's
-- reciprocity setting.
drop function if exists importapagosporlinea(text, text);
drop function if exists importapagosporlinea(text);

-- The round of each line of a file of payments (pg_temp.pagoimportado,
-- importapagos), answering how many there are. A line comes after its
-- loan's line before it and after an earlier line with its bank reference;
-- a round of many loans is then taken in stretches of at most
-- p_lineasporronda lines, in line order, so each stretch reads, pays and
-- copies its loans in memory and a line costs the same whether the file
-- pays a few loans many times or many loans once.
create or replace function rondasdepagos(p_lineasporronda integer) returns integer
language plpgsql as $$
declare
  cambiadas integer;
begin
  update pg_temp.pagoimportado x set ronda = o.ronda
    from (select w.n, row_number() over (partition by w.prestamoid order by w.n)::integer as ronda
            from pg_temp.pagoimportado w where w.previo is null) o
   where x.n = o.n;
  loop
    update pg_temp.pagoimportado x set ronda = b.ronda
      from (select x2.n, max(w.ronda) + 1 as ronda
              from pg_temp.pagoimportado x2
              join pg_temp.pagoimportado w on w.banco = x2.banco and w.n < x2.n and w.previo is null
             where x2.previo is null and x2.banco <> ''
             group by x2.n) b
     where x.n = b.n and b.ronda > x.ronda;
    get diagnostics cambiadas = row_count;
    exit when cambiadas = 0;
    update pg_temp.pagoimportado x set ronda = o.ronda
      from (select w.n, (w.rango + max(w.ronda - w.rango) over (partition by w.prestamoid order by w.n
                                                                 rows unbounded preceding))::integer as ronda
              from (select v.n, v.prestamoid, v.ronda, row_number() over (partition by v.prestamoid order by v.n)
                             as rango
                      from pg_temp.pagoimportado v where v.previo is null) w) o
     where x.n = o.n and o.ronda <> x.ronda;
  end loop;
  update pg_temp.pagoimportado x set ronda = o.ronda
    from (select w.n, dense_rank() over (order by w.ronda, w.tramo)::integer as ronda
            from (select v.n, v.ronda, (row_number() over (partition by v.ronda order by v.n) - 1) / p_lineasporronda
                           as tramo
                    from pg_temp.pagoimportado v where v.previo is null) w) o
   where x.n = o.n and o.ronda <> x.ronda;
  return coalesce((select max(x.ronda) from pg_temp.pagoimportado x), 0);
end;
$$;

-- A file of referenced payments, each line as imp_pagoprestamo posts one
-- and in file order, but as sets. Lines of different loans do not touch
-- each other, and a line reads what its loan owes after the lines of the
-- same loan before it, so the lines post in rounds: the first line of
-- every loan, then the second, and so on, each round reading the dues and
-- applying the payments of all its loans in one pass. A line whose bank
-- reference an earlier line gives waits for that line's round, which
-- decides whether the reference is taken. The receipts, vouchers, payment
-- rows and loan copies are written last, as one block in line order, so
-- their folios and voucher numbers are the ones the same lines posted one
-- by one would have taken. A payment that settles a loan gives back the
-- reciprocity it held in its own receipt, with a second voucher numbered
-- after the payment's (aplicarondapagos). The text
-- is one line per row, "line number,loan reference,key,amount,date,bank
-- reference,charges,operation". Answers each line with its receipt line
-- and the receipt's text, or the reason it was refused.
create or replace function pagosimportados(p_lineas text, p_cotiza boolean)
returns table (linea bigint, movicajaid bigint, mensaje text, comprobante text, efectivo numeric)
language plpgsql as $$
#variable_conflict use_column
declare
  u parametros;
  seriecajero text;
  calculo constant date := fechacalculode();
  rondas integer;
begin
  perform exigemodulo('IMPOR');
  -- The lines are cash receipts: the cash desk's right is needed too.
  perform exigemodulo('0601', '030810', '0423');
  u := cajaimportacion();
  seriecajero := u.serieuser;
  perform leepagosimportados(p_lineas);

  -- The series' counters, then the loans the file pays, in the one order
  -- every posting keeps.
  perform apartafoliocaja(seriecajero);
  -- Each loan found by its key: a join here walks the loans' index from
  -- the first loan to the file's last. A quote holds only the loans it
  -- pays, those with more than one line.
  perform 1 from prestamos p
   where p.prestamoid = any(array(select x.prestamoid from pg_temp.pagoimportado x where x.previo is null
                                   group by x.prestamoid having not p_cotiza or count(*) > 1))
   order by p.prestamoid for update;

  -- 200 lines: a stretch's loans and their instalments (some 5,000 rows)
  -- are read, paid and copied within the server's default working memory.
  rondas := rondasdepagos(200);
  -- A quote pays a line's loan only where a later line of it reads what
  -- the line left: marked once, as asked at every round it read all the
  -- loan's later lines again, the square of a loan's lines in all.
  if p_cotiza then
    update pg_temp.pagoimportado x set sigue = true
      from (select w.n, w.ronda < max(w.ronda) over (partition by w.prestamoid) as sigue
              from pg_temp.pagoimportado w where w.previo is null) o
     where x.n = o.n and o.sigue;
  end if;
  for r in 1 .. rondas loop
    perform aplicarondapagos(r, calculo, u.cuentacaja, p_cotiza);
  end loop;
  update pg_temp.pagoimportado x set mensaje = x.previo where x.previo is not null;
  analyze pg_temp.pagoimportado;
  analyze pg_temp.asientopago;

  if p_cotiza then
    return query select x.linea, null::bigint, x.mensaje, null::text, e.efectivo
                   from pg_temp.pagoimportado x
                   left join efectivodepagos(u.cuentacaja) e on e.n = x.n
                  order by x.n;
    return;
  end if;

  perform escribepagosimportados(seriecajero, u.cuentacaja, calculo);

  -- Each posted line's receipt text, as the counter prints it, every
  -- receipt of the file in one statement.
  return query
  select x.linea, x.movicajaid, x.mensaje, t.texto, e.efectivo
    from pg_temp.pagoimportado x
    left join textosrecibos(seriecajero, array(select w.folio from pg_temp.pagoimportado w where w.posteado), 0) t
      on t.folio = x.folio
    left join efectivodepagos(u.cuentacaja) e on e.n = x.n
   order by x.n;
end;
$$;


-- A file of referenced payments read into pg_temp.pagoimportado, each
-- line with the reasons of its checks that read nothing the file's earlier
-- lines change; the tables a posting of payments works in made empty.
create or replace function leepagosimportados(p_lineas text) returns void
language plpgsql as $$
begin
  create temporary table if not exists pagoimportado (
    n bigint primary key, linea bigint, referencia text, clave text, monto numeric, fecha date, banco text,
    cargos numeric, operacion bigint, prestamoid bigint, socioid bigint, total numeric, concepto text,
    previo text, posterior text, bancoregistrado boolean, ronda integer, mensaje text, posteado boolean,
    moratorio numeric, interes numeric, iva numeric, capital numeric, porcobrar numeric, fechaanterior date,
    tiva numeric, debe numeric[], folio bigint, polizaid bigint,
    cajaid bigint, movicajaid bigint, adelantado numeric, moratoriopendiente boolean, reciprocidad numeric,
    polizareciprocidad bigint, cajaretiro bigint, cajadeposito bigint, sigue boolean) on commit drop;
  -- Each line's voucher lines by step: 0 its payment's, 1 and 2 the
  -- reciprocity it gives back, "RG" out and "DV" in, in a second voucher.
  create temporary table if not exists asientopago (
    n bigint, paso integer default 0, orden integer, cuentaid text, debe numeric, haber numeric, descripcion text,
    prestamoid bigint) on commit drop;
  create index if not exists pagoimportado_ronda on pg_temp.pagoimportado (ronda);
  create index if not exists pagoimportado_banco on pg_temp.pagoimportado (banco);
  create index if not exists pagoimportado_prestamo on pg_temp.pagoimportado (prestamoid);
  create index if not exists asientopago_linea on pg_temp.asientopago (n);
  -- What each round's payment changed of its loan, and the loan's digest
  -- after it (aplicarondapagos).
  create temporary table if not exists copiapago (prestamoid bigint, ronda integer, antes json, huella bytea,
                                                  primary key (prestamoid, ronda)) on commit drop;
  delete from pg_temp.copiapago;
  delete from pg_temp.pagoimportado;
  delete from pg_temp.asientopago;

  -- Each line's checks that read nothing the file's earlier lines change,
  -- in the order the line by line posting makes them: those before the
  -- bank reference's, and those after it.
  insert into pg_temp.pagoimportado (n, linea, referencia, clave, monto, fecha, banco, cargos, operacion,
                                     prestamoid, socioid, tiva, total, concepto, previo, posterior,
                                     bancoregistrado, posteado)
  select x.n, x.linea, x.referencia, x.clave, x.monto, f.fecha, x.banco, x.cargos, x.operacion, p.prestamoid,
         p.socioid, k.tiva, round(x.monto, 2) + round(x.cargos, 2),
         left(concat_ws(' ', 'Pago referenciado', to_char(f.fecha, 'DD/MM/YYYY'), nullif(x.banco, ''),
                        case when x.operacion > 0 then 'op. ' || x.operacion end), 255),
         case
           when p.prestamoid is null then 'No existe el prestamo ' || x.referencia
           when s.clavesocioint is distinct from x.clave then
             format('El prestamo %s no es del socio %s', p.referenciaprestamo, x.clave)
           when f.fecha is null then 'No se especifico la fecha del pago'
           when f.fecha > current_date then
             format('La fecha del pago %s es posterior al dia de hoy', to_char(f.fecha, 'DD/MM/YYYY'))
         end,
         case
           when x.monto is null or x.monto = 'NaN'::numeric or x.monto < 0 then 'El importe del pago es incorrecto'
           when x.cargos is null or x.cargos = 'NaN'::numeric or x.cargos < 0 then
             'El importe de los cargos es incorrecto'
           when faltacentavos(array[x.monto]) is not null then 'El importe del pago ' || faltacentavos(array[x.monto])
           when faltacentavos(array[x.cargos]) is not null then
             'El importe de los cargos ' || faltacentavos(array[x.cargos])
           when round(x.monto, 2) + round(x.cargos, 2) = 0 then 'La cantidad debe ser mayor a 0'
         end,
         x.banco <> '' and exists (select 1 from referenciabancaria r join movicaja m on m.movicajaid = r.movicajaid
                                    where r.referenciabanco = x.banco and m.estatusmovicaja is distinct from 'C'),
         false
    from lineasdepagos(p_lineas) x
    left join prestamos p on p.referenciaprestamo = x.referencia
    left join socio s on s.socioid = p.socioid
    -- The VAT rate of each loan type, worked out once a type ("offset 0"
    -- keeps the planner from copying the call into every line).
    left join (select t.tipoprestamoid, tasaivaprestamo(t.tipoprestamoid) as tiva from tipoprestamo t offset 0) k
           on k.tipoprestamoid = p.tipoprestamoid
   cross join lateral (select textoafecha(x.fecha) as fecha) f;
  analyze pg_temp.pagoimportado;
end;
$$;

-- The receipts of the lines of pg_temp.pagoimportado posted, on the
-- series and till: folios and vouchers each drawn as one run in line order
-- (a receipt that gives reciprocity back takes two vouchers); the vouchers
-- and their lines take their ids in the same order.
create or replace function escribepagosimportados(p_serie text, p_cuentacaja text, p_calculo date) returns void
language plpgsql as $$
declare
  periodo_hoy constant integer := extract(month from current_date)::integer;
  n integer;
  cuantas integer;
  primerfolio bigint;
  polizas bigint[];
begin
  select count(*), count(*) + count(*) filter (where x.reciprocidad > 0) into n, cuantas
    from pg_temp.pagoimportado x where x.posteado;
  if n > 0 then
    primerfolio := siguientefoliocaja(p_serie, n);
    polizas := polizasautomaticas(p_serie, current_date, 'Poliza Aut. de caja', periodo_hoy, cuantas);
    -- A receipt's vouchers follow the vouchers of the lines before it.
    update pg_temp.pagoimportado x
       set folio = primerfolio + o.orden - 1, polizaid = polizas[o.antes + 1],
           polizareciprocidad = case when x.reciprocidad > 0 then polizas[o.antes + 2] end
      from (select w.n, row_number() over (order by w.n) as orden,
                   coalesce(sum(1 + (w.reciprocidad > 0)::integer) over (order by w.n rows between unbounded preceding
                                                                                        and 1 preceding), 0) as antes
              from pg_temp.pagoimportado w where w.posteado) o
     where x.n = o.n;
    -- Every voucher's lines in one statement. Each voucher's cash line: the
    -- payment's first line; in the second voucher the till's line of "RG"
    -- out and of "DV" in.
    with lineas as (
      select x.n, a.paso, case when a.paso = 0 then x.polizaid else x.polizareciprocidad end as polizaid,
             a.cuentaid, a.debe, a.haber, a.descripcion, a.prestamoid,
             row_number() over (order by x.n, a.paso, a.orden) as k
        from pg_temp.asientopago a join pg_temp.pagoimportado x on x.n = a.n),
    escritas as (
      select lineaspolizasautomaticas(array_agg(l.polizaid order by l.k), array_agg(l.cuentaid order by l.k),
                                      array_agg(l.debe order by l.k), array_agg(l.haber order by l.k),
                                      array_agg(l.descripcion order by l.k), array_agg(l.prestamoid order by l.k))
               as ids
        from lineas l),
    cajas as (
      select l.n, min(l.k) filter (where l.paso = 0) as caja,
             min(l.k) filter (where l.paso > 0 and rtrim(l.cuentaid) = rtrim(p_cuentacaja) and l.haber > 0) as retiro,
             min(l.k) filter (where l.paso > 0 and rtrim(l.cuentaid) = rtrim(p_cuentacaja) and l.debe > 0)
               as deposito
        from lineas l group by l.n)
    update pg_temp.pagoimportado x
       set cajaid = e.ids[c.caja], cajaretiro = e.ids[c.retiro], cajadeposito = e.ids[c.deposito]
      from escritas e, cajas c
     where x.n = c.n and x.posteado;
    insert into pagoprestamo (polizaid, prestamoid, referenciapagoprestamo, seriepagoprestamo, tipopagoprestamo,
                              capitalpagoprestamo, interespagoprestamo, moratoriospagoprestamo, otrospagoprestamo,
                              ivapagoprestamo, tasainteresnormal, tasainteresmoratorio, fechapago,
                              fechapagoanterior, capitaladelantado, moratoriopendiente)
    select x.polizaid, x.prestamoid, x.folio::text, p_serie, 'C', x.capital, x.interes, x.moratorio, 0, x.iva,
           p.tasa_normal, p.tasa_moratoria, p_calculo, x.fechaanterior, x.adelantado, x.moratoriopendiente
      from pg_temp.pagoimportado x join prestamos p on p.prestamoid = x.prestamoid
     where x.posteado order by x.n;
    -- The receipt line's split is what its voucher credits for the loan's
    -- capital, interest, arrears and VAT (asientopagoprestamo's lines).
    -- A receipt that gives reciprocity back adds its "RG" and "DV" lines
    -- after the payment's, as the counter's receipt stores them.
    with nuevos as (
      insert into movicaja (socioid, tipomovimientoid, polizaid, referenciacaja, seriecaja, movipolizaid,
                            prestamoid, estatusmovicaja, debe, haber, capital, intnormal, intmoratorio, iva,
                            bonificacion)
      select f.socioid, f.tipo, f.polizaid, f.folio, p_serie, f.caja, f.prestamoid, 'A', f.debe, f.haber,
             f.capital, f.intnormal, f.intmoratorio, f.iva, 0
        from (select x.n, 0 as paso, x.socioid, '00' as tipo, x.polizaid, x.folio, x.cajaid as caja, x.prestamoid,
                     x.total as debe, 0 as haber, coalesce(sum(a.haber) filter (where a.orden = 2), 0) as capital,
                     coalesce(sum(a.haber) filter (where a.orden in (3, 4)), 0) as intnormal,
                     coalesce(sum(a.haber) filter (where a.orden = 5), 0) as intmoratorio,
                     coalesce(sum(a.haber) filter (where a.orden = 6), 0) as iva
                from pg_temp.pagoimportado x
                left join pg_temp.asientopago a on a.n = x.n and a.prestamoid = x.prestamoid
               where x.posteado
               group by x.n, x.socioid, x.polizaid, x.folio, x.cajaid, x.prestamoid, x.total
              union all
              select x.n, r.paso, x.socioid, r.tipo, x.polizareciprocidad, x.folio, r.caja, null, r.debe, r.haber,
                     0, 0, 0, 0
                from pg_temp.pagoimportado x
               cross join lateral (values (1, 'RG', x.cajaretiro, 0, x.reciprocidad),
                                          (2, 'DV', x.cajadeposito, x.reciprocidad, 0)) r(paso, tipo, caja, debe, haber)
               where x.posteado and x.reciprocidad > 0) f
       order by f.n, f.paso
      returning movicaja.movicajaid, movicaja.movipolizaid)
    update pg_temp.pagoimportado x set movicajaid = v.movicajaid
      from nuevos v where x.posteado and v.movipolizaid = x.cajaid;
    insert into prestamorecibo (seriecaja, referenciacaja, prestamoid, antes, huella, polizaid)
    select p_serie, x.folio, x.prestamoid, c.antes, c.huella, x.polizaid
      from pg_temp.pagoimportado x join pg_temp.copiapago c on c.prestamoid = x.prestamoid and c.ronda = x.ronda
     where x.posteado
     order by x.folio;
    insert into referenciabancaria (referenciabanco, movicajaid)
    select x.banco, x.movicajaid from pg_temp.pagoimportado x where x.posteado and x.banco <> '' order by x.n
    on conflict (referenciabanco) do update set movicajaid = excluded.movicajaid;
  end if;
end;
$$;


-- The cash each payment posted takes into the till, as above.
create or replace function efectivodepagos(p_cuentacaja text) returns table (n bigint, efectivo numeric)
language plpgsql stable as $$
begin
  return query select x.n, coalesce(sum(a.debe - a.haber), 0)::numeric(14,2)
                 from pg_temp.pagoimportado x
                 left join pg_temp.asientopago a on a.n = x.n and rtrim(a.cuentaid) = rtrim(p_cuentacaja)
                where x.posteado
                group by x.n;
end;
$$;

create or replace function importapagos(p_lineas text)
returns table (linea bigint, movicajaid bigint, mensaje text, comprobante text)
language plpgsql as $$
begin
  perform exigemodulo('IMPOR');
  return query select x.linea, x.movicajaid, x.mensaje, x.comprobante from pagosimportados(p_lineas, false) x;
end;
$$;

-- What the file sent with a key answered, or null when no posting of the
-- key stood. A posting of the key still running is waited for: its answer
-- may have been lost while it committed.
create or replace function respuestaporclave(p_clave text) returns jsonb
language plpgsql as $$
begin
  perform exigeclavereenvio(p_clave);
  perform pg_advisory_xact_lock(hashtextextended('claveposteo|' || p_clave, 0));
  return (select k.respuesta from claveimportacion k where k.clave = p_clave);
end;
$$;

-- Whether a file sent with the key stood, as the program asks before it
-- sends the file again.
create or replace function importacionporclave(p_clave text) returns boolean
language plpgsql as $$
begin
  perform pg_advisory_xact_lock(hashtextextended('claveposteo|' || p_clave, 0));
  return exists (select 1 from claveimportacion k where k.clave = p_clave);
end;
$$;

-- Rule: a file sent with the key the program drew for it posts once. Sent
-- again with the key, it posts nothing and answers what the first posting
-- answered, line by line. The posting of the format given ('movimientos'
-- or 'pagos', lineasdeparte) runs only for a key with no answer, which is
-- stored with it. Answers the rows as a JSON array, in order.
drop function if exists posteaconclave(text, text, text, text);
create or replace function posteaconclave(p_clave text, p_posteo text, p_lineas text)
returns jsonb
language plpgsql as $$
declare
  respuesta jsonb := respuestaporclave(p_clave);
begin
  if respuesta is null then
    select coalesce(jsonb_agg(to_jsonb(r) order by r.ordinality), '[]') into respuesta
      from lineasdeparte(p_posteo, p_lineas, false) with ordinality r;
    insert into claveimportacion (clave, serie, respuesta) values (p_clave, (cajaimportacion()).serieuser, respuesta);
  end if;
  return respuesta;
end;
$$;

-- An install made before took the series after the lines; the key now
-- follows them.
drop function if exists importamovimientos(text, text, text), importapagos(text, text, text);
do $$
begin
  if (select proargnames[2] from pg_proc where oid = to_regprocedure('importamovimientos(text, text)')) = 'p_serie' then
    drop function importamovimientos(text, text);
  end if;
  if (select proargnames[2] from pg_proc where oid = to_regprocedure('importapagos(text, text)')) = 'p_serie' then
    drop function importapagos(text, text);
  end if;
end;
$$;

create or replace function importamovimientos(p_lineas text, p_clave text)
returns table (linea bigint, movicajaid bigint, mensaje text)
language plpgsql as $$
begin
  perform exigemodulo('IMPOR');
  return query select x.linea, x.movicajaid, x.mensaje
                 from jsonb_array_elements(posteaconclave(p_clave, 'movimientos', p_lineas))
                      with ordinality e(fila, n)
                cross join jsonb_to_record(e.fila) x(linea bigint, movicajaid bigint, mensaje text)
                order by e.n;
end;
$$;

create or replace function importapagos(p_lineas text, p_clave text)
returns table (linea bigint, movicajaid bigint, mensaje text, comprobante text)
language plpgsql as $$
begin
  perform exigemodulo('IMPOR');
  return query select x.linea, x.movicajaid, x.mensaje, x.comprobante
                 from jsonb_array_elements(posteaconclave(p_clave, 'pagos', p_lineas))
                      with ordinality e(fila, n)
                cross join jsonb_to_record(e.fila) x(linea bigint, movicajaid bigint, mensaje text, comprobante text)
                order by e.n;
end;
$$;
