-- Account ranges and their sub-ranges: select, insert, update and delete,
-- and the values of every range for a period. Codes are kept without their
-- trailing blanks. A write that cannot be done is refused with a Spanish
-- message.

create or replace function spsrango(p_rangoid integer)
returns table (rangoid integer, nombrerango varchar)
language sql stable as $$
  select r.rangoid, r.nombrerango from rango r
   where p_rangoid = 0 or r.rangoid = p_rangoid
   order by r.rangoid;
$$;

create or replace function revisarango(p_nombre text) returns void
language plpgsql immutable as $$
begin
  if btrim(coalesce(p_nombre, '')) = '' then
    raise exception 'No se especifico el nombre del Rango';
  elsif char_length(p_nombre) > 80 then
    raise exception 'El nombre del Rango no puede pasar de 80 caracteres';
  end if;
end;
$$;

create or replace function spirango(p_nombre text) returns integer
language plpgsql as $$
declare
  nuevo integer;
begin
  perform exigemodulo('0202');
  perform revisarango(p_nombre);
  insert into rango (nombrerango) values (rtrim(p_nombre)) returning rangoid into nuevo;
  return nuevo;
end;
$$;

create or replace function spurango(p_rangoid integer, p_nombre text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0202');
  perform revisarango(p_nombre);
  update rango set nombrerango = rtrim(p_nombre) where rangoid = p_rangoid;
  perform exigefila(found, 'el rango', p_rangoid::text);
end;
$$;

-- A range goes with its sub-ranges.
create or replace function spdrango(p_rangoid integer) returns void
language plpgsql as $$
begin
  perform exigemodulo('0202');
  delete from rango where rangoid = p_rangoid;
  perform exigefila(found, 'el rango', p_rangoid::text);
end;
$$;

create or replace function spssubrango(p_rangoid integer)
returns table (subrangoid integer, rangoid integer, rangoinicial varchar, rangofinal varchar, operacion integer,
               factor numeric)
language sql stable as $$
  select s.subrangoid, s.rangoid, s.rangoinicial, s.rangofinal, s.operacion, s.factor
    from subrango s
   where s.rangoid = p_rangoid
   order by s.subrangoid;
$$;

-- What a sub-range must hold, in the order the sub-range dialog checks it.
create or replace function revisasubrango(p_rangoid integer, p_inicial text, p_final text, p_operacion integer,
                                          p_factor numeric)
returns void
language plpgsql stable as $$
begin
  if btrim(coalesce(p_inicial, '')) = '' then
    raise exception 'No se especifico el Rango Inicial';
  elsif btrim(coalesce(p_final, '')) = '' then
    raise exception 'No se especifico el Rango Final';
  elsif p_operacion is null or p_operacion < 0 then
    raise exception 'No ha seleccionado la operación';
  elsif p_operacion > 1 then
    raise exception 'La operación es 0 (suma) o 1 (resta)';
  elsif p_factor is null or p_factor = 0 or p_factor = 'NaN' then
    raise exception 'No ha especificado el factor';
  elsif char_length(rtrim(p_inicial)) > 24 or char_length(rtrim(p_final)) > 24 then
    raise exception 'Las cuentas del Sub-Rango no pueden pasar de 24 caracteres';
  end if;
  perform exigefila(exists (select 1 from rango r where r.rangoid = p_rangoid), 'el rango', p_rangoid::text);
end;
$$;

create or replace function spisubrango(p_rangoid integer, p_inicial text, p_final text, p_operacion integer,
                                       p_factor numeric)
returns integer
language plpgsql as $$
declare
  nuevo integer;
begin
  perform exigemodulo('0202');
  perform revisasubrango(p_rangoid, p_inicial, p_final, p_operacion, p_factor);
  insert into subrango (rangoid, rangoinicial, rangofinal, operacion, factor)
  values (p_rangoid, rtrim(p_inicial), rtrim(p_final), p_operacion, p_factor)
  returning subrangoid into nuevo;
  return nuevo;
end;
$$;

create or replace function spusubrango(p_subrangoid integer, p_rangoid integer, p_inicial text, p_final text,
                                       p_operacion integer, p_factor numeric)
returns void
language plpgsql as $$
begin
  perform exigemodulo('0202');
  perform revisasubrango(p_rangoid, p_inicial, p_final, p_operacion, p_factor);
  update subrango
     set rangoid = p_rangoid, rangoinicial = rtrim(p_inicial), rangofinal = rtrim(p_final),
         operacion = p_operacion, factor = p_factor
   where subrangoid = p_subrangoid;
  perform exigefila(found, 'el sub-rango', p_subrangoid::text);
end;
$$;

create or replace function spdsubrango(p_subrangoid integer) returns void
language plpgsql as $$
begin
  perform exigemodulo('0202');
  delete from subrango where subrangoid = p_subrangoid;
  perform exigefila(found, 'el sub-rango', p_subrangoid::text);
end;
$$;

-- The values of every range for a year and period, in range order: opening
-- balance, debits, credits and closing balance. Rule: a sub-range takes the
-- login branch's trial balance (balanza) of the accounts whose codes run
-- from its first to its last code, each account once: a summary account in
-- the stretch counts with everything it gathers, and the accounts it
-- gathers are not counted again. Balances stand on each account's natural
-- side; closing = opening + debits - credits (debit-natured) or opening -
-- debits + credits (credit-natured). Each sub-range's four figures are
-- added (operation 0) or subtracted (1) times its factor, and the range's
-- totals rounded half-up to cents. A range without sub-ranges is all zeros.
create or replace function spsvalorrangos(p_ejercicio integer, p_periodo integer)
returns table (rangoid integer, nombrerango varchar, saldoinicial numeric, cargos numeric, abonos numeric,
               saldofinal numeric)
language sql stable as $$
  select r.rangoid, r.nombrerango,
         round(coalesce(sum(v.signo * v.inicial), 0), 2), round(coalesce(sum(v.signo * v.cargos), 0), 2),
         round(coalesce(sum(v.signo * v.abonos), 0), 2), round(coalesce(sum(v.signo * v.final), 0), 2)
    from rango r
    left join lateral (
      select case when s.operacion = 1 then -s.factor else s.factor end as signo, t.*
        from subrango s
        cross join lateral (
          with b as materialized (select * from balanza(s.rangoinicial, s.rangofinal, p_ejercicio, p_periodo)
                                  where cuentaid is not null)
          select sum(b.saldo_inic_ejer) as inicial, sum(b.cargos_acum_ejer) as cargos,
                 sum(b.abonos_acum_ejer) as abonos,
                 sum(b.saldo_inic_ejer + case when b.naturaleza = 'D' then 1 else -1 end
                                         * (b.cargos_acum_ejer - b.abonos_acum_ejer)) as final
            from b
           where not exists (
                   select 1 from b a
                    where a.tipo_cta = 'C' and a.cuentaid <> b.cuentaid
                      and left(b.cuentaid::text, length(prefijocuenta(a.cuentaid))) = prefijocuenta(a.cuentaid))) t
       where s.rangoid = r.rangoid) v on true
   group by r.rangoid, r.nombrerango
   order by r.rangoid;
$$;
