-- The demo's term deposit posts to every account its investments need: the
-- IDE and ISR accounts of the demo chart, and its matured money goes to the
-- savings on demand. Loading it again changes nothing.

update tipoinversion
   set cuentaintinvernocob = '5-01-02-00-00-00-00', cuentaivainver = '2-02-03-00-00-00-00',
       cuentariesgocred = '2-02-01-00-00-00-00', tipomovimientoid = 'AV'
 where tipoinversionid = 'PF' and cuentariesgocred = '';
