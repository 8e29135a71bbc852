#ifndef SAVINGS_WREINVERSION_H
#define SAVINGS_WREINVERSION_H

#include <fx.h>

// The maturity process: lists the investments the server reports for a
// date and settles, each in a transaction of its own, those that mature
// today (paid out, then renewed or moved to savings as each one's choice
// says), or pays the periodic interest of those that pay it into savings.
class ReInversion_Window : public FXMDIChild {
  FXDECLARE(ReInversion_Window)

public:
  ReInversion_Window(FXMDIClient* area, FXMDIMenu* menu);
  ~ReInversion_Window() override;
  ReInversion_Window(const ReInversion_Window&) = delete;
  ReInversion_Window& operator=(const ReInversion_Window&) = delete;

  void Clear() { fecha = FXString::null; }
  void ResizeTabla();
  // Each settles one investment and reports its own failure.
  void RetiroInversion(long inversionId);
  void RetiroInteres(long inversionId);

  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdFind(FXObject*, FXSelector, void*);
  long onCmdAceptar(FXObject*, FXSelector, void*);
  long onCmdReAceptar(FXObject*, FXSelector, void*);

  enum { ID_CALENDARIO = FXMDIChild::ID_LAST, ID_FIND, ID_ACEPTAR, ID_REACEPTAR, ID_LAST };

  static constexpr int kBandera = 93;

protected:
  ReInversion_Window() = default;

private:
  // Runs `liquida` on every listed investment that `procede` picks, after
  // the question, with the wait cursor on.
  template <class Procede, class Liquida>
  void procesa(const char* pregunta, Procede procede, Liquida liquida);

  FXString fecha;
  FXDataTarget enlaceFecha;
  FXTextField* campoFecha = nullptr;
  FXTable* tabla = nullptr;
  int filas = 0;
  FXIcon* iconos[5] = {};
};

#endif
