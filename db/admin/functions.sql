-- The variable interest rates: the kinds of rate through one function whose
-- first argument picks the action, and the dated values one row at a time.

-- 'a' lists the kinds; 'b' adds p_tipotasa, 'c' deletes it, 'd' renames
-- p_anterior to p_tipotasa with its new description. Every action answers
-- the list as it then stands, code first and description second.
create or replace function subtipotasa(p_accion text, p_tipotasa text, p_descripcion text, p_anterior text)
returns table (tipotasa varchar, descripcion varchar)
language plpgsql as $$
begin
  perform exigemodulo('0217');
  if p_accion = 'b' then
    perform exigeclave(p_tipotasa);
    begin
      insert into tipotasa (tipotasa, descripcion) values (p_tipotasa, p_descripcion);
    exception when unique_violation then
      perform yaexiste('el tipo de tasa', rtrim(p_tipotasa));
    end;
  elsif p_accion = 'c' then
    begin
      delete from tipotasa t where t.tipotasa = p_tipotasa;
    exception when foreign_key_violation then
      raise exception 'El tipo de tasa % tiene tasas registradas', rtrim(p_tipotasa);
    end;
    perform exigefila(found, 'el tipo de tasa', rtrim(p_tipotasa));
  elsif p_accion = 'd' then
    perform exigeclave(p_tipotasa);
    begin
      update tipotasa t set tipotasa = p_tipotasa, descripcion = p_descripcion where t.tipotasa = p_anterior;
    exception when unique_violation then
      perform yaexiste('el tipo de tasa', rtrim(p_tipotasa));
    end;
    perform exigefila(found, 'el tipo de tasa', rtrim(p_anterior));
  elsif p_accion <> 'a' then
    raise exception 'Acción de tipo de tasa desconocida: %', p_accion;
  end if;
  return query select t.tipotasa, t.descripcion from tipotasa t order by t.tipotasa;
end;
$$;

-- 0 lists every value.
create or replace function spstasavariable(p_tasavariableid integer)
returns table (tasavariableid integer, tipotasa varchar, fechainicial date, fechafinal date,
               valor1 numeric, valor2 numeric)
language sql stable as $$
  select v.tasavariableid, v.tipotasa, v.fechainicial, v.fechafinal, v.valor1, v.valor2 from tasavariable v
  where p_tasavariableid = 0 or v.tasavariableid = p_tasavariableid
  order by v.tasavariableid;
$$;

-- What an insert and an update both refuse, in the user's words.
create or replace function revisatasavariable(p_tipotasa text, p_inicial date, p_final date,
                                              p_valor1 numeric, p_valor2 numeric) returns void
language plpgsql as $$
begin
  if not exists (select 1 from tipotasa t where t.tipotasa = p_tipotasa) then
    raise exception 'No existe el tipo de tasa %', rtrim(p_tipotasa);
  end if;
  if p_final < p_inicial then
    raise exception 'La fecha final no puede ser anterior a la fecha de inicio';
  end if;
  perform exigemonto(p_valor1, 'El valor 1 no puede ser negativo');
  perform exigemonto(p_valor2, 'El valor 2 no puede ser negativo');
end;
$$;

create or replace function spitasavariable(p_tipotasa text, p_inicial date, p_final date,
                                           p_valor1 numeric, p_valor2 numeric) returns integer
language plpgsql as $$
declare
  v_id integer;
begin
  perform exigemodulo('0217');
  perform revisatasavariable(p_tipotasa, p_inicial, p_final, p_valor1, p_valor2);
  insert into tasavariable (tipotasa, fechainicial, fechafinal, valor1, valor2)
  values (p_tipotasa, p_inicial, p_final, p_valor1, p_valor2)
  returning tasavariable.tasavariableid into v_id;
  return v_id;
end;
$$;

create or replace function sputasavariable(p_tasavariableid integer, p_tipotasa text, p_inicial date,
                                           p_final date, p_valor1 numeric, p_valor2 numeric) returns void
language plpgsql as $$
begin
  perform exigemodulo('0217');
  perform revisatasavariable(p_tipotasa, p_inicial, p_final, p_valor1, p_valor2);
  update tasavariable v set tipotasa = p_tipotasa, fechainicial = p_inicial, fechafinal = p_final,
                            valor1 = p_valor1, valor2 = p_valor2
  where v.tasavariableid = p_tasavariableid;
  perform exigefila(found, 'la tasa', p_tasavariableid::text);
end;
$$;
