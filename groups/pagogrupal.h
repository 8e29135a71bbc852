#ifndef GROUPS_PAGOGRUPAL_H
#define GROUPS_PAGOGRUPAL_H

#include <string>
#include <vector>

#include "foundation/dinero.h"
#include "foundation/engine.h"

class cMovCaja;

// The kinds of group payment, in the order of the sheet's list.
enum TipoPagoGrupal { kAbono = 0, kLiquida = 1, kDesembolso = 2 };

// One member's row of a group payment as the teller applies it.
struct FilaPagoGrupal {
  std::string clave;
  std::string referencia;
  std::string tipoMovimiento;
  Dinero capital, interes, moratorio, ahorro, cargo, seguro, iva;
};

// A group contract's payment: the folio it would take, the server's split
// per member, and its application.
class cPagogrupal : public virtual Engine {
public:
  const char* clase() const { return "Pagogrupal"; }

  // The folio the user's next group payment would take; it draws nothing.
  long NextFolio() const;
  // The members' rows of a payment of that kind, amount and bonus on the
  // user's calculation date, and their eight totals.
  Resultado Calcula(int contrato, int tipo, Dinero abono, Dinero bonificacion) const;
  Resultado Totales(int contrato, int tipo, Dinero abono, Dinero bonificacion) const;
  // The cash the teller takes for the payment (negative: pays out): what
  // the server counts for its folio once the rows and the bonus are
  // applied, in a trial that stores nothing. Called outside any
  // transaction; a row the server refuses throws its text.
  Dinero Cotiza(int contrato, int tipo, const std::vector<FilaPagoGrupal>& filas, Dinero bonificacion,
                const std::string& clave = "") const;
  // Applies every row, the bonus and the tally rows of `recibo` in one
  // transaction, under a folio drawn in it and stored with the key given
  // (clavereenvio.h), and answers that folio, when the folio takes the
  // cash the teller took (`cobrado`, Cotiza's figure). A failure stores
  // nothing and throws the server's text; so does a key that a payment
  // posted already.
  long Aplica(int contrato, int tipo, const std::vector<FilaPagoGrupal>& filas, Dinero bonificacion,
              cMovCaja& recibo, Dinero cobrado, const std::string& clave = "") const;
  // The folio a payment sent with the key took, or 0 when none stood.
  long FolioDeLaClave(const std::string& clave) const;

private:
  // The rows and the bonus under a folio drawn in the caller's transaction.
  long aplicaFilas(int contrato, int tipo, const std::vector<FilaPagoGrupal>& filas, Dinero bonificacion,
                   const std::string& clave) const;
  // What the folio took into the drawer, as the day's cut counts it.
  Dinero efectivo(long folio) const;
};

extern cPagogrupal pagogrupal;

#endif
