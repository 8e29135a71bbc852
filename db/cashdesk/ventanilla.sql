-- What the teller's window asks while it captures a receipt: the charges a
-- movement or a disbursement brings, the member's credit line, a contract's
-- interest, the member's representatives and cash deposits of the month,
-- and, once a receipt is posted, its printable text and its prevention
-- check. Each look-up answers one row (or none where said); none of them
-- writes.

-- Rule: a movement type's commission is its fixed amount plus its rate on
-- the amount moved, rounded to cents; its VAT is the type's VAT rate on the
-- rounded commission, rounded. A type the catalog lacks owes nothing, so
-- the line's own check names the unknown type.
create or replace function verificacomisionmovimiento(p_tipo text, p_monto numeric)
returns table (comision numeric, ivacomision numeric)
language sql stable as $$
  select c.comision, round(c.comision * coalesce(t.porivacomision, 0) / 100, 2)
    from (select 1) uno
    left join tipomovimiento t on t.tipomovimientoid = p_tipo::bpchar
    cross join lateral (select round(coalesce(t.comision, 0) + coalesce(p_monto, 0) * coalesce(t.porcomision, 0)
                                     / 100, 2) as comision) c;
$$;

-- Rule: the guarantee savings a loan withholds when it is paid out are its
-- committed savings. No row for a loan that does not exist.
create or replace function verificaahorroapertura(p_prestamoid bigint) returns table (ahorro numeric)
language sql stable as $$
  select p.ahorrocompromiso from prestamos p where p.prestamoid = p_prestamoid;
$$;

-- Rule: a matured term contract earns, for each day from its date to the
-- day before its maturity, its balance at the end of that day at its rate
-- (commercial year), the sum rounded half up to cents once: what was paid
-- into it, never the amount it states. Its balance is its own standing
-- lines of its type, deposits less withdrawals (the interest credited to
-- it included), so each line counts for the days from its date on, which
-- is that day-by-day sum taken line by line. What it has already paid or
-- credited as interest (its "IA" lines, the savings accruals' credits) is
-- taken off. An open-ended or unmatured contract, a closed one, or none at
-- all (0) earns nothing.
create or replace function verificainterescontrato(p_contratoid bigint) returns table (interes numeric)
language sql stable as $$
  select coalesce(greatest(round(g.saldosdiarios * c.tasacontrato / 36000, 2) - g.pagado, 0), 0)
    from (select 1) uno
    left join contrato c on c.contratoid = p_contratoid and c.estatuscontrato = 1 and c.fechaven is not null
                        and c.fechaven <= current_date
    left join lateral (
          select coalesce(sum((m.debe - m.haber) * greatest(c.fechaven - greatest(m.fecha, c.fechacontrato), 0))
                            filter (where m.tipomovimientoid = c.tipomovimientoid), 0) as saldosdiarios,
                 coalesce(sum(m.haber) filter (where m.tipomovimientoid = 'IA'), 0)
                 + coalesce(sum(m.debe) filter (where m.tipomovimientoid = c.tipomovimientoid
                                                  and m.polizaid in (select d.polizaid from devengo d
                                                                      where d.tipo = 'A'
                                                                        and d.origenid = c.contratoid)), 0)
                   as pagado
            from movicaja m
           where m.contratoid = c.contratoid and m.estatusmovicaja = 'A') g on true;
$$;

-- The member's credit line with money left on it, newest first: its
-- reference and what may still be paid out in cash (the limit less what
-- the line owes, less the opening charges a withdrawal would pay now). A
-- member without one is told so.
create or replace function lineadisponible(p_socioid bigint)
returns table (referencialinea text, disponible numeric)
language plpgsql stable as $$
begin
  return query
    select d.referencialinea::text, d.disponible
      from (select l.referencialinea, l.fecha_otorga, l.lineacreditoid,
                   l.limitedecredito - l.saldo - c.comision - c.ivacomision - s.seguro - s.ivaseguro as disponible
              from lineacredito l, verificacomisionlinea(l.lineacreditoid, 0, 0) c,
                   verificaseguroaperturalinea(l.lineacreditoid) s
             where l.socioid = p_socioid) d
     where d.disponible > 0
     order by d.fecha_otorga desc, d.lineacreditoid desc
     limit 1;
  if not found then
    raise exception 'El socio no tiene linea de credito disponible';
  end if;
end;
$$;

-- The legal representatives the member's application names, one per line
-- of one text. No row when it names none.
create or replace function spsrepresentante(p_clavesocio text) returns table (representantes text)
language sql stable as $$
  select string_agg(btrim(concat_ws(' ', j.nombre, j.paterno, j.materno)) || ' (' || btrim(r.parentesco) || ')',
                    E'\n' order by r.relacionid)
    from socio s
    join relacion r on r.solicitudingresoid = s.solicitudingresoid and r.esrepresentante = 1
    join sujeto j on j.sujetoid = r.sujetoid
   where s.clavesocioint = p_clavesocio
  having count(*) > 0;
$$;

-- Cash deposits of the member in the month of the date up to it, of one
-- movement type (two blanks: every type): the investments' deposits and
-- the receipts' deposits into accounts that keep a balance. This is the
-- base of the tax on cash deposits.
create or replace function sumadepositos(p_tipo text, p_fecha date, p_socioid bigint) returns numeric
language sql stable as $$
  select (select coalesce(sum(m.deposito), 0)
            from movinversion m
           where m.socioid = p_socioid and m.estatus = 'A' and m.efectivo
             and m.fecha between date_trunc('month', p_fecha)::date and p_fecha
             and (btrim(coalesce(p_tipo, '')) = '' or m.tipomovimientoid = p_tipo::bpchar))
       + (select coalesce(sum(c.debe), 0)
            from movicaja c join tipomovimiento t on t.tipomovimientoid = c.tipomovimientoid
           where c.socioid = p_socioid and c.estatusmovicaja = 'A' and t.aplicasaldo = 'S'
             and c.fecha between date_trunc('month', p_fecha)::date and p_fecha
             and (btrim(coalesce(p_tipo, '')) = '' or c.tipomovimientoid = p_tipo::bpchar));
$$;

-- Rule: an operation is reviewed when its member is on the prevention list
-- the membership checks use (by RFC, CURP or full name): the answer is the
-- list's name, else "NORMAL". A receipt that does not exist is an error.
create or replace function verificaprevencion(p_folio bigint, p_serie text) returns table (resultado text)
language plpgsql stable as $$
declare
  j sujeto;
  lista text;
begin
  select s.* into j
    from movimientosdelfolio(p_folio, p_serie) m join socio o on o.socioid = m.socioid
    join sujeto s on s.sujetoid = o.sujetoid
   limit 1;
  if not found then
    raise exception 'No existe el recibo %-%', p_serie, p_folio;
  end if;
  select l.lista into lista
    from listaprevencion l
   where (btrim(j.rfc) <> '' and upper(btrim(l.rfc)) = upper(btrim(j.rfc)))
      or (btrim(j.curp) <> '' and upper(btrim(l.curp)) = upper(btrim(j.curp)))
      or (rfctexto(concat_ws(' ', l.nombre, l.paterno, l.materno)) =
          rfctexto(concat_ws(' ', j.nombre, j.paterno, j.materno))
          and rfctexto(j.paterno) <> '' and rfctexto(j.nombre) <> '')
   order by l.listaprevencionid
   limit 1;
  return query select case when found then coalesce(nullif(btrim(lista), ''), 'PREVENCION') else 'NORMAL' end;
end;
$$;

-- The movements each receipt's folio of a series holds, in the order
-- posted, with the cash each moved (filamovicaja): the cash desk's lines
-- and an investment's movements alike. Each
-- folio is looked up by its key, never a pass over the series.
create or replace function movimientosdefolios(p_serie text, p_folios bigint[])
returns table (folio bigint, orden bigint, socioid bigint, fecha date, tipomovimientoid text, debe numeric,
               haber numeric)
language sql stable as $$
  select f.folio, row_number() over (partition by f.folio order by x.origen, x.id), x.socioid, x.fecha,
         x.tipomovimientoid, x.debe, x.haber
    from unnest(p_folios) f(folio)
   cross join lateral (
         select c.socioid, c.fecha, c.tipomovimientoid::text as tipomovimientoid, c.debe, c.haber, 1 as origen,
                c.movicajaid as id
           from filamovicaja c where c.seriecaja = p_serie and c.referenciacaja = f.folio
         union all
         select i.socioid, i.fecha, i.tipomovimientoid::text, i.deposito, i.retiro, 2, i.movinversionid
           from movinversion i where i.serie = p_serie and i.folio = f.folio) x;
$$;

-- The movements of one receipt's folio (movimientosdefolios).
create or replace function movimientosdelfolio(p_folio bigint, p_serie text)
returns table (orden bigint, socioid bigint, fecha date, tipomovimientoid text, debe numeric, haber numeric)
language sql stable as $$
  select m.orden, m.socioid, m.fecha, m.tipomovimientoid, m.debe, m.haber
    from movimientosdefolios(p_serie, array[p_folio]) m;
$$;

-- The printable text of posted receipts of a series: the cooperative, the
-- folio, the date and the member, one line per movement with its deposit
-- or withdrawal, the totals and, when asked (1), the member's balances.
-- Lines are 60 characters wide at most, for the receipt printer. A folio
-- with no movements has no text. One statement for any number of
-- receipts: the counter's receipt and a file's thousands alike. In
-- PL/pgSQL with a generic plan, kept for the session: planned again for
-- every receipt, the planning cost ten times the layout itself.
create or replace function textosrecibos(p_serie text, p_folios bigint[], p_saldos integer)
returns table (folio bigint, texto text)
language plpgsql stable set plan_cache_mode = force_generic_plan as $$
#variable_conflict use_column
begin
  return query
  with movimiento as (select * from movimientosdefolios(p_serie, p_folios))
  select s.folio,
         coalesce(e.nombrecaja, '') || E'\n'
         || 'RECIBO DE CAJA  Folio: ' || p_serie || '-' || s.folio || E'\n'
         || 'Fecha: ' || to_char(s.fecha, 'DD/MM/YYYY') || E'\n'
         || 'Socio: ' || rtrim(s.clavesocioint) || ' ' || left(s.nombre, 40) || E'\n'
         || repeat('-', 60) || E'\n'
         || rpad('TM Concepto', 32) || lpad('Deposito', 14) || lpad('Retiro', 14) || E'\n'
         || l.lineas
         || repeat('-', 60) || E'\n'
         || rpad('Totales', 32) || lpad(importetexto(l.depositos), 14)
         || lpad(importetexto(l.retiros), 14) || E'\n'
         || rpad('Total del recibo', 46) || lpad(importetexto(l.depositos - l.retiros), 14) || E'\n'
         || case when p_saldos = 1 then
              E'\nSaldos\n'
              || coalesce((select string_agg(rpad(b.tipomovimientoid || ' ' || left(b.desctipomovimiento, 29), 46)
                                             || lpad(importetexto(b.saldo), 14) || E'\n', ''
                                             order by b.tipomovimientoid)
                             from spssaldosmov(s.socioid) b), '')
            else '' end
         -- The company's notice closes every receipt.
         || case when btrim(e.textorecibo) <> '' then E'\n' || e.textorecibo || E'\n' else '' end
    -- The member of each receipt's first movement, looked up by its key
    -- ("offset 0" keeps the planner from a pass over the members).
    from (select distinct on (m.folio) m.folio, m.socioid, m.fecha, q.clavesocioint, q.nombre
            from movimiento m
           cross join lateral (
                 select o.clavesocioint,
                        coalesce(nullif(btrim(j.razonsocial), ''), btrim(concat_ws(' ', j.nombre, j.paterno, j.materno)))
                          as nombre
                   from socio o join sujeto j on j.sujetoid = o.sujetoid where o.socioid = m.socioid offset 0) q
           order by m.folio, m.orden) s
    join (select m.folio,
                 string_agg(rpad(m.tipomovimientoid || ' ' || left(coalesce(t.desctipomovimiento, ''), 29), 32)
                            || lpad(importetexto(m.debe), 14)
                            || lpad(importetexto(m.haber), 14) || E'\n', '' order by m.orden)
                   as lineas,
                 sum(m.debe) as depositos, sum(m.haber) as retiros
            from movimiento m left join tipomovimiento t on t.tipomovimientoid = m.tipomovimientoid::bpchar
           group by m.folio) l
      on l.folio = s.folio
    left join empresa e on e.empresaid = 1;
end;
$$;

-- The printable text of one posted receipt (textosrecibos); a receipt that
-- does not exist is an error.
create or replace function spfolio(p_folio bigint, p_serie text, p_saldos integer) returns table (texto text)
language plpgsql stable as $$
begin
  return query select t.texto from textosrecibos(p_serie, array[p_folio], p_saldos) t;
  if not found then
    raise exception 'No existe el recibo %-%', p_serie, p_folio;
  end if;
end;
$$;
