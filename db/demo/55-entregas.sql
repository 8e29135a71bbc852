-- The demo loans' money through the books, as the bank window posts it: each
-- loan paid out by a BBVA cheque on its grant date (the loan's asset
-- debited, for the loan), and its first instalment, paid on its due date,
-- received by a BBVA deposit (capital off the asset, interest to income,
-- its VAT to the VAT payable), so the portfolio accounts, the income and
-- the bank agree with the loans from the start. Loading it again changes
-- nothing.
do $$
declare
  l record;
  n record;
  poliza bigint;
  banco bigint;
  capital numeric;
begin
  for l in
    select p.prestamoid, p.referenciaprestamo, p.montoprestamo, p.fecha_otorga, rtrim(t.cuentaactivo) as activo,
           rtrim(t.cuentaintnormal) as interes, rtrim(t.cuentaiva) as iva, a.fechadepago, a.abonopagado,
           a.interespagado, a.totalpago - a.abonopagado - a.interespagado as ivapagado
      from prestamos p
      join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid
      join amortizaciones a on a.prestamoid = p.prestamoid and a.numamortizacion = 1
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
    perform spimovibanco('02', l.prestamoid, '0147852369', poliza, 0, 'GE', 'ENT-' || l.prestamoid, 'Prestamo ' || l.referenciaprestamo,
                         'Socio del prestamo ' || l.referenciaprestamo, 'N', l.fecha_otorga::text, 'N', banco, null);

    capital := l.abonopagado;
    continue when capital + l.interespagado + l.ivapagado = 0;
    select * into n from rconspoliza(extract(year from l.fechadepago)::int, extract(month from l.fechadepago)::int,
                                     'I', 'GE', 'P');
    poliza := spipoliza(n.referencia, 'GE', 'P', n.numero_poliza, extract(year from l.fechadepago)::int,
                        extract(month from l.fechadepago)::int, '', l.fechadepago::text, 'I', '', '',
                        'Pago del prestamo ' || l.referenciaprestamo, l.fechadepago::text);
    banco := spimovipoliza(poliza, '1-01-02-01-00-00-00', 'DEMO', '', capital + l.interespagado + l.ivapagado, 0,
                           '', '', 'BBVA');
    perform spimovipoliza(poliza, l.activo, 'DEMO', '', 0, capital, '', '', 'Demo', l.prestamoid);
    perform spimovipoliza(poliza, l.interes, 'DEMO', '', 0, l.interespagado, '', '', 'Demo', l.prestamoid);
    perform spimovipoliza(poliza, l.iva, 'DEMO', '', 0, l.ivapagado, '', '', 'Demo', l.prestamoid);
    perform spimovibanco('01', null, '0147852369', poliza, 0, 'GE', 'PAG-' || l.prestamoid, 'Pago ' || l.referenciaprestamo,
                         'Socio del prestamo ' || l.referenciaprestamo, 'N', l.fechadepago::text, 'N', banco, null);
  end loop;
end;
$$;
