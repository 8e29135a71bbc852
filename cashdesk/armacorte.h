#ifndef CASHDESK_ARMACORTE_H
#define CASHDESK_ARMACORTE_H

#include <fx.h>

#include <array>
#include <vector>

#include "cashdesk/cortecaja.h"
#include "foundation/lista.h"

// The cash cut laid out from its rows (in movement-type order): the table's
// rows and the report's lines under its header. Each movement type closes
// with its subtotals and its net (deposits less withdrawals); the cut with
// the grand totals, the cash received, the cash paid out and what must be in
// the drawer. Amounts add up in cents.

// The seven amounts of a row, a group or the cut, in the cut's order.
struct ImportesCorte {
  Dinero capital, interes, moratorio, cobranza, iva, deposito, retiro;

  void suma(const cCorteCaja& fila);
  Dinero neto() const { return deposito - retiro; }
  Dinero recibido() const { return capital + interes + moratorio + cobranza + deposito + iva; }
};

// How a table row is drawn: a detail or amounts row, a rule over amounts
// (hatched in the amount columns, 5 or 10 pixels high), a summary row (its
// label across the first four columns), the rule under the last summary.
enum class EstiloFilaCorte { Normal, Raya, RayaTotal, Resumen, RayaResumen };

constexpr int kColumnasCorte = 13;

struct FilaCorte {
  EstiloFilaCorte estilo = EstiloFilaCorte::Normal;
  std::array<FXString, kColumnasCorte> celdas;
};

struct CorteArmado {
  std::vector<FilaCorte> tabla;
  std::vector<FXString> reporte;
  ImportesCorte total;
};

// "Resumido" leaves the detail lines and the rules around the groups out of
// the report; the table always shows every row.
CorteArmado armaCorte(lista<cCorteCaja>& filas, bool resumido);

#endif
