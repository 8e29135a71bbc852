-- The month and year processes of the books: the period close and its
-- stamp, the year-end close and the consolidation voucher. Each answers 1
-- when it has done its work and refuses with a Spanish message otherwise;
-- each runs in the caller's one statement, so it is written whole or not
-- at all.

-- Who changed a period's status and when, whichever statement changed it
-- (the reopening is a plain update of the status).
create or replace function sellaperiodo() returns trigger
language plpgsql as $$
begin
  new.usuarioid := session_user;
  new.fecha := clock_timestamp();
  return new;
end;
$$;
drop trigger if exists periodo_sella on periodo;
create trigger periodo_sella before insert or update on periodo
  for each row execute function sellaperiodo();

-- The series the caller's automatic vouchers take: its own receipt series.
create or replace function seriedelusuario() returns text
language plpgsql stable as $$
declare
  serie text;
begin
  select btrim(serieuser) into serie from parametros where usuarioid = session_user::text;
  if coalesce(serie, '') = '' then
    raise exception 'El usuario % no tiene serie asignada', session_user;
  end if;
  return serie;
end;
$$;

-- Rule: closing a period stores every account's balances for it as the
-- trial balance gives them (opening, the period's debits and credits and
-- the closing balance on the account's natural side; accounts with all
-- four at zero are left out) and marks it closed, after which the period
-- takes no voucher. Closing it again once reopened replaces its balances.
-- A period already closed is refused.
create or replace function generasaldos(p_ejercicio integer, p_periodo integer) returns integer
language plpgsql as $$
begin
  perform exigemodulo('0906');
  if coalesce(p_ejercicio, 0) < 2000 then
    raise exception 'El ejercicio % no es valido', p_ejercicio;
  end if;
  if coalesce(p_periodo, 0) not between 1 and 13 then
    raise exception 'El periodo % no es valido: debe ser de 1 a 13', p_periodo;
  end if;
  perform exigeprocesolibre('saldoperiodo'::regclass, 'El cierre del periodo');
  if not cierraperiodo(p_ejercicio, p_periodo) then
    raise exception 'El periodo %/% ya esta cerrado', p_periodo, p_ejercicio;
  end if;
  return 1;
end;
$$;

-- Stores a period's balances and closes it, as generasaldos says; false
-- when it was closed already. A voucher checks its period without a lock,
-- so the close first waits for every voucher being written to commit and
-- holds new ones until it ends: none lands in the period after its
-- balances were read, and each later one finds the period closed.
create or replace function cierraperiodo(p_ejercicio integer, p_periodo integer) returns boolean
language plpgsql as $$
declare
  estado char(1);
begin
  lock table polizas, movipolizas in share mode;
  insert into periodo (ejercicio, periodo) values (p_ejercicio, p_periodo) on conflict do nothing;
  select p.estatus into estado from periodo p
   where p.ejercicio = p_ejercicio and p.periodo = p_periodo for update;
  if estado = 'C' then
    return false;
  end if;
  delete from saldoperiodo where ejercicio = p_ejercicio and periodo = p_periodo;
  -- The branch's trial balance rows themselves, one grouped pass over the
  -- period's lines, without the report's totals row.
  insert into saldoperiodo (ejercicio, periodo, cuentaid, saldoinicial, cargos, abonos, saldofinal)
  select p_ejercicio, p_periodo, b.cuentaid, b.saldo_inic_ejer, b.cargos_acum_ejer, b.abonos_acum_ejer,
         saldofinalbalanza(b)
    from balanzaperiodos(esquemapolizas(), '', '', p_ejercicio, p_periodo, p_periodo) b
   where b.saldo_inic_ejer <> 0 or b.cargos_acum_ejer <> 0 or b.abonos_acum_ejer <> 0;
  update periodo set estatus = 'C' where ejercicio = p_ejercicio and periodo = p_periodo;
  return true;
end;
$$;

-- Rule: a period of a year already closed is never reopened, whichever
-- statement tries (the reopening is a plain update of the status): the
-- next year's opening balances were taken from it, so a correction into it
-- is refused rather than left to disagree with them.
create or replace function revisaaperturaperiodo() returns trigger
language plpgsql as $$
begin
  if new.estatus = 'A' and old.estatus = 'C'
     and exists (select 1 from cierreejercicio c where c.ejercicio = new.ejercicio) then
    raise exception 'El ejercicio % esta cerrado: su periodo % no se puede abrir', new.ejercicio, new.periodo;
  end if;
  return new;
end;
$$;
drop trigger if exists periodo_apertura on periodo;
create trigger periodo_apertura before update on periodo
  for each row execute function revisaaperturaperiodo();

-- A trial balance row's closing balance on the account's natural side.
create or replace function saldofinalbalanza(b filabalanza) returns numeric
language sql immutable as $$
  select b.saldo_inic_ejer + case when b.naturaleza = 'D' then 1 else -1 end
                             * (b.cargos_acum_ejer - b.abonos_acum_ejer);
$$;

-- Rule: the year-end close, once per year, after period 12 is closed. In
-- period 13 of the year (dated on the date given, in the series given) one
-- voucher cancels the balance of every postable income and expense account
-- (rubros 3 and 4) as it stands after period 13, and takes the difference
-- (the year's result) to the account chosen, which must be a postable
-- balance-sheet account. Then each postable account's balance after that
-- voucher becomes its opening balance of the next year, so the next year's
-- trial balance opens with the balance sheet and no income or expense.
-- Last, every period of the year still open, 13 included, is closed as the
-- period close does, and none of them opens again (revisaaperturaperiodo):
-- a correction into a closed year is refused, so the opening balances
-- stay the closing ones.
drop function if exists cierreanual(text, text, text);
create or replace function cierreanual(p_cuentaid text, p_fecha text) returns integer
language plpgsql as $$
declare
  fecha constant date := textoafecha(p_fecha);
  serie text;
  anio integer;
  cuenta catalogo_ctas;
  poliza bigint;
  resultado numeric;
begin
  perform exigemodulo('0903');
  if fecha is null then
    raise exception 'No ha especificado la fecha de la poliza';
  end if;
  serie := seriedelasesion();
  anio := extract(year from fecha);
  select * into cuenta from catalogo_ctas where cuentaid = coalesce(p_cuentaid, '')::bpchar;
  if btrim(coalesce(p_cuentaid, '')) = '' then
    raise exception 'No ha seleccionado la cuenta contable';
  end if;
  if not found then
    raise exception 'No existe la cuenta %', rtrim(p_cuentaid);
  end if;
  if cuenta.tipo_cta <> 'A' then
    raise exception E'La cuenta no es afectable.\nDebe seleccionar una cuenta afectable.';
  end if;
  if cuenta.identificacion in ('3', '4') then
    raise exception 'La cuenta % es de resultados: elija una cuenta de capital', rtrim(p_cuentaid);
  end if;
  perform exigeprocesolibre('cierreejercicio'::regclass, 'El cierre del ejercicio');
  lock table cierreejercicio in exclusive mode;
  if exists (select 1 from cierreejercicio where ejercicio = anio) then
    raise exception 'El ejercicio % ya esta cerrado', anio;
  end if;
  if not exists (select 1 from periodo where ejercicio = anio and periodo = 12 and estatus = 'C') then
    raise exception 'Debe cerrar primero el periodo 12 del ejercicio %', anio;
  end if;
  perform exigeperiodoabierto(anio, 13);

  create temporary table resultados on commit drop as
    select b.cuentaid, b.naturaleza, saldofinalbalanza(b) as saldo
      from balanza('', '', anio, 13) b
     where b.tipo_cta = 'A' and b.identificacion in ('3', '4') and saldofinalbalanza(b) <> 0;
  -- Each account's balance, debit-positive: what its cancelling line credits.
  select coalesce(sum(case when r.naturaleza = 'D' then r.saldo else -r.saldo end), 0) into resultado
    from resultados r;
  if exists (select 1 from resultados) then
    poliza := polizaautomatica(serie, fecha, format('Cierre del ejercicio %s', anio), 13);
    perform lineaspolizaautomatica(poliza, array_agg(r.cuentaid order by r.cuentaid collate "C"),
                                   array_agg(greatest(-s.deudor, 0) order by r.cuentaid collate "C"),
                                   array_agg(greatest(s.deudor, 0) order by r.cuentaid collate "C"),
                                   array_agg(format('Cierre ejercicio %s', anio)), null)
       from resultados r
      cross join lateral (select case when r.naturaleza = 'D' then r.saldo else -r.saldo end as deudor) s;
    if resultado <> 0 then
      perform lineapolizaautomatica(poliza, cuenta.cuentaid, greatest(resultado, 0), greatest(-resultado, 0),
                                    format('Resultado ejercicio %s', anio));
    end if;
  end if;
  drop table resultados;

  delete from saldoinicial where ejercicio = anio + 1;
  insert into saldoinicial (ejercicio, cuentaid, saldo)
  select anio + 1, b.cuentaid, saldofinalbalanza(b)
    from balanza('', '', anio, 13) b
   where b.tipo_cta = 'A' and saldofinalbalanza(b) <> 0;
  insert into cierreejercicio (ejercicio, polizaid, cuentaid) values (anio, poliza, cuenta.cuentaid);
  perform cierraperiodo(anio, p) from generate_series(1, 13) p;
  return 1;
end;
$$;

-- Rule: the consolidation voucher brings the period of the date given of
-- every other branch of the directory into the first branch, once per
-- period and only there: one voucher of the caller's series dated on the
-- date, with per account the period's debits and credits of the other
-- branches' vouchers (cancelled ones left out), each on its own side, so it
-- balances as they do. A period with nothing to bring is refused.
create or replace function polizacierre(p_fecha text) returns integer
language plpgsql as $$
declare
  fecha constant date := textoafecha(p_fecha);
  anio integer;
  mes integer;
  primera text;
  sucursal record;
  poliza bigint;
begin
  perform exigemodulo('0904');
  if fecha is null then
    raise exception 'No ha especificado la fecha de la poliza';
  end if;
  anio := extract(year from fecha);
  mes := extract(month from fecha);
  select s.esquema into primera from public.sucursales s order by s.posicion limit 1;
  if primera is distinct from esquemaactual() then
    raise exception 'La poliza de consolidacion se genera solo en la sucursal %',
      coalesce((select s.nombre from public.sucursales s order by s.posicion limit 1), 'principal');
  end if;
  perform exigeprocesolibre('consolidacion'::regclass, 'La poliza de consolidacion');
  lock table consolidacion in exclusive mode;
  if exists (select 1 from consolidacion where ejercicio = anio and periodo = mes) then
    raise exception 'La poliza de consolidacion del periodo %/% ya fue generada', mes, anio;
  end if;
  create temporary table consolidado (cuentaid char(24), debe numeric, haber numeric) on commit drop;
  for sucursal in select s.nombre, s.esquema from esquemasconsolidados('polizas') s
                   where s.esquema <> primera loop
    execute format($q$
      insert into consolidado
      select m.cuentaid, sum(m.debe), sum(m.haber)
        from %1$I.movipolizas m join %1$I.polizas p on p.polizaid = m.referencia_pol
       where p.ejercicio = $1 and p.periodo = $2 and not p.cancelada
       group by m.cuentaid$q$, sucursal.esquema)
    using anio, mes;
  end loop;
  if not exists (select 1 from consolidado where debe <> 0 or haber <> 0) then
    raise exception 'No hay movimientos de otras sucursales en el periodo %/%', mes, anio;
  end if;
  poliza := polizaautomatica(seriedelusuario(), fecha, format('Consolidacion del periodo %s/%s', mes, anio));
  perform lineaspolizaautomatica(poliza, array_agg(l.cuentaid order by l.lado, l.cuentaid collate "C"),
                                 array_agg(l.debe order by l.lado, l.cuentaid collate "C"),
                                 array_agg(l.haber order by l.lado, l.cuentaid collate "C"),
                                 array_agg(format('Consolidacion %s/%s', mes, anio)), null)
     from (select c.cuentaid, sum(c.debe) as debe, sum(c.haber) as haber from consolidado c group by c.cuentaid) t
    cross join lateral (values (t.cuentaid, t.debe, 0::numeric, 1), (t.cuentaid, 0::numeric, t.haber, 2))
      as l (cuentaid, debe, haber, lado)
    where l.debe <> 0 or l.haber <> 0;
  drop table consolidado;
  insert into consolidacion (ejercicio, periodo, polizaid) values (anio, mes, poliza);
  return 1;
end;
$$;
