-- Loan-charge rules: select, insert, update, delete, and the functions that
-- compute a charge.

-- One rule, or every rule with id 0, in the columns the record reads.
create or replace function spscargoprestamo(p_id integer)
returns table (cargoprestamoid integer, tipoprestamoid bpchar, cuentaid varchar, descripcioncargo varchar,
               tipocargo integer, poramortizacion integer, apertura integer, rangoinicial numeric,
               rangofinal numeric, porcentaje numeric, montocargo numeric, aplicaiva integer,
               calculoporfuncion integer, funcion varchar, cuentaivaid varchar)
language sql stable as $$
  select c.cargoprestamoid, c.tipoprestamoid, c.cuentaid, c.descripcioncargo, c.tipocargo, c.poramortizacion,
         c.apertura, c.rangoinicial, c.rangofinal, c.porcentaje, c.montocargo, c.aplicaiva, c.calculoporfuncion,
         c.funcion, c.cuentaivaid
  from cargoprestamo c
  where p_id = 0 or c.cargoprestamoid = p_id;
$$;

-- The function a rule may name: a function of this branch's schema called
-- by that exact name, taking the loan id (bigint), answering the charge
-- (numeric) and only reading (stable or immutable). Null when there is
-- none, so a name that is anything else is never run.
create or replace function funcioncargo(p_funcion text) returns regprocedure
language sql stable as $$
  select f.oid::regprocedure
    from pg_catalog.pg_proc f
   where f.proname = p_funcion
     and f.pronamespace = (select c.relnamespace from pg_catalog.pg_class c where c.oid = 'cargoprestamo'::regclass)
     and f.prokind = 'f' and f.pronargs = 1 and f.proargtypes[0] = 'bigint'::regtype
     and f.prorettype = 'numeric'::regtype and f.provolatile in ('s', 'i');
$$;

-- What a rule's function computes for a loan. The name is looked up, never
-- placed in the statement as given; the loan goes as a bound parameter.
create or replace function valorfuncion(p_prestamoid bigint, p_funcion text) returns numeric
language plpgsql stable as $$
declare
  funcion constant regprocedure := funcioncargo(p_funcion);
  valor numeric;
begin
  if funcion is null then
    raise exception 'La función de cargo "%" no existe en la sucursal, o no recibe el préstamo y devuelve un importe',
      p_funcion;
  end if;
  execute format('select %s($1)', (select format('%I.%I', n.nspname, f.proname)
                                      from pg_catalog.pg_proc f join pg_catalog.pg_namespace n on n.oid = f.pronamespace
                                     where f.oid = funcion))
    into valor using p_prestamoid;
  return coalesce(valor, 0);
end;
$$;

-- What the record checks, checked again before anything is written, and
-- the function a rule names, which must be one valorfuncion can run.
create or replace function revisacargoprestamo(p_tipo text, p_cuenta text, p_cuentaiva text, p_descripcion text,
                                               p_tipocargo integer, p_rangoinicial numeric, p_rangofinal numeric,
                                               p_porcentaje numeric, p_monto numeric, p_porfuncion integer,
                                               p_funcion text)
returns void
language plpgsql stable as $$
begin
  if btrim(coalesce(p_tipo, '')) = '' then
    raise exception 'No se especifico el Tipo de Prestamo';
  end if;
  perform exigefila(exists (select 1 from tipoprestamo t where t.tipoprestamoid = p_tipo::bpchar),
                    'el tipo de prestamo', p_tipo);
  if btrim(coalesce(p_cuenta, '')) = '' then
    raise exception 'No ha especificado la cuenta contable';
  end if;
  if btrim(coalesce(p_cuentaiva, '')) = '' then
    raise exception 'No ha especificado la cuenta contable para el IVA';
  end if;
  if btrim(coalesce(p_descripcion, '')) = '' then
    raise exception 'No ha especificado la Descripción del Cargo';
  end if;
  if p_tipocargo is null or p_tipocargo not between -1 and 4 then
    raise exception 'El tipo de cargo % no existe', p_tipocargo;
  end if;
  if 'NaN'::numeric in (p_rangoinicial, p_rangofinal, p_porcentaje, p_monto) then
    raise exception 'Los importes del cargo son incorrectos';
  end if;
  if p_rangofinal < p_rangoinicial then
    raise exception 'El rango final es menor que el inicial, Verifique !!!';
  end if;
  if p_porcentaje > 0 and p_monto > 0 then
    raise exception 'Capture o Porcentaje ó Monto unicamente, Verifique !!!';
  end if;
  if (p_porfuncion = 1 or coalesce(p_funcion, '') <> '') and funcioncargo(p_funcion) is null then
    raise exception 'La función de cargo "%" no existe en la sucursal, o no recibe el préstamo y devuelve un importe',
      coalesce(p_funcion, '');
  end if;
end;
$$;

-- A contribution is paid in once, when the loan is paid out: its rule is
-- charged at opening and never with the instalments, which carry no
-- contribution.
create or replace function revisamomentocargo(p_tipocargo integer, p_poramortizacion integer, p_apertura integer)
returns void
language plpgsql immutable as $$
begin
  if p_tipocargo in (3, 4) and (coalesce(p_apertura, 0) = 0 or coalesce(p_poramortizacion, 0) <> 0) then
    raise exception 'Una aportación se cobra al otorgar el prestamo: marque "Por Apertura" y no "Por Amortizacion"';
  end if;
end;
$$;

create or replace function spicargoprestamo(p_tipo text, p_cuenta text, p_descripcion text, p_tipocargo integer,
                                            p_poramortizacion integer, p_apertura integer, p_rangoinicial numeric,
                                            p_rangofinal numeric, p_porcentaje numeric, p_monto numeric,
                                            p_aplicaiva integer, p_porfuncion integer, p_funcion text,
                                            p_cuentaiva text)
returns integer
language plpgsql as $$
declare
  nuevo integer;
begin
  perform exigemodulo('0463');
  perform revisacargoprestamo(p_tipo, p_cuenta, p_cuentaiva, p_descripcion, p_tipocargo, p_rangoinicial,
                              p_rangofinal, p_porcentaje, p_monto, p_porfuncion, p_funcion);
  perform revisamomentocargo(p_tipocargo, p_poramortizacion, p_apertura);
  insert into cargoprestamo (tipoprestamoid, cuentaid, descripcioncargo, tipocargo, poramortizacion, apertura,
                             rangoinicial, rangofinal, porcentaje, montocargo, aplicaiva, calculoporfuncion, funcion,
                             cuentaivaid)
  values (p_tipo, p_cuenta, p_descripcion, p_tipocargo, sign(abs(p_poramortizacion)), sign(abs(p_apertura)),
          round(p_rangoinicial, 2), round(p_rangofinal, 2), round(p_porcentaje, 4), round(p_monto, 2),
          sign(abs(p_aplicaiva)), sign(abs(p_porfuncion)), coalesce(p_funcion, ''), p_cuentaiva)
  returning cargoprestamoid into nuevo;
  return nuevo;
end;
$$;

create or replace function spucargoprestamo(p_id integer, p_tipo text, p_cuenta text, p_descripcion text,
                                            p_tipocargo integer, p_poramortizacion integer, p_apertura integer,
                                            p_rangoinicial numeric, p_rangofinal numeric, p_porcentaje numeric,
                                            p_monto numeric, p_aplicaiva integer, p_porfuncion integer,
                                            p_funcion text, p_cuentaiva text)
returns integer
language plpgsql as $$
begin
  perform exigemodulo('0463');
  perform revisacargoprestamo(p_tipo, p_cuenta, p_cuentaiva, p_descripcion, p_tipocargo, p_rangoinicial,
                              p_rangofinal, p_porcentaje, p_monto, p_porfuncion, p_funcion);
  perform revisamomentocargo(p_tipocargo, p_poramortizacion, p_apertura);
  update cargoprestamo
     set tipoprestamoid = p_tipo, cuentaid = p_cuenta, descripcioncargo = p_descripcion, tipocargo = p_tipocargo,
         poramortizacion = sign(abs(p_poramortizacion)), apertura = sign(abs(p_apertura)),
         rangoinicial = round(p_rangoinicial, 2), rangofinal = round(p_rangofinal, 2),
         porcentaje = round(p_porcentaje, 4), montocargo = round(p_monto, 2), aplicaiva = sign(abs(p_aplicaiva)),
         calculoporfuncion = sign(abs(p_porfuncion)), funcion = coalesce(p_funcion, ''), cuentaivaid = p_cuentaiva
   where cargoprestamoid = p_id;
  perform exigefila(found, 'el cargo a prestamo', p_id::text);
  return p_id;
end;
$$;

create or replace function spdcargoprestamo(p_id integer) returns void
language plpgsql as $$
begin
  perform exigemodulo('0463');
  delete from cargoprestamo where cargoprestamoid = p_id;
  perform exigefila(found, 'el cargo a prestamo', p_id::text);
end;
$$;

-- Rule: a loan's charge of one type is the sum of its type's rules of that
-- type whose range holds the loan's amount, opening rules or per-instalment
-- ones as asked: each the function's value when computed by a function,
-- else the percentage of the amount when there is one, else the fixed
-- amount; each rounded to cents and never below 0.
create or replace function cargodeprestamo(p_prestamoid bigint, p_tipocargo integer, p_apertura boolean)
returns numeric
language sql stable as $$
  select coalesce(sum(greatest(round(case when r.calculoporfuncion = 1 then valorfuncion(p.prestamoid, r.funcion)
                                          when r.porcentaje > 0 then p.montoprestamo * r.porcentaje / 100
                                          else r.montocargo end, 2), 0)), 0)
    from prestamos p
    join cargoprestamo r on r.tipoprestamoid = p.tipoprestamoid
   where p.prestamoid = p_prestamoid and r.tipocargo = p_tipocargo
     and p.montoprestamo between r.rangoinicial and r.rangofinal
     and case when p_apertura then r.apertura = 1 else r.poramortizacion = 1 end;
$$;

-- The accounts a loan's charge of one type is posted to: those of the
-- first rule of its type for that charge whose range holds its amount, the
-- moment asked for first. No row when the type has no such rule.
create or replace function cuentascargo(p_prestamoid bigint, p_tipocargo integer, p_apertura boolean)
returns table (cuenta varchar, cuentaiva varchar)
language sql stable as $$
  select r.cuentaid, r.cuentaivaid
    from prestamos p
    join cargoprestamo r on r.tipoprestamoid = p.tipoprestamoid
   where p.prestamoid = p_prestamoid and r.tipocargo = p_tipocargo
     and p.montoprestamo between r.rangoinicial and r.rangofinal
   order by (r.apertura = 1) = p_apertura desc, r.cargoprestamoid
   limit 1;
$$;

-- The accounts a loan's opening commission is posted to when a payout
-- withholds it: those of its type's commission rule (charge 0), as the
-- cash desk's commission line takes them, else the type's own commission
-- accounts. One row for a loan that exists.
create or replace function cuentascomision(p_prestamoid bigint) returns table (cuenta varchar, cuentaiva varchar)
language sql stable as $$
  select coalesce(r.cuenta, t.cuentacomision), coalesce(r.cuentaiva, t.cuentaivacomision)
    from prestamos p
    join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid
    left join lateral cuentascargo(p.prestamoid, 0, true) r on true
   where p.prestamoid = p_prestamoid;
$$;
