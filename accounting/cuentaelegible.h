#ifndef ACCOUNTING_CUENTAELEGIBLE_H
#define ACCOUNTING_CUENTAELEGIBLE_H

#include <fx.h>

#include <vector>

// One ledger account of a record as a window edits it: a drop-down of the
// cached chart and the code that will be saved. Only the drop-down, the
// account search and the record change the code, so a code the chart does
// not hold is saved as it was read.
class CuentaElegible {
public:
  // What the drop-down shows for a code the chart does not hold (an empty
  // one too): no item, or the chart's first account.
  enum class Ausente { SinElegir, Primera };

  CuentaElegible(FXComboBox* lista, Ausente ausente) : desplegable(lista), regla(ausente) {}

  // Every account of the chart into every drop-down, as "%.18s  %.29s" (the
  // code cut to 18 characters, two blanks, the name cut to 29).
  static void llena(std::vector<CuentaElegible>& cuentas);

  const FXString& codigo() const { return valor; }
  FXComboBox* lista() const { return desplegable; }

  // The record's code, and its item in the drop-down.
  void muestra(const char* codigo);
  // No code, no item.
  void limpia();
  // The drop-down's chosen account becomes the code.
  void tomaDeLista();
  // The search opens on the code and hands back the one chosen, or the
  // code itself when it is closed.
  void busca(FXWindow* duena);

private:
  FXComboBox* desplegable;
  Ausente regla;
  FXString valor;
};

#endif
