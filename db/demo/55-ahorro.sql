-- The movement types the cash desk posts, each on postable accounts of the
-- demo chart: savings deposits and withdrawals, term deposits and their
-- cash-deposit tax (IDE), loan disbursements, credit-line withdrawals, loan
-- payments with their collection charge, commission and insurance, a
-- loan's opening contributions, a matured term contract's interest paid
-- out at the counter (an expense, drawing on no balance), and the release and
-- return of a loan's reciprocity savings. The IDE withheld waits in
-- "Acreedores diversos" until it is paid over. The two savings types of the
-- loans' demo get the accounts they lacked. Codes stand as the chart keeps
-- them, blank-padded to 24. Loading it again changes nothing.

insert into tipomovimiento (tipomovimientoid, desctipomovimiento, cuentadeposito, cuentaretiro, aplicasaldo,
                            aceptadeposito, aceptaretiro, tasainteres, cuentaorden, cuentaordenacredor,
                            cuentaordendeudor, cuentaintpagado, cuentaintcobrado, cuentaivamovimiento, cuentaisr,
                            cuentaprovisionisr, tipopoliza, cuentacomision, cuentaivacomision)
select m.clave, m.descripcion, rpad(m.cuenta, 24), rpad(m.cuenta, 24), m.saldo, m.deposito, m.retiro, m.tasa,
       m.orden, case m.orden when 'S' then rpad('6-02-01-00-00-00-00', 24) else '' end,
       case m.orden when 'S' then rpad('6-01-01-00-00-00-00', 24) else '' end,
       rpad('5-01-01-00-00-00-00', 24), rpad('4-01-01-00-00-00-00', 24), rpad('2-02-03-00-00-00-00', 24),
       rpad('2-02-01-00-00-00-00', 24), rpad('2-02-01-00-00-00-00', 24), 'D', rpad('4-02-00-00-00-00-00', 24),
       rpad('2-02-02-00-00-00-00', 24)
from (values ('AH', 'Ahorro ordinario',              '2-01-01-01-00-00-00', 'S', 'S', 'S', 2.0, 'N'),
             ('IN', 'Inversion a plazo',             '2-01-02-01-00-00-00', 'N', 'S', 'S', 0.0, 'N'),
             ('ID', 'IDE retenido',                  '2-02-03-00-00-00-00', 'N', 'S', 'N', 0.0, 'N'),
             ('RM', 'Entrega de prestamo',           '1-03-02-01-00-00-00', 'N', 'N', 'S', 0.0, 'N'),
             ('L0', 'Disposicion linea de credito',   '1-03-01-01-00-00-00', 'N', 'N', 'S', 0.0, 'N'),
             ('00', 'Pago de prestamo',              '1-03-02-01-00-00-00', 'N', 'S', 'N', 0.0, 'N'),
             ('0A', 'Gastos de cobranza',            '4-03-00-00-00-00-00', 'N', 'S', 'N', 0.0, 'N'),
             ('0B', 'Comision de prestamo',          '4-02-00-00-00-00-00', 'N', 'S', 'N', 0.0, 'N'),
             ('0C', 'Seguro de prestamo',            '2-02-03-00-00-00-00', 'N', 'S', 'N', 0.0, 'N'),
             ('0D', 'Aportacion adicional prestamo', '3-01-01-00-00-00-00', 'N', 'S', 'N', 0.0, 'N'),
             ('0E', 'Aportacion de prestamo',        '3-01-01-00-00-00-00', 'N', 'S', 'N', 0.0, 'N'),
             ('IA', 'Interes de contrato a plazo',   '5-01-01-00-00-00-00', 'N', 'N', 'S', 0.0, 'N'),
             ('RG', 'Retiro de reciprocidad',        '2-01-01-01-00-00-00', 'S', 'N', 'S', 0.0, 'S'),
             ('DV', 'Devolucion de reciprocidad',    '2-01-01-01-00-00-00', 'S', 'S', 'N', 0.0, 'N'))
  as m (clave, descripcion, cuenta, saldo, deposito, retiro, tasa, orden)
on conflict do nothing;

update tipomovimiento
set cuentadeposito = rpad(cuentadeposito, 24), cuentaretiro = rpad(cuentaretiro, 24),
    cuentaintpagado = rpad(cuentaintpagado, 24), cuentaisr = rpad(cuentaisr, 24),
    cuentaintcobrado = rpad('4-01-01-00-00-00-00', 24), cuentaivamovimiento = rpad('2-02-03-00-00-00-00', 24),
    cuentaprovisionisr = rpad('2-02-01-00-00-00-00', 24)
where tipomovimientoid in ('AV', 'AI') and cuentaintcobrado = '';

-- A matured term contract's interest is paid out of the period's savings
-- interest expense, never out of a balance: as the demo first stored it,
-- it was a savings type that accepted no withdrawal.
update tipomovimiento
set desctipomovimiento = 'Interes de contrato a plazo', cuentadeposito = rpad('5-01-01-00-00-00-00', 24),
    cuentaretiro = rpad('5-01-01-00-00-00-00', 24), aplicasaldo = 'N', aceptadeposito = 'N', aceptaretiro = 'S'
where tipomovimientoid = 'IA' and aplicasaldo = 'S' and aceptaretiro = 'N';
