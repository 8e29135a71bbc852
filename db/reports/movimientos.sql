-- The savings and cash reports, over the receipt lines that stand
-- (estatusmovicaja 'A'): a line's debit is money paid in (a deposit), its
-- credit money paid out (a withdrawal). An empty date does not limit.

-- Every member's balance in every type that keeps one, grouped by type:
-- type, key, name, balance, last movement.
create or replace function spsaldosdemovimientos(p_desde text, p_hasta text, p_fecha text)
returns table (tipomovimiento text, clavesocio text, nombre text, saldo numeric, ultimo text)
language sql stable as $$
  select m.tipomovimientoid::text, so.clavesocioint::text, nombrepersona(j.sujetoid), m.saldo,
         to_char(m.ultimo, 'YYYY-MM-DD')
  from saldosalafecha(textoafecha(p_fecha)) m
  join tipomovimiento t on t.tipomovimientoid = m.tipomovimientoid and t.aplicasaldo = 'S'
  join socio so on so.socioid = m.socioid
  join sujeto j on j.sujetoid = so.sujetoid
  where m.saldo <> 0 and claveenrango(so.clavesocioint, p_desde, p_hasta)
  order by m.tipomovimientoid, so.clavesocioint collate "C";
$$;

-- Side by side: for each member of the range with a movement in one of the
-- four types (an empty code is none), the balance and last movement in
-- each.
create or replace function consultamovfilas(p_desde text, p_hasta text, p_tipo1 text, p_tipo2 text, p_tipo3 text,
                                            p_tipo4 text, p_fecha text)
returns table (clavesocio text, nombre text, saldo1 numeric, saldo2 numeric, saldo3 numeric, saldo4 numeric,
               fecha1 text, fecha2 text, fecha3 text, fecha4 text)
language sql stable as $$
  with tipos as (
    select btrim(t) as tipo, posicion
    from unnest(array[p_tipo1, p_tipo2, p_tipo3, p_tipo4]) with ordinality u(t, posicion)
    where btrim(coalesce(t, '')) <> ''
  ), saldos as (
    select m.socioid, t.posicion, m.saldo, m.ultimo
    from saldosalafecha(textoafecha(p_fecha)) m join tipos t on m.tipomovimientoid = t.tipo::bpchar
  )
  select so.clavesocioint::text, nombrepersona(j.sujetoid),
         coalesce(sum(s.saldo) filter (where s.posicion = 1), 0), coalesce(sum(s.saldo) filter (where s.posicion = 2), 0),
         coalesce(sum(s.saldo) filter (where s.posicion = 3), 0), coalesce(sum(s.saldo) filter (where s.posicion = 4), 0),
         coalesce(to_char(max(s.ultimo) filter (where s.posicion = 1), 'YYYY-MM-DD'), ''),
         coalesce(to_char(max(s.ultimo) filter (where s.posicion = 2), 'YYYY-MM-DD'), ''),
         coalesce(to_char(max(s.ultimo) filter (where s.posicion = 3), 'YYYY-MM-DD'), ''),
         coalesce(to_char(max(s.ultimo) filter (where s.posicion = 4), 'YYYY-MM-DD'), '')
  from saldos s join socio so on so.socioid = s.socioid join sujeto j on j.sujetoid = so.sujetoid
  where claveenrango(so.clavesocioint, p_desde, p_hasta)
  group by so.clavesocioint, j.sujetoid;
$$;

-- The key of the totals row: the greatest character there is, so the row
-- sorts after every member key byte by byte.
create or replace function clavetotales() returns text
language sql immutable as $$ select chr(1114111); $$;

-- The side-by-side rows in key order, then the totals row under
-- clavetotales() with the sum of each balance column.
create or replace function spconsultamovd(p_desde text, p_hasta text, p_tipo1 text, p_tipo2 text, p_tipo3 text,
                                          p_tipo4 text, p_fecha text)
returns table (clavesocio text, nombre text, saldo1 numeric, saldo2 numeric, saldo3 numeric, saldo4 numeric,
               fecha1 text, fecha2 text, fecha3 text, fecha4 text)
language sql stable as $$
  with filas as (select * from consultamovfilas(p_desde, p_hasta, p_tipo1, p_tipo2, p_tipo3, p_tipo4, p_fecha))
  select * from (
    select * from filas
    union all
    select clavetotales(), 'TOTALES', coalesce(sum(saldo1), 0), coalesce(sum(saldo2), 0), coalesce(sum(saldo3), 0),
           coalesce(sum(saldo4), 0), '', '', '', ''
    from filas) t
  order by clavesocio collate "C";
$$;

-- The same over every branch (every member, no range), then one totals row.
create or replace function consultamovdc(p_tipo1 text, p_tipo2 text, p_tipo3 text, p_tipo4 text, p_fecha text)
returns table (clavesocio text, nombre text, saldo1 numeric, saldo2 numeric, saldo3 numeric, saldo4 numeric,
               fecha1 text, fecha2 text, fecha3 text, fecha4 text)
language plpgsql stable as $$
declare
  esquema text;
  anterior text;
  fila record;
  totales numeric[] := array[0, 0, 0, 0];
begin
  foreach esquema in array esquemassucursales() loop
    anterior := leeensucursal(esquema);
    for fila in select * from consultamovfilas('', '', p_tipo1, p_tipo2, p_tipo3, p_tipo4, p_fecha) loop
      clavesocio := fila.clavesocio; nombre := fila.nombre;
      saldo1 := fila.saldo1; saldo2 := fila.saldo2; saldo3 := fila.saldo3; saldo4 := fila.saldo4;
      fecha1 := fila.fecha1; fecha2 := fila.fecha2; fecha3 := fila.fecha3; fecha4 := fila.fecha4;
      totales := array[totales[1] + saldo1, totales[2] + saldo2, totales[3] + saldo3, totales[4] + saldo4];
      return next;
    end loop;
    perform set_config('search_path', anterior, true);
  end loop;
  clavesocio := clavetotales(); nombre := 'TOTALES';
  saldo1 := totales[1]; saldo2 := totales[2]; saldo3 := totales[3]; saldo4 := totales[4];
  fecha1 := ''; fecha2 := ''; fecha3 := ''; fecha4 := '';
  return next;
end;
$$;

-- Savings balances at the date in one type (blank: every type that keeps
-- a balance), per member with a balance: 0 a minor (under 18 on the date by
-- the birth date), 1 an adult (or no birth date); key, name, last
-- movement, balance.
create or replace function spsdomovsocios(p_fecha text, p_tipo text)
returns table (menor integer, clavesocio text, nombre text, ultimo text, saldo numeric)
language sql stable as $$
  with f as (select coalesce(textoafecha(p_fecha), current_date) as fecha)
  select case when j.fechanacimiento is not null and j.fechanacimiento > f.fecha - interval '18 years' then 0 else 1 end,
         so.clavesocioint::text, nombrepersona(j.sujetoid), to_char(max(m.ultimo), 'YYYY-MM-DD'),
         sum(m.saldo)
  from f cross join saldosalafecha(f.fecha) m
  join tipomovimiento t on t.tipomovimientoid = m.tipomovimientoid and t.aplicasaldo = 'S'
  join socio so on so.socioid = m.socioid
  join sujeto j on j.sujetoid = so.sujetoid
  where btrim(coalesce(p_tipo, '')) = '' or m.tipomovimientoid = btrim(p_tipo)::bpchar
  group by f.fecha, j.fechanacimiento, so.clavesocioint, j.sujetoid
  having sum(m.saldo) <> 0
  order by 1, so.clavesocioint collate "C";
$$;

-- A member's lines of the types that keep a balance (or of one type),
-- with the balance before and after each, as of the movements in date and
-- receipt order.
create or replace function lineasdesocio(p_clave text, p_tipo text)
returns table (tipomovimiento text, serie text, folio bigint, poliza bigint, fecha date, deposito numeric,
               retiro numeric, interes numeric, anterior numeric, despues numeric)
language sql stable as $$
  select m.tipomovimientoid::text, m.seriecaja::text, m.referenciacaja, p.numero_poliza, m.fecha, m.debe, m.haber,
         m.intnormal,
         coalesce(sum(m.debe - m.haber) over w, 0) - (m.debe - m.haber),
         sum(m.debe - m.haber) over w
  from movicaja m
  join socio so on so.socioid = m.socioid
  join tipomovimiento t on t.tipomovimientoid = m.tipomovimientoid and t.aplicasaldo = 'S'
  join polizas p on p.polizaid = m.polizaid
  where so.clavesocioint = btrim(p_clave) and m.estatusmovicaja = 'A'
    and (btrim(coalesce(p_tipo, '')) = '' or m.tipomovimientoid = btrim(p_tipo)::bpchar)
  window w as (partition by m.tipomovimientoid order by m.fecha, m.movicajaid rows unbounded preceding);
$$;

-- A member's balances per type over a period: opening balance, deposits,
-- withdrawals and closing balance.
create or replace function spsreportesaldosxfecha(p_clave text, p_desde text, p_hasta text)
returns table (tipomovimiento text, descripcion text, inicial numeric, depositos numeric, retiros numeric,
               final numeric)
language sql stable as $$
  with l as (select coalesce(textoafecha(p_desde), '-infinity'::date) as desde,
                    coalesce(textoafecha(p_hasta), 'infinity'::date) as hasta)
  select x.tipomovimiento, t.desctipomovimiento::text,
         coalesce(sum(x.deposito - x.retiro) filter (where x.fecha < l.desde), 0),
         coalesce(sum(x.deposito) filter (where x.fecha between l.desde and l.hasta), 0),
         coalesce(sum(x.retiro) filter (where x.fecha between l.desde and l.hasta), 0),
         coalesce(sum(x.deposito - x.retiro), 0)
  from l cross join lineasdesocio(p_clave, '') x
  join tipomovimiento t on t.tipomovimientoid = x.tipomovimiento::bpchar
  where x.fecha <= l.hasta
  group by x.tipomovimiento, t.desctipomovimiento
  order by x.tipomovimiento;
$$;

-- A member's statement by type over a period: each line with its series,
-- folio, voucher number, date, balance before, deposit, withdrawal,
-- interest carried and balance after, grouped by type.
create or replace function spsrptxtipomovimiento(p_clave text, p_desde text, p_hasta text, p_tipo text)
returns table (tipomovimiento text, serie text, folio bigint, poliza bigint, fecha text, inicial numeric,
               deposito numeric, retiro numeric, interes numeric, final numeric)
language sql stable as $$
  select x.tipomovimiento, x.serie, x.folio, x.poliza, to_char(x.fecha, 'YYYY-MM-DD'), x.anterior, x.deposito,
         x.retiro, x.interes, x.despues
  from lineasdesocio(p_clave, p_tipo) x
  where x.fecha between coalesce(textoafecha(p_desde), '-infinity'::date)
                    and coalesce(textoafecha(p_hasta), 'infinity'::date)
  order by x.tipomovimiento, x.fecha, x.folio;
$$;

-- Per member of a key range, over a period: deposits and withdrawals of
-- each class of what the member holds with the cooperative, by line: "IN"
-- a line of a term investment, "AA" savings (a type that keeps a balance,
-- also one an investment type moves through when the line is no
-- investment's), "DV" the member's other deposits and withdrawals. A loan's
-- lines (payments, disbursements, charges, credit-line withdrawals) are no
-- deposit of the member and fall in no class.
create or replace function spsmovimientosxfecha(p_socio1 text, p_socio2 text, p_desde text, p_hasta text)
returns table (clavesocio text, nombre text, depaa numeric, retaa numeric, depdv numeric, retdv numeric,
               depin numeric, retin numeric)
language sql stable as $$
  with lineas as (
    select m.socioid, case when m.inversionid is not null then 'IN'
                           when m.prestamoid is not null or m.tipomovimientoid in ('00', 'RM', 'L0') then null
                           when t.aplicasaldo = 'S' then 'AA'
                           else 'DV' end as clase, m.debe, m.haber
    from movicaja m join tipomovimiento t on t.tipomovimientoid = m.tipomovimientoid
    where m.estatusmovicaja = 'A'
      and m.fecha between coalesce(textoafecha(p_desde), '-infinity'::date)
                      and coalesce(textoafecha(p_hasta), 'infinity'::date)
  )
  select so.clavesocioint::text, nombrepersona(j.sujetoid),
         coalesce(sum(l.debe) filter (where l.clase = 'AA'), 0), coalesce(sum(l.haber) filter (where l.clase = 'AA'), 0),
         coalesce(sum(l.debe) filter (where l.clase = 'DV'), 0), coalesce(sum(l.haber) filter (where l.clase = 'DV'), 0),
         coalesce(sum(l.debe) filter (where l.clase = 'IN'), 0), coalesce(sum(l.haber) filter (where l.clase = 'IN'), 0)
  from lineas l join socio so on so.socioid = l.socioid join sujeto j on j.sujetoid = so.sujetoid
  where claveenrango(so.clavesocioint, p_socio1, p_socio2)
  group by so.clavesocioint, j.sujetoid
  order by so.clavesocioint collate "C";
$$;

-- Cash on hand of one series on one day, by denomination: the pieces the
-- tallies of its standing receipts took in less those they handed back,
-- and what they are worth. A tally row holds its pieces and their worth
-- (the face value times the pieces). Cheques and transfers are not cash.
create or replace function spsefectivocaja(p_fecha text, p_serie text)
returns table (denominacion text, cantidad integer, importe numeric)
language sql stable as $$
  select importetexto(round(s.valor / s.cantidad, 2)),
         sum(case s.entradasalida when 0 then s.cantidad else -s.cantidad end)::integer,
         sum(case s.entradasalida when 0 then s.valor else -s.valor end)
  from sabana s
  where s.fecha = textoafecha(p_fecha) and s.seriecaja = btrim(p_serie)
    and s.numcheque = '' and s.referenciabanco = ''
    and not exists (select 1 from movicaja m where m.seriecaja = s.seriecaja and m.referenciacaja = s.referenciacaja
                    and m.estatusmovicaja <> 'A')
  group by round(s.valor / s.cantidad, 2)
  having sum(case s.entradasalida when 0 then s.cantidad else -s.cantidad end) <> 0
  order by round(s.valor / s.cantidad, 2) desc;
$$;

-- Account statistics at the date: for every savings type (order code 1)
-- and investment type (order code 2), how many members hold a balance in
-- it and the sum of those balances.
create or replace function spsestadisticoctas(p_fecha text)
returns table (tipo text, descripcion text, nosocios bigint, saldo numeric, ordenmov text)
language sql stable as $$
  with tipos as (
    select t.tipomovimientoid, t.desctipomovimiento, clasemovimiento(t.tipomovimientoid, null) as clase
    from tipomovimiento t
  )
  select t.tipomovimientoid::text, t.desctipomovimiento::text, count(m.socioid), coalesce(sum(m.saldo), 0),
         case t.clase when 'AA' then '1' else '2' end
  from tipos t
  left join saldosalafecha(textoafecha(p_fecha)) m on m.tipomovimientoid = t.tipomovimientoid and m.saldo <> 0
  where t.clase in ('AA', 'IN')
  group by t.tipomovimientoid, t.desctipomovimiento, t.clase;
$$;

-- The same rows for every branch, one set per branch; the dialog adds them
-- up by type.
create or replace function spsestadisticoctasc(p_fecha text)
returns table (tipo text, descripcion text, nosocios bigint, saldo numeric, ordenmov text)
language plpgsql stable as $$
declare
  esquema text;
  anterior text;
begin
  foreach esquema in array esquemassucursales() loop
    anterior := leeensucursal(esquema);
    return query select * from spsestadisticoctas(p_fecha);
    perform set_config('search_path', anterior, true);
  end loop;
end;
$$;
