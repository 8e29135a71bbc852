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

create or replace function interessinredondeo(p_inversionid bigint, p_avencimiento boolean) returns numeric
language sql stable as $$
  select i.depositoinversion * i.tasainteresnormalinversion * diasinversion(p_inversionid, p_avencimiento) / 36000
    from inversion i where i.inversionid = p_inversionid;
$$;

create or replace function isrsinredondeo(p_inversionid bigint, p_avencimiento boolean) returns numeric
language sql stable as $$
  select case when coalesce(e.calculaisrinversion, 0) = 0 then 0
              else least(i.depositoinversion * e.porcentajeisrinversion * diasinversion(p_inversionid, p_avencimiento)
                         / 36500, interessinredondeo(p_inversionid, p_avencimiento)) end
    from inversion i left join (select * from empresa limit 1) e on true
   where i.inversionid = p_inversionid;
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
