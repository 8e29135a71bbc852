-- The member reports. Keys and dates arrive as the dialogs send them
-- (blank-padded, dd/mm/yyyy); an empty bound does not limit, and an empty or
-- blank member type is every type.

-- A person's address on one line: street, numbers and neighbourhood.
create or replace function domiciliopersona(p_sujetoid bigint) returns text
language sql stable parallel safe as $$
  select coalesce((select btrim(concat_ws(' ', d.calle, d.numero_ext, nullif(d.numero_int, ''), d.colonia))
                   from domicilio d where d.sujetoid = p_sujetoid), '');
$$;

create or replace function ciudadpersona(p_sujetoid bigint) returns text
language sql stable as $$
  select coalesce((select c.nombreciudadmex::text from domicilio d join ciudadmex c on c.ciudadmexid = d.ciudadmexid
                   where d.sujetoid = p_sujetoid), '');
$$;

-- Whether a member type argument takes the member's type: blank takes all.
create or replace function tiposocioelegido(p_tipo text, p_tiposocioid text) returns boolean
language sql immutable parallel safe as $$ select btrim(coalesce(p_tipo, '')) = '' or p_tiposocioid = btrim(p_tipo); $$;

-- Whether a key lies in a range typed by the user, compared byte by byte as
-- the programs sort keys; an empty bound does not limit.
create or replace function claveenrango(p_clave text, p_desde text, p_hasta text) returns boolean
language sql immutable as $$
  select (btrim(coalesce(p_desde, '')) = '' or p_clave >= btrim(p_desde) collate "C")
     and (btrim(coalesce(p_hasta, '')) = '' or p_clave <= btrim(p_hasta) collate "C");
$$;

-- Amounts are printed by public.importetexto now; an install made before
-- kept a branch copy that would hide it.
do $$ begin execute format('drop function if exists %I.importetexto(numeric)', current_schema()); end $$;

-- The receipt lines that stand (estatusmovicaja 'A'): a line's debit is
-- money paid in (a deposit), its credit money paid out (a withdrawal).
-- Each member's balance and last movement in each movement type, counting
-- the lines up to the date.
create or replace function saldosalafecha(p_fecha date)
returns table (socioid bigint, tipomovimientoid char(2), saldo numeric, ultimo date)
language sql stable as $$
  select m.socioid, m.tipomovimientoid, sum(m.debe - m.haber), max(m.fecha)
  from movicaja m
  where m.estatusmovicaja = 'A' and m.fecha <= coalesce(p_fecha, 'infinity'::date)
  group by m.socioid, m.tipomovimientoid;
$$;

-- Each member's status at the end of a date, from its membership history:
-- 1 joined, 2 withdrawn, 3 re-admitted (the last move on or before the
-- date, in the order they happened), and the date it first joined. No row
-- for a member that had not joined by then.
create or replace function sociosalafecha(p_fecha date)
returns table (socioid bigint, estatus integer, alta date)
language sql stable parallel safe as $$
  select distinct on (h.socioid) h.socioid, case h.movimiento when 'A' then 1 when 'B' then 2 else 3 end,
         min(h.fecha) over (partition by h.socioid)
  from historialsocio h
  where h.fecha <= p_fecha
  order by h.socioid, h.fecha desc, h.historialsocioid desc;
$$;

-- The class a movement falls in: "IN" term investments (a line of an
-- investment, or a type an investment type moves through), "AA" savings (a
-- type that keeps a balance), "DV" every other cash movement (loan
-- payments, charges, disbursements). The three together are all the cash
-- a member moved.
create or replace function clasemovimiento(p_tipo char(2), p_inversionid bigint) returns text
language sql stable as $$
  select case when p_inversionid is not null
                   or exists (select 1 from tipoinversion i where i.tipomovimientoid = p_tipo) then 'IN'
              when exists (select 1 from tipomovimiento t where t.tipomovimientoid = p_tipo and t.aplicasaldo = 'S')
                then 'AA'
              else 'DV' end;
$$;

-- Each member's join and withdrawal dates standing at the end of a date:
-- the last join or re-admission by then, and the withdrawal when it is the
-- last move by then (a member re-admitted since shows none).
create or replace function fechassocioalafecha(p_fecha date) returns table (socioid bigint, alta date, baja date)
language sql stable parallel safe as $$
  select distinct on (h.socioid) h.socioid,
         max(h.fecha) filter (where h.movimiento <> 'B') over (partition by h.socioid),
         case when h.movimiento = 'B' then h.fecha end
  from historialsocio h
  where h.fecha <= p_fecha
  order by h.socioid, h.fecha desc, h.historialsocioid desc;
$$;

-- The member consultation: one text, laid out in lines, of the member's
-- data, balances by movement type and loans with a balance as of the date
-- (today when none is given): each loan in the portfolio on the date with
-- its balance and the type it had then (posicionprestamos); the join and
-- withdrawal dates standing on the date, from the membership history. No
-- row for a key that names no member.
create or replace function consultasocio(p_clave text, p_fecha text) returns table (consulta text)
language sql stable as $$
  with s as (
    select so.socioid, so.clavesocioint, so.sujetoid,
           coalesce(t.descritiposocio, so.tiposocioid)::text as tipo,
           nombrepersona(j.sujetoid) as nombre, j.rfc, j.curp,
           coalesce(textoafecha(p_fecha), current_date) as fecha
    from socio so join sujeto j on j.sujetoid = so.sujetoid
    left join tiposocio t on t.tiposocioid = so.tiposocioid
    where so.clavesocioint = btrim(p_clave)
  )
  select concat_ws(E'\n',
           'Socio: ' || s.clavesocioint || '  ' || s.nombre,
           'Tipo: ' || s.tipo || '   Estatus: '
             || coalesce((select estatussociotexto(x.estatus) from sociosalafecha(s.fecha) x
                           where x.socioid = s.socioid), ''),
           'RFC: ' || s.rfc || '   CURP: ' || s.curp,
           'Alta: ' || coalesce(to_char(h.alta, 'DD/MM/YYYY'), '') || '   Baja: '
             || coalesce(to_char(h.baja, 'DD/MM/YYYY'), ''),
           'Domicilio: ' || domiciliopersona(s.sujetoid) || ' ' || ciudadpersona(s.sujetoid),
           '',
           'Saldos al ' || to_char(s.fecha, 'DD/MM/YYYY') || ':',
           coalesce((select string_agg(format('  %-2s %-30s %15s', m.tipomovimientoid, t.desctipomovimiento,
                                              importetexto(m.saldo)), E'\n' order by m.tipomovimientoid)
                     from saldosalafecha(s.fecha) m join tipomovimiento t on t.tipomovimientoid = m.tipomovimientoid
                     where m.socioid = s.socioid and t.aplicasaldo = 'S'), '  Sin saldos'),
           '',
           'Prestamos con saldo:',
           coalesce((select string_agg(format('  %-18s %-30s %15s', x.referenciaprestamo, x.tipoprestamoid,
                                              importetexto(x.saldo)), E'\n' order by x.referenciaprestamo)
                     from posicionprestamos(s.fecha) x
                     where x.socioid = s.socioid and x.saldo > 0), '  Sin prestamos'),
           '')
  from s
  left join lateral (select * from fechassocioalafecha(s.fecha) h where h.socioid = s.socioid) h on true;
$$;

-- Persons whose given name and surnames hold the texts given (accents and
-- case aside; an empty text takes every name), with the keys of their
-- members; the fourth text is not used.
create or replace function personasbuscadas(p_nombre text, p_paterno text, p_materno text)
returns table (sujetoid bigint, nombre text, rfc text, curp text, claves text)
language sql stable as $$
  select j.sujetoid, nombrepersona(j.sujetoid), j.rfc::text, j.curp::text,
         coalesce((select string_agg(so.clavesocioint, ',' order by so.clavesocioint) from socio so
                   where so.sujetoid = j.sujetoid), '')
  from sujeto j
  where textobusqueda(j.nombre) like '%' || textobusqueda(btrim(p_nombre)) || '%'
    and textobusqueda(j.paterno) like '%' || textobusqueda(btrim(p_paterno)) || '%'
    and textobusqueda(j.materno) like '%' || textobusqueda(btrim(p_materno)) || '%';
$$;

create or replace function listapersonas(p_filas text[]) returns text
language sql immutable as $$
  select concat_ws(E'\n', format('%-8s %-60s %-16s %-21s %s', 'Id', 'Nombre', 'RFC', 'CURP', 'Socio'),
                   repeat('-', 133), array_to_string(p_filas, E'\n'), format('Personas: %s', cardinality(p_filas)), '');
$$;

create or replace function renglonpersona(p_sujetoid bigint, p_nombre text, p_rfc text, p_curp text, p_claves text)
returns text
language sql immutable as $$ select format('%-8s %-60s %-16s %-21s %s', p_sujetoid, left(p_nombre, 60), p_rfc, p_curp, p_claves); $$;

create or replace function spssujeto(p_nombre text, p_paterno text, p_materno text, p_otro text)
returns table (listado text)
language sql stable as $$
  select listapersonas(array(select renglonpersona(p.sujetoid, p.nombre, p.rfc, p.curp, p.claves)
                             from personasbuscadas(p_nombre, p_paterno, p_materno) p
                             order by p.nombre, p.sujetoid));
$$;

-- The same listing over every branch, each person under its branch's name.
create or replace function spssujetoc(p_nombre text, p_paterno text, p_materno text, p_otro text)
returns table (listado text)
language plpgsql stable as $$
declare
  sucursal record;
  anterior text;
  filas text[] := '{}';
begin
  for sucursal in select * from esquemasconsolidados('sujeto') loop
    anterior := leeensucursal(sucursal.esquema);
    filas := filas || array(select rpad(left(sucursal.nombre, 12), 13)
                                   || renglonpersona(p.sujetoid, p.nombre, p.rfc, p.curp, p.claves)
                            from personasbuscadas(p_nombre, p_paterno, p_materno) p
                            order by p.nombre, p.sujetoid);
    perform set_config('search_path', anterior, true);
  end loop;
  listado := listapersonas(filas);
  return next;
end;
$$;

-- The member catalogue: members who joined up to the date, of one type or
-- all: key, name, address, neighbourhood, city, dates of joining and
-- withdrawal, and status, on that date, and type.
create or replace function spcatalogosocio(p_fecha text, p_tipo text)
returns table (clavesocio text, nombre text, domicilio text, colonia text, ciudad text, fechaalta text,
               fechabaja text, tiposocio text, estatus text)
language sql stable as $$
  select so.clavesocioint::text, nombrepersona(j.sujetoid), domiciliopersona(j.sujetoid),
         coalesce((select d.colonia::text from domicilio d where d.sujetoid = j.sujetoid), ''),
         ciudadpersona(j.sujetoid), to_char(h.alta, 'YYYY-MM-DD'),
         coalesce(to_char(h.baja, 'YYYY-MM-DD'), ''), so.tiposocioid::text, x.estatus::text
  from socio so join sujeto j on j.sujetoid = so.sujetoid
  join sociosalafecha(coalesce(textoafecha(p_fecha), 'infinity'::date)) x on x.socioid = so.socioid
  join fechassocioalafecha(coalesce(textoafecha(p_fecha), 'infinity'::date)) h on h.socioid = so.socioid
  where tiposocioelegido(p_tipo, so.tiposocioid)
  order by so.tiposocioid, so.clavesocioint collate "C";
$$;

-- Share capital: each member's balance, at the date, in the movement type
-- that holds the shares (table partesocial); it is covered when it reaches
-- the amount required there. With p_cubierta 1 only members whose share is
-- covered are listed; with 0 every member of the type.
create or replace function spsocioxtipo(p_tipo text, p_cubierta integer, p_fecha text)
returns table (clavesocio text, nombre text, tiposocio text, descripcion text, estatus integer, fechaalta text,
               rfc text, partesocial numeric, cubierta text)
language sql stable as $$
  with f as (select coalesce(textoafecha(p_fecha), current_date) as fecha),
  socios as (
    select so.clavesocioint::text as clave, nombrepersona(j.sujetoid) as nombre,
           so.tiposocioid::text as tipo, coalesce(t.descritiposocio, '')::text as descripcion, x.estatus,
           to_char(so.fechaalta, 'YYYY-MM-DD') as alta, j.rfc::text as rfc,
           coalesce((select m.saldo from saldosalafecha(f.fecha) m join partesocial p
                       on p.tipomovimientoid = m.tipomovimientoid where m.socioid = so.socioid), 0) as parte,
           (select p.monto from partesocial p) as requerida
    from socio so join sujeto j on j.sujetoid = so.sujetoid
    left join tiposocio t on t.tiposocioid = so.tiposocioid
    cross join f
    join lateral sociosalafecha(f.fecha) x on x.socioid = so.socioid
    where tiposocioelegido(p_tipo, so.tiposocioid)
  )
  select s.clave, s.nombre, s.tipo, s.descripcion, s.estatus, s.alta, s.rfc, s.parte,
         case when s.requerida is not null and s.parte >= s.requerida then 'S' else 'N' end
  from socios s
  where p_cubierta = 0 or (s.requerida is not null and s.parte >= s.requerida)
  order by s.clave collate "C";
$$;

-- Address labels of the members in a key range: id, key, name, street,
-- postal code, city; then a closing row (no id) with the number of labels.
create or replace function imprimeetiquetas(p_desde text, p_hasta text)
returns table (socioid bigint, clavesocio text, nombre text, domicilio text, codpostal text, ciudad text)
language sql stable as $$
  with etiquetas as (
    select so.socioid, so.clavesocioint::text as clave, nombrepersona(j.sujetoid) as nombre,
           domiciliopersona(j.sujetoid) as domicilio,
           coalesce((select d.codpostal::text from domicilio d where d.sujetoid = j.sujetoid), '') as codpostal,
           ciudadpersona(j.sujetoid) as ciudad
    from socio so join sujeto j on j.sujetoid = so.sujetoid
    where claveenrango(so.clavesocioint, p_desde, p_hasta)
  )
  select socioid, clave, nombre, domicilio, codpostal, ciudad
  from (select 0 as orden, e.* from etiquetas e
        union all
        select 1, null, '', 'Etiquetas: ' || count(*), '', '', '' from etiquetas) filas
  order by orden, clave collate "C";
$$;

-- Members who joined (A), withdrew (B) or rejoined (R) between two dates,
-- of one type or all: one row per move of the membership history, so a
-- member who joined, withdrew and rejoined shows each. A withdrawal carries
-- the join it ended.
create or replace function altasbajas(p_desde text, p_hasta text, p_tipo text)
returns table (clavesocio text, nombre text, fechaalta text, fechabaja text, tipo text)
language sql stable as $$
  with limites as (select coalesce(textoafecha(p_desde), '-infinity'::date) as desde,
                          coalesce(textoafecha(p_hasta), 'infinity'::date) as hasta),
  movimientos as (
    select h.socioid, h.fecha, h.movimiento,
           max(h.fecha) filter (where h.movimiento <> 'B')
             over (partition by h.socioid order by h.fecha, h.historialsocioid) as ingreso
    from historialsocio h
  )
  select so.clavesocioint::text, nombrepersona(j.sujetoid), coalesce(to_char(m.ingreso, 'YYYY-MM-DD'), ''),
         case m.movimiento when 'B' then to_char(m.fecha, 'YYYY-MM-DD') else '' end, m.movimiento::text
  from movimientos m cross join limites l
  join socio so on so.socioid = m.socioid
  join sujeto j on j.sujetoid = so.sujetoid
  where tiposocioelegido(p_tipo, so.tiposocioid) and m.fecha between l.desde and l.hasta;
$$;

-- Active members at the date (today when none): joined or rejoined and not
-- withdrawn on that date, and without a loan that has an instalment past due and
-- unpaid on that date (posicionprestamos: as the loan stood that day).
create or replace function spsocioactivo(p_fecha text)
returns table (clavesocio text, nombre text, domicilio text)
language sql stable as $$
  with f as (select coalesce(textoafecha(p_fecha), current_date) as fecha),
  morosos as (select distinct p.socioid
                from f cross join lateral posicionprestamos(f.fecha) x
                join prestamos p on p.prestamoid = x.prestamoid
               where x.saldo > 0 and x.diasatraso > 0)
  select so.clavesocioint::text, nombrepersona(j.sujetoid), domiciliopersona(j.sujetoid)
  from socio so join sujeto j on j.sujetoid = so.sujetoid cross join f
  join lateral sociosalafecha(f.fecha) x on x.socioid = so.socioid
  where x.estatus in (1, 3)
    and so.socioid not in (select m.socioid from morosos m)
  order by so.clavesocioint collate "C";
$$;

-- Cancelled receipts: a receipt (series and folio) is cancelled when none
-- of its lines stands any more (estatusmovicaja other than 'A'). One row per
-- receipt dated between the two dates, of one series or all: folio, series,
-- the number of its first voucher, the movement type of its first line, the
-- member, the date and that voucher's concept.
create or replace function rptfolioscancelados(p_desde text, p_hasta text, p_serie text)
returns table (referencia bigint, serie text, poliza bigint, tipomovimiento text, clavesocio text, fecha text,
               concepto text)
language sql stable as $$
  with recibos as (
    select m.seriecaja, m.referenciacaja, min(m.movicajaid) as primera
    from movicaja m
    where (btrim(coalesce(p_serie, '')) = '' or m.seriecaja = btrim(p_serie))
      and m.fecha between coalesce(textoafecha(p_desde), '-infinity'::date)
                      and coalesce(textoafecha(p_hasta), 'infinity'::date)
    group by m.seriecaja, m.referenciacaja
    having bool_and(m.estatusmovicaja <> 'A')
  )
  select r.referenciacaja, r.seriecaja::text, p.numero_poliza, m.tipomovimientoid::text, so.clavesocioint::text,
         to_char(m.fecha, 'YYYY-MM-DD'), p.concepto_poliza::text
  from recibos r
  join movicaja m on m.movicajaid = r.primera
  join polizas p on p.polizaid = m.polizaid
  join socio so on so.socioid = m.socioid
  order by r.seriecaja, r.referenciacaja;
$$;

-- A member's statement: every standing receipt line between the two dates,
-- in the receipts' order, with the same columns; the concept names the
-- movement type and the amount paid in or out.
create or replace function rptestadodecuenta(p_desde text, p_hasta text, p_clave text)
returns table (referencia bigint, clave text, poliza bigint, tipomovimiento text, clavesocio text, fecha text,
               concepto text)
language sql stable as $$
  select m.referenciacaja, so.clavesocioint::text, p.numero_poliza, m.tipomovimientoid::text, so.clavesocioint::text,
         to_char(m.fecha, 'YYYY-MM-DD'),
         coalesce(t.desctipomovimiento, '') || case when m.debe > 0 then ' Deposito ' || importetexto(m.debe)
                                                    else ' Retiro ' || importetexto(m.haber) end
  from movicaja m
  join socio so on so.socioid = m.socioid
  join polizas p on p.polizaid = m.polizaid
  left join tipomovimiento t on t.tipomovimientoid = m.tipomovimientoid
  where so.clavesocioint = btrim(p_clave) and m.estatusmovicaja = 'A'
    and m.fecha between coalesce(textoafecha(p_desde), '-infinity'::date)
                    and coalesce(textoafecha(p_hasta), 'infinity'::date)
  order by m.fecha, m.seriecaja, m.referenciacaja, m.movicajaid;
$$;
