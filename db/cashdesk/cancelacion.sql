-- Cancelling a receipt. Nothing is deleted: its lines are marked
-- cancelled ('C') with who and when, which takes them out of the balances,
-- the cut, the statement and the cash on hand alike (all of them count only
-- standing lines, 'A'); each of its vouchers is answered by a reversing
-- voucher of today; each loan it paid, charged or disbursed is put back as
-- the receipt found it.

-- What a loan's copies leave out of a table's rows: the amounts kept again
-- in cents, the loan's type, rate and VAT rule kept on each instalment
-- and its arrears' base follow the others, so copies taken before they
-- existed still match (a row put back from a copy takes them from its loan
-- again).
create or replace function derivadosdecopia(p_tabla text) returns text[]
language sql immutable as $$
  select case p_tabla
           when 'prestamos' then array['tasamoratoriaentera']
           when 'amortizaciones' then array['capitalcentavos', 'interescentavos', 'moratoriopagadocentavos',
                                            'tipoprestamoid', 'tasamoratoriaentera', 'desdemoratorio',
                                            'moratoriobase', 'aplicaiva', 'importecentavos', 'interesnormalcentavos']
           else array[]::text[] end;
$$;

-- A loan as the cash desk may change it: the loan row, its instalments and
-- its officer's discounts, as rows, in the form copies are compared and put
-- back in. In PL/pgSQL, whose plans last the session: a SQL function
-- planned its reads again for each copy.
create or replace function fotoprestamo(p_prestamoid bigint) returns jsonb
language plpgsql stable as $$
begin
  return jsonb_build_object(
    'prestamos', (select coalesce(jsonb_agg(to_jsonb(p) - derivadosdecopia('prestamos')), '[]')
                    from prestamos p where p.prestamoid = p_prestamoid),
    'amortizaciones', (select coalesce(jsonb_agg(to_jsonb(a) - derivadosdecopia('amortizaciones')
                                                 order by a.amortizacionid), '[]')
                         from amortizaciones a where a.prestamoid = p_prestamoid),
    'autorizabonificacion', (select coalesce(jsonb_agg(to_jsonb(b) order by b.numero), '[]')
                               from autorizabonificacion b where b.prestamoid = p_prestamoid));
end;
$$;

-- A loan's digest: sha256 of its rows in their binary form (the loan, the
-- number of its instalments and each by number, the number of its
-- officer's discounts and each by number), which does not hang on the
-- session's date style or time zone; any column of any of them changed
-- (the derived ones follow the others), or a row added or gone, changes
-- it. The receipt keeps it of each loan as it left it (cambiosprestamos
-- computes the same bytes in its pass over the rows); the cancellation
-- compares it with the loan as it is. A loan at a time, in PL/pgSQL
-- (whose plans last the session).
drop function if exists copiaprestamo(bigint);
create or replace function huellaprestamo(p_prestamoid bigint) returns bytea
language plpgsql stable as $$
begin
  return sha256((select record_send(p) from prestamos p where p.prestamoid = p_prestamoid)
                || (select int4send(count(*)::integer)
                           || coalesce(string_agg(record_send(a), ''::bytea order by a.numamortizacion), '')
                      from amortizaciones a where a.prestamoid = p_prestamoid)
                || (select int4send(count(*)::integer)
                           || coalesce(string_agg(record_send(b), ''::bytea order by b.numero), '')
                      from autorizabonificacion b where b.prestamoid = p_prestamoid));
end;
$$;

-- What a receipt changed of each loan, as the receipt found it, in the
-- copies' form (copiacomparable reads it): of the rows given as they were,
-- each loan row, and the instalments and discounts that are not the same
-- now, byte for byte. Putting these back puts the loan back whole, since
-- the rest is as it was; that nothing changed since is the digest's to
-- tell, and it comes out of the same pass over the loan's rows as they
-- are now (huellaprestamo, byte for byte). One statement for a receipt's
-- loans or a round of a payments file: the rows as they were and as they
-- are meet in one join over all the loans, grouped by loan, so the cost
-- follows the rows, not the loans times the rows.
drop function if exists cambiosprestamos(prestamos[], amortizaciones[], autorizabonificacion[]);
create or replace function cambiosprestamos(p_prestamos prestamos[], p_cuotas amortizaciones[],
                                            p_bonos autorizabonificacion[])
returns table (prestamoid bigint, antes json, huella bytea)
language sql stable as $$
  with ids as materialized (select p.prestamoid from unnest(p_prestamos) p)
  select p.prestamoid,
         json_build_object('prestamos', json_build_array(p), 'amortizaciones', coalesce(c.filas, '[]'),
                           'autorizabonificacion', coalesce(b.filas, '[]')),
         sha256(record_send(q) || coalesce(c.huella, int4send(0)) || coalesce(b.huella, int4send(0)))
    from unnest(p_prestamos) p
    left join prestamos q on q.prestamoid = p.prestamoid
    left join (
      select coalesce((d.fila).prestamoid, (e.fila).prestamoid) as prestamoid,
             int4send(count((d.fila).amortizacionid)::integer)
             || coalesce(string_agg(record_send(d.fila), ''::bytea order by (d.fila).numamortizacion)
                           filter (where (d.fila).amortizacionid is not null), '') as huella,
             json_agg(e.fila order by (e.fila).amortizacionid)
               filter (where (e.fila).amortizacionid is not null and not coalesce(d.fila *= e.fila, false)) as filas
        from (select a from amortizaciones a where a.prestamoid in (select i.prestamoid from ids i)) d(fila)
        full join (select x from unnest(p_cuotas) x) e(fila)
          on (e.fila).prestamoid = (d.fila).prestamoid and (e.fila).amortizacionid = (d.fila).amortizacionid
       group by 1) c on c.prestamoid = p.prestamoid
    left join (
      select coalesce((d.fila).prestamoid, (e.fila).prestamoid) as prestamoid,
             int4send(count((d.fila).numero)::integer)
             || coalesce(string_agg(record_send(d.fila), ''::bytea order by (d.fila).numero)
                           filter (where (d.fila).numero is not null), '') as huella,
             json_agg(e.fila order by (e.fila).numero)
               filter (where (e.fila).numero is not null and not coalesce(d.fila *= e.fila, false)) as filas
        from (select b from autorizabonificacion b where b.prestamoid in (select i.prestamoid from ids i)) d(fila)
        full join (select x from unnest(p_bonos) x) e(fila)
          on (e.fila).prestamoid = (d.fila).prestamoid and (e.fila).numero = (d.fila).numero
       group by 1) b on b.prestamoid = p.prestamoid;
$$;

-- A stored copy, of any kind and age, in fotoprestamo's form.
create or replace function copiacomparable(p_copia jsonb) returns jsonb
language sql immutable as $$
  select jsonb_build_object(
    'prestamos', (select coalesce(jsonb_agg(x.fila - derivadosdecopia('prestamos') order by x.n), '[]')
                    from jsonb_array_elements(p_copia -> 'prestamos') with ordinality x(fila, n)),
    'amortizaciones', (select coalesce(jsonb_agg(x.fila - derivadosdecopia('amortizaciones') order by x.n), '[]')
                         from jsonb_array_elements(p_copia -> 'amortizaciones') with ordinality x(fila, n)),
    'autorizabonificacion', coalesce(p_copia -> 'autorizabonificacion', '[]'));
$$;

-- The loans a receipt's lines touch: by id, or by reference for a
-- disbursement, each found through its key (never a pass over the loans).
drop function if exists prestamosdelrecibo(jsonb);
create or replace function prestamosdelrecibo(p_lineas linearecibo[]) returns setof bigint
language sql stable as $$
  select distinct x.id
    from (select coalesce(l.prestamoid, (select p.prestamoid from prestamos p
                                          where l.tipo = 'RM' and p.referenciaprestamo = l.referenciaprestamo)) as id
            from unnest(p_lineas) l) x
   where x.id is not null;
$$;

-- Writes the rows of a table back as they were, every column but the key.
-- Only other functions call it, with their own table names.
create or replace function restaurafilas(p_tabla text, p_llave text, p_filas jsonb) returns void
language plpgsql as $$
declare
  columnas text;
  valores text;
begin
  select string_agg(quote_ident(a.attname), ', ' order by a.attnum),
         string_agg('r.' || quote_ident(a.attname), ', ' order by a.attnum)
    into columnas, valores
    from pg_catalog.pg_attribute a
   where a.attrelid = p_tabla::regclass and a.attnum > 0 and not a.attisdropped and a.attname <> p_llave
     and a.attgenerated = '' and a.attidentity <> 'a';
  execute format('update %1$I t set (%2$s) = (select %3$s from jsonb_populate_record(null::%1$I, f.fila) r)'
                 '  from jsonb_array_elements($1) f(fila) where t.%4$I = (f.fila ->> %4$L)::bigint',
                 p_tabla, columnas, valores, p_llave)
    using p_filas;
end;
$$;

-- Rule: a loan goes back to what a receipt found only while it is exactly
-- as the receipt left it; anything done to it since (another payment, a
-- write-off) must be undone first. What it left is a digest
-- (huellaprestamo), or on copies stored before digests, the loan whole.
drop function if exists restauraprestamo(bigint, jsonb, jsonb);
create or replace function restauraprestamo(p_prestamoid bigint, p_antes jsonb, p_despues jsonb,
                                            p_huella bytea default null) returns void
language plpgsql as $$
declare
  referencia text;
  movido boolean;
  antes jsonb;
begin
  select referenciaprestamo into referencia from prestamos where prestamoid = p_prestamoid for update;
  if p_huella is not null then
    movido := p_huella is distinct from huellaprestamo(p_prestamoid);
  else
    movido := p_despues is null or fotoprestamo(p_prestamoid) is distinct from copiacomparable(p_despues);
  end if;
  if movido then
    raise exception 'El prestamo % tiene movimientos posteriores al folio: cancele primero esos movimientos',
      referencia;
  end if;
  antes := copiacomparable(p_antes);
  perform restaurafilas('prestamos', 'prestamoid', antes -> 'prestamos');
  perform restaurafilas('amortizaciones', 'amortizacionid', antes -> 'amortizaciones');
  perform restaurafilas('autorizabonificacion', 'numero', antes -> 'autorizabonificacion');
end;
$$;

-- The credit-line withdrawals of a receipt go back to their lines: each
-- line, locked in id order, owes what they took no more.
create or replace function devuelvedisposiciones(p_serie text, p_referenciacaja bigint) returns void
language plpgsql as $$
declare
  d record;
begin
  for d in select x.lineacreditoid, sum(x.importe + x.comision + x.ivacomision + x.seguro + x.ivaseguro) as total
             from disposicionlinea x
            where not x.cancelada
              and x.polizaid in (select m.polizaid from movicaja m
                                  where m.seriecaja = p_serie and m.referenciacaja = p_referenciacaja)
            group by x.lineacreditoid order by x.lineacreditoid loop
    update lineacredito set saldo = saldo - d.total where lineacreditoid = d.lineacreditoid;
  end loop;
  update disposicionlinea set cancelada = true
   where not cancelada
     and polizaid in (select m.polizaid from movicaja m
                       where m.seriecaja = p_serie and m.referenciacaja = p_referenciacaja);
end;
$$;

-- The headers of the reversing vouchers of the vouchers given that still
-- stand, in the series given, in voucher order: a cancellation draws them
-- before it locks any loan, as a receipt draws its folio and vouchers, so
-- the two never wait on each other in opposite orders. Answers each
-- voucher with its reversal's header.
create or replace function reversasdepolizas(p_polizas bigint[], p_serie text, p_concepto text)
returns table (polizaid bigint, reversaid bigint)
language plpgsql as $$
declare
  poliza bigint;
begin
  for poliza in select distinct x from unnest(p_polizas) x
                 where x is not null and not exists (select 1 from polizas o where o.polizaid = x and o.cancelada)
                 order by 1 loop
    polizaid := poliza;
    reversaid := polizaautomatica(p_serie, current_date, p_concepto);
    return next;
  end loop;
end;
$$;

-- Rule: the reversing voucher mirrors the original line by line, each
-- debit a credit and each credit a debit, on the same accounts, loans and
-- references, dated today in the receipt's series; it balances because the
-- original does. It fills the header drawn for it (reversasdepolizas). A
-- voucher the accountant cancelled since is refused: its reversal was
-- drawn already.
drop function if exists reviertepolizacaja(bigint, text, text);
create or replace function reviertepolizacaja(p_polizaid bigint, p_reversa bigint) returns bigint
language plpgsql as $$
declare
  original polizas;
  m movipolizas;
begin
  select * into original from polizas where polizaid = p_polizaid for update;
  perform exigefila(found, 'la poliza', p_polizaid::text);
  if original.cancelada then
    raise exception 'La poliza % se cancelo mientras se cancelaba el folio: intente de nuevo', p_polizaid;
  end if;
  for m in select * from movipolizas where referencia_pol = p_polizaid order by nummovimiento loop
    perform lineapolizaautomatica(p_reversa, m.cuentaid, m.haber, m.debe, m.descripcion, m.inversionid, m.prestamoid,
                                  m.referencia_mov);
  end loop;
  perform exigepolizacuadrada(p_reversa);
  insert into polizareversa (polizaid, reversaid) values (p_polizaid, p_reversa);
  perform quitapagoprestamo(p_polizaid);
  return p_reversa;
end;
$$;

-- Fills the reversals drawn (pairs of voucher and reversal header), in
-- voucher order.
create or replace function revierteenorden(p_reversas bigint[]) returns void
language plpgsql as $$
declare
  par bigint[];
begin
  if cardinality(p_reversas) > 0 then
    foreach par slice 1 in array p_reversas loop
      perform reviertepolizacaja(par[1], par[2]);
    end loop;
  end if;
end;
$$;

-- Rule: cancelling takes the members of the lines it cancels, after their
-- loans (the order a receipt keeps), and refuses a cancellation that would
-- leave one of them below 0 in a type that keeps a balance, as a
-- withdrawal is refused: the lines it would take out are those of the
-- folio given. Under the members' lock, a withdrawal of the same money at
-- the same time waits and then sees the cancellation, or the cancellation
-- sees the withdrawal.
create or replace function exigesaldocancelacion(p_serie text, p_referenciacaja bigint) returns void
language plpgsql as $$
declare
  tipo text;
begin
  perform 1 from socio s
   where s.socioid in (select m.socioid from movicaja m
                        where m.seriecaja = p_serie and m.referenciacaja = p_referenciacaja)
   order by s.socioid for no key update;
  select t.tipomovimientoid into tipo
    from movicaja m join tipomovimiento t on t.tipomovimientoid = m.tipomovimientoid
   where m.seriecaja = p_serie and m.referenciacaja = p_referenciacaja and m.estatusmovicaja = 'A'
     and t.aplicasaldo = 'S'
     and (select sum(o.debe - o.haber) from movicaja o
           where o.socioid = m.socioid and o.tipomovimientoid = m.tipomovimientoid and o.estatusmovicaja = 'A'
             and (o.seriecaja, o.referenciacaja) <> (p_serie, p_referenciacaja)) < 0
   limit 1;
  if found then
    raise exception 'Cancelar el folio %-% deja al socio con saldo negativo en %: %', p_serie, p_referenciacaja,
      tipo, 'cancele primero los retiros posteriores';
  end if;
end;
$$;

-- Cancels a receipt of today on the teller's till, whole, in the caller's
-- transaction: its loans back as it found them, a reversing voucher for
-- each of its vouchers, its lines marked cancelled by the session's user
-- (the name the program passes is not trusted for it) at the server's
-- time. Its lines are locked first, so of two tellers cancelling it at once
-- the second finds it cancelled and is refused. A receipt of an investment
-- is undone from the investment, not here; one whose savings deposit was
-- drawn since, after its withdrawals. Answers the lines cancelled.
drop function if exists spcancelamovimiento(text, bigint, text);
create or replace function spcancelamovimiento(p_serie text, p_referenciacaja bigint)
returns integer
language plpgsql as $$
begin
  perform exigemodulo('CANCMOV');
  return cancelafolio(p_serie, p_referenciacaja);
end;
$$;

-- The cancellation of a receipt, for the caller that checked who may
-- cancel it: the supervisor's (spcancelamovimiento) and an import's undo
-- of its own receipts (deshazimportacion).
create or replace function cancelafolio(p_serie text, p_referenciacaja bigint)
returns integer
language plpgsql as $$
declare
  u parametros;
  r record;
  lineas integer;
  primera bigint;
  reversas bigint[] := '{}';
  concepto constant text := 'Cancelacion del folio ' || coalesce(p_serie, '') || '-' || coalesce(p_referenciacaja, 0);
begin
  perform 1 from movicaja m where m.seriecaja = p_serie and m.referenciacaja = p_referenciacaja for update;
  if not found then
    raise exception 'No se encontro el folio especificado !!!';
  end if;
  -- The voucher its copies of its loans are kept under.
  primera := (select min(m.polizaid) from movicaja m
               where m.seriecaja = p_serie and m.referenciacaja = p_referenciacaja);
  if exists (select 1 from movicaja m where m.seriecaja = p_serie and m.referenciacaja = p_referenciacaja
                                        and m.estatusmovicaja = 'C') then
    raise exception 'El folio %-% ya esta cancelado', p_serie, p_referenciacaja;
  end if;
  if exists (select 1 from movicaja m where m.seriecaja = p_serie and m.referenciacaja = p_referenciacaja
                                        and m.fecha <> current_date) then
    raise exception 'Solo se cancelan folios del dia';
  end if;
  u := parametrosdelcajero();
  if u.usuarioid is not null and exists (select 1 from filamovicaja f where f.seriecaja = p_serie
                                                      and f.referenciacaja = p_referenciacaja
                                                      and f.cuentacaja <> rtrim(u.cuentacaja)) then
    raise exception 'El folio %-% no es de la caja del cajero', p_serie, p_referenciacaja;
  end if;
  if exists (select 1 from movicaja m where m.seriecaja = p_serie and m.referenciacaja = p_referenciacaja
                                        and m.inversionid is not null) then
    raise exception 'El folio %-% es de una inversion: se cancela desde la inversion', p_serie, p_referenciacaja;
  end if;
  if exists (select 1 from movicaja m cross join lateral movicajadepoliza(m.polizaid) o
              where m.seriecaja = p_serie and m.referenciacaja = p_referenciacaja
                and (o.seriecaja, o.referenciacaja) <> (m.seriecaja, m.referenciacaja)) then
    raise exception 'La poliza del folio %-% tiene movimientos de otro folio', p_serie, p_referenciacaja;
  end if;
  if exists (select 1 from movicaja m where m.seriecaja = p_serie and m.referenciacaja = p_referenciacaja
                                        and m.prestamoid is not null
                                        and not exists (select 1 from prestamorecibo x
                                                         where x.polizaid = primera
                                                           and x.seriecaja = m.seriecaja
                                                           and x.referenciacaja = m.referenciacaja
                                                           and x.prestamoid = m.prestamoid)) then
    raise exception 'El folio %-% no guarda como dejo sus prestamos: no se puede cancelar', p_serie,
      p_referenciacaja;
  end if;
  -- The counters first, then the loans by id, the credit lines, the
  -- members: a receipt's order.
  for r in select * from reversasdepolizas(array(select m.polizaid from movicaja m
                                                  where m.seriecaja = p_serie and m.referenciacaja = p_referenciacaja),
                                           p_serie, concepto) loop
    reversas := reversas || array[[r.polizaid, r.reversaid]];
  end loop;
  for r in select * from prestamorecibo x
            where x.polizaid = primera and x.seriecaja = p_serie and x.referenciacaja = p_referenciacaja
            order by x.prestamoid loop
    perform restauraprestamo(r.prestamoid, r.antes::jsonb, r.despues::jsonb, r.huella);
  end loop;
  perform devuelvedisposiciones(p_serie, p_referenciacaja);
  perform exigesaldocancelacion(p_serie, p_referenciacaja);
  perform revierteenorden(reversas);
  update movicaja set estatusmovicaja = 'C', usuariocancela = session_user, fechacancela = clock_timestamp()
   where seriecaja = p_serie and referenciacaja = p_referenciacaja;
  get diagnostics lineas = row_count;
  return lineas;
end;
$$;
