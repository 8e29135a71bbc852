-- Interest and income tax (ISR) of an investment. Rules:
--   interest = capital × annual rate (%) × days / 36000 (commercial year);
--   ISR = capital × the company's annual withholding rate (%) × days / 36500,
--         never above the interest, 0 while the company does not withhold;
-- each rounded half-up to cents once, from the unrounded values. The
-- capital is the deposit; the days run to maturity from the opening date,
-- or, for the interest to date, from the last interest payment to today,
-- never past maturity.

create or replace function diasinversion(p_inversionid bigint, p_avencimiento boolean) returns integer
language sql stable as $$
  select greatest(case when p_avencimiento then i.fechavencimiento - i.fechainversion
                       else least(current_date, i.fechavencimiento)
                            - coalesce(i.fechapagoinversion, i.fechainversion) end, 0)
    from inversion i where i.inversionid = p_inversionid;
$$;

-- The two rules on a capital, a rate and a number of days (none below 0),
-- unrounded; the reports apply them to the days they count.
create or replace function interesdias(p_capital numeric, p_tasa numeric, p_dias integer) returns numeric
language sql immutable as $$
  select p_capital * p_tasa * greatest(p_dias, 0) / 36000;
$$;

create or replace function isrdias(p_capital numeric, p_retencion numeric, p_dias integer, p_interes numeric)
returns numeric
language sql immutable as $$
  select least(p_capital * p_retencion * greatest(p_dias, 0) / 36500, p_interes);
$$;

-- The company's annual withholding rate (%), 0 while it does not withhold.
create or replace function retencionisr() returns numeric
language sql stable as $$
  select coalesce((select case when e.calculaisrinversion = 0 then 0 else e.porcentajeisrinversion end
                     from empresa e limit 1), 0);
$$;

create or replace function interessinredondeo(p_inversionid bigint, p_avencimiento boolean) returns numeric
language sql stable as $$
  select interesdias(i.depositoinversion, i.tasainteresnormalinversion, diasinversion(p_inversionid, p_avencimiento))
    from inversion i where i.inversionid = p_inversionid;
$$;

create or replace function isrsinredondeo(p_inversionid bigint, p_avencimiento boolean) returns numeric
language sql stable as $$
  select isrdias(i.depositoinversion, retencionisr(), diasinversion(p_inversionid, p_avencimiento),
                 interessinredondeo(p_inversionid, p_avencimiento))
    from inversion i where i.inversionid = p_inversionid;
$$;

create or replace function interesgeneradoinversionvencimiento(p_inversionid bigint) returns numeric
language sql stable as $$
  select round(coalesce(interessinredondeo(p_inversionid, true), 0), 2);
$$;

create or replace function interesgeneradoinversion(p_inversionid bigint) returns numeric
language sql stable as $$
  select round(coalesce(interessinredondeo(p_inversionid, false), 0), 2);
$$;

create or replace function isrinversionvencimiento(p_inversionid bigint) returns numeric
language sql stable as $$
  select round(coalesce(isrsinredondeo(p_inversionid, true), 0), 2);
$$;

create or replace function isrinversionmes(p_inversionid bigint) returns numeric
language sql stable as $$
  select round(coalesce(isrsinredondeo(p_inversionid, false), 0), 2);
$$;
