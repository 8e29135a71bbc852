#ifndef CASHDESK_MOVCAJA_H
#define CASHDESK_MOVCAJA_H

#include <string>

#include "cashdesk/movicaja.h"
#include "cashdesk/sabana.h"
#include "cashdesk/saldomov.h"
#include "foundation/date.h"
#include "foundation/dinero.h"
#include "foundation/lista.h"
#include "foundation/registrosobre.h"
#include "loans/prestamos.h"
#include "members/socio.h"
#include "savings/contrato.h"

// One cash receipt: a member (the base), its folio of the teller's series
// and its lines, with what the teller needs to know of the member while
// capturing (balances, loans, contracts) and the tally of the payment.
// AddNew posts it whole with its vouchers, or not at all.
class cMovCaja : public cRegistroSobre<cSocio> {
public:
  // A linked branch's member is served, and posted, on that branch.
  Conexion politica() const override { return Conexion::SigueEnlace; }

  cMovCaja();
  cMovCaja(long folio, const date& fecha, bool changed, bool isNew);
  // The copy starts with no lines and takes the other's; an assignment
  // adds the other's lines to its own. Neither copies loans, balances,
  // tally or contracts.
  cMovCaja(const cMovCaja& otro);
  cMovCaja& operator=(const cMovCaja& otro);
  void Copy(const cMovCaja& otro);
  const char* clase() const { return "MovCaja"; }

  void setFolio(long valor) { asignaValor(Folio, valor, DataChanged); }
  void setFecha(const date& valor);
  void setFound(bool valor) { Encontrado = valor; }
  long getFolio() const { return Folio; }
  date getFecha() const { return Fecha; }
  bool Found() const { return Encontrado; }

  bool Check() const { return true; }
  void Clear();
  // The member's balances, open loans and contracts; nothing for member 0.
  void Find();
  // The member's balances and every loan of the member.
  void FindAll();
  // Whether a line of the receipt is for that loan.
  bool Pagado(long prestamoId);
  // The lines of a posted receipt, after the ones already held.
  void Load(const char* serie, long referencia, const char* fecha);
  // Posts the receipt: draws the series' next folio, stores the tally, the
  // lines, the loan payments and disbursements and their vouchers in one
  // transaction. A failure leaves the receipt as it was before, so posting
  // it again sends everything once. The receipt carries a key of its own
  // until it is known to stand: when the answer is lost, the key is looked
  // up on a new connection and the teller told whether the receipt stood,
  // and posted again with that key it answers the folio it posted.
  void AddNew();
  // The cash the receipt would take into the drawer (negative: pays out),
  // in one round to the server, which stores nothing: what the teller
  // collects before posting it. Throws what the server would refuse.
  Dinero Cotiza();
  // Stores the tally rows under a group payment's folio, in a transaction
  // of their own (inside a caller's batch, with its writes).
  void AddSabana(long socioId, long referencia);
  // Stores the tally rows under this receipt's folio, inside the caller's
  // transaction.
  void RegistraSabana();

  lista<cMoviCaja> Movimientos;
  lista<cPrestamos> Prestamos;
  lista<cSaldoMov> Saldos;
  lista<cSabana> Sabana;
  lista<cContrato> Contratos;

private:
  void cargaSaldos(bool traza);
  void cargaPrestamos(const std::string& consulta, bool traza);
  // What the server answered, put into the receipt: the folio, each stored
  // line's ids, and the lines the posting added.
  void anotaRegistro(const PGresult* registrado);
  std::string lineasJson();
  std::string sabanaJson();
  void guardaSabana(long socioId, const char* serie, long referencia, long folioGrupal);

  long Folio = 0;
  date Fecha;
  bool Encontrado = false;
  std::string ClavePosteo;
};

#endif
