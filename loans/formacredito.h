#ifndef LOANS_FORMACREDITO_H
#define LOANS_FORMACREDITO_H

#include <fx.h>
#include <libpq-fe.h>

#include "foundation/date.h"
#include "foundation/lista.h"
#include "loans/aval.h"

// What the loan window and the application window share: the guarantor and
// guaranteed-loan tables, the guarantor commands, the PROCAMPO figures and
// the default first payment.

// One row per guarantor in list order: number, name and percentage; a
// guarantor marked deleted keeps its row, hatched.
void muestraAvales(FXTable* tabla, lista<cAval>& avales);

// The loans a member guarantees: key, name, amount, balance, days overdue
// and reference of each, read on the connection given; empty for none.
void vaciaAvalados(FXTable* tabla);
void llenaAvalados(FXTable* tabla, long socioId, PGconn* conexion);

// A new guarantor through its dialog.
void nuevoAval(FXWindow* duenio, lista<cAval>& avales);
// A guarantor row through its dialog: true when the dialog ran, so the
// owner marks its record changed. A row outside the list opens nothing; one
// marked deleted is refused with its message.
bool editaAval(FXWindow* duenio, lista<cAval>& avales, int fila);

// The PROCAMPO programme's figures: credit per hectare and the commission
// percentages per hectare, per cheque and of the adviser; all 0, and not
// `capturados`, without a row.
struct ParametrosProcampo {
  bool capturados = false;
  double creditoxhec = 0;
  double comisionHectarea = 0;
  double comisionCheque = 0;
  double comisionAsesor = 0;
  static ParametrosProcampo lee();
};

// A PROCAMPO loan: the programme amount (hectares x credit per hectare),
// the commissions as percentages of it and what is handed over (without the
// cheque's commission), each rounded half-up to cents, so what is shown is
// what is stored. Without the programme's figures the loan is refused,
// never computed with commissions of 0.
struct Procampo {
  double monto = 0;
  double porHectarea = 0;
  double porCheque = 0;
  double asesor = 0;
  double entregado = 0;
};
Procampo calculaProcampo(double hectareas, double creditoxhec, const ParametrosProcampo& parametros);

// The PROCAMPO tab of both windows: its fields in a grid of two columns and
// "&Calcula Prestamo", which sends `id` to `destino`.
struct PestanaProcampo {
  FXTextField* folio = nullptr;
  FXTextField* hectareas = nullptr;
  FXTextField* credxhec = nullptr;
  FXTextField* monto = nullptr;
  FXTextField* comxhec = nullptr;
  FXTextField* comxch = nullptr;
  FXTextField* comasesor = nullptr;
  FXTextField* interes = nullptr;
  FXTextField* entregado = nullptr;

  void construye(FXComposite* pagina, FXObject* destino, FXSelector id, FXIcon* icono);
  // The figures of the hectares and credit typed, shown; what is handed
  // over also becomes the loan's amount in `montoPrestamo`.
  void calcula(const ParametrosProcampo& parametros, FXTextField* montoPrestamo);
};

// The first payment a schedule takes when none is typed: the grant or
// delivery date plus the period in days, else the day of the month given
// in the next month (its last day when it has fewer), else that date.
date primerPagoPorOmision(const date& entrega, int dias, int diaCobro);

#endif
