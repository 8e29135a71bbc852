-- Times two statements side by side in this session: n rounds, each
-- running the first and then the second, so both see the same machine; a
-- third statement, untimed, puts back what the first changed. Answers each
-- one's best time and the ratio of the bests, and the median of the
-- rounds' ratios. Loaded with \i by the bench scripts.

-- One round: the seconds each statement took.
create or replace function pg_temp.ronda(p_a text, p_b text, out a double precision, out b double precision)
language plpgsql as $$
declare
  t0 timestamptz;
begin
  t0 := clock_timestamp();
  execute p_a;
  a := extract(epoch from clock_timestamp() - t0);
  t0 := clock_timestamp();
  execute p_b;
  b := extract(epoch from clock_timestamp() - t0);
end;
$$;

create or replace function pg_temp.resumen(a double precision[], b double precision[])
returns table (mejor_a numeric, mejor_b numeric, razon_mejores numeric, razon_mediana numeric)
language sql as $$
  select round(min(x.a)::numeric, 3), round(min(x.b)::numeric, 3), round((min(x.a) / min(x.b))::numeric, 2),
         round((percentile_cont(0.5) within group (order by x.a / x.b))::numeric, 2)
    from unnest(a, b) x(a, b);
$$;

create or replace function pg_temp.pares(p_a text, p_b text, p_rondas integer default 5, p_tras text default null)
returns table (mejor_a numeric, mejor_b numeric, razon_mejores numeric, razon_mediana numeric)
language plpgsql as $$
declare
  r record;
  a double precision[] := '{}';
  b double precision[] := '{}';
begin
  for i in 1 .. p_rondas loop
    r := pg_temp.ronda(p_a, p_b);
    a := a || r.a;
    b := b || r.b;
    if p_tras is not null then
      execute p_tras;
    end if;
  end loop;
  return query select * from pg_temp.resumen(a, b);
end;
$$;

-- The same, each round committed before the next, as a program runs a
-- statement that writes: the rows a round replaces are dead to the next
-- one, not versions of its own transaction still to be stepped over.
-- CALL it outside a transaction block.
create or replace procedure pg_temp.pares_confirmadas(p_a text, p_b text, p_rondas integer,
                                                      inout mejor_a numeric default null,
                                                      inout mejor_b numeric default null,
                                                      inout razon_mejores numeric default null,
                                                      inout razon_mediana numeric default null)
language plpgsql as $$
declare
  r record;
  a double precision[] := '{}';
  b double precision[] := '{}';
begin
  for i in 1 .. p_rondas loop
    r := pg_temp.ronda(p_a, p_b);
    a := a || r.a;
    b := b || r.b;
    commit;
  end loop;
  select * into mejor_a, mejor_b, razon_mejores, razon_mediana from pg_temp.resumen(a, b);
end;
$$;
