#ifndef REPORTS_DIALOGOCONTABLE_H
#define REPORTS_DIALOGOCONTABLE_H

#include <string>

#include "reports/dialogoreporte.h"

// What the accountant's reports add to the frame: the account look-up, the
// year and period fields, the copies spinner and the print run per copy.
class DialogoContable : public DialogoReporte {
  FXDECLARE_ABSTRACT(DialogoContable)

public:
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdBusquedaCuenta(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);

  // Each report maps its own "&Imprimir"; its further ids follow ID_LAST.
  enum {
    ID_IMPRIME = FXDialogBox::ID_LAST,
    ID_CONSULTA,
    ID_CUENTAINICIAL,
    ID_CUENTAFINAL,
    ID_FECHAINICIAL,
    ID_FECHAFINAL,
    ID_LAST
  };

protected:
  DialogoContable() = default;
  DialogoContable(FXWindow* owner, const char* titulo) : DialogoReporte(owner, titulo) {}

  // The rows "De la Cuenta:" and "A la Cuenta:" with their look-ups, and
  // "Fecha Inic.:" and "Fecha Final:" with their calendars.
  void rangoCuentas();
  void rangoFechas();

  // An integer field of a few digits holding the value given.
  Parametro& numero(const char* etiqueta, FXint digitos, FXint valor);
  // The cyclic spinner "Copias:", starting at 1.
  FXSpinner* copias(FXMatrix* matriz);

  // The account picker over the field's code, the field then holding the
  // code chosen (or its own, cut to a code's length, when closed).
  void buscaCuenta(Parametro& cuenta);

  // Writes the report once and hands it to the spooler as many times as
  // asked; nothing for 0 or less.
  void imprimeCopias(const char* comando, FXint veces);

  // The print dialog "Seleccione Impresora", then the print job begun on
  // the printer chosen; false when cancelled or when the job cannot begin
  // (that one shown).
  bool iniciaImpresion(FXDCPrint& dc, FXPrinter& impresora);

  Parametro* cuentaInicial = nullptr;
  Parametro* cuentaFinal = nullptr;
  Parametro* fechaInicial = nullptr;
  Parametro* fechaFinal = nullptr;
};

// The month of a period (1 to 12; 13, the year's closing period, is
// December again); empty for 0 and any other number.
const char* nombreMes(int periodo);
// The period typed, which must lie between 1 and 13; throws otherwise.
int periodoValido(const FXString& texto);
// A closing balance on the account's natural side: a credit-natured ("A")
// account grows with credits, any other with debits.
Dinero saldoNatural(const char* naturaleza, Dinero inicial, Dinero cargos, Dinero abonos);
// An account bound as the reports compare codes: blank-padded to 24.
FXString codigo24(const FXString& cuenta);
// The branch's trial balance of a range, summed per account and in code
// order, its totals row last.
std::string sentenciaBalanzaSucursal(const FXString& desde, const FXString& hasta, int anio, int mes);
// The current year and month, the defaults of the year and period fields.
FXint anioActual();
FXint mesActual();

#endif
