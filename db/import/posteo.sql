-- Rule: a file of cash movements posts each line as a receipt of one line
-- on the caller's series and till, with its voucher, as the counter posts
-- it: a positive amount is a deposit, a negative one a withdrawal, which
-- may not take more than the member holds in a type that keeps a balance
-- (the file's earlier lines counted, a refused one not); the type's
-- commission applies as at the counter. Fields: the member's key, the
-- movement type (not a loan's: those need their loan) and the concept; the
-- date the other system recorded (not after today) goes into the concept.
--
-- The whole file is checked first, line by line as each receipt would be
-- checked, and the lines that pass are then posted together: their folios
-- and voucher numbers are drawn as one block, in line order, so they are
-- the numbers the same lines posted one by one would have taken. The text
-- is one line per row, "line number,key,type,concept,date,amount", the
-- concept without commas. Answers each line with its receipt line or the
-- reason it was refused.
create or replace function importamovimientos(p_lineas text, p_serie text)
returns table (linea bigint, movicajaid bigint, mensaje text)
language plpgsql as $$
#variable_conflict use_column
declare
  u parametros;
  hoy constant date := current_date;
  ejercicio_hoy constant integer := extract(year from current_date)::integer;
  periodo_hoy constant integer := extract(month from current_date)::integer;
  n integer;
  primerfolio bigint;
  primernumero bigint;
  primerareferencia bigint;
  r record;
  socioactual bigint;
  tipoactual text;
  saldo numeric;
  cerrado constant boolean := exists (select 1 from periodo p where p.ejercicio = ejercicio_hoy
                                                                and p.periodo = periodo_hoy and p.estatus = 'C');
begin
  perform exigemodulo('IMPOR');
  -- The lines are cash receipts: the cash desk's right is needed too.
  perform exigemodulo('0601', '030810', '0423');
  u := cajaimportacion(p_serie);
  perform revisapoliza(p_serie, ejercicio_hoy, periodo_hoy, 'D', hoy);

  create temporary table if not exists movimientoimportado (
    linea bigint primary key, clavesocio text, tipo text, concepto text, fecha text, monto numeric,
    socioid bigint, t tipomovimiento, importe numeric, deposito boolean, comision numeric, ivacomision numeric,
    mensaje text, mensajeasiento text, orden integer, folio bigint, numero bigint, referencia bigint, polizaid bigint,
    movipolizaid bigint, movicajaid bigint) on commit drop;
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
           when x.monto is null or x.monto = 'NaN'::numeric or round(x.monto, 2) = 0 then
             'La cantidad debe ser mayor a 0'
         end
    from (select split_part(l, ',', 1)::bigint as linea, btrim(split_part(l, ',', 2)) as clavesocio,
                 btrim(split_part(l, ',', 3)) as tipo, split_part(l, ',', 4) as concepto,
                 split_part(l, ',', 5) as fecha, split_part(l, ',', 6)::numeric as monto
            from regexp_split_to_table(coalesce(p_lineas, ''), E'\n') l
           where l <> '') x
    left join socio s on s.clavesocioint = x.clavesocio
    left join tipomovimiento k on k.tipomovimientoid = x.tipo::bpchar
   cross join lateral (select textoafecha(x.fecha) as fecha) f
   cross join lateral verificacomisionmovimiento(k.tipomovimientoid, round(abs(x.monto), 2)) c;
  analyze pg_temp.movimientoimportado;

  -- The voucher of each line, as the counter's receipt writes it.
  insert into pg_temp.asientoimportado (linea, orden, cuentaid, debe, haber, descripcion)
  select m.linea, a.orden, a.cuentaid, a.debe, a.haber, a.descripcion
    from pg_temp.movimientoimportado m
   cross join lateral asientomovimiento(m.t, u.cuentacaja, case when m.deposito then m.importe else 0 end,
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

  -- Withdrawals from a type that keeps a balance, under the member's lock,
  -- in file order: each takes from what the member holds after the lines
  -- before it that are posted.
  perform 1 from socio o
   where o.socioid in (select m.socioid from pg_temp.movimientoimportado m
                        where m.mensaje is null and not m.deposito and (m.t).aplicasaldo = 'S')
   order by o.socioid for no key update;
  for r in select m.linea, m.socioid, (m.t).tipomovimientoid as tipo, m.importe, m.deposito,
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
                              to_char(r.importe, 'FM999,999,990.00'), r.tipo)
       where m.linea = r.linea;
    elsif r.posteable then
      saldo := saldo + case when r.deposito then r.importe else -r.importe end;
    end if;
  end loop;
  update pg_temp.movimientoimportado m set mensaje = m.mensajeasiento
   where m.mensaje is null and m.mensajeasiento is not null;

  -- Folios and voucher numbers for the lines that pass, as one block, in
  -- line order; the vouchers and their lines take their ids in the same
  -- order.
  select count(*) into n from pg_temp.movimientoimportado m where m.mensaje is null;
  if n > 0 then
    insert into foliocaja as f (serie, ultimo) values (p_serie, n)
    on conflict (serie) do update set ultimo = f.ultimo + n
    returning f.ultimo - n into primerfolio;
    insert into consecutivopoliza as c (ejercicio, periodo, tipo_poliza, serie, ultimo)
    values (ejercicio_hoy, periodo_hoy, 'D', p_serie, n)
    on conflict (ejercicio, periodo, tipo_poliza, serie) do update set ultimo = c.ultimo + n
    returning c.ultimo - n into primernumero;
    insert into referenciapoliza as p (ejercicio, serie, ultima) values (ejercicio_hoy, p_serie, n)
    on conflict (ejercicio, serie) do update set ultima = p.ultima + n
    returning p.ultima - n into primerareferencia;

    update pg_temp.movimientoimportado m
       set orden = o.orden, folio = primerfolio + o.orden, numero = primernumero + o.orden,
           referencia = primerareferencia + o.orden
      from (select x.linea, row_number() over (order by x.linea)::integer as orden
              from pg_temp.movimientoimportado x where x.mensaje is null) o
     where m.linea = o.linea;
    with nuevas as (
      insert into polizas (referencia, serie, tipo, numero_poliza, ejercicio, periodo, fecha, tipo_poliza,
                           concepto_poliza, fecha_fin_aceptacion)
      select m.referencia, p_serie, 'A', m.numero, ejercicio_hoy, periodo_hoy, hoy, 'D', 'Poliza Aut. de caja', hoy
        from pg_temp.movimientoimportado m where m.mensaje is null order by m.orden
      returning polizas.polizaid, polizas.numero_poliza)
    update pg_temp.movimientoimportado m set polizaid = x.polizaid
      from nuevas x where m.mensaje is null and m.numero = x.numero_poliza;
    with nuevos as (
      insert into movipolizas (referencia_pol, cuentaid, debe, haber, descripcion)
      select m.polizaid, a.cuentaid, a.debe, a.haber, left(a.descripcion, 29)
        from pg_temp.asientoimportado a join pg_temp.movimientoimportado m on m.linea = a.linea
       where m.mensaje is null
       order by m.orden, a.orden
      returning movipolizas.nummovimiento, movipolizas.referencia_pol)
    update pg_temp.movimientoimportado m set movipolizaid = x.caja
      from (select y.referencia_pol, min(y.nummovimiento) as caja from nuevos y group by y.referencia_pol) x
     where m.mensaje is null and m.polizaid = x.referencia_pol;
    with nuevos as (
      insert into movicaja (socioid, tipomovimientoid, polizaid, referenciacaja, seriecaja, movipolizaid,
                            estatusmovicaja, debe, haber)
      select m.socioid, (m.t).tipomovimientoid, m.polizaid, m.folio, p_serie, m.movipolizaid, 'A',
             case when m.deposito then m.importe else 0 end, case when m.deposito then 0 else m.importe end
        from pg_temp.movimientoimportado m where m.mensaje is null order by m.orden
      returning movicaja.movicajaid, movicaja.movipolizaid)
    update pg_temp.movimientoimportado m set movicajaid = x.movicajaid
      from nuevos x where m.mensaje is null and x.movipolizaid = m.movipolizaid;
  end if;

  return query select m.linea, m.movicajaid, m.mensaje from pg_temp.movimientoimportado m order by m.linea;
end;
$$;

-- A file of referenced payments, each line posted as imp_pagoprestamo
-- posts one, in file order and on its own savepoint (a payment reads what
-- the loan owes after the lines before it), the run's folios and voucher
-- numbers drawn as a batch. The text is one line per row, "line
-- number,loan reference,key,amount,date,bank reference,charges,operation".
-- Answers each line with its receipt line and the receipt's text, or the
-- reason it was refused.
create or replace function importapagos(p_lineas text, p_serie text)
returns table (linea bigint, movicajaid bigint, mensaje text, comprobante text)
language plpgsql as $$
declare
  x text;
  c text[];
begin
  perform exigemodulo('IMPOR');
  perform abrelotecontadores();
  for x in select l from regexp_split_to_table(coalesce(p_lineas, ''), E'\n') l where l <> '' loop
    c := string_to_array(x, ',');
    linea := c[1]::bigint;
    movicajaid := null;
    mensaje := null;
    comprobante := null;
    begin
      movicajaid := imp_pagoprestamo(c[2], c[3], c[4]::numeric, c[5], c[6], c[7]::numeric, c[8]::bigint, p_serie);
      comprobante := (select f.texto from spcomprobante(movicajaid) f);
    exception when others then
      mensaje := sqlerrm;
    end;
    return next;
  end loop;
  perform cierralotecontadores();
end;
$$;
