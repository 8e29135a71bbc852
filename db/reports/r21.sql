-- The regulatory capital requirement by risks (R21 A 2111) at a date, of
-- the login branch or (p_consolidado 'S') of every branch added up. Rules:
-- the balances are the postable accounts' closing balances of the date's
-- period, on their natural side, as the accumulated trial balance gives
-- them, each signed toward its rubro's side (debit for assets and
-- expenses, credit for the rest): a contra account, as the loan-loss
-- reserve or the accumulated depreciation among the assets, subtracts.
-- Assets weighted by credit risk = each asset (rubro 0) times its
-- credit weight (ponderacionriesgo, 100% without one); weighted by market
-- risk = each account with a market weight times it. The requirement is 8%
-- of each weighted sum. Net capital = capital (rubro 2) plus the year's
-- income (rubro 3) less its expenses (rubro 4). Rows: the total
-- requirement with the capitalization index (net capital / weighted
-- assets x 100, 0 without weighted assets) as its indicator, then its
-- parts, the weighted assets, the net capital and the surplus (a shortfall
-- negative), every amount rounded to cents.
create or replace function r21(p_fecha text, p_consolidado text)
returns table (concepto text, monto numeric, indicador numeric)
language plpgsql stable as $$
declare
  fecha constant date := fechaindicada(p_fecha, 'fecha');
  credito numeric;
  mercado numeric;
  capital numeric;
begin
  if coalesce(p_consolidado, '') not in ('S', 'N') then
    raise exception 'Consolidado debe ser S o N';
  end if;
  select coalesce(sum(s.saldo * coalesce(c.porcentaje, 100) / 100) filter (where s.identificacion = '0'), 0),
         coalesce(sum(s.saldo * m.porcentaje / 100), 0),
         coalesce(sum(case s.identificacion when '2' then s.saldo when '3' then s.saldo
                                            when '4' then -s.saldo else 0 end), 0)
    into credito, mercado, capital
    from (select b.cuentaid, b.identificacion,
                 saldofinalbalanza(b) * case when b.naturaleza = case when b.identificacion in ('0', '4') then 'D'
                                                                      else 'A' end
                                             then 1 else -1 end as saldo
            from balanzareporte(p_consolidado = 'S', '', '', extract(year from fecha)::integer, 1,
                                extract(month from fecha)::integer) b
           where b.tipo_cta = 'A') s
    left join lateral (select w.porcentaje from ponderacionriesgo w
                        where w.riesgo = 'C' and left(s.cuentaid::text, length(w.prefijo)) = w.prefijo
                        order by length(w.prefijo) desc limit 1) c on true
    left join lateral (select w.porcentaje from ponderacionriesgo w
                        where w.riesgo = 'M' and left(s.cuentaid::text, length(w.prefijo)) = w.prefijo
                        order by length(w.prefijo) desc limit 1) m on true;
  return query values
    ('Requerimiento de capital por riesgos totales', round((credito + mercado) * 0.08, 2),
     case when credito + mercado = 0 then 0 else round(capital / (credito + mercado) * 100, 4) end),
    ('Requerimiento de capital por riesgo de credito', round(credito * 0.08, 2), null::numeric),
    ('Requerimiento de capital por riesgo de mercado', round(mercado * 0.08, 2), null),
    ('Activos ponderados sujetos a riesgo de credito', round(credito, 2), null),
    ('Activos ponderados sujetos a riesgo de mercado', round(mercado, 2), null),
    ('Capital neto', round(capital, 2), null),
    ('Sobrante (faltante) de capital', round(capital - (credito + mercado) * 0.08, 2), null);
end;
$$;
