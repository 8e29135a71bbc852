-- The day's cash cut of a series and a member's movement statement, over
-- the receipt lines that stand (estatusmovicaja 'A'): a cancelled receipt
-- leaves the cut, the statement and the balances alike.

-- A day's lines are written together, at the end of the table: a block
-- range index finds them (the cut's day and series, the pre-closing's
-- period) and writes nothing for a line stored in a range not yet
-- summarized, where a btree wrote an entry for every line. Ranges are
-- summarized as they fill (autosummarize), so a look-up reads at most a
-- few unsummarized pages.
drop index if exists movicaja_corte;
create index if not exists movicaja_dia on movicaja using brin (fecha, seriecaja)
  with (pages_per_range = 16, autosummarize = on);

-- Rule: the cut shows what each line moved through the drawer, split by
-- what it paid. A loan payment ("00") shows its capital, interest, arrears
-- and VAT, which add up to its cash. A loan's charge ("0A" collection, "0B"
-- commission, "0C" insurance) shows the charge and its VAT. A deposit shows
-- what reached the account, and the commission and VAT it paid apart; a
-- withdrawal, a disbursement or a credit-line draw what left the account.
-- On a type that keeps a balance the commission and its VAT came into the
-- drawer apart, a deposit's and a withdrawal's alike, and show as received;
-- on any other type a withdrawal's commission was charged to the type's
-- account and moved no cash. So capital + interest + arrears + charges +
-- VAT + deposits less withdrawals is the drawer's cash, to the cent.
-- A line's commission and VAT are the lines its voucher posted for it: the
-- ones after its cash line and before the next receipt line's, on the
-- movement type's commission accounts (an account that is also the type's
-- deposit account counts as deposit). The reference is the line's id.
-- Savings interest the accrual credited moved no cash and is left out.
-- Investments cross the drawer too: each cash movement of one (its
-- deposit and the tax on it, a payout of capital or interest) shows what
-- it received or paid out, by its folio; what moved without cash (a
-- renewal, a transfer to savings, the payout that fed them) is left out,
-- the savings line of a transfer included.
-- A PROCAMPO loan's pay-off is cash the teller took too: it shows as a
-- loan payment ("00") of the loan's type, its capital, arrears and VAT,
-- on the day and series of its voucher, with the payment's id for folio
-- and the loan's reference for the key (its borrower is not a member).
create or replace function cortecajafilas(p_serie text, p_fecha date)
returns table (folio bigint, referencia bigint, serie text, socioid bigint, clavesocioint text, fecha date,
               capital numeric, interes numeric, moratorio numeric, iva numeric, deposito numeric,
               retiro numeric, tipomovimientoid text, tipoprestamoid text, cobranza numeric)
language sql stable as $$
  with lineas as (
    select m.*, t.cuentadeposito, t.cuentacomision, t.cuentaivacomision, m.tipomovimientoid in ('0A', '0B', '0C') as cargo,
           t.aplicasaldo = 'S' as aparte,
           lead(m.movipolizaid) over (partition by m.polizaid order by m.movipolizaid) as siguiente
      from movicaja m
      join tipomovimiento t on t.tipomovimientoid = m.tipomovimientoid
     where m.seriecaja = p_serie and m.fecha = p_fecha and m.estatusmovicaja = 'A'
       and not exists (select 1 from devengo d where d.polizaid = m.polizaid)
       and not exists (select 1 from movinversion v where v.polizaid = m.polizaid and not v.efectivo)
  ), cargos as (
    select l.movicajaid,
           coalesce(sum(v.haber) filter (where rtrim(v.cuentaid) = rtrim(l.cuentacomision)), 0) as comision,
           coalesce(sum(v.haber) filter (where rtrim(v.cuentaid) = rtrim(l.cuentaivacomision)), 0) as ivacomision
      from lineas l
      left join movipolizas v
        on (l.debe > 0 or l.aparte) and l.tipomovimientoid not in ('00', 'RM') and v.referencia_pol = l.polizaid
       and v.nummovimiento > l.movipolizaid and (l.siguiente is null or v.nummovimiento < l.siguiente)
       and rtrim(v.cuentaid) <> rtrim(l.cuentadeposito)
     group by l.movicajaid
  )
  select l.referenciacaja, l.movicajaid, l.seriecaja::text, l.socioid, s.clavesocioint::text, l.fecha,
         l.capital, l.intnormal, l.intmoratorio, l.iva + c.ivacomision,
         case when l.cargo or l.tipomovimientoid = '00' then 0
              when l.aparte then l.debe
              else l.debe - c.comision - c.ivacomision end,
         l.haber, l.tipomovimientoid::text, coalesce(p.tipoprestamoid, '')::text,
         case when l.cargo then l.debe - c.ivacomision else c.comision end
    from lineas l
    join cargos c on c.movicajaid = l.movicajaid
    join socio s on s.socioid = l.socioid
    left join prestamos p on p.prestamoid = l.prestamoid
  union all
  select v.folio, v.movinversionid, v.serie::text, v.socioid, s.clavesocioint::text, v.fecha, 0, 0, 0, 0,
         v.deposito, v.retiro, v.tipomovimientoid::text, '', 0
    from movinversion v
    join socio s on s.socioid = v.socioid
   where v.serie = p_serie and v.fecha = p_fecha and v.estatus = 'A' and v.efectivo
  union all
  select g.pagoprocampoid, g.pagoprocampoid, g.serie::text, null, p.referenciaprestamo::text, g.fechapago,
         g.capital, 0, g.moratorio, g.iva, 0, 0, '00', p.tipoprestamoid::text, 0
    from pagosprocampo g
    join procampo p on p.procampoid = g.procampoid
    join polizas z on z.polizaid = g.polizaid and not z.cancelada
   where g.serie = p_serie and g.fechapago = p_fecha;
$$;

-- Rule: the cash a teller takes for receipts of the series posted today is
-- what the day's cut counts for them (cortecajafilas): capital, interest,
-- arrears, charges and VAT with the deposits, less what was paid out, by
-- their folios (a member's receipt, a group folio, the import's receipts).
-- The windows collect this figure, read in
-- the posting's own transaction (a trial one, to quote it before the cash
-- changes hands), never one of their own. A PROCAMPO pay-off is none of
-- them.
create or replace function efectivocaja(p_serie text, p_folios bigint[]) returns numeric
language sql stable as $$
  select coalesce(sum(c.capital + c.interes + c.moratorio + c.iva + c.cobranza + c.deposito - c.retiro),
                  0)::numeric(14,2)
    from cortecajafilas(p_serie, current_date) c
   where c.socioid is not null and c.folio in (select unnest(p_folios));
$$;

-- The cash an import's receipts took at the session's till: what their
-- vouchers booked to its cash account. An import posts thousands of
-- receipts under one voucher, where the cut's reading of each receipt's
-- own lines grows with the square of their number.
create or replace function efectivoimportado(p_movicajaids bigint[]) returns numeric
language sql stable as $$
  select coalesce(sum(v.debe - v.haber), 0)::numeric(14,2)
    from movipolizas v
   where v.referencia_pol in (select m.polizaid from movicaja m
                               where m.movicajaid in (select unnest(p_movicajaids)))
     and rtrim(v.cuentaid) = (select rtrim(p.cuentacaja) from parametros p where p.usuarioid = session_user);
$$;

-- The cut of a series on a day in this branch, by movement type and then
-- folio. The third argument (the teller's cash account) is not used: a
-- series is one teller's drawer.
create or replace function cortecaja(p_serie text, p_fecha text, p_cuenta integer)
returns table (folio bigint, referencia bigint, serie text, socioid bigint, clavesocioint text, fecha date,
               capital numeric, interes numeric, moratorio numeric, iva numeric, deposito numeric,
               retiro numeric, tipomovimientoid text, tipoprestamoid text, cobranza numeric)
language sql stable as $$
  select * from cortecajafilas(p_serie, textoafecha(p_fecha)) c
   order by c.tipomovimientoid, c.folio, c.referencia;
$$;

-- The same cut in every branch of the directory, branch after branch, each
-- read in the schema consolidation reads it from.
create or replace function cortecajac(p_serie text, p_fecha text, p_cuenta text)
returns table (folio bigint, referencia bigint, serie text, socioid bigint, clavesocioint text, fecha date,
               capital numeric, interes numeric, moratorio numeric, iva numeric, deposito numeric,
               retiro numeric, tipomovimientoid text, tipoprestamoid text, cobranza numeric)
language plpgsql stable as $$
declare
  sucursal record;
  anterior text;
begin
  for sucursal in select * from esquemasconsolidados('movicaja') loop
    anterior := leeensucursal(sucursal.esquema);
    return query execute 'select * from cortecajafilas($1, $2) c order by c.tipomovimientoid, c.folio, c.referencia'
      using p_serie, textoafecha(p_fecha);
    perform set_config('search_path', anterior, true);
  end loop;
end;
$$;

-- Rule: a member's statement lists the standing lines of one movement type
-- (two blanks: every type) oldest first. A loan payment shows one row per
-- part it paid ("Abono Capital", "Abono Interes", "Abono Moratorio", "IVA"),
-- so the loan's balance falls only by its capital rows; any other line
-- shows its type's description, what it paid in and what it paid out.
-- `refmovimiento` is the loan of the line (blank for none), `referencia`
-- the loan or else the line's concept.
create or replace function movimientoscaja(p_clave text, p_tipo text)
returns table (fecha date, codigopoliza text, numeropoliza bigint, seriecaja text, folio bigint,
               descripcion text, referencia text, deposito numeric, retiro numeric, tipomovimientoid text,
               refmovimiento text)
language sql stable as $$
  select m.fecha, z.serie::text, z.numero_poliza, m.seriecaja::text, m.referenciacaja, parte.descripcion,
         coalesce(p.referenciaprestamo, v.descripcion, '')::text, parte.deposito, parte.retiro,
         m.tipomovimientoid::text, coalesce(p.referenciaprestamo, '')::text
    from socio s
    join movicaja m on m.socioid = s.socioid
    join tipomovimiento t on t.tipomovimientoid = m.tipomovimientoid
    join polizas z on z.polizaid = m.polizaid
    join movipolizas v on v.referencia_pol = m.polizaid and v.nummovimiento = m.movipolizaid
    left join prestamos p on p.prestamoid = m.prestamoid
    cross join lateral (
      select x.descripcion, x.deposito, x.retiro, x.orden
        from (values (1, 'Abono Capital', m.capital, 0::numeric), (2, 'Abono Interes', m.intnormal, 0),
                     (3, 'Abono Moratorio', m.intmoratorio, 0), (4, 'IVA', m.iva, 0))
             as x (orden, descripcion, deposito, retiro)
       where m.tipomovimientoid = '00' and x.deposito > 0
      union all
      select t.desctipomovimiento::text, m.debe, m.haber, 0 where m.tipomovimientoid <> '00'
    ) parte
   where s.clavesocioint = btrim(p_clave) and m.estatusmovicaja = 'A'
     and (btrim(p_tipo) = '' or m.tipomovimientoid = p_tipo::bpchar)
   order by m.fecha, m.referenciacaja, m.movicajaid, parte.orden;
$$;
