-- The accountant's reports over the vouchers and the chart. Rules shared by
-- all: cancelled vouchers never count; dates arrive as typed (day first),
-- an empty one leaving that end of the range open unless a function says
-- otherwise; code ranges compare byte by byte, a blank bound being no
-- bound; balances stand on the account's natural side (a debit-natured
-- account grows with debits, a credit-natured one with credits), as in the
-- trial balance; a totals row, where there is one, comes last with its
-- label in the name column.

-- The trial balance accumulated to a period: opening balance of the year,
-- the debits and credits of periods 1 to the one given; the login branch's
-- whole chart, then its totals row.
create or replace function balanzaacum(p_ejercicio integer, p_periodo integer)
returns setof filabalanza
language sql stable as $$
  select * from balanzareporte(false, '', '', p_ejercicio, 1, p_periodo);
$$;

-- The same over every branch consolidation reaches, added up per account.
create or replace function consolidabalanzaacum(p_ejercicio integer, p_periodo integer)
returns setof filabalanza
language sql stable as $$
  select * from balanzareporte(true, '', '', p_ejercicio, 1, p_periodo);
$$;

-- A date of a report's range as typed; an empty one is refused with the
-- name of the field.
create or replace function fechaindicada(p_texto text, p_campo text) returns date
language plpgsql immutable as $$
declare
  fecha constant date := textoafecha(p_texto);
begin
  if fecha is null then
    raise exception 'Indique la %', p_campo;
  end if;
  return fecha;
end;
$$;

-- The concentrated voucher: per postable account of the code range, the
-- debits and credits of the vouchers dated in the range, of one series
-- (blank: every series); with p_solo 'S' only the accounts with an amount.
-- Rows in the chart's thirteen columns, debits and credits in the last two;
-- then the totals row.
create or replace function diario(p_desde text, p_hasta text, p_fechainicial text, p_fechafinal text,
                                  p_solo text, p_serie text)
returns setof filabalanza
language sql stable as $$
  with montos as (
    select m.cuentaid, sum(m.debe) as debe, sum(m.haber) as haber
      from movipolizas m join polizas p on p.polizaid = m.referencia_pol
     where not p.cancelada
       and p.fecha >= coalesce(textoafecha(p_fechainicial), '-infinity'::date)
       and p.fecha <= coalesce(textoafecha(p_fechafinal), 'infinity'::date)
       and (btrim(p_serie) = '' or p.serie = btrim(p_serie))
     group by m.cuentaid),
  cuentas as (
    select c.cuentaid, c.cat_cuentaid, c.identificacion, c.cuentanombre, c.tipo_cta, c.estado_cta,
           to_char(c.fecha_estado, 'YYYY-MM-DD') as fecha_estado, to_char(c.fecha_ult_mov, 'YYYY-MM-DD') as fecha_ult_mov,
           c.naturaleza, c.digito_agrupador, 0::numeric as inicial, coalesce(m.debe, 0) as debe,
           coalesce(m.haber, 0) as haber
      from catalogo_ctas c left join montos m on m.cuentaid = c.cuentaid
     where c.tipo_cta = 'A'
       and (btrim(p_desde) = '' or rtrim(c.cuentaid) >= btrim(p_desde) collate "C")
       and (btrim(p_hasta) = '' or rtrim(c.cuentaid) <= btrim(p_hasta) collate "C")
       and (p_solo <> 'S' or coalesce(m.debe, 0) <> 0 or coalesce(m.haber, 0) <> 0))
  select u.* from (
    select * from cuentas
    union all
    select null::char(24), null::char(24), null::char(1), 'TOTALES'::varchar, null::char(1), null::varchar,
           null::text, null::text, null::varchar, null::integer, 0::numeric, coalesce(sum(debe), 0),
           coalesce(sum(haber), 0)
      from cuentas) u
   order by u.cuentaid collate "C" nulls last;
$$;

-- The journal: every line of the vouchers dated in the range, of the kinds
-- from one letter to the other in the order the kind lists show them
-- (Diario, Ingreso, Egreso, Orden), of one series (blank: every series),
-- voucher by voucher in date order; then the totals row (no voucher key)
-- with the debits and credits of every line listed.
create or replace function reppolizas(p_fechainicial text, p_fechafinal text, p_deltipo text, p_altipo text,
                                      p_serie text)
returns table (polizaid bigint, referencia bigint, serie varchar, tipo varchar, numero_poliza bigint,
               ejercicio integer, periodo integer, fecha date, tipo_poliza char(1), clase_poliza varchar,
               diario_agrupador varchar, concepto_poliza varchar, identificacion varchar, nummovimiento bigint,
               cuentaid char(24), referencia_mov varchar, tipo_mov varchar, debe numeric, haber numeric,
               diario_mov varchar, identific_descr varchar, descripcion varchar)
language plpgsql stable as $$
#variable_conflict use_column
declare
  orden constant text := 'DIEO';
  desde constant integer := strpos(orden, coalesce(nullif(btrim(p_deltipo), ''), '?'));
  hasta constant integer := strpos(orden, coalesce(nullif(btrim(p_altipo), ''), '?'));
begin
  if desde = 0 or hasta = 0 then
    raise exception 'Tipo de poliza no valido: %', case when desde = 0 then p_deltipo else p_altipo end;
  end if;
  return query
    with lineas as materialized (
      select p.polizaid, p.referencia, p.serie, p.tipo, p.numero_poliza, p.ejercicio, p.periodo, p.fecha,
             p.tipo_poliza, p.clase_poliza, p.diario_agrupador, p.concepto_poliza, p.identificacion,
             m.nummovimiento, m.cuentaid, m.referencia_mov, m.tipo_mov, m.debe, m.haber, m.diario_mov,
             m.identific_descr, m.descripcion
        from polizas p join movipolizas m on m.referencia_pol = p.polizaid
       where not p.cancelada
         and p.fecha >= coalesce(textoafecha(p_fechainicial), '-infinity'::date)
         and p.fecha <= coalesce(textoafecha(p_fechafinal), 'infinity'::date)
         and strpos(orden, p.tipo_poliza) between desde and hasta
         and (btrim(p_serie) = '' or p.serie = btrim(p_serie)))
    select u.polizaid, u.referencia, u.serie, u.tipo, u.numero_poliza, u.ejercicio, u.periodo, u.fecha,
           u.tipo_poliza, u.clase_poliza, u.diario_agrupador, u.concepto_poliza, u.identificacion,
           u.nummovimiento, u.cuentaid, u.referencia_mov, u.tipo_mov, u.debe, u.haber, u.diario_mov,
           u.identific_descr, u.descripcion
      from (
        select 0 as fila, l.* from lineas l
        union all
        select 1, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null,
               null, null, coalesce(sum(l.debe), 0), coalesce(sum(l.haber), 0), null, null, 'TOTALES'
          from lineas l) u
     order by u.fila, u.fecha, u.serie, u.tipo_poliza, u.numero_poliza, u.polizaid, u.nummovimiento;
end;
$$;

-- The movements of the postable accounts of a code range between two dates,
-- in one branch: per account a summary row (voucher number -1, dated the
-- first day, series blank, so it sorts before the account's lines) with
-- the opening balance on that day, the debits and credits of the range and
-- the closing balance; then the account's voucher lines. Opening balance =
-- the year's opening balance (as the trial balance takes it, for the year
-- of the first day) plus the movements of that year dated before the first
-- day. With p_solo 'S' only the accounts with a line in the range; with
-- p_acumula 'S' each account's lines of one day are added into one line
-- "Movimientos del dia". Both dates are required.
create or replace function movimientosesquema(p_esquema text, p_desde text, p_hasta text, p_fechainicial text,
                                              p_fechafinal text, p_solo text, p_acumula text)
returns table (cuentaid char(24), serie varchar, numero_poliza bigint, referencia bigint, fecha date,
               descripcion varchar, saldoinicial numeric, debe numeric, haber numeric, saldofinal numeric,
               tipopoliza varchar)
language plpgsql stable as $$
declare
  inicio constant date := fechaindicada(p_fechainicial, 'fecha inicial');
  fin constant date := fechaindicada(p_fechafinal, 'fecha final');
begin
  return query execute format($q$
    with cuentas as (
      select c.cuentaid, c.naturaleza,
             case when a.abierto then coalesce(i.saldo, 0) else c.saldo_inic_ejer end as apertura
        from %1$I.catalogo_ctas c
        cross join (select exists (select 1 from %1$I.saldoinicial
                                    where ejercicio = extract(year from $3)::integer) as abierto) a
        left join %1$I.saldoinicial i on i.ejercicio = extract(year from $3)::integer and i.cuentaid = c.cuentaid
       where c.tipo_cta = 'A'
         and (btrim($1) = '' or rtrim(c.cuentaid) >= btrim($1) collate "C")
         and (btrim($2) = '' or rtrim(c.cuentaid) <= btrim($2) collate "C")),
    lineas as materialized (
      select m.cuentaid, p.serie, p.numero_poliza, p.referencia, p.fecha, m.descripcion, m.debe, m.haber,
             p.tipo_poliza::varchar as tipopoliza, p.ejercicio
        from %1$I.movipolizas m join %1$I.polizas p on p.polizaid = m.referencia_pol
        join cuentas c on c.cuentaid = m.cuentaid
       where not p.cancelada
         and (p.fecha between $3 and $4
              or (p.ejercicio = extract(year from $3)::integer and p.fecha < $3))),
    resumen as (
      select c.cuentaid, c.naturaleza,
             c.apertura + case when c.naturaleza = 'D' then 1 else -1 end
               * coalesce(sum(l.debe - l.haber) filter (where l.fecha < $3), 0) as inicial,
             coalesce(sum(l.debe) filter (where l.fecha >= $3), 0) as debe,
             coalesce(sum(l.haber) filter (where l.fecha >= $3), 0) as haber,
             count(l.fecha) filter (where l.fecha >= $3) as lineas
        from cuentas c left join lineas l on l.cuentaid = c.cuentaid
       group by c.cuentaid, c.naturaleza, c.apertura)
    select r.cuentaid, ''::varchar, -1::bigint, 0::bigint, $3, ''::varchar, r.inicial, r.debe, r.haber,
           r.inicial + case when r.naturaleza = 'D' then 1 else -1 end * (r.debe - r.haber), ''::varchar
      from resumen r
     where $5 <> 'S' or r.lineas > 0
    union all
    select l.cuentaid, l.serie, l.numero_poliza, l.referencia, l.fecha, l.descripcion, 0::numeric, l.debe,
           l.haber, 0::numeric, l.tipopoliza
      from lineas l
     where l.fecha >= $3 and $6 <> 'S'
    union all
    select l.cuentaid, ''::varchar, 0::bigint, 0::bigint, l.fecha, 'Movimientos del dia'::varchar, 0::numeric,
           sum(l.debe), sum(l.haber), 0::numeric, ''::varchar
      from lineas l
     where l.fecha >= $3 and $6 = 'S'
     group by l.cuentaid, l.fecha
  $q$, p_esquema)
  using coalesce(p_desde, ''), coalesce(p_hasta, ''), inicio, fin, coalesce(p_solo, 'N'), coalesce(p_acumula, 'N');
end;
$$;

-- The login branch's movements.
create or replace function movimientos(p_desde text, p_hasta text, p_fechainicial text, p_fechafinal text,
                                       p_solo text, p_acumula text)
returns table (cuentaid char(24), serie varchar, numero_poliza bigint, referencia bigint, fecha date,
               descripcion varchar, saldoinicial numeric, debe numeric, haber numeric, saldofinal numeric,
               tipopoliza varchar)
language sql stable as $$
  select * from movimientosesquema(esquemapolizas(), p_desde, p_hasta, p_fechainicial, p_fechafinal, p_solo,
                                   p_acumula);
$$;

-- Every branch's movements, one summary row per account and branch.
create or replace function movimientosc(p_desde text, p_hasta text, p_fechainicial text, p_fechafinal text,
                                        p_solo text, p_acumula text)
returns table (cuentaid char(24), serie varchar, numero_poliza bigint, referencia bigint, fecha date,
               descripcion varchar, saldoinicial numeric, debe numeric, haber numeric, saldofinal numeric,
               tipopoliza varchar)
language sql stable as $$
  select m.*
    from esquemasconsolidados('polizas') s
    cross join lateral movimientosesquema(s.esquema, p_desde, p_hasta, p_fechainicial, p_fechafinal, p_solo,
                                          p_acumula) m;
$$;

-- The general ledger of one branch: per account of the code range (summary
-- accounts rolling up their children, as in the trial balance) and per
-- period of the range, the period's debits (cargosm) and credits
-- (abonosm), the balance at its end and the debits and credits accumulated
-- from the first period of the range; the account's nature last. Accounts
-- without an amount in any period of the range are left out. Rows in code
-- and period order.
create or replace function libromayoresquema(p_esquema text, p_ejercicio integer, p_periodoinicial integer,
                                             p_periodofinal integer, p_desde text, p_hasta text)
returns table (cuentaid char(24), cuentanombre varchar, periodo integer, cargosm numeric, abonosm numeric,
               saldo numeric, cargosa numeric, abonosa numeric, naturaleza varchar)
language sql stable as $$
  select f.cuentaid, f.cuentanombre, f.periodo, f.cargos, f.abonos, f.saldo,
         sum(f.cargos) over w, sum(f.abonos) over w, f.naturaleza
    from (
      select b.cuentaid, b.cuentanombre, g.periodo, b.cargos_acum_ejer as cargos, b.abonos_acum_ejer as abonos,
             b.saldo_inic_ejer + case when b.naturaleza = 'D' then 1 else -1 end
                                 * (b.cargos_acum_ejer - b.abonos_acum_ejer) as saldo,
             b.naturaleza,
             bool_or(b.saldo_inic_ejer <> 0 or b.cargos_acum_ejer <> 0 or b.abonos_acum_ejer <> 0)
               over (partition by b.cuentaid) as conmonto
        from generate_series(p_periodoinicial, p_periodofinal) g(periodo)
        cross join lateral balanzaperiodos(p_esquema, p_desde, p_hasta, p_ejercicio, g.periodo, g.periodo) b) f
   where f.conmonto
  window w as (partition by f.cuentaid order by f.periodo)
   order by f.cuentaid collate "C", f.periodo;
$$;

-- A period range for the ledger: each end between 1 and 13.
create or replace function exigeperiodos(p_periodoinicial integer, p_periodofinal integer) returns void
language plpgsql immutable as $$
begin
  if p_periodoinicial is null or p_periodofinal is null or p_periodoinicial not between 1 and 13
     or p_periodofinal not between 1 and 13 then
    raise exception 'El periodo debe estar entre 1 y 13';
  end if;
end;
$$;

-- The login branch's general ledger.
create or replace function libromayor(p_ejercicio integer, p_periodoinicial integer, p_periodofinal integer,
                                      p_desde text, p_hasta text)
returns table (cuentaid char(24), cuentanombre varchar, periodo integer, cargosm numeric, abonosm numeric,
               saldo numeric, cargosa numeric, abonosa numeric, naturaleza varchar)
language plpgsql stable as $$
begin
  perform exigeperiodos(p_periodoinicial, p_periodofinal);
  return query select * from libromayoresquema(esquemapolizas(), p_ejercicio, p_periodoinicial,
                                                p_periodofinal, p_desde, p_hasta);
end;
$$;

-- Every branch's general ledger, one row per branch, account and period
-- (the report adds them up).
create or replace function libromayorc(p_ejercicio integer, p_periodoinicial integer, p_periodofinal integer,
                                       p_desde text, p_hasta text)
returns table (cuentaid char(24), cuentanombre varchar, periodo integer, cargosm numeric, abonosm numeric,
               saldo numeric, cargosa numeric, abonosa numeric, naturaleza varchar)
language plpgsql stable as $$
begin
  perform exigeperiodos(p_periodoinicial, p_periodofinal);
  return query
    select l.* from esquemasconsolidados('polizas') s
    cross join lateral libromayoresquema(s.esquema, p_ejercicio, p_periodoinicial, p_periodofinal, p_desde,
                                         p_hasta) l;
end;
$$;

-- Income and expense of one series (blank: every series) between two
-- dates: the lines of the income vouchers (kind I, section "A") and of the
-- expense vouchers (kind E, section "C"), per account with its debits and
-- credits, in section and code order.
create or replace function ingresoegreso(p_fechainicial text, p_fechafinal text, p_serie text)
returns table (orden text, cuentaid char(24), cuentanombre varchar, debe numeric, haber numeric)
language sql stable as $$
  select case p.tipo_poliza when 'I' then 'A' else 'C' end, m.cuentaid, c.cuentanombre, sum(m.debe),
         sum(m.haber)
    from polizas p
    join movipolizas m on m.referencia_pol = p.polizaid
    join catalogo_ctas c on c.cuentaid = m.cuentaid
   where not p.cancelada and p.tipo_poliza in ('I', 'E')
     and p.fecha >= coalesce(textoafecha(p_fechainicial), '-infinity'::date)
     and p.fecha <= coalesce(textoafecha(p_fechafinal), 'infinity'::date)
     and (btrim(p_serie) = '' or p.serie = btrim(p_serie))
   group by 1, m.cuentaid, c.cuentanombre
   order by 1, m.cuentaid collate "C";
$$;
