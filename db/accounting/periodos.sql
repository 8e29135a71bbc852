-- Rule: a closed period ('C' in periodo) takes no voucher: none is created,
-- changed or cancelled in it and none of its lines changes, whichever path
-- writes (the line trigger, revisamovipoliza, checks the lines). A period
-- without a row is open.
create or replace function exigeperiodoabierto(p_ejercicio integer, p_periodo integer) returns void
language plpgsql stable as $$
begin
  if exists (select 1 from periodo p
              where p.ejercicio = p_ejercicio and p.periodo = p_periodo and p.estatus = 'C') then
    raise exception 'El periodo %/% esta cerrado', p_periodo, p_ejercicio;
  end if;
end;
$$;

-- The header's own rules, in the order the programs check them, come after
-- its period, whichever path writes it: here rather than as check
-- constraints of the table, whose expressions the server read and prepared
-- again for every insert.
create or replace function revisaperiodopoliza() returns trigger
language plpgsql as $$
begin
  if tg_op = 'UPDATE' then
    perform exigeperiodoabierto(old.ejercicio, old.periodo);
  end if;
  perform exigeperiodoabierto(new.ejercicio, new.periodo);
  perform revisapoliza(new.serie, new.ejercicio, new.periodo, new.tipo_poliza, new.fecha);
  if new.numero_poliza <= 0 then
    raise exception 'El numero de poliza % no ha sido asignado: pida el consecutivo', new.numero_poliza;
  end if;
  return new;
end;
$$;
drop trigger if exists polizas_periodo on polizas;
create trigger polizas_periodo before insert or update on polizas
  for each row execute function revisaperiodopoliza();
