-- Times two statements side by side in this session: n rounds, each
-- running the first and then the second, so both see the same machine; a
-- third statement, untimed, puts back what the first changed. Answers each
-- one's best time and the ratio of the bests, and the median of the
-- rounds' ratios. Loaded with \i by the bench scripts.
create or replace function pg_temp.pares(p_a text, p_b text, p_rondas integer default 5, p_tras text default null)
returns table (mejor_a numeric, mejor_b numeric, razon_mejores numeric, razon_mediana numeric)
language plpgsql as $$
declare
  t0 timestamptz;
  t1 timestamptz;
  a double precision[] := '{}';
  b double precision[] := '{}';
begin
  for i in 1 .. p_rondas loop
    t0 := clock_timestamp();
    execute p_a;
    t1 := clock_timestamp();
    a := a || extract(epoch from t1 - t0)::double precision;
    t0 := clock_timestamp();
    execute p_b;
    t1 := clock_timestamp();
    b := b || extract(epoch from t1 - t0)::double precision;
    if p_tras is not null then
      execute p_tras;
    end if;
  end loop;
  return query
  select round(min(x.a)::numeric, 3), round(min(x.b)::numeric, 3), round((min(x.a) / min(x.b))::numeric, 2),
         round((percentile_cont(0.5) within group (order by x.a / x.b))::numeric, 2)
    from unnest(a, b) x(a, b);
end;
$$;
