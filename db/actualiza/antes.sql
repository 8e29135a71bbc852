-- Read on each branch before any area changes it, with what the branch
-- already holds (the functions of the release it has).
--
-- The receipts of today whose loans are still as they left them: only those
-- can be cancelled (a receipt of another day cannot), and only while their
-- loan's digest (huellaprestamo) is still theirs. A digest is sha256 of the
-- loan's rows, so any column added to or changed on prestamos,
-- amortizaciones or autorizabonificacion by any area changes every loan's;
-- despues.sql gives these receipts the digest of their loan as it is then.
create temporary table recibovigente (seriecaja text, referenciacaja bigint, prestamoid bigint);
do $$
begin
  if to_regprocedure('huellaprestamo(bigint)') is null
     or not exists (select 1 from pg_catalog.pg_attribute
                     where attrelid = to_regclass('prestamorecibo') and attname = 'huella' and not attisdropped) then
    return;
  end if;
  insert into pg_temp.recibovigente
  select r.seriecaja, r.referenciacaja, r.prestamoid
    from prestamorecibo r
   where r.huella is not null
     and exists (select 1 from movicaja m
                  where m.seriecaja = r.seriecaja and m.referenciacaja = r.referenciacaja
                    and m.fecha = current_date and m.estatusmovicaja = 'A')
     and r.huella = huellaprestamo(r.prestamoid);
end;
$$;
