/*
 * Has the manager's session edit, cancel, reprint, retype or write off records that operations
 * left behind. The editing and cancelling steps draw a voucher through unaPoliza from two tables
 * of queries, one per kind of operation, while the others look up their own folio, receipt or
 * loan. The subject is read on the same session that then makes the attempt inside a transaction.
 * A server error is not caught here, so a returned description means that the attempt went
 * through.
 */
#include "hostiles_polizas.h"

#include <vector>

#include "operaciones.h"

namespace {

// The accounts that hand edits post to: kGasto takes a moved or replaced debit, and in the pair of
// added lines kCapital takes the credit that balances it.
constexpr const char* kGasto = "5-03-01-00-00-00-00";
constexpr const char* kCapital = "3-02-01-00-00-00-00";

// A kind of voucher an operation posts, by the driver's own reading of
// the operation's records: the vouchers it names.
struct Clase {
  const char* nombre;
  // A query of one column of voucher ids, since unaPoliza places it inside an in (...) list. A
  // null id among them matches nothing and does not disturb the rest.
  const char* polizas;
};

// Every kind of automatic voucher; none is edited by hand.
const std::vector<Clase> kAutomaticas = {
    {"recibo", "select c.polizaid from movicaja c"},
    {"reversa de un folio", "select r.reversaid from polizareversa r"},
    {"pago de prestamo", "select g.polizaid from pagoprestamo g"},
    {"sobreprestamo", "select g.polizaid from pagoprestamo g where g.tipopagoprestamo = 'S'"},
    {"desembolso por banco",
     "select v.referencia_pol from movipolizas v join movibanco b on b.polizaid ="
     " v.referencia_pol where v.prestamoid is not null"},
    {"entrega PROCAMPO", "select b.polizaid from movibanco b where b.procampoid is not null"},
    {"pago PROCAMPO", "select g.polizaid from pagosprocampo g"},
    {"bonificacion grupal", "select g.polizabonificacion from pagogrupal g"},
    {"inversion", "select i.polizaid from movinversion i"},
    {"disposicion de linea", "select d.polizaid from disposicionlinea d"},
    {"cambio de tipo", "select c.polizaid from cambiotipo c"},
    {"castigo", "select c.polizaid from castigos c"},
    {"devengo", "select d.polizaid from devengo d"},
    {"depreciacion", "select d.polizaid from depreciacionmensual d"},
    {"consolidacion", "select c.polizaid from consolidacion c"},
    {"cierre anual", "select c.polizaid from cierreejercicio c"},
};

// The kinds whose operation is not undone by cancelling the voucher: a
// payout only once its loan was paid, a hand-over once its loan was paid
// off (the pay-off itself is undone so).
const std::vector<Clase> kNoCancelables = {
    {"recibo",
     "select c.polizaid from movicaja c where not exists (select 1 from devengo d"
     " where d.polizaid = c.polizaid)"},
    {"reversa de un folio", "select r.reversaid from polizareversa r"},
    {"pago de prestamo", "select g.polizaid from pagoprestamo g"},
    {"sobreprestamo", "select g.polizaid from pagoprestamo g where g.tipopagoprestamo = 'S'"},
    {"desembolso por banco con pagos",
     "select v.referencia_pol from movipolizas v join movibanco b on b.polizaid = v.referencia_pol"
     " where v.debe > 0 and exists (select 1 from pagoprestamo g where g.prestamoid = v.prestamoid)"},
    {"entrega PROCAMPO liquidada",
     "select b.polizaid from movibanco b join pagosprocampo g"
     " on g.procampoid = b.procampoid"},
    {"bonificacion grupal", "select g.polizabonificacion from pagogrupal g"},
    {"inversion", "select i.polizaid from movinversion i"},
    {"disposicion de linea", "select d.polizaid from disposicionlinea d"},
    {"cambio de tipo", "select c.polizaid from cambiotipo c"},
    {"castigo", "select c.polizaid from castigos c"},
    {"cierre anual", "select c.polizaid from cierreejercicio c"},
};

// A voucher of one of the kinds, standing (and in a period still open,
// when asked), tried from a kind the world draws on: its id and kind.
std::pair<std::string, std::string> unaPoliza(Mundo& m, Sesion& g, const std::vector<Clase>& clases,
                                              bool abierta) {
  // Correlated with z, the alias of polizas in the query below. It drops vouchers whose month is
  // closed or whose year has its closing, so that a refused edit is not put down to the period
  // instead of to the voucher's origin.
  const std::string periodo =
      abierta ? " and not exists (select 1 from periodo e where e.ejercicio = z.ejercicio"
                "   and e.periodo = z.periodo and e.estatus = 'C')"
                " and not exists (select 1 from cierreejercicio c where c.ejercicio = z.ejercicio)"
              : "";
  // Only the starting kind is drawn. With the 16 kinds of kAutomaticas and a draw of 14, the order
  // is 14, 15, 0, 1 and so on, so a kind without vouchers gives way to the next and each is looked
  // at once before giving up.
  const long primera = m.entre(0, static_cast<long>(clases.size()) - 1);
  for (size_t i = 0; i < clases.size(); ++i) {
    const Clase& c = clases[(static_cast<size_t>(primera) + i) % clases.size()];
    // The choice is among the ten highest voucher ids of the kind, cancelled ones excluded.
    const Fila p = algunaFila(m, g,
                              "select z.polizaid from polizas z where not z.cancelada and z.polizaid in (" +
                                  std::string(c.polizas) + ")" + periodo + " order by 1 desc limit 10");
    if (!p.empty()) return {p.at(0), c.nombre};
  }
  return {};
}

// A line rewritten as the voucher window sends it.
std::string reescribe(Sesion& g, const Fila& l, const std::string& cuenta, const std::string& debe,
                      const std::string& haber) {
  // Expects the columns in the order editaPolizaDeOperacion reads them: line number, voucher,
  // account, debit, credit. The amounts go in unquoted, so a caller can pass an SQL expression
  // such as (100.00 * 10) and leave the arithmetic to the server.
  return "select spumovipoliza(" + l.at(0) + ", " + l.at(1) + ", '" + cuenta + "', '', '', " + debe + ", " +
         haber + ", '', '', " + g.literal("A mano") + ")";
}

}  // namespace

std::string editaPolizaDeOperacion(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const auto [poliza, clase] = unaPoliza(m, g, kAutomaticas, true);
  if (poliza.empty()) return "";
  const Filas lineas = g.filas(
      "select nummovimiento, referencia_pol, rtrim(cuentaid), debe, haber from movipolizas"
      " where referencia_pol = " +
      poliza + " order by nummovimiento");
  // Both point into lineas, which has to outlive them. They end on the first line with a debit and
  // the first with a credit.
  const Fila *cargo = nullptr, *abono = nullptr;
  for (const Fila& l : lineas) {
    // Amounts are compared as text, so a zero is recognised only when written with two decimals.
    if (!cargo && l.at(3) != "0.00") cargo = &l;
    if (!abono && l.at(4) != "0.00") abono = &l;
  }
  if (!cargo || !abono) return "";
  const char* intentos[] = {"importe", "cuenta", "fecha", "borrado", "lineas"};
  // The upper bound is the last index of intentos; a sixth attempt would need it raised to 5.
  const std::string intento = intentos[m.entre(0, 4)];
  g.transaccion([&] {
    if (intento == "importe") {
      // The voucher is kept balanced, so that its totals give no ground for a refusal. A debit of
      // 100.00 becomes 1000.00, and a credit of 116.00 becomes 116.00 + 900.00 = 1016.00: both
      // sides grow by 900.00.
      g.valor(reescribe(g, *cargo, cargo->at(2), "(" + cargo->at(3) + " * 10)", "0"));
      g.valor(reescribe(g, *abono, abono->at(2), "0", "(" + abono->at(4) + " + " + cargo->at(3) + " * 9)"));
    } else if (intento == "cuenta") {
      // Only the account changes; the debit keeps its amount, and the totals stay as they were.
      g.valor(reescribe(g, *cargo, kGasto, cargo->at(3), "0"));
    } else if (intento == "fecha") {
      // The date moves by one day without leaving its month: the 1st goes to the 2nd, and the 31st
      // to the 30th. The stored ejercicio and periodo, sent back unchanged, therefore still match
      // it.
      g.valor(
          "select spupoliza(referencia, serie, tipo, numero_poliza, ejercicio, periodo, identificacion,"
          " to_char(case when extract(day from fecha) = 1 then fecha + 1 else fecha - 1 end, 'YYYY-MM-DD'),"
          " tipo_poliza, clase_poliza, diario_agrupador, concepto_poliza, '', polizaid)"
          " from polizas where polizaid = " +
          poliza);
    } else if (intento == "borrado") {
      g.valor("select spdmovipolizas(" + cargo->at(0) + ")");
      // Puts back the amount of the deleted debit on another account within the same transaction,
      // so the voucher balances again by the time it ends.
      g.valor("select spimovipoliza(" + poliza + ", '" + kGasto + "', '', '', " + cargo->at(3) +
              ", 0, '', '', 'A mano')");
    } else {
      // The operation's own lines are left alone; the two new ones cancel out, a debit of 1
      // against a credit of 1.
      g.valor("select spimovipoliza(" + poliza + ", '" + kGasto + "', '', '', 1, 0, '', '', 'A mano')");
      g.valor("select spimovipoliza(" + poliza + ", '" + kCapital + "', '', '', 0, 1, '', '', 'A mano')");
    }
  });
  return "edicion a mano (" + intento + ") de la poliza " + poliza + " de " + clase;
}

std::string cancelaPolizaDeOperacion(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  // With false no condition is set on the period, so vouchers of closed months can be drawn too.
  const auto [poliza, clase] = unaPoliza(m, g, kNoCancelables, false);
  if (poliza.empty()) return "";
  g.transaccion([&] { g.valor("select cancelapoliza(" + poliza + ")"); });
  return "cancelacion desde la ventana de polizas de la poliza " + poliza + " de " + clase;
}

std::string reimprimeFolioGrupal(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const std::string serie = cajaDe(g).serie;
  // The earliest active receipt of the folio must be of today, which keeps the folio's age from
  // being the reason for a refusal. The manager's own series is excluded because the reprint has
  // to move the folio to a different one.
  const Fila f =
      algunaFila(m, g,
                 "select f.seriecaja, f.folio, min(c.fecha)::text from foliogrupal f"
                 " join movicaja c on c.seriecaja = f.seriecaja and c.referenciacaja = f.folio"
                 " where not f.cancelado and f.seriecaja <> " +
                     g.literal(serie) +
                     " and c.estatusmovicaja = 'A' group by 1, 2 having min(c.fecha) = current_date"
                     " order by 2 desc limit 10");
  if (f.empty()) return "";
  g.transaccion([&] {
    g.filas("select * from reasignar(" + g.literal(f.at(0)) + ", " + f.at(1) + ", '" + f.at(2) + "')");
    // Cancels by the series and folio held before the reprint, in the same transaction, so that a
    // refusal here takes the reprint back as well.
    g.valor("select cancelafoliogrupal(" + f.at(1) + ", " + g.literal(f.at(0)) + ")");
  });
  return "folio grupal " + f.at(0) + "-" + f.at(1) + " reimpreso en la serie " + serie + " y cancelado";
}

std::string cancelaFolioGrupalDeOtroDia(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  // One receipt of an earlier day is enough to qualify. The folio comes first and the series
  // second here, the reverse of reimprimeFolioGrupal.
  const Fila f = algunaFila(m, g,
                            "select f.folio, f.seriecaja from foliogrupal f where not f.cancelado"
                            " and exists (select 1 from movicaja c where c.seriecaja = f.seriecaja"
                            "   and c.referenciacaja = f.folio and c.fecha < current_date)"
                            " order by f.foliogrupalid desc limit 5");
  if (f.empty()) return "";
  g.transaccion([&] { g.valor("select cancelafoliogrupal(" + f.at(0) + ", " + g.literal(f.at(1)) + ")"); });
  return "cancelacion del folio grupal " + f.at(1) + "-" + f.at(0) + " de otro dia";
}

std::string reimprimeReciboAjeno(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const Caja caja = cajaDe(g);
  // The join reaches the voucher line that each receipt row points to, so that receipts on the
  // manager's own cash account are left out even under another series. Group folios are excluded,
  // as reimprimeFolioGrupal deals with them.
  const Fila f =
      algunaFila(m, g,
                 "select c.seriecaja, c.referenciacaja, c.fecha::text from movicaja c"
                 " join movipolizas v on v.referencia_pol = c.polizaid"
                 "  and v.nummovimiento = c.movipolizaid"
                 " where c.estatusmovicaja = 'A' and c.seriecaja <> " +
                     g.literal(caja.serie) + " and rtrim(v.cuentaid) <> " + g.literal(caja.cuenta) +
                     " and not exists (select 1 from foliogrupal x where x.seriecaja = c.seriecaja"
                     "   and x.folio = c.referenciacaja) order by 2 desc limit 10");
  if (f.empty()) return "";
  g.transaccion([&] {
    g.filas("select * from reasignar(" + g.literal(f.at(0)) + ", " + f.at(1) + ", '" + f.at(2) + "')");
  });
  return "recibo " + f.at(0) + "-" + f.at(1) + " del " + f.at(2) + " de otra caja reimpreso en la serie " +
         caja.serie;
}

namespace {

// A loan granted and never paid out, by the driver's reading: its id,
// type and reference.
Fila prestamoSinEntregar(Mundo& m, Sesion& g) {
  // A positive balance and a state other than CAS are required so that the missing payout, kPagado
  // negated, is what sets the loan apart.
  return algunaFila(m, g,
                    "select p.prestamoid, p.tipoprestamoid, p.referenciaprestamo from prestamos p"
                    " where p.saldoprestamo > 0 and p.claveestadocredito <> 'CAS' and not " +
                        kPagado + " order by 1");
}

}  // namespace

std::string cambioTipoSinEntregar(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const Fila p = prestamoSinEntregar(m, g);
  if (p.empty()) return "";
  // The target has to differ from the present type: a loan of type AHO goes to VIV, and one of
  // another type to AHO.
  const std::string nuevo = p.at(1) == "AHO" ? "VIV" : "AHO";
  g.transaccion([&] {
    g.valor("select cambiartipo(" + p.at(0) + ", " + g.literal(p.at(1)) + ", " + g.literal(nuevo) + ")");
  });
  return "cambio a " + nuevo + " del prestamo sin entregar " + p.at(2);
}

std::string castigoSinEntregar(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const Fila p = prestamoSinEntregar(m, g);
  if (p.empty()) return "";
  // The call takes the loan's id, while the description names the loan by its reference.
  g.transaccion([&] { g.valor("select castigoprestamo(" + p.at(0) + ")"); });
  return "castigo del prestamo sin entregar " + p.at(2);
}
