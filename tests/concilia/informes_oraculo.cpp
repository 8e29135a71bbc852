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

// The loans' reports: per loan, per type and in all, against the positions.
void prestamos(Comparacion& c, const CarteraOraculo& cartera, const Fecha& dia, const Fecha& desde,
               const std::map<std::string, std::string>& descripcion) {
  const std::string f = "'" + fechaDeVentana(dia) + "'";
  const std::vector<Posicion> posiciones = cartera.al(dia);
  Cifras resumen, saldos, porTipo, lista, devengo, carteraPorTipo, reservaPorTipo, mayor;
  std::array<Centavos, 9> total{}, totalReserva{};
  std::map<std::string, std::array<Centavos, 3>> tipos;      // count, amount, balance
  std::map<std::string, std::array<Centavos, 2>> devengado;  // past-due, current
  std::map<std::string, std::array<Centavos, 9>> porRango, reservaPorRango;
  std::map<std::string, Centavos> enCuenta;
  for (const auto& [tipo, cuenta] : cartera.cuentas()) enCuenta[cuenta];
  for (const Posicion& p : posiciones) {
    const Adeudo& d = p.debe;
    const Centavos vigente = std::max(p.devengado - d.interes, Centavos{0});
    resumen[p.referencia] = junta({pesos(p.saldo - d.capital), pesos(d.capital), pesos(vigente),
                                   pesos(d.interes), std::to_string(d.dias)});
    saldos[p.referencia] = junta({pesos(p.saldo), std::to_string(d.dias), pesos(d.capital), pesos(d.interes),
                                  pesos(d.moratorio), pesos(d.iva), std::to_string(d.cuotas)});
    lista[p.referencia] = junta({p.tipo, pesos(p.monto), pesos(p.saldo)});
    const int r = rangoDeReserva(d.dias);
    for (auto* x : {&total, &porRango[descripcion.at(p.tipo)]}) (*x)[0] += p.saldo, (*x)[1 + r] += p.saldo;
    for (auto* x : {&totalReserva, &reservaPorRango[descripcion.at(p.tipo)]})
      (*x)[0] += p.reserva, (*x)[1 + r] += p.reserva;
    auto& t = tipos[p.tipo];
    t[0] += 1, t[1] += p.monto, t[2] += p.saldo;
    devengado[p.tipo][p.vencido ? 0 : 1] += p.devengado;
    enCuenta[cartera.cuentas().at(p.tipo)] += p.saldo;
  }
  const auto nueve = [](const std::array<Centavos, 9>& a) {
    std::string texto;
    for (Centavos x : a) texto += (texto.empty() ? "" : " ") + pesos(x);
    return texto;
  };
  Cifras totales{{"TOTALES", nueve(total)}}, reservas{{"TOTALES", nueve(totalReserva)}};
  for (const auto& [tipo, a] : porRango) carteraPorTipo[tipo] = nueve(a);
  for (const auto& [tipo, a] : reservaPorRango) reservaPorTipo[tipo] = nueve(a);
  for (const auto& [tipo, t] : tipos) porTipo[tipo] = junta({std::to_string(t[0]), pesos(t[1]), pesos(t[2])});
  for (const auto& [tipo, a] : devengado) devengo[tipo] = junta({pesos(a[0]), pesos(a[1])});
  for (const auto& [cuenta, saldo] : cartera.otrosCreditos(dia)) enCuenta[cuenta] += saldo;
  for (const auto& [cuenta, saldo] : enCuenta) mayor[cuenta] = pesos(saldo);

  const std::string rangos =
      "concat_ws(' ', {s}cartera{p}, {s}r0{p}, {s}r1_7{p}, {s}r8_30{p}, {s}r31_60{p},"
      " {s}r61_89{p}, {s}r90_120{p}, {s}r121_180{p}, {s}r180{p})";
  const auto suma = [&](const std::string& que) {
    return reemplaza(reemplaza(rangos, "{s}", que == "sum" ? "sum(" : ""), "{p}",
                     std::string(que == "sum" ? ")" : "") + kPesos);
  };
  for (const auto& [funcion, porTipoEsperado, totalEsperado] :
       {std::tuple<std::string, const Cifras*, const Cifras*>{"spscarteraxtipo", &carteraPorTipo, &totales},
        {"spsreservaxtipo", &reservaPorTipo, &reservas}}) {
    const std::string desde_ = " from " + funcion + "(" + f + ")";
    c.compara(funcion,
              c.lee("select tipo, " + suma("sum") + desde_ + " where finalidad <> 'TOTALES' group by 1"),
              *porTipoEsperado);
    c.compara(funcion, c.lee("select finalidad, " + suma("") + desde_ + " where finalidad = 'TOTALES'"),
              *totalEsperado);
  }
  c.compara("prestamosconsaldo",
            c.lee("select 'prestamos', prestamos::text from prestamosconsaldo(" + f + ")"),
            {{"prestamos", std::to_string(posiciones.size())}});
  c.compara("spsprestamoxtipo",
            c.lee("select referenciaprestamo, concat_ws(' ', tipoprestamoid, monto::numeric(14,2), "
                  "saldo::numeric(14,2))"
                  " from spsprestamoxtipo(" +
                  f + ", 1) where essubtotal = 0"),
            lista);
  c.compara(
      "spsprestamoxtipo",
      c.lee("select 'subtotal ' || tipoprestamoid, concat_ws(' ', monto::numeric(14,2), saldo::numeric(14,2))"
            " from spsprestamoxtipo(" +
            f + ", 1) where essubtotal = 1"),
      [&] {
        Cifras x;
        for (const auto& [tipo, t] : tipos) x["subtotal " + tipo] = junta({pesos(t[1]), pesos(t[2])});
        return x;
      }());
  c.compara("spsresumenprestamos",
            c.lee("select referencia, concat_ws(' ', capvigente::numeric(14,2), capvencido::numeric(14,2),"
                  " interesvigente::numeric(14,2), interesvencido::numeric(14,2), diasmora) from "
                  "spsresumenprestamos(" +
                  f + ", '')"),
            resumen);
  c.compara("spssaldofechacorte",
            c.lee("select referenciaprestamo, concat_ws(' ', saldo::numeric(14,2), diasatraso,"
                  " capitalvencido::numeric(14,2), interes::numeric(14,2), moratorio::numeric(14,2),"
                  " iva::numeric(14,2), amortvencidas::integer) from spssaldofechacorte('', '', " +
                  f + ", 0)"),
            saldos);
  c.compara("srptintdevxtipo",
            c.lee("select tipo, concat_ws(' ', vencido::numeric(14,2), vigente::numeric(14,2)) from "
                  "srptintdevxtipo(" +
                  f + ") where tipo <> '' and (vencido, vigente) <> (0, 0)"),
            [&] {
              Cifras x;
              for (const auto& [tipo, v] : devengo)
                if (v != "0.00 0.00") x[tipo] = v;
              return x;
            }());
  Cifras cobros;
  for (const auto& [referencia, cobro] : cartera.cobrado(desde, dia)) {
    const Cobrado& k = cobro.second;
    cobros[referencia] =
        junta({cobro.first, pesos(k.capital), pesos(k.interes), pesos(k.moratorio), pesos(k.iva)});
  }
  c.compara(
      "sprecuperacion",
      c.lee("select referenciaprestamo, concat_ws(' ', rpad(tipoprestamoid, 3), capital::numeric(14,2),"
            " interes::numeric(14,2), moratorio::numeric(14,2), iva::numeric(14,2)) from sprecuperacion('" +
            fechaDeVentana(desde) + "', " + f + ", '', '') where referenciaprestamo <> 'TOTALES'"),
      cobros);
  // The ledger's portfolio accounts on the day.
  c.compara(
      "cuentas de cartera",
      c.lee("select rtrim(k.cuenta), coalesce(sum(l.debe - l.haber), 0)" + std::string(kPesos) +
            " from (select distinct rtrim(cuentaactivo) as cuenta from tipoprestamo) k"
            " left join (movipolizas l join polizas z on z.polizaid = l.referencia_pol and not z.cancelada"
            "              and z.fecha <= date '" +
            dia.iso() +
            "' and z.polizaid not in (select polizaid from consolidacion))"
            " on rtrim(l.cuentaid) = k.cuenta group by 1"),
      mayor, "el mayor");
}

// The investments held, and those opened or matured since the day before.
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

// The members' savings in all, with the investments or alone.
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
    prestamos(c, cartera, dia, desde, descripcion);
    inversiones(c, dia, desde);
    ahorros(c, dia);
    socios(c, dia, desde, cartera.al(dia));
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
  return rotos;
}
