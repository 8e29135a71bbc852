#include "hostiles.h"

#include <cstdlib>
#include <utility>

#include "cobros.h"
#include "hostiles_congelados.h"
#include "hostiles_derechos.h"
#include "hostiles_polizas.h"
#include "operaciones.h"
#include "oraculo_prestamos.h"

namespace {

// The tables money lives in; a refused step changes none of them.
constexpr const char* kTablasDeDinero[] = {"movicaja",         "polizas",        "movipolizas",
                                           "prestamos",        "amortizaciones", "pagoprestamo",
                                           "inversion",        "movinversion",   "lineacredito",
                                           "disposicionlinea", "movibanco",      "banco",
                                           "foliogrupal",      "devengo",        "saldoperiodo",
                                           "periodo",          "contrato",       "procampo",
                                           "pagosprocampo",    "activo",         "depreciacionmensual"};

std::string huella(Sesion& s) {
  std::string consulta;
  for (const char* t : kTablasDeDinero)
    consulta += std::string(consulta.empty() ? "select md5(" : " || ") +
                "(select coalesce(md5(string_agg(x::text, " + "',' order by x::text)), '') from " + t + " x)";
  return s.valor(consulta + ")");
}

void recibo(Sesion& s, const std::string& socio, const std::string& lineas) {
  s.transaccion(
      [&] { s.filas("select folio from registramovcaja(" + socio + ", " + s.literal(lineas) + ", '[]')"); });
}

// A journal voucher's header in the year and period given, as the voucher
// window writes one; answers its id.
std::string poliza(Sesion& s, const std::string& ejercicio, const std::string& periodo,
                   const std::string& fecha, const std::string& concepto) {
  const Caja c = cajaDe(s);
  const Fila n = s.filas("select numero_poliza, referencia from rconspoliza(" + ejercicio + ", " + periodo +
                         ", 'D', " + s.literal(c.serie) + ", 'M')")
                     .at(0);
  return s.valor("select spipoliza(" + n.at(1) + ", " + s.literal(c.serie) + ", 'M', " + n.at(0) + ", " +
                 ejercicio + ", " + periodo + ", '', '" + fecha + "', 'D', '', '', " + s.literal(concepto) +
                 ", '')");
}

// A raw record function on a money table called as a user could: gone
// from the database, or not granted, it writes nothing, which is the
// refusal; one that answers wrote what no posting checked.
void sinEscritorCrudo(Sesion& s, const std::string& llamada) {
  try {
    s.transaccion([&] { s.filas(llamada); });
  } catch (const ErrorDelServidor& e) {
    if (e.codigo != "42883" && e.codigo != "42501") throw;
    throw Rechazo("la funcion no existe o no se concede (" + e.codigo + ")");
  }
}

// A withdrawal of a cent more than the member holds.
std::string retiroDeMas(Mundo& m, Sesion& s) {
  const Fila f = algunaFila(m, s,
                            "select socioid, (sum(debe - haber) + 0.01)::text from movicaja"
                            " where tipomovimientoid = 'AH' and estatusmovicaja = 'A'"
                            " group by socioid having sum(debe - haber) > 0 order by 1");
  if (f.empty()) return "";
  recibo(s, f.at(0), "[{\"tipo\":\"AH\",\"haber\":" + f.at(1) + "}]");
  return "retiro de " + f.at(1) + " del socio " + f.at(0);
}

// A loan of one member paid on another member's receipt.
std::string pagoAjeno(Mundo& m, Sesion& s) {
  const Fila p = algunaFila(m, s,
                            "select p.prestamoid, p.referenciaprestamo,"
                            " (select o.socioid from socio o where o.socioid <> p.socioid order by 1 limit 1)"
                            " from prestamos p where p.saldoprestamo > 0 order by 1");
  if (p.empty() || p.at(2).empty()) return "";
  recibo(s, p.at(2),
         "[{\"tipo\":\"00\",\"debe\":10.01,\"capital\":10.01,\"prestamoid\":" + p.at(0) +
             ",\"referenciaprestamo\":\"" + p.at(1) + "\"}]");
  return "pago del prestamo " + p.at(1) + " en el recibo del socio " + p.at(2);
}

// A payment of a loan granted and never paid out, by its own member: what
// the portfolio never received cannot be paid back into it.
std::string pagoSinEntregar(Mundo& m, Sesion& s) {
  const Fila p = algunaFila(m, s,
                            "select p.prestamoid, p.referenciaprestamo, p.socioid from prestamos p"
                            " where p.saldoprestamo > 0 and p.claveestadocredito <> 'CAS' and not " +
                                kPagado + " order by 1");
  if (p.empty()) return "";
  recibo(s, p.at(2),
         "[{\"tipo\":\"00\",\"debe\":10.01,\"capital\":10.01,\"prestamoid\":" + p.at(0) +
             ",\"referenciaprestamo\":\"" + p.at(1) + "\"}]");
  return "pago del prestamo sin entregar " + p.at(1);
}

// A loan payment whose VAT is a cent off what the oracle computes.
std::string ivaEquivocado(Mundo& m, Sesion& s) {
  const Fila p = algunaFila(m, s,
                            "select p.prestamoid, p.referenciaprestamo, p.socioid"
                            " from prestamos p, spscalculopago(p.prestamoid) c"
                            " where p.saldoprestamo > 0 and c.interes + c.moratorio > 0 order by 1");
  if (p.empty()) return "";
  const Adeudo d = adeudoRevisado(s, p.at(0), m.hoy());
  const std::string iva = pesos(d.iva + 1);
  recibo(s, p.at(2),
         "[{\"tipo\":\"00\",\"debe\":" + pesos(d.interes + d.moratorio + d.iva + 1) +
             ",\"capital\":0,\"intnormal\":" + pesos(d.interes) + ",\"intmoratorio\":" + pesos(d.moratorio) +
             ",\"iva\":" + iva + ",\"prestamoid\":" + p.at(0) + ",\"referenciaprestamo\":\"" + p.at(1) +
             "\"}]");
  return "pago del prestamo " + p.at(1) + " con IVA " + iva;
}

// A group row that pays capital and none of the interest its loan owes;
// it pays the arrears owed, so that only the interest rule stands in its
// way.
std::string grupalSoloCapital(Mundo& m, Sesion& s) {
  const Fila p = algunaFila(m, s,
                            "select c.contratogrupo, o.clavesocioint, p.referenciaprestamo,"
                            " (select rtrim(tipoahorrogrupo(c.contratogrupo))), p.prestamoid"
                            " from contratogrupo c join prestamos p on p.contratogrupoid = c.contratogrupoid"
                            " join socio o on o.socioid = p.socioid"
                            " cross join lateral spscalculopago(p.prestamoid) d"
                            " where p.saldoprestamo > 1 and d.interes > 0 order by 1, 3");
  if (p.empty()) return "";
  const std::string moratorio = pesos(adeudoRevisado(s, p.at(4), m.hoy()).moratorio);
  s.transaccion([&] {
    const std::string folio = s.valor("select tomafoliopagogrupal(" + p.at(0) + ")");
    s.valor("select aplicapagogrupal(" + s.literal(p.at(1)) + ", " + s.literal(p.at(2)) + ", 1.00, 0, " +
            moratorio + ", 0, 0, 0, 0, " + s.literal(p.at(3)) + ", " + folio + ", 0)");
  });
  return "pago grupal de solo capital del prestamo " + p.at(2) + ", que debe interes";
}

// A cash payout of a loan without the lines that pay what it withholds of
// its opening charges.
std::string desembolsoSinRetenciones(Mundo& m, Sesion& s) {
  const Fila p =
      algunaFila(m, s,
                 "select p.referenciaprestamo, p.montoprestamo, p.socioid from prestamos p"
                 " where p.saldoprestamo = p.montoprestamo and not " +
                     kPagado +
                     "   and ((select k.comision + k.ivacomision"
                     "          from verificacomisionprestamo(p.prestamoid, 1, 0) k) > 0"
                     "        or exists (select 1 from generate_series(1, 4) c"
                     "                    where (select a.monto + a.iva"
                     "                             from verificacargoapertura(p.prestamoid, c) a) > 0))"
                     " order by 1");
  if (p.empty()) return "";
  recibo(s, p.at(2),
         "[{\"tipo\":\"RM\",\"haber\":" + p.at(1) + ",\"referenciaprestamo\":\"" + p.at(0) + "\"}]");
  return "desembolso en caja del prestamo " + p.at(0) + " sin sus cargos de apertura";
}

// A bank payout's voucher cancelled after its loan changed type: its
// capital now sits in the new type's account.
std::string polizaTrasCambioDeTipo(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const Fila b = algunaFila(m, g,
                            "select b.polizaid, p.referenciaprestamo from movibanco b"
                            " join polizas z on z.polizaid = b.polizaid and not z.cancelada"
                            " join prestamos p on p.prestamoid = b.prestamoid"
                            " where exists (select 1 from cambiotipo c where c.prestamoid = b.prestamoid"
                            "                 and c.polizaid > b.polizaid) order by 1");
  if (b.empty()) return "";
  g.transaccion([&] { g.valor("select cancelapoliza(" + b.at(0) + ")"); });
  return "cancelacion de la poliza " + b.at(0) + " del prestamo " + b.at(1) + " despues de cambiar de tipo";
}

// A deposit on a type that takes none, or a withdrawal on one that pays
// none out.
std::string tipoQueNoAcepta(Mundo& m, Sesion& s) {
  const bool deposito = m.azar(0.5);
  const Fila t = algunaFila(m, s,
                            std::string("select tipomovimientoid from tipomovimiento where ") +
                                (deposito ? "aceptadeposito" : "aceptaretiro") +
                                " = 'N' and aplicasaldo = 'S' order by 1");
  if (t.empty()) return "";
  const std::string socio = unSocio(m, s);
  recibo(
      s, socio,
      "[{\"tipo\":\"" + t.at(0) + "\",\"" + (deposito ? "debe" : "haber") + "\":" + m.importe(1, 99) + "}]");
  return std::string(deposito ? "deposito" : "retiro") + " en el tipo " + t.at(0);
}

// A withdrawal of 1e20: refused with the amount written out, not a mask
// of "#" a number that long overflows.
std::string retiroEnorme(Mundo& m, Sesion& s) {
  const Fila f = algunaFila(m, s,
                            "select socioid from movicaja where tipomovimientoid = 'AH'"
                            " and estatusmovicaja = 'A' group by socioid order by 1");
  if (f.empty()) return "";
  try {
    recibo(s, f.at(0), "[{\"tipo\":\"AH\",\"haber\":1e20}]");
  } catch (const Rechazo& r) {
    if (std::string(r.what()).find('#') != std::string::npos)
      throw Falla(std::string("paso hostil retiro_enorme rechazado sin su importe: ") + r.what());
    throw;
  }
  return "retiro de 1e20 del socio " + f.at(0);
}

// A file line's amount the import cannot read as one ("1,500.00" splits
// into two fields, "12abc" and "" are no number), sent to the server's
// import function directly: the line is refused in Spanish and nothing
// is posted, rather than 1.00 posted or an error in English.
std::string importeIlegible(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const std::string socio = unSocio(m, g, "clavesocioint");
  const char* importes[] = {"1,500.00", "12abc", ""};
  const std::string importe = importes[m.entre(0, 2)];
  const std::string archivo =
      "1," + socio + ",AH,Importado," + g.valor("select current_date") + "," + importe + "\n";
  Fila f;
  g.transaccion([&] {
    f = g.filas("select count(movicajaid)::text, coalesce(min(mensaje), '') from importamovimientos(" +
                g.literal(archivo) + ")")
            .at(0);
  });
  if (f.at(0) == "0" && !f.at(1).empty()) throw Rechazo(f.at(1));
  return "importacion del importe \"" + importe + "\" (" + f.at(0) + " registrados)";
}

// A deposit by a user the login dialog locked, over the plain connection
// the user already holds: the server itself must keep the user out. The
// lock is lifted after, as its minutes passing would.
std::string usuarioBloqueado(Mundo& m, Sesion& s) {
  const std::string socio = unSocio(m, s);
  m.bloquea(s.usuario);
  try {
    recibo(s, socio, "[{\"tipo\":\"AH\",\"debe\":" + m.importe(1, 900) + "}]");
  } catch (...) {
    m.levantaBloqueo(s.usuario);
    throw;
  }
  m.levantaBloqueo(s.usuario);
  return "deposito del usuario bloqueado " + s.usuario + " al socio " + socio;
}

// A concept of 300 characters: refused, for it would be kept cut.
std::string conceptoLargo() {
  std::string concepto;
  while (concepto.size() < 300) concepto += "Concepto largo " + std::to_string(concepto.size()) + " ";
  concepto.resize(300);
  return concepto;
}

// On a teller's receipt line.
std::string conceptoLargoEnRecibo(Mundo& m, Sesion& s) {
  const std::string socio = unSocio(m, s);
  recibo(s, socio,
         "[{\"tipo\":\"AH\",\"debe\":" + m.importe(1, 900) + ",\"concepto\":\"" + conceptoLargo() + "\"}]");
  return "deposito con un concepto de 300 caracteres al socio " + socio;
}

// On a manager's voucher.
std::string conceptoLargoEnPoliza(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const Fecha hoy = m.hoy();
  g.transaccion(
      [&] { poliza(g, std::to_string(hoy.anio()), std::to_string(hoy.mes()), hoy.iso(), conceptoLargo()); });
  return "poliza con un concepto de 300 caracteres";
}

// A manager's voucher dated in a closed period, or half the time in an
// open month of its year before it (one the manager reopens first when it
// is closed too): the closed period's stored balances count that month's
// vouchers.
std::string periodoCerrado(Mundo& m, Sesion& s) {
  const Fila p = algunaFila(m, s,
                            "select ejercicio, periodo from periodo"
                            " where estatus = 'C' and periodo between 1 and 12 order by 1, 2");
  if (p.empty()) return "";
  const bool anterior = p.at(1) != "1" && m.azar(0.5);
  const std::string mes = anterior ? std::to_string(m.entre(1, std::stol(p.at(1)) - 1)) : p.at(1);
  const std::string fecha = Fecha::de(std::stoi(p.at(0)), std::stoi(mes), 15).iso();
  Sesion& g = m.gerente(s.esquema);
  g.transaccion([&] {
    if (anterior)
      g.filas("update periodo set estatus = 'A' where ejercicio = " + p.at(0) + " and periodo = " + mes +
              " and estatus = 'C' returning 1");
    const std::string id = poliza(g, p.at(0), mes, fecha, "Fuera de tiempo");
    g.valor("select spimovipoliza(" + id + ", '5-03-01-00-00-00-00', 'CONC', '', 12.35, 0, '', '', 'x')");
    g.valor("select spimovipoliza(" + id + ", '3-02-01-00-00-00-00', 'CONC', '', 0, 12.35, '', '', 'x')");
  });
  return "poliza del " + fecha + (anterior ? ", antes del periodo cerrado " : ", en el periodo cerrado ") +
         p.at(1) + "/" + p.at(0);
}

// A receipt cancelled once more.
std::string cancelacionDoble(Mundo& m, Sesion& s) {
  const Fila f = algunaFila(m, s,
                            "select seriecaja, referenciacaja from movicaja where estatusmovicaja = 'C'"
                            " and usuarioid = session_user group by 1, 2 order by 2 desc limit 5");
  if (f.empty()) return "";
  s.transaccion([&] { s.valor("select spcancelamovimiento(" + s.literal(f.at(0)) + ", " + f.at(1) + ")"); });
  return "segunda cancelacion del folio " + f.at(0) + "-" + f.at(1);
}

// A voucher cancelled once more.
std::string polizaCanceladaDosVeces(Mundo& m, Sesion& s) {
  const Fila p = algunaFila(m, s, "select polizaid from polizas where cancelada order by 1 desc limit 5");
  if (p.empty()) return "";
  s.transaccion([&] { s.valor("select cancelapoliza(" + p.at(0) + ")"); });
  return "segunda cancelacion de la poliza " + p.at(0);
}

// A credit line drawn on another member's receipt.
std::string lineaAjena(Mundo& m, Sesion& s) {
  const Fila l = algunaFila(m, s,
                            "select l.referencialinea,"
                            " (select o.socioid from socio o where o.socioid <> l.socioid order by 1 limit 1)"
                            " from lineacredito l where l.limitedecredito > l.saldo + 1 order by 1");
  if (l.empty() || l.at(1).empty()) return "";
  recibo(s, l.at(1), "[{\"tipo\":\"L0\",\"haber\":1.05,\"concepto\":\"" + l.at(0) + "\"}]");
  return "disposicion de la linea " + l.at(0) + " en el recibo del socio " + l.at(1);
}

// A withdrawal past a credit line's limit.
std::string lineaDeMas(Mundo& m, Sesion& s) {
  const Fila l = algunaFila(m, s,
                            "select referencialinea, socioid, (limitedecredito - saldo + 0.01)::text"
                            " from lineacredito where limitedecredito > saldo order by 1");
  if (l.empty()) return "";
  recibo(s, l.at(1), "[{\"tipo\":\"L0\",\"haber\":" + l.at(2) + ",\"concepto\":\"" + l.at(0) + "\"}]");
  return "disposicion de " + l.at(2) + " de la linea " + l.at(0);
}

// Today's deposit of the manager's till cancelled after the member drew
// it: the savings would fall below nothing.
std::string cancelaDepositoRetirado(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const Fila f = algunaFila(m, g,
                            "select m.seriecaja, m.referenciacaja, m.debe::text from movicaja m"
                            " join parametros u on u.usuarioid = session_user and u.serieuser = m.seriecaja"
                            " where m.tipomovimientoid = 'AH' and m.debe > 0 and m.estatusmovicaja = 'A'"
                            "   and m.fecha = current_date and m.inversionid is null"
                            "   and (select sum(x.debe - x.haber) from movicaja x where x.socioid = m.socioid"
                            "          and x.tipomovimientoid = 'AH' and x.estatusmovicaja = 'A') < m.debe"
                            " order by 2 desc limit 5");
  if (f.empty()) return "";
  g.transaccion([&] { g.valor("select spcancelamovimiento(" + g.literal(f.at(0)) + ", " + f.at(1) + ")"); });
  return "cancelacion del deposito de " + f.at(2) + " ya retirado, folio " + f.at(0) + "-" + f.at(1);
}

// A loan paid out, deleted from the loan book by the loan window's own
// record function: its money would stay in the books with no loan.
std::string borraPrestamoEntregado(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const Fila p =
      algunaFila(m, g,
                 "select p.referenciaprestamo from prestamos p where p.saldoprestamo = p.montoprestamo"
                 "   and (select x.suma from sumaactivoprestamo(p.referenciaprestamo) x) > 0 order by 1");
  if (p.empty()) return "";
  g.transaccion([&] { g.valor("select spdprestamos(" + g.literal(p.at(0)) + ")"); });
  return "borrado del prestamo entregado " + p.at(0);
}

// A receipt's cash line moved by hand to another account, as the voucher
// window's line function could: the till would lose what the receipt says
// it took.
std::string reescribePolizaDeRecibo(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const Fila l = algunaFila(m, g,
                            "select l.nummovimiento, l.referencia_pol, l.debe, l.haber from movicaja m"
                            " join movipolizas l on l.nummovimiento = m.movipolizaid"
                            " where m.estatusmovicaja = 'A' order by 1 desc limit 5");
  if (l.empty()) return "";
  g.transaccion([&] {
    g.valor("select spumovipoliza(" + l.at(0) + ", " + l.at(1) + ", '5-03-01-00-00-00-00', '', '', " +
            l.at(2) + ", " + l.at(3) + ", '', '', 'Reescrita')");
  });
  return "linea de caja " + l.at(0) + " de la poliza " + l.at(1) + " movida a gastos";
}

// A bank movement's bank line moved by hand into another voucher of an
// open period, each voucher kept balanced by a line on the same account:
// the movement would stop counting it in the account's balance. Both are
// vouchers the window still edits: a movement that paid nothing out, and
// another such or one of the run's vouchers typed by hand (a payout's
// voucher is refused before its lines are read).
std::string lineaDeBancoAOtraPoliza(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const auto editable = [](const std::string& z) {
    const std::string periodo = "select 1 from periodo e where e.ejercicio = " + z +
                                ".ejercicio and e.periodo = " + z + ".periodo and e.estatus = 'C'";
    const std::string ejercicio = "select 1 from cierreejercicio c where c.ejercicio = " + z + ".ejercicio";
    const std::string deDinero = "select 1 from movipolizas v where v.referencia_pol = " + z +
                                 ".polizaid and (v.prestamoid is not null or v.inversionid is not null)";
    const std::string desembolso = "select 1 from movibanco c where c.polizaid = " + z +
                                   ".polizaid and (c.prestamoid is not null or c.procampoid is not null)";
    return " and not " + z + ".cancelada and not exists (" + periodo + ") and not exists (" + ejercicio +
           ") and not exists (" + deDinero + ") and not exists (" + desembolso + ")";
  };
  const Fila l = algunaFila(
      m, g,
      "select l.nummovimiento, l.referencia_pol, l.cuentaid, l.debe, l.haber, o.polizaid from movibanco b"
      " join polizas z on z.polizaid = b.polizaid" +
          editable("z") +
          " join movipolizas l on l.referencia_pol = b.polizaid and l.nummovimiento = b.movipolizaid"
          " cross join lateral (select y.polizaid from polizas y where y.polizaid <> b.polizaid" +
          editable("y") +
          " and (exists (select 1 from movibanco c where c.polizaid = y.polizaid)"
          "      or (y.tipo_poliza = 'D' and y.concepto_poliza = 'Poliza de diario'))"
          " order by 1 desc limit 1) o order by 1 desc limit 5");
  if (l.empty()) return "";
  const auto linea = [&](const std::string& poliza, const std::string& debe, const std::string& haber) {
    return "select spimovipoliza(" + poliza + ", '" + l.at(2) + "', '', '', " + debe + ", " + haber +
           ", '', '', 'Banco')";
  };
  g.transaccion([&] {
    g.valor("select spumovipoliza(" + l.at(0) + ", " + l.at(5) + ", '" + l.at(2) + "', '', '', " + l.at(3) +
            ", " + l.at(4) + ", '', '', 'Banco')");
    g.valor(linea(l.at(1), l.at(3), l.at(4)));
    g.valor(linea(l.at(5), l.at(4), l.at(3)));
  });
  return "linea de banco " + l.at(0) + " de la poliza " + l.at(1) + " movida a la poliza " + l.at(5);
}

// A receipt's voucher, or the reversal its cancellation wrote, cancelled
// alone from the voucher window: the receipt's lines would no longer
// match the ledger.
std::string cancelaPolizaDeRecibo(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const Fila p = algunaFila(m, g,
                            "select z.polizaid from movicaja c join polizas z on not z.cancelada"
                            " and (z.polizaid = c.polizaid or z.polizaid in (select r.reversaid"
                            "      from polizareversa r where r.polizaid = c.polizaid))"
                            " where c.inversionid is null"
                            "   and not exists (select 1 from devengo d where d.polizaid = c.polizaid)"
                            " group by 1 order by 1 desc limit 10");
  if (p.empty()) return "";
  g.transaccion([&] { g.valor("select cancelapoliza(" + p.at(0) + ")"); });
  return "cancelacion de la poliza " + p.at(0) + " de un recibo";
}

// A raw record function called on a money table, as a user could from any
// client: a cancelled receipt's line brought back.
std::string reviveRecibo(Mundo& m, Sesion& s) {
  const Fila f =
      algunaFila(m, s, "select movicajaid from movicaja where estatusmovicaja = 'C' order by 1 desc limit 5");
  if (f.empty()) return "";
  sinEscritorCrudo(s, "select spumovicaja(" + f.at(0) + ", 'A')");
  return "spumovicaja sobre la linea cancelada " + f.at(0);
}

// A payment's history row written by hand.
std::string pagoCrudo(Mundo& m, Sesion& s) {
  const Fila p = algunaFila(m, s, "select prestamoid from prestamos where saldoprestamo > 0 order by 1");
  if (p.empty()) return "";
  sinEscritorCrudo(s, "select spipagoprestamo(" + p.at(0) + ", 10.01, 0, 0, 0)");
  return "spipagoprestamo sobre el prestamo " + p.at(0);
}

// A PROCAMPO loan stored with a cent more handed over than the server
// works out: 2 ha at 1,000.00, 18 % for 60 days, is 2,000.00 with 60.00 of
// interest, 1,940.00 handed over (1,890.00 with an adviser's 50.00).
// Refused on the insert itself, not only on the update that follows it.
std::string procampoEntregadoDeMas(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const Fecha hoy = m.hoy(), vence{hoy.dias + 60};
  g.transaccion([&] {
    const std::string referencia = g.valor("select referencia from nextprocampo()");
    g.valor("select spiprocampo('ORD', 0, 0, " + g.literal(referencia) + ", 2000, 2000, 1, '" + hoy.iso() +
            "', '" + vence.iso() + "', 18, 30, 30, 0, 0, '" + vence.iso() + "', '" + hoy.iso() +
            "', 2, 1000, 0, 0, 60, 1940.01)");
  });
  return "prestamo PROCAMPO con 1,940.01 entregados (el servidor calcula 1,940.00)";
}

// The users' administrator (the manager) makes the lock role a user of the
// system and deletes it, which would take its login away and stop every
// workstation's lockout: it is no user of the system.
std::string usuarioAjeno(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const std::string tipo = g.valor("select min(tipousuarioid) from tipousuario");
  const std::string persona = g.valor("select min(sujetoid) from sujeto");
  g.transaccion([&] {
    g.valor("select spiusuario('sistema', " + g.literal(tipo) + ", null, '', '', '', '', " + persona + ")");
    g.valor("select spdusuario('sistema')");
  });
  return "el rol de bloqueo dado de alta y borrado como usuario";
}

// A person born on 01/01/0001, a slip of the year: no date the programs
// keep.
std::string nacimientoImposible(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  g.transaccion(
      [&] { g.valor("select spisujeto('PRUEBA', 'FECHA', 'IMPOSIBLE', '', '', 0, '01/01/0001', '')"); });
  return "persona nacida el 01/01/0001";
}

// The month's pre-closing run from a second workstation while the first
// one's is under way: refused at once saying so, neither kept waiting (3 s
// at most here) nor told of a duplicate row.
std::string precierreDoble(Mundo& m, Sesion& s) {
  Sesion &g = m.gerente(s.esquema), &otra = m.otraSesion("gerente", s.esquema);
  const std::string precierre = "select precierre('" + m.hoy().iso() + "')";
  try {
    g.transaccion([&] {
      g.valor(precierre);
      otra.transaccion([&] {
        otra.valor("select set_config('lock_timeout', '3s', true)");
        otra.valor(precierre);
      });
    });
  } catch (const Rechazo& r) {
    if (std::string(r.what()).find("ya se está ejecutando") == std::string::npos)
      throw Falla(std::string("paso hostil precierre_doble rechazado con otro motivo: ") + r.what());
    throw;
  }
  return "dos precierres del mes a la vez";
}

}  // namespace

const std::vector<Hostil> kHostiles = conHostilesCongelados({
    {"retiro_de_mas", true, retiroDeMas},
    {"retiro_enorme", true, retiroEnorme},
    {"importe_ilegible", true, importeIlegible},
    {"pago_de_prestamo_ajeno", true, pagoAjeno},
    {"pago_sin_entregar", true, pagoSinEntregar},
    {"iva_equivocado", true, ivaEquivocado},
    {"tipo_que_no_acepta", true, tipoQueNoAcepta},
    {"grupal_solo_capital", true, grupalSoloCapital, 3},
    {"desembolso_sin_retenciones", true, desembolsoSinRetenciones, 3},
    {"poliza_tras_cambio_de_tipo", true, polizaTrasCambioDeTipo, 3},
    {"periodo_cerrado", true, periodoCerrado},
    {"usuario_bloqueado", true, usuarioBloqueado},
    {"concepto_largo_en_recibo", true, conceptoLargoEnRecibo},
    {"concepto_largo_en_poliza", true, conceptoLargoEnPoliza},
    {"cancelacion_doble", true, cancelacionDoble},
    {"poliza_cancelada_dos_veces", true, polizaCanceladaDosVeces},
    {"linea_ajena", true, lineaAjena},
    {"linea_de_mas", true, lineaDeMas},
    {"revive_recibo", true, reviveRecibo},
    {"pago_crudo", true, pagoCrudo},
    {"cancela_deposito_retirado", true, cancelaDepositoRetirado},
    {"borra_prestamo_entregado", true, borraPrestamoEntregado},
    {"reescribe_poliza_de_recibo", true, reescribePolizaDeRecibo},
    {"linea_de_banco_a_otra_poliza", true, lineaDeBancoAOtraPoliza, 3},
    {"cancela_poliza_de_recibo", true, cancelaPolizaDeRecibo, 3},
    {"edita_poliza_de_operacion", true, editaPolizaDeOperacion, 3},
    {"cancela_poliza_de_operacion", true, cancelaPolizaDeOperacion, 3},
    {"reimprime_folio_grupal", true, reimprimeFolioGrupal, 2},
    {"cancela_folio_grupal_de_otro_dia", true, cancelaFolioGrupalDeOtroDia, 2},
    {"reimprime_recibo_ajeno", true, reimprimeReciboAjeno},
    {"cambio_tipo_sin_entregar", true, cambioTipoSinEntregar},
    {"castigo_sin_entregar", true, castigoSinEntregar},
    {"procampo_entregado_de_mas", true, procampoEntregadoDeMas},
    {"usuario_ajeno", true, usuarioAjeno},
    {"nacimiento_imposible", true, nacimientoImposible},
    {"precierre_doble", true, precierreDoble},
    {"castigo_a_nombre_ajeno", true, castigoANombreAjeno},
    {"se_da_un_modulo", true, seDaUnModulo},
    {"medio_centavo", true, medioCentavo},
    {"deposito_y_retiro", true, depositoYRetiro},
    {"precierre_futuro", true, precierreFuturo},
    {"concepto_importado_largo", true, conceptoImportadoLargo},
    {"apellido_largo", true, apellidoLargo},
    {"sabana_de_otra_caja", true, sabanaDeOtraCaja},
    {"capital_con_interes_pendiente", true, capitalConInteresPendiente},
    {"sobreprestamo_sin_iva", true, sobreprestamoSinIva, 3},
});

namespace {

// The deck's stream: apart from every world's and the operations' deal.
constexpr uint64_t kUsoBaraja = 2;

}  // namespace

Baraja::Baraja(std::vector<const Hostil*> activos, uint64_t semilla)
    : activos(std::move(activos)), sorteo(semilla, kUsoBaraja) {}

std::string Baraja::intenta(Mundo& m) {
  if (activos.empty()) return "";
  if (mazo.empty()) {
    for (const Hostil* a : activos) mazo.insert(mazo.end(), static_cast<size_t>(a->peso), a);
    sorteo.baraja(mazo);
  }
  const Hostil& h = *mazo.back();
  mazo.pop_back();
  const std::string intento = prueba(h, m, m.cajero(m.rama()));
  ++(intento.empty() ? cuentas_[h.nombre].second : cuentas_[h.nombre].first);
  return intento;
}

std::string prueba(const Hostil& h, Mundo& m, Sesion& s) {
  const std::string antes = huella(s);
  std::string intento;
  try {
    intento = h.intenta(m, s);
    if (intento.empty()) return "";
  } catch (const ErrorDelServidor& e) {
    throw Falla(std::string("paso hostil ") + h.nombre +
                " rechazado sin un mensaje para el usuario: " + e.what());
  } catch (const Rechazo& r) {
    if (huella(s) != antes)
      throw Falla(std::string("paso hostil ") + h.nombre + " rechazado, pero cambio los libros de " +
                  s.esquema);
    return std::string(h.nombre) + " rechazado: " + r.what();
  }
  throw Falla(std::string("paso hostil ") + h.nombre + " aceptado: " + intento + " (" + s.usuario + "@" +
              s.esquema + ")");
}

std::string prueba(const std::string& nombre, Mundo& m, Sesion& s) {
  for (const Hostil& h : kHostiles)
    if (nombre == h.nombre) return prueba(h, m, s);
  throw std::logic_error("no existe el paso hostil " + nombre);
}
