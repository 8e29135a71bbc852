-- What a posting read is frozen once money moved on it. Each money record's
-- table (savings contract, investment, loan, PROCAMPO loan, fixed asset,
-- bank account and movement, credit line) declares, beside its functions,
-- a trigger before update that fires only when one of its frozen columns
-- (money-bearing fields, owner, links) changes, and one before delete;
-- both run congelado with the name of the table's own check, which answers
-- the refusal (naming the operation that would make the change) when money
-- moved on the row, or null. An operation that itself moves a frozen
-- column opens the table for its transaction (abrecongelado) and closes
-- it once done (cierracongelado).
--   congelado()                 trigger function; argument: the check's name
--   abrecongelado(tabla)        an operation opens a table to itself
--   cierracongelado(tabla)      and closes it

create or replace function congelado() returns trigger
language plpgsql as $$
declare
  motivo text;
begin
  if not exists (select 1 from congeladoabierto a
                  where a.transaccion = pg_current_xact_id() and a.tabla = tg_table_name) then
    execute format('select %I($1)', tg_argv[0]) into motivo using old;
    if motivo is not null then
      raise exception '%', motivo;
    end if;
  end if;
  return case tg_op when 'DELETE' then old else new end;
end;
$$;

create or replace function abrecongelado(p_tabla name) returns void
language sql as $$
  insert into congeladoabierto (transaccion, tabla) values (pg_current_xact_id(), p_tabla) on conflict do nothing;
$$;

create or replace function cierracongelado(p_tabla name) returns void
language sql as $$
  delete from congeladoabierto where transaccion = pg_current_xact_id() and tabla = p_tabla;
$$;
