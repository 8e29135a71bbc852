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
  // The programme's credit per hectare, 0 while it has none.
  void muestraCreditoPorHectarea();
  // The server's figures for the hectares and credit typed (the programme
  // amount, its commissions and what is handed over), shown; what is
  // handed over also becomes the loan's amount in `montoPrestamo`.
  void calcula(FXTextField* montoPrestamo);
  // The figures on the tab; an amount that is not one is refused naming
  // its field.
  struct Cifras {
    double hectareas;
    Dinero credxhec, monto, comxhec, comxch, comasesor, interes, entregado;
  };
  Cifras cifras() const;
  // The folio typed; one longer than its column is refused naming it.
  std::string folioCapturado() const;
};

// The first payment a schedule takes when none is typed: the grant or
// delivery date plus the period in days, else the day of the month given
// in the next month (its last day when it has fewer), else that date.
date primerPagoPorOmision(const date& entrega, int dias, int diaCobro);

#endif
