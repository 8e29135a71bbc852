-- A few receipts of the teller "cajero" (series CA, the counter's cash
-- account), so the member's balances and the receipt look-ups have
-- something to show: savings deposits of the first three members and a
-- withdrawal. Loading it again changes nothing.
do $$
declare
  propio constant boolean := exists (select 1 from parametros where usuarioid = session_user::text);
begin
  if exists (select 1 from movicaja) then
    return;
  end if;
  -- A receipt posts on its poster's series and till: the loader, who has
  -- no parameters row of its own, takes the teller's for these.
  if not propio then
    insert into parametros (usuarioid, serieuser, cuentacaja) values (session_user, 'CA', '1-01-01-02-00-00-00');
  end if;
  perform registramovcaja(s.socioid, r.lineas, '[]')
  from (select socioid, row_number() over (order by socioid) as n from socio) s
  join (values (1, '[{"tipo":"AH","debe":1500,"concepto":"Deposito de ahorro"}]'),
               (2, '[{"tipo":"AH","debe":800}]'),
               (3, '[{"tipo":"AH","debe":2500},{"tipo":"AH","haber":300,"concepto":"Retiro de ahorro"}]'))
       as r (n, lineas) on r.n = s.n;
  if not propio then
    delete from parametros where usuarioid = session_user::text;
  end if;
end;
$$;

update empresa
   set textorecibo = 'Conserve este comprobante: es la constancia de su operación.' || chr(10) ||
                     'Revise su recibo antes de retirarse de la ventanilla.'
 where empresaid = 1 and textorecibo = '';
