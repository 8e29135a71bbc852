-- Receipt lines. A line's amounts are never sent with it: they are read
-- from the voucher line it points at (the cash line of the voucher it was
-- posted with), and a loan payment's split from the loan's payment row
-- that voucher carries. So a stored line always agrees with the books and
-- with the loan.

-- The next folio of the series, under its counter row's lock (held to the
-- end of the posting). A posting of many receipts draws them as a run
-- (p_cuantos): the answer is the run's first folio.
drop function if exists siguientefoliocaja(text);
create or replace function siguientefoliocaja(p_serie text, p_cuantos integer default 1) returns bigint
language plpgsql as $$
declare
  folio bigint;
begin
  -- A plain update while the row exists: the upsert would lock the row in
  -- a step (and a WAL record) of its own before updating it.
  update foliocaja f set ultimo = f.ultimo + p_cuantos where f.serie = p_serie returning f.ultimo into folio;
  if not found then
    insert into foliocaja as f (serie, ultimo) values (p_serie, p_cuantos)
    on conflict (serie) do update set ultimo = f.ultimo + p_cuantos
    returning f.ultimo into folio;
  end if;
  return folio - p_cuantos + 1;
end;
$$;

-- Holds the series' folio counter and today's voucher counters to the end
-- of the transaction without drawing from them, in the order a receipt
-- draws them: a posting that locks members or loans before it knows how
-- many receipts it writes takes them first (apartanumerospoliza).
create or replace function apartafoliocaja(p_serie text) returns void
language plpgsql as $$
begin
  insert into foliocaja (serie, ultimo) values (p_serie, 0) on conflict do nothing;
  perform 1 from foliocaja f where f.serie = p_serie for update;
  perform apartanumerospoliza(p_serie, current_date);
end;
$$;

-- The folio the series' next receipt would take; draws nothing.
create or replace function nextreferencia(p_serie text) returns bigint
language sql stable as $$
  select coalesce((select ultimo from foliocaja where serie = p_serie), 0) + 1;
$$;

-- A receipt's line as its posting hands it over to be stored: the voucher
-- and cash line it was posted with, and what it names; a loan payment's
-- split (capital, interest, arrears, VAT) when the posting wrote its
-- voucher from that split and has it in hand, else null.
do $$
begin
  if to_regtype('movimientocaja') is null then
    create type movimientocaja as (
      tipo text, polizaid bigint, movipolizaid bigint, prestamoid bigint, estatus text, inversionid bigint,
      contratoid bigint, bonificacion numeric, autorizacion bigint, capital numeric, intnormal numeric,
      intmoratorio numeric, iva numeric);
  elsif not exists (select 1 from pg_attribute a
                     where a.attrelid = (select t.typrelid from pg_type t where t.oid = to_regtype('movimientocaja'))
                       and a.attname = 'capital' and not a.attisdropped) then
    alter type movimientocaja add attribute capital numeric, add attribute intnormal numeric,
      add attribute intmoratorio numeric, add attribute iva numeric;
  end if;
end;
$$;

-- Stores the lines of one receipt of the member in one statement, in the
-- order given, from the cash lines their own posting just wrote: each
-- line's voucher, debit and credit are its cash line's, and a loan line's
-- capital, interest, arrears and VAT are the split the posting wrote its
-- voucher from when it hands it over (the receipt's), else the loan's
-- payment row its voucher carries (registrapagoprestamo, written by the
-- same posting from the figures its voucher lines were built with). Not
-- the voucher's credits by account: a loan type may take two parts to one
-- account (its arrears to its interest income), and a split read by
-- account counted that account's credit in both. Only postings call it, with lines they
-- wrote and checked (revisalineasrecibo checks what the lines name).
-- The receipt's posting key, if any, goes on its first line (tables.sql).
-- Answers each stored line's cash line and id. In PL/pgSQL, whose plan
-- lasts the session: a SQL function's statement is planned again at every
-- receipt, which costs more than running it.
drop function if exists insertamovicajas(bigint, text, bigint, movimientocaja[]);
create or replace function insertamovicajas(p_socioid bigint, p_serie text, p_folio bigint,
                                            p_lineas movimientocaja[], p_clave text default null)
returns table (movipolizaid bigint, movicajaid bigint)
language plpgsql as $$
#variable_conflict use_column
begin
  return query
  insert into movicaja as n (socioid, tipomovimientoid, polizaid, referenciacaja, seriecaja, movipolizaid, prestamoid,
                             estatusmovicaja, inversionid, contratoid, debe, haber, capital, intnormal, intmoratorio,
                             iva, bonificacion, autorizacionbonificacion, claveposteo)
  select p_socioid, l.tipo, c.referencia_pol, p_folio, p_serie, l.movipolizaid, nullif(l.prestamoid, 0),
         coalesce(nullif(l.estatus, ''), 'A'), nullif(l.inversionid, 0),
         case when l.contratoid > 0 then l.contratoid end, c.debe, c.haber, coalesce(l.capital, s.capital, 0),
         coalesce(l.intnormal, s.intnormal, 0), coalesce(l.intmoratorio, s.intmoratorio, 0), coalesce(l.iva, s.iva, 0),
         l.bonificacion, l.autorizacion,
         case when l.ordinality = 1 then p_clave end
    from unnest(p_lineas) with ordinality l
   -- Each cash line by its key, whatever the plan kept for the session
   -- found when it was made: a join could keep hashing every voucher line
   -- a session found few of when it started.
   cross join lateral (select v.referencia_pol, v.debe, v.haber from movipolizas v
                        where v.referencia_pol = l.polizaid and v.nummovimiento = l.movipolizaid
                       offset 0) c
    left join lateral (
      select sum(g.capitalpagoprestamo) as capital, sum(g.interespagoprestamo) as intnormal,
             sum(g.moratoriospagoprestamo) as intmoratorio, sum(g.ivapagoprestamo) as iva
        from pagoprestamo g
       where l.tipo = '00' and l.capital is null and g.prestamoid = l.prestamoid
         and g.polizaid = c.referencia_pol) s on true
   order by l.ordinality
  returning n.movipolizaid, n.movicajaid;
end;
$$;

-- The member of the lines one statement stored must exist, as a foreign key
-- held it (tables.sql): read after the statement's lock on the lines'
-- table, so a member whose deletion committed meanwhile is seen gone
-- (the member's guard below). Any isolation but read committed then locks
-- the members' rows, as the key did: their snapshot may be older than a
-- deletion, which the lock waits for or refuses.
create or replace function revisasociosmovicaja() returns trigger
language plpgsql as $$
declare
  falta bigint;
begin
  select n.socioid into falta from nuevas n
   where not exists (select 1 from socio s where s.socioid = n.socioid) limit 1;
  if falta is not null then
    raise exception using errcode = 'foreign_key_violation', message = format('No existe el socio %s', falta);
  elsif current_setting('transaction_isolation') <> 'read committed' then
    perform 1 from socio s where s.socioid in (select n.socioid from nuevas n) for key share of s;
  end if;
  return null;
end;
$$;
drop trigger if exists movicaja_socios on movicaja;
create trigger movicaja_socios after insert on movicaja
  referencing new table as nuevas for each statement execute function revisasociosmovicaja();

-- A member keeps its id while a receipt's line names it (protegeclavenombrada).
drop trigger if exists socio_lineascaja on socio;
create trigger socio_lineascaja before delete or update of socioid on socio
  for each row execute function protegeclavenombrada('movicaja', 'socioid', 'socioid',
                                                     'El socio %s tiene movimientos de caja', 'Un socio');

-- Stores one line of a receipt on the cash account given, for a posting
-- that stores its lines one at a time. The voucher line must be a line of
-- the voucher named and be on that cash account (insertamovicajas says
-- what the line takes from it). A payment that used up an officer's
-- discount names it (p_autorizacion).
drop function if exists insertamovicaja(text, bigint, text, bigint, bigint, text, bigint, bigint, text, bigint,
                                        bigint, numeric);
create or replace function insertamovicaja(p_cuentacaja text, p_socioid bigint, p_tipo text, p_polizaid bigint,
                                           p_referenciacaja bigint, p_serie text, p_movipolizaid bigint,
                                           p_prestamoid bigint, p_estatus text, p_inversionid bigint,
                                           p_contratoid bigint, p_bonificacion numeric,
                                           p_autorizacion bigint default null)
returns bigint
language plpgsql as $$
declare
  caja record;
  id bigint;
begin
  perform exigemonto(p_bonificacion, 'La bonificación es incorrecta');
  -- Through the voucher named, by the lines' key; by the id alone only to
  -- tell a line of another voucher from one that is not there.
  select m.referencia_pol, m.cuentaid into caja from movipolizas m
   where m.referencia_pol = p_polizaid and m.nummovimiento = p_movipolizaid;
  if not found then
    select m.referencia_pol, m.cuentaid into caja from movipolizas m where m.nummovimiento = p_movipolizaid;
  end if;
  perform exigefila(found, 'el movimiento de poliza', coalesce(p_movipolizaid::text, ''));
  if caja.referencia_pol is distinct from p_polizaid then
    raise exception 'El movimiento de poliza % no pertenece a la poliza %', p_movipolizaid, p_polizaid;
  end if;
  if rtrim(caja.cuentaid) <> rtrim(p_cuentacaja) then
    raise exception 'El movimiento de poliza % no es de la cuenta de caja', p_movipolizaid;
  end if;
  if p_tipo = '00' and not exists (select 1 from prestamos p where p.prestamoid = p_prestamoid) then
    perform exigefila(false, 'el prestamo', coalesce(p_prestamoid::text, ''));
  end if;
  select n.movicajaid into id
    from insertamovicajas(p_socioid, p_serie, p_referenciacaja,
                          array[(p_tipo, p_polizaid, p_movipolizaid, p_prestamoid, p_estatus, p_inversionid,
                                 p_contratoid, p_bonificacion, p_autorizacion, null, null, null,
                                 null)::movimientocaja]) n;
  return id;
exception
  when foreign_key_violation then
    raise exception 'El socio, prestamo, inversion o contrato del movimiento de caja no existe';
  when unique_violation then
    raise exception 'El movimiento de poliza % ya tiene su movimiento de caja', p_movipolizaid;
end;
$$;

-- The lines of the receipts posted with a voucher, through the cash line
-- each names, which is that voucher's (insertamovicajas): receipt lines keep
-- no index by voucher, whose entry every line would pay for, and a look-up
-- by the voucher alone read every receipt line. Plain SQL, so the planner
-- inlines it into its callers' queries.
create or replace function movicajadepoliza(p_polizaid bigint) returns setof movicaja
language sql stable as $$
  select c.*
    from movipolizas v join movicaja c on c.movipolizaid = v.nummovimiento
   where v.referencia_pol = p_polizaid and c.polizaid = p_polizaid;
$$;

-- A line is written only by the postings that bring its money
-- (registramovcaja, the group payment, the imports) and is history: a
-- receipt is cancelled whole, never rewritten or deleted line by line.
drop function if exists spimovicaja(bigint, text, bigint, bigint, text, bigint, bigint, text, bigint, bigint,
                                    numeric);
drop function if exists spumovicaja(bigint, bigint, text, bigint, bigint, text, bigint, bigint, text);
drop function if exists spdmovicaja(bigint);

-- The commission and VAT a line of a type that keeps a balance took into
-- the drawer apart from what moved the member's account: the cash line the
-- posting writes right after the line's own (asientomovimiento); 0 when it
-- wrote none. In PL/pgSQL, which keeps its plan for the session: as an
-- SQL function it was planned again for every line read.
create or replace function cargosaparte(p_polizaid bigint, p_movipolizaid bigint, p_cuentacaja text)
returns numeric
language plpgsql stable as $$
begin
  return coalesce((select case when v.descripcion = 'Poliza Aut.comision' and v.debe > 0 then v.debe else 0 end
                     from movipolizas v
                    where v.referencia_pol = p_polizaid and v.nummovimiento > p_movipolizaid
                      and v.cuentaid = p_cuentacaja
                    order by v.nummovimiento limit 1), 0);
end;
$$;

-- A line as the programs read it: ten columns, its cash sides (what the
-- member handed in or was handed, commission included), the loan split,
-- then the date and the cash line's account the look-ups filter on.
create or replace view filamovicaja as
  select m.movicajaid, m.socioid, m.tipomovimientoid, m.polizaid, m.referenciacaja, m.seriecaja, m.movipolizaid,
         m.prestamoid, m.estatusmovicaja, m.inversionid,
         (m.debe + case when m.debe > 0 then k.cargos else 0 end)::numeric(14,2) as debe,
         (m.haber - case when m.haber > 0 then k.cargos else 0 end)::numeric(14,2) as haber, m.capital, m.intnormal,
         m.intmoratorio, m.iva, m.fecha, rtrim(c.cuentaid) as cuentacaja
    from movicaja m
    join movipolizas c on c.referencia_pol = m.polizaid and c.nummovimiento = m.movipolizaid
   cross join lateral (select cargosaparte(m.polizaid, m.movipolizaid, c.cuentaid) as cargos) k;

create or replace function spsmovicaja(p_movicajaid bigint) returns setof filamovicaja
language sql stable as $$
  select * from filamovicaja f where f.movicajaid = p_movicajaid;
$$;

-- The lines of a receipt by series, folio and date, in the order stored.
create or replace function spsmovicaja(p_serie text, p_referenciacaja bigint, p_fecha text)
returns setof filamovicaja
language sql stable as $$
  select * from filamovicaja f
   where f.seriecaja = p_serie and f.referenciacaja = p_referenciacaja and f.fecha = textoafecha(p_fecha)
   order by f.movicajaid;
$$;

-- The first line of a receipt whose cash line is on the account given: of
-- a loan payment ("00"), or of any kind.
create or replace function spsmovicaja00(p_serie text, p_referenciacaja bigint, p_fecha text, p_cuenta text)
returns setof filamovicaja
language sql stable as $$
  select * from spsmovicaja(p_serie, p_referenciacaja, p_fecha) f
   where f.cuentacaja = rtrim(p_cuenta) and f.tipomovimientoid = '00'
   limit 1;
$$;

create or replace function spsmovicajaxx(p_serie text, p_referenciacaja bigint, p_fecha text, p_cuenta text)
returns setof filamovicaja
language sql stable as $$
  select * from spsmovicaja(p_serie, p_referenciacaja, p_fecha) f
   where f.cuentacaja = rtrim(p_cuenta)
   limit 1;
$$;

-- A member's balance in each movement type that keeps one: what the
-- member's standing lines paid in less what they took out.
create or replace function spssaldosmov(p_socioid bigint)
returns table (tipomovimientoid char(2), desctipomovimiento varchar, saldo numeric)
language sql stable as $$
  select t.tipomovimientoid, t.desctipomovimiento, sum(m.debe - m.haber)
    from movicaja m join tipomovimiento t on t.tipomovimientoid = m.tipomovimientoid
   where m.socioid = p_socioid and m.estatusmovicaja = 'A' and t.aplicasaldo = 'S'
   group by t.tipomovimientoid, t.desctipomovimiento
   order by t.tipomovimientoid;
$$;

-- Rule: the member's balance of a movement type on a date is what the
-- member's standing lines of that type dated up to it paid in (debit) less
-- what they took out (credit); lines of a cancelled receipt do not count.
-- The loan argument names the loan whose guarantee is asked for and does
-- not narrow the sum: the withdrawal that gives a guarantee back when its
-- loan is settled names no loan, so the member's balance of the guarantee
-- type is the guarantee held.
create or replace function saldodemovr(p_socioid bigint, p_tipomovimientoid text, p_fecha text,
                                       p_prestamoid bigint)
returns numeric
language sql stable as $$
  select coalesce(sum(m.debe - m.haber), 0.00)
    from movicaja m
   where m.socioid = p_socioid and m.tipomovimientoid = p_tipomovimientoid::bpchar and m.estatusmovicaja = 'A'
     and m.fecha <= coalesce(textoafecha(p_fecha), 'infinity'::date);
$$;

-- A member's loans with a balance, and all of them, oldest first.
create or replace function spsprestamos(p_socioid bigint) returns setof filaprestamo
language sql stable as $$
  select * from filaprestamo f where f.socioid = p_socioid and f.saldoprestamo > 0 order by f.prestamoid;
$$;

create or replace function allprestamos(p_socioid bigint) returns setof filaprestamo
language sql stable as $$
  select * from filaprestamo f where f.socioid = p_socioid order by f.prestamoid;
$$;
