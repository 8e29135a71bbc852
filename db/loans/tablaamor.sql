-- Amortization tables: the period rate, the due dates and the three methods.

-- The VAT rate a loan type charges on interest and arrears: the company's
-- rate when the type applies VAT ("S"), else 0. In PL/pgSQL, whose plans
-- last the session: the planner never writes a SQL function that reads
-- tables into its caller, and a payment asks for the rate several times.
create or replace function tasaivaprestamo(p_tipoprestamoid text) returns numeric
language plpgsql stable as $$
begin
  return ivaempresa()
         * (case when exists (select 1 from tipoprestamo t
                               where t.tipoprestamoid = p_tipoprestamoid::bpchar and t.aplicaivaprestamo = 'S')
                 then 1 else 0 end);
end;
$$;

-- tasaivaprestamo of a loan's own type, read with the loan in the same
-- statement.
create or replace function tasaivadeprestamo(p_prestamoid bigint) returns numeric
language plpgsql stable as $$
begin
  return coalesce((select e.iva from empresa e where e.empresaid = 1), 0)
         * (case when exists (select 1 from prestamos p join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid
                               where p.prestamoid = p_prestamoid and t.aplicaivaprestamo = 'S')
                 then 1 else 0 end);
end;
$$;

-- Interest of one period on a balance of 1: the annual rate over the
-- commercial year (36000) for the period's days; a period of months counts
-- 30 days a month, so 24 % a year is 2 % a month.
create or replace function tasaperiodo(p_tasa numeric, p_dias integer, p_meses integer) returns numeric
language sql immutable as $$
  select p_tasa * (case when p_dias > 0 then p_dias else 30 * p_meses end) / 36000;
$$;

-- Due date of instalment k (from 1). By days: the first date plus (k-1)
-- periods. By months: the month of the first date plus (k-1) periods, on the
-- day of month given (the first date's own day when none is), clamped to the
-- month's last day; a clamped month does not move the later ones (31 Jan,
-- 28 Feb, 31 Mar). The first instalment falls on the first date itself.
-- One expression, so the planner writes it into its caller: a file of
-- loans asks for it once an instalment.
create or replace function fechacuota(p_primera date, p_k integer, p_dias integer, p_meses integer,
                                      p_diames integer) returns date
language sql immutable as $$
  select case
           when p_dias > 0 then p_primera + (p_k - 1) * p_dias
           when p_k = 1 then p_primera
           else (date_trunc('month', p_primera::timestamp) + ((p_k - 1) * p_meses) * interval '1 month')::date
                + least(coalesce(nullif(p_diames, 0), extract(day from p_primera)::int),
                        extract(day from date_trunc('month', p_primera::timestamp)
                                         + ((p_k - 1) * p_meses) * interval '1 month'
                                         + interval '1 month - 1 day')::int)
                - 1
         end;
$$;

-- The terms a table is worked from, settled for one loan: its key in the
-- set, amount, first due date, payments, period in days or months, day of
-- the month, period rate, method, VAT rate and the first period's rate.
do $$
begin
  if to_regtype('terminostabla') is null then
    create type terminostabla as (
      clave bigint, monto numeric, primera date, numero integer, dias integer, meses integer, diames integer,
      i numeric, metodo char(1), tiva numeric, i1 numeric);
  elsif not exists (select 1 from pg_attribute
                     where attrelid = (select typrelid from pg_type where oid = to_regtype('terminostabla'))
                       and attname = 'i1' and not attisdropped) then
    alter type terminostabla add attribute i1 numeric;
  end if;
end;
$$;

-- Days of a loan's first period, from its grant to its first due date: a
-- whole period when the first date is the grant date plus the period (the
-- default, a clamped month end included); otherwise, for a period of days,
-- the calendar's days, and for a period of months, 30 days each whole month
-- and the calendar's days past them, as every month counts 30. Without a
-- grant date, a whole period.
create or replace function diasprimerperiodo(p_otorga date, p_primera date, p_dias integer, p_meses integer)
returns integer
language plpgsql immutable as $$
declare
  lapso interval;
begin
  if p_otorga is null then
    return case when p_dias > 0 then p_dias else 30 * p_meses end;
  end if;
  -- The loan's own limit check (exigelimitesprestamo) says the same.
  if p_primera < p_otorga then
    raise exception 'La fecha del 1er Pago debe ser mayor a la fecha de otorgamiento';
  end if;
  if p_dias > 0 then
    return p_primera - p_otorga;
  end if;
  if p_primera = (p_otorga + p_meses * interval '1 month')::date then
    return 30 * p_meses;
  end if;
  lapso := age(p_primera, p_otorga);
  return 360 * extract(year from lapso)::int + 30 * extract(month from lapso)::int + extract(day from lapso)::int;
end;
$$;

-- A loan's terms checked and settled, refused in Spanish when no table can
-- be built from them. Without a first payment date the first instalment
-- falls one period after the grant date.
create or replace function terminosdetabla(p_clave bigint, p_monto numeric, p_primera date, p_tipoprestamoid text,
                                           p_numero integer, p_dias integer, p_meses integer, p_diames integer,
                                           p_otorga date, p_tasa numeric)
returns terminostabla
language plpgsql stable as $$
declare
  t terminostabla;
begin
  if p_monto is null or p_monto = 'NaN'::numeric or round(p_monto, 2) <= 0 then
    raise exception 'No ha especificado el monto del prestamo';
  end if;
  if p_numero is null or p_numero < 1 then
    raise exception 'El numero de amortizaciones debe ser mayor a 0';
  end if;
  perform exigeamortizaciones(p_numero);
  if p_tasa is null or p_tasa = 'NaN'::numeric or p_tasa < 0 then
    raise exception 'No ha especificado la tasa de interes normal';
  end if;
  if coalesce(p_dias, 0) <= 0 and coalesce(p_meses, 0) <= 0 then
    raise exception 'No ha especificado el periodo de cobro';
  end if;
  select k.metodoamortizacion into t.metodo from tipoprestamo k where k.tipoprestamoid = p_tipoprestamoid::bpchar;
  if not found then
    raise exception 'No existe el tipo de prestamo %', p_tipoprestamoid;
  end if;
  t.primera := p_primera;
  if t.primera is null then
    if p_otorga is null then
      raise exception 'Fecha de otorgamiento incorrecta';
    end if;
    t.primera := case when p_dias > 0 then p_otorga + p_dias
                      else (p_otorga + p_meses * interval '1 month')::date end;
  end if;
  t.clave := p_clave;
  t.monto := round(p_monto, 2);
  t.numero := p_numero;
  t.dias := greatest(p_dias, 0);
  t.meses := greatest(p_meses, 0);
  t.diames := p_diames;
  t.i := tasaperiodo(p_tasa, t.dias, t.meses);
  t.i1 := p_tasa * diasprimerperiodo(p_otorga, t.primera, t.dias, t.meses) / 36000;
  t.tiva := tasaivaprestamo(p_tipoprestamoid);
  return t;
end;
$$;

-- Rule: the amortization tables of a set of loans' terms, one row per
-- instalment: the loan's key, number, due date, period rate (percent),
-- capital, interest, VAT, balance after it and total payment.
-- i = rate x period days / 36000; the first row's i1 = rate x the first
-- period's days (diasprimerperiodo) / 36000, i itself for a regular one.
--   "F" fixed instalment: instalment = round(P i / (1 - (1+i)^-n), 2);
--       interest = round(balance x i, 2) (i1 the first row), capital =
--       instalment - interest.
--   "I" saldos insolutos: capital = round(P / n, 2), interest = round(balance
--       x i, 2) (i1 the first row).
--   "G" saldos globales: the whole term's interest round(P x (i1 + i x
--       (n - 1)), 2) spread evenly, round(total / n, 2) a row.
-- The last row takes the capital left (and, flat, the interest left), so the
-- capital column sums exactly to P and the last balance is 0.00. VAT =
-- round(interest x the type's VAT rate, 2). Every loan's instalment k is
-- worked in the same step, so a file of loans costs as many steps as its
-- longest term; the one-loan table is this with a set of one.
create or replace function cuotasdetablas(p_terminos terminostabla[])
returns table (clave bigint, numamortizacion integer, fechadepago date, tasainteres numeric, capital numeric,
               interes numeric, iva numeric, saldo numeric, totalpago numeric)
language plpgsql stable as $$
#variable_conflict use_column
begin
  -- Each step carries its loan's terms as plain columns, so no step looks
  -- them up again.
  return query
  with recursive paso (clave, k, numero, monto, i, i1, metodo, tiva, primera, dias, meses, diames, cuota,
                       interestotal, restante, capital, interes) as (
    select x.clave, 0, x.numero, x.monto, x.i, x.i1, x.metodo, x.tiva, x.primera, x.dias, x.meses, x.diames,
           case when x.i = 0 then round(x.monto / x.numero, 2)
                else round(x.monto * x.i / (1 - power(1 + x.i, -x.numero)), 2) end,
           round(x.monto * (x.i1 + x.i * (x.numero - 1)), 2), x.monto, 0::numeric, 0::numeric
      from unnest(p_terminos) x
    union all
    select p.clave, p.k + 1, p.numero, p.monto, p.i, p.i1, p.metodo, p.tiva, p.primera, p.dias, p.meses, p.diames,
           p.cuota, p.interestotal, p.restante - c.capital, c.capital, r.interes
      from paso p
     cross join lateral (
       select case p.metodo
                when 'G' then case when p.k + 1 < p.numero then round(p.interestotal / p.numero, 2)
                                   else p.interestotal - round(p.interestotal / p.numero, 2) * (p.numero - 1) end
                else round(p.restante * (case when p.k = 0 then p.i1 else p.i end), 2) end as interes) r
     cross join lateral (
       select case when p.k + 1 = p.numero then p.restante
                   when p.metodo = 'F' then least(greatest(p.cuota - r.interes, 0), p.restante)
                   else least(round(p.monto / p.numero, 2), p.restante) end as capital) c
     where p.k < p.numero
  )
  select p.clave, p.k, fechacuota(p.primera, p.k, p.dias, p.meses, p.diames),
         round((case when p.k = 1 then p.i1 else p.i end) * 100, 6), p.capital,
         p.interes, v.iva, p.restante, p.capital + p.interes + v.iva
    from paso p
   cross join lateral (select round(p.interes * p.tiva, 2) as iva) v
   where p.k > 0;
end;
$$;

-- The amortization table of one loan's terms (cuotasdetablas), due dates
-- as yyyy-mm-dd. The application id is not used by the arithmetic.
create or replace function sptablaamor(p_monto numeric, p_fecha1erpago text, p_tipoprestamoid text,
                                       p_numero integer, p_dias integer, p_meses integer, p_diames integer,
                                       p_fechaotorga text, p_tasa numeric, p_solicitudid bigint)
returns table (numamortizacion integer, fechadepago text, tasainteres numeric, capital numeric,
               interes numeric, iva numeric, saldo numeric, totalpago numeric)
language plpgsql stable as $$
begin
  return query
  select c.numamortizacion, to_char(c.fechadepago, 'YYYY-MM-DD'), c.tasainteres, c.capital, c.interes, c.iva,
         c.saldo, c.totalpago
    from cuotasdetablas(array[terminosdetabla(0, p_monto, textoafecha(p_fecha1erpago), p_tipoprestamoid, p_numero,
                                              p_dias, p_meses, p_diames, textoafecha(p_fechaotorga), p_tasa)]) c
   order by c.numamortizacion;
end;
$$;

-- 1 when a loan's table must be built anew for the terms given: a loan not
-- stored yet, one without rows, or one whose stored terms differ; 0 when the
-- stored table already belongs to these terms.
create or replace function cambiatabla(p_monto numeric, p_fecha1erpago text, p_tipoprestamoid text,
                                       p_numero integer, p_dias integer, p_meses integer, p_diames integer,
                                       p_fechaotorga text, p_tasa numeric, p_prestamoid bigint)
returns numeric
language sql stable as $$
  select case when exists (
           select 1 from prestamos p
            where p.prestamoid = p_prestamoid
              and p.montoprestamo = round(p_monto, 2)
              and p.fecha_1er_pago is not distinct from textoafecha(p_fecha1erpago)
              and p.tipoprestamoid = p_tipoprestamoid::bpchar
              and p.numero_de_amor = p_numero
              and p.dias_de_cobro = p_dias and p.meses_de_cobro = p_meses and p.dia_mes_cobro = p_diames
              and p.fecha_otorga = textoafecha(p_fechaotorga)
              and p.tasa_normal = p_tasa
              and (select count(*) from amortizaciones a where a.prestamoid = p.prestamoid) = p_numero)
         then 0::numeric else 1::numeric end;
$$;
