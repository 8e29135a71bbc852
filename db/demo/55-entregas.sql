-- The demo loans' money through the books, as the bank window posts it: each
-- loan paid out by a BBVA cheque on its grant date (the loan's asset
-- debited, for the loan), so the portfolio accounts and the bank agree with
-- the loans from the start; their payments are the cash desk's receipts
-- (66-abonos.sql). Loading it again changes nothing.
do $$
declare
  l record;
  n record;
  poliza bigint;
  banco bigint;
begin
  for l in
    select p.prestamoid, p.referenciaprestamo, p.montoprestamo, p.fecha_otorga, rtrim(t.cuentaactivo) as activo
      from prestamos p
      join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid
     where not exists (select 1 from movibanco b where b.prestamoid = p.prestamoid)
       and not exists (select 1 from movicaja m where m.prestamoid = p.prestamoid)
     order by p.prestamoid
  loop
    select * into n from rconspoliza(extract(year from l.fecha_otorga)::int, extract(month from l.fecha_otorga)::int,
                                     'E', 'GE', 'P');
    poliza := spipoliza(n.referencia, 'GE', 'P', n.numero_poliza, extract(year from l.fecha_otorga)::int,
                        extract(month from l.fecha_otorga)::int, '', l.fecha_otorga::text, 'E', '', '',
                        'Entrega del prestamo ' || l.referenciaprestamo, l.fecha_otorga::text);
    banco := spimovipoliza(poliza, '1-01-02-01-00-00-00', 'DEMO', '', 0, l.montoprestamo, '', '', 'BBVA');
    perform spimovipoliza(poliza, l.activo, 'DEMO', '', l.montoprestamo, 0, '', '', 'Demo', l.prestamoid);
    perform spimovibanco('02', l.prestamoid, '0147852369', poliza, 0, 'ENT-' || l.prestamoid, 'Prestamo ' || l.referenciaprestamo,
                         'Socio del prestamo ' || l.referenciaprestamo, 'N', l.fecha_otorga::text, 'N', banco, null);
  end loop;
end;
$$;
