-- The demo's PROCAMPO lending: the loan type "PRO" the PROCAMPO window
-- proposes, with its rate, and one loan of 8 hectares granted a month ago
-- to the branch's farmer member, with the member's person as beneficiary
-- and producer, handed over on its grant date by a BBVA cheque as the bank
-- window writes it (the type's portfolio debited with the amount, the bank
-- credited with what is handed over, the interest and commissions withheld
-- to their income), so the portfolio account agrees with the loan from the
-- start. Loading it again changes nothing.

insert into tipoprestamo (tipoprestamoid, desctipoprestamo, metodoamortizacion, tasa_normal, tasa_mora,
                          aplicaivaprestamo, diastraspasoavencida, cuentaactivo, cuentaactivovencida,
                          cuentaintnormal, cuentaintnormalvencida, cuentaintmora, cuentaintmoravencida, cuentaiva,
                          montominimo, montomaximo, plazomaximo, periododiasdefault, estatus)
values ('PRO', 'PROCAMPO', 'G', 18, 30, 'S', 90, '1-03-02-01-00-00-00', '1-04-01-01-00-00-00',
        '4-01-01-00-00-00-00', '4-01-01-00-00-00-00', '4-01-02-00-00-00-00', '4-01-02-00-00-00-00',
        '2-02-02-00-00-00-00', 0, 100000, 365, 0, 1)
on conflict do nothing;

insert into tasa (tipoprestamoid, tipoinversionid, tipomovimientoid, fechainicial, tasanormal, tasamoratorio)
select 'PRO', '', '', date '2025-01-01', 18, 30
where not exists (select 1 from tasa t where t.tipoprestamoid = 'PRO' and t.tipoinversionid = ''
                                         and t.tipomovimientoid = '');

do $$
declare
  otorga constant date := (date_trunc('month', current_date) - interval '1 month')::date + 9;
  campesino record;
  beneficiario bigint;
  id bigint;
  prestamo text;
  n record;
  poliza bigint;
  lineabanco bigint;
begin
  if exists (select 1 from procampo) then
    return;
  end if;
  -- The farmer when the branch has one, else its first member.
  select so.socioid, so.sujetoid into campesino
    from socio so
    left join solicitudingreso si on si.solicitudingresoid = so.solicitudingresoid
   order by (si.ocupacion = 'Agricultor') desc nulls last, so.socioid
   limit 1;
  if not found then
    return;
  end if;
  insert into beneficiario (socioid, sujetoid, parentesco, porcentaje)
  values (campesino.socioid, campesino.sujetoid, 'Beneficiario', 100)
  returning beneficiarioid into beneficiario;
  -- 8 ha at 963.00 for 60 days at 18 %: interest 231.12, less 160.00 per
  -- hectare, 7.00 per cheque and no adviser.
  id := spiprocampo('PRO', beneficiario, campesino.sujetoid, (select referencia from nextprocampo()), 7704, 7704, 1,
                    otorga::text, (otorga + 60)::text, 18, 30, 60, 0, 0, (otorga + 60)::text, otorga::text, 8, 963,
                    20, 7, 231.12, 7305.88);
  perform spuprocampo(id, 'PRO', beneficiario, campesino.sujetoid, (select referenciaprestamo from procampo
                                                                     where procampoid = id),
                      7704, 7704, 1, otorga::text, (otorga + 60)::text, 18, 30, 60, 0, 0, (otorga + 60)::text,
                      otorga::text, 8, 963, 20, 7, 231.12, 7305.88, 0, 0, campesino.sujetoid, 'PRC-2024-00815',
                      'S-0001');

  -- Handed over when the demo's bank is there (a partial load may leave it out).
  if not exists (select 1 from banco where no_cuenta = '0147852369') then
    return;
  end if;
  select referenciaprestamo into prestamo from procampo where procampoid = id;
  select * into n from rconspoliza(extract(year from otorga)::int, extract(month from otorga)::int, 'E', 'GE', 'P');
  poliza := spipoliza(n.referencia, 'GE', 'P', n.numero_poliza, extract(year from otorga)::int,
                      extract(month from otorga)::int, '', otorga::text, 'E', '', '',
                      'Entrega del prestamo PROCAMPO ' || prestamo, otorga::text);
  lineabanco := spimovipoliza(poliza, '1-01-02-01-00-00-00', 'DEMO', '', 0, 7305.88, '', '', 'BBVA');
  perform spimovipoliza(poliza, '1-03-02-01-00-00-00', 'DEMO', '', 7704, 0, '', '', 'Demo');
  perform spimovipoliza(poliza, '4-01-01-00-00-00-00', 'DEMO', '', 0, 231.12, '', '', 'Demo');
  perform spimovipoliza(poliza, '4-02-00-00-00-00-00', 'DEMO', '', 0, 167.00, '', '', 'Demo');
  perform spimovibanco('02', 0, '0147852369', poliza, 0, 'ENT-' || prestamo, 'Prestamo PROCAMPO ' || prestamo,
                       'Productor del prestamo ' || prestamo, 'N', otorga::text, 'N', lineabanco, id);
end;
$$;
