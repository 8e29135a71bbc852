#ifndef LOANS_CONSULTASABONO_H
#define LOANS_CONSULTASABONO_H

#include <string>
#include <vector>

#include "foundation/dinero.h"
#include "foundation/registro.h"

// A payment on a loan that differs from its instalment, and the loan's
// settlement, as the server splits them (abonoparcial, liquidacionabono in
// db/loans/abonoparcial.sql): the window only shows and posts what these
// answer. Each question goes on the connection in use (the linked branch's
// while one of its members is served) and is written to standard output
// before it runs.

// The amounts a partial payment posts, one per receipt-line setter.
struct MontosAbono {
  // The interest and arrears forgiven (an officer's discount, the punctual
  // payment's bonus).
  Dinero Bonificacion;
  Dinero Capital;
  Dinero IntNormal;
  Dinero IntMoratorio;
  Dinero Iva;
  Dinero Cobranza;
  Dinero IvaCobranza;
  Dinero Comisiones;
  Dinero IvaComisiones;
  Dinero Seguro;
  Dinero IvaSeguro;
  Dinero Ahorro;
  // The number of the officer's discount the payment uses up; 0 for none.
  long Autorizacion = 0;
};

// The charges due on a loan today besides capital and interest, each with
// its VAT.
struct CargosAbono {
  Dinero Cobranza;
  Dinero IvaCobranza;
  Dinero Comision;
  Dinero IvaComision;
  Dinero Seguro;
  Dinero IvaSeguro;
  Dinero Ahorro;
};

// What the teller typed.
struct CapturaAbono {
  long NumeroAutorizacion = 0;
  Dinero BonificaAutomatica;
  int Amortizaciones = 0;
  Dinero Pago;
  Dinero PagoAdelantado;
};

// The server's answer: what to post, the balance it leaves, the payment a
// settlement asks for, and the notes for the teller.
struct ResultadoAbono {
  MontosAbono Montos;
  Dinero SaldoNuevo;
  Dinero TotalLiquidacion;
  std::vector<std::string> Avisos;
  // The instalments asked for could not be paid whole: the field is
  // emptied and stays disabled.
  bool SinAmortizaciones = false;
};

CargosAbono cargosDelPrestamo(long prestamoId);
// The split of what was typed; a payment the server refuses throws its
// message (ErrorTexto).
ResultadoAbono distribuyeAbono(long prestamoId, const CapturaAbono& captura);
// The whole balance with today's interest and every charge a settlement
// pays; no discount applies.
ResultadoAbono liquidaAbono(long prestamoId);

// A row of the server's split (distribuyeabono, repartoabono): collection
// and its VAT, commission and its VAT, arrears, ordinary interest, their
// VAT, insurance and its VAT, capital and savings, from column 0.
MontosAbono montosDelReparto(const FilaResultado& fila);

#endif
