-- Counters drawn many times in one transaction. A bulk import posts a
-- receipt and a voucher per line, and each draw of a counter row leaves a
-- version the next draw of the same transaction walks past: n lines would
-- cost n². Inside a batch a counter's value lives in the transaction's
-- settings, which a rolled-back savepoint restores as it restores a row,
-- and reaches its row once, when the batch closes (cierralotecontadores);
-- the row is locked from the batch's first draw, so concurrent postings
-- still wait in turn and a rolled-back run leaves no gap.

-- True inside a batch.
create or replace function enlotecontadores() returns boolean
language sql stable as $$
  select coalesce(current_setting('coop.lotecontadores', true), '') <> '';
$$;

-- The batch's last value of a counter; null before its first draw.
create or replace function valorenlote(p_clave text) returns bigint
language sql stable as $$
  select (nullif(current_setting('coop.lotecontadores', true), '')::jsonb ->> p_clave)::bigint;
$$;

-- Records the counter's new value in the batch and answers it.
create or replace function guardaenlote(p_clave text, p_valor bigint) returns bigint
language plpgsql as $$
begin
  perform set_config('coop.lotecontadores',
                     jsonb_set(current_setting('coop.lotecontadores')::jsonb, array[p_clave], to_jsonb(p_valor))::text,
                     true);
  return p_valor;
end;
$$;

-- The batch's counters as their key's parts and their last value.
create or replace function contadoresenlote() returns table (partes text[], valor bigint)
language sql stable as $$
  select string_to_array(c.key, '|'), c.value::bigint
    from jsonb_each_text(coalesce(nullif(current_setting('coop.lotecontadores', true), ''), '{}')::jsonb) c;
$$;
