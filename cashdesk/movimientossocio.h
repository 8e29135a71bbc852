#ifndef CASHDESK_MOVIMIENTOSSOCIO_H
#define CASHDESK_MOVIMIENTOSSOCIO_H

#include <fx.h>

#include <vector>

#include "foundation/dinero.h"

// A member's cash movements as the statement shows them, with the running
// balance after each one. Two blanks as the type list every type; "00" the
// loan whose reference is given, starting from the loan's amount, and only
// its capital payments ("Abono Capital") bring that balance down; any other
// type runs deposits less withdrawals from 0. Read on the connection the
// branch link selects; a failed statement throws.
struct MovimientoSocio {
  FXString fecha;  // dd/mm/yyyy
  FXString poliza;
  FXString folio;
  FXString tipo;
  FXString descripcion;
  FXString referencia;
  Dinero deposito;
  Dinero retiro;
  Dinero saldo;
};

// The type that lists every movement.
constexpr const char* kTodosLosTipos = "  ";
// The type that lists one loan's movements.
constexpr const char* kTipoPrestamo = "00";

std::vector<MovimientoSocio> leeMovimientosSocio(const char* claveSocio, const char* tipo,
                                                 const char* referenciaPrestamo);

#endif
