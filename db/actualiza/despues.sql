-- Run on each branch after every area, with this release's tables and
-- functions in place.
--
-- Today's receipts that could be cancelled before take the digest of their
-- loan as it is now (antes.sql says why).
update prestamorecibo r set huella = huellaprestamo(r.prestamoid)
  from pg_temp.recibovigente x
 where x.seriecaja = r.seriecaja and x.referenciacaja = r.referenciacaja and x.prestamoid = r.prestamoid
   and r.huella is distinct from huellaprestamo(r.prestamoid);
drop table pg_temp.recibovigente;

-- An investment's payout that went on to savings or into its renewal moves
-- no cash, and the payout, the transfer's or renewal's movement and the
-- savings receipt line share the payout's folio (movinversion.sql).
-- Earlier releases posted them under a folio each and left the payout
-- marked as cash, so the cash cut counted it as paid out of the drawer.
-- Each such movement is found by the payout that fed it: of the same
-- investment (a transfer, of a savings type) or of the one renewed, on the
-- same day and till, the last before it. Once carried over, none is found
-- again.
with alimentada as (
  select n.movinversionid, n.polizaid, p.movinversionid as pago, p.folio
    from movinversion n
    cross join lateral (
      select p.movinversionid, p.folio, p.efectivo from movinversion p
       where p.serie = n.serie and p.fecha = n.fecha and p.socioid = n.socioid and p.polizaid < n.polizaid
         and p.tipomovimientoid = 'IN' and p.retiro > 0
         and p.inversionid = case when n.tipomovimientoid = 'IN'
                                  then (select i.inversionanteriorid from inversion i
                                         where i.inversionid = n.inversionid)
                                  else n.inversionid end
       order by p.polizaid desc limit 1) p
   where not n.efectivo and n.deposito > 0
     and (p.efectivo or p.folio <> n.folio
          or exists (select 1 from movicaja m where m.polizaid = n.polizaid and m.referenciacaja <> p.folio))
), pagos as (
  update movinversion v set efectivo = false from alimentada a where v.movinversionid = a.pago and v.efectivo
), movimientos as (
  update movinversion v set folio = a.folio from alimentada a
   where v.movinversionid = a.movinversionid and v.folio <> a.folio
)
update movicaja m set referenciacaja = a.folio from alimentada a
 where m.polizaid = a.polizaid and m.referenciacaja <> a.folio;
