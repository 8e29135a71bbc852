#include "informes.h"

#include <cstdio>

// Each report's totals per branch; a report of loans reads the loans of
// the date the window asks for. The trial balance is the period's own
// debits and credits on postable accounts: the opening balance of its year
// moves, rightly, when the year before closes.
const std::vector<Informe> kInformes = {
    // The loan reports read each loan as its payment history stood at the
    // date, yet stay off while a loan or a payment entered later but dated
    // earlier (a grant date or a teller's calculation date in the past)
    // moves a past date's totals: seed 7 holds, seed 11 does not.
    {"cartera_por_tipo", false,
     "select concat_ws(' ', count(*), sum(cartera), sum(r0), sum(r1_7), sum(r8_30), sum(r31_60), sum(r61_89),"
     " sum(r90_120), sum(r121_180), sum(r180)) from spscarteraxtipo('{fecha}')"},
    {"reserva_por_tipo", false,
     "select concat_ws(' ', count(*), sum(cartera), sum(r0), sum(r1_7), sum(r8_30), sum(r31_60), sum(r61_89),"
     " sum(r90_120), sum(r121_180), sum(r180)) from spsreservaxtipo('{fecha}')"},
    {"prestamos_con_saldo", false, "select prestamos from prestamosconsaldo('{fecha}')"},
    {"prestamos_por_tipo", false,
     "select concat_ws(' ', count(*), sum(monto), sum(saldo)) from spsprestamoxtipo('{fecha}', 0)"
     " where essubtotal = 0"},
    {"resumen_de_creditos", false,
     "select concat_ws(' ', count(*), sum(capvigente), sum(capvencido), sum(interesvigente),"
     " sum(interesvencido), sum(diasmora)) from spsresumenprestamos('{fecha}', '')"},
    {"saldos_al_corte", false,
     "select concat_ws(' ', count(*), sum(saldo), sum(diasatraso), sum(capitalvencido), sum(interes),"
     " sum(moratorio), sum(iva), count(*) filter (where diasatraso > 0))"
     " from spssaldofechacorte('', '', '{fecha}', 0)"},
    {"interes_devengado_por_tipo", false,
     "select concat_ws(' ', vencido, vigente) from srptintdevxtipo('{fecha}')"
     " where descripcion = 'Totales ........'"},
    {"inversiones_al_dia", true,
     "select concat_ws(' ', count(*), sum(deposito), sum(interes), sum(diasvencimiento))"
     " from inversionesxtipo('{fecha}') where inversionid <= {inversion}"},
    {"resumen_de_captacion", true,
     "select concat_ws(' ', count(*), sum(monto), sum(interesmes), sum(interesdevengado), sum(saldocierre),"
     " sum(saldopromedio)) from captaciontotal('{fecha}', '') c"
     " where not (c.numero > {pagare} and c.tipodeposito in (select desctipoinversion from tipoinversion))",
     false, true},
    {"balanza_del_periodo", true,
     "select concat_ws(' ', sum(cargos_acum_ejer), sum(abonos_acum_ejer)) from balanza('', '', {ejercicio},"
     " {periodo}) where tipo_cta = 'A'",
     true},
};

// {dia} is the report's date as a date; {conhistoria} the loans whose
// instalments' paid capital is that of their payment rows.
const std::vector<Cuadre> kCuadres = {
    // Every loan granted by the date whose amount less the capital paid by
    // then is above zero, whatever it owes: the portfolio lists it.
    {"cartera_contra_pagos",
     "select (select prestamos from prestamosconsaldo('{fecha}')) || ' '"
     " || (select cartera::numeric(14,2) from spscarteraxtipo('{fecha}') where finalidad = 'TOTALES')",
     "select count(*) || ' ' || coalesce(sum(x.saldo), 0)::numeric(14,2)"
     " from (select p.montoprestamo - coalesce(sum(q.capitalpagoprestamo), 0) as saldo from prestamos p"
     "         left join pagoprestamo q on q.prestamoid = p.prestamoid and q.fechapago <= {dia}"
     "        where p.fecha_otorga <= {dia} group by p.prestamoid) x"
     " where x.saldo > 0"},
    // An investment is held from its opening until a movement pays its
    // capital out.
    {"inversiones_contra_movimientos",
     "select count(*) || ' ' || coalesce(sum(deposito), 0)::numeric(14,2) from inversionesxtipo('{fecha}')",
     "select count(*) || ' ' || coalesce(sum(i.depositoinversion), 0)::numeric(14,2) from inversion i"
     " where i.fechainversion <= {dia} and i.depositoinversion > 0"
     "   and not exists (select 1 from movinversion m where m.inversionid = i.inversionid and m.estatus = 'A'"
     "                      and m.retiro > 0 and m.capital > 0 and m.fecha <= {dia})"},
    // The capital overdue on the day is the capital of the instalments due
    // that the loans' own payments left unpaid in them. Only loans whose
    // instalments hold no capital paid beyond their payment rows (the demo's
    // loans start part paid, with no history).
    {"capital_vencido_contra_cuotas",
     "select coalesce(sum(c.capitalvencido), 0)::numeric(14,2)"
     " from spssaldofechacorte('', '', '{fecha}', 0) c where c.prestamoid in ({conhistoria})",
     "select coalesce(sum(a.importeamortizacion - a.abonopagado), 0)::numeric(14,2) from amortizaciones a"
     " where a.fechadepago <= {dia} and a.prestamoid in ({conhistoria})",
     true},
};

namespace {

const char* const kConHistoria =
    "select p.prestamoid from prestamos p"
    " where (select coalesce(sum(a.abonopagado), 0) from amortizaciones a where a.prestamoid = p.prestamoid)"
    "     = (select coalesce(sum(q.capitalpagoprestamo), 0) from pagoprestamo q"
    "         where q.prestamoid = p.prestamoid)";

// A trial balance's month: the one before the day's.
Fecha mesDe(const Fecha& dia) { return Fecha{Fecha::de(dia.anio(), dia.mes(), 1).dias - 1}; }

}  // namespace

std::string reemplaza(std::string texto, const std::string& que, const std::string& con) {
  for (size_t p = texto.find(que); p != std::string::npos; p = texto.find(que, p + con.size()))
    texto.replace(p, que.size(), con);
  return texto;
}

std::string fechaDeVentana(const Fecha& dia) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", dia.dia(), dia.mes(), dia.anio());
  return texto;
}

std::map<std::string, std::string> Historia::lee(const std::vector<Sesion*>& sucursales, const Dia& dia,
                                                 bool todas) {
  std::map<std::string, std::string> valores;
  for (const Informe& inf : kInformes)
    for (Sesion* s : sucursales) {
      if (!inf.revisado) continue;
      const std::string clave = std::string(inf.nombre) + " " + s->esquema;
      if (!todas && !dia.valores.count(clave)) continue;
      std::string consulta = inf.consulta;
      for (const auto& [marca, valor] : dia.marcas)
        if (marca.rfind(s->esquema + ":", 0) == 0 || marca.find(':') == std::string::npos)
          consulta = reemplaza(consulta, "{" + marca.substr(marca.find(':') + 1) + "}", valor);
      try {
        valores[clave] = s->valor(consulta);
      } catch (const Rechazo& r) {
        valores[clave] = std::string("rechazado: ") + r.what();
      }
    }
  return valores;
}

namespace {

// The vouchers of a trial balance's month, and how many are cancelled: a
// month whose vouchers are what they were has the same trial balance.
std::string huella(Sesion& s, const std::map<std::string, std::string>& marcas) {
  return s.valor(
      "select count(*) || ' ' || count(*) filter (where cancelada) || ' ' || coalesce(max(polizaid), 0)"
      " from polizas where ejercicio = " +
      marcas.at("ejercicio") + " and periodo = " + marcas.at("periodo"));
}

// The savings accruals dated up to the day (dd/mm/yyyy): a day whose
// accruals are what they were has the same savings.
std::string devengosDeAhorro(Sesion& s, const std::string& fecha) {
  return s.valor(
      "select count(*) || ' ' || coalesce(max(polizaid), 0) from devengo"
      " where tipo = 'A' and hasta <= to_date(" +
      s.literal(fecha) + ", 'DD/MM/YYYY')");
}

}  // namespace

void Historia::guarda(const std::vector<Sesion*>& sucursales, const Fecha& dia) {
  Dia d;
  const Fecha mes = mesDe(dia);
  d.marcas["fecha"] = fechaDeVentana(dia);
  d.marcas["ejercicio"] = std::to_string(mes.anio());
  d.marcas["periodo"] = std::to_string(mes.mes());
  for (Sesion* s : sucursales) {
    d.marcas[s->esquema + ":inversion"] = s->valor("select coalesce(max(inversionid), 0) from inversion");
    d.marcas[s->esquema + ":pagare"] =
        s->valor("select coalesce(max(referenciainversion), 0) from inversion");
    d.marcas[s->esquema + ":huella"] = huella(*s, d.marcas);
    d.marcas[s->esquema + ":ahorro"] = devengosDeAhorro(*s, d.marcas.at("fecha"));
  }
  d.valores = lee(sucursales, d, true);
  guardadas[dia.iso()] = d;
  cuadra(sucursales, dia.iso(), d.marcas.at("fecha"), true);
}

void Historia::cuadra(const std::vector<Sesion*>& sucursales, const std::string& dia,
                      const std::string& fecha, bool delDia) {
  for (const Cuadre& c : kCuadres) {
    if (c.delDia != delDia) continue;
    for (Sesion* s : sucursales) {
      const auto lectura = [&](const char* consulta) {
        const std::string sql =
            reemplaza(reemplaza(reemplaza(consulta, "{conhistoria}", kConHistoria), "{fecha}", fecha),
                      "{dia}", "date '" + dia + "'");
        try {
          return s->valor(sql);
        } catch (const Rechazo& r) {
          return std::string("rechazado: ") + r.what();
        }
      };
      const std::string informe = lectura(c.informe), libros = lectura(c.libros);
      if (informe != libros)
        descuadres.push_back(std::string(c.nombre) + " " + s->esquema + " al " + dia + ": el informe " +
                             informe + ", los libros " + libros);
    }
  }
}

std::vector<std::string> Historia::repite(const std::vector<Sesion*>& sucursales) {
  for (const auto& [fecha, dia] : guardadas) cuadra(sucursales, fecha, dia.marcas.at("fecha"), false);
  std::vector<std::string> distintos = descuadres;
  for (const auto& [fecha, dia] : guardadas) {
    Dia vigente = dia;
    for (Sesion* s : sucursales) {
      const bool contable = huella(*s, dia.marcas) != dia.marcas.at(s->esquema + ":huella"),
                 deAhorro =
                     devengosDeAhorro(*s, dia.marcas.at("fecha")) != dia.marcas.at(s->esquema + ":ahorro");
      for (const Informe& inf : kInformes)
        if ((inf.contable && contable) || (inf.deAhorro && deAhorro))
          vigente.valores.erase(std::string(inf.nombre) + " " + s->esquema);
    }
    const std::map<std::string, std::string> ahora = lee(sucursales, vigente, false);
    for (const auto& [clave, antes] : vigente.valores)
      if (ahora.at(clave) != antes)
        distintos.push_back(clave + " al " + fecha + ": entonces " + antes + ", ahora " + ahora.at(clave));
  }
  return distintos;
}
