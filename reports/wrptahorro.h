#ifndef REPORTS_WRPTAHORRO_H
#define REPORTS_WRPTAHORRO_H

#include "reports/dialogoreporte.h"

// Every member's savings balance in a movement type as of a date, minors
// and adults apart.
class RptAhorro_Window : public DialogoReporte {
  FXDECLARE(RptAhorro_Window)

public:
  explicit RptAhorro_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);

  enum { ID_IMPRIME = FXDialogBox::ID_LAST, ID_CONSULTA, ID_FECHA, ID_MOVIMIENTO, ID_LAST };

  FXComboBox* getMovimiento() const { return movimiento; }

protected:
  RptAhorro_Window() = default;
  void Genera() override;

private:
  Parametro* fecha = nullptr;
  FXComboBox* movimiento = nullptr;
};

// What a member's dialogs of savings share: the member, two dates and the
// member's names for the heading.
class RptSocioPeriodo : public DialogoReporte {
  FXDECLARE_ABSTRACT(RptSocioPeriodo)

public:
  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);

  enum { ID_IMPRIME = FXDialogBox::ID_LAST, ID_CONSULTA, ID_SOCIO, ID_FECHAINICIAL, ID_FECHAFINAL, ID_LAST };

protected:
  RptSocioPeriodo() = default;
  RptSocioPeriodo(FXWindow* owner, const char* titulo);
  // The heading line of the member: today, the user, the key as typed and
  // the member's names (none for a key that names no member).
  FXString lineaSocio() const;

  Parametro* socio = nullptr;
  Parametro* fechaInicial = nullptr;
  Parametro* fechaFinal = nullptr;
};

// A member's opening balance, deposits, withdrawals and closing balance per
// movement type over a period.
class RptSaldosXFecha_Window : public RptSocioPeriodo {
  FXDECLARE(RptSaldosXFecha_Window)

public:
  explicit RptSaldosXFecha_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);

protected:
  RptSaldosXFecha_Window() = default;
  void Genera() override;
};

// A member's statement over a period, movement by movement, grouped by
// movement type, with the interest credited.
class RptInteresAhorro_Window : public RptSocioPeriodo {
  FXDECLARE(RptInteresAhorro_Window)

public:
  explicit RptInteresAhorro_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);

  enum { ID_MOVIMIENTO = RptSocioPeriodo::ID_LAST, ID_LAST };

  FXComboBox* getMovimiento() const { return movimiento; }

protected:
  RptInteresAhorro_Window() = default;
  void Genera() override;

private:
  FXComboBox* movimiento = nullptr;
};

#endif
