-- The demo's user types and the records of its three users (the roles come
-- from roles.sql, their parameters and permissions from 10-shell.sql): each
-- user is a person with an address in Oaxaca, where the cooperative is.
-- Loading it again changes nothing.

insert into tipousuario (tipousuarioid, descripciontipousuario) values
  ('ADM', 'Administrador'),
  ('GER', 'Gerente'),
  ('CAJ', 'Cajero'),
  ('SUP', 'Supervisor de cajas'),
  ('CON', 'Contador'),
  ('ASE', 'Asesor de credito')
on conflict do nothing;

do $$
declare
  usuarios constant text[][] := array[
    -- login, type, boss, e-mail, print queue, remarks,
    -- paternal, maternal, name, RFC, CURP, birth date, street, number
    ['gerente', 'GER', '', 'gerente@orvanta.mx', 'laser', 'Gerente general de la caja',
     'Méndez', 'Ortiz', 'Laura', 'MEOL780412QX5', 'MEOL780412MOCNRR08', '1978-04-12',
     'Av. Juárez', '118'],
    ['cajero', 'CAJ', 'gerente', 'cajero@orvanta.mx', 'caja2', 'Ventanilla 2',
     'Hernández', 'Ruiz', 'Jorge', 'HERJ920730R21', 'HERJ920730HOCRZR03', '1992-07-30',
     'Calle Macedonio Alcalá', '402'],
    ['supervisor', 'SUP', 'gerente', 'supervisor@orvanta.mx', 'caja2', 'Supervisa la ventanilla 2',
     'Santiago', 'Cruz', 'Elena', 'SACE850219LK7', 'SACE850219MOCNRL05', '1985-02-19',
     'Calle García Vigil', '215']];
  u text[];
  persona bigint;
begin
  foreach u slice 1 in array usuarios loop
    continue when exists (select 1 from usuario where usuarioid = u[1]);
    insert into sujeto (paterno, materno, nombre, rfc, curp, edad, fechanacimiento)
    values (u[7], u[8], u[9], u[10], u[11], extract(year from age(u[12]::date)), u[12]::date)
    returning sujetoid into persona;
    insert into domicilio (ciudadmexid, sujetoid, calle, numero_ext, colonia, codpostal, comunidad,
                           teldomicilio, coloniaid)
    select c.ciudadmexid, persona, u[13], u[14], c.nombrecolonia, c.cp, 'Oaxaca de Juárez', '951 516 0000',
           c.coloniaid
      from colonia c where c.cp = 68000 order by c.coloniaid limit 1;
    insert into usuario (usuarioid, tipousuarioid, usu_usuarioid, email, dicola, obsusuario, sujetoid)
    values (u[1], u[2], nullif(u[3], ''), u[4], u[5], u[6], persona);
  end loop;
end $$;
