-- A loan contract of "Mujeres del Centro", under which its president's
-- ordinary loan was granted.
do $$
declare
  inicio constant date := (date_trunc('month', current_date) - interval '3 months')::date + 4;
  id integer;
begin
  if exists (select 1 from contratogrupo) then
    return;
  end if;
  id := spicontratogrupo(2, 0, 3, 'ORD', 12, 0, 1, extract(day from inicio)::int, inicio::text,
                         (inicio + interval '1 year')::date::text, 45000, 45000, '');
  update prestamos set contratogrupoid = id
   where prestamoid = (select min(p.prestamoid) from prestamos p
                        join integrantesgrupo i on i.socioid = p.socioid and i.grupoid = 2);
end;
$$;

-- Group savings go to ordinary savings unless the loan type keeps its own.
update empresa set ahorrogrupal = 'AH' where empresaid = 1 and ahorrogrupal = '';
