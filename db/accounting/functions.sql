-- The chart of accounts: select, insert, update and delete, and the posting
-- of a new account to every branch. Codes arrive blank-padded and compare as
-- char(24); two blanks alone ask for every account. Dates arrive as text:
-- 1900-01-01 is the programs' empty date. Accounts come in code order byte
-- by byte, as the programs sort them, whatever the server's collation. A
-- write that cannot be done is refused with a Spanish message, never
-- reported as done.

-- The code prefix a summary account gathers: its code less its trailing
-- empty segments ("1-01-00-00" gathers every code starting "1-01-").
create or replace function prefijocuenta(p_cuentaid text) returns text
language sql immutable as $$
  select regexp_replace(rtrim(p_cuentaid), '(-[0 ]*)+$', '-');
$$;

-- The accounts, with the year's debits and credits as the voucher lines of
-- the current year give them (cancelled vouchers left out, a summary account
-- rolling up its postable accounts by code prefix, as the trial balance
-- does). Postings never update an account row, so tellers posting to the
-- same cash account never wait on each other; the stored columns of the
-- year's figures are not read.
create or replace function spscatalogo_ctas(p_cuentaid text)
returns table (cuentaid char(24), cat_cuentaid char(24), identificacion char(1), cuentanombre varchar,
               tipo_cta char(1), estado_cta varchar, fecha_estado text, fecha_ult_mov text, naturaleza varchar,
               digito_agrupador integer, saldo_inic_ejer numeric, cargos_acum_ejer numeric,
               abonos_acum_ejer numeric)
language sql stable as $$
  with movimientos as materialized (
    select m.cuentaid::text as cuentaid, sum(m.debe) as cargos, sum(m.haber) as abonos
      from movipolizas m join polizas p on p.polizaid = m.referencia_pol
     where p.ejercicio = extract(year from current_date)::integer and not p.cancelada
     group by m.cuentaid)
  select c.cuentaid, c.cat_cuentaid, c.identificacion, c.cuentanombre, c.tipo_cta, c.estado_cta,
         to_char(c.fecha_estado, 'YYYY-MM-DD'), to_char(c.fecha_ult_mov, 'YYYY-MM-DD'), c.naturaleza,
         c.digito_agrupador, c.saldo_inic_ejer, coalesce(s.cargos, 0.00), coalesce(s.abonos, 0.00)
  from catalogo_ctas c
  cross join lateral (
    select sum(m.cargos) as cargos, sum(m.abonos) as abonos
      from movimientos m
     where m.cuentaid = c.cuentaid::text
        or (c.tipo_cta = 'C' and left(m.cuentaid, length(prefijocuenta(c.cuentaid))) = prefijocuenta(c.cuentaid))) s
  where p_cuentaid = '  ' or c.cuentaid = p_cuentaid::bpchar
  order by c.cuentaid collate "C";
$$;

-- What an account must hold, in the order the programs check it.
create or replace function revisacuenta(p_cuentaid text, p_identificacion text, p_cuentanombre text,
                                        p_tipo_cta text, p_naturaleza text, p_digito_agrupador numeric)
returns void
language plpgsql immutable as $$
begin
  if btrim(coalesce(p_cuentaid, '')) = '' then
    raise exception 'No ha especificado la cuenta.';
  end if;
  if coalesce(p_tipo_cta, '') not in ('A', 'C') then
    raise exception 'No ha especificado el tipo de cuenta';
  end if;
  if coalesce(p_naturaleza, '') not in ('A', 'D') then
    raise exception 'No ha especificado la Naturaleza';
  end if;
  if coalesce(p_identificacion, '') not in ('0', '1', '2', '3', '4', '5', '6') then
    raise exception 'No ha especificado el Rubro de la cuenta';
  end if;
  if btrim(coalesce(p_cuentanombre, '')) = '' then
    raise exception 'No ha especificado el nombre de la cuenta';
  end if;
  if coalesce(p_digito_agrupador, -1) not between 0 and 9999 or p_digito_agrupador <> trunc(p_digito_agrupador) then
    raise exception 'El digito agrupador debe ser un numero entero de 0 a 9999';
  end if;
end;
$$;

-- The summary account an account accumulates into, in the chart of the
-- table given: it exists, is a summary account, and is neither the account
-- itself nor one of its own subaccounts, so the roll-up always ends.
create or replace function revisaacumula(p_tabla regclass, p_cuentaid text, p_acumula text) returns void
language plpgsql stable as $$
declare
  tipo text;
  ciclo boolean;
begin
  if p_acumula is null then
    return;
  end if;
  if p_acumula::bpchar = p_cuentaid::bpchar then
    raise exception 'La cuenta % no puede acumular a si misma', rtrim(p_cuentaid);
  end if;
  execute format('select tipo_cta from %s where cuentaid = $1::bpchar', p_tabla) into tipo using p_acumula;
  if tipo is null then
    raise exception 'No existe la cuenta acumuladora %', rtrim(p_acumula);
  end if;
  if tipo <> 'C' then
    raise exception 'La cuenta acumuladora % debe ser acumulable', rtrim(p_acumula);
  end if;
  execute format('with recursive arriba (cuenta) as ('
                 '  select $1::bpchar'
                 '  union'
                 '  select c.cat_cuentaid from %s c join arriba a on c.cuentaid = a.cuenta'
                 '  where c.cat_cuentaid is not null)'
                 'select exists (select 1 from arriba where cuenta = $2::bpchar)', p_tabla)
    into ciclo using p_acumula, p_cuentaid;
  if ciclo then
    raise exception 'La cuenta % no puede acumular a una de sus subcuentas', rtrim(p_cuentaid);
  end if;
end;
$$;

-- A blank parent is no parent.
create or replace function cuentaacumula(p_acumula text) returns text
language sql immutable as $$
  select nullif(btrim(p_acumula), '');
$$;

-- Inserts the account into the chart of the table given unless it is there.
-- A new account's state starts the day it is opened when no date is given.
-- True when it inserted.
create or replace function insertacuenta(p_tabla regclass, p_cuentaid text, p_cat_cuentaid text,
                                         p_identificacion text, p_cuentanombre text, p_tipo_cta text,
                                         p_estado_cta text, p_fecha_estado text, p_fecha_ult_mov text,
                                         p_naturaleza text, p_digito_agrupador numeric,
                                         p_saldo_inic_ejer numeric, p_cargos_acum_ejer numeric,
                                         p_abonos_acum_ejer numeric)
returns boolean
language plpgsql as $$
declare
  existe boolean;
  filas integer;
begin
  execute format('select exists (select 1 from %s where cuentaid = $1::bpchar)', p_tabla) into existe using p_cuentaid;
  if existe then
    return false;
  end if;
  perform revisaacumula(p_tabla, p_cuentaid, cuentaacumula(p_cat_cuentaid));
  execute format('insert into %s (cuentaid, cat_cuentaid, identificacion, cuentanombre, tipo_cta, estado_cta,'
                 '  fecha_estado, fecha_ult_mov, naturaleza, digito_agrupador, saldo_inic_ejer,'
                 '  cargos_acum_ejer, abonos_acum_ejer)'
                 ' values ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13)'
                 ' on conflict (cuentaid) do nothing', p_tabla)
    using p_cuentaid, cuentaacumula(p_cat_cuentaid), p_identificacion, p_cuentanombre, p_tipo_cta,
          coalesce(nullif(btrim(p_estado_cta), ''), 'A'),
          coalesce(nullif(textoafecha(p_fecha_estado), date '1900-01-01'), current_date),
          coalesce(textoafecha(p_fecha_ult_mov), date '1900-01-01'), p_naturaleza, p_digito_agrupador,
          round(p_saldo_inic_ejer, 2), round(p_cargos_acum_ejer, 2), round(p_abonos_acum_ejer, 2);
  get diagnostics filas = row_count;
  return filas > 0;
end;
$$;

create or replace function spicatalogo_ctas(p_cuentaid text, p_cat_cuentaid text, p_identificacion text,
                                            p_cuentanombre text, p_tipo_cta text, p_estado_cta text,
                                            p_fecha_estado text, p_fecha_ult_mov text, p_naturaleza text,
                                            p_digito_agrupador numeric, p_saldo_inic_ejer numeric,
                                            p_cargos_acum_ejer numeric, p_abonos_acum_ejer numeric)
returns void
language plpgsql as $$
begin
  perform exigemodulo('0202');
  perform revisacuenta(p_cuentaid, p_identificacion, p_cuentanombre, p_tipo_cta, p_naturaleza,
                       p_digito_agrupador);
  if not insertacuenta('catalogo_ctas', p_cuentaid, p_cat_cuentaid, p_identificacion, p_cuentanombre,
                       p_tipo_cta, p_estado_cta, p_fecha_estado, p_fecha_ult_mov, p_naturaleza,
                       p_digito_agrupador, p_saldo_inic_ejer, p_cargos_acum_ejer, p_abonos_acum_ejer) then
    perform yaexiste('la cuenta', rtrim(p_cuentaid));
  end if;
end;
$$;

-- Posts a new account to this branch and to every branch of the directory,
-- all or none: a branch whose chart is not in this database, or that lacks
-- the summary account, refuses the whole posting. A branch that already has
-- the account keeps it as it is. Returns how many branches received it.
create or replace function spicatalogo_ctasc(p_cuentaid text, p_cat_cuentaid text, p_identificacion text,
                                             p_cuentanombre text, p_tipo_cta text, p_estado_cta text,
                                             p_fecha_estado text, p_fecha_ult_mov text, p_naturaleza text,
                                             p_digito_agrupador numeric, p_saldo_inic_ejer numeric,
                                             p_cargos_acum_ejer numeric, p_abonos_acum_ejer numeric)
returns integer
language plpgsql as $$
declare
  tablas regclass[] := array['catalogo_ctas'::regclass];
  tabla regclass;
  sucursal record;
  altas integer := 0;
begin
  perform exigemodulo('0202');
  perform revisacuenta(p_cuentaid, p_identificacion, p_cuentanombre, p_tipo_cta, p_naturaleza,
                       p_digito_agrupador);
  for sucursal in select s.nombre, s.esquema from public.sucursales s order by s.posicion loop
    tabla := to_regclass(format('%I.catalogo_ctas', sucursal.esquema));
    if tabla is null then
      raise exception 'La sucursal % no tiene catalogo de cuentas en esta base de datos', sucursal.nombre;
    end if;
    if tabla <> all (tablas) then
      tablas := tablas || tabla;
    end if;
  end loop;
  foreach tabla in array tablas loop
    begin
      if insertacuenta(tabla, p_cuentaid, p_cat_cuentaid, p_identificacion, p_cuentanombre, p_tipo_cta,
                       p_estado_cta, p_fecha_estado, p_fecha_ult_mov, p_naturaleza, p_digito_agrupador,
                       p_saldo_inic_ejer, p_cargos_acum_ejer, p_abonos_acum_ejer) then
        altas := altas + 1;
      end if;
    exception when raise_exception then
      raise exception '% (sucursal %)', sqlerrm,
        (select n.nspname from pg_class c join pg_namespace n on n.oid = c.relnamespace where c.oid = tabla);
    end;
  end loop;
  return altas;
end;
$$;

create or replace function spucatalogo_ctas(p_cuentaid text, p_cat_cuentaid text, p_identificacion text,
                                            p_cuentanombre text, p_tipo_cta text, p_estado_cta text,
                                            p_fecha_estado text, p_fecha_ult_mov text, p_naturaleza text,
                                            p_digito_agrupador numeric, p_saldo_inic_ejer numeric,
                                            p_cargos_acum_ejer numeric, p_abonos_acum_ejer numeric)
returns void
language plpgsql as $$
begin
  perform exigemodulo('0202');
  perform revisacuenta(p_cuentaid, p_identificacion, p_cuentanombre, p_tipo_cta, p_naturaleza,
                       p_digito_agrupador);
  perform revisaacumula('catalogo_ctas', p_cuentaid, cuentaacumula(p_cat_cuentaid));
  if p_tipo_cta <> 'C' and exists (select 1 from catalogo_ctas where cat_cuentaid = p_cuentaid::bpchar) then
    raise exception 'La cuenta % tiene cuentas que acumulan a ella: debe ser acumulable', rtrim(p_cuentaid);
  end if;
  update catalogo_ctas
  set cat_cuentaid = cuentaacumula(p_cat_cuentaid), identificacion = p_identificacion,
      cuentanombre = p_cuentanombre, tipo_cta = p_tipo_cta,
      estado_cta = coalesce(nullif(btrim(p_estado_cta), ''), estado_cta),
      fecha_estado = coalesce(nullif(textoafecha(p_fecha_estado), date '1900-01-01'), fecha_estado),
      fecha_ult_mov = coalesce(textoafecha(p_fecha_ult_mov), fecha_ult_mov), naturaleza = p_naturaleza,
      digito_agrupador = p_digito_agrupador, saldo_inic_ejer = round(p_saldo_inic_ejer, 2),
      cargos_acum_ejer = round(p_cargos_acum_ejer, 2), abonos_acum_ejer = round(p_abonos_acum_ejer, 2)
  where cuentaid = p_cuentaid::bpchar;
  perform exigefila(found, 'la cuenta', rtrim(p_cuentaid));
end;
$$;

-- An account that others accumulate into, or that carries a balance of the
-- year, stays: removing it would leave the chart or the books unbalanced.
create or replace function spdcatalogo_ctas(p_cuentaid text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0202');
  if exists (select 1 from catalogo_ctas where cat_cuentaid = p_cuentaid::bpchar) then
    raise exception 'La cuenta % tiene cuentas que acumulan a ella: no se puede borrar', rtrim(p_cuentaid);
  end if;
  if exists (select 1 from catalogo_ctas where cuentaid = p_cuentaid::bpchar
               and (saldo_inic_ejer <> 0 or cargos_acum_ejer <> 0 or abonos_acum_ejer <> 0)) then
    raise exception 'La cuenta % tiene saldo en el ejercicio: no se puede borrar', rtrim(p_cuentaid);
  end if;
  delete from catalogo_ctas where cuentaid = p_cuentaid::bpchar;
  perform exigefila(found, 'la cuenta', rtrim(p_cuentaid));
exception when foreign_key_violation then
  raise exception 'La cuenta % tiene registros que dependen de ella: no se puede borrar', rtrim(p_cuentaid);
end;
$$;

\ir contadores.sql
\ir polizas.sql
\ir operacionpoliza.sql
\ir consolida.sql
\ir balanza.sql
\ir periodos.sql
\ir activos.sql
\ir cierres.sql
\ir devengos.sql
\ir precierre.sql
\ir rangos.sql
