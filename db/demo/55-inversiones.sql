-- The demo's term deposit posts to every account its investments need: the
-- IDE and ISR accounts of the demo chart, the interest its accruals owe the
-- members apart from the interest expense, and its matured money goes to
-- the savings on demand. Loading it again changes nothing.

update tipoinversion
   set cuentaintinvernocob = '2-01-03-00-00-00-00', cuentaivainver = '2-02-03-00-00-00-00',
       cuentariesgocred = '2-02-01-00-00-00-00', tipomovimientoid = 'AV'
 where tipoinversionid = 'PF' and cuentariesgocred = '';

-- A demo loaded before the accrued interest had an account of its own.
update tipoinversion
   set cuentaintinvernocob = '2-01-03-00-00-00-00'
 where tipoinversionid = 'PF' and cuentaintinvernocob = cuentaintinver;
