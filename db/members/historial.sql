-- The membership history: every path that admits, withdraws or re-admits a
-- member writes the member row, and the row's trigger records the move.

-- Rule: a new member joins on its joining date (and, written already
-- withdrawn, withdraws on its withdrawal date); a member whose status
-- becomes 2 withdraws on its withdrawal date, one whose status leaves 2 is
-- re-admitted on its new joining date. A date corrected without a change
-- of status corrects the move that date belongs to.
create or replace function registrahistorialsocio() returns trigger
language plpgsql as $$
declare
  ultimo record;
begin
  if tg_op = 'INSERT' then
    insert into historialsocio (socioid, fecha, movimiento) values (new.socioid, new.fechaalta, 'A');
    if new.estatussocio = 2 then
      insert into historialsocio (socioid, fecha, movimiento)
      values (new.socioid, coalesce(new.fechabaja, new.fechaalta), 'B');
    end if;
  elsif new.estatussocio = 2 and old.estatussocio <> 2 then
    insert into historialsocio (socioid, fecha, movimiento)
    values (new.socioid, coalesce(new.fechabaja, current_date), 'B');
  elsif old.estatussocio = 2 and new.estatussocio <> 2 then
    insert into historialsocio (socioid, fecha, movimiento) values (new.socioid, new.fechaalta, 'R');
  else
    select h.historialsocioid, h.movimiento into ultimo from historialsocio h
     where h.socioid = new.socioid order by h.fecha desc, h.historialsocioid desc limit 1;
    if ultimo.movimiento = 'B' and new.fechabaja is distinct from old.fechabaja and new.fechabaja is not null then
      update historialsocio set fecha = new.fechabaja where historialsocioid = ultimo.historialsocioid;
    elsif ultimo.movimiento in ('A', 'R') and new.fechaalta <> old.fechaalta then
      update historialsocio set fecha = new.fechaalta where historialsocioid = ultimo.historialsocioid;
    end if;
  end if;
  return null;
end;
$$;
drop trigger if exists socio_historial on socio;
create trigger socio_historial after insert or update of estatussocio, fechaalta, fechabaja on socio
  for each row execute function registrahistorialsocio();

-- Members stored before the history was kept get theirs once, from what the
-- row holds: a join, and the withdrawal of a withdrawn member. A re-admitted
-- member's row holds the re-admission as its joining date and the last
-- withdrawal: its first join is taken from its application when that dates
-- it, and is otherwise unknown.
insert into historialsocio (socioid, fecha, movimiento)
select m.socioid, m.fecha, m.movimiento
from (
  select so.socioid, so.fechaalta as fecha, 'A' as movimiento, 1 as orden
    from socio so where so.estatussocio in (1, 2)
  union all
  select so.socioid, coalesce(si.fechaingreso, si.fechasolicitud), 'A', 1
    from socio so join solicitudingreso si on si.solicitudingresoid = so.solicitudingresoid
   where so.estatussocio = 3
     and coalesce(si.fechaingreso, si.fechasolicitud) <= coalesce(so.fechabaja, so.fechaalta)
  union all
  select so.socioid, coalesce(so.fechabaja, so.fechaalta), 'B', 2
    from socio so where so.estatussocio = 2 or (so.estatussocio = 3 and so.fechabaja is not null)
  union all
  select so.socioid, so.fechaalta, 'R', 3 from socio so where so.estatussocio = 3
) m
where not exists (select 1 from historialsocio h where h.socioid = m.socioid)
order by m.socioid, m.orden;
