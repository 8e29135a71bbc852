-- Calculation formulas. A calculation stores its name and formula; the row
-- also carries the formula's variables (days, normal and penalty rate,
-- unpaid balance), which a stored calculation leaves at zero, and in
-- column 2 the formula's result, which is worked out where the formula is
-- used and so is empty here.
create or replace function spscalculo(p_id integer)
returns table (calculoid integer, descripcioncalculo varchar, resultado numeric, dias integer,
               tasaintnormal numeric, tasaintmoratorio numeric, formula varchar, saldoinsoluto numeric)
language sql stable as $$
  select c.calculoid, c.descripcioncalculo, null::numeric, 0, 0::numeric, 0::numeric, c.formula, 0::numeric
  from calculo c
  where p_id = 0 or c.calculoid = p_id
  order by c.calculoid;
$$;

create or replace function spicalculo(p_descripcion text, p_formula text) returns integer
language sql as $$
  select exigemodulo('0218');
  insert into calculo (descripcioncalculo, formula) values (p_descripcion, p_formula)
  returning calculoid;
$$;

create or replace function spucalculo(p_id integer, p_descripcion text, p_formula text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0218');
  update calculo set descripcioncalculo = p_descripcion, formula = p_formula where calculoid = p_id;
  perform exigefila(found, 'el calculo', p_id::text);
end;
$$;

create or replace function spdcalculo(p_id integer) returns void
language plpgsql as $$
begin
  perform exigemodulo('0218');
  delete from calculo where calculoid = p_id;
  perform exigefila(found, 'el calculo', p_id::text);
end;
$$;
