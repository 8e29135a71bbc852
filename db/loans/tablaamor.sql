-- Amortization tables: the period rate, the due dates and the three methods.

-- The VAT rate a loan type charges on interest and arrears: the company's
-- rate when the type applies VAT ("S"), else 0. In PL/pgSQL, whose plans
-- last the session: the planner never writes a SQL function that reads
-- tables into its caller, and a payment asks for the rate several times.
create or replace function tasaivaprestamo(p_tipoprestamoid text) returns numeric
language plpgsql stable as $$
begin
  return coalesce((select e.iva from empresa e where e.empresaid = 1), 0)
         * (case when exists (select 1 from tipoprestamo t
                               where t.tipoprestamoid = p_tipoprestamoid::bpchar and t.aplicaivaprestamo = 'S')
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
create or replace function fechacuota(p_primera date, p_k integer, p_dias integer, p_meses integer,
                                      p_diames integer) returns date
language sql immutable as $$
  select case
           when p_dias > 0 then p_primera + (p_k - 1) * p_dias
           when p_k = 1 then p_primera
           else (select make_date(extract(year from m)::int, extract(month from m)::int,
                                  least(coalesce(nullif(p_diames, 0), extract(day from p_primera)::int),
                                        extract(day from m + interval '1 month - 1 day')::int))
                   from (select date_trunc('month', p_primera::timestamp)
                                + ((p_k - 1) * p_meses) * interval '1 month' as m) mes)
         end;
$$;

-- The amortization table of a loan's terms, one row per instalment:
-- number, due date (yyyy-mm-dd), period rate (percent), capital, interest,
-- VAT, balance after it and total payment. i = rate x period days / 36000.
--   "F" fixed instalment: instalment = round(P i / (1 - (1+i)^-n), 2);
--       interest = round(balance x i, 2), capital = instalment - interest.
--   "I" saldos insolutos: capital = round(P / n, 2), interest = round(balance x i, 2).
--   "G" saldos globales: the whole term's interest round(P x rate x n x days
--       / 36000, 2) spread evenly, round(total / n, 2) a row.
-- The last row takes the capital left (and, flat, the interest left), so the
-- capital column sums exactly to P and the last balance is 0.00. VAT =
-- round(interest x the type's VAT rate, 2). Without a first payment date the
-- first instalment falls one period after the grant date. The application
-- id is not used by the arithmetic.
create or replace function sptablaamor(p_monto numeric, p_fecha1erpago text, p_tipoprestamoid text,
                                       p_numero integer, p_dias integer, p_meses integer, p_diames integer,
                                       p_fechaotorga text, p_tasa numeric, p_solicitudid bigint)
returns table (numamortizacion integer, fechadepago text, tasainteres numeric, capital numeric,
               interes numeric, iva numeric, saldo numeric, totalpago numeric)
language plpgsql stable as $$
declare
  monto constant numeric := round(p_monto, 2);
  metodo char(1);
  i numeric;
  tiva numeric;
  cuota numeric;
  restante numeric := round(p_monto, 2);
  interestotal numeric;
  primera date := textoafecha(p_fecha1erpago);
  otorga constant date := textoafecha(p_fechaotorga);
begin
  if monto is null or monto = 'NaN'::numeric or monto <= 0 then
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
  select t.metodoamortizacion into metodo from tipoprestamo t where t.tipoprestamoid = p_tipoprestamoid::bpchar;
  if not found then
    raise exception 'No existe el tipo de prestamo %', p_tipoprestamoid;
  end if;
  if primera is null then
    if otorga is null then
      raise exception 'Fecha de otorgamiento incorrecta';
    end if;
    primera := case when p_dias > 0 then otorga + p_dias
                    else (otorga + p_meses * interval '1 month')::date end;
  end if;
  i := tasaperiodo(p_tasa, greatest(p_dias, 0), greatest(p_meses, 0));
  tiva := tasaivaprestamo(p_tipoprestamoid);
  cuota := case when i = 0 then round(monto / p_numero, 2)
                else round(monto * i / (1 - power(1 + i, -p_numero)), 2) end;
  interestotal := round(monto * i * p_numero, 2);
  for k in 1 .. p_numero loop
    numamortizacion := k;
    fechadepago := to_char(fechacuota(primera, k, greatest(p_dias, 0), greatest(p_meses, 0), p_diames),
                           'YYYY-MM-DD');
    tasainteres := round(i * 100, 6);
    interes := case metodo
                 when 'G' then case when k < p_numero then round(interestotal / p_numero, 2)
                                    else interestotal - round(interestotal / p_numero, 2) * (p_numero - 1) end
                 else round(restante * i, 2) end;
    capital := case when k = p_numero then restante
                    when metodo = 'F' then least(greatest(cuota - interes, 0), restante)
                    else least(round(monto / p_numero, 2), restante) end;
    restante := restante - capital;
    iva := round(interes * tiva, 2);
    saldo := restante;
    totalpago := capital + interes + iva;
    return next;
  end loop;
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
