#include "informes_oraculo.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "informes.h"
#include "oraculo_posiciones.h"

namespace {

// A report's figures by key (a loan's reference, a type, an account), as
// text: the report's and the oracle's are written alike and compared.
using Cifras = std::map<std::string, std::string>;

std::string junta(std::initializer_list<std::string> partes) {
  std::string texto;
  for (const std::string& p : partes) texto += (texto.empty() ? "" : " ") + p;
  return texto;
}

// Each amount the way SQL's numeric(14,2) prints it.
const char* const kPesos = "::numeric(14,2)";

// A report of a branch on a day against the oracle, one line per key that
// differs.
struct Comparacion {
  Sesion& s;
  std::string dia;
  std::vector<std::string>& rotos;

  void compara(const std::string& informe, const Cifras& delInforme, const Cifras& delOraculo,
               const char* quien = "el informe") {
    std::set<std::string> claves;
    for (const auto& [k, v] : delInforme) claves.insert(k);
    for (const auto& [k, v] : delOraculo) claves.insert(k);
    for (const std::string& k : claves) {
      const auto a = delInforme.find(k), b = delOraculo.find(k);
      const std::string x = a == delInforme.end() ? "(no esta)" : a->second,
                        y = b == delOraculo.end() ? "(no esta)" : b->second;
      if (x != y)
        rotos.push_back(informe + " " + s.esquema + " al " + dia + ", " + k + ": " + quien + " " + x +
                        ", el oraculo " + y);
    }
  }

  // The report's rows: column 0 the key, column 1 the figures.
  Cifras lee(const std::string& consulta) {
    Cifras c;
    for (const Fila& f : s.filas(consulta)) c[f.at(0)] = f.at(1);
    return c;
  }
};

// What a report is run on: a branch's comparison on a day, the day as
// the windows send it, the positions of that day.
struct Dia {
  Comparacion& c;
  const Fecha& fecha;
  std::string ventana;
  const std::vector<Posicion>& cartera;
};

std::string nueve(const std::array<Centavos, 9>& a) {
  std::string texto;
  for (Centavos x : a) texto += (texto.empty() ? "" : " ") + pesos(x);
  return texto;
}

// The portfolio and the reserve by credit type (the type's description)
// and in all, each in all and by range of days overdue; and the number of
// credits with a balance: the loans and the other credits the ledger's
// portfolio accounts hold.
void carteraYReserva(Dia& d, const std::map<std::string, std::string>& descripcion,
                     const std::vector<Posicion>& otras) {
  std::map<std::string, std::array<Centavos, 9>> saldo, reserva;
  std::vector<Posicion> creditos = d.cartera;
  creditos.insert(creditos.end(), otras.begin(), otras.end());
  for (const Posicion& p : creditos) {
    const int r = rangoDeReserva(p.debe.dias);
    for (const std::string& k : {descripcion.at(p.tipo), std::string("TOTALES")}) {
      saldo[k][0] += p.saldo, saldo[k][1 + r] += p.saldo;
      reserva[k][0] += p.reserva, reserva[k][1 + r] += p.reserva;
    }
  }
  const std::string columnas =
      "concat_ws(' ', {s}cartera{p}, {s}r0{p}, {s}r1_7{p}, {s}r8_30{p}, {s}r31_60{p}, {s}r61_89{p},"
      " {s}r90_120{p}, {s}r121_180{p}, {s}r180{p})";
  const std::string sumas = reemplaza(reemplaza(columnas, "{s}", "sum("), "{p}", std::string(")") + kPesos),
                    totales = reemplaza(reemplaza(columnas, "{s}", ""), "{p}", kPesos);
  for (const auto& [funcion, esperado] :
       {std::pair<std::string, const std::map<std::string, std::array<Centavos, 9>>*>{"spscarteraxtipo",
                                                                                      &saldo},
        {"spsreservaxtipo", &reserva}}) {
    Cifras oraculo{{"TOTALES", nueve({})}};
    for (const auto& [k, a] : *esperado) oraculo[k] = nueve(a);
    const std::string de = " from " + funcion + "('" + d.ventana + "')";
    Cifras informe = d.c.lee("select tipo, " + sumas + de + " where finalidad <> 'TOTALES' group by 1");
    informe.merge(d.c.lee("select finalidad, " + totales + de + " where finalidad = 'TOTALES'"));
    d.c.compara(funcion, informe, oraculo);
  }
  d.c.compara("prestamosconsaldo",
              d.c.lee("select 'prestamos', prestamos::text from prestamosconsaldo('" + d.ventana + "')"),
              {{"prestamos", std::to_string(creditos.size())}});
}

// The loans by type, the credit summary and the balances at cut-off, loan
// by loan, each through the function its window calls; the VAT of the
// balances at cut-off is each instalment's, on what its payments left of
// its interest and of its arrears; the last row of the loans by type and
// of the balances at cut-off the sums of amount and balance.
void prestamoPorPrestamo(Dia& d) {
  Cifras lista, resumen, saldos;
  std::map<std::string, std::array<Centavos, 2>> tipos;  // amount, balance
  std::array<Centavos, 2> todos{};
  for (const Posicion& p : d.cartera) {
    const Adeudo& a = p.debe;
    lista[p.referencia] = junta({p.tipo, pesos(p.monto), pesos(p.saldo)});
    tipos[p.tipo][0] += p.monto, tipos[p.tipo][1] += p.saldo;
    todos[0] += p.monto, todos[1] += p.saldo;
    resumen[p.referencia] = junta({pesos(p.saldo - a.capital), pesos(a.capital),
                                   pesos(std::max(p.devengado - a.interes, Centavos{0})), pesos(a.interes),
                                   std::to_string(a.dias)});
    saldos[p.referencia] =
        junta({pesos(p.saldo), std::to_string(a.dias), pesos(a.capital), pesos(a.interes), pesos(a.moratorio),
               pesos(a.iva), std::to_string(a.cuotas), pesos(a.capital + a.interes + a.moratorio + a.iva)});
  }
  saldos["Totales"] = junta({pesos(todos[0]), pesos(todos[1])});
  for (const auto& [tipo, t] : tipos) lista["subtotal " + tipo] = junta({pesos(t[0]), pesos(t[1])});
  lista["total"] = junta({pesos(todos[0]), pesos(todos[1])});
  const std::string f = "'" + d.ventana + "'";
  d.c.compara(
      "reporteprestamosxtipo",
      d.c.lee(
          "select case essubtotal when 0 then referenciaprestamo when 1 then 'subtotal ' || tipoprestamoid"
          " else 'total' end, concat_ws(' ', case essubtotal when 0 then tipoprestamoid end,"
          " monto::numeric(14,2), saldo::numeric(14,2)) from reporteprestamosxtipo(" +
          f + ", 1, '')"),
      lista);
  d.c.compara(
      "spsresumenprestamos",
      d.c.lee("select referencia, concat_ws(' ', capvigente::numeric(14,2), capvencido::numeric(14,2),"
              " interesvigente::numeric(14,2), interesvencido::numeric(14,2), diasmora)"
              " from spsresumenprestamos(" +
              f + ", '')"),
      resumen);
  d.c.compara(
      "reportesaldofechacorte",
      d.c.lee("select case when total then 'Totales' else referenciaprestamo end, case when total"
              " then concat_ws(' ', monto::numeric(14,2), saldo::numeric(14,2)) else concat_ws(' ',"
              " saldo::numeric(14,2), diasatraso, capitalvencido::numeric(14,2), interes::numeric(14,2),"
              " moratorio::numeric(14,2), iva::numeric(14,2), amortvencidas::integer,"
              " totalpago::numeric(14,2)) end from reportesaldofechacorte('', '', " +
              f + ", 0, false)"),
      saldos);
}

// The interest accrued by type, past-due and current.
void devengado(Dia& d) {
  std::map<std::string, std::array<Centavos, 2>> porTipo;
  for (const Posicion& p : d.cartera) porTipo[p.tipo][p.vencido ? 0 : 1] += p.devengado;
  Cifras oraculo;
  for (const auto& [tipo, a] : porTipo)
    if (a[0] || a[1]) oraculo[tipo] = junta({pesos(a[0]), pesos(a[1])});
  d.c.compara("srptintdevxtipo",
              d.c.lee("select tipo, concat_ws(' ', vencido::numeric(14,2), vigente::numeric(14,2))"
                      " from srptintdevxtipo('" +
                      d.ventana + "') where tipo <> '' and (vencido, vigente) <> (0, 0)"),
              oraculo);
}

// What was collected since the day before, loan by loan under the type it
// had on each payment's day.
void recuperacion(Dia& d, const CarteraOraculo& cartera, const Fecha& desde) {
  Cifras oraculo;
  for (const auto& [prestamoYTipo, k] : cartera.cobrado(desde, d.fecha))
    oraculo[prestamoYTipo.substr(0, prestamoYTipo.find_last_not_of(' ') + 1)] =
        junta({pesos(k.capital), pesos(k.interes), pesos(k.moratorio), pesos(k.iva)});
  d.c.compara(
      "sprecuperacion",
      d.c.lee("select referenciaprestamo || ' ' || tipoprestamoid, concat_ws(' ', capital::numeric(14,2),"
              " interes::numeric(14,2), moratorio::numeric(14,2), iva::numeric(14,2)) from sprecuperacion('" +
              fechaDeVentana(desde) + "', '" + d.ventana +
              "', '', '') where referenciaprestamo <> 'TOTALES'"),
      oraculo);
}

// The ledger's portfolio accounts on the day (standing vouchers dated up
// to it): the loans' balances and the other credits, by each type's account.
void mayor(Dia& d, const CarteraOraculo& cartera) {
  std::map<std::string, Centavos> enCuenta = cartera.otrosCreditos(d.fecha);
  for (const auto& [tipo, cuenta] : cartera.cuentas()) enCuenta[cuenta];
  for (const Posicion& p : d.cartera) enCuenta[cartera.cuentas().at(p.tipo)] += p.saldo;
  Cifras oraculo;
  for (const auto& [cuenta, saldo] : enCuenta) oraculo[cuenta] = pesos(saldo);
  d.c.compara(
      "cuentas de cartera",
      d.c.lee("select rtrim(k.cuenta), coalesce(sum(l.debe - l.haber), 0)" + std::string(kPesos) +
              " from (select distinct rtrim(cuentaactivo) as cuenta from tipoprestamo) k"
              " left join (movipolizas l join polizas z on z.polizaid = l.referencia_pol and not z.cancelada"
              "              and z.fecha <= date '" +
              d.fecha.iso() +
              "' and z.polizaid not in (select polizaid from consolidacion))"
              " on rtrim(l.cuentaid) = k.cuenta group by 1"),
      oraculo, "el mayor");
}

// The investments held, and those opened or maturing since the day before
// as the listing dates them.
void inversiones(Comparacion& c, const Fecha& dia, const Fecha& desde) {
  const std::string f = "'" + fechaDeVentana(dia) + "'";
  Cifras porInversion, captacion;
  for (const Inversion& i : inversionesAl(c.s, dia)) {
    porInversion[i.id] = junta({pesos(i.capital), pesos(i.interes), std::to_string(i.diasPorVencer)});
    const Centavos debe = std::max(i.interes - i.pagado, Centavos{0});
    captacion[i.pagare] =
        junta({pesos(i.capital), pesos(i.interesDelMes), pesos(debe), pesos(i.capital + debe)});
  }
  for (const char* funcion : {"inversionesxtipo", "inversionesxfecha"})
    c.compara(funcion,
              c.lee("select inversionid, concat_ws(' ', deposito::numeric(14,2), interes::numeric(14,2), "
                    "diasvencimiento)"
                    " from " +
                    std::string(funcion) + "(" + f + ")"),
              porInversion);
  c.compara("resumencaptacion",
            c.lee("select numero, concat_ws(' ', monto::numeric(14,2), interesmes::numeric(14,2),"
                  " interesdevengado::numeric(14,2), saldocierre::numeric(14,2))"
                  " from resumencaptacion(" +
                  f + ", '')"),
            captacion);
  for (const auto& [tipo, realizadas] : {std::pair<int, bool>{0, true}, {1, false}}) {
    Cifras entre;
    for (const auto& [id, capital] : inversionesEntre(c.s, desde, dia, realizadas))
      entre[id] = pesos(capital);
    c.compara(realizadas ? "spsinversiontipo realizadas" : "spsinversiontipo vencidas",
              c.lee("select inversionid, deposito::numeric(14,2) from spsinversiontipo('', '', '" +
                    fechaDeVentana(desde) + "', " + f + ", " + std::to_string(tipo) + ")"),
              entre);
  }
}

// The savings the deposit-taking summary lists besides the investments:
// every member's savings on the day, in all.
void ahorros(Comparacion& c, const Fecha& dia) {
  Centavos total = 0;
  for (const auto& [socioTipo, saldo] : ahorrosAl(c.s, dia)) total += saldo;
  c.compara("captaciontotal",
            c.lee("select 'ahorros', coalesce(sum(monto), 0)" + std::string(kPesos) +
                  " from captaciontotal('" + fechaDeVentana(dia) +
                  "', '')"
                  " where tipodeposito not in (select desctipoinversion from tipoinversion)"),
            {{"ahorros", pesos(total)}});
}

std::string deIso(const std::string& iso) {
  return iso.empty() ? "" : iso.substr(8, 2) + "/" + iso.substr(5, 2) + "/" + iso.substr(0, 4);
}

// The text of a member's consultation: its join and withdrawal, its savings
// by type and its loans with a balance, as "key: figures".
Cifras consulta(const std::string& texto) {
  Cifras c;
  std::string seccion;
  for (size_t p = 0, q; p < texto.size(); p = q + 1) {
    q = texto.find('\n', p);
    if (q == std::string::npos) q = texto.size();
    std::string linea = texto.substr(p, q - p);
    if (linea.rfind("Alta:", 0) == 0) c["alta y baja"] = linea;
    if (linea.rfind("Saldos al", 0) == 0 || linea.rfind("Prestamos con saldo:", 0) == 0)
      seccion = linea.substr(0, 6);
    if (linea.rfind("  ", 0) != 0 || linea.rfind("  Sin ", 0) == 0) continue;
    std::string sin;
    for (char ch : linea)
      if (ch != ',') sin += ch;
    const size_t fin = sin.find_last_not_of(' '), importe = sin.rfind(' ', fin);
    const std::string clave = sin.substr(2, sin.find(' ', 2) - 2);
    c[seccion + " " + clave] = sin.substr(importe + 1, fin - importe);
  }
  return c;
}

// The members: those active and without an instalment overdue, those who
// joined, withdrew or rejoined since the day before, and the consultation
// of each member with a loan in the portfolio or a withdrawal.
void socios(Comparacion& c, const Fecha& dia, const Fecha& desde, const std::vector<Posicion>& cartera) {
  const std::string f = "'" + fechaDeVentana(dia) + "'";
  std::map<std::string, std::string> clave;
  for (const Fila& x : c.s.filas("select socioid, clavesocioint from socio")) clave[x.at(0)] = x.at(1);
  const std::map<std::string, Estado> estados = sociosAl(c.s, dia);
  std::set<std::string> morosos, consultados;
  for (const Posicion& p : cartera) {
    if (p.debe.dias > 0) morosos.insert(p.socio);
    consultados.insert(p.socio);
  }
  Cifras activos;
  for (const auto& [socio, e] : estados) {
    if (e.activo && !morosos.count(socio)) activos[clave.at(socio)] = "activo";
    if (!e.baja.empty()) consultados.insert(socio);
  }
  c.compara("spsocioactivo", c.lee("select clavesocio, 'activo' from spsocioactivo(" + f + ")"), activos);
  Cifras movidos;
  for (const Fila& x :
       c.s.filas("select movimiento, count(*) from historialsocio where fecha between date '" + desde.iso() +
                 "' and date '" + dia.iso() + "' group by 1"))
    movidos[x.at(0)] = x.at(1);
  c.compara("altasbajas",
            c.lee("select tipo, count(*) from altasbajas('" + fechaDeVentana(desde) + "', " + f +
                  ", '') group by 1"),
            movidos);
  const auto ahorros = ahorrosAl(c.s, dia);
  for (const std::string& socio : consultados) {
    if (!estados.count(socio)) continue;
    const Estado& e = estados.at(socio);
    Cifras esperado{{"alta y baja", "Alta: " + deIso(e.alta) + "   Baja: " + deIso(e.baja)}};
    for (const auto& [socioTipo, saldo] : ahorros)
      if (socioTipo.first == socio && saldo != 0) esperado["Saldos " + socioTipo.second] = pesos(saldo);
    for (const Posicion& p : cartera)
      if (p.socio == socio) esperado["Presta " + p.referencia] = pesos(p.saldo);
    Cifras leido;
    for (const Fila& x :
         c.s.filas("select consulta from consultasocio(" + c.s.literal(clave.at(socio)) + ", " + f + ")"))
      leido = consulta(x.at(0));
    for (auto i = leido.begin(); i != leido.end();)
      i = i->first.rfind("Saldos ", 0) == 0 && centavos(i->second) == 0 ? leido.erase(i) : std::next(i);
    c.compara("consultasocio " + clave.at(socio), leido, esperado);
  }
}

// A month's trial balance: each postable account's debits and credits, and
// those of the standing vouchers of the month.
void balanza(Comparacion& c, int anio, int mes) {
  const std::string periodo = std::to_string(anio) + ", " + std::to_string(mes);
  c.compara("balanza " + periodo,
            c.lee("select rtrim(cuentaid), concat_ws(' ', sum(cargos_acum_ejer)::numeric(14,2),"
                  " sum(abonos_acum_ejer)::numeric(14,2))"
                  " from balanza('', '', " +
                  periodo +
                  ") where tipo_cta = 'A'"
                  " group by 1 having (sum(cargos_acum_ejer), sum(abonos_acum_ejer)) <> (0, 0)"),
            c.lee("select rtrim(l.cuentaid), concat_ws(' ', sum(l.debe)" + std::string(kPesos) +
                  ", sum(l.haber)" + kPesos +
                  ") from movipolizas l join polizas z on z.polizaid = l.referencia_pol"
                  " where not z.cancelada and z.ejercicio = " +
                  std::to_string(anio) + " and z.periodo = " + std::to_string(mes) +
                  " group by 1 having (sum(l.debe), sum(l.haber)) <> (0, 0)"),
            "las polizas");
}

// The federation's file of each month with a pre-closing, dated its last
// day: loan by loan and in all, the amount, the capital current and past
// due and what was paid in the month, as the pre-closing's rows hold them.
void carteraFederacion(Sesion& s, std::vector<std::string>& rotos) {
  for (const Fila& m : s.filas("select distinct ejercicio, periodo,"
                               " to_char(make_date(ejercicio, periodo, 1) + interval '1 month - 1 day',"
                               " 'DD/MM/YYYY') from precorte")) {
    Comparacion c{s, m.at(2), rotos};
    Cifras oraculo;
    std::array<Centavos, 5> total{};
    for (const Fila& f :
         s.filas("select p.referenciaprestamo, c.montoprestamo, c.saldovencidomenoravencido,"
                 " c.saldovencidomayoravencido, c.pagocapitalenperiodo, c.pagointeresenperiodo"
                 " from precorte c join prestamos p on p.prestamoid = c.prestamoid where c.ejercicio = " +
                 m.at(0) + " and c.periodo = " + m.at(1))) {
      std::string cifras;
      for (size_t k = 0; k < total.size(); ++k) {
        total[k] += centavos(f.at(k + 1));
        cifras += (k ? " " : "") + pesos(centavos(f.at(k + 1)));
      }
      oraculo[f.at(0)] = cifras;
    }
    std::string cifras;
    for (size_t k = 0; k < total.size(); ++k) cifras += (k ? " " : "") + pesos(total[k]);
    oraculo["Totales"] = cifras;
    c.compara("carteracrediticia",
              c.lee("select case when total then 'Totales' else referencia end, concat_ws(' ',"
                    " monto::numeric(14,2), capitalvigente::numeric(14,2), capitalvencido::numeric(14,2),"
                    " pagocapital::numeric(14,2), pagointeres::numeric(14,2)) from carteracrediticia('" +
                    m.at(2) + "', false)"),
              oraculo, "el precorte");
  }
}

}  // namespace

std::vector<std::string> informesContraOraculo(Sesion& s, const std::vector<Fecha>& dias) {
  std::vector<std::string> rotos;
  const CarteraOraculo cartera(s);
  std::map<std::string, std::string> descripcion;
  for (const Fila& t : s.filas("select tipoprestamoid, desctipoprestamo from tipoprestamo"))
    descripcion[t.at(0)] = t.at(1);
  Fecha anterior{dias.empty() ? 0 : dias.front().dias - 7};
  for (const Fecha& dia : dias) {
    Comparacion c{s, dia.iso(), rotos};
    const Fecha desde{anterior.dias + 1};
    const std::vector<Posicion> posiciones = cartera.al(dia);
    Dia d{c, dia, fechaDeVentana(dia), posiciones};
    carteraYReserva(d, descripcion, cartera.otrasAl(dia));
    prestamoPorPrestamo(d);
    devengado(d);
    recuperacion(d, cartera, desde);
    mayor(d, cartera);
    inversiones(c, dia, desde);
    ahorros(c, dia);
    socios(c, dia, desde, posiciones);
    anterior = dia;
  }
  // The month before each day's, as the books close it.
  std::set<std::pair<int, int>> meses;
  for (const Fecha& dia : dias) {
    const Fecha mes{Fecha::de(dia.anio(), dia.mes(), 1).dias - 1};
    meses.insert({mes.anio(), mes.mes()});
  }
  for (const auto& [anio, mes] : meses) {
    Comparacion c{s, std::to_string(anio) + "-" + std::to_string(mes), rotos};
    balanza(c, anio, mes);
  }
  carteraFederacion(s, rotos);
  return rotos;
}
