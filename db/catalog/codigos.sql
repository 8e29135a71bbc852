-- Code tables with a user's text key (currencies, guarantee types, loan
-- states, loan purposes) and with an id the server assigns (advisers,
-- withdrawal reasons, credit classifications, occupations, scoring
-- concepts, borrower types). Text keys arrive blank-padded and are compared
-- as char(n); two blanks alone ask for every row.

-- Currencies.
create or replace function spsmoneda(p_monedaid text)
returns table (monedaid char(2), monedavalor numeric, monedadescri varchar)
language sql stable as $$
  select m.monedaid, m.monedavalor, m.monedadescri
  from moneda m
  where p_monedaid = '  ' or m.monedaid = p_monedaid::bpchar
  order by m.monedaid;
$$;

create or replace function spimoneda(p_monedaid text, p_descri text, p_valor numeric) returns void
language plpgsql as $$
begin
  perform exigemodulo('0203');
  perform exigeclave(p_monedaid);
  perform exigemonto(p_valor, 'El valor de la moneda no puede ser negativo');
  insert into moneda (monedaid, monedadescri, monedavalor) values (p_monedaid, p_descri, p_valor);
exception when unique_violation then
  perform yaexiste('la moneda', rtrim(p_monedaid));
end;
$$;

create or replace function spumoneda(p_monedaid text, p_descri text, p_valor numeric) returns void
language plpgsql as $$
begin
  perform exigemodulo('0203');
  perform exigemonto(p_valor, 'El valor de la moneda no puede ser negativo');
  update moneda set monedadescri = p_descri, monedavalor = p_valor
  where monedaid = p_monedaid::bpchar;
  perform exigefila(found, 'la moneda', rtrim(p_monedaid));
end;
$$;

create or replace function spdmoneda(p_monedaid text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0203');
  delete from moneda where monedaid = p_monedaid::bpchar;
  perform exigefila(found, 'la moneda', rtrim(p_monedaid));
end;
$$;

-- Guarantee types.
create or replace function spstipo_garantia(p_clave text)
returns table (clavegarantia char(3), descripciongarantia varchar)
language sql stable as $$
  select t.clavegarantia, t.descripciongarantia
  from tipo_garantia t
  where p_clave = '  ' or t.clavegarantia = p_clave::bpchar
  order by t.clavegarantia;
$$;

create or replace function spitipo_garantia(p_clave text, p_descripcion text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0209');
  perform exigeclave(p_clave);
  insert into tipo_garantia (clavegarantia, descripciongarantia) values (p_clave, p_descripcion);
exception when unique_violation then
  perform yaexiste('el tipo de garantia', rtrim(p_clave));
end;
$$;

create or replace function sputipo_garantia(p_clave text, p_descripcion text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0209');
  update tipo_garantia set descripciongarantia = p_descripcion where clavegarantia = p_clave::bpchar;
  perform exigefila(found, 'el tipo de garantia', rtrim(p_clave));
end;
$$;

create or replace function spdtipo_garantia(p_clave text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0209');
  delete from tipo_garantia where clavegarantia = p_clave::bpchar;
  perform exigefila(found, 'el tipo de garantia', rtrim(p_clave));
end;
$$;

-- Loan states.
create or replace function spsestados_credito(p_clave text)
returns table (claveestadocredito char(3), descripcionedocredito varchar)
language sql stable as $$
  select e.claveestadocredito, e.descripcionedocredito
  from estados_credito e
  where p_clave = '  ' or e.claveestadocredito = p_clave::bpchar
  order by e.claveestadocredito;
$$;

create or replace function spiestados_credito(p_clave text, p_descripcion text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0210');
  perform exigeclave(p_clave);
  insert into estados_credito (claveestadocredito, descripcionedocredito) values (p_clave, p_descripcion);
exception when unique_violation then
  perform yaexiste('el estado de credito', rtrim(p_clave));
end;
$$;

create or replace function spuestados_credito(p_clave text, p_descripcion text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0210');
  update estados_credito set descripcionedocredito = p_descripcion
  where claveestadocredito = p_clave::bpchar;
  perform exigefila(found, 'el estado de credito', rtrim(p_clave));
end;
$$;

create or replace function spdestados_credito(p_clave text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0210');
  delete from estados_credito where claveestadocredito = p_clave::bpchar;
  perform exigefila(found, 'el estado de credito', rtrim(p_clave));
end;
$$;

-- Loan purposes. The programs call the insert spiFinalidades, which the
-- server folds to this name.
create or replace function spsfinalidades(p_clave text)
returns table (clavefinalidad char(3), descripcionfinalidad varchar)
language sql stable as $$
  select f.clavefinalidad, f.descripcionfinalidad
  from finalidades f
  where p_clave = '  ' or f.clavefinalidad = p_clave::bpchar
  order by f.clavefinalidad;
$$;

create or replace function spiFinalidades(p_clave text, p_descripcion text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0211');
  perform exigeclave(p_clave);
  insert into finalidades (clavefinalidad, descripcionfinalidad) values (p_clave, p_descripcion);
exception when unique_violation then
  perform yaexiste('la finalidad', rtrim(p_clave));
end;
$$;

create or replace function spufinalidades(p_clave text, p_descripcion text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0211');
  update finalidades set descripcionfinalidad = p_descripcion where clavefinalidad = p_clave::bpchar;
  perform exigefila(found, 'la finalidad', rtrim(p_clave));
end;
$$;

create or replace function spdfinalidades(p_clave text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0211');
  delete from finalidades where clavefinalidad = p_clave::bpchar;
  perform exigefila(found, 'la finalidad', rtrim(p_clave));
end;
$$;

-- Advisers. The insert's id argument is always 0: the server draws the number.
create or replace function spsasesor(p_id integer)
returns table (asesorid integer, nomasesor varchar)
language sql stable as $$
  select a.asesorid, a.nomasesor from asesor a
  where p_id = 0 or a.asesorid = p_id
  order by a.asesorid;
$$;

create or replace function spiasesor(p_id integer, p_nombre text) returns integer
language sql as $$
  select exigemodulo('0434');
  insert into asesor (nomasesor) values (p_nombre) returning asesorid;
$$;

create or replace function spuasesor(p_id integer, p_nombre text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0434');
  update asesor set nomasesor = p_nombre where asesorid = p_id;
  perform exigefila(found, 'el asesor', p_id::text);
end;
$$;

create or replace function spdasesor(p_id integer) returns void
language plpgsql as $$
begin
  perform exigemodulo('0434');
  delete from asesor where asesorid = p_id;
  perform exigefila(found, 'el asesor', p_id::text);
end;
$$;

-- Member withdrawal reasons.
create or replace function spsmotivobaja(p_id integer)
returns table (motivobajaid integer, descripcionmotivo varchar)
language sql stable as $$
  select m.motivobajaid, m.descripcionmotivo from motivobaja m
  where p_id = 0 or m.motivobajaid = p_id
  order by m.motivobajaid;
$$;

create or replace function spimotivobaja(p_descripcion text) returns integer
language sql as $$
  select exigemodulo('MOTIVOBAJA');
  insert into motivobaja (descripcionmotivo) values (p_descripcion) returning motivobajaid;
$$;

create or replace function spumotivobaja(p_id integer, p_descripcion text) returns void
language plpgsql as $$
begin
  perform exigemodulo('MOTIVOBAJA');
  update motivobaja set descripcionmotivo = p_descripcion where motivobajaid = p_id;
  perform exigefila(found, 'el motivo de baja', p_id::text);
end;
$$;

create or replace function spdmotivobaja(p_id integer) returns void
language plpgsql as $$
begin
  perform exigemodulo('MOTIVOBAJA');
  delete from motivobaja where motivobajaid = p_id;
  perform exigefila(found, 'el motivo de baja', p_id::text);
end;
$$;

-- Credit classifications.
create or replace function spsclasificacioncredito(p_id integer)
returns table (clasificacioncreditoid integer, descripcion varchar)
language sql stable as $$
  select c.clasificacioncreditoid, c.descripcion from clasificacioncredito c
  where p_id = 0 or c.clasificacioncreditoid = p_id
  order by c.clasificacioncreditoid;
$$;

create or replace function spiclasificacioncredito(p_descripcion text) returns integer
language sql as $$
  select exigemodulo('0208');
  insert into clasificacioncredito (descripcion) values (p_descripcion) returning clasificacioncreditoid;
$$;

create or replace function spuclasificacioncredito(p_id integer, p_descripcion text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0208');
  update clasificacioncredito set descripcion = p_descripcion where clasificacioncreditoid = p_id;
  perform exigefila(found, 'la clasificacion de credito', p_id::text);
end;
$$;

create or replace function spdclasificacioncredito(p_id integer) returns void
language plpgsql as $$
begin
  perform exigemodulo('0208');
  delete from clasificacioncredito where clasificacioncreditoid = p_id;
  perform exigefila(found, 'la clasificacion de credito', p_id::text);
end;
$$;

-- Occupations.
create or replace function spsocupacion(p_id integer)
returns table (ocupacionid integer, ocupacion varchar)
language sql stable as $$
  select o.ocupacionid, o.ocupacion from ocupacion o
  where p_id = 0 or o.ocupacionid = p_id
  order by o.ocupacionid;
$$;

create or replace function spiocupacion(p_ocupacion text) returns integer
language sql as $$
  select exigemodulo('0450');
  insert into ocupacion (ocupacion) values (p_ocupacion) returning ocupacionid;
$$;

create or replace function spuocupacion(p_id integer, p_ocupacion text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0450');
  update ocupacion set ocupacion = p_ocupacion where ocupacionid = p_id;
  perform exigefila(found, 'la ocupacion', p_id::text);
end;
$$;

create or replace function spdocupacion(p_id integer) returns void
language plpgsql as $$
begin
  perform exigemodulo('0450');
  delete from ocupacion where ocupacionid = p_id;
  perform exigefila(found, 'la ocupacion', p_id::text);
end;
$$;

-- Scoring concepts.
create or replace function spsconceptoscoring(p_id integer)
returns table (conceptoscoringid integer, conceptoscoring varchar)
language sql stable as $$
  select c.conceptoscoringid, c.conceptoscoring from conceptoscoring c
  where p_id = 0 or c.conceptoscoringid = p_id
  order by c.conceptoscoringid;
$$;

create or replace function spiconceptoscoring(p_concepto text) returns integer
language sql as $$
  select exigemodulo('0452');
  insert into conceptoscoring (conceptoscoring) values (p_concepto) returning conceptoscoringid;
$$;

create or replace function spuconceptoscoring(p_id integer, p_concepto text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0452');
  update conceptoscoring set conceptoscoring = p_concepto where conceptoscoringid = p_id;
  perform exigefila(found, 'el concepto de scoring', p_id::text);
end;
$$;

create or replace function spdconceptoscoring(p_id integer) returns void
language plpgsql as $$
begin
  perform exigemodulo('0452');
  delete from conceptoscoring where conceptoscoringid = p_id;
  perform exigefila(found, 'el concepto de scoring', p_id::text);
end;
$$;

-- Borrower types of the regulator's reports. The insert keeps a positive id
-- it is given (the regulator's number) and draws one otherwise; its name,
-- spitipiacreditador, is the one the programs have always called.
create or replace function spstipoacreditador(p_id integer)
returns table (tipoacreditadoid integer, descripciontipoacreditado varchar)
language sql stable as $$
  select t.tipoacreditadoid, t.descripciontipoacreditado from tipoacreditador t
  where p_id = 0 or t.tipoacreditadoid = p_id
  order by t.tipoacreditadoid;
$$;

create or replace function spitipiacreditador(p_id integer, p_descripcion text) returns integer
language plpgsql as $$
begin
  perform exigemodulo('0208');
  return insertanumerado('tipoacreditador', 'tipoacreditadoid', 'descripciontipoacreditado', p_id, p_descripcion);
exception when unique_violation then
  perform yaexiste('el tipo de acreditado', p_id::text);
end;
$$;

create or replace function sputipoacreditador(p_id integer, p_descripcion text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0208');
  update tipoacreditador set descripciontipoacreditado = p_descripcion where tipoacreditadoid = p_id;
  perform exigefila(found, 'el tipo de acreditado', p_id::text);
end;
$$;

create or replace function spdtipoacreditador(p_id integer) returns void
language plpgsql as $$
begin
  perform exigemodulo('0208');
  delete from tipoacreditador where tipoacreditadoid = p_id;
  perform exigefila(found, 'el tipo de acreditado', p_id::text);
end;
$$;
