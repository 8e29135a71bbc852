-- Loan applications to look at: for the branch's first member one the
-- committee authorised, for its fourth one waiting for the committee, each with its
-- employer and a guarantor, numbered from the application counter.
-- Loading it again changes nothing.
do $$
declare
  solicitud record;
  empleador bigint;
  aval bigint;
  id bigint;
begin
  if exists (select 1 from solicitudprestamo) then
    return;
  end if;
  for solicitud in
    select s.socioid, s.sujetoid, m.empresa, m.monto, m.resolucion
      from (select so.socioid, so.sujetoid, row_number() over (order by so.socioid) as n from socio so) s
      join (values (1, 'Artesanias de Oaxaca', 25000, 2), (4, 'Mezcales del Valle', 12000, 0))
        as m (n, empresa, monto, resolucion) on m.n = s.n
     order by s.n
  loop
    insert into sujeto (paterno, nombre, razonsocial) values ('-', lpad(solicitud.empresa, 40), solicitud.empresa)
    returning sujetoid into empleador;
    insert into domicilio (ciudadmexid, sujetoid, calle, numero_ext, colonia, codpostal, comunidad, coloniaid)
    select d.ciudadmexid, empleador, 'Av. Independencia', '300', d.colonia, d.codpostal, d.comunidad, d.coloniaid
      from domicilio d where d.sujetoid = solicitud.sujetoid;
    id := spisolicitudprestamo(0, solicitud.socioid, empleador, 'ORD', 'CON', 'AVL',
                               (select domicilioid from domicilio where sujetoid = empleador), 0,
                               current_date::text, 9000, 0, 1500, 10500, 4000, 500, 0, 4500, 6000, 80000, 0, 12,
                               solicitud.monto, 3, 24, 36, current_date::text, '', 'ACTA-1',
                               case when solicitud.resolucion = 2 then current_date::text end,
                               solicitud.resolucion, 650);
    update solicitudprestamo
       set empresatrabaja = solicitud.empresa, jefedirecto = 'Gerente de planta', meses_de_cobro = 1,
           dia_mes_cobro = 10, tiempoendomicilio = 5, tiempoentrabajo = 3, dependienteseconomicos = 2,
           primerpago = (current_date + interval '1 month')::date
     where solicitudprestamoid = id;
    insert into sujeto (paterno, materno, nombre) values ('Ramirez', 'Cruz', 'Teresa')
    returning sujetoid into aval;
    insert into domicilio (ciudadmexid, sujetoid, calle, numero_ext, colonia, codpostal, comunidad, coloniaid)
    select d.ciudadmexid, aval, 'Calle Morelos', '15', d.colonia, d.codpostal, d.comunidad, d.coloniaid
      from domicilio d where d.sujetoid = solicitud.sujetoid;
    insert into avales (sujetoid, porcentajeavala, relacionconsocio, noaval, solicitudprestamoid)
    values (aval, 100, 'Hermana', 1, id);
  end loop;
end;
$$;
