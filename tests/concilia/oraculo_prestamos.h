#ifndef TESTS_CONCILIA_ORACULO_PRESTAMOS_H
#define TESTS_CONCILIA_ORACULO_PRESTAMOS_H

#include <string>
#include <utility>
#include <vector>

#include "modelo.h"
#include "mundo.h"

// The run's own reckoning of a loan, the second implementation of its
// rules: from its schedule (each instalment's due date, capital and
// interest), its arrears rate and VAT rule and its standing payment rows
// (date, capital, interest, arrears), never from a figure the server
// worked out. The payments are applied again in their order, as a loan
// applies one: arrears and interest of the instalments due, oldest first;
// capital overdue oldest first, then the latest instalments not yet due,
// whose interest is then no longer owed; then the interest a bonus
// forgave, as settled, on the instalments due. Arrears run day by day on the
// capital pending each day: capital x days x rate / 36000 over each
// stretch between capital payments, summed exactly and rounded half up
// once; VAT is the company's rate on each instalment's interest and on
// its arrears, each rounded.
struct Adeudo {
  Centavos capital = 0, interes = 0, moratorio = 0, iva = 0;
  long cuotas = 0, dias = 0;
  bool operator==(const Adeudo& o) const;
  std::string describe() const;
};

class PrestamoOraculo {
public:
  struct Cuota {
    int numero = 0;
    Fecha vence;
    Centavos capital = 0, interes = 0;
    // What the payments applied to it, by the oracle's rules.
    Centavos capitalPagado = 0, interesPagado = 0, moraPagada = 0;
    // Arrears of the closed stretches, in cents x 360,000,000, and the
    // day the open one starts.
    long long moraNumerador = 0;
    Fecha moraDesde;
    // What the books hold of it, for the comparison.
    Centavos guardadoCapital = 0, guardadoInteres = 0, guardadaMora = 0, guardadoInteresDebido = 0;
  };

  // The loan as its rows stand now, in one reading, with the payments
  // applied; `servidor` (when given) receives the dues the window shows
  // (spscalculopago on the session user's calculation date), read in the
  // same statement so both see the same payments: to compare, never to
  // take.
  static PrestamoOraculo lee(Sesion& s, const std::string& prestamo, Adeudo* servidor = nullptr);
  // The loan as its payments dated up to the day left it.
  PrestamoOraculo alDia(const Fecha& dia) const;

  // The dues on a date: instalments due and unpaid, their capital,
  // interest, arrears and VAT, and the days since the oldest fell due.
  Adeudo adeudo(const Fecha& fecha) const;
  // Each instalment whose paid columns differ from what the payment rows
  // say they must be, described; empty when all agree.
  std::vector<std::string> difiere() const;
  const std::vector<Cuota>& cuotas() const { return cuotas_; }
  long long tasaDeIva() const { return tasaIva; }
  // Whether a payment may be dated on the day: not before the grant nor
  // the loan's last payment.
  bool abonable(const Fecha& fecha) const {
    return fecha.dias >= otorgado.dias && fecha.dias >= ultimoPago.dias;
  }
  // A payment on a date, applied as the loan applies one.
  void paga(const Fecha& fecha, Centavos capital, Centavos interes, Centavos moratorio) {
    aplica(fecha, capital, interes, moratorio, tasaMora);
  }

private:
  std::string prestamo;
  long long tasaMora = 0;  // annual % x 10,000
  long long tasaIva = 0;   // x 10,000, 0 when the type bears no VAT
  std::vector<Cuota> cuotas_;
  Fecha otorgado, ultimoPago;
  // The schedule before any payment, and the payments in their order.
  struct Pago {
    Fecha fecha;
    Centavos capital, interes, moratorio;
    long long tasa;
    Centavos condonado;
  };
  std::vector<Cuota> programa;
  std::vector<Pago> pagos;
  void aplica(const Fecha& fecha, Centavos capital, Centavos interes, Centavos moratorio, long long tasa);
  // Interest a payment's bonus forgave, settled on the instalments due,
  // oldest first, after its cash.
  void condona(const Fecha& fecha, Centavos interes);
  Centavos mora(const Cuota& c, const Fecha& fecha, long long tasa) const;
};

// Whether a loan is past due at the end of a day, where its accrual stops:
// it still owes capital and the oldest instalment the capital paid from
// the front does not cover fell due more than `aVencida` days before.
// Each payment's capital goes to the instalments due on its date (the
// front), the rest ahead to the last ones. `pagos` are (day, capital) in
// the loan's order, `cuotas` (due day, capital) in number order.
bool vencidaAlCierre(const std::vector<std::pair<long, Centavos>>& pagos,
                     const std::vector<std::pair<long, Centavos>>& cuotas, Centavos monto, long aVencida,
                     long dia);

// An amount paid to a loan that is not whole instalments, split as the
// loan takes it: arrears and interest with their VAT first, and what is
// left short of them split into the amount (over 1 + the VAT rate,
// rounded; arrears first) and its VAT; the rest to capital.
struct Reparto {
  Centavos capital = 0, interes = 0, moratorio = 0, iva = 0;
};
Reparto reparte(Centavos pago, const Adeudo& d, long long tasaIva);

// What an amount available covers of a charge and its VAT (`cubre`), and
// of that what is the charge itself (`paga`): all of it when both are
// covered, else what is available over 1 + the VAT rate (x 10,000),
// rounded (all it covers when the charge bears no VAT).
struct Parte {
  Centavos paga = 0, cubre = 0;
};
Parte parte(Centavos debe, Centavos iva, long long tasa, Centavos disponible);

// A loan's dues on the calendar's date (the users' calculation date) by
// the oracle, held against what the payment window shows, read in the
// same statement: a difference ends the run (Falla).
Adeudo adeudoRevisado(Sesion& s, const std::string& prestamo, const Fecha& fecha);

#endif
