#ifndef TESTS_CONCILIA_ORACULO_POSICIONES_H
#define TESTS_CONCILIA_ORACULO_POSICIONES_H

#include <array>
#include <map>
#include <string>
#include <vector>

#include "modelo.h"
#include "mundo.h"
#include "oraculo_prestamos.h"

// The run's own reckoning of what a branch held on a past day, from plain
// rows (loans, their schedules, payments, payouts, write-offs and type
// changes; investments and their movements; savings lines; the members'
// history), never from a report or a position the server worked out.

// The credit-risk reserve's ranges of days overdue (0, 1-7, 8-30, 31-60,
// 61-89, 90-120, 121-180, over 180) and the percentage of each.
int rangoDeReserva(long diasAtraso);
extern const std::array<int, 8> kPorcentajeDeReserva;

// A loan in the portfolio at the end of a day.
struct Posicion {
  std::string referencia, socio, tipo;  // the type it had that day
  Centavos monto = 0, saldo = 0, reserva = 0, devengado = 0;
  Adeudo debe;           // instalments due and unpaid on the day
  bool vencido = false;  // past its type's days to past-due
};

// What a loan's payments collected.
struct Cobrado {
  Centavos capital = 0, interes = 0, moratorio = 0, iva = 0;
};

// Every loan of a branch, read once. A loan is in the portfolio from the
// day it was paid out (its cash or cheque payout, or the over-loan that
// settled another into it, while their records stand) to the day it is
// written off or its capital is paid, under the type it had that day (its
// type changes by their vouchers' dates). Its balance is its amount less
// the capital its payments dated up to the day paid; what it owes is what
// those payments left (PrestamoOraculo); its reserve is the balance at its
// range's percentage, rounded per loan; its accrued interest runs day by
// day from the day after its payout on the capital pending that day (a
// payment's capital stops earning the day after it), but for the days at
// whose end the loan was past due (vencidaAlCierre, at the days to
// past-due of the type it has on the day asked), rounded once, less the
// interest paid by the day, never below 0, and is past-due interest once
// the loan's days overdue pass its type's days to past-due.
class CarteraOraculo {
public:
  explicit CarteraOraculo(Sesion& s);
  std::vector<Posicion> al(const Fecha& dia) const;
  // What each loan's payments dated in [desde, hasta] collected, by
  // reference and the type the loan had on each payment's day
  // ("reference type").
  std::map<std::string, Cobrado> cobrado(const Fecha& desde, const Fecha& hasta) const;
  // Each type's portfolio account.
  const std::map<std::string, std::string>& cuentas() const { return cuentaDe; }
  // What the ledger's portfolio holds at the end of the day besides the
  // loans the loan reports list, per portfolio account: the PROCAMPO
  // loans, from the day their cheque's voucher is dated (while it stands),
  // their amount less the capital of their standing payments; and the
  // credit lines' standing draws by then, what each financed.
  std::map<std::string, Centavos> otrosCreditos(const Fecha& dia) const;
  // Those credits with a balance at the end of the day, as the portfolio
  // by type counts them: each PROCAMPO loan, overdue the days since its
  // due date; each credit line's draws together, never overdue; with
  // their type and reserve (no figure a loan's schedule gives).
  std::vector<Posicion> otrasAl(const Fecha& dia) const;

private:
  struct Pago {
    long dia;
    Centavos capital, interes, moratorio, iva;
  };
  struct Prestamo {
    std::string id, referencia, socio, tipo;
    Centavos monto = 0;
    long long tasa = 0;
    long entregado = -1, castigado = -1;              // -1: never
    std::vector<std::pair<long, std::string>> tipos;  // from the day, the type
    std::vector<Pago> pagos;
    PrestamoOraculo cuotas;
  };
  std::vector<Prestamo> prestamos;
  struct Credito {
    std::string cuenta;
    long entregado;
    Centavos monto;
    std::vector<std::pair<long, Centavos>> pagos;
    std::string clave, tipo;  // "procampo id" or "linea id"; its type
    long vence;               // its due day, -1 without one
  };
  std::vector<Credito> otros;
  std::map<std::string, std::string> cuentaDe;
  std::map<std::string, long> aVencida;
  std::string tipoEl(const Prestamo& p, long dia) const;
  Centavos devengado(const Prestamo& p, long dia) const;
};

// A term investment held at the end of a day: its deposit posted by then
// and its capital not paid out by then. Interest accrues from the day its
// deposit posted to maturity: capital x rate x days / 36000.
struct Inversion {
  std::string id, pagare;
  Centavos capital = 0;
  // Interest to the day, of the month's days up to it, and paid by the
  // day; days to maturity.
  Centavos interes = 0, interesDelMes = 0, pagado = 0;
  long diasPorVencer = 0;
};
std::vector<Inversion> inversionesAl(Sesion& s, const Fecha& dia);
// The investments opened (`realizadas`: their deposit posted), or
// maturing, in [desde, hasta], paid in by `hasta`: id -> capital.
std::map<std::string, Centavos> inversionesEntre(Sesion& s, const Fecha& desde, const Fecha& hasta,
                                                 bool realizadas);

// Every member's savings at the end of a day in each type that keeps a
// balance: the standing lines dated up to it (member, type).
std::map<std::pair<std::string, std::string>, Centavos> ahorrosAl(Sesion& s, const Fecha& dia);

// Each member's standing at the end of a day, from its history of joins
// (A), withdrawals (B) and re-admissions (R) dated up to it: active unless
// the last was a withdrawal; the join (or re-admission) in force and the
// withdrawal after it (yyyy-mm-dd, empty when none). A member with no move
// by then has no entry.
struct Estado {
  bool activo = false;
  std::string alta, baja;
};
std::map<std::string, Estado> sociosAl(Sesion& s, const Fecha& dia);

#endif
