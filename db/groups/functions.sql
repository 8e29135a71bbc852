-- Lending groups: all of them (0) or one, in identifier order.
create or replace function spsgrupo(p_grupoid integer)
returns table (grupoid integer, grupo varchar)
language sql stable as $$
  select g.grupoid, g.grupo from grupo g
  where p_grupoid = 0 or g.grupoid = p_grupoid
  order by g.grupoid;
$$;

create or replace function spigrupo(p_grupo text) returns integer
language sql as $$
  select exigemodulo('0449');
  insert into grupo (grupo) values (p_grupo) returning grupoid;
$$;

create or replace function spugrupo(p_grupoid integer, p_grupo text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0449');
  update grupo set grupo = p_grupo where grupoid = p_grupoid;
  perform exigefila(found, 'el grupo', p_grupoid::text);
end;
$$;

create or replace function spdgrupo(p_grupoid integer) returns void
language plpgsql as $$
begin
  perform exigemodulo('0449');
  delete from grupo where grupoid = p_grupoid;
  perform exigefila(found, 'el grupo', p_grupoid::text);
end;
$$;
