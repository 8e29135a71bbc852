-- The term investment reports: those held at a date (all, or grouped by
-- type by the caller's order), of the login branch or of every branch, and
-- those opened or matured in a range.

-- The date a report is run at: required, and malformed text is refused by
-- the shared conversion.
create or replace function fechadereporte(p_fecha text) returns date
language plpgsql immutable as $$
declare
  fecha constant date := textoafecha(p_fecha);
begin
  if fecha is null then
    raise exception 'No ha especificado la fecha del reporte';
  end if;
  return fecha;
end;
$$;

-- An investment held at a date as the reports read it; the first form
-- adds the type's liability account.
do $$
begin
  if to_regtype('filainversion') is null then
    create type filainversion as (
      clavesocioint text, nombresocio text, inversionid bigint, fechainversion date, fechavencimiento date,
      tasainteresnormalinversion numeric, plazo integer, deposito numeric, diasvencimiento integer,
      fechapagoanterior date, interes numeric, tipoinversionid text, cuentapasivo text);
  end if;
  if to_regtype('filainversionfecha') is null then
    create type filainversionfecha as (
      clavesocioint text, nombresocio text, inversionid bigint, fechainversion date, fechavencimiento date,
      tasainteresnormalinversion numeric, plazo integer, deposito numeric, diasvencimiento integer,
      fechapagoanterior date, interes numeric, tipoinversionid text);
  end if;
end;
$$;

-- The investments of a branch held at a date: whose deposit posted on or
-- before it (a standing movement that paid capital in; the opening date
-- typed in is not the money) and whose capital was not paid out on or
-- before it by a payout movement (a matured investment not yet paid out is
-- still owed). Rules: term = days from opening to maturity; days to
-- maturity = days from the date to maturity, 0 once matured; interest to
-- the date = capital x rate x days from the deposit to the date (never
-- past maturity) / 36000, rounded half-up to cents.
-- By member key (byte order), then investment.
create or replace function inversionesesquema(p_esquema text, p_fecha date)
returns setof filainversion
language plpgsql stable as $$
begin
  return query execute format($q$
    select s.clavesocioint::text, btrim(concat_ws(' ', j.nombre, j.paterno, j.materno))::text, i.inversionid,
           i.fechainversion, i.fechavencimiento, i.tasainteresnormalinversion,
           i.fechavencimiento - i.fechainversion, i.depositoinversion, greatest(i.fechavencimiento - $1, 0),
           i.fechapagoanterior,
           round(interesdias(i.depositoinversion, i.tasainteresnormalinversion,
                             greatest(least($1, i.fechavencimiento) - d.fecha, 0)), 2),
           i.tipoinversionid::text, t.cuentapasivo::text
      from %1$I.inversion i
      join %1$I.socio s on s.socioid = i.socioid
      join %1$I.sujeto j on j.sujetoid = s.sujetoid
      join %1$I.tipoinversion t on t.tipoinversionid = i.tipoinversionid
      join lateral (select min(m.fecha) as fecha from %1$I.movinversion m
                     where m.inversionid = i.inversionid and m.deposito > 0 and m.capital > 0 and m.estatus = 'A') d
        on d.fecha <= $1
     where i.depositoinversion > 0
       and not exists (select 1 from %1$I.movinversion m
                        where m.inversionid = i.inversionid and m.retiro > 0 and m.capital > 0 and m.estatus = 'A'
                          and m.fecha <= $1)
     order by s.clavesocioint collate "C", i.inversionid$q$, p_esquema)
  using p_fecha;
end;
$$;

create or replace function inversionesxtipo(p_fecha text)
returns setof filainversion
language sql stable as $$
  select * from inversionesesquema(esquemaactual(), fechadereporte(p_fecha));
$$;

-- Every branch of the directory in its order, each branch's rows in theirs.
create or replace function inversionesxtipoc(p_fecha text)
returns setof filainversion
language sql stable as $$
  select i.clavesocioint, i.nombresocio, i.inversionid, i.fechainversion, i.fechavencimiento,
         i.tasainteresnormalinversion, i.plazo, i.deposito, i.diasvencimiento, i.fechapagoanterior, i.interes,
         i.tipoinversionid, i.cuentapasivo
    from unnest(esquemassucursales()) with ordinality e(esquema, orden)
    cross join lateral inversionesesquema(e.esquema, fechadereporte(p_fecha)) with ordinality i
   order by e.orden, i.ordinality;
$$;

-- The same rows without the liability account.
create or replace function inversionesxfecha(p_fecha text)
returns setof filainversionfecha
language sql stable as $$
  select clavesocioint, nombresocio, inversionid, fechainversion, fechavencimiento, tasainteresnormalinversion,
         plazo, deposito, diasvencimiento, fechapagoanterior, interes, tipoinversionid
    from inversionesxtipo(p_fecha);
$$;

create or replace function inversionesxfechac(p_fecha text)
returns setof filainversionfecha
language sql stable as $$
  select clavesocioint, nombresocio, inversionid, fechainversion, fechavencimiento, tasainteresnormalinversion,
         plazo, deposito, diasvencimiento, fechapagoanterior, interes, tipoinversionid
    from inversionesxtipoc(p_fecha);
$$;

-- The investments of a range of member keys (byte order; an empty key does
-- not limit) opened (p_tipo 0) or maturing (1; also -1, nothing chosen)
-- between two dates inclusive (an empty date does not limit), by that date,
-- member and investment. An investment opens the day its deposit posted
-- (its first standing movement that paid capital in; the opening date
-- typed in is not the money), so one never paid in, or paid in after the
-- range, is not listed, and its term runs from that day. Rules, over the
-- whole term: interest = capital x rate x term days / 36000; ISR = capital
-- x the company's annual withholding rate x term days / 36500, never above
-- the interest, 0 while the company does not withhold; each rounded
-- half-up to cents.
create or replace function spsinversiontipo(p_sociodesde text, p_sociohasta text, p_desde text, p_hasta text,
                                            p_tipo integer)
returns table (clavesocioint text, inversionid bigint, nombresocio text, fechainversion date,
               fechavencimiento date, deposito numeric, tasa numeric, interes numeric, isr numeric,
               tipoinversionid text)
language plpgsql stable as $$
#variable_conflict use_column
declare
  desde constant date := coalesce(textoafecha(p_desde), '-infinity'::date);
  hasta constant date := coalesce(textoafecha(p_hasta), 'infinity'::date);
  retencion constant numeric := retencionisr();
begin
  if p_tipo is null or p_tipo not between -1 and 1 then
    raise exception 'El tipo de reporte de inversiones debe ser Realizadas o Vencidas';
  end if;
  return query
    with elegidas as (
      select s.clavesocioint::text as clave, i.inversionid as id,
             btrim(concat_ws(' ', j.nombre, j.paterno, j.materno))::text as nombre, d.fecha as abre,
             i.fechavencimiento as vence, i.depositoinversion as capital, i.tasainteresnormalinversion as tasa,
             greatest(i.fechavencimiento - d.fecha, 0) as dias, i.tipoinversionid::text as tipo,
             case when p_tipo = 0 then d.fecha else i.fechavencimiento end as fecha
        from inversion i
        join socio s on s.socioid = i.socioid
        join sujeto j on j.sujetoid = s.sujetoid
        join lateral (select min(m.fecha) as fecha from movinversion m
                       where m.inversionid = i.inversionid and m.deposito > 0 and m.capital > 0 and m.estatus = 'A') d
          on d.fecha <= hasta
       where (btrim(coalesce(p_sociodesde, '')) = '' or s.clavesocioint >= btrim(p_sociodesde) collate "C")
         and (btrim(coalesce(p_sociohasta, '')) = '' or s.clavesocioint <= btrim(p_sociohasta) collate "C")
    )
    select e.clave, e.id, e.nombre, e.abre, e.vence, e.capital, e.tasa, round(interesdias(e.capital, e.tasa, e.dias), 2),
           round(isrdias(e.capital, retencion, e.dias, interesdias(e.capital, e.tasa, e.dias)), 2), e.tipo
      from elegidas e
     where e.fecha between desde and hasta
     order by e.fecha, e.clave collate "C", e.id;
end;
$$;
