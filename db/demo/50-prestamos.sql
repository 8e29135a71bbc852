-- The demo's savings and loan products on the demo chart: the default
-- interest formulas, a savings movement type of each kind and a term
-- deposit, a loan type of each amortization method, the rates of all of
-- them, and for the branch's first members a loan of each type, granted
-- three months ago (66-abonos.sql pays some of their instalments). Loading
-- it again changes nothing.

insert into calculo (descripcioncalculo, formula)
select f.descripcion, f.formula
from (values ('Interes normal sobre saldo', 'saldoinsoluto*dias*tasanormal/36000'),
             ('Interes moratorio sobre saldo', 'saldoinsoluto*dias*tasamoratoria/36000')) as f (descripcion, formula)
where not exists (select 1 from calculo c where c.descripcioncalculo = f.descripcion);

insert into tipomovimiento (tipomovimientoid, desctipomovimiento, cuentadeposito, cuentaretiro, cuentaintpagado,
                            cuentaisr, aplicasaldo, tipopoliza, aceptadeposito, aceptaretiro, tasainteres)
values ('AV', 'Ahorro a la vista', '2-01-01-01-00-00-00', '2-01-01-01-00-00-00', '5-01-01-00-00-00-00',
        '2-02-01-00-00-00-00', 'S', 'D', 'S', 'S', 2),
       ('AI', 'Ahorro infantil', '2-01-01-02-00-00-00', '2-01-01-02-00-00-00', '5-01-01-00-00-00-00',
        '2-02-01-00-00-00-00', 'S', 'D', 'S', 'S', 3)
on conflict do nothing;

insert into tipoinversion (tipoinversionid, desctipoinversion, cuentapasivo, cuentapasivovencida, cuentaintinver,
                           cuentaprovisionisr, calculoid, tasa_normal, plazo, aplicaisr, montomin, montomax, plazomax)
select 'PF', 'Inversion a plazo fijo', '2-01-02-01-00-00-00', '2-01-02-01-00-00-00', '5-01-02-00-00-00-00',
       '2-02-01-00-00-00-00', c.calculoid, 7.5, 90, 1, 1000, 1000000, 360
from calculo c where c.descripcioncalculo = 'Interes normal sobre saldo'
on conflict do nothing;

-- What bonuses forgive of arrears, never booked, is kept in memorandum
-- accounts.
insert into catalogo_ctas (cuentaid, cat_cuentaid, identificacion, cuentanombre, tipo_cta, naturaleza,
                           digito_agrupador, fecha_estado)
values ('6-01-04-00-00-00-00', '6-01-00-00-00-00-00', '5', 'Intereses moratorios condonados', 'A', 'D', 800,
        date '2025-01-01'),
       ('6-02-04-00-00-00-00', '6-02-00-00-00-00-00', '5', 'Intereses moratorios condonados por contra', 'A', 'A',
        800, date '2025-01-01')
on conflict do nothing;

insert into tipoprestamo (tipoprestamoid, desctipoprestamo, metodoamortizacion, tasa_normal, tasa_mora,
                          aplicaivaprestamo, diastraspasoavencida, cuentaactivo, cuentaactivovencida,
                          cuentaintnormal, cuentaintnormalvencida, cuentaintnormalnocob, cuentaintmora,
                          cuentaintmoravencida, cuentaiva, cuentariesgocred, cuentaordenaval, cuentaordeninteres,
                          cuentaintdevnocobres, cuentariesgocredres, cuentaintmoranocobact, cuentaintmoradevnocobres,
                          cuentaintnormalresvigente, cuentaordenavalacredor, cuentagarantiadeudor,
                          cuentagarantiaacredor, cuentaprovisioniva, calculonormalid, calculomoraid, clavefinalidad,
                          montominimo, montomaximo, plazomaximo, avalesminimos, periododiasdefault, estatus)
select t.clave, t.descripcion, t.metodo, t.tasa, t.mora, 'S', 90, t.activo, '1-04-01-01-00-00-00',
       '4-01-01-00-00-00-00', '4-01-01-00-00-00-00', '1-06-01-00-00-00-00', '4-01-02-00-00-00-00',
       '4-01-02-00-00-00-00', '2-02-02-00-00-00-00', '1-05-01-00-00-00-00', '6-01-01-00-00-00-00',
       '6-01-01-00-00-00-00', '4-01-01-00-00-00-00', '5-02-00-00-00-00-00', '6-02-04-00-00-00-00',
       '6-01-04-00-00-00-00', '4-01-01-00-00-00-00', '6-02-01-00-00-00-00', '6-01-01-00-00-00-00',
       '6-02-01-00-00-00-00', '2-02-02-00-00-00-00', normal.calculoid, mora.calculoid, t.finalidad, 1000, t.maximo,
       t.plazo, t.avales, 30, 1
from (values ('ORD', 'Ordinario (pagos fijos)', 'F', 24, 36, '1-03-02-01-00-00-00', 'CON', 100000, 730, 0),
             ('AHO', 'Garantia de ahorro (insolutos)', 'I', 18, 30, '1-03-02-02-00-00-00', 'CON', 50000, 400, 0),
             ('VIV', 'Vivienda (saldos globales)', 'G', 20, 32, '1-03-03-01-00-00-00', 'VIV', 150000, 1095, 0))
  as t (clave, descripcion, metodo, tasa, mora, activo, finalidad, maximo, plazo, avales),
  calculo normal, calculo mora
where normal.descripcioncalculo = 'Interes normal sobre saldo'
  and mora.descripcioncalculo = 'Interes moratorio sobre saldo'
on conflict do nothing;

insert into tasa (tipoprestamoid, tipoinversionid, tipomovimientoid, fechainicial, tasanormal, tasamoratorio)
select r.prestamo, r.inversion, r.movimiento, date '2025-01-01', r.normal, r.moratorio
from (values ('ORD', '', '', 24, 36), ('AHO', '', '', 18, 30), ('VIV', '', '', 20, 32),
             ('', '', 'AV', 2, 0), ('', '', 'AI', 3, 0), ('', 'PF', '', 7.5, 0))
  as r (prestamo, inversion, movimiento, normal, moratorio)
where not exists (select 1 from tasa t
                   where t.tipoprestamoid = r.prestamo and t.tipoinversionid = r.inversion
                     and t.tipomovimientoid = r.movimiento);

-- The loans: 12 monthly instalments from a month after the grant, each
-- member of the branch's first three with a type of its own.
do $$
declare
  otorga constant date := (date_trunc('month', current_date) - interval '3 months')::date + 4;
  prestamo record;
  id bigint;
begin
  if exists (select 1 from prestamos) then
    return;
  end if;
  for prestamo in
    select s.socioid, t.tipoprestamoid, t.tasa_normal, t.tasa_mora, t.clavefinalidad, t.calculonormalid,
           t.calculomoraid, m.monto
      from (select so.socioid, row_number() over (order by so.socioid) as n from socio so) s
      join (values (1, 'ORD', 15000), (2, 'AHO', 8000), (3, 'VIV', 60000)) as m (n, tipo, monto) on m.n = s.n
      join tipoprestamo t on t.tipoprestamoid = m.tipo::bpchar
     order by s.n
  loop
    id := spiprestamos((select referencia from nextprestamo()), prestamo.monto, prestamo.monto, 12, otorga::text,
                       (otorga + interval '1 year')::date::text, prestamo.tipoprestamoid, prestamo.tasa_normal,
                       prestamo.tasa_mora, prestamo.socioid, 0, 1, extract(day from otorga)::int,
                       (otorga + interval '1 month')::date::text, 'AVL', 0, 'VIG',
                       prestamo.clavefinalidad, prestamo.calculonormalid, prestamo.calculomoraid, 0, null, 0, 1, 0,
                       0, 0, 0, otorga::text, 'N', 0, 0, 0, 0);
  end loop;
end;
$$;
