#ifndef CASHDESK_DETALLECONSULTA_H
#define CASHDESK_DETALLECONSULTA_H

#include <optional>

#include "cashdesk/consultascaja.h"
#include "foundation/date.h"
#include "foundation/dinero.h"
#include "loans/amortizaciones.h"
#include "loans/consultasabono.h"
#include "loans/prestamos.h"

// What the member loan query shows of one loan, worked out from what the
// loan and the server have answered: the dues with the punctual-payment
// bonus and the loan's charges, how many instalments the overdue amount
// makes, the first two instalment amounts, and how each instalment stands.
// The window and its print-out read the same figures from here.

// A punctual payment under the bonus, as the server computes it
// (pagopuntual): the interest the member pays, the bonus forgiven and the
// VAT of what is paid.
struct PagoPuntual {
  Dinero interes;
  Dinero bonificacion;
  Dinero iva;
};
// The loan's punctual payment when the server grants it the bonus; none
// otherwise.
std::optional<PagoPuntual> pagoPuntual(const cPrestamos& prestamo);

struct FigurasAdeudo {
  bool bonificado = false;
  Dinero interes;    // the interest to pay: bonified under the bonus
  Dinero moratorio;  // the arrears; under the bonus, the interest forgiven
  Dinero iva;
  Dinero ivaGastos;  // VAT of collection, commission and insurance
  Dinero total;
};

// What the server says is due on a loan on a day.
struct Adeudo {
  Dinero capital;
  Dinero interes;
  Dinero moratorio;
  Dinero iva;
  Dinero total;
};
Adeudo adeudoConsultado(const cPrestamos& prestamo);

// A loan paid punctually is bonified: it pays the interest less the bonus,
// with the VAT of what it pays, and its total is the capital plus both.
// The charges add to the total whichever way it was reached.
FigurasAdeudo figurasAdeudo(const Adeudo& adeudo, const CargosAbono& cargos,
                            const std::optional<PagoPuntual>& puntual);

// The whole instalments an overdue amount makes at the loan's amount over
// its instalments; none for a loan without instalments or amount.
std::optional<int> amortizacionesVencidas(Dinero vencido, Dinero monto, int cuotas);

// The loan's amount over its instalments in whole pesos: the first takes
// what the division leaves. None for a loan without instalments.
struct ImportesIniciales {
  Dinero primera;
  Dinero siguientes;
};
std::optional<ImportesIniciales> importesIniciales(Dinero monto, int cuotas);

// How an instalment stands on a day. With `interesAmortiza` it is settled
// only once its interest is paid too.
enum class Situacion { PorVencer, Vencida, Pagada };
struct EstadoAmortizacion {
  Situacion situacion = Situacion::PorVencer;
  int dias = 0;  // overdue: since it fell due; paid: between due and payment
  date ultimoPago;
};
EstadoAmortizacion estadoAmortizacion(const cAmortizaciones& cuota, bool interesAmortiza, const date& hoy);

#endif
