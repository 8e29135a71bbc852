-- Whether a voucher belongs to an operation: the one rule every function
-- that edits, re-dates or cancels vouchers reads.
--   operacionesdepoliza   the tables whose rows name a voucher
--   nombreoperacion       what to call one of them to the user
--   exigepolizacapturada  refuses a hand edit of an operation's voucher
--   polizasdeshacibles    the operations a voucher's cancellation undoes

-- Where vouchers are named, read from the catalog, so a table added later
-- joins the rule by itself: every foreign key onto a voucher or one of its
-- lines, and every column named as a voucher's key (polizaid) or a line's
-- (movipolizaid) whose foreign key was dropped for speed (the receipts',
-- the payments', the copies of a receipt's loans). The voucher's own tables
-- and its log are no operation. A table that names a line names its
-- voucher too: the line's column is read only where it is the one link.
create or replace view referenciaspoliza as
  with columnas as (
    select c.conrelid as tabla, a.attname::text as columna, f.attname = 'nummovimiento' as delinea
      from pg_catalog.pg_constraint c
     cross join lateral unnest(c.conkey, c.confkey) k(propia, ajena)
      join pg_catalog.pg_attribute a on a.attrelid = c.conrelid and a.attnum = k.propia
      join pg_catalog.pg_attribute f on f.attrelid = c.confrelid and f.attnum = k.ajena
     where c.contype = 'f' and c.confrelid in ('polizas'::regclass, 'movipolizas'::regclass)
    union
    select a.attrelid, a.attname::text, a.attname = 'movipolizaid'
      from pg_catalog.pg_attribute a join pg_catalog.pg_class r on r.oid = a.attrelid
     where r.relnamespace = (select x.relnamespace from pg_catalog.pg_class x where x.oid = 'polizas'::regclass)
       and r.relkind = 'r' and not a.attisdropped and a.atttypid = 'bigint'::regtype
       and a.attname in ('polizaid', 'movipolizaid'))
  select c.tabla::regclass as tabla, r.relname::text as nombre, c.columna, c.delinea
    from columnas c join pg_catalog.pg_class r on r.oid = c.tabla
   where c.tabla not in ('polizas'::regclass, 'movipolizas'::regclass, 'cambiospoliza'::regclass)
     and (not c.delinea or not exists (select 1 from columnas o where o.tabla = c.tabla and not o.delinea));

-- The tables whose rows name the voucher or one of its lines, by name, in
-- name order; empty for a voucher nobody names. One look-up per column,
-- each through the column's index where it has one.
create or replace function operacionesdepoliza(p_polizaid bigint) returns text[]
language plpgsql stable as $$
declare
  r record;
  nombrada boolean;
  tablas text[] := '{}';
begin
  for r in select * from referenciaspoliza order by nombre, columna loop
    continue when r.nombre = any(tablas);
    if r.delinea then
      execute format('select exists (select 1 from movipolizas v join %s x on x.%I = v.nummovimiento'
                     ' where v.referencia_pol = $1)', r.tabla, r.columna)
        into nombrada using p_polizaid;
    else
      execute format('select exists (select 1 from %s x where x.%I = $1)', r.tabla, r.columna)
        into nombrada using p_polizaid;
    end if;
    if nombrada then
      tablas := tablas || r.nombre;
    end if;
  end loop;
  return tablas;
end;
$$;

-- What the user knows an operation's records as; a table the list does
-- not know yet is named as it is.
create or replace function nombreoperacion(p_tabla text) returns text
language sql immutable as $$
  select case p_tabla
           when 'movicaja' then 'un recibo de caja'
           when 'prestamorecibo' then 'un recibo de caja'
           when 'polizareversa' then 'la cancelacion de un folio'
           when 'pagoprestamo' then 'un pago o sobreprestamo'
           when 'pagogrupal' then 'la bonificacion de un folio grupal'
           when 'movinversion' then 'un movimiento de inversion'
           when 'disposicionlinea' then 'una disposicion de linea de credito'
           when 'pagosprocampo' then 'un pago PROCAMPO'
           when 'cambiotipo' then 'un cambio de tipo de prestamo'
           when 'castigos' then 'un castigo de prestamo'
           when 'movibanco' then 'un desembolso o entrega por banco'
           when 'movipolizas' then 'un movimiento de prestamo o inversion'
           when 'devengo' then 'un devengamiento de intereses'
           when 'depreciacionmensual' then 'una depreciacion'
           when 'consolidacion' then 'una consolidacion'
           when 'cierreejercicio' then 'el cierre del ejercicio'
           else 'la operacion ' || p_tabla end;
$$;

-- Whether a line of the voucher names a loan or an investment: what it
-- moved is then that loan's or investment's money.
create or replace function lineasdeprestamo(p_polizaid bigint) returns boolean
language plpgsql stable as $$
begin
  return exists (select 1 from movipolizas v where v.referencia_pol = p_polizaid
                                               and (v.prestamoid is not null or v.inversionid is not null));
end;
$$;

-- Rule: a bank movement is the one operation whose voucher is its own
-- record: the bank window rewrites both together, and the account's
-- balance reads the voucher's bank line. It stops being so once the
-- movement pays a loan out or hands a PROCAMPO loan over (the movement
-- names one, or a line of its voucher names a loan or an investment):
-- from then on its voucher is that payout's, changed only by cancelling it.
create or replace function movimientobancariolibre(p_polizaid bigint) returns boolean
language plpgsql stable as $$
begin
  return exists (select 1 from movibanco b where b.polizaid = p_polizaid
                                             and b.prestamoid is null and b.procampoid is null)
         and not lineasdeprestamo(p_polizaid);
end;
$$;

-- The operations holding a voucher that a hand edit must respect: every
-- one, but a bank movement that moved no loan's money. A voucher no
-- operation names whose lines name a loan or an investment moved their
-- money all the same (a payout the bank window is still writing, or one
-- typed by hand): once its transaction ended, it is that loan's.
create or replace function operacionesfijasdepoliza(p_polizaid bigint) returns text[]
language plpgsql stable as $$
declare
  operaciones text[] := operacionesdepoliza(p_polizaid);
begin
  if movimientobancariolibre(p_polizaid) then
    operaciones := array_remove(operaciones, 'movibanco');
  end if;
  if cardinality(operaciones) = 0 and lineasdeprestamo(p_polizaid)
     and (select z.transaccionalta from polizas z where z.polizaid = p_polizaid) <> pg_current_xact_id() then
    operaciones := array['movipolizas'];
  end if;
  return operaciones;
end;
$$;

-- Rule: an operation's voucher is the books of that operation beside its
-- own records (a receipt's lines, a loan's payments, an investment's
-- movements, a payout, an accrual, a month's depreciation...): neither its
-- header nor its lines change by hand, or the ledger would part from those
-- records. It changes only by undoing the operation, which takes its
-- records with it. The voucher's number comes first in the message, then
-- what holds it.
create or replace function exigepolizacapturada(p_polizaid bigint) returns void
language plpgsql stable as $$
declare
  operaciones constant text[] := operacionesfijasdepoliza(p_polizaid);
begin
  if cardinality(operaciones) > 0 then
    raise exception 'La poliza % es de %: no se modifica a mano; se corrige deshaciendo la operacion',
      p_polizaid, nombreoperacion(operaciones[1]);
  end if;
end;
$$;

-- The operations a voucher's cancellation undoes itself, each with the
-- records it wrote: an accrual (its stretches and the savings interest
-- it paid in), a month's depreciation, a consolidation, a PROCAMPO
-- pay-off (the loan owes again), and a bank movement or a payout typed by
-- hand (what its payout withheld, devuelveretencionesbanco, while nothing
-- followed it). Any other operation is undone by
-- its own cancellation (a receipt, a group folio), or not at all (an
-- over-loan, a type change, a write-off, an investment's movements, the
-- year-end close), never from the voucher.
create or replace function polizasdeshacibles(p_operaciones text[]) returns text[]
language sql immutable as $$
  select array(select o from unnest(p_operaciones) o
                where o not in ('devengo', 'depreciacionmensual', 'consolidacion', 'pagosprocampo', 'movibanco',
                                'movipolizas')
                  and not (o = 'movicaja' and 'devengo' = any(p_operaciones)));
$$;

-- Rule: a bank movement, or a voucher typed by hand, that paid loans out
-- or handed a PROCAMPO loan over is cancelled only while nothing followed
-- it: no payment (an over-loan's
-- included) nor accrual of a loan it paid out, no pay-off of the PROCAMPO
-- loan. Cancelled after them, the portfolio would lose the loan while the
-- loan kept its balance. The caller holds the loans' locks
-- (exigeprestamosdepoliza); the PROCAMPO loan is locked here. Only a
-- loan whose asset the voucher debits counts as paid out by it.
create or replace function exigedesembolsosinmovimientos(p_polizaid bigint) returns void
language plpgsql as $$
declare
  clave text;
begin
  perform 1 from procampo c where c.procampoid in (select b.procampoid from movibanco b where b.polizaid = p_polizaid)
     for update;
  select min(p.referenciaprestamo) into clave
    from prestamos p
   where p.prestamoid in (select v.prestamoid from movipolizas v where v.referencia_pol = p_polizaid and v.debe > 0)
     and (exists (select 1 from pagoprestamo g where g.prestamoid = p.prestamoid)
          or exists (select 1 from devengo d where d.tipo = 'P' and d.origenid = p.prestamoid));
  if clave is not null then
    raise exception 'El prestamo % tiene pagos o devengos despues de su desembolso: cancele primero esos movimientos',
      rtrim(clave);
  end if;
  select min(c.referenciaprestamo) into clave
    from procampo c
   where c.procampoid in (select b.procampoid from movibanco b where b.polizaid = p_polizaid)
     and exists (select 1 from pagosprocampo g where g.procampoid = c.procampoid);
  if clave is not null then
    raise exception 'El prestamo PROCAMPO % ya se liquido: su entrega no se cancela', rtrim(clave);
  end if;
end;
$$;
