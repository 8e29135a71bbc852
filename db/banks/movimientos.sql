-- Bank movements. The programs write a movement's voucher first, in the
-- same transaction, then the movement naming that voucher and its bank line;
-- a failure anywhere rolls both back.

create or replace view vmovibanco as
  select m.movibancoid, m.tipomovibancoid, m.prestamoid, m.no_cuenta, m.polizaid, m.consecutivo, m.serie,
         m.referenciamovi, m.concepto, m.beneficiario, m.conciliado, to_char(m.fecha_pen, 'YYYY-MM-DD') as fecha_pen,
         m.postfechado, m.movipolizaid, m.procampoid, m.impreso
    from movibanco m;

create or replace function spsmovibanco(p_movibancoid bigint) returns setof vmovibanco
language sql stable as $$
  select * from vmovibanco where movibancoid = p_movibancoid;
$$;

create or replace function spsmovibanco(p_no_cuenta text, p_serie text, p_consecutivo bigint)
returns setof vmovibanco
language sql stable as $$
  select * from vmovibanco
   where no_cuenta = p_no_cuenta::char(15) and serie = btrim(p_serie) and consecutivo = p_consecutivo;
$$;

-- What a movement must hold, in the order the programs check it, and the
-- voucher it books: stored, not cancelled, its bank line on the account's
-- own ledger account (that line is what moves the balance).
create or replace function revisamovibanco(p_no_cuenta text, p_serie text, p_referencia text, p_tipo text,
                                           p_concepto text, p_beneficiario text, p_polizaid bigint,
                                           p_movipolizaid bigint)
returns void
language plpgsql stable as $$
declare
  cuenta_banco char(24);
  cancelada boolean;
  cuenta_linea char(24);
begin
  if btrim(coalesce(p_no_cuenta, '')) = '' then
    raise exception 'No se especifico la cuenta bancaria';
  end if;
  if btrim(coalesce(p_serie, '')) = '' then
    raise exception 'No ha especificado la serie';
  end if;
  if btrim(coalesce(p_referencia, '')) = '' then
    raise exception 'No ha capturado la referencia';
  end if;
  if btrim(coalesce(p_tipo, '')) = '' then
    raise exception 'No ha especificado el tipo de movimiento';
  end if;
  if btrim(coalesce(p_concepto, '')) = '' then
    raise exception 'No ha capturado el concepto';
  end if;
  if btrim(coalesce(p_beneficiario, '')) = '' then
    raise exception 'No ha capturado el beneficiario';
  end if;
  select b.cuentaid into cuenta_banco from banco b where b.no_cuenta = p_no_cuenta::char(15);
  if cuenta_banco is null then
    raise exception 'No existe la cuenta bancaria %', rtrim(p_no_cuenta);
  end if;
  if not exists (select 1 from tipomovibanco where tipomovibancoid = p_tipo::char(2)) then
    raise exception 'No existe el tipo de movimiento bancario %', rtrim(p_tipo);
  end if;
  select p.cancelada into cancelada from polizas p where p.polizaid = p_polizaid;
  if cancelada is null then
    raise exception 'No existe la poliza %', p_polizaid;
  end if;
  if cancelada then
    raise exception 'La poliza esta cancelada: no se puede modificar';
  end if;
  select l.cuentaid into cuenta_linea from movipolizas l
   where l.nummovimiento = p_movipolizaid and l.referencia_pol = p_polizaid;
  if cuenta_linea is null then
    raise exception 'No se ha especificado la cuenta de banco';
  end if;
  if cuenta_linea <> cuenta_banco then
    raise exception 'La primera partida de la poliza debe ser la cuenta contable del banco (%)', rtrim(cuenta_banco);
  end if;
end;
$$;

-- Rule: a new movement takes the next consecutive of its account and
-- series from the counter row, locked to the end of the transaction. A
-- cheque (kind "02") takes the account's next cheque number under the
-- account's row lock, which then advances: its reference is "CH-" and the
-- number (five digits at least), and the voucher's lines that carried the
-- number the window proposed carry the one drawn. The reconciled and
-- printed marks start unset. Each loan whose asset the voucher debits (a
-- disbursement, one loan or a group's) is locked in id order and may not
-- have received, by any path, more than its amount (exigedesembolso); the
-- opening charges the voucher withholds are paid (marcaretencionesbanco). A
-- PROCAMPO loan is handed over once (exigeentregaprocampo). The movement
-- is numbered in its voucher's series, the one the bank window writes the
-- voucher in (the session user's): no caller names another.
-- Returns the movement's id.
drop function if exists spimovibanco(text, bigint, text, bigint, bigint, text, text, text, text, text, text, text,
                                     bigint, bigint);
create or replace function spimovibanco(p_tipo text, p_prestamoid bigint, p_no_cuenta text, p_polizaid bigint,
                                        p_consecutivo bigint, p_referencia text, p_concepto text,
                                        p_beneficiario text, p_conciliado text, p_fecha_pen text,
                                        p_postfechado text, p_movipolizaid bigint, p_procampoid bigint)
returns bigint
language plpgsql as $$
declare
  referencia text := p_referencia;
  serie_poliza constant text := (select btrim(z.serie) from polizas z where z.polizaid = p_polizaid);
  cheque integer;
  consecutivo bigint;
  id bigint;
  prestamo bigint;
begin
  perform exigemodulo('0501');
  perform revisamovibanco(p_no_cuenta, serie_poliza, p_referencia, p_tipo, p_concepto, p_beneficiario, p_polizaid,
                          p_movipolizaid);
  for prestamo in select distinct m.prestamoid from movipolizas m
                    join prestamos p on p.prestamoid = m.prestamoid
                    join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid
                   where m.referencia_pol = p_polizaid and m.cuentaid = t.cuentaactivo and m.debe > 0
                   order by m.prestamoid loop
    perform exigedesembolso(prestamo, 0);
  end loop;
  perform exigeentregaprocampo(p_procampoid, null);
  select nocheque into cheque from banco where no_cuenta = p_no_cuenta::char(15) for update;
  if p_tipo::char(2) = '02' then
    referencia := 'CH-' || lpad(cheque::text, 5, '0');
    update banco set nocheque = nocheque + 1 where no_cuenta = p_no_cuenta::char(15);
    update movipolizas set referencia_mov = left(referencia, 8)
     where referencia_pol = p_polizaid and referencia_mov = left(p_referencia, 8)
       and referencia_mov <> left(referencia, 8);
  end if;
  insert into consecutivomovibanco as c (no_cuenta, serie, ultimo) values (p_no_cuenta, serie_poliza, 1)
  on conflict (no_cuenta, serie) do update set ultimo = c.ultimo + 1
  returning c.ultimo into consecutivo;
  insert into movibanco (tipomovibancoid, prestamoid, no_cuenta, polizaid, consecutivo, serie, referenciamovi,
                         concepto, beneficiario, conciliado, fecha_pen, postfechado, movipolizaid, procampoid)
  values (p_tipo, nullif(p_prestamoid, 0), p_no_cuenta, p_polizaid, consecutivo, serie_poliza, referencia,
          p_concepto, p_beneficiario, 'N', textoafecha(p_fecha_pen),
          case when p_postfechado = 'S' then 'S' else 'N' end, p_movipolizaid, nullif(p_procampoid, 0))
  returning movibancoid into id;
  perform marcaretencionesbanco(id);
  return id;
exception when unique_violation then
  perform yaexiste('el movimiento bancario de la poliza', p_polizaid::text);
end;
$$;

-- Rule: a PROCAMPO loan is handed over once: a bank movement may name it
-- only while no other movement whose voucher stands does. The loan is
-- locked first, so of two hand-overs at once the second sees the first.
create or replace function exigeentregaprocampo(p_procampoid bigint, p_movibancoid bigint) returns void
language plpgsql as $$
declare
  prestamo text;
  otro text;
begin
  if coalesce(p_procampoid, 0) = 0 then
    return;
  end if;
  select referenciaprestamo into prestamo from procampo where procampoid = p_procampoid for update;
  perform exigefila(found, 'el prestamo PROCAMPO', p_procampoid::text);
  select m.referenciamovi into otro
    from movibanco m join polizas z on z.polizaid = m.polizaid and not z.cancelada
   where m.procampoid = p_procampoid and m.movibancoid is distinct from p_movibancoid
   limit 1;
  if found then
    raise exception 'El prestamo PROCAMPO % ya se entrego con el movimiento bancario %', prestamo, otro;
  end if;
end;
$$;

-- Rule: a stored movement keeps its account, series, consecutive and
-- reference (a cheque keeps its number), and its reconciled and printed
-- marks; the rest is rewritten with its voucher, whose bank line moves the
-- balance by the difference (vbanco). A movement whose voucher is
-- cancelled is not changed.
drop function if exists spumovibanco(text, bigint, text, bigint, bigint, text, text, text, text, text, text, text,
                                     bigint, bigint, bigint);
create or replace function spumovibanco(p_tipo text, p_prestamoid bigint, p_no_cuenta text, p_polizaid bigint,
                                        p_consecutivo bigint, p_referencia text, p_concepto text,
                                        p_beneficiario text, p_conciliado text, p_fecha_pen text,
                                        p_postfechado text, p_movipolizaid bigint, p_movibancoid bigint,
                                        p_procampoid bigint)
returns void
language plpgsql as $$
declare
  m movibanco;
begin
  perform exigemodulo('0501');
  select * into m from movibanco where movibancoid = p_movibancoid for update;
  perform exigefila(found, 'el movimiento bancario', p_movibancoid::text);
  if m.no_cuenta <> p_no_cuenta::char(15) or m.polizaid <> p_polizaid then
    raise exception 'No se puede cambiar la cuenta o la poliza de un movimiento registrado';
  end if;
  perform revisamovibanco(p_no_cuenta, m.serie, m.referenciamovi, p_tipo, p_concepto, p_beneficiario, p_polizaid,
                          p_movipolizaid);
  perform exigeentregaprocampo(p_procampoid, p_movibancoid);
  update movibanco
     set tipomovibancoid = p_tipo, prestamoid = nullif(p_prestamoid, 0), concepto = p_concepto,
         beneficiario = p_beneficiario, fecha_pen = textoafecha(p_fecha_pen),
         postfechado = case when p_postfechado = 'S' then 'S' else 'N' end, movipolizaid = p_movipolizaid,
         procampoid = nullif(p_procampoid, 0)
   where movibancoid = p_movibancoid;
  perform marcaretencionesbanco(p_movibancoid);
end;
$$;

-- A movement whose voucher stands keeps its account and voucher and the
-- loan or PROCAMPO loan it paid out: each is what its voucher's
-- money was for. Only cancelling the movement undoes it.
create or replace function congelamientomovibanco(m movibanco) returns text
language plpgsql stable as $$
begin
  if exists (select 1 from polizas z where z.polizaid = m.polizaid and not z.cancelada) then
    return format('El movimiento bancario %s ya tiene su poliza: use su cancelacion', rtrim(m.referenciamovi));
  end if;
  return null;
end;
$$;
drop trigger if exists movibanco_congelado on movibanco;
create trigger movibanco_congelado before update on movibanco for each row
  when ((old.no_cuenta, old.polizaid, old.prestamoid, old.procampoid)
        is distinct from (new.no_cuenta, new.polizaid, new.prestamoid, new.procampoid))
  execute function congelado('congelamientomovibanco');
drop trigger if exists movibanco_congelado_borrado on movibanco;
create trigger movibanco_congelado_borrado before delete on movibanco for each row
  execute function congelado('congelamientomovibanco');

-- A stored movement is history: its voucher is cancelled, never deleted.
create or replace function spdmovibanco(p_movibancoid bigint) returns void
language plpgsql as $$
begin
  perform exigemodulo('0501');
  perform exigefila(exists (select 1 from movibanco where movibancoid = p_movibancoid),
                    'el movimiento bancario', p_movibancoid::text);
  raise exception 'Un movimiento bancario registrado no se borra: cancelelo';
end;
$$;

-- The printing's own mark; the reconciled mark is the reconciliation's.
create or replace function marcaimpreso(p_movibancoid bigint) returns void
language plpgsql as $$
begin
  perform exigemodulo('0501');
  update movibanco set impreso = 'S' where movibancoid = p_movibancoid;
  perform exigefila(found, 'el movimiento bancario', p_movibancoid::text);
end;
$$;

-- The movements of an account and series for the search, by consecutive:
-- from the day given on, or all of them when the flag says no day was
-- typed. Amounts are the bank line's.
create or replace function rmovibancos(p_no_cuenta text, p_serie text, p_fecha text, p_sinfecha integer)
returns table (consecutivo bigint, fechapoliza text, referenciamovi varchar, descritipomovibanco varchar,
               beneficiario varchar, debe numeric, haber numeric, serie varchar)
language sql stable as $$
  select m.consecutivo, to_char(p.fecha, 'YYYY-MM-DD'), m.referenciamovi, t.descritipomovibanco,
         left(m.beneficiario, 45)::varchar, coalesce(l.debe, 0), coalesce(l.haber, 0), m.serie
    from movibanco m
    join polizas p on p.polizaid = m.polizaid
    join tipomovibanco t on t.tipomovibancoid = m.tipomovibancoid
    left join movipolizas l on l.referencia_pol = m.polizaid and l.nummovimiento = m.movipolizaid
   where m.no_cuenta = p_no_cuenta::char(15) and m.serie = btrim(p_serie)
     and (p_sinfecha = 1 or p.fecha >= textoafecha(p_fecha))
   order by m.consecutivo;
$$;
