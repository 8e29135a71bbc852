-- Printing receipts again, and moving a receipt into another series.

-- The receipts of a series from one folio to the other (either order), as
-- one document: each receipt's text in folio order, a form feed between
-- them. Folios of the run that do not exist are skipped; no row when none
-- does.
create or replace function spfolio(p_desde bigint, p_hasta bigint, p_serie text, p_saldos integer)
returns table (texto text)
language sql stable as $$
  select string_agg(t.texto, E'\f' order by f.referenciacaja)
    from (select distinct m.referenciacaja from movicaja m
           where m.seriecaja = p_serie
             and m.referenciacaja between least(p_desde, p_hasta) and greatest(p_desde, p_hasta)) f
    cross join lateral spfolio(f.referenciacaja, p_serie, p_saldos) t
  having count(*) > 0;
$$;

-- Rule: a receipt was paid with a cheque when a bank movement was posted
-- with one of the receipt's vouchers; answers that movement, 0 when none.
create or replace function spfolioconcheque(p_folio bigint, p_serie text) returns table (movibancoid bigint)
language sql stable as $$
  select coalesce((select min(b.movibancoid) from movibanco b
                    where b.polizaid in (select m.polizaid from movicaja m
                                          where m.seriecaja = p_serie and m.referenciacaja = p_folio)), 0);
$$;

-- What keeps a receipt in its series (reasignar's rule); the caller holds
-- its lines' locks. A session the branch knows no till of (the installer)
-- is not held to one.
create or replace function exigereciboreasignable(p_serie text, p_folio bigint, p_cajero parametros) returns void
language plpgsql stable as $$
begin
  if exists (select 1 from foliogrupal f where f.seriecaja = p_serie and f.folio = p_folio) then
    raise exception 'El folio %-% es de un pago grupal: se queda en la serie de su grupo', p_serie, p_folio;
  end if;
  if exists (select 1 from movicaja m where m.seriecaja = p_serie and m.referenciacaja = p_folio
                                        and m.fecha <> current_date) then
    raise exception 'El folio %-% no es de hoy: solo el dia en que se cobro pasa a otra serie', p_serie, p_folio;
  end if;
  if p_cajero.usuarioid is not null
     and exists (select 1 from movicaja m join movipolizas v on v.referencia_pol = m.polizaid
                                                            and v.nummovimiento = m.movipolizaid
                  where m.seriecaja = p_serie and m.referenciacaja = p_folio
                    and rtrim(v.cuentaid) <> rtrim(p_cajero.cuentacaja)) then
    raise exception 'El folio %-% es de otra caja: no pasa a la serie %', p_serie, p_folio, p_cajero.serieuser;
  end if;
end;
$$;

-- Moves a standing receipt of a series and day into the caller's series
-- (the teller's own, where this branch knows the teller) under that
-- series' next folio, drawn from its counter under its row's lock, so two
-- reassignments at once get distinct folios. Its tally and what it kept of
-- its loans move with it; its vouchers keep their numbers. Answers the new
-- folio.
-- Rule: a reprinted receipt keeps its group, till and day: a group folio
-- stays where its group payment names it (its cancellation finds its lines
-- there), and only a receipt of today whose cash went into the caller's
-- own cash account moves, so each till's cut still matches its account.
drop function if exists reasignar(text, bigint, text, text);
create or replace function reasignar(p_serie text, p_folio bigint, p_fecha text)
returns table (folio bigint)
language plpgsql as $$
#variable_conflict use_column
declare
  u parametros;
  serienueva text;
  nuevo bigint;
begin
  perform exigemodulo('REIMPRE');
  u := parametrosdelcajero();
  serienueva := u.serieuser;
  if btrim(coalesce(serienueva, '')) = '' then
    raise exception 'El usuario % no tiene serie ni cuenta de caja asignadas', session_user;
  end if;
  if p_serie = serienueva then
    raise exception 'El folio %-% ya es de la serie %', p_serie, p_folio, serienueva;
  end if;
  perform 1 from movicaja m
   where m.seriecaja = p_serie and m.referenciacaja = p_folio and m.fecha = textoafecha(p_fecha)
     for update;
  if not found then
    raise exception 'No se encontro el folio especificado !!!';
  end if;
  if exists (select 1 from movicaja m where m.seriecaja = p_serie and m.referenciacaja = p_folio
                                        and m.estatusmovicaja <> 'A') then
    raise exception 'El folio %-% esta cancelado', p_serie, p_folio;
  end if;
  perform exigereciboreasignable(p_serie, p_folio, u);
  nuevo := siguientefoliocaja(serienueva);
  update movicaja set seriecaja = serienueva, referenciacaja = nuevo
   where seriecaja = p_serie and referenciacaja = p_folio;
  update sabana set seriecaja = serienueva, referenciacaja = nuevo
   where seriecaja = p_serie and referenciacaja = p_folio and foliogrupal = 0;
  update prestamorecibo set seriecaja = serienueva, referenciacaja = nuevo
   where polizaid = (select min(m.polizaid) from movicaja m
                      where m.seriecaja = serienueva and m.referenciacaja = nuevo)
     and seriecaja = p_serie and referenciacaja = p_folio;
  return query select nuevo;
end;
$$;
