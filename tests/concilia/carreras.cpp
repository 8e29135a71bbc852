/*
 * Sets two database sessions on the same member, loan or receipt at once and checks that
 * PostgreSQL's locks and the stored functions keep the books right. Each race picks its rows, then
 * hands carrera one action per session: the first holds its transaction open while the second runs
 * on a thread of its own. Only once carrera has returned is what the race committed entered in the
 * run's model, with entries worked out by the oracle. A race answers a sentence telling what
 * happened, or an empty string when nothing suited it. An outcome the rules forbid is thrown as
 * Falla.
 */
#include "carreras.h"

#include "operaciones.h"
#include "oraculo_prestamos.h"
#include "rechazos.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <thread>

namespace {

// The first teller holds its transaction open until the second waits for
// one of its locks or is done, and no longer than this.
constexpr auto kEspera = std::chrono::seconds(3);

// The branch's teller, not its manager.
Sesion& cajeroDe(Mundo& m, const std::string& rama) {
  // The draw can hand back the manager, whose own session is the other side of the race. One
  // session on both sides could not wait for itself, so it draws again.
  for (;;) {
    Sesion& s = m.cajero(rama);
    if (s.usuario != "gerente") return s;
  }
}

// The folio answered is the till's series and the receipt number, such as A-12, the form the
// model's keys and the cancellations below are built on. Nothing is entered in the model here,
// since the transaction around the call may still be undone.
std::string recibo(Sesion& s, const std::string& socio, const std::string& lineas) {
  return cajaDe(s).serie + "-" +
         s.valor("select folio from registramovcaja(" + socio + ", " + s.literal(lineas) + ", '[]') limit 1");
}

// The branch a race is drawn on, its teller and its manager; no server
// process is ended under a race.
struct Mostrador {
  // The branch is held by value but the sessions by reference, so a Mostrador must not outlive the
  // sessions it names.
  std::string rama;
  Sesion &cajero, &gerente;
};

// The cut is disarmed before any session is taken, so both sides of the race start with it off.
Mostrador mostrador(Mundo& m, const std::string& rama) {
  m.armaCorte(0);
  return {rama, cajeroDe(m, rama), m.gerente(rama)};
}
Mostrador mostrador(Mundo& m) { return mostrador(m, m.rama()); }

// Debits are positive and credits negative: a withdrawal of 50.00 takes 5000 cents from the till's
// account and puts 5000 on the deposit account, so the entry sums to zero. The till is that of the
// session given, so pass the one that took the receipt.
void asientaRetiro(Mundo& m, Sesion& s, const std::string& folio, Centavos importe) {
  m.modelo.asienta(
      s.esquema, "recibo " + folio,
      {{cajaDe(s).cuenta, -importe},
       {s.valor("select rtrim(cuentadeposito) from tipomovimiento where tipomovimientoid = 'AH'"), importe}});
}

// A receipt of the member paying the loan the capital, interest, arrears
// and VAT given, in one payment line; answers its folio.
std::string reciboDePago(Sesion& s, const std::string& socio, const std::string& prestamo,
                         const std::string& referencia, const std::string& capital,
                         const std::string& interes, const std::string& moratorio, const std::string& iva) {
  // The line's total is added up in whole cents, so it agrees exactly with its parts: 0.01 of
  // capital, 12.50 of interest and 2.00 of VAT give 14.51.
  return recibo(s, socio,
                "[{\"tipo\":\"00\",\"debe\":" +
                    pesos(centavos(capital) + centavos(interes) + centavos(moratorio) + centavos(iva)) +
                    ",\"capital\":" + capital + ",\"intnormal\":" + interes +
                    ",\"intmoratorio\":" + moratorio + ",\"iva\":" + iva + ",\"prestamoid\":" + prestamo +
                    ",\"referenciaprestamo\":\"" + referencia + "\"}]");
}

}  // namespace

// Runs `primero` in a transaction of `a`, then `segundo` in one of `b` on another thread, and
// `luego` in the transaction of `a` once `b` waits, is done or has run out of time. Answers true
// when the transaction of `b` went through; when it was refused, answers false with the reason in
// `respuesta`. A refusal of `primero` or `luego` leaves by exception, so after a normal return
// both have succeeded. The two sessions must be distinct.
bool carrera(Sesion& a, const std::function<void()>& primero, Sesion& b, const std::function<void()>& segundo,
             std::string& respuesta, const std::function<void()>& luego) {
  bool estuvo = false;
  // Atomic because the loop below reads it while the thread still runs. The thread's other results
  // are plain variables, read only after the join.
  std::atomic<bool> hecho{false};
  std::exception_ptr error;
  std::thread hilo;
  // Built before the thread starts, so that `b` is not asked for its process number while the
  // thread is using it. A row of pg_locks not granted means that process is waiting.
  const std::string esperaUnCandado =
      "select exists (select 1 from pg_locks where not granted and pid = " + std::to_string(b.proceso()) +
      ")";
  try {
    a.transaccion([&] {
      // Done before the thread exists, so `a` already holds its locks when `b` sets out; started
      // together, either could come first.
      primero();
      hilo = std::thread([&] {
        try {
          b.transaccion(segundo);
          // Set only after the whole transaction has returned, so a refusal at its very end counts
          // as a refusal too.
          estuvo = true;
        } catch (const Rechazo& r) {
          // A refusal is one of the outcomes a race expects, so it is kept as text and not as an
          // error.
          respuesta = r.what();
        } catch (...) {
          // An exception leaving a thread's function ends the program, so any other failure is
          // carried over to the calling thread.
          error = std::current_exception();
        }
        // Reached on success, refusal and failure alike; otherwise a second side that ended
        // without waiting would hold the loop below for the full limit.
        hecho = true;
      });
      const auto limite = std::chrono::steady_clock::now() + kEspera;
      // It is `a` that asks, since `b` is busy with its own statement. Running out of time is no
      // error: the race just goes on without a wait having been seen.
      while (!hecho && std::chrono::steady_clock::now() < limite && a.valor(esperaUnCandado) != "t")
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      // Still inside the transaction of `a`, with its locks held: what is done here meets a second
      // side stopped halfway. The end of this transaction is what lets `b` go on.
      luego();
    });
  } catch (...) {
    // Destroying a thread not yet joined ends the program. The join returns only if `a` gave up
    // its locks as its transaction unwound, for `b` may be waiting on them.
    if (hilo.joinable()) hilo.join();
    throw;
  }
  // Only after this may the thread's results be read, here and in the callers' captured strings.
  hilo.join();
  if (error) std::rethrow_exception(error);
  return estuvo;
}

// Both sessions withdraw the member's whole savings balance, so the second asks for money the
// first has already taken.
std::string retirosALaVez(Mundo& m) {
  const Mostrador x = mostrador(m);
  Sesion &a = x.cajero, &b = x.gerente;
  const std::string& rama = x.rama;
  const Fila f = algunaFila(m, a,
                            "select socioid, sum(debe - haber)::text from movicaja"
                            " where tipomovimientoid = 'AH' and estatusmovicaja = 'A'"
                            " group by socioid having sum(debe - haber) > 0 order by 1");
  if (f.empty()) return "";
  const std::string lineas = "[{\"tipo\":\"AH\",\"haber\":" + f.at(1) + "}]";
  std::string primero, segundo, rechazo;
  const bool ambos = carrera(
      a, [&] { primero = recibo(a, f.at(0), lineas); }, b, [&] { segundo = recibo(b, f.at(0), lineas); },
      rechazo);
  // The first receipt stands whatever became of the second. If both went through, both are
  // entered, each against its own session's till, and the model holds what was really paid.
  asientaRetiro(m, a, primero, centavos(f.at(1)));
  if (ambos) asientaRetiro(m, b, segundo, centavos(f.at(1)));
  return "dos retiros de " + f.at(1) + " del socio " + f.at(0) + " a la vez: " + primero +
         (ambos ? " y " + segundo : ", el otro rechazado: " + rechazo) + " en " + rama;
}

// The teller withdraws just enough that the manager's deposit can no longer be taken back. With a
// balance of 500 and a deposit of 200 it takes 301, leaving 199, and cancelling the deposit would
// bring the member to -1.
std::string retiroContraCancelacion(Mundo& m) {
  const Mostrador x = mostrador(m);
  Sesion &a = x.cajero, &g = x.gerente;
  const std::string& rama = x.rama;
  // Only receipts with a single movement qualify, so that cancelling one undoes the deposit and
  // nothing else.
  const std::string consulta =
      "select m.socioid, m.seriecaja, m.referenciacaja,"
      " (s.saldo - m.debe + 1)::text from movicaja m"
      " join parametros u on u.usuarioid = session_user and u.serieuser = m.seriecaja"
      " cross join lateral (select sum(x.debe - x.haber) as saldo from movicaja x"
      "   where x.socioid = m.socioid and x.tipomovimientoid = 'AH'"
      "     and x.estatusmovicaja = 'A') s"
      " where m.tipomovimientoid = 'AH' and m.debe > 0 and m.estatusmovicaja = 'A'"
      "   and m.fecha = current_date and m.inversionid is null and s.saldo >= m.debe"
      "   and (select count(*) from movicaja o where o.seriecaja = m.seriecaja"
      "          and o.referenciacaja = m.referenciacaja) = 1"
      " order by 3 desc limit 5";
  // Asked by the manager's session, because the query matches the till's series to session_user;
  // the teller's would find its own receipts.
  Fila f = algunaFila(m, g, consulta);
  // With none today, the manager takes one first.
  std::string previo;
  if (f.empty()) {
    previo = "deposito " + depositaAhorro(m, g, unSocio(m, g), "AH", centavos(m.importe(50, 3000))) + "; ";
    f = algunaFila(m, g, consulta);
  }
  if (f.empty()) return "";
  const std::string deposito = f.at(1) + "-" + f.at(2);
  // A receipt the model does not hold could not be reversed there, so the race is given up before
  // either side starts.
  if (!m.modelo.conoce(rama, "recibo " + deposito)) return "";
  std::string retiro, rechazo;
  const bool cancelada = carrera(
      a, [&] { retiro = recibo(a, f.at(0), "[{\"tipo\":\"AH\",\"haber\":" + f.at(3) + "}]"); }, g,
      [&] { g.valor("select spcancelamovimiento(" + g.literal(f.at(1)) + ", " + f.at(2) + ")"); }, rechazo);
  asientaRetiro(m, a, retiro, centavos(f.at(3)));
  // Reversed after the withdrawal is entered, in the order the two were committed.
  if (cancelada) m.modelo.revierte(rama, "recibo " + deposito);
  return previo + "retiro de " + f.at(3) + " del socio " + f.at(0) + ", folio " + retiro +
         ", mientras se cancela su deposito " + deposito +
         (cancelada ? ": cancelado" : ": rechazada la cancelacion, " + rechazo) + " en " + rama;
}

// Both sessions present the same receipt for one loan, which may be paid out only once. Unlike two
// withdrawals, two successes here are a failure outright.
std::string desembolsosALaVez(Mundo& m) {
  const Mostrador x = mostrador(m);
  Sesion &a = x.cajero, &b = x.gerente;
  // A loan not paid out, granted now when there is none; its receipt
  // withholds the opening charges its type's rules owe.
  Fila p = algunaFila(m, a, kSinEntregar);
  if (p.empty()) {
    // The new loan is looked up by its own reference, so that the race is run on it and not on
    // another one waiting to be paid out.
    std::string referencia;
    if (otorga(m, b, "'ORD', 'AHO', 'VIV'", &referencia).empty()) return "";
    p = algunaFila(
        m, a, "select * from (" + kSinEntregar + ") x where x.referenciaprestamo = " + a.literal(referencia));
  }
  if (p.empty()) return "";
  // Receipt and expected entry are worked out once, before the race, while the loan is still to be
  // paid out.
  const auto [lineas, esperado] = reciboDeDesembolso(a, p);
  std::string primero, segundo, rechazo;
  const bool ambos = carrera(
      a, [&] { primero = recibo(a, p.at(3), lineas); }, b, [&] { segundo = recibo(b, p.at(3), lineas); },
      rechazo);
  if (ambos)
    throw Falla("el prestamo " + p.at(1) + " se desembolso dos veces a la vez: " + primero + " y " + segundo +
                " en " + x.rama);
  m.modelo.asienta(a.esquema, "recibo " + primero, esperado);
  return "dos desembolsos de " + p.at(2) + " del prestamo " + p.at(1) + " a la vez: " + primero +
         ", el otro rechazado: " + rechazo + " en " + x.rama;
}

std::string pagoContraCancelacion(Mundo& m) {
  m.armaCorte(0);
  // The condition "true" leaves the choice of loan open. The function called does not disarm the
  // cut itself, hence the line above.
  return pagoContraCancelacionDe(m, m.rama(), "true");
}

// One session of the manager deposits for the member, a second session of the same user starts
// cancelling a payment, and the first then pays that same loan. Should the cancellation, while
// waiting, already hold a lock the payment needs, the two would wait in a circle, which PostgreSQL
// breaks by failing one. `cuales` is an SQL condition put into both queries below, so it may name
// only the loan, as p.
std::string pagoContraCancelacionDe(Mundo& m, const std::string& rama, const std::string& cuales) {
  Sesion &a = m.gerente(rama), &b = m.otraSesion("gerente", rama);
  // A receipt of today on the manager's till that paid a loan still owing;
  // with none, the manager pays a cent of one first, on the calendar's day.
  const std::string consulta =
      "select m.seriecaja, m.referenciacaja, p.prestamoid, p.referenciaprestamo,"
      " p.socioid from movicaja m"
      " join parametros u on u.usuarioid = session_user and u.serieuser = m.seriecaja"
      " join prestamos p on p.prestamoid = m.prestamoid"
      " where m.tipomovimientoid = '00' and m.estatusmovicaja = 'A'"
      "   and m.fecha = current_date and p.saldoprestamo > 1 and " +
      cuales + " order by 2 desc limit 5";
  Fila f = algunaFila(m, a, consulta);
  if (f.empty()) {
    const Fila p =
        algunaFila(m, a,
                   "select p.prestamoid, p.referenciaprestamo, p.socioid from prestamos p"
                   " where p.saldoprestamo > 1 and coalesce(p.fechaultimopago, p.fecha_otorga) <= '" +
                       m.hoy().iso() + "' and p.fecha_otorga <= '" + m.hoy().iso() + "' and " + kPagado +
                       " and " + cuales + " order by 1");
    if (p.empty()) return "";
    // The interest, arrears and VAT due go along with the cent of capital, and the expected entry
    // is worked out before the receipt changes the loan.
    const Adeudo o = adeudoRevisado(a, p.at(0), m.hoy());
    const Fila d = {pesos(o.interes), pesos(o.moratorio), pesos(o.iva)};
    const Asiento esperado = asientoDePago(a, p.at(0), "0.01", d.at(0), d.at(1), d.at(2));
    std::string folio;
    a.transaccion(
        [&] { folio = reciboDePago(a, p.at(2), p.at(0), p.at(1), "0.01", d.at(0), d.at(1), d.at(2)); });
    m.modelo.asienta(rama, "recibo " + folio, esperado);
    // The same query must now find the receipt just taken. Its payment is already in the model, so
    // giving up after this leaves nothing unrecorded.
    f = algunaFila(m, a, consulta);
    if (f.empty()) return "";
  }
  const std::string cancelado = f.at(0) + "-" + f.at(1);
  if (!m.modelo.conoce(rama, "recibo " + cancelado)) return "";
  const std::string deposito = m.importe(1, 500);
  const std::string ah =
      a.valor("select rtrim(cuentadeposito) from tipomovimiento where tipomovimientoid = 'AH'");
  std::string primero, pago, rechazo;
  Asiento esperado;
  const bool cancelada = carrera(
      a, [&] { primero = recibo(a, f.at(4), "[{\"tipo\":\"AH\",\"debe\":" + deposito + "}]"); }, b,
      [&] { b.valor("select spcancelamovimiento(" + b.literal(f.at(0)) + ", " + f.at(1) + ")"); }, rechazo,
      [&] {
        // Read here and not before the race, so that the payment rests on the loan as it stands
        // now, within the transaction that pays it.
        const Adeudo o = adeudoRevisado(a, f.at(2), m.hoy());
        const Fila d = {
            pesos(o.capital), pesos(o.interes), pesos(o.moratorio), pesos(o.iva),
            a.valor("select least(0.01, saldoprestamo) from prestamos where prestamoid = " + f.at(2))};
        // The capital due, or else a cent of the balance: with none due and 250.00 owed it pays
        // 0.01, and with a balance of zero it pays 0.
        const std::string capital = centavos(d.at(0)) > 0 ? d.at(0) : d.at(4);
        // Another manager in a rush may have settled the loan since it
        // was chosen: it owes nothing to pay.
        if (centavos(capital) + centavos(d.at(1)) + centavos(d.at(2)) + centavos(d.at(3)) == 0) return;
        esperado = asientoDePago(a, f.at(2), capital, d.at(1), d.at(2), d.at(3));
        pago = reciboDePago(a, f.at(4), f.at(2), f.at(3), capital, d.at(1), d.at(2), d.at(3));
      });
  m.modelo.asienta(rama, "recibo " + primero,
                   {{cajaDe(a).cuenta, centavos(deposito)}, {ah, -centavos(deposito)}});
  // An empty folio means the loan owed nothing and no payment was made; `esperado` was then never
  // filled in.
  if (!pago.empty()) m.modelo.asienta(rama, "recibo " + pago, esperado);
  if (cancelada) m.modelo.revierte(rama, "recibo " + cancelado);
  return "deposito " + primero + (pago.empty() ? " y nada que pagar" : " y pago " + pago) + " del prestamo " +
         f.at(3) + " mientras se cancela " + cancelado +
         (cancelada ? ": cancelado" : ": rechazada la cancelacion, " + rechazo) + " en " + rama;
}

std::string cancelaDevengoContraCobro(Mundo& m) { return cancelaDevengoContraCobroEn(m, m.rama()); }

// The teller collects a loan's interest while the manager cancels the voucher that accrued it. The
// collection comes first, so the cancellation has to be refused.
std::string cancelaDevengoContraCobroEn(Mundo& m, const std::string& rama) {
  const Mostrador x = mostrador(m, rama);
  Sesion &a = x.cajero, &g = x.gerente;
  // A loan owing interest in the latest standing accrual of it, which
  // nothing has collected, written off or accrued again since.
  const std::string consulta =
      "select d.polizaid, p.prestamoid, p.referenciaprestamo, p.socioid from devengo d"
      " join polizas z on z.polizaid = d.polizaid and not z.cancelada"
      " join prestamos p on p.prestamoid = d.origenid"
      " cross join lateral spscalculopago(p.prestamoid) c"
      " where d.tipo = 'P' and p.saldoprestamo > 0 and c.interes > 0 and " +
      kPagado +
      "   and not exists (select 1 from devengo v join devengo w on w.tipo = v.tipo"
      "     and w.origenid = v.origenid and w.hasta > v.hasta"
      "     where v.polizaid = d.polizaid)"
      "   and not exists (select 1 from devengo v join pagoprestamo o"
      "     on o.prestamoid = v.origenid and o.polizaid > d.polizaid"
      "     where v.polizaid = d.polizaid and v.tipo = 'P' and o.interespagoprestamo + o.interescondonado > "
      "0)"
      "   and not exists (select 1 from devengo v join castigos k on k.prestamoid = v.origenid"
      "     where v.polizaid = d.polizaid and v.tipo = 'P')"
      " order by 1 desc limit 5";
  // Any collection of the voucher's loans since stands in the way, so the
  // branch's accrual is run first when none is left.
  Fila f = algunaFila(m, g, consulta);
  // A refused accrual is swallowed: the row stays empty and the race is skipped, not failed.
  if (f.empty()) try {
      devengoPrestamos(m, rama);
      f = algunaFila(m, g, consulta);
    } catch (const Rechazo&) {
    }
  if (f.empty()) return "";
  std::string pago, rechazo;
  Asiento esperado;
  const bool cancelada = carrera(
      a,
      [&] {
        const Adeudo o = adeudoRevisado(a, f.at(1), m.hoy());
        const Fila d = {pesos(o.capital), pesos(o.interes), pesos(o.moratorio), pesos(o.iva)};
        // Capital is left at zero, so the receipt touches the accrual through the interest alone.
        esperado = asientoDePago(a, f.at(1), "0", d.at(1), d.at(2), d.at(3));
        pago = reciboDePago(a, f.at(3), f.at(1), f.at(2), "0", d.at(1), d.at(2), d.at(3));
      },
      g, [&] { g.valor("select cancelapoliza(" + f.at(0) + ")"); }, rechazo);
  // Entered before the outcome is judged, since the collection is committed even when the
  // cancellation wrongly went through.
  m.modelo.asienta(x.rama, "recibo " + pago, esperado);
  if (cancelada)
    throw Falla("la poliza de devengo " + f.at(0) + " se cancelo mientras el recibo " + pago +
                " cobraba interes del prestamo " + f.at(2) + " en " + x.rama);
  return "cobro de interes " + pago + " del prestamo " + f.at(2) + " mientras se cancela su devengo " +
         f.at(0) + ": rechazada la cancelacion, " + rechazo + " en " + x.rama;
}

// One session pays a loan while another settles it with a new, larger one. The deposit taken first
// makes the second side wait, if it needs the same member's rows, before the payment is tried.
std::string sobreprestamoContraPago(Mundo& m) {
  m.armaCorte(0);
  const std::string rama = m.rama();
  Sesion &a = m.gerente(rama), &b = m.otraSesion("gerente", rama);
  const Fila p = algunaFila(m, a,
                            "select p.prestamoid, p.referenciaprestamo, p.socioid, p.tipoprestamoid,"
                            " p.tasa_normal, p.tasa_moratoria from prestamos p"
                            " where p.saldoprestamo > 1 and p.contratogrupoid is null and " +
                                kPagado + " order by 1");
  if (p.empty()) return "";
  const Adeudo o = adeudoRevisado(a, p.at(0), m.hoy());
  // The order matters: balance, interest, arrears and VAT are the four parts the new loan is made
  // of, and the capital due comes last, for the expected entry only.
  const Fila d = {a.valor("select saldoprestamo from prestamos where prestamoid = " + p.at(0)),
                  pesos(o.interes), pesos(o.moratorio), pesos(o.iva), pesos(o.capital)};
  const Fecha hoy = m.hoy();
  const std::string deposito = m.importe(1, 500);
  std::string primero, pago, rechazo, referencia, pagoRechazado;
  bool quieto = false;
  Asiento esperado, sobre;
  const bool liquidado = carrera(
      a, [&] { primero = recibo(a, p.at(2), "[{\"tipo\":\"AH\",\"debe\":" + deposito + "}]"); }, b,
      [&] {
        // The entry, the new loan and the settlement share one transaction, so a refused
        // settlement leaves no new loan behind.
        sobre = asientoDeSobreprestamo(b, p.at(0), p.at(3), d);
        referencia = b.valor("select nextprestamo()");
        // The new loan is for all the old one owes: a balance of 1000.00 with 20.00 of interest,
        // no arrears and 3.20 of VAT makes 1023.20.
        b.valor("select spiprestamos(" + b.literal(referencia) + ", " + d.at(0) + " + " + d.at(1) + " + " +
                d.at(2) + " + " + d.at(3) + ", 0, 12, '" + hoy.iso() + "', '" + hoy.iso() + "', " +
                b.literal(p.at(3)) + ", " + p.at(4) + ", " + p.at(5) + ", " + p.at(2) + ", 0, 1, 1, '" +
                hoy.iso() + "', 'HIP', 0, 'VIG', 'CON', 0, 0, 1, NULL, 0, 0, 0, 0, 0, 0, '" + hoy.iso() +
                "', 'N', 0, 0, 0, 0)");
        b.valor("select sobreprestamo(" + b.literal(p.at(1)) + ", " + d.at(0) + ", " + d.at(1) + ", " +
                d.at(2) + ", " + d.at(3) + ", " + b.literal(referencia) + ")");
      },
      rechazo,
      [&] {
        const std::string capital = "0.01";
        esperado = asientoDePago(a, p.at(0), capital, d.at(1), d.at(2), d.at(3));
        // A refused payment leaves the deposit standing, so the over-loan
        // still races it; whether the loan moved is read before the
        // over-loan may.
        a.filas("savepoint pago");
        try {
          pago = reciboDePago(a, p.at(2), p.at(0), p.at(1), capital, d.at(1), d.at(2), d.at(3));
        } catch (const Rechazo& r) {
          // After an error PostgreSQL turns down further statements until the transaction goes
          // back to a savepoint, so this has to come before the reads below. It undoes the payment
          // and keeps the deposit.
          a.filas("rollback to savepoint pago");
          pagoRechazado = r.what();
          // True when dues and balance are still those read before the race, so that no other
          // payment can explain the refusal.
          quieto = adeudoRevisado(a, p.at(0), hoy) == o &&
                   a.valor("select saldoprestamo from prestamos where prestamoid = " + p.at(0)) == d.at(0);
        }
      });
  // The deposit and the over-loan are entered before the refusal is looked at, because they are
  // committed even when the payment is not.
  m.modelo.asienta(
      rama, "recibo " + primero,
      {{cajaDe(a).cuenta, centavos(deposito)},
       {a.valor("select rtrim(cuentadeposito) from tipomovimiento where tipomovimientoid = 'AH'"),
        -centavos(deposito)}});
  if (liquidado) m.modelo.asienta(rama, "sobreprestamo " + referencia, sobre);
  // Refused only when another teller's payment of the loan stood since
  // its dues were read: the oracle then asks for something else.
  if (!pagoRechazado.empty() && quieto)
    throw Falla("el pago de 0.01 al prestamo " + p.at(1) + " se rechaza (" + pagoRechazado +
                ") y el oraculo le cobra " + o.describe());
  if (!pagoRechazado.empty()) throw RechazoVerificado(pagoRechazado);
  m.modelo.asienta(rama, "recibo " + pago, esperado);
  return "deposito " + primero + " y pago " + pago + " del prestamo " + p.at(1) +
         " mientras el sobreprestamo " + referencia +
         " lo liquida: " + (liquidado ? "liquidado" : "rechazado, " + rechazo) + " en " + rama;
}

// Two payments of capital on one loan must both go through, and cancelling the second must leave
// the first in force. The loan comes from the caller, and nothing else may move it meanwhile, or
// the balance check at the end fails.
std::string pagosALaVezYCancelacion(Mundo& m, const std::string& rama, const std::string& prestamo) {
  m.armaCorte(0);
  Sesion &a = cajeroDe(m, rama), &b = m.gerente(rama);
  const Fila p = a.filas(
                      "select p.referenciaprestamo, p.socioid, p.saldoprestamo from prestamos p"
                      " where p.prestamoid = " +
                      prestamo)
                     .at(0);
  const Adeudo o = adeudoRevisado(a, prestamo, m.hoy());
  // Capital alone, so that each payment is right whatever the other did.
  if (o.interes + o.moratorio != 0 || centavos(p.at(2)) < 4) return "";
  // A quarter of the balance, in pesos: 1000.00 is 100000 cents and gives 250.00, so both payments
  // together take at most half. Four cents give exactly 0.01, the least a payment can be, hence
  // the limit above.
  const double tope = static_cast<double>(centavos(p.at(2))) / 400;
  const std::string capitalA = m.importe(0.01, tope), capitalB = m.importe(0.01, tope);
  const Asiento esperadoA = asientoDePago(a, prestamo, capitalA, "0", "0", "0"),
                esperadoB = asientoDePago(b, prestamo, capitalB, "0", "0", "0");
  std::string primero, segundo, rechazo;
  const bool ambos = carrera(
      a, [&] { primero = reciboDePago(a, p.at(1), prestamo, p.at(0), capitalA, "0", "0", "0"); }, b,
      [&] { segundo = reciboDePago(b, p.at(1), prestamo, p.at(0), capitalB, "0", "0", "0"); }, rechazo);
  m.modelo.asienta(rama, "recibo " + primero, esperadoA);
  // Neither payment depends on the other, so a refusal here is a failure and not an outcome of the
  // race.
  if (!ambos)
    throw Falla("de dos abonos a capital del prestamo " + p.at(0) + " a la vez, " + primero +
                " se registro y el otro se rechazo: " + rechazo);
  m.modelo.asienta(rama, "recibo " + segundo, esperadoB);
  // Cut at the last hyphen, so that a series with a hyphen of its own stays whole: A-12 gives A
  // and 12.
  const size_t guion = segundo.rfind('-');
  b.transaccion([&] {
    b.valor("select spcancelamovimiento(" + b.literal(segundo.substr(0, guion)) + ", " +
            segundo.substr(guion + 1) + ")");
  });
  m.modelo.revierte(rama, "recibo " + segundo);
  // From 1000.00, with 100.00 and 50.00 paid and the 50.00 cancelled, 900.00 must remain. A
  // cancellation that put back a balance from before both payments would show 1000.00 and lose the
  // first.
  const Centavos debe = centavos(p.at(2)) - centavos(capitalA),
                 queda =
                     centavos(b.valor("select saldoprestamo from prestamos where prestamoid = " + prestamo));
  if (queda != debe)
    throw Falla("cancelado el recibo " + segundo + ", el prestamo " + p.at(0) + " quedo con saldo " +
                pesos(queda) + " y el recibo " + primero + ", que sigue en pie, lo dejo en " + pesos(debe));
  return "abonos " + primero + " de " + capitalA + " y " + segundo + " de " + capitalB + " al prestamo " +
         p.at(0) + " a la vez, cancelado " + segundo + " en " + rama;
}
