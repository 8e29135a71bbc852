-- The three papers of a PROCAMPO loan, printed verbatim by the loan
-- window: the promissory note, the contract and the application. Each
-- answers one row with the whole text, lines ended CR LF for the printer,
-- or no row for a loan that does not exist; n numbers the copy.

-- What the papers say of a loan: the lender, the beneficiary and the
-- producer with their addresses, the figures as money and in words.
create or replace function datosdocumentoprocampo(p_procampoid bigint)
returns table (referencia text, acreedor text, beneficiario text, domicilio text, productor text,
               folio text, solicitud text, monto text, montoletra text, entregado text, entregadoletra text,
               hectareas text, credxhec text, comxhec text, comxch text, interes text, comisionasesor text,
               tasa text, tasamora text, otorga text, vence text, primerpago text, amortizaciones integer,
               rfc text, curp text)
language sql stable as $$
  with persona as (
    select s.sujetoid,
           btrim(concat_ws(' ', nullif(btrim(s.nombre), ''), nullif(btrim(s.paterno), ''),
                           nullif(btrim(s.materno), ''))) as nombre,
           btrim(s.rfc) as rfc, btrim(s.curp) as curp,
           coalesce(btrim(concat_ws(', ', nullif(btrim(concat_ws(' ', d.calle, d.numero_ext)), ''),
                                    nullif('Col. ' || btrim(d.colonia), 'Col. '), nullif(btrim(d.comunidad), ''),
                                    nullif(btrim(c.nombreciudadmex), ''), nullif(btrim(e.nombreestadomex), ''),
                                    case when d.codpostal > 0 then 'C.P. ' || d.codpostal end)), '') as domicilio
    from sujeto s
    left join domicilio d on d.sujetoid = s.sujetoid
    left join ciudadmex c on c.ciudadmexid = d.ciudadmexid
    left join estadomex e on e.estadomexid = c.estadomexid
  )
  select p.referenciaprestamo, coalesce(nullif(btrim(em.nombrecaja), ''), 'LA COOPERATIVA'),
         coalesce(b.nombre, ''), coalesce(b.domicilio, ''), coalesce(pr.nombre, ''), p.folioproductor,
         p.nosolicitud, importetexto(p.montoprestamo), cletra(p.montoprestamo),
         importetexto(p.montoentregado), cletra(p.montoentregado),
         to_char(p.nohectareas, 'FM999,990.00'), importetexto(p.credxhec),
         importetexto(p.comxhec), importetexto(p.comxch),
         importetexto(p.interes), importetexto(p.comisionasesor),
         to_char(p.tasa_normal, 'FM990.00'), to_char(p.tasa_moratoria, 'FM990.00'),
         coalesce(to_char(p.fecha_otorga, 'DD/MM/YYYY'), ''), coalesce(to_char(p.fecha_vencimiento, 'DD/MM/YYYY'), ''),
         coalesce(to_char(p.fecha_1er_pago, 'DD/MM/YYYY'), ''), p.numero_de_amor, coalesce(b.rfc, ''),
         coalesce(b.curp, '')
  from procampo p
  left join persona b on b.sujetoid = p.sujetoid
  left join persona pr on pr.sujetoid = p.productorid
  left join empresa em on em.empresaid = 1
  where p.procampoid = p_procampoid;
$$;

create or replace function finlineasprocampo(p_texto text) returns text
language sql immutable as $$
  select replace(p_texto, E'\n', E'\r\n');
$$;

create or replace function formatoprocampo(p_procampoid bigint, p_numero integer) returns table (texto text)
language sql stable as $$
  select finlineasprocampo(format(
    E'PAGARE No. %s-%s                                    BUENO POR $ %s\n\n'
    'Debo y pagare incondicionalmente por este pagare a la orden de %s, la cantidad de '
    '$ %s (%s), a mas tardar el dia %s, valor recibido a mi entera satisfaccion.\n\n'
    'Este pagare causa intereses ordinarios a la tasa anual de %s %% desde la fecha de su suscripcion '
    'y hasta su vencimiento, cobrados por anticipado, y desde su vencimiento hasta su pago total '
    'intereses moratorios a la tasa anual de %s %% sobre el saldo insoluto.\n\n'
    'Credito otorgado dentro del programa PROCAMPO. Productor: %s  Folio: %s\n\n'
    'Lugar y fecha de suscripcion: %s\n\n'
    'SUSCRIPTOR: %s\nRFC: %s\nDOMICILIO: %s\n\n\n'
    '                    ______________________________\n'
    '                              FIRMA\n',
    d.referencia, p_numero, d.monto, d.acreedor, d.monto, d.montoletra, d.vence, d.tasa, d.tasamora,
    d.productor, d.folio, d.otorga, d.beneficiario, d.rfc, d.domicilio))
  from datosdocumentoprocampo(p_procampoid) d;
$$;

create or replace function formatoprocampocontrato(p_procampoid bigint, p_numero integer)
returns table (texto text)
language sql stable as $$
  select finlineasprocampo(format(
    E'CONTRATO DE CREDITO PROCAMPO No. %s-%s\n\n'
    'Contrato de credito que celebran por una parte %s, en adelante LA ACREDITANTE, y por la otra %s, '
    'en adelante EL ACREDITADO, con domicilio en %s, al tenor de las siguientes\n\n'
    'C L A U S U L A S\n\n'
    'PRIMERA.- LA ACREDITANTE otorga a EL ACREDITADO un credito por $ %s (%s), a razon de $ %s por '
    'hectarea sobre %s hectareas inscritas en el programa PROCAMPO a nombre del productor %s, folio %s, '
    'solicitud %s.\n\n'
    'SEGUNDA.- Del importe del credito se descuentan: comision por hectarea $ %s, comision por cheque '
    '$ %s, intereses cobrados por anticipado $ %s y comision del asesor $ %s. EL ACREDITADO recibe '
    '$ %s (%s).\n\n'
    'TERCERA.- EL ACREDITADO pagara el credito en %s amortizacion(es), la primera el %s y a mas tardar '
    'el %s, fecha de vencimiento. El credito se otorga el %s.\n\n'
    'CUARTA.- Los intereses ordinarios se calculan a la tasa anual de %s %% sobre el monto del credito '
    'por los dias del plazo, en base a un ano de 360 dias. Desde el vencimiento y hasta su pago total, '
    'el saldo causa intereses moratorios a la tasa anual de %s %%.\n\n'
    'QUINTA.- EL ACREDITADO autoriza que el apoyo del programa PROCAMPO se aplique al pago de este '
    'credito. Se suscribe un pagare por el importe del credito.\n\n'
    'Leido el presente contrato, las partes lo firman el %s.\n\n\n'
    '  ______________________________        ______________________________\n'
    '          LA ACREDITANTE                         EL ACREDITADO\n'
    '  %s\n',
    d.referencia, p_numero, d.acreedor, d.beneficiario, d.domicilio, d.monto, d.montoletra, d.credxhec,
    d.hectareas, d.productor, d.folio, d.solicitud, d.comxhec, d.comxch, d.interes, d.comisionasesor,
    d.entregado, d.entregadoletra, d.amortizaciones, d.primerpago, d.vence, d.otorga, d.tasa, d.tasamora,
    d.otorga, d.beneficiario))
  from datosdocumentoprocampo(p_procampoid) d;
$$;

create or replace function formatoprocamposolicitud(p_procampoid bigint, p_numero integer)
returns table (texto text)
language sql stable as $$
  select finlineasprocampo(format(
    E'SOLICITUD DE CREDITO PROCAMPO                 Referencia: %s-%s\n\n'
    'Solicitud No.: %s                  Fecha: %s\n\n'
    'DATOS DEL SOLICITANTE\n'
    '  Nombre   : %s\n  RFC      : %s\n  CURP     : %s\n  Domicilio: %s\n\n'
    'DATOS DEL PRODUCTOR\n'
    '  Nombre   : %s\n  Folio PROCAMPO: %s\n\n'
    'CREDITO SOLICITADO\n'
    '  Hectareas          : %s\n  Credito por hectarea: $ %s\n  Monto solicitado   : $ %s (%s)\n'
    '  Tasa anual         : %s %%\n  Vencimiento        : %s\n\n'
    'Solicito a %s el credito descrito y declaro que los datos aqui asentados son ciertos.\n\n\n'
    '                    ______________________________\n'
    '                         FIRMA DEL SOLICITANTE\n',
    d.referencia, p_numero, d.solicitud, d.otorga, d.beneficiario, d.rfc, d.curp, d.domicilio, d.productor,
    d.folio, d.hectareas, d.credxhec, d.monto, d.montoletra, d.tasa, d.vence, d.acreedor))
  from datosdocumentoprocampo(p_procampoid) d;
$$;
