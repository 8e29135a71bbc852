-- Which of the branch's receipts of today (those with a loan payment named
-- apart) and group folios the session's user could cancel now: each is
-- cancelled alone and undone again, and answers "cancelable" or the
-- server's refusal. One line each, in a fixed order; the user's own
-- receipts, as the cancelling window offers them.
--   psql -v rama=BRANCH -f cancelables.sql
set search_path to :rama, public;
create temporary table cancelables (que text, resultado text);
do $$
declare
  r record;
begin
  for r in select m.seriecaja, m.referenciacaja, bool_or(m.prestamoid is not null) as pago
             from movicaja m
            where m.usuarioid = session_user and m.fecha = current_date and m.estatusmovicaja = 'A'
              and m.inversionid is null
            group by 1, 2 order by 1, 2 loop
    begin
      -- Earlier releases took the cancelling user as an argument.
      if to_regprocedure('spcancelamovimiento(text, bigint, text)') is not null then
        execute 'select spcancelamovimiento($1, $2, session_user)' using r.seriecaja, r.referenciacaja;
      else
        perform spcancelamovimiento(r.seriecaja, r.referenciacaja);
      end if;
      raise exception using errcode = 'P0100';
    exception
      when sqlstate 'P0100' then
        insert into cancelables values (case when r.pago then 'pago ' else 'recibo ' end
                                        || r.seriecaja || '-' || r.referenciacaja, 'cancelable');
      when others then
        insert into cancelables values (case when r.pago then 'pago ' else 'recibo ' end
                                        || r.seriecaja || '-' || r.referenciacaja, sqlerrm);
    end;
  end loop;
  for r in select f.folio, f.seriecaja from foliogrupal f where not f.cancelado order by 2, 1 loop
    begin
      perform cancelafoliogrupal(r.folio, r.seriecaja);
      raise exception using errcode = 'P0100';
    exception
      when sqlstate 'P0100' then
        insert into cancelables values ('folio grupal ' || r.seriecaja || '-' || r.folio, 'cancelable');
      when others then
        insert into cancelables values ('folio grupal ' || r.seriecaja || '-' || r.folio, sqlerrm);
    end;
  end loop;
end;
$$;
select current_schema() || ' ' || que || ': ' || resultado from cancelables;
