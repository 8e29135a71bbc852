-- One payment for a whole group's contract: the split per member, its
-- application member by member under one folio, the bonus, the group
-- receipt, and the folio's cancellation.

-- Shares `p_total` in proportion to the weights (amounts in cents, none
-- negative): each share round(total x weight / sum, 2) half-up, the last
-- member with a weight taking the remainder. A share never exceeds its
-- weight when the total does not exceed the sum: the cent rounding may
-- leave the last one over, and the excess goes back to the members before
-- it that have room. A sum of 0 gives zeros.
create or replace function repartepagogrupal(p_total numeric, p_pesos numeric[]) returns numeric[]
language plpgsql immutable as $$
declare
  n constant integer := coalesce(array_length(p_pesos, 1), 0);
  suma constant numeric := coalesce((select sum(x) from unnest(p_pesos) x), 0);
  partes numeric[] := array_fill(0::numeric, array[greatest(n, 1)]);
  ultimo integer := 0;
  exceso numeric;
  cabe numeric;
begin
  if n = 0 or suma = 0 then
    return partes[1:n];
  end if;
  for i in 1 .. n loop
    if p_pesos[i] > 0 then
      partes[i] := round(p_total * p_pesos[i] / suma, 2);
      ultimo := i;
    end if;
  end loop;
  partes[ultimo] := p_total - (select coalesce(sum(x), 0) from unnest(partes[1:ultimo - 1]) x);
  exceso := partes[ultimo] - p_pesos[ultimo];
  for i in 1 .. ultimo - 1 loop
    exit when exceso <= 0;
    cabe := least(exceso, p_pesos[i] - partes[i]);
    partes[i] := partes[i] + cabe;
    exceso := exceso - cabe;
  end loop;
  if exceso > 0 then
    partes[ultimo] := partes[ultimo] - exceso;
    partes[1] := partes[1] + exceso;
  end if;
  return partes;
end;
$$;

-- Takes `p_monto` off a charge and its VAT, in that order of the payment:
-- all of both when it reaches, else the charge round(part / (1 + VAT rate),
-- 2) and the VAT the rest. Answers the charge, its VAT and what is left.
create or replace function tomacargoconiva(p_monto numeric, p_cargo numeric, p_iva numeric, p_tasa numeric,
                                           out cargo numeric, out iva numeric, out resto numeric)
language sql immutable as $$
  select case when p_monto >= p_cargo + p_iva then p_cargo else least(round(p_monto / (1 + p_tasa), 2), p_cargo) end,
         case when p_monto >= p_cargo + p_iva then p_iva
              else p_monto - least(round(p_monto / (1 + p_tasa), 2), p_cargo) end,
         greatest(p_monto - p_cargo - p_iva, 0);
$$;

-- The folio the session user's next group payment would take: the next
-- of the user's receipt series. Draws nothing.
drop function if exists foliopagogrupal(text);
create or replace function foliopagogrupal() returns bigint
language sql stable as $$
  select nextreferencia(coalesce((select r.serieuser from parametros r where r.usuarioid = session_user::text), ''));
$$;

-- Takes `p_monto` off a charge whose VAT is round(charge x rate, 2): all of
-- both when it reaches, else the largest charge whose VAT so computed still
-- fits, so the posting can work the VAT out again from the charge alone.
-- Answers the charge, its VAT and what is left.
create or replace function tomacargo(p_monto numeric, p_cargo numeric, p_iva numeric, p_tasa numeric,
                                     out cargo numeric, out iva numeric, out resto numeric)
language sql immutable as $$
  select c.cargo, round(c.cargo * p_tasa, 2), greatest(p_monto - c.cargo - round(c.cargo * p_tasa, 2), 0)
    from (select case when p_monto >= p_cargo + p_iva then p_cargo
                      when b.cargo + round(b.cargo * p_tasa, 2) > p_monto then b.cargo - 0.01
                      else b.cargo end as cargo
            from (select least(round(p_monto / (1 + p_tasa), 2), p_cargo) as cargo) b) c;
$$;

-- The savings type a group contract's deposits go to: the guarantee
-- savings of the contract's loan type, else the company's group savings
-- type; empty when neither is set.
create or replace function tipoahorrogrupo(p_contrato integer) returns text
language sql stable as $$
  select coalesce(nullif(rtrim((select t.clavemovigarantia from contratogrupo c
                                  join tipoprestamo t on t.tipoprestamoid = c.tipoprestamoid
                                 where c.contratogrupo = p_contrato)), ''),
                  rtrim((select e.ahorrogrupal from empresa e where e.empresaid = 1)), '');
$$;

-- What each loan of a group contract owes on a date for a kind of group
-- payment (0 dues, 1 payoff, 2 disbursement), numbered from 1 in the order
-- the members joined the group: capital (overdue, all of it, or what is
-- still to be paid out), interest, arrears and their VAT, the collection
-- charge and insurance the instalments due still owe (a payoff adds the
-- instalment in course, as the cash desk does) with their VAT (none of
-- these for a disbursement), and the VAT rate of the loan's type. Settled
-- loans owe nothing; a disbursement lists only loans with something to pay
-- out.
drop function if exists cuotasgrupo(integer, integer, date);
create or replace function cuotasgrupo(p_contrato integer, p_tipo integer, p_fecha date)
returns table (orden integer, prestamoid bigint, referenciaprestamo varchar, grupo varchar, clavesocioint varchar,
               nombre text, tasa numeric, capital numeric, interes numeric, moratorio numeric, ivainteres numeric,
               ivamoratorio numeric, cobranza numeric, ivacobranza numeric, seguro numeric, ivaseguro numeric)
language sql stable as $$
  select (row_number() over (order by x.integrante nulls last, x.prestamoid))::integer, x.prestamoid,
         x.referenciaprestamo, x.grupo, x.clavesocioint, x.nombre, x.tasa, x.capital, x.interes, x.moratorio,
         x.ivainteres, x.ivamoratorio, x.cobranza, ivacargoprestamo(x.prestamoid, null, false, x.cobranza), x.seguro,
         ivacargoprestamo(x.prestamoid, 1, false, x.seguro)
    from (select p.prestamoid, p.referenciaprestamo, g.grupo, s.clavesocioint,
                 coalesce(k.cobranza, 0) as cobranza, coalesce(k.seguro, 0) as seguro,
                 btrim(concat_ws(' ', btrim(j.nombre), btrim(j.paterno), btrim(j.materno))) as nombre,
                 tasaivaprestamo(p.tipoprestamoid) as tasa, ig.integrantesgrupoid as integrante,
                 case when p_tipo = 2
                      then p.montoprestamo - coalesce((select a.suma from sumaactivoprestamo(p.referenciaprestamo) a), 0)
                      else coalesce((select sum(q.capital) from cuotasadeudadas(p.prestamoid, p_fecha) q
                                      where q.vencida or p_tipo = 1), 0) end as capital,
                 coalesce(q.interes, 0) as interes, coalesce(q.moratorio, 0) as moratorio,
                 coalesce(q.ivainteres, 0) as ivainteres, coalesce(q.ivamoratorio, 0) as ivamoratorio
            from contratogrupo c
            join grupo g on g.grupoid = c.grupoid
            join prestamos p on p.contratogrupoid = c.contratogrupoid
            join socio s on s.socioid = p.socioid
            join sujeto j on j.sujetoid = s.sujetoid
            left join integrantesgrupo ig on ig.grupoid = c.grupoid and ig.socioid = p.socioid
            left join lateral (select sum(d.interes) as interes, sum(d.moratorio) as moratorio,
                                      sum(d.ivainteres) as ivainteres, sum(d.ivamoratorio) as ivamoratorio
                                 from cuotasadeudadas(p.prestamoid, p_fecha) d
                                where d.vencida and p_tipo <> 2) q on true
            left join lateral (select sum(a.cobranza - a.cobranzapagado) as cobranza,
                                      sum(a.seguro - a.seguropagado) as seguro
                                 from amortizaciones a
                                where a.prestamoid = p.prestamoid and p_tipo <> 2
                                  and (a.fechadepago <= p_fecha
                                       or p_tipo = 1 and a.numamortizacion = (select min(b.numamortizacion)
                                                                                 from amortizaciones b
                                                                                where b.prestamoid = p.prestamoid
                                                                                  and b.fechadepago > p_fecha))) k
              on true
           where c.contratogrupo = p_contrato
             and (p_tipo = 2 or (p.saldoprestamo > 0 and p.claveestadocredito <> 'LIQ'))) x
   where p_tipo <> 2 or x.capital > 0;
$$;

-- Rule: the rows of a group payment on the user's calculation date, one per
-- loan of the contract (in the order the members joined the group):
-- - "Abono" (0): what each loan owes on that date (collection charge and
--   insurance due, overdue capital, interest, arrears, and their VAT). An
--   amount of 0 shows the whole dues; an amount below the group's total is
--   shared in proportion to the members' totals (repartepagogrupal) and
--   each share is split in the payment order: collection charge and its
--   VAT, insurance and its VAT, arrears and their VAT, interest and its
--   VAT, capital; more than the group owes is refused.
-- - "Liquida" (1): each loan's payoff, all its capital with what is due;
--   the amount typed does not count.
-- - "Desembolso" (2): what each loan still has to be paid out, in the
--   capital column only; the amount typed does not count.
-- The bonus waives arrears: it is shared over the loans in proportion to
-- their arrears before any split, and takes the VAT of what it waives with
-- it; more than the group's arrears is refused, and a disbursement takes
-- none. The savings column starts at 0.00: it is what the teller captures,
-- into the contract's savings type (tipoahorrogrupo). Only the group
-- payment's users may ask for it, as they may apply it.
drop function if exists spspagogrupal(integer, integer, numeric, numeric, text);
create or replace function spspagogrupal(p_contrato integer, p_tipo integer, p_monto numeric,
                                         p_bonificacion numeric)
returns table (num bigint, fecha date, importeamortizacion numeric, interesnormal numeric, interesmora numeric,
               ahorro numeric, cargo numeric, seguro numeric, iva numeric, totalpago numeric, grupo varchar,
               clavesocioint varchar, nombre text, tipomovimiento text, referencia varchar)
language plpgsql stable as $$
#variable_conflict use_column
declare
  dia constant date := fechacalculode();
  monto constant numeric := coalesce(p_monto, 0);
  bono constant numeric := coalesce(p_bonificacion, 0);
  moras numeric[];
  bonos numeric[];
  totales numeric[];
  partes numeric[];
  debe numeric;
begin
  perform exigemodulo('0602');
  if p_tipo is null or p_tipo not between 0 and 2 then
    raise exception 'El tipo de pago grupal no es valido';
  end if;
  perform exigemonto(monto, 'El importe del abono es incorrecto');
  perform exigemonto(bono, 'La bonificación es incorrecta');
  perform exigecentavos(monto, 'El importe del abono');
  perform exigecentavos(bono, 'La bonificación');
  if bono > 0 and p_tipo = 2 then
    raise exception 'Un desembolso no admite bonificacion';
  end if;
  moras := array(select c.moratorio from cuotasgrupo(p_contrato, p_tipo, dia) c order by c.orden);
  if bono > (select coalesce(sum(x), 0) from unnest(moras) x) then
    raise exception 'La bonificacion excede el interes moratorio del grupo';
  end if;
  bonos := repartepagogrupal(bono, moras);
  totales := array(select c.cobranza + c.ivacobranza + c.seguro + c.ivaseguro + c.capital + c.interes
                          + c.ivainteres + c.moratorio - bonos[c.orden]
                          + greatest(c.ivamoratorio - round(bonos[c.orden] * c.tasa, 2), 0)
                     from cuotasgrupo(p_contrato, p_tipo, dia) c order by c.orden);
  debe := (select coalesce(sum(x), 0) from unnest(totales) x);
  if p_tipo = 0 and monto > debe then
    raise exception 'El abono de % excede el adeudo del grupo de %', importetexto(monto),
      importetexto(debe);
  end if;
  partes := case when p_tipo = 0 and monto > 0 then repartepagogrupal(monto, totales) else totales end;
  return query
    select c.orden::bigint, dia, least(n.resto, c.capital)::numeric(14,2), n.cargo::numeric(14,2),
           m.cargo::numeric(14,2), 0.00::numeric(14,2), k.cargo::numeric(14,2), s.cargo::numeric(14,2),
           (k.iva + s.iva + m.iva + n.iva)::numeric(14,2), partes[c.orden]::numeric(14,2), c.grupo,
           c.clavesocioint, c.nombre, tipoahorrogrupo(p_contrato), c.referenciaprestamo
      from cuotasgrupo(p_contrato, p_tipo, dia) c
     cross join lateral tomacargo(partes[c.orden], c.cobranza, c.ivacobranza, ivaempresa()) k
     cross join lateral tomacargo(k.resto, c.seguro, c.ivaseguro,
                                  case when c.ivaseguro > 0 then ivaempresa() else 0 end) s
     cross join lateral tomacargoconiva(s.resto, c.moratorio - bonos[c.orden],
                                        greatest(c.ivamoratorio - round(bonos[c.orden] * c.tasa, 2), 0), c.tasa) m
     cross join lateral tomacargoconiva(m.resto, c.interes, c.ivainteres, c.tasa) n
     order by c.orden;
end;
$$;

-- Draws the folio of a group payment of the contract from the user's
-- receipt series, under the series counter's lock, which the application
-- holds to its end. Every member's row of the application is applied under
-- it. The folio and today's voucher counters come first, then the
-- contract's loans by id, as a receipt draws its numbers before it locks
-- its loans: a receipt on the same series paying one of them waits for the
-- whole application instead of deadlocking with it. The key the program
-- drew for the payment, when given, is stored with the folio, as a
-- receipt's: a payment sent again with the key of one that stood is
-- refused naming its folio, so it never posts twice.
-- The sheet that quoted the payment before the cash passes the folio it
-- showed (p_folio): when another receipt of the series took it meanwhile,
-- the payment is refused before anything else.
drop function if exists tomafoliopagogrupal(integer);
drop function if exists tomafoliopagogrupal(integer, text);
create or replace function tomafoliopagogrupal(p_contrato integer, p_clave text default null,
                                               p_folio bigint default null) returns bigint
language plpgsql as $$
declare
  u parametros;
  contrato integer;
  folio bigint;
begin
  perform exigemodulo('0602');
  select * into u from parametros where usuarioid = session_user::text;
  if btrim(coalesce(u.serieuser, '')) = '' then
    raise exception 'No ha especificado la serie';
  end if;
  select contratogrupoid into contrato from contratogrupo where contratogrupo = p_contrato;
  perform exigefila(found, 'el contrato', coalesce(p_contrato::text, ''));
  if p_clave is not null then
    folio := folioporclave(p_clave);
    if folio is not null then
      raise exception 'El pago grupal ya quedo registrado con el folio %', folio;
    end if;
  end if;
  folio := siguientefoliocaja(u.serieuser);
  if folio <> p_folio then
    raise exception 'Otro recibo de la serie % tomo el folio % mientras se cobraba', rtrim(u.serieuser), p_folio;
  end if;
  if p_clave is not null then
    insert into claveposteo (clave, serie, folio) values (p_clave, u.serieuser, folio);
  end if;
  perform apartanumerospoliza(u.serieuser, current_date);
  perform 1 from prestamos where contratogrupoid = contrato order by prestamoid for update;
  insert into foliogrupal (seriecaja, folio, contratogrupoid) values (u.serieuser, folio, contrato);
  return folio;
end;
$$;

-- The folio of the user's series drawn in this same transaction, locked.
create or replace function foliogrupalabierto(p_folio bigint) returns foliogrupal
language plpgsql as $$
declare
  f foliogrupal;
begin
  select g.* into f from foliogrupal g join parametros u on u.serieuser = g.seriecaja
   where u.usuarioid = session_user::text and g.folio = p_folio and g.transaccion = pg_current_xact_id()
     and not g.cancelado
     for update of g;
  if not found then
    raise exception 'El folio grupal % no se tomo en esta aplicacion', p_folio;
  end if;
  return f;
end;
$$;

-- A group row's collection charge and insurance: cash lines "0A" and "0C"
-- in a voucher of their own under the folio, each with the VAT worked out
-- for it, paying the loan's instalments' charges.
create or replace function cobracargosgrupal(f foliogrupal, p_cuentacaja text, p_socio bigint, p_prestamoid bigint,
                                             p_cargo numeric, p_seguro numeric, p_ivacargo numeric,
                                             p_ivaseguro numeric, p_concepto text) returns void
language plpgsql as $$
declare
  l record;
  poliza bigint;
  caja bigint;
begin
  poliza := polizaautomatica(f.seriecaja, current_date, 'Poliza Aut. de caja');
  for l in select x.tipo, x.cargo + x.iva as debe, 0::numeric as haber, 0::numeric as comisiones,
                  x.iva as ivacomisiones, p_prestamoid as prestamoid, null::bigint as contratoid,
                  p_concepto as concepto, x.cargo
             from (values ('0A', p_cargo, p_ivacargo), ('0C', p_seguro, p_ivaseguro))
                  as x(tipo, cargo, iva)
            where x.cargo > 0 loop
    caja := posteamovimientocaja(poliza, p_cuentacaja, l);
    perform abonacargoprestamo(p_prestamoid, l.tipo, l.cargo);
    perform insertamovicaja(p_cuentacaja, p_socio, l.tipo, poliza, f.folio, f.seriecaja, caja, p_prestamoid, 'A',
                            null, null, 0);
  end loop;
  perform exigepolizacuadrada(poliza);
end;
$$;

-- A group row's savings deposit: in the group's savings type (the one the
-- sheet must have sent), with its commission, in a voucher of its own under
-- the folio.
create or replace function depositaahorrogrupal(f foliogrupal, p_cuentacaja text, p_socio bigint, p_ahorro numeric,
                                                p_tipomovimiento text, p_concepto text) returns void
language plpgsql as $$
declare
  tipoahorro text;
  l record;
  poliza bigint;
  caja bigint;
begin
  tipoahorro := tipoahorrogrupo((select c.contratogrupo from contratogrupo c
                                  where c.contratogrupoid = f.contratogrupoid));
  if tipoahorro = '' then
    raise exception 'No se ha definido el tipo de ahorro del grupo: el tipo de prestamo del contrato o la empresa';
  end if;
  if not exists (select 1 from tipomovimiento t where t.tipomovimientoid = tipoahorro::bpchar) then
    raise exception 'El tipo de movimiento capturado no existe.';
  end if;
  if rtrim(coalesce(p_tipomovimiento, '')) <> tipoahorro then
    raise exception 'El ahorro del grupo se deposita en el tipo %', tipoahorro;
  end if;
  select tipoahorro as tipo, p_ahorro as debe, 0::numeric as haber, c.comision as comisiones,
         c.ivacomision as ivacomisiones, null::bigint as prestamoid, null::bigint as contratoid,
         p_concepto as concepto
    into l
    from comisioncaja(tipoahorro, p_ahorro) c;
  poliza := polizaautomatica(f.seriecaja, current_date, 'Poliza Aut. de caja');
  caja := posteamovimientocaja(poliza, p_cuentacaja, l);
  perform exigepolizacuadrada(poliza);
  perform insertamovicaja(p_cuentacaja, p_socio, tipoahorro, poliza, f.folio, f.seriecaja, caja, null, 'A',
                          null, null, 0);
end;
$$;

-- Rule: applies one member's row of a group payment under the folio drawn
-- in this transaction (tomafoliopagogrupal), on the teller's series, cash
-- account and calculation date (the session's user; the login passed is
-- not trusted). "Abono" and "Liquida" post the loan payment as the cash
-- desk does (posteapagocaja: capital, interest, arrears and VAT credited to
-- the loan type's accounts, the payment order on the loan); "Desembolso"
-- pays the loan out (posteadesembolsocaja) and takes no interest. The
-- collection charge and the insurance are cash lines "0A" and "0C" as the
-- cash desk posts them, each with its VAT worked out from it as the split
-- does (round(charge x rate, 2)); they pay the instalments' charges. A
-- savings deposit is the member's movement of the contract's savings type
-- (tipoahorrogrupo), in a voucher of its own. Each voucher balances; each
-- goes into a cash line of the folio. Answers the row's id. The checks'
-- twin is cotizapagogrupal, the sheet's quote.
drop function if exists aplicapagogrupal(text, text, text, numeric, numeric, numeric, numeric, numeric, numeric,
                                       numeric, text, bigint, integer);
create or replace function aplicapagogrupal(p_clave text, p_referencia text, p_capital numeric, p_interes numeric,
                                            p_moratorio numeric, p_ahorro numeric, p_cargo numeric, p_seguro numeric,
                                            p_iva numeric, p_tipomovimiento text, p_folio bigint, p_tipopago integer)
returns bigint
language plpgsql as $$
declare
  u parametros;
  f foliogrupal;
  p prestamos;
  socio bigint;
  l record;
  pago record;
  poliza bigint;
  caja bigint;
  antes jsonb;
  adeudo record;
  concepto text;
  ivacargo numeric;
  ivaseguro numeric;
  ivainteres numeric;
  falta text;
  id bigint;
begin
  perform exigemodulo('0602');
  f := foliogrupalabierto(p_folio);
  select * into u from parametros where usuarioid = session_user::text;
  concepto := case when p_tipopago = 2 then 'Desembolso grupal folio ' else 'Pago grupal folio ' end || f.folio;
  select s.socioid into socio from socio s where s.clavesocioint = p_clave;
  if not found then
    raise exception 'No se especifico la clave del socio';
  end if;
  perform exigemonto(p_capital, 'El capital del abono es incorrecto');
  perform exigemonto(p_interes, 'El interes del abono es incorrecto');
  perform exigemonto(p_moratorio, 'El interes moratorio del abono es incorrecto');
  perform exigemonto(p_iva, 'El iva del abono es incorrecto');
  perform exigemonto(p_ahorro, 'La cantidad debe ser mayor a 0');
  perform exigemonto(p_cargo, 'El cargo de cobranza del abono es incorrecto');
  perform exigemonto(p_seguro, 'El seguro del abono es incorrecto');
  if faltacentavos(array[p_capital, p_interes, p_moratorio, p_iva, p_ahorro, p_cargo, p_seguro]) is not null then
    raise exception 'Un importe del abono %',
      faltacentavos(array[p_capital, p_interes, p_moratorio, p_iva, p_ahorro, p_cargo, p_seguro]);
  end if;
  if p_tipopago is null or p_tipopago not between 0 and 2 then
    raise exception 'El tipo de pago grupal no es valido';
  end if;
  select * into p from prestamos where referenciaprestamo = p_referencia for update;
  if not found or p.socioid <> socio or p.contratogrupoid is distinct from f.contratogrupoid then
    raise exception 'El prestamo % no es del socio % en el contrato del grupo', p_referencia, p_clave;
  end if;
  if p_tipopago = 2 and round(p_interes + p_moratorio + p_iva + p_cargo + p_seguro, 2) <> 0 then
    raise exception 'Un desembolso no lleva interes ni cargos';
  end if;
  if p_tipopago <> 2 and round(p_capital + p_interes + p_moratorio + p_iva + p_cargo + p_seguro, 2) <> 0 then
    perform exigeprestamoencartera(p, 'abonos');
  end if;
  ivacargo := ivacargoprestamo(p.prestamoid, null, false, round(p_cargo, 2));
  ivaseguro := ivacargoprestamo(p.prestamoid, 1, false, round(p_seguro, 2));
  antes := fotoprestamo(p.prestamoid);
  select * into adeudo from spscalculopago(p.prestamoid);

  select round(p_capital, 2) as capital, round(p_interes, 2) as intnormal, round(p_moratorio, 2) as intmoratorio,
         round(p_iva, 2) - ivacargo - ivaseguro as iva, 0::numeric as bonificacion, 0::numeric as comisiones,
         0::numeric as ivacomisiones, round(p_capital, 2) as haber, p.prestamoid, p.referenciaprestamo,
         concepto as concepto
    into l;
  -- The VAT of the interest and arrears is the server's, as the cash
  -- desk's; the row keeps what was posted.
  ivainteres := ivapagoprestamo(l, adeudo);
  l.iva := ivainteres;
  -- The loan's payment order, the row's collection charge paid with it;
  -- the arrears are held at commit (exigemoratoriogrupal), when the
  -- folio's bonus has waived its share of them.
  falta := case when p_tipopago <> 2
                then faltaordenpago(p.prestamoid, l.capital, l.intnormal, l.intmoratorio, l.iva,
                                    round(p_cargo, 2) + ivacargo, adeudo.interes, l.intmoratorio) end;
  if falta is not null then
    raise exception '%', falta;
  end if;
  if p_tipopago = 2 and l.capital > 0 then
    poliza := polizaautomatica(f.seriecaja, current_date, 'Poliza Aut. de caja');
    caja := posteadesembolsocaja(poliza, u.cuentacaja, coalesce((select e.ordenaval from empresa e
                                                                  where e.empresaid = 1), 0), l);
    perform exigepolizacuadrada(poliza);
    perform insertamovicaja(u.cuentacaja, socio, 'RM', poliza, f.folio, f.seriecaja, caja, p.prestamoid, 'A', null,
                            null, 0);
  elsif p_tipopago <> 2 and l.capital + l.intnormal + l.intmoratorio + l.iva > 0 then
    pago := posteapagocaja(f.seriecaja, f.folio, u.cuentacaja, l, adeudo);
    perform exigepolizacuadrada(pago.poliza);
    perform insertamovicaja(u.cuentacaja, socio, '00', pago.poliza, f.folio, f.seriecaja, pago.caja, p.prestamoid,
                            'A', null, null, 0);
  end if;

  if round(p_cargo, 2) + round(p_seguro, 2) > 0 then
    perform cobracargosgrupal(f, u.cuentacaja, socio, p.prestamoid, round(p_cargo, 2), round(p_seguro, 2), ivacargo,
                              ivaseguro, concepto);
  end if;

  if round(p_ahorro, 2) > 0 then
    perform depositaahorrogrupal(f, u.cuentacaja, socio, round(p_ahorro, 2), p_tipomovimiento, concepto);
  end if;

  insert into pagogrupal (foliogrupalid, socioid, prestamoid, tipopago, capital, interes, moratorio, ahorro, cargo,
                          seguro, iva, moratoriodebido, antes, despues)
  values (f.foliogrupalid, socio, p.prestamoid, p_tipopago, round(p_capital, 2), round(p_interes, 2),
          round(p_moratorio, 2), round(p_ahorro, 2), round(p_cargo, 2), round(p_seguro, 2),
          ivainteres + ivacargo + ivaseguro, coalesce(adeudo.moratorio, 0), antes,
          fotoprestamo(p.prestamoid))
  returning pagogrupalid into id;
  return id;
exception when unique_violation then
  raise exception 'El prestamo % ya se aplico en el folio %', p_referencia, p_folio;
end;
$$;

-- Rule: a member's row pays capital only when its loan is left owing no
-- arrears: what the row pays of them and what the folio's bonus waives of
-- them (applied after the rows, in the same transaction) cover what the
-- loan owed when the row was applied. Checked at commit, on the row as it
-- then stands.
create or replace function exigemoratoriogrupal() returns trigger
language plpgsql as $$
declare
  g pagogrupal;
begin
  select * into g from pagogrupal where pagogrupalid = new.pagogrupalid;
  if found and g.tipopago <> 2 and g.capital > 0 and g.moratorio + g.bonificacion < g.moratoriodebido then
    raise exception 'El pago grupal del prestamo % abona capital con % de interes moratorio pendiente',
      (select rtrim(p.referenciaprestamo) from prestamos p where p.prestamoid = g.prestamoid),
      to_char(g.moratoriodebido - g.moratorio - g.bonificacion, 'FM999,999,999,990.00');
  end if;
  return null;
end;
$$;
drop trigger if exists pagogrupal_moratorio on pagogrupal;
create constraint trigger pagogrupal_moratorio after insert or update on pagogrupal
  deferrable initially deferred for each row execute function exigemoratoriogrupal();

-- Rule: the bonus of a group payment waives arrears, after the members'
-- rows are applied: shared over the folio's loans in proportion to the
-- arrears each owed before the payment (repartepagogrupal, as the split
-- showed it), each share settled on the loan's instalments as every
-- waiver settles them (condonaadeudo), and moved from the accrued arrears to the memorandum account of
-- arrears not collected in one voucher per loan. A share over what the loan
-- still owes of arrears is refused. A bonus of 0 does nothing.
create or replace function spsbonificapagogrupal(p_bonificacion numeric, p_folio bigint) returns numeric
language plpgsql as $$
declare
  bono constant numeric := round(coalesce(p_bonificacion, 0), 2);
  f foliogrupal;
  r record;
  t tipoprestamo;
  partes numeric[];
  poliza bigint;
  i integer := 0;
begin
  perform exigemodulo('0602');
  perform exigemonto(bono, 'La bonificación es incorrecta');
  f := foliogrupalabierto(p_folio);
  if bono = 0 then
    return 0;
  end if;
  partes := repartepagogrupal(bono, array(select g.moratoriodebido from pagogrupal g
                                           where g.foliogrupalid = f.foliogrupalid order by g.pagogrupalid));
  if bono > (select coalesce(sum(g.moratoriodebido), 0) from pagogrupal g where g.foliogrupalid = f.foliogrupalid)
  then
    raise exception 'La bonificacion excede el interes moratorio del grupo';
  end if;
  for r in select g.*, p.tipoprestamoid, p.referenciaprestamo from pagogrupal g
             join prestamos p on p.prestamoid = g.prestamoid
            where g.foliogrupalid = f.foliogrupalid order by g.pagogrupalid loop
    i := i + 1;
    continue when partes[i] = 0;
    perform condonaadeudo(r.prestamoid, 0, partes[i], fechacalculode());
    select * into t from tipoprestamo where tipoprestamoid = r.tipoprestamoid;
    poliza := polizaautomatica(f.seriecaja, current_date, 'Bonificacion folio grupal ' || f.folio);
    perform lineapolizaautomatica(poliza, t.cuentaintmoradevnocobres, partes[i], 0, 'Bonificacion grupal', null,
                                  r.prestamoid);
    perform lineapolizaautomatica(poliza, t.cuentaintmoranocobact, 0, partes[i], 'Bonificacion grupal', null,
                                  r.prestamoid);
    perform exigepolizacuadrada(poliza);
    update pagogrupal set bonificacion = partes[i], polizabonificacion = poliza,
           despues = fotoprestamo(r.prestamoid)
     where pagogrupalid = r.pagogrupalid;
  end loop;
  update foliogrupal set bonificacion = bono where foliogrupalid = f.foliogrupalid;
  return bono;
end;
$$;

-- What a folio of the series took in: capital, interest, arrears, savings
-- and VAT of its rows; 0 for a folio that does not exist or is cancelled.
create or replace function sumafoliogrupal(p_folio bigint, p_serie text) returns numeric
language sql stable as $$
  select coalesce(sum(g.capital + g.interes + g.moratorio + g.ahorro + g.cargo + g.seguro + g.iva), 0)::numeric(14,2)
    from foliogrupal f join pagogrupal g on g.foliogrupalid = f.foliogrupalid
   where f.folio = p_folio and f.seriecaja = p_serie and not f.cancelado;
$$;

-- Rule: only a folio of the day is cancelled, as a receipt is: the
-- cancellation takes its payments and cash lines out of the loans' and the
-- savings' history altogether, while the books reverse them only from
-- today, so one of an earlier day would leave the days between disagreeing.
-- Cancelling a group folio reverses every voucher of it (its cash
-- lines' and its bonus's) with a voucher of the opposite entries dated
-- today, registered as its reversal as a cancelled receipt's are (so
-- neither counts as money lent), marks its cash lines cancelled ("C")
-- and puts each loan back as it was before the folio; a loan that moved
-- since (a later payment) stops the cancellation, as do savings of it
-- withdrawn since (exigesaldocancelacion) and a folio cancelled already.
-- Locks as a receipt's cancellation does: the reversals' headers, the
-- loans by id, the members. Answers the folio's total.
create or replace function cancelafoliogrupal(p_folio bigint, p_serie text) returns numeric
language plpgsql as $$
declare
  f foliogrupal;
  r record;
  reversas bigint[] := '{}';
  total numeric;
begin
  perform exigemodulo('CANFGRUPO');
  select * into f from foliogrupal where folio = p_folio and seriecaja = p_serie for update;
  if not found then
    raise exception 'No se encontro el folio especificado';
  end if;
  if f.cancelado then
    raise exception 'El folio grupal % ya esta cancelado', p_folio;
  end if;
  if exists (select 1 from movicaja m where m.seriecaja = f.seriecaja and m.referenciacaja = f.folio
                                        and m.fecha <> current_date) then
    raise exception 'Solo se cancelan folios del dia';
  end if;
  total := sumafoliogrupal(p_folio, p_serie);
  for r in select * from reversasdepolizas(
                           array(select m.polizaid from movicaja m
                                  where m.seriecaja = f.seriecaja and m.referenciacaja = f.folio
                                    and m.estatusmovicaja = 'A'
                                 union
                                 select g.polizabonificacion from pagogrupal g
                                  where g.foliogrupalid = f.foliogrupalid and g.polizabonificacion is not null),
                           f.seriecaja, 'Cancelacion folio grupal ' || f.folio) loop
    reversas := reversas || array[[r.polizaid, r.reversaid]];
  end loop;
  perform 1 from prestamos p
   where p.prestamoid in (select g.prestamoid from pagogrupal g where g.foliogrupalid = f.foliogrupalid)
   order by p.prestamoid for update;
  for r in select g.*, p.referenciaprestamo from pagogrupal g join prestamos p on p.prestamoid = g.prestamoid
            where g.foliogrupalid = f.foliogrupalid order by g.pagogrupalid desc loop
    if fotoprestamo(r.prestamoid) is distinct from r.despues then
      raise exception 'El prestamo % tiene movimientos posteriores al folio %: no se puede cancelar',
        r.referenciaprestamo, p_folio;
    end if;
    perform restauraprestamo(r.prestamoid, r.antes, r.despues);
  end loop;
  perform exigesaldocancelacion(f.seriecaja, f.folio);
  perform revierteenorden(reversas);
  update movicaja set estatusmovicaja = 'C' where seriecaja = f.seriecaja and referenciacaja = f.folio;
  update foliogrupal set cancelado = true, usuariocancela = session_user, fechacancelacion = clock_timestamp()
   where foliogrupalid = f.foliogrupalid;
  return total;
end;
$$;

-- The text of a group payment's receipt: the folio of the session user's
-- series, its group and contract, one line per member and the totals.
drop function if exists spfoliogrupal(bigint, text);
create or replace function spfoliogrupal(p_folio bigint) returns table (texto text)
language sql stable as $$
  select concat_ws(E'\n',
           'RECIBO DE PAGO GRUPAL',
           'Serie: ' || f.seriecaja || '  Folio: ' || f.folio || '  Fecha: ' || to_char(f.registro, 'DD/MM/YYYY'),
           'Grupo: ' || g.grupo || '  Contrato: ' || c.contratogrupo,
           case when f.cancelado then '*** CANCELADO ***' end,
           rpad('Clave', 16) || rpad('Prestamo', 19) || lpad('Capital', 12) || lpad('Interes', 12)
             || lpad('Moratorio', 12) || lpad('Cargos', 10) || lpad('IVA', 10) || lpad('Ahorro', 12),
           (select string_agg(rpad(s.clavesocioint, 16) || rpad(p.referenciaprestamo, 19)
                                || lpad(importetexto(x.capital), 12)
                                || lpad(importetexto(x.interes), 12)
                                || lpad(importetexto(x.moratorio), 12)
                                || lpad(importetexto(x.cargo + x.seguro), 10)
                                || lpad(importetexto(x.iva), 10)
                                || lpad(importetexto(x.ahorro), 12), E'\n' order by x.pagogrupalid)
              from pagogrupal x join socio s on s.socioid = x.socioid join prestamos p on p.prestamoid = x.prestamoid
             where x.foliogrupalid = f.foliogrupalid),
           'Bonificacion: ' || importetexto(f.bonificacion),
           'Total: ' || importetexto((select sum(x.capital + x.interes + x.moratorio + x.ahorro + x.cargo + x.seguro + x.iva)
                                   from pagogrupal x where x.foliogrupalid = f.foliogrupalid)))
    from foliogrupal f
    join parametros u on u.serieuser = f.seriecaja and u.usuarioid = session_user::text
    join contratogrupo c on c.contratogrupoid = f.contratogrupoid
    join grupo g on g.grupoid = c.grupoid
   where f.folio = p_folio;
$$;
