#include "rechazos.h"

#include <cstring>
#include <vector>

namespace {

// An operation ("*" for every one) and a part of the refusal it may meet.
struct Previsto {
  const char* operacion;
  const char* mensaje;
};

// Each refusal with the reason the run expects it. A refusal the model can
// tell apart by reading the books is checked by its step besides (a
// payment refused only after another payment of the loan stood).
const std::vector<Previsto> kPrevistos = {
    // Two tellers grant at once: both drew the next loan number before
    // either saved it, as the loan window does, and the second is told so.
    {"*", "Ya existe el prestamo "},
    {"abre_socio", "Ya existe un socio con la clave "},
    {"otorga_procampo", "Ya existe un prestamo PROCAMPO con la referencia "},
    // Two managers start a period process at once: the second is told to
    // wait for the first.
    {"*", " se está ejecutando en otra sesión"},
    // Another teller paid the same loan out, or its charges, meanwhile
    // (desembolsaEnCaja checks the loan then is paid or owes other charges).
    {"*", "La suma del activo es mayor a la cantidad del Prestamo"},
    {"desembolso_caja", " excede lo que adeuda el prestamo"},
    {"desembolsos_a_la_vez", " excede lo que adeuda el prestamo"},
    // The period processes and the steps that cancel or post into a month
    // work on the month before the calendar's, which another step may have
    // closed.
    {"*", " esta cerrado"},
    // Another teller's withdrawal or drawing took the balance first, or
    // the cancellation of the deposit a withdrawal races won; or the step
    // asks for more on purpose.
    {"retiro_ahorro", " excede el saldo del socio"},
    {"retiro_excedido", " excede el saldo del socio"},
    {"retiros_a_la_vez", " excede el saldo del socio"},
    {"retiro_contra_cancelacion", " excede el saldo del socio"},
    {"disposicion_linea", " excede lo disponible en la linea de credito"},
    {"abre_linea", "Ya se genero el credito de la solicitud"},
    // The cancellations draw among the latest receipts, folios and
    // vouchers; one whose loan or member moved since is refused until
    // that movement is undone.
    {"cancela_recibo", " tiene movimientos posteriores al folio"},
    {"cancela_folio_grupal", " tiene movimientos posteriores al folio"},
    {"cancela_folio_grupal", " deja al socio con saldo negativo"},
    {"cancela_recibo", " deja al socio con saldo negativo"},
    // An accrual of the month took in the interest the folio or receipt
    // collected: that accrual is cancelled first.
    {"cancela_folio_grupal", " devengo intereses despues de este cobro"},
    {"cancela_recibo", " devengo intereses despues de este cobro"},
    {"cancela_poliza_automatica", " cobro intereses despues de este devengamiento"},
    {"cancela_poliza_automatica", " pago intereses despues de este devengamiento"},
    {"cancela_poliza_automatica", " con otro posterior"},
    {"cancela_poliza_automatica", " con meses posteriores"},
    // Two managers in a rush cancel the same voucher, receipt or group
    // folio: the second finds it cancelled.
    {"cancela_recibo", " ya esta cancelado"},
    {"cancela_folio_grupal", " ya esta cancelado"},
    {"cancela_poliza", "La poliza ya esta cancelada"},
    {"cancela_poliza_automatica", "La poliza ya esta cancelada"},
    {"cancela_pago_procampo", "La poliza ya esta cancelada"},
    // A bank payout's voucher, cancelled, names a loan that changed type,
    // was written off or moved since.
    {"cancela_poliza", " cambio de tipo despues de esta poliza"},
    {"cancela_poliza", " se castigo despues de esta poliza"},
    {"cancela_poliza", " tiene pagos o devengos despues de su desembolso"},
    // A PROCAMPO hand-over's voucher, cancelled, names a loan settled
    // since: the settlement stands on the money handed over.
    {"cancela_poliza", " ya se liquido: su entrega no se cancela"},
    // An accrual's voucher, cancelled, names a loan written off since: the
    // write-off already took the interest it accrued out of the receivable.
    {"cancela_poliza_automatica", " se castigo despues de este devengamiento"},
    {"desembolso_doble_banco", " se castigo despues de esta poliza"},
    {"desembolso_doble_banco", " tiene pagos o devengos despues de su desembolso"},
    {"desembolso_doble_banco_comision", " tiene pagos o devengos despues de su desembolso"},
    {"desembolso_doble_banco_comision", " se castigo despues de esta poliza"},
    {"desembolso_doble_banco", " cambio de tipo despues de esta poliza"},
    {"desembolso_doble_banco_comision", " cambio de tipo despues de esta poliza"},
    // Each step checks the process found nothing where its oracle found
    // nothing either (procesoContraOraculo).
    {"devengo_prestamos", "No hay intereses por devengar"},
    {"devengo_inversiones", "No hay intereses por devengar"},
    {"devengo_ahorro", "No hay intereses por devengar"},
    {"depreciacion", "No hay depreciación"},
    {"consolidacion", " ya fue generada"},
    // Tellers in a rush on the same loan: another paid it first.
    {"abono_parcial", "El pago es mayor a el adeudo"},
    {"pago_contra_cancelacion", " excede lo que adeuda el prestamo"},
    {"liquida_procampo", " no tiene saldo: ya fue liquidado"},
    // The step checks the oracle owes nothing either, read again after
    // another teller's payout.
    {"retira_interes_inversion", " no tiene interes por pagar"},
    // The step checks another payment of the loan stood since it read
    // the dues (pagaPrestamo).
    {"pago_prestamo", " excede lo que adeuda el prestamo"},
    {"pago_prestamo", "El abono excede el adeudo del prestamo"},
    {"pago_prestamo", "El IVA del pago del prestamo "},
    // Likewise a partial payment, whose split was read before it.
    {"abono_parcial", " excede lo que adeuda el prestamo"},
    {"abono_parcial", "El IVA del pago del prestamo "},
};

}  // namespace

bool rechazoPrevisto(const std::string& operacion, const std::string& mensaje) {
  for (const Previsto& p : kPrevistos)
    if ((!std::strcmp(p.operacion, "*") || operacion == p.operacion) &&
        mensaje.find(p.mensaje) != std::string::npos)
      return true;
  return false;
}
