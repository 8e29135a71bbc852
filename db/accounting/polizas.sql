-- Journal vouchers and their lines: numbering, the balance rule, the audit
-- trail, cancellation, and the look-ups of the voucher window and its
-- searches. Amounts are numeric(14,2); the programs send them in cents.

-- A voucher as the line triggers read it: cancelled or not, its year and
-- period, whether that period or a later one of its year is closed (whose
-- stored balances it would change, exigeperiodoabierto) and the first such
-- one, and the transaction that created it. A view, so the planner inlines
-- it into their queries, and its row a type of its own, which one subquery
-- per line answers whole.
create or replace view estadopoliza as
  select p.polizaid, p.cancelada, p.ejercicio, p.periodo, p.transaccionalta, c.periodo is not null as cerrado,
         c.periodo as periodocerrado
    from polizas p
    cross join lateral (select min(x.periodo) as periodo from periodo x
                         where x.ejercicio = p.ejercicio and x.periodo >= p.periodo and x.estatus = 'C') c;
drop function if exists polizadelinea(bigint);

-- What every line must be, whichever path writes it, in this order: its
-- voucher's period not closed ('C' in periodo), the voucher there and not
-- cancelled, one account given, a postable account of the chart, then one
-- side only and a positive amount. The fault of a line as text, null when
-- it has none; the checks below raise it. Plain SQL, so the planner
-- inlines it into their queries.
create or replace function faltadelinea(p_cerrado boolean, p_ejercicio integer, p_periodo integer,
                                        p_cancelada boolean, p_polizaid bigint, p_cuentaid text,
                                        p_tipo_cta text, p_debe numeric, p_haber numeric)
returns text
language sql stable as $$
  select case
           when p_cerrado then format('El periodo %s/%s esta cerrado', p_periodo, p_ejercicio)
           when p_cancelada is null then format('No existe la poliza %s', p_polizaid)
           when p_cancelada then 'La poliza esta cancelada: no se puede modificar'
           when btrim(coalesce(p_cuentaid, '')) = '' then 'No ha seleccionado la cuenta contable'
           when p_tipo_cta is null then format('No existe la cuenta %s', rtrim(p_cuentaid))
           when p_tipo_cta <> 'A' then E'La cuenta no es afectable.\nDebe seleccionar una cuenta afectable.'
           when p_debe is null or p_haber is null or p_debe = 'NaN' or p_haber = 'NaN'
             then 'El importe del movimiento no es un numero'
           when p_debe < 0 or p_haber < 0 then 'El importe del movimiento no puede ser negativo'
           when p_debe <> 0 and p_haber <> 0 then 'No puede registrar cargo y abono en un solo movimiento'
           when p_debe = 0 and p_haber = 0 then 'No ha especificado la cantidad del cargo ó abono'
         end;
$$;

-- An amount as a new line stores it: rounded to the cent, and a missing one
-- as not a number, so the statement's check refuses it with its own message
-- (the column's not-null rule would refuse it first, and in English); the
-- posting functions store a missing account blank for the same reason.
create or replace function importedelinea(p_importe numeric) returns numeric
language sql immutable as $$
  select coalesce(round(p_importe, 2), 'NaN');
$$;

-- The lines one statement inserted, checked together after it: the first
-- line at fault, in the order they were inserted, is refused with its first
-- fault, and the statement with it. Each line reads its voucher, with the
-- period's status, and its account in one query for all of them. A line
-- added to a voucher of an earlier transaction is logged; the lines a
-- voucher is created with are part of its creation.
create or replace function revisalineasnuevas() returns trigger
language plpgsql set enable_seqscan = off as $$
declare
  revision record;
begin
  -- Read committed, the accounts are read after this statement's lock on
  -- the lines' table, so an account the chart's guard let go is gone here;
  -- a transaction of older snapshot locks their rows, as a foreign key
  -- would.
  if current_setting('transaction_isolation') <> 'read committed' then
    perform 1 from catalogo_ctas c where c.cuentaid in (select n.cuentaid from nuevas n) for key share of c;
  end if;
  -- Each line looks its voucher and its account up by their keys (a
  -- subquery per line, never a join the planner could turn into a scan of
  -- every voucher or of the chart): the plan is kept for the session,
  -- whatever the number of lines of the statement it was made for. The
  -- function plans without sequential scans: on a chart of a few pages the
  -- planner would read the whole chart for each line, or hash all of it
  -- for every statement, which cost more than the lines' own look-ups. The
  -- first faulty line's fault is the least of the faults, each behind its
  -- line's id padded to sort as text, which needs no sort of its own.
  select min(lpad(r.nummovimiento::text, 20, '0') || f.falta) as falta,
         bool_or((r.poliza).transaccionalta <> pg_current_xact_id()) as anteriores
    into revision
    from (select n.nummovimiento, n.referencia_pol, n.cuentaid, n.debe, n.haber,
                 (select e from estadopoliza e where e.polizaid = n.referencia_pol) as poliza,
                 (select c.tipo_cta from catalogo_ctas c where c.cuentaid = n.cuentaid) as tipo_cta
            from nuevas n
          offset 0) r
    cross join lateral (select faltadelinea((r.poliza).cerrado, (r.poliza).ejercicio, (r.poliza).periodocerrado,
                                            (r.poliza).cancelada, r.referencia_pol, r.cuentaid, r.tipo_cta,
                                            r.debe, r.haber) as falta) f;
  if revision.falta is not null then
    raise exception '%', substr(revision.falta, 21);
  end if;
  if revision.anteriores then
    insert into cambiospoliza (polizaid, accion, nummovimiento)
    select n.referencia_pol, 'A', n.nummovimiento
      from nuevas n
     where (select p.transaccionalta from polizas p where p.polizaid = n.referencia_pol) <> pg_current_xact_id()
     order by n.nummovimiento;
  end if;
  return null;
end;
$$;

-- A line changed or deleted is checked against the voucher it leaves and
-- the one it reaches, in this order: neither in a closed period, the one
-- it leaves not cancelled, then the line as faltadelinea checks it. The
-- same trigger logs the change when the voucher is of an earlier
-- transaction.
create or replace function revisamovipoliza() returns trigger
language plpgsql as $$
declare
  llega record;
  deja record;
  falta text;
begin
  if tg_op = 'UPDATE' then
    select l.*, (select c.tipo_cta from catalogo_ctas c where c.cuentaid = new.cuentaid) as tipo_cta
      into llega from estadopoliza l where l.polizaid = new.referencia_pol;
    if llega.cerrado then
      raise exception 'El periodo %/% esta cerrado', llega.periodocerrado, llega.ejercicio;
    end if;
  end if;
  if tg_op = 'UPDATE' and old.referencia_pol = new.referencia_pol then
    deja := llega;
  else
    select * into deja from estadopoliza where polizaid = old.referencia_pol;
  end if;

  if deja.cerrado then
    raise exception 'El periodo %/% esta cerrado', deja.periodocerrado, deja.ejercicio;
  end if;
  if deja.cancelada then
    raise exception 'La poliza esta cancelada: no se puede modificar';
  end if;
  if tg_op = 'DELETE' then
    if deja.transaccionalta <> pg_current_xact_id() then
      insert into cambiospoliza (polizaid, accion, nummovimiento) values (old.referencia_pol, 'B', old.nummovimiento);
    end if;
    return old;
  end if;

  -- Any isolation but read committed reads the account again, locking its
  -- row as a foreign key would (see revisalineasnuevas).
  if current_setting('transaction_isolation') <> 'read committed' then
    select tipo_cta into llega.tipo_cta from catalogo_ctas where cuentaid = new.cuentaid for key share;
  end if;
  falta := faltadelinea(llega.cerrado, llega.ejercicio, llega.periodocerrado, llega.cancelada, new.referencia_pol,
                        new.cuentaid, llega.tipo_cta, new.debe, new.haber);
  if falta is not null then
    raise exception '%', falta;
  end if;

  if new is not distinct from old then
    return new;
  end if;
  if old.referencia_pol <> new.referencia_pol and deja.transaccionalta <> pg_current_xact_id() then
    insert into cambiospoliza (polizaid, accion, nummovimiento) values (old.referencia_pol, 'B', old.nummovimiento);
  end if;
  if llega.transaccionalta <> pg_current_xact_id() then
    insert into cambiospoliza (polizaid, accion, nummovimiento) values (new.referencia_pol, 'M', new.nummovimiento);
  end if;
  return new;
end;
$$;
-- A key keeps its value while a row of another table names it, as a
-- foreign key would hold it, where the key's check, a lock on the key's
-- row for every row written, cost too much: a trigger before a delete or
-- a change of the key. Its arguments: the naming table, its column, the
-- key's column, the refusal's text (%s is the key) and what the key is,
-- for the refusal of any isolation but read committed. The guard first
-- waits out every transaction that writes the naming table (their lock on
-- it), and writers wait for it, so a row of a transaction still open
-- cannot slip past; its look-up needs a snapshot taken after that lock,
-- which read committed gives. The error is a foreign key's, as the
-- callers expect.
create or replace function protegeclavenombrada() returns trigger
language plpgsql as $$
declare
  nombrada boolean;
begin
  if tg_op = 'UPDATE' and to_jsonb(new) -> tg_argv[2] = to_jsonb(old) -> tg_argv[2] then
    return new;
  end if;
  if current_setting('transaction_isolation') <> 'read committed' then
    raise exception '% se borra o cambia de clave en una transaccion read committed', tg_argv[4];
  end if;
  execute format('lock table %I in share mode', tg_argv[0]);
  execute format('select exists (select 1 from %I x where x.%I = ($1).%I)', tg_argv[0], tg_argv[1], tg_argv[2])
    into nombrada using old;
  if nombrada then
    raise exception using errcode = 'foreign_key_violation',
      message = format(tg_argv[3], rtrim(to_jsonb(old) ->> tg_argv[2]));
  end if;
  return case tg_op when 'DELETE' then old else new end;
end;
$$;
-- An account keeps its code while a line names it. No index leads from an
-- account to its lines (polizas-tablas.sql): the look-up reads them, which
-- only a change to the chart pays for.
drop trigger if exists catalogo_ctas_lineas on catalogo_ctas;
create trigger catalogo_ctas_lineas before delete or update of cuentaid on catalogo_ctas
  for each row execute function protegeclavenombrada('movipolizas', 'cuentaid', 'cuentaid',
                                                     'La cuenta %s tiene movimientos en polizas', 'Una cuenta contable');
drop function if exists protegecuentadelineas();

drop trigger if exists movipolizas_revisa on movipolizas;
create trigger movipolizas_revisa before update or delete on movipolizas
  for each row execute function revisamovipoliza();
drop trigger if exists movipolizas_nuevas on movipolizas;
create trigger movipolizas_nuevas after insert on movipolizas
  referencing new table as nuevas for each statement execute function revisalineasnuevas();
-- An install made before checked and logged a line in three triggers.
drop trigger if exists movipolizas_periodo on movipolizas;
drop function if exists revisaperiodomovimiento();
drop trigger if exists movipolizas_registra on movipolizas;
drop function if exists registracambiomovimiento();

-- Rule: a voucher balances when the sum of its debits equals the sum of its
-- credits, to the cent (amounts are stored in cents). A voucher without
-- lines balances. 1 when it balances, 0 otherwise or when it doesn't exist.
-- A line always has its voucher (no voucher is deleted), so only a
-- voucher found without lines is looked for.
create or replace function cuadrada(p_polizaid bigint) returns integer
language plpgsql stable as $$
declare
  diferencia numeric;
begin
  select sum(debe - haber) into diferencia from movipolizas where referencia_pol = p_polizaid;
  if diferencia is null then
    return case when exists (select 1 from polizas where polizaid = p_polizaid) then 1 else 0 end;
  end if;
  return case when diferencia = 0 then 1 else 0 end;
end;
$$;

-- The one place the balance rule is enforced: checked when the writing
-- transaction commits, once for every row it logged (polizas-tablas.sql):
-- every voucher it created, every change to the lines of an earlier one
-- (the line triggers log each) and every change to a header, so no path
-- commits a voucher that is unbalanced or has no lines (a voucher deleted
-- meanwhile is not checked). One trigger on the log, with no condition the
-- server would read and prepare again for every row logged. It reads the
-- voucher's lines alone: a line always has its voucher (no voucher is
-- deleted), and only a voucher found without lines is looked for. The
-- checks run with the owner's rights on a fixed path (db/install), never on
-- the committing user's.
create or replace function verificacuadre() returns trigger
language plpgsql as $$
declare
  diferencia numeric;
begin
  select sum(debe - haber) into diferencia from movipolizas where referencia_pol = new.polizaid;
  if diferencia is null then
    if exists (select 1 from polizas where polizaid = new.polizaid) then
      raise exception 'No puede registrarse una poliza sin movimientos, Verifique !!!';
    end if;
  elsif diferencia <> 0 then
    raise exception 'No puede registrarse una poliza descuadrada, Verifique !!!';
  end if;
  return null;
end;
$$;
-- Once per voucher created and once per change logged, not once per line
-- written: a receipt's vouchers are checked once each.
drop trigger if exists movipolizas_cuadre on movipolizas;
drop trigger if exists polizas_cuadre on polizas;
create constraint trigger polizas_cuadre after insert on polizas
  deferrable initially deferred for each row execute function verificacuadre();
drop trigger if exists cambiospoliza_cuadre on cambiospoliza;
create constraint trigger cambiospoliza_cuadre after insert on cambiospoliza
  deferrable initially deferred for each row execute function verificacuadre();
drop function if exists verificapoliza();
drop function if exists exigecuadre(bigint);

-- The audit trail, written by the triggers alone: the voucher's creation,
-- every change to its header and its cancellation by the header's trigger
-- (revisaregistrapoliza, periodos.sql), and every line added, changed or
-- deleted after the transaction that created it by the line triggers above.
drop function if exists registralogpoliza();

-- What a voucher header must hold, in the order the programs check it. True
-- when it holds, so a caller may take it as a value.
drop function if exists revisapoliza(text, integer, integer, text, date);
create or replace function revisapoliza(p_serie text, p_ejercicio integer, p_periodo integer,
                                        p_tipo_poliza text, p_fecha date)
returns boolean
language plpgsql immutable as $$
begin
  if btrim(coalesce(p_serie, '')) = '' then
    raise exception 'No ha especificado la serie';
  end if;
  if coalesce(p_ejercicio, 0) < 2000 then
    raise exception 'El ejercicio no se ha especificado';
  end if;
  if coalesce(p_periodo, 0) not between 1 and 13 then
    raise exception 'El periodo no se ha especificado';
  end if;
  if coalesce(p_tipo_poliza, '') not in ('D', 'I', 'E', 'O') then
    raise exception 'No se ha especificado el tipo de poliza';
  end if;
  if p_fecha is null then
    raise exception 'No ha especificado la fecha de la poliza';
  end if;
  return true;
end;
$$;

-- Rule: numbers run 1, 2, 3 ... per year, period, kind and series; the
-- reference runs per year and series across periods and kinds. Both are
-- drawn from their counter rows, locked until the drawing transaction
-- ends, so concurrent postings get distinct numbers and a rolled-back
-- posting leaves no gap. The origin is not part of the numbering.
-- One row, not a set: a caller takes it in an assignment, without a query.
-- A posting that writes several vouchers at once draws them as a run
-- (p_cuantas): the answer is the run's first number and reference.
drop function if exists numerapoliza(integer, integer, text, text);
create or replace function numerapoliza(p_ejercicio integer, p_periodo integer, p_tipo_poliza text,
                                        p_serie text, p_cuantas integer default 1, out numero_poliza bigint,
                                        out referencia bigint)
language plpgsql as $$
declare
  revisada constant boolean := revisapoliza(p_serie, p_ejercicio, p_periodo, p_tipo_poliza, current_date);
begin
  -- Plain updates while the rows exist: the upsert would lock a row in a
  -- step (and a WAL record) of its own before updating it. Both in one
  -- statement, the number's counter first: every drawing locks the
  -- period's counter and then the series' reference, never the other way,
  -- or two drawings would wait on each other. So the reference is only
  -- taken once the counter was (its update reads the counter's); a counter
  -- not there yet comes back null, with the reference untouched, and both
  -- are created below, the counter first. The kind is compared as the
  -- column's type, so the key's index finds the row by all of its parts.
  with numero as (
    update consecutivopoliza c set ultimo = c.ultimo + p_cuantas
     where (c.ejercicio, c.periodo, c.tipo_poliza, c.serie)
           = (p_ejercicio, p_periodo, p_tipo_poliza::char(1), p_serie)
    returning c.ultimo - p_cuantas + 1 as siguiente),
  ruta as (
    update referenciapoliza r set ultima = r.ultima + p_cuantas
     where (r.ejercicio, r.serie) = (p_ejercicio, p_serie) and exists (select 1 from numero)
    returning r.ultima - p_cuantas + 1 as siguiente)
  select (select n.siguiente from numero n), (select x.siguiente from ruta x) into numero_poliza, referencia;
  if numero_poliza is null then
    insert into consecutivopoliza as c (ejercicio, periodo, tipo_poliza, serie, ultimo)
    values (p_ejercicio, p_periodo, p_tipo_poliza, p_serie, p_cuantas)
    on conflict (ejercicio, periodo, tipo_poliza, serie) do update set ultimo = c.ultimo + p_cuantas
    returning c.ultimo - p_cuantas + 1 into numero_poliza;
  end if;
  if referencia is null then
    insert into referenciapoliza as r (ejercicio, serie, ultima) values (p_ejercicio, p_serie, p_cuantas)
    on conflict (ejercicio, serie) do update set ultima = r.ultima + p_cuantas
    returning r.ultima - p_cuantas + 1 into referencia;
  end if;
end;
$$;

-- Holds the series' voucher counters of the date (its numbers and its
-- references) to the end of the transaction without drawing from them. A
-- posting that locks a member or a loan before it knows whether it writes
-- a voucher takes them first, as a receipt draws its numbers before its
-- loans, so two postings on one series never wait on each other in
-- opposite orders; one that then writes nothing leaves no number unused.
create or replace function apartanumerospoliza(p_serie text, p_fecha date) returns void
language plpgsql as $$
declare
  ejercicio_poliza constant integer := extract(year from p_fecha)::integer;
  periodo_poliza constant integer := extract(month from p_fecha)::integer;
begin
  insert into consecutivopoliza (ejercicio, periodo, tipo_poliza, serie, ultimo)
  values (ejercicio_poliza, periodo_poliza, 'D', p_serie, 0) on conflict do nothing;
  perform 1 from consecutivopoliza c
   where (c.ejercicio, c.periodo, c.tipo_poliza, c.serie) = (ejercicio_poliza, periodo_poliza, 'D'::char(1), p_serie)
     for update;
  insert into referenciapoliza (ejercicio, serie, ultima) values (ejercicio_poliza, p_serie, 0) on conflict do nothing;
  perform 1 from referenciapoliza r where (r.ejercicio, r.serie) = (ejercicio_poliza, p_serie) for update;
end;
$$;

create or replace function rconspoliza(p_ejercicio integer, p_periodo integer, p_tipo_poliza text,
                                       p_serie text, p_tipo text)
returns table (numero_poliza bigint, referencia bigint)
language plpgsql as $$
begin
  perform exigemodulo('0304', '0501');
  return query select * from numerapoliza(p_ejercicio, p_periodo, p_tipo_poliza, p_serie);
end;
$$;

-- Several automatic vouchers of one posting at once (p_cuantas, at least
-- one), numbered in a run and written in one statement. Answers their ids
-- in number order.
create or replace function polizasautomaticas(p_serie text, p_fecha date, p_concepto text, p_periodo integer,
                                              p_cuantas integer)
returns bigint[]
language plpgsql as $$
declare
  ejercicio_poliza constant integer := extract(year from p_fecha)::integer;
  numero record;
  ids bigint[];
begin
  if char_length(p_concepto) > 255 then
    perform exigelargo(p_concepto, 255, 'El concepto de la poliza');
  end if;
  numero := numerapoliza(ejercicio_poliza, p_periodo, 'D', p_serie, p_cuantas);
  with nuevas as (
    insert into polizas (referencia, serie, tipo, numero_poliza, ejercicio, periodo, fecha, tipo_poliza,
                         concepto_poliza, fecha_fin_aceptacion)
    select numero.referencia + n, p_serie, 'A', numero.numero_poliza + n, ejercicio_poliza, p_periodo, p_fecha, 'D',
           coalesce(p_concepto, ''), p_fecha
      from generate_series(0, p_cuantas - 1) n
     order by n
    returning polizaid)
  select array_agg(v.polizaid order by v.polizaid) into ids from nuevas v;
  return ids;
end;
$$;

-- An automatic voucher ("D", origin "A") of the series on the date, for the
-- postings other areas write inside their own function: the number is
-- drawn as rconspoliza draws it, and the balance rule is checked at commit
-- as for any voucher. Only other functions call these. The period is the
-- date's month unless given (the year-end close posts in period 13).
create or replace function polizaautomatica(p_serie text, p_fecha date, p_concepto text, p_periodo integer)
returns bigint
language sql as $$
  select (polizasautomaticas(p_serie, p_fecha, p_concepto, p_periodo, 1))[1];
$$;

create or replace function polizaautomatica(p_serie text, p_fecha date, p_concepto text) returns bigint
language sql as $$
  select polizaautomatica(p_serie, p_fecha, p_concepto, extract(month from p_fecha)::integer);
$$;

-- What a voucher line typed in the programs keeps, refused rather than
-- cut: the description (29 characters) and the reference (8).
create or replace function exigelineapoliza(p_descripcion text, p_referencia text) returns void
language sql immutable as $$
  select exigelargo(p_descripcion, 29, 'El concepto de la linea de la poliza'),
         exigelargo(p_referencia, 8, 'La referencia de la linea de la poliza');
$$;

-- A line may name its loan and carry a reference (a guarantor's number).
-- Its description is a label the posting makes from its concept (a type's
-- name, a receipt's concept, a bank's reference and a date), the first 29
-- characters of it; a concept longer than the programs take is refused
-- where it comes in (the receipt's, revisalineasrecibo).
drop function if exists lineapolizaautomatica(bigint, text, numeric, numeric, text, bigint);
create or replace function lineapolizaautomatica(p_polizaid bigint, p_cuentaid text, p_debe numeric,
                                                 p_haber numeric, p_descripcion text,
                                                 p_inversionid bigint default null, p_prestamoid bigint default null,
                                                 p_referencia text default '')
returns bigint
language plpgsql as $$
declare
  id bigint;
begin
  insert into movipolizas (referencia_pol, cuentaid, debe, haber, descripcion, inversionid, prestamoid,
                           referencia_mov)
  values (p_polizaid, coalesce(p_cuentaid, ''), importedelinea(p_debe), importedelinea(p_haber),
          left(coalesce(p_descripcion, ''), 29),
          nullif(p_inversionid, 0), nullif(p_prestamoid, 0), left(coalesce(p_referencia, ''), 8))
  returning nummovimiento into id;
  return id;
end;
$$;

-- The lines of many automatic vouchers in one statement, each entry naming
-- its voucher (a posting that writes a voucher for each of many receipts
-- writes all their lines at once), written in the order given. Answers
-- their ids in that order.
create or replace function lineaspolizasautomaticas(p_polizas bigint[], p_cuentas text[], p_debes numeric[],
                                                    p_haberes numeric[], p_descripciones text[],
                                                    p_prestamos bigint[])
returns bigint[]
language plpgsql as $$
declare
  ids bigint[];
begin
  -- Ids are drawn in the order rows are inserted, which is the order given.
  with nuevas as (
    insert into movipolizas (referencia_pol, cuentaid, debe, haber, descripcion, prestamoid, referencia_mov)
    select l.poliza, coalesce(l.cuenta, ''), importedelinea(l.debe), importedelinea(l.haber),
           left(coalesce(l.descripcion, ''), 29), nullif(l.prestamo, 0), ''
      from unnest(p_polizas, p_cuentas, p_debes, p_haberes, p_descripciones, p_prestamos)
           with ordinality as l (poliza, cuenta, debe, haber, descripcion, prestamo, orden)
     order by l.orden
    returning nummovimiento)
  select array_agg(n.nummovimiento order by n.nummovimiento) into ids from nuevas n;
  return ids;
end;
$$;

-- Several lines of an automatic voucher in one statement, as
-- lineapolizaautomatica writes each, given as arrays of one entry per line
-- (a loan of 0 or null is none, a null array no loans at all), written in
-- the order given. Answers their ids in that order. Every posting writes its
-- lines through it, lineapolizaautomatica or lineaspolizasautomaticas.
create or replace function lineaspolizaautomatica(p_polizaid bigint, p_cuentas text[], p_debes numeric[],
                                                  p_haberes numeric[], p_descripciones text[], p_prestamos bigint[])
returns bigint[]
language sql as $$
  -- A posting with no lines sends null arrays (array_agg of no rows).
  select lineaspolizasautomaticas(array_fill(p_polizaid, array[coalesce(cardinality(p_cuentas), 0)]), p_cuentas,
                                  p_debes, p_haberes, p_descripciones, p_prestamos);
$$;

-- An automatic voucher posted by the programs in one call: the number
-- drawn, then the header, stored as polizaautomatica stores it, and the
-- lines, given as arrays of one entry per line, in one statement, the lines
-- in the order given (the line trigger checks each, the first refused one
-- throws its message); a loan or investment of 0 is none. Answers the
-- voucher's id, number and reference and its lines' ids in the order given.
-- The balance rule is checked at commit, as for every voucher; each line is
-- held to what a line typed by hand may move (exigelineamanual). One row, not
-- a set: no result set is built for it.
drop function if exists registrapoliza(text, date, text, text[], text[], numeric[], numeric[], text[], bigint[],
                                       bigint[]);
create or replace function registrapoliza(p_serie text, p_fecha date, p_concepto text, p_cuentas text[],
                                          p_referencias text[], p_debes numeric[], p_haberes numeric[],
                                          p_descripciones text[], p_prestamos bigint[], p_inversiones bigint[],
                                          out polizaid bigint, out numero_poliza bigint, out referencia bigint,
                                          out movimientos bigint[])
language plpgsql as $$
declare
  -- The user's module first, as a value: no query of its own to run it.
  autorizado constant boolean := exigemodulo('0304', '0501');
  ejercicio_poliza constant integer := extract(year from p_fecha)::integer;
  periodo_poliza constant integer := extract(month from p_fecha)::integer;
  numero record;
begin
  perform exigelargo(p_concepto, 255, 'El concepto de la poliza');
  perform exigelineapoliza(l.descripcion, l.referencia)
     from unnest(p_descripciones, p_referencias) l (descripcion, referencia);
  perform exigecentavos(l.debe, 'El cargo de la partida'), exigecentavos(l.haber, 'El abono de la partida')
     from unnest(p_debes, p_haberes) l (debe, haber);
  numero := numerapoliza(ejercicio_poliza, periodo_poliza, 'D', p_serie);
  numero_poliza := numero.numero_poliza;
  referencia := numero.referencia;
  -- Ids are drawn in the order rows are inserted, which is the order given.
  with poliza as (
    insert into polizas (referencia, serie, tipo, numero_poliza, ejercicio, periodo, fecha, tipo_poliza,
                         concepto_poliza, fecha_fin_aceptacion)
    values (numero.referencia, p_serie, 'A', numero.numero_poliza, ejercicio_poliza, periodo_poliza, p_fecha, 'D',
            coalesce(p_concepto, ''), p_fecha)
    returning polizas.polizaid),
  nuevas as (
    insert into movipolizas (referencia_pol, cuentaid, referencia_mov, debe, haber, descripcion, prestamoid,
                             inversionid)
    select poliza.polizaid, coalesce(l.cuenta, ''), coalesce(l.referencia, ''), importedelinea(l.debe),
           importedelinea(l.haber), coalesce(l.descripcion, ''), nullif(l.prestamo, 0), nullif(l.inversion, 0)
      from poliza,
           unnest(p_cuentas, p_referencias, p_debes, p_haberes, p_descripciones, p_prestamos, p_inversiones)
           with ordinality as l (cuenta, referencia, debe, haber, descripcion, prestamo, inversion, orden)
     order by l.orden
    returning nummovimiento)
  select poliza.polizaid, (select array_agg(n.nummovimiento order by n.nummovimiento) from nuevas n)
    into polizaid, movimientos
    from poliza;
  perform exigelineamanual(polizaid, l.cuenta, l.debe, l.haber, l.prestamo)
     from unnest(p_cuentas, p_debes, p_haberes, p_prestamos) l (cuenta, debe, haber, prestamo);
end;
$$;

-- Rule: a voucher typed in the programs is dated in its own year and
-- period (the year-end close's period 13 in any day of its year), so
-- every report by date finds it where the balances by period count it.
create or replace function exigefechadeperiodo(p_fecha date, p_ejercicio integer, p_periodo integer) returns void
language plpgsql immutable as $$
begin
  if extract(year from p_fecha) <> p_ejercicio
     or (p_periodo <> 13 and extract(month from p_fecha) <> p_periodo) then
    raise exception 'La fecha % no es del periodo %/% de la poliza', to_char(p_fecha, 'DD/MM/YYYY'), p_periodo,
      p_ejercicio;
  end if;
end;
$$;

-- Stores a voucher header under a number drawn by rconspoliza; returns its id.
-- The texts a voucher's header keeps, each refused whole past its column
-- rather than cut or answered with the server's own error.
create or replace function revisatextospoliza(p_identificacion text, p_clase text, p_diario text, p_concepto text)
returns void
language plpgsql immutable as $$
begin
  perform exigelargo(p_identificacion, 3, 'La identificacion de la poliza');
  perform exigelargo(p_clase, 1, 'La clase de la poliza');
  perform exigelargo(p_diario, 3, 'El diario agrupador de la poliza');
  perform exigelargo(p_concepto, 255, 'El concepto de la poliza');
end;
$$;

create or replace function spipoliza(p_referencia bigint, p_serie text, p_tipo text, p_numero_poliza bigint,
                                     p_ejercicio integer, p_periodo integer, p_identificacion text,
                                     p_fecha text, p_tipo_poliza text, p_clase_poliza text,
                                     p_diario_agrupador text, p_concepto_poliza text,
                                     p_fecha_fin_aceptacion text)
returns bigint
language plpgsql as $$
declare
  id bigint;
  v_fecha date := nullif(textoafecha(p_fecha), date '1900-01-01');
begin
  perform exigemodulo('0304', '0501');
  perform revisatextospoliza(p_identificacion, p_clase_poliza, p_diario_agrupador, p_concepto_poliza);
  perform revisapoliza(p_serie, p_ejercicio, p_periodo, p_tipo_poliza, v_fecha);
  perform exigefechadeperiodo(v_fecha, p_ejercicio, p_periodo);
  if coalesce(p_numero_poliza, 0) <= 0 or p_numero_poliza > coalesce(
       (select ultimo from consecutivopoliza
         where ejercicio = p_ejercicio and periodo = p_periodo and tipo_poliza = p_tipo_poliza
           and serie = p_serie), 0) then
    raise exception 'El numero de poliza % no ha sido asignado: pida el consecutivo', p_numero_poliza;
  end if;
  insert into polizas (referencia, serie, tipo, numero_poliza, ejercicio, periodo, identificacion, fecha,
                       tipo_poliza, clase_poliza, diario_agrupador, concepto_poliza, fecha_fin_aceptacion)
  values (p_referencia, p_serie, coalesce(p_tipo, ''), p_numero_poliza, p_ejercicio, p_periodo,
          coalesce(p_identificacion, ''), v_fecha, p_tipo_poliza, coalesce(p_clase_poliza, ''),
          coalesce(p_diario_agrupador, ''), coalesce(p_concepto_poliza, ''),
          textoafecha(p_fecha_fin_aceptacion))
  on conflict (ejercicio, periodo, tipo_poliza, serie, numero_poliza) do nothing
  returning polizaid into id;
  -- Stored before, or by a session that committed while this one waited
  -- for it: no handler (a subtransaction per voucher) catches the key's
  -- English message.
  if id is null then
    perform yaexiste('la poliza', format('%s %s de la serie %s en el periodo %s/%s', p_tipo_poliza,
                                         p_numero_poliza, p_serie, p_periodo, p_ejercicio));
  end if;
  return id;
end;
$$;

-- Rewrites a voucher's header. Its identity (year, period, kind, series and
-- number) stays: a number belongs to the voucher it was drawn for.
create or replace function spupoliza(p_referencia bigint, p_serie text, p_tipo text, p_numero_poliza bigint,
                                     p_ejercicio integer, p_periodo integer, p_identificacion text,
                                     p_fecha text, p_tipo_poliza text, p_clase_poliza text,
                                     p_diario_agrupador text, p_concepto_poliza text,
                                     p_fecha_fin_aceptacion text, p_polizaid bigint)
returns void
language plpgsql as $$
declare
  p polizas;
  v_fecha date := nullif(textoafecha(p_fecha), date '1900-01-01');
begin
  perform exigemodulo('0304', '0501');
  perform revisatextospoliza(p_identificacion, p_clase_poliza, p_diario_agrupador, p_concepto_poliza);
  perform revisapoliza(p_serie, p_ejercicio, p_periodo, p_tipo_poliza, v_fecha);
  select * into p from polizas where polizaid = p_polizaid for update;
  perform exigefila(found, 'la poliza', p_polizaid::text);
  perform exigepolizacapturada(p_polizaid);
  perform exigefechadeperiodo(v_fecha, p_ejercicio, p_periodo);
  if p.cancelada then
    raise exception 'La poliza esta cancelada: no se puede modificar';
  end if;
  if (p.ejercicio, p.periodo, p.tipo_poliza, p.serie, p.numero_poliza)
     is distinct from (p_ejercicio, p_periodo, p_tipo_poliza::char(1), p_serie::varchar, p_numero_poliza) then
    raise exception 'No se puede cambiar el ejercicio, periodo, tipo, serie o numero de una poliza registrada';
  end if;
  update polizas
     set identificacion = coalesce(p_identificacion, ''), fecha = v_fecha,
         clase_poliza = coalesce(p_clase_poliza, ''), diario_agrupador = coalesce(p_diario_agrupador, ''),
         concepto_poliza = coalesce(p_concepto_poliza, ''),
         fecha_fin_aceptacion = textoafecha(p_fecha_fin_aceptacion)
   where polizaid = p_polizaid;
end;
$$;

-- A stored voucher is history: it is cancelled, never deleted, so its
-- number stays accounted for; whoever deletes the row is refused too, so a
-- line or a log row never outlives its voucher.
create or replace function niegaborrarpoliza() returns trigger
language plpgsql as $$
begin
  raise exception 'Una poliza registrada no se borra: cancelela';
end;
$$;
drop trigger if exists polizas_noseborra on polizas;
create trigger polizas_noseborra before delete on polizas for each row execute function niegaborrarpoliza();

create or replace function spdpoliza(p_polizaid bigint) returns void
language plpgsql as $$
begin
  perform exigemodulo('0304');
  perform exigefila(exists (select 1 from polizas where polizaid = p_polizaid),
                    'la poliza', p_polizaid::text);
  raise exception 'Una poliza registrada no se borra: cancelela';
end;
$$;

-- Rule: a voucher that moved a loan's money is cancelled only while the
-- loan keeps the type and the standing it had then: a later type change or
-- write-off moved the capital to other accounts, and taking the voucher
-- back from the old ones would split it. The type change's and the
-- write-off's own vouchers stay: cancelling one would leave the loan's
-- type or standing without its money. The voucher's loans are locked by
-- id first, so neither can commit meanwhile.
create or replace function exigeprestamosdepoliza(p_polizaid bigint) returns void
language plpgsql as $$
declare
  prestamos bigint[];
  clave text;
begin
  select coalesce(array_agg(distinct m.prestamoid), '{}') into prestamos
    from movipolizas m where m.referencia_pol = p_polizaid and m.prestamoid is not null;
  if prestamos = '{}' then
    return;
  end if;
  perform 1 from prestamos p where p.prestamoid = any(prestamos) order by p.prestamoid for update;
  if exists (select 1 from cambiotipo c where c.polizaid = p_polizaid)
     or exists (select 1 from castigos c where c.polizaid = p_polizaid) then
    raise exception 'La poliza es de un cambio de tipo o de un castigo de prestamo: no se puede cancelar';
  end if;
  select min(p.referenciaprestamo) into clave from prestamos p
   where p.prestamoid = any(prestamos)
     and exists (select 1 from cambiotipo c where c.prestamoid = p.prestamoid and c.polizaid > p_polizaid);
  if clave is not null then
    raise exception 'El prestamo % cambio de tipo despues de esta poliza: no se puede cancelar', rtrim(clave);
  end if;
  select min(p.referenciaprestamo) into clave from prestamos p join castigos c on c.prestamoid = p.prestamoid
   where p.prestamoid = any(prestamos) and coalesce(c.polizaid, p_polizaid + 1) > p_polizaid;
  if clave is not null then
    raise exception 'El prestamo % se castigo despues de esta poliza: no se puede cancelar', rtrim(clave);
  end if;
end;
$$;

-- Rule: cancelling marks the voucher cancelled, which the audit trigger
-- records in logpoliza under the session's role (the login the programs
-- pass is not trusted for it); the voucher keeps its number and lines and stops counting in
-- balances. A cancelled voucher cannot be cancelled again or changed.
-- An operation's voucher goes only with its operation, by the rule a hand
-- edit reads (operacionesfijasdepoliza, operacionpoliza.sql): here only
-- those whose undo is the voucher's cancellation, each taking its
-- records with it (the accruals' stretches, the depreciation's months and
-- accumulated figures, the consolidation's period, a PROCAMPO pay-off's
-- balance, what a bank payout withheld), so the process can be run again,
-- or is refused with the reason; a bank payout only while nothing
-- followed it.
drop function if exists cancelapoliza(bigint, text);
create or replace function cancelapoliza(p_polizaid bigint) returns bigint
language plpgsql as $$
declare
  ya_cancelada boolean;
  operaciones text[];
  ajenas text[];
  folio text;
begin
  perform exigemodulo('0304', '0501');
  select cancelada into ya_cancelada from polizas where polizaid = p_polizaid for update;
  if ya_cancelada is null then
    raise exception 'No existe la poliza %', p_polizaid;
  end if;
  if ya_cancelada then
    raise exception 'La poliza ya esta cancelada';
  end if;
  perform exigeprestamosdepoliza(p_polizaid);
  operaciones := operacionesfijasdepoliza(p_polizaid);
  ajenas := polizasdeshacibles(operaciones);
  -- A receipt's voucher, or the reversal that cancelled the receipt, goes
  -- only with the receipt: alone, it would take the receipt's money out
  -- of the ledger (or put it back) while the receipt's lines, the member's
  -- balances and the till still say otherwise.
  if ajenas && array['movicaja', 'polizareversa', 'prestamorecibo'] then
    select min(m.seriecaja || '-' || m.referenciacaja) into folio
      from (select p_polizaid as polizaid
            union all
            select r.polizaid from polizareversa r where r.reversaid = p_polizaid) z
     cross join lateral movicajadepoliza(z.polizaid) m;
    if folio is not null then
      raise exception 'La poliza % es del folio %: se cancela cancelando el folio', p_polizaid, folio;
    end if;
  end if;
  if cardinality(ajenas) > 0 then
    raise exception 'La poliza % es de %: se cancela deshaciendo esa operacion, no desde la poliza',
      p_polizaid, nombreoperacion(ajenas[1]);
  end if;
  if operaciones && array['movibanco', 'movipolizas'] or cardinality(operaciones) = 0 then
    perform exigedesembolsosinmovimientos(p_polizaid);
  end if;
  if 'devengo' = any(operaciones) then
    perform deshazdevengo(p_polizaid);
  end if;
  if 'depreciacionmensual' = any(operaciones) then
    perform deshazdepreciacion(p_polizaid);
  end if;
  if 'pagosprocampo' = any(operaciones) then
    perform deshazpagoprocampo(p_polizaid);
  end if;
  delete from consolidacion where polizaid = p_polizaid;
  update polizas set cancelada = true where polizaid = p_polizaid;
  return p_polizaid;
end;
$$;

-- A voucher row, in the order the programs read it; `cancelada` follows.
create or replace view vpolizas as
  select p.polizaid, p.referencia, p.serie, p.tipo, p.numero_poliza, p.ejercicio, p.periodo,
         to_char(p.fecha, 'YYYY-MM-DD') as fecha, p.tipo_poliza, p.clase_poliza, p.diario_agrupador,
         p.concepto_poliza, to_char(p.fecha_fin_aceptacion, 'YYYY-MM-DD') as fecha_fin_aceptacion, p.cancelada
    from polizas p;

create or replace function spspoliza(p_polizaid bigint) returns setof vpolizas
language sql stable as $$
  select * from vpolizas where polizaid = p_polizaid;
$$;

-- By identity: the date's year and month select the year and period.
create or replace function spspoliza(p_ejercicio integer, p_periodo integer, p_tipo_poliza text,
                                     p_numero_poliza bigint, p_serie text)
returns setof vpolizas
language sql stable as $$
  select * from vpolizas
   where ejercicio = p_ejercicio and periodo = p_periodo and tipo_poliza = p_tipo_poliza
     and numero_poliza = p_numero_poliza and serie = p_serie;
$$;

-- The next voucher of the same period, kind and series from the number
-- given on (the window asks with the current number plus one), skipping
-- numbers that were never stored; the previous one the same way down.
create or replace function spspolizasig(p_ejercicio integer, p_periodo integer, p_tipo_poliza text,
                                        p_numero_poliza bigint, p_serie text)
returns setof vpolizas
language sql stable as $$
  select * from vpolizas
   where ejercicio = p_ejercicio and periodo = p_periodo and tipo_poliza = p_tipo_poliza
     and serie = p_serie and numero_poliza >= p_numero_poliza
   order by numero_poliza limit 1;
$$;

create or replace function spspolizaant(p_ejercicio integer, p_periodo integer, p_tipo_poliza text,
                                        p_numero_poliza bigint, p_serie text)
returns setof vpolizas
language sql stable as $$
  select * from vpolizas
   where ejercicio = p_ejercicio and periodo = p_periodo and tipo_poliza = p_tipo_poliza
     and serie = p_serie and numero_poliza <= p_numero_poliza
   order by numero_poliza desc limit 1;
$$;

-- Lines of a voucher in the order they were stored, and one line by id.
create or replace function spsmovipoliza(p_polizaid bigint) returns setof movipolizas
language sql stable as $$
  select * from movipolizas where referencia_pol = p_polizaid order by nummovimiento;
$$;

create or replace function spsmovipolizas(p_nummovimiento bigint) returns setof movipolizas
language sql stable as $$
  select * from movipolizas where nummovimiento = p_nummovimiento;
$$;

-- Rule: a line typed by hand (the voucher window, the bank window) never
-- moves what only an operation moves beside its own records: the members'
-- savings and investments, or a loan's portfolio down. It may pay a loan
-- out, a debit to the portfolio of the loan's type naming the loan, and
-- then, as every payout, the loan may not have received more than its
-- amount by any path (exigedesembolso, which locks the loan). A debit that
-- names no loan can only be a PROCAMPO hand-over's: its voucher is checked
-- at commit (revisacargocartera), once the bank movement naming the loan
-- is written. The line is already written.
drop function if exists exigelineamanual(text, numeric, numeric, bigint);
create or replace function exigelineamanual(p_polizaid bigint, p_cuentaid text, p_debe numeric, p_haber numeric,
                                            p_prestamoid bigint)
returns void
language plpgsql as $$
declare
  cuenta constant char(24) := coalesce(p_cuentaid, '');
begin
  if exists (select 1 from tipomovimiento m where m.aplicasaldo = 'S' and cuenta in (m.cuentadeposito, m.cuentaretiro))
     or exists (select 1 from tipoinversion i where cuenta in (i.cuentapasivo, i.cuentapasivovencida)) then
    raise exception 'La cuenta % es de ahorros o inversiones de los socios: solo sus operaciones la mueven',
      rtrim(cuenta);
  end if;
  if not exists (select 1 from tipoprestamo t where cuenta in (t.cuentaactivo, t.cuentaactivovencida)) then
    return;
  end if;
  if coalesce(p_haber, 0) > 0 then
    raise exception 'La cuenta % es de la cartera de prestamos: solo sus cobros, castigos y cambios de tipo la abonan',
      rtrim(cuenta);
  end if;
  if coalesce(p_prestamoid, 0) = 0 then
    if coalesce(p_debe, 0) > 0 then
      insert into cargoscartera (poliza) values (p_polizaid);
    end if;
    return;
  end if;
  if not exists (select 1 from prestamos p join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid
                  where p.prestamoid = p_prestamoid and cuenta in (t.cuentaactivo, t.cuentaactivovencida)) then
    raise exception 'La cuenta % no es la cartera del prestamo %', rtrim(cuenta), p_prestamoid;
  end if;
  perform exigedesembolso(p_prestamoid, 0);
end;
$$;

-- Rule: a portfolio debit typed by hand that names no loan enters a
-- PROCAMPO loan's balance, which its pay-off later credits: the voucher, if
-- it stands, must be the hand-over of one PROCAMPO loan (a bank movement
-- naming it, which exigeentregaprocampo keeps to one), on that loan type's
-- portfolio account, for exactly the loan's amount. Anything else would
-- leave money in the portfolio that no loan owes. Run at commit for every
-- voucher exigelineamanual noted; the note goes once read.
create or replace function revisacargocartera() returns trigger
language plpgsql as $$
declare
  entrega record;
  cargo numeric;
  cuenta text;
begin
  delete from cargoscartera where poliza = new.poliza;
  if not exists (select 1 from polizas z where z.polizaid = new.poliza and not z.cancelada) then
    return null;
  end if;
  select c.referenciaprestamo, c.montoprestamo, t.cuentaactivo into entrega
    from movibanco b join procampo c on c.procampoid = b.procampoid
    join tipoprestamo t on t.tipoprestamoid = c.tipoprestamoid
   where b.polizaid = new.poliza;
  select sum(v.debe), min(rtrim(v.cuentaid)) filter (where v.cuentaid is distinct from entrega.cuentaactivo)
    into cargo, cuenta
    from movipolizas v
   where v.referencia_pol = new.poliza and v.debe > 0 and v.prestamoid is null
     and exists (select 1 from tipoprestamo t where v.cuentaid in (t.cuentaactivo, t.cuentaactivovencida));
  if cargo is null then
    return null;
  elsif entrega.referenciaprestamo is null then
    raise exception 'La cuenta % es de la cartera de prestamos: sin nombrar un prestamo solo la carga la entrega de un prestamo PROCAMPO por banco',
      cuenta;
  elsif cuenta is not null then
    raise exception 'La cuenta % no es la cartera del prestamo PROCAMPO %', cuenta, entrega.referenciaprestamo;
  elsif cargo <> entrega.montoprestamo then
    raise exception 'La entrega del prestamo PROCAMPO % carga % a la cartera y el prestamo es de %',
      entrega.referenciaprestamo, to_char(cargo, 'FM999,999,999,990.00'),
      to_char(entrega.montoprestamo, 'FM999,999,999,990.00');
  end if;
  return null;
end;
$$;
drop trigger if exists cargoscartera_revisa on cargoscartera;
create constraint trigger cargoscartera_revisa after insert on cargoscartera
  deferrable initially deferred for each row execute function revisacargocartera();

-- A line and its loan and investment links (NULL for none); returns its id.
-- The line trigger checks it, a missing voucher included.
create or replace function spimovipoliza(p_referencia_pol bigint, p_cuentaid text, p_referencia_mov text,
                                         p_tipo_mov text, p_debe numeric, p_haber numeric,
                                         p_diario_mov text, p_identific_descr text, p_descripcion text,
                                         p_prestamoid bigint default null, p_inversionid bigint default null)
returns bigint
language plpgsql as $$
declare
  id bigint;
begin
  perform exigemodulo('0304', '0501');
  perform exigepolizacapturada(p_referencia_pol);
  perform exigelineapoliza(p_descripcion, p_referencia_mov);
  perform exigecentavos(p_debe, 'El cargo de la partida'), exigecentavos(p_haber, 'El abono de la partida');
  insert into movipolizas (referencia_pol, cuentaid, referencia_mov, tipo_mov, debe, haber, diario_mov,
                           identific_descr, descripcion, prestamoid, inversionid)
  values (p_referencia_pol, coalesce(p_cuentaid, ''), coalesce(p_referencia_mov, ''), coalesce(p_tipo_mov, ''),
          importedelinea(p_debe), importedelinea(p_haber), coalesce(p_diario_mov, ''), coalesce(p_identific_descr, ''),
          coalesce(p_descripcion, ''), nullif(p_prestamoid, 0), nullif(p_inversionid, 0))
  returning nummovimiento into id;
  perform exigelineamanual(p_referencia_pol, p_cuentaid, p_debe, p_haber, p_prestamoid);
  return id;
end;
$$;

-- Rewrites a line; its loan and investment links stay. A line may move to
-- another voucher, except a bank movement's bank line: it is the line of
-- the movement's own voucher that moves the account's balance.
create or replace function spumovipoliza(p_nummovimiento bigint, p_referencia_pol bigint, p_cuentaid text,
                                         p_referencia_mov text, p_tipo_mov text, p_debe numeric,
                                         p_haber numeric, p_diario_mov text, p_identific_descr text,
                                         p_descripcion text)
returns void
language plpgsql as $$
begin
  perform exigemodulo('0304', '0501');
  perform exigepolizacapturada(m.referencia_pol) from movipolizas m where m.nummovimiento = p_nummovimiento;
  perform exigepolizacapturada(p_referencia_pol);
  if exists (select 1 from movipolizas m join movibanco b on b.polizaid = m.referencia_pol
              where m.nummovimiento = p_nummovimiento and b.movipolizaid = m.nummovimiento
                and m.referencia_pol is distinct from p_referencia_pol) then
    raise exception 'La partida % es la del banco de un movimiento bancario: no puede pasar a otra poliza',
      p_nummovimiento;
  end if;
  perform exigelineapoliza(p_descripcion, p_referencia_mov);
  perform exigecentavos(p_debe, 'El cargo de la partida'), exigecentavos(p_haber, 'El abono de la partida');
  update movipolizas
     set referencia_pol = p_referencia_pol, cuentaid = p_cuentaid, referencia_mov = coalesce(p_referencia_mov, ''),
         tipo_mov = coalesce(p_tipo_mov, ''), debe = round(p_debe, 2), haber = round(p_haber, 2),
         diario_mov = coalesce(p_diario_mov, ''), identific_descr = coalesce(p_identific_descr, ''),
         descripcion = coalesce(p_descripcion, '')
   where nummovimiento = p_nummovimiento;
  perform exigefila(found, 'el movimiento de poliza', p_nummovimiento::text);
  perform exigelineamanual(p_referencia_pol, p_cuentaid, p_debe, p_haber, m.prestamoid)
     from movipolizas m where m.nummovimiento = p_nummovimiento;
end;
$$;

create or replace function spdmovipolizas(p_nummovimiento bigint) returns void
language plpgsql as $$
begin
  perform exigemodulo('0304', '0501');
  perform exigepolizacapturada(m.referencia_pol) from movipolizas m where m.nummovimiento = p_nummovimiento;
  delete from movipolizas where nummovimiento = p_nummovimiento;
  perform exigefila(found, 'el movimiento de poliza', p_nummovimiento::text);
end;
$$;

-- A row of the voucher lists: id, number, reference, series, date, kind and
-- narrative.
create or replace view filapolizas as
  select polizaid, numero_poliza, referencia, serie, fecha, tipo_poliza, concepto_poliza from vpolizas;

-- The vouchers of one period for the navigation dialog and the search; a
-- blank kind or series means all.
create or replace function spnavega(p_ejercicio integer, p_periodo integer, p_tipo_poliza text, p_serie text)
returns setof filapolizas
language sql stable as $$
  select p.polizaid, p.numero_poliza, p.referencia, p.serie, p.fecha, p.tipo_poliza, p.concepto_poliza
    from vpolizas p
   where p.ejercicio = p_ejercicio and p.periodo = p_periodo
     and (btrim(coalesce(p_tipo_poliza, '')) = '' or p.tipo_poliza = btrim(p_tipo_poliza))
     and (btrim(coalesce(p_serie, '')) = '' or p.serie = btrim(p_serie))
   order by p.fecha, p.tipo_poliza, p.serie, p.numero_poliza;
$$;

-- The vouchers of the date's period for the voucher search, by number.
create or replace function spspolizas(p_fecha text, p_tipo_poliza text, p_serie text)
returns setof filapolizas
language sql stable as $$
  select * from spnavega(extract(year from textoafecha(p_fecha))::integer,
                         extract(month from textoafecha(p_fecha))::integer, p_tipo_poliza, p_serie)
   order by numero_poliza, polizaid;
$$;

-- The printable text of a voucher: header, one line per movement with the
-- account's name, and the totals.
create or replace function formatopoliza(p_polizaid bigint) returns text
language sql stable as $$
  select format(E'%s\nPOLIZA %s %s-%s   EJERCICIO %s PERIODO %s   FECHA %s%s\n%s\n\n',
                (select nombrecaja from empresa limit 1), p.tipo_poliza, p.serie, lpad(p.numero_poliza::text, 6, '0'),
                p.ejercicio, p.periodo, to_char(p.fecha, 'DD/MM/YYYY'),
                case when p.cancelada then '   CANCELADA' else '' end, p.concepto_poliza)
      || format(E'%-24s %-30s %-8s %15s %15s\n', 'CUENTA', 'NOMBRE', 'REF.', 'CARGO', 'ABONO')
      || coalesce((select string_agg(format(E'%-24s %-30s %-8s %15s %15s\n', rtrim(m.cuentaid),
                                            left(c.cuentanombre, 30), m.referencia_mov,
                                            importetexto(m.debe),
                                            importetexto(m.haber)), '' order by m.nummovimiento)
                     from movipolizas m join catalogo_ctas c on c.cuentaid = m.cuentaid
                    where m.referencia_pol = p.polizaid), '')
      || format(E'%-64s %15s %15s\n', 'SUMAS IGUALES',
                to_char(coalesce((select sum(debe) from movipolizas where referencia_pol = p.polizaid), 0),
                        'FM999,999,999,990.00'),
                to_char(coalesce((select sum(haber) from movipolizas where referencia_pol = p.polizaid), 0),
                        'FM999,999,999,990.00'))
    from polizas p where p.polizaid = p_polizaid;
$$;
