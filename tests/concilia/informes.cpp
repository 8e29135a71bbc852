/*
 * Defines the queries that reduce a dated report to one row of totals, the helpers that fill in
 * their marks and dates, and the final replay of the days a run kept. The queries are only held
 * here, not run. The replay goes through informesContraOraculo, which makes its own queries but
 * shares the two text helpers.
 */
#include "informes.h"

#include <cstdio>

#include "informes_oraculo.h"

// Each report's totals per branch; a report of loans reads the loans of
// the date the window asks for. The trial balance is the period's own
// debits and credits on postable accounts: the opening balance of its year
// moves, rightly, when the year before closes.
const std::vector<Informe> kInformes = {
    {"cartera_por_tipo",
     "select concat_ws(' ', count(*), sum(cartera), sum(r0), sum(r1_7), sum(r8_30), sum(r31_60), sum(r61_89),"
     " sum(r90_120), sum(r121_180), sum(r180)) from spscarteraxtipo('{fecha}')"},
    {"reserva_por_tipo",
     "select concat_ws(' ', count(*), sum(cartera), sum(r0), sum(r1_7), sum(r8_30), sum(r31_60), sum(r61_89),"
     " sum(r90_120), sum(r121_180), sum(r180)) from spsreservaxtipo('{fecha}')"},
    {"prestamos_con_saldo", "select prestamos from prestamosconsaldo('{fecha}')"},
    {"prestamos_por_tipo",
     "select concat_ws(' ', count(*), sum(monto), sum(saldo)) from spsprestamoxtipo('{fecha}', 0)"
     " where essubtotal = 0"},
    {"resumen_de_creditos",
     "select concat_ws(' ', count(*), sum(capvigente), sum(capvencido), sum(interesvigente),"
     " sum(interesvencido), sum(diasmora)) from spsresumenprestamos('{fecha}', '')"},
    {"saldos_al_corte",
     "select concat_ws(' ', count(*), sum(saldo), sum(diasatraso), sum(capitalvencido), sum(interes),"
     " sum(moratorio), sum(iva), count(*) filter (where diasatraso > 0))"
     " from spssaldofechacorte('', '', '{fecha}', 0)"},
    {"interes_devengado_por_tipo",
     "select concat_ws(' ', vencido, vigente) from srptintdevxtipo('{fecha}')"
     " where descripcion = 'Totales ........'"},
    {"inversiones_al_dia",
     "select concat_ws(' ', count(*), sum(deposito), sum(interes), sum(diasvencimiento))"
     " from inversionesxtipo('{fecha}') where inversionid <= {inversion}"},
    {"resumen_de_captacion",
     "select concat_ws(' ', count(*), sum(monto), sum(interesmes), sum(interesdevengado), sum(saldocierre),"
     " sum(saldopromedio)) from captaciontotal('{fecha}', '') c"
     " where not (c.numero > {pagare} and c.tipodeposito in (select desctipoinversion from tipoinversion))"},
    {"balanza_del_periodo",
     "select concat_ws(' ', sum(cargos_acum_ejer), sum(abonos_acum_ejer)) from balanza('', '', {ejercicio},"
     " {periodo}) where tipo_cta = 'A'"},
};

std::string reemplaza(std::string texto, const std::string& que, const std::string& con) {
  // The search resumes after the inserted text, so a con that contains que is not replaced again
  // and the loop ends. que must not be empty, since an empty text is found at every position.
  for (size_t p = texto.find(que); p != std::string::npos; p = texto.find(que, p + con.size()))
    texto.replace(p, que.size(), con);
  return texto;
}

std::string fechaDeVentana(const Fecha& dia) {
  // Ten characters and the terminator fit with room to spare; 5 March 2024 gives 05/03/2024.
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", dia.dia(), dia.mes(), dia.anio());
  return texto;
}

std::vector<std::string> Historia::repite(const std::vector<Sesion*>& sucursales) const {
  std::vector<std::string> rotos;
  // Each branch gets the whole list in one call, because the oracle starts a day's movements right
  // after the day before it in the list. The days must therefore have been kept in date order.
  for (Sesion* s : sucursales)
    for (const std::string& r : informesContraOraculo(*s, dias)) rotos.push_back(r);
  return rotos;
}
