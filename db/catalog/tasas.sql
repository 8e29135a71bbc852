-- The rates of one kind of product, newest first, for the rate browser's
-- tabs: 0 loan types, 1 movement types, 2 investment types. A rate belongs
-- to the kinds whose type key it carries (the others hold a blank).
create or replace function spstasas(p_tipo integer) returns setof tasa
language sql stable as $$
  select t.*
  from tasa t
  where case p_tipo
          when 0 then trim(t.tipoprestamoid) <> ''
          when 1 then trim(t.tipomovimientoid) <> ''
          when 2 then trim(t.tipoinversionid) <> ''
          else false
        end
  order by t.fechainicial desc, t.tasaid desc;
$$;
