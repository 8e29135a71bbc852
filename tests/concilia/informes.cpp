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
     " where not (c.numero > {pagare} and c.tipodeposito in (select desctipoinversion from tipoinversion))"},
    {"balanza_del_periodo", true,
     "select concat_ws(' ', sum(cargos_acum_ejer), sum(abonos_acum_ejer)) from balanza('', '', {ejercicio},"
     " {periodo}) where tipo_cta = 'A'",
     true},
};

namespace {

std::string reemplaza(std::string texto, const std::string& que, const std::string& con) {
  for (size_t p = texto.find(que); p != std::string::npos; p = texto.find(que, p + con.size()))
    texto.replace(p, que.size(), con);
  return texto;
}

std::string dosDigitos(int n) {
  char texto[8];
  std::snprintf(texto, sizeof texto, "%02d", n);
  return texto;
}

// A trial balance's month: the one before the day's.
Fecha mesDe(const Fecha& dia) { return Fecha{Fecha::de(dia.anio(), dia.mes(), 1).dias - 1}; }

}  // namespace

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

}  // namespace

void Historia::guarda(const std::vector<Sesion*>& sucursales, const Fecha& dia) {
  Dia d;
  const Fecha mes = mesDe(dia);
  d.marcas["fecha"] = dosDigitos(dia.dia()) + "/" + dosDigitos(dia.mes()) + "/" + std::to_string(dia.anio());
  d.marcas["ejercicio"] = std::to_string(mes.anio());
  d.marcas["periodo"] = std::to_string(mes.mes());
  for (Sesion* s : sucursales) {
    d.marcas[s->esquema + ":inversion"] = s->valor("select coalesce(max(inversionid), 0) from inversion");
    d.marcas[s->esquema + ":pagare"] =
        s->valor("select coalesce(max(referenciainversion), 0) from inversion");
    d.marcas[s->esquema + ":huella"] = huella(*s, d.marcas);
  }
  d.valores = lee(sucursales, d, true);
  guardadas[dia.iso()] = d;
}

std::vector<std::string> Historia::repite(const std::vector<Sesion*>& sucursales) {
  std::vector<std::string> distintos;
  for (const auto& [fecha, dia] : guardadas) {
    Dia vigente = dia;
    for (Sesion* s : sucursales)
      if (huella(*s, dia.marcas) != dia.marcas.at(s->esquema + ":huella"))
        for (const Informe& inf : kInformes)
          if (inf.contable) vigente.valores.erase(std::string(inf.nombre) + " " + s->esquema);
    const std::map<std::string, std::string> ahora = lee(sucursales, vigente, false);
    for (const auto& [clave, antes] : vigente.valores)
      if (ahora.at(clave) != antes)
        distintos.push_back(clave + " al " + fecha + ": entonces " + antes + ", ahora " + ahora.at(clave));
  }
  return distintos;
}
