-- The cash postings of investments: the deposit (with the tax on cash
-- deposits), the payout of capital and interest at maturity, the payout of
-- interest to date, and the maturity process that pays out and then moves
-- the money to savings or renews it. Each runs in the caller's transaction
-- and writes its vouchers and movements together: a failure undoes all of
-- it. The teller's series and cash account are the user's own parameters.

-- Cash deposits of the member in the month of the date up to it, of one
-- movement type (two blanks: every type).
create or replace function sumadepositos(p_tipo text, p_fecha date, p_socioid bigint) returns numeric
language sql stable as $$
  select coalesce(sum(m.deposito), 0)
    from movinversion m
   where m.socioid = p_socioid and m.estatus = 'A' and m.efectivo
     and m.fecha between date_trunc('month', p_fecha)::date and p_fecha
     and (btrim(coalesce(p_tipo, '')) = '' or m.tipomovimientoid = p_tipo::bpchar);
$$;

create or replace function cajeroinversion() returns parametros
language plpgsql stable as $$
declare
  u parametros;
begin
  select * into u from parametros where usuarioid = session_user::text;
  if not found or btrim(u.serieuser) = '' or btrim(u.cuentacaja) = '' then
    raise exception 'El usuario % no tiene serie ni cuenta de caja asignadas', session_user;
  end if;
  return u;
end;
$$;

drop function if exists siguientefolioinversion(text);

-- An investment locked for a posting, with its type and its member's key.
create or replace function inversionaposting(p_inversionid bigint,
                                             out i inversion, out t tipoinversion, out clave text)
language plpgsql as $$
begin
  select * into i from inversion where inversionid = p_inversionid for update;
  perform exigefila(found, 'la inversión', p_inversionid::text);
  select * into t from tipoinversion where tipoinversionid = i.tipoinversionid;
  select clavesocioint into clave from socio where socioid = i.socioid;
end;
$$;

-- A two-line voucher and its movement: cash on one side, the account on
-- the other (a deposit when `p_entra`, else a payout); `p_efectivo` false
-- when no cash crosses the counter. Answers the voucher.
create or replace function polizainversion(p_u parametros, p_folio bigint, p_socioid bigint, p_clave text,
                                           p_tipo text, p_cuenta text, p_importe numeric, p_entra boolean,
                                           p_inversionid bigint, p_concepto text, p_efectivo boolean)
returns bigint
language plpgsql as $$
declare
  poliza bigint := polizaautomatica(p_u.serieuser, current_date, p_concepto);
  caja bigint := lineapolizaautomatica(poliza, p_u.cuentacaja, case when p_entra then p_importe else 0 end,
                                       case when p_entra then 0 else p_importe end, p_clave);
begin
  perform lineapolizaautomatica(poliza, p_cuenta, case when p_entra then 0 else p_importe end,
                                case when p_entra then p_importe else 0 end, p_clave, p_inversionid);
  insert into movinversion (folio, serie, socioid, tipomovimientoid, inversionid, polizaid, nummovimiento,
                            deposito, retiro, capital, efectivo)
  values (p_folio, p_u.serieuser, p_socioid, p_tipo, nullif(p_inversionid, 0), poliza, caja,
          case when p_entra then p_importe else 0 end, case when p_entra then 0 else p_importe end,
          case when p_tipo in ('IN', 'ID') then p_importe else 0 end, p_efectivo);
  return poliza;
end;
$$;

-- Rule: the tax on cash deposits (IDE) of a cash deposit is the company's
-- rate (`poride`, a fraction) on the part of it that passes the exempt
-- amount (`ideexento`) together with the member's cash deposits of the
-- month before it (`p_previos`): all of the cash once they pass it, else
-- what the cash takes them past it; rounded to cents, half away from zero.
-- The investment simulator asks it with nothing deposited before.
create or replace function idedeposito(p_previos numeric, p_efectivo numeric) returns numeric
language sql stable as $$
  select coalesce((select round(case when p_previos > e.ideexento then greatest(p_efectivo, 0)
                                     when p_previos + greatest(p_efectivo, 0) > e.ideexento
                                       then p_previos + greatest(p_efectivo, 0) - e.ideexento
                                     else 0 end * coalesce(e.poride, 0), 2)
                     from empresa e
                    where e.empresaid = 1), 0);
$$;

-- The IDE of a cash investment deposit of the member today, counting its
-- cash investment deposits of the month so far; the investment window shows
-- it as the cash is typed.
create or replace function ideinversion(p_socioid bigint, p_efectivo numeric) returns numeric
language sql stable as $$
  select idedeposito(sumadepositos('IN', current_date, p_socioid), p_efectivo);
$$;

-- An investment's stored IDE (on its cash part, `depositoneto`) that is not
-- the server's figure is refused, naming both.
create or replace function exigeideinversion(p_i inversion) returns void
language plpgsql stable as $$
declare
  servidor constant numeric := ideinversion(p_i.socioid, p_i.depositoneto);
begin
  if p_i.ide <> servidor then
    raise exception 'El IDE de la inversión % es % y el servidor calcula %', p_i.referenciainversion,
      importetexto(p_i.ide), importetexto(servidor);
  end if;
end;
$$;

-- Rule: the deposit voucher debits cash and credits the type's liability
-- account with the deposit; when a tax on cash deposits (IDE) was charged, a
-- second voucher debits cash and credits the type's IDE account with it.
-- Both movements ("IN" and "ID") share one folio. Answers the folio.
create or replace function depositoinversion(p_inversionid bigint) returns bigint
language plpgsql as $$
declare
  u parametros;
  x record;
  folio bigint;
begin
  perform exigemodulo('030810');
  u := cajeroinversion();
  x := inversionaposting(p_inversionid);
  perform exigesinmovimiento(p_inversionid);
  if (x.i).depositoinversion <= 0 then
    raise exception 'La inversión no tiene deposito';
  end if;
  perform exigeideinversion(x.i);
  folio := siguientefoliocaja(u.serieuser);
  perform polizainversion(u, folio, (x.i).socioid, x.clave, 'IN', (x.t).cuentapasivo, (x.i).depositoinversion, true,
                          p_inversionid, 'DEPOSITO DE INVERSION ' || (x.i).referenciainversion, true);
  if (x.i).ide > 0 then
    perform polizainversion(u, folio, (x.i).socioid, x.clave, 'ID', (x.t).cuentaivainver, (x.i).ide, true,
                            p_inversionid, 'IDE DE INVERSION ' || (x.i).referenciainversion, true);
  end if;
  return folio;
end;
$$;

create or replace function exigeretirable(p_i inversion) returns void
language plpgsql stable as $$
begin
  if esgarantia(p_i.inversionid) = 1 then
    raise exception 'La inversión AVALA un prestamo no liquidado.';
  end if;
  if p_i.depositoinversion <= 0 or p_i.retiroinversion >= p_i.depositoinversion then
    raise exception 'El socio ya retiro la Inversión';
  end if;
  if spspolizainversion(p_i.inversionid) = 0 then
    raise exception 'La inversión no tiene movimiento en caja';
  end if;
end;
$$;

-- Rule: interest paid out first settles what the accruals put into the
-- type's accrued-interest payable for this investment and no payout took
-- out yet; only the rest is expensed now, so accrual and payout expense the
-- interest once. An investment never accrued, or a type whose payable is
-- its expense account (or has none), expenses it all here. At maturity
-- (`p_salda`) nothing more is owed: the payable is settled whole, and what
-- the accruals put there beyond the interest paid (each stretch rounds on
-- its own, so they may add up to a cent or so more than the interest of
-- the whole term) goes back to the expense.
drop function if exists lineasinteresinversion(bigint, tipoinversion, bigint, text, numeric);
create or replace function lineasinteresinversion(p_poliza bigint, p_t tipoinversion, p_inversionid bigint,
                                                  p_clave text, p_interes numeric, p_salda boolean)
returns void
language plpgsql as $$
declare
  porpagar numeric := 0;
begin
  if btrim(p_t.cuentaintinvernocob) not in ('', btrim(p_t.cuentaintinver)) then
    select coalesce(sum(d.interes), 0)
           - (select coalesce(sum(m.debe), 0) from movipolizas m
               where m.inversionid = p_inversionid and rtrim(m.cuentaid) = btrim(p_t.cuentaintinvernocob))
      into porpagar
      from devengo d where d.tipo = 'I' and d.origenid = p_inversionid;
    porpagar := greatest(porpagar, 0);
    if not p_salda then
      porpagar := least(porpagar, p_interes);
    end if;
  end if;
  if porpagar > 0 then
    perform lineapolizaautomatica(p_poliza, p_t.cuentaintinvernocob, porpagar, 0, p_clave, p_inversionid);
  end if;
  if p_interes > porpagar then
    perform lineapolizaautomatica(p_poliza, p_t.cuentaintinver, p_interes - porpagar, 0, p_clave, p_inversionid);
  elsif porpagar > p_interes then
    perform lineapolizaautomatica(p_poliza, p_t.cuentaintinver, 0, porpagar - p_interes, p_clave, p_inversionid);
  end if;
end;
$$;

-- Rule: at maturity the member gets the capital C and the interest I not
-- yet paid, less the ISR R not yet withheld (when the company withholds).
-- One voucher: cash credited C + I - R, the type's ISR account credited R,
-- the liability debited C and the interest I debited as the rule above
-- says (no line for a zero). `p_efectivo` false when the payout goes on to
-- savings or a renewal and no cash leaves the drawer. Answers the folio, the
-- amount paid out and the net interest.
drop function if exists pagainversion(parametros, bigint);
create or replace function pagainversion(p_u parametros, p_inversionid bigint, p_efectivo boolean,
                                         out folio bigint, out pagado numeric, out neto numeric)
language plpgsql as $$
declare
  x record := inversionaposting(p_inversionid);
  v_capital numeric := (x.i).depositoinversion;
  v_interes numeric := greatest(interesgeneradoinversionvencimiento(p_inversionid) - (x.i).interesinversion, 0);
  v_isr numeric := greatest(isrinversionvencimiento(p_inversionid) - (x.i).isr, 0);
  poliza bigint;
  caja bigint;
begin
  perform exigeretirable(x.i);
  if current_date < (x.i).fechavencimiento then
    raise exception 'La inversión vence el %', to_char((x.i).fechavencimiento, 'DD/MM/YYYY');
  end if;
  neto := v_interes - v_isr;
  pagado := v_capital + neto;
  folio := siguientefoliocaja(p_u.serieuser);
  poliza := polizaautomatica(p_u.serieuser, current_date, 'RETIRO DE INVERSION ' || (x.i).referenciainversion);
  caja := lineapolizaautomatica(poliza, p_u.cuentacaja, 0, pagado, x.clave);
  if v_isr > 0 then
    perform lineapolizaautomatica(poliza, (x.t).cuentariesgocred, 0, v_isr, x.clave, p_inversionid);
  end if;
  perform lineapolizaautomatica(poliza, (x.t).cuentapasivo, v_capital, 0, x.clave, p_inversionid);
  perform lineasinteresinversion(poliza, x.t, p_inversionid, x.clave, v_interes, true);
  insert into movinversion (folio, serie, socioid, tipomovimientoid, inversionid, polizaid, nummovimiento, retiro,
                            capital, interes, isr, efectivo)
  values (folio, p_u.serieuser, (x.i).socioid, 'IN', p_inversionid, poliza, caja, pagado, v_capital, v_interes, v_isr,
          p_efectivo);
  update inversion
     set retiroinversion = v_capital, interesinversion = interesinversion + v_interes, isr = isr + v_isr,
         fechapagoanterior = fechapagoinversion, fechapagoinversion = current_date
   where inversionid = p_inversionid;
end;
$$;

create or replace function retiroinversion(p_inversionid bigint) returns table (folio bigint, pagado numeric)
language plpgsql as $$
declare
  pago record;
begin
  perform exigemodulo('030810');
  pago := pagainversion(cajeroinversion(), p_inversionid, true);
  folio := pago.folio;
  pagado := pago.pagado;
  return next;
end;
$$;

-- Moves an amount just paid out in cash to the member's savings: cash
-- debited, the deposit account of the type's movement type credited, and
-- the member's savings movement of that type, both under the folio of the
-- payout (naming the investment, so it is undone from the investment and
-- not at the counter), which is what the member's balance reads. No cash
-- crosses the counter.
drop function if exists traspasainversion(parametros, inversion, tipoinversion, text, numeric);
create or replace function traspasainversion(p_u parametros, p_folio bigint, p_i inversion, p_t tipoinversion,
                                             p_clave text, p_importe numeric)
returns void
language plpgsql as $$
declare
  cuenta text;
  poliza bigint;
begin
  select cuentadeposito into cuenta from tipomovimiento where tipomovimientoid = p_t.tipomovimientoid;
  if btrim(coalesce(cuenta, '')) = '' then
    raise exception 'El tipo de inversión % no tiene un tipo de movimiento con cuenta de deposito',
      rtrim(p_t.tipoinversionid);
  end if;
  poliza := polizainversion(p_u, p_folio, p_i.socioid, p_clave, p_t.tipomovimientoid, cuenta, p_importe, true,
                            p_i.inversionid, 'TRASPASO DE INVERSION A AHORRO ' || p_i.referenciainversion, false);
  perform insertamovicaja(p_u.cuentacaja, p_i.socioid, p_t.tipomovimientoid, poliza, p_folio, p_u.serieuser,
                          (select m.nummovimiento from movinversion m where m.polizaid = poliza), null, 'A',
                          p_i.inversionid, null, 0);
end;
$$;

-- Rule: the interest to date I (from the last interest payment, never past
-- maturity) less its ISR R, withheld when the company withholds and the
-- capital is above the exempt amount. Cash credited I - R, the ISR account
-- credited R, the interest I debited as the rule above says. With
-- `p_traspaso` 1 the net goes on to the member's savings. Answers the
-- folio and the net paid.
create or replace function retirointeresinversion(p_inversionid bigint, p_traspaso integer)
returns table (folio bigint, pagado numeric)
language plpgsql as $$
declare
  u parametros;
  x record;
  e empresa;
  v_interes numeric;
  v_isr numeric := 0;
  poliza bigint;
  caja bigint;
begin
  perform exigemodulo('030810', '0423');
  u := cajeroinversion();
  x := inversionaposting(p_inversionid);
  perform exigeretirable(x.i);
  select * into e from empresa limit 1;
  v_interes := interesgeneradoinversion(p_inversionid);
  if v_interes <= 0 then
    raise exception 'La inversión no tiene interes por pagar';
  end if;
  if coalesce(e.calculaisrinversion, 0) = 1 and (x.i).depositoinversion > coalesce(e.inversionexenta, 0) then
    v_isr := isrinversionmes(p_inversionid);
  end if;
  pagado := v_interes - v_isr;
  folio := siguientefoliocaja(u.serieuser);
  poliza := polizaautomatica(u.serieuser, current_date, 'RETIRO DE INTERES DE INVERSION ' || (x.i).referenciainversion);
  caja := lineapolizaautomatica(poliza, u.cuentacaja, 0, pagado, x.clave);
  if v_isr > 0 then
    perform lineapolizaautomatica(poliza, (x.t).cuentariesgocred, 0, v_isr, x.clave, p_inversionid);
  end if;
  perform lineasinteresinversion(poliza, x.t, p_inversionid, x.clave, v_interes, false);
  insert into movinversion (folio, serie, socioid, tipomovimientoid, inversionid, polizaid, nummovimiento, retiro,
                            interes, isr, efectivo)
  values (folio, u.serieuser, (x.i).socioid, 'IN', p_inversionid, poliza, caja, pagado, v_interes, v_isr,
          p_traspaso <> 1);
  update inversion
     set interesinversion = interesinversion + v_interes, isr = isr + v_isr,
         fechapagoanterior = fechapagoinversion, fechapagoinversion = current_date
   where inversionid = p_inversionid;
  if p_traspaso = 1 then
    perform traspasainversion(u, folio, x.i, x.t, x.clave, pagado);
  end if;
  return next;
end;
$$;

-- Rule: settles an investment that matures today or before and is still
-- open: the payout at maturity, then by the reinvestment choice
--   0, 3: capital and net interest to savings; 1: both renewed;
--   2: capital renewed, net interest to savings.
-- A renewal is a new investment of the same member, type and choice, at the
-- type's rate and minimum term from today, naming the one it renews; its
-- deposit voucher debits cash and credits the type's liability. An
-- investment already paid out, pledged, not posted or not yet due answers
-- no row and changes nothing, so running the process twice settles nothing
-- twice. Answers the payout's folio and the renewal (0 for none).
create or replace function vencimientoinversion(p_inversionid bigint)
returns table (folio bigint, renovacion bigint)
language plpgsql as $$
declare
  u parametros;
  x record;
  pago record;
  renueva numeric := 0;
  traspasa numeric := 0;
  nueva inversion;
begin
  perform exigemodulo('0423');
  u := cajeroinversion();
  x := inversionaposting(p_inversionid);
  if (x.i).depositoinversion <= 0 or (x.i).retiroinversion >= (x.i).depositoinversion
     or esgarantia(p_inversionid) = 1 or spspolizainversion(p_inversionid) = 0
     or (x.i).fechavencimiento > current_date then
    return;
  end if;
  pago := pagainversion(u, p_inversionid, (x.i).noderenovaciones not in (0, 1, 2, 3));
  case (x.i).noderenovaciones
    when 0, 3 then traspasa := (x.i).depositoinversion + pago.neto;
    when 1 then renueva := (x.i).depositoinversion + pago.neto;
    when 2 then renueva := (x.i).depositoinversion; traspasa := pago.neto;
    else null;
  end case;
  if traspasa > 0 then
    perform traspasainversion(u, pago.folio, x.i, x.t, x.clave, traspasa);
  end if;
  renovacion := 0;
  if renueva > 0 then
    insert into inversion (socioid, tipoinversionid, referenciainversion, serieinversion, depositoinversion,
                           fechainversion, fechavencimiento, ultimarenovacion, noderenovaciones,
                           tasainteresnormalinversion, fechapagoinversion, fechapagoanterior, reinversionautomatica,
                           inversionanteriorid)
    values ((x.i).socioid, (x.i).tipoinversionid, siguientepagare(0), u.serieuser, renueva, current_date,
            current_date + (x.t).plazo, current_date, (x.i).noderenovaciones, (x.t).tasa_normal, current_date,
            current_date, 'S', p_inversionid)
    returning * into nueva;
    renovacion := nueva.inversionid;
    perform polizainversion(u, pago.folio, nueva.socioid, x.clave, 'IN', (x.t).cuentapasivo,
                            renueva, true, nueva.inversionid, 'REINVERSION AUTOMATICA ' || nueva.referenciainversion,
                            false);
  end if;
  folio := pago.folio;
  return next;
end;
$$;
