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
  // The cash the teller takes for the payment (negative: pays out), in one
  // round to the server, which stores, draws and locks nothing: what the
  // server's posting of those rows and bonus takes. A row the server
  // refuses throws its text.
  Dinero Cotiza(int contrato, int tipo, const std::vector<FilaPagoGrupal>& filas, Dinero bonificacion) const;
  // Applies every row, the bonus and the tally rows of `recibo` in one
  // transaction sent in one round trip with its COMMIT, under the folio
  // `folio` (the series' next, NextFolio's) drawn in it and stored with the
  // key given (clavereenvio.h), when the folio takes the cash the teller
  // took (`cobrado`, Cotiza's figure). A failure stores nothing and throws
  // the server's text; so does a key that a payment posted already, and a
  // folio another posting of the series took first.
  void Aplica(int contrato, int tipo, const std::vector<FilaPagoGrupal>& filas, Dinero bonificacion,
              cMovCaja& recibo, Dinero cobrado, long folio, const std::string& clave = "") const;
  // The folio a payment sent with the key took, or 0 when none stood.
  long FolioDeLaClave(const std::string& clave) const;

private:
  // The rows and the bonus under the folio drawn in the caller's
  // transaction.
  void aplicaFilas(int contrato, int tipo, const std::vector<FilaPagoGrupal>& filas, Dinero bonificacion,
                   long folio, const std::string& clave) const;
};

extern cPagogrupal pagogrupal;

#endif
