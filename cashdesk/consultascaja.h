#ifndef CASHDESK_CONSULTASCAJA_H
#define CASHDESK_CONSULTASCAJA_H

#include <string>

// The teller's look-ups on the server that serves the member (the linked
// branch's while a link is active). Each writes its statement to the trace
// and expects one row: none is an error that names what was asked for,
// never a read past the result.

struct Cargo {
  double monto = 0;
  double iva = 0;
};

// The commission of a movement of that type and amount.
Cargo comisionMovimiento(const char* tipo, double monto);
// What a loan withholds when it is paid out in cash: commission,
// insurance, guarantee savings.
Cargo comisionApertura(long prestamoId);
Cargo seguroApertura(long prestamoId);
double ahorroApertura(long prestamoId);
// What is due with a payment of the loan besides its instalment.
struct CargosPrestamo {
  Cargo cobranza, comision, seguro;
  double ahorro = 0;
};
CargosPrestamo cargosPrestamo(long prestamoId);
// The interest a savings contract has earned and not been paid.
double interesContrato(long contratoId);

struct LineaDisponible {
  std::string referencia;
  double disponible = 0;
};
LineaDisponible lineaDisponible(long socioId);

// The member's representatives, one a line; empty when none is named.
std::string representante(const char* claveSocio);
// The member's cash deposits of the current month.
double depositosDelMes(long socioId);
// The member key a card's track names; an unknown card is an error.
std::string claveDeTarjeta(const char* pista);

// A posted receipt's printable text, with or without the member's balances.
std::string textoRecibo(long folio, const char* serie, bool conSaldos);
// "NORMAL", or the alert the receipt raises.
std::string prevencionRecibo(long folio, const char* serie);

// The user's calculation date as dd/mm/yyyy, on the login branch; today's
// date when the user has no parameters row.
std::string fechaCalculo(const char* login);

#endif
