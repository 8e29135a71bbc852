-- The demo's member types and members: each branch has its own members,
-- admitted from an application with a spouse or a beneficiary, with keys of
-- the branch id and a number. Loading it again changes nothing.

insert into tiposocio (tiposocioid, descritiposocio, observaciones) values
  ('01', 'Socio ahorrador', 'Persona fisica mayor de edad'),
  ('02', 'Socio menor', 'Ahorro infantil con tutor'),
  ('03', 'Persona moral', 'Sociedades y asociaciones')
on conflict do nothing;

do $$
declare
  -- branch, paternal, maternal, name, RFC, birth date, street, number, occupation
  socios constant text[][] := array[
    ['0001', 'López', 'García', 'María Elena', 'LOGM850214AB3', '1985-02-14', 'Calle Hidalgo', '210', 'Comerciante'],
    ['0001', 'Martínez', 'Cruz', 'José Luis', 'MACJ790630KL8', '1979-06-30', 'Av. Independencia', '1105', 'Carpintero'],
    ['0001', 'Santiago', 'López', 'Rosa', 'SALR910912TT1', '1991-09-12', 'Calle Murguía', '77', 'Maestra'],
    ['0001', 'Ramírez', 'Vásquez', 'Pedro', 'RAVP680101QW2', '1968-01-01', 'Calle Armenta y López', '315', 'Agricultor'],
    ['0002', 'López', 'Mendoza', 'Juan Carlos', 'LOMJ830521HH4', '1983-05-21', 'Av. Universidad', '402', 'Mecánico'],
    ['0002', 'Hernández', 'Ruiz', 'Guadalupe', 'HERG750818PP5', '1975-08-18', 'Calle Reforma', '12', 'Enfermera'],
    ['0002', 'Gómez', 'Sánchez', 'Alfredo', 'GOSA881103ZZ6', '1988-11-03', 'Calle Abasolo', '908', 'Chofer']];
  s text[];
  persona bigint;
  solicitud bigint;
  numero bigint;
begin
  foreach s slice 1 in array socios loop
    continue when s[1] <> coalesce((select e.sucid from empresa e order by e.empresaid limit 1), '');
    continue when exists (select 1 from sujeto p where p.rfc = s[5]);
    insert into sujeto (paterno, materno, nombre, rfc, edad, fechanacimiento)
    values (s[2], s[3], s[4], s[5], extract(year from age(s[6]::date)), s[6]::date)
    returning sujetoid into persona;
    insert into domicilio (ciudadmexid, sujetoid, calle, numero_ext, colonia, codpostal, comunidad,
                           teldomicilio, coloniaid)
    select c.ciudadmexid, persona, s[7], s[8], c.nombrecolonia, c.cp, 'Oaxaca de Juárez', '951 514 2200', c.coloniaid
      from colonia c where c.cp = 68000 order by c.coloniaid limit 1;
    numero := nextsolicitudingreso();
    solicitud := spisolicitudingreso(numero, '2024-03-01', '2024-03-15', 0, persona, 0, 0, 2, '', s[9], 0, 1, 0,
                                     0, '5 años', 0, 1, 0, '', '', '', 0, '01', '', 1, '', 0);
    perform generasocio(numero, '');
  end loop;
end $$;
