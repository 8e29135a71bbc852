-- Rule: a closed period ('C' in periodo) takes no voucher: none is created,
-- changed or cancelled in it and none of its lines changes, whichever path
-- writes (the line trigger, revisamovipoliza, checks the lines). Its stored
-- balances count every voucher of its year up to it, so an earlier period
-- of the same year takes none either while it stays closed (the message
-- names the closed period: reopen it first). A period without a row is
-- open. True when open, so a caller may take it as a value (an assignment,
-- no statement of its own to run it).
drop function if exists exigeperiodoabierto(integer, integer);
create or replace function exigeperiodoabierto(p_ejercicio integer, p_periodo integer) returns boolean
language plpgsql stable as $$
declare
  cerrado integer;
begin
  select min(p.periodo) into cerrado from periodo p
   where p.ejercicio = p_ejercicio and p.periodo >= p_periodo and p.estatus = 'C';
  if cerrado is not null then
    raise exception 'El periodo %/% esta cerrado', cerrado, p_ejercicio;
  end if;
  return true;
end;
$$;

-- A voucher header as it is written, whichever path writes it: its period
-- and then its own rules, in the order the programs check them, here rather
-- than as check constraints of the table, whose expressions the server read
-- and prepared again for every insert; then its log (polizas-tablas.sql)
-- under the session's role: a new header takes its creation, whatever the
-- statement gave, a change or cancellation a row of cambiospoliza. One
-- trigger before the row, not a second one after it: a header the
-- statement then refuses takes its log row with it.
create or replace function revisaregistrapoliza() returns trigger
language plpgsql as $$
declare
  revisada boolean;
begin
  if tg_op = 'INSERT' then
    revisada := exigeperiodoabierto(new.ejercicio, new.periodo);
    new.altafecha := clock_timestamp();
    new.altausuario := session_user;
    new.altasesion := session_user;
  else
    revisada := exigeperiodoabierto(old.ejercicio, old.periodo);
    revisada := exigeperiodoabierto(new.ejercicio, new.periodo);
  end if;
  revisada := revisapoliza(new.serie, new.ejercicio, new.periodo, new.tipo_poliza, new.fecha);
  if new.numero_poliza <= 0 then
    raise exception 'El numero de poliza % no ha sido asignado: pida el consecutivo', new.numero_poliza;
  end if;
  if tg_op = 'INSERT' then
    return new;
  end if;
  if new.cancelada and not old.cancelada then
    insert into cambiospoliza (polizaid, accion) values (new.polizaid, 'C');
  elsif new is distinct from old then
    insert into cambiospoliza (polizaid, accion) values (new.polizaid, 'U');
  end if;
  return new;
end;
$$;
drop trigger if exists polizas_periodo on polizas;
drop trigger if exists polizas_registra on polizas;
drop trigger if exists polizas_revisa on polizas;
create trigger polizas_revisa before insert or update on polizas
  for each row execute function revisaregistrapoliza();
drop function if exists revisaperiodopoliza();
drop function if exists registracambiopoliza();
