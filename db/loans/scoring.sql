-- The credit scoring of a loan application: the points each answer earns
-- and the table of the applicant's and the guarantors' points.

-- A value earns the points of the row of its concept with the greatest
-- `desde` not above it: for the questions with fixed answers `desde` is the
-- answer's position in its list; for age, dependants and income it is the
-- lower bound of a range. An unanswered question (-1, or no answer at all)
-- earns nothing. The credit analysts keep these rows; installing again
-- leaves their changes alone.
create table if not exists puntosscoring (
  concepto    varchar(20) not null,
  desde       numeric     not null,
  puntos      integer     not null check (puntos >= 0),
  descripcion varchar(40) not null default '',
  primary key (concepto, desde)
);

insert into puntosscoring (concepto, desde, puntos, descripcion) values
  ('genero', 0, 5, 'Masculino'), ('genero', 1, 5, 'Femenino'),
  ('edad', 0, 0, 'Menor de 18'), ('edad', 18, 5, '18 a 24'), ('edad', 25, 8, '25 a 34'),
  ('edad', 35, 10, '35 a 54'), ('edad', 55, 7, '55 a 64'), ('edad', 65, 3, '65 o mas'),
  ('estadocivil', 0, 5, 'Soltero'), ('estadocivil', 1, 10, 'Casado'), ('estadocivil', 2, 8, 'Union libre'),
  ('estadocivil', 3, 5, 'Divorciado'), ('estadocivil', 4, 6, 'Viudo'),
  ('tipocasa', 0, 10, 'Dueño'), ('tipocasa', 1, 4, 'Arrenda'), ('tipocasa', 2, 6, 'Familiar'),
  ('tiempoendomicilio', 0, 2, 'Menos de 1 año'), ('tiempoendomicilio', 1, 5, '1 a 2 años'),
  ('tiempoendomicilio', 2, 8, '2 a 5 años'), ('tiempoendomicilio', 3, 10, 'Mas de 5 años'),
  ('telefono', 0, 0, 'Sin telefono fijo'), ('telefono', 1, 5, 'Con telefono fijo'),
  ('tiempoennegocio', 0, 2, 'Menos de 1 año'), ('tiempoennegocio', 1, 5, '1 a 2 años'),
  ('tiempoennegocio', 2, 8, '2 a 5 años'), ('tiempoennegocio', 3, 10, 'Mas de 5 años'),
  ('ingresomensual', 0, 0, 'Menos del 5% del credito'), ('ingresomensual', 5, 4, '5% a 10%'),
  ('ingresomensual', 10, 7, '10% a 20%'), ('ingresomensual', 20, 10, '20% o mas'),
  ('dependientes', 0, 10, 'Ninguno'), ('dependientes', 1, 8, '1 o 2'), ('dependientes', 3, 5, '3 o 4'),
  ('dependientes', 5, 2, '5 o mas'),
  ('calificacionburo', 0, 15, 'Adecuado'), ('calificacionburo', 1, 10, 'Suficiente'),
  ('calificacionburo', 2, 5, 'No hay historial'), ('calificacionburo', 3, 0, 'Rechazado')
on conflict do nothing;

create or replace function puntosde(p_concepto text, p_valor numeric) returns integer
language sql stable as $$
  select coalesce((select p.puntos from puntosscoring p
                   where p.concepto = p_concepto and p.desde <= p_valor
                   order by p.desde desc limit 1), 0);
$$;

-- Age in completed years today from the birth date, or the age typed when
-- there is no birth date (none, or the empty 1 January 1900).
create or replace function edadde(p_fechanacimiento date, p_edad integer) returns integer
language sql stable as $$
  select case when p_fechanacimiento > date '1900-01-01' and p_fechanacimiento <= current_date
              then extract(year from age(current_date, p_fechanacimiento))::integer
              else p_edad end;
$$;

-- The points of an application's scored persons: the applicant first, then
-- each guarantor by number. The applicant answers through the application
-- (times, dependants, bureau, income and expenses) and the membership
-- application (gender, civil status, housing, whose lists are mapped onto
-- the guarantor's); a guarantor through its scoring answers. The income
-- question scores the monthly income left after expenses as a percentage
-- of the amount asked for; a land line is a home phone (or a guarantor's
-- first phone). The total is the sum of the ten points.
create or replace function sscoring(p_solicitudprestamoid bigint)
returns table (numero integer, nombre text, montosolicitado numeric, genero integer, edad integer,
               estadocivil integer, tipocasa integer, tiempoendomicilio integer, telefono integer,
               tiempoennegocio integer, ingresomensual integer, dependienteseconomicos integer,
               calificacionburo integer, totalscoring numeric)
language sql stable as $$
  with respuestas as (
    select 0 as orden, 0 as noaval, 0::bigint as avalid,
           concat_ws(' ', btrim(s.nombre), btrim(s.paterno), nullif(btrim(s.materno), '')) as nombre,
           sp.montosolicitado as monto,
           case when si.sexo in (0, 1) then si.sexo else -1 end as genero,
           edadde(s.fechanacimiento, s.edad) as edad,
           case si.estadocivilid when 0 then 0 when 1 then 1 when 2 then 3 when 3 then 4 when 4 then 2
                else -1 end as estadocivil,
           case si.tipocasaid when 1 then 0 when 0 then 1 when 3 then 1 when 2 then 2 else -1 end as tipocasa,
           sp.tiempoendomicilio, (btrim(coalesce(d.teldomicilio, '')) <> '')::integer as telefono,
           sp.tiempoentrabajo, sp.totalingresos - sp.totalegresos as ingresoneto, sp.dependienteseconomicos,
           sp.calificacionburo
    from solicitudprestamo sp
    join socio so on so.socioid = sp.socioid
    join sujeto s on s.sujetoid = so.sujetoid
    left join domicilio d on d.sujetoid = s.sujetoid
    left join solicitudingreso si on si.solicitudingresoid = so.solicitudingresoid
    where sp.solicitudprestamoid = p_solicitudprestamoid
    union all
    select 1, a.noaval, a.avalid,
           concat_ws(' ', btrim(s.nombre), btrim(s.paterno), nullif(btrim(s.materno), '')),
           sp.montosolicitado, sc.genero, edadde(s.fechanacimiento, s.edad), sc.estadocivil, sc.tipovivienda,
           sc.tiempoendomicilio,
           (btrim(coalesce(d.teldomicilio, '')) <> '' or btrim(coalesce(sc.telefono1, '')) <> '')::integer,
           sc.tiempoentrabajo, sc.ingresomensual - sc.egresomensual, sc.dependienteseconomicos,
           sc.calificacionburo
    from avales a
    join solicitudprestamo sp on sp.solicitudprestamoid = a.solicitudprestamoid
    join sujeto s on s.sujetoid = a.sujetoid
    left join domicilio d on d.sujetoid = s.sujetoid
    left join scoring sc on sc.avalid = a.avalid
    where a.solicitudprestamoid = p_solicitudprestamoid
  ),
  puntos as (
    select (row_number() over (order by r.orden, r.noaval, r.avalid))::integer as numero, r.nombre, r.monto,
           puntosde('genero', r.genero) as genero, puntosde('edad', r.edad) as edad,
           puntosde('estadocivil', r.estadocivil) as estadocivil, puntosde('tipocasa', r.tipocasa) as tipocasa,
           puntosde('tiempoendomicilio', r.tiempoendomicilio) as tiempoendomicilio,
           puntosde('telefono', r.telefono) as telefono,
           puntosde('tiempoennegocio', r.tiempoentrabajo) as tiempoennegocio,
           puntosde('ingresomensual', r.ingresoneto * 100 / nullif(r.monto, 0)) as ingresomensual,
           puntosde('dependientes', r.dependienteseconomicos) as dependientes,
           puntosde('calificacionburo', r.calificacionburo) as calificacionburo
    from respuestas r
  )
  select p.numero, p.nombre, p.monto, p.genero, p.edad, p.estadocivil, p.tipocasa, p.tiempoendomicilio,
         p.telefono, p.tiempoennegocio, p.ingresomensual, p.dependientes, p.calificacionburo,
         (p.genero + p.edad + p.estadocivil + p.tipocasa + p.tiempoendomicilio + p.telefono + p.tiempoennegocio +
          p.ingresomensual + p.dependientes + p.calificacionburo)::numeric
  from puntos p
  order by p.numero;
$$;
