#ifndef CASHDESK_CONSULTASCAJA_H
#define CASHDESK_CONSULTASCAJA_H

#include <string>

#include "foundation/date.h"
#include "foundation/dinero.h"

// The teller's look-ups on the server that serves the member (the linked
// branch's while a link is active). Each writes its statement to the trace
// and expects one row: none is an error that names what was asked for,
// never a read past the result.

struct Cargo {
  Dinero monto;
  Dinero iva;
};

// The commission of a movement of that type and amount.
Cargo comisionMovimiento(const char* tipo, Dinero monto);
// What a loan withholds when it is paid out in cash: commission,
// insurance, contributions (charge type 3 additional, 4 ordinary),
// guarantee savings.
Cargo comisionApertura(long prestamoId);
Cargo seguroApertura(long prestamoId);
Cargo aportacionApertura(long prestamoId, int tipoCargo);
Dinero ahorroApertura(long prestamoId);
// The interest a savings contract has earned and not been paid.
Dinero interesContrato(long contratoId);

struct LineaDisponible {
  std::string referencia;
  Dinero disponible;
};
LineaDisponible lineaDisponible(long socioId);

// The member's representatives, one a line; empty when none is named.
std::string representante(const char* claveSocio);
// The member's cash deposits of the current month.
Dinero depositosDelMes(long socioId);
// The member key a card's track names; an unknown card is an error.
std::string claveDeTarjeta(const char* pista);

// A posted receipt's printable text, with or without the member's balances.
std::string textoRecibo(long folio, const char* serie, bool conSaldos);
// The receipts of a series from one folio to another, as one text.
std::string textoFolios(long desde, long hasta, const char* serie, bool conSaldos);
// The bank movement of the cheque a receipt paid with, 0 when none.
long chequeDelRecibo(long folio, const char* serie);
// A cheque's printable form.
std::string textoCheque(long moviBancoId);
// Moves a receipt of that series and day into the session's series, under
// its next folio, on the login branch; answers the new folio.
long reasignaRecibo(const char* serie, long folio, const date& fecha);
// A text written into a file created anew; one that cannot be written
// throws, so nothing half-written reaches the printer.
void escribeArchivo(const char* ruta, const std::string& texto);
// "NORMAL", or the alert the receipt raises.
std::string prevencionRecibo(long folio, const char* serie);

// The user's calculation date as dd/mm/yyyy, on the login branch; today's
// date when the user has no parameters row.
std::string fechaCalculo(const char* login);

#endif
