#ifndef CASHDESK_PROYECCION_H
#define CASHDESK_PROYECCION_H

#include <string>
#include <vector>

#include "cashdesk/movcaja.h"
#include "foundation/dinero.h"

// What the receipt being captured does to the member: its deposits and
// withdrawals, and the member's balance per movement type once its lines
// are posted. A line of a type the member has no balance of adds a row, as
// many as there are types.
struct SaldoProyectado {
  std::string tipo;
  std::string descripcion;
  Dinero saldo;
};

struct ProyeccionRecibo {
  Dinero depositos;
  Dinero retiros;
  Dinero total() const { return depositos - retiros; }
  std::vector<SaldoProyectado> saldos;
};

ProyeccionRecibo proyecta(cMovCaja& recibo);

#endif
