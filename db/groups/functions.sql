-- Lending groups: all of them (0) or one, in identifier order.
create or replace function spsgrupo(p_grupoid integer)
returns table (grupoid integer, grupo varchar)
language sql stable as $$
  select g.grupoid, g.grupo from grupo g
  where p_grupoid = 0 or g.grupoid = p_grupoid
  order by g.grupoid;
$$;

-- A group's name is required and kept whole.
create or replace function spigrupo(p_grupo text) returns integer
language plpgsql as $$
declare
  id integer;
begin
  perform exigemodulo('0449');
  perform exigetexto(p_grupo, 25, 'El nombre del grupo');
  insert into grupo (grupo) values (p_grupo) returning grupoid into id;
  return id;
end;
$$;

create or replace function spugrupo(p_grupoid integer, p_grupo text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0449');
  perform exigetexto(p_grupo, 25, 'El nombre del grupo');
  update grupo set grupo = p_grupo where grupoid = p_grupoid;
  perform exigefila(found, 'el grupo', p_grupoid::text);
end;
$$;

create or replace function spdgrupo(p_grupoid integer) returns void
language plpgsql as $$
begin
  perform exigemodulo('0449');
  delete from grupo where grupoid = p_grupoid;
  perform exigefila(found, 'el grupo', p_grupoid::text);
end;
$$;

-- Roles a member can hold in a group: all of them (0) or one.
create or replace function spscargogrupo(p_cargogrupoid bigint)
returns table (cargogrupoid integer, descripcion varchar, actividades text)
language sql stable as $$
  select c.cargogrupoid, c.descripcion, c.actividades from cargogrupo c
  where p_cargogrupoid = 0 or c.cargogrupoid = p_cargogrupoid
  order by c.cargogrupoid;
$$;

-- The members of a group with their role, numbered from 1 in the order they
-- joined.
create or replace function spsintegrantesgrupo(p_grupoid integer)
returns table (num bigint, clavesocioint varchar, nombre text, cargo varchar, socioid bigint,
               cargoid integer, fecha date, estatus integer)
language sql stable as $$
  select row_number() over (order by i.integrantesgrupoid), s.clavesocioint,
         btrim(concat_ws(' ', btrim(p.nombre), btrim(p.paterno), btrim(p.materno))), c.descripcion,
         i.socioid, i.cargoid, i.fecha, i.estatus
  from integrantesgrupo i
  join socio s on s.socioid = i.socioid
  join sujeto p on p.sujetoid = s.sujetoid
  join cargogrupo c on c.cargogrupoid = i.cargoid
  where i.grupoid = p_grupoid
  order by i.integrantesgrupoid;
$$;

create or replace function spiintegrantegrupo(p_grupoid integer, p_socioid bigint, p_cargoid integer)
returns integer
language plpgsql as $$
declare
  id integer;
begin
  perform exigemodulo('0449');
  perform exigefila(exists (select 1 from grupo where grupoid = p_grupoid), 'el grupo', p_grupoid::text);
  if not exists (select 1 from socio where socioid = p_socioid) then
    raise exception 'No se especifico la clave del socio';
  end if;
  perform exigefila(exists (select 1 from cargogrupo where cargogrupoid = p_cargoid), 'el cargo',
                    p_cargoid::text);
  insert into integrantesgrupo (socioid, grupoid, cargoid) values (p_socioid, p_grupoid, p_cargoid)
  returning integrantesgrupoid into id;
  return id;
exception when unique_violation then
  raise exception 'El socio % ya es integrante del grupo',
    (select rtrim(clavesocioint) from socio where socioid = p_socioid);
end;
$$;

create or replace function spdintegrantegrupo(p_grupoid integer, p_clavesocioint text) returns void
language plpgsql as $$
begin
  perform exigemodulo('0449');
  delete from integrantesgrupo i using socio s
  where i.grupoid = p_grupoid and s.socioid = i.socioid and s.clavesocioint = p_clavesocioint;
  perform exigefila(found, 'el integrante', p_clavesocioint);
end;
$$;

-- The group contracts whose group name holds the filter (as plain text, in
-- any case), by group name and contract number: the group, its name twice
-- (the groups keep no longer name), its member count, the day it was formed
-- and the contract number. A group with no contract yet is listed once with
-- contract 0, so its first contract can be registered for it.
create or replace function spsgruposcajaf(p_filtro text)
returns table (grupoid integer, grupo varchar, nombrelargo varchar, integrantes bigint,
               fechacreacion date, contratogrupo integer)
language sql stable as $$
  select g.grupoid, g.grupo, g.grupo,
         (select count(*) from integrantesgrupo i where i.grupoid = g.grupoid), g.fechacreacion,
         coalesce(c.contratogrupo, 0)
  from grupo g
  left join contratogrupo c on c.grupoid = g.grupoid
  where strpos(upper(g.grupo), upper(coalesce(p_filtro, ''))) > 0
  order by g.grupo, c.contratogrupo;
$$;

-- Registers a group contract. The number the program sends (0) and its
-- credit state (empty) are ignored: the number is the next of the counter,
-- drawn under its row lock so concurrent officers never share one and a
-- rolled-back contract leaves no gap; the state is 'VIG' (Vigente), the one
-- a newly granted loan takes; the balance starts at the group amount.
-- The contract is recorded as the session's user.
drop function if exists spicontratogrupo(integer, integer, integer, text, integer, integer, integer, integer, text, text,
                                         numeric, numeric, text, text);
create or replace function spicontratogrupo(
  p_grupoid integer, p_contratogrupo integer, p_no_integrantes integer, p_tipoprestamoid text,
  p_no_de_amor integer, p_dias_de_cobro integer, p_meses_de_cobro integer, p_dia_mes_cobro integer,
  p_fecha text, p_fechavencimiento text, p_montogrupal numeric, p_saldogrupal numeric,
  p_claveestadocredito text) returns integer
language plpgsql as $$
declare
  fecha date := textoafecha(p_fecha);
  vence date := textoafecha(p_fechavencimiento);
  numero integer;
  id integer;
begin
  perform exigemodulo('0602');
  perform exigefila(exists (select 1 from grupo where grupoid = p_grupoid), 'el grupo', p_grupoid::text);
  perform exigefila(exists (select 1 from tipoprestamo where tipoprestamoid = p_tipoprestamoid::bpchar),
                    'el tipo de prestamo', coalesce(rtrim(p_tipoprestamoid), ''));
  if coalesce(p_no_de_amor, 0) <= 0 then
    raise exception 'El numero de amortizaciones debe ser mayor a cero';
  end if;
  perform exigeamortizaciones(p_no_de_amor);
  if coalesce(p_no_integrantes, -1) < 0 or coalesce(p_dias_de_cobro, -1) < 0
     or coalesce(p_meses_de_cobro, -1) < 0 or coalesce(p_dia_mes_cobro, -1) not between 0 and 31 then
    raise exception 'Los datos de cobro del contrato son invalidos';
  end if;
  if fecha is null or vence is null then
    raise exception 'Especifique la fecha del contrato y su vencimiento';
  end if;
  if vence < fecha then
    raise exception 'La fecha de vencimiento no puede ser anterior a la del contrato';
  end if;
  perform exigemonto(p_montogrupal, 'El monto grupal no puede ser negativo');
  if p_montogrupal = 0 then
    raise exception 'Especifique el monto grupal';
  end if;
  perform exigetope(p_montogrupal, 'El monto grupal');
  update contadorcontratogrupo set ultimo = ultimo + 1 where unico returning ultimo into numero;
  insert into contratogrupo (grupoid, contratogrupo, no_integrantes, tipoprestamoid, no_de_amor,
                             dias_de_cobro, meses_de_cobro, dia_mes_cobro, fecha, fechavencimiento,
                             montogrupal, saldogrupal, claveestadocredito, usuarioid)
  values (p_grupoid, numero, p_no_integrantes, p_tipoprestamoid, p_no_de_amor, p_dias_de_cobro,
          p_meses_de_cobro, p_dia_mes_cobro, fecha, vence, round(p_montogrupal, 2),
          round(p_montogrupal, 2), 'VIG', session_user)
  returning contratogrupoid into id;
  return id;
end;
$$;

-- The members of a contract's group, with the amount of their loan under
-- that contract (0.00 for a member who has none yet).
create or replace function spscontratogrupo(p_contratogrupo integer)
returns table (num bigint, clavesocioint varchar, nombre text, montoprestamo numeric, socioid bigint)
language sql stable as $$
  select i.num, i.clavesocioint, i.nombre,
         coalesce((select sum(p.montoprestamo) from prestamos p
                   where p.contratogrupoid = c.contratogrupoid and p.socioid = i.socioid), 0.00)::numeric(14,2),
         i.socioid
  from contratogrupo c
  cross join lateral spsintegrantesgrupo(c.grupoid) i
  where c.contratogrupo = p_contratogrupo
  order by i.num;
$$;
\ir pagogrupal.sql
\ir cotizapagogrupal.sql
