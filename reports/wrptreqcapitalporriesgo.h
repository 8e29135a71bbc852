#ifndef REPORTS_WRPTREQCAPITALPORRIESGO_H
#define REPORTS_WRPTREQCAPITALPORRIESGO_H

#include "reports/dialogocontable.h"

// The regulatory page "Reporte Regulatorio de Capital por Riesgos" (R21 A
// 2111) at a date, of the branch or consolidated, drawn on the printer
// chosen.
class RptReqCapitalPorRiesgo_Window : public DialogoContable {
  FXDECLARE(RptReqCapitalPorRiesgo_Window)

public:
  explicit RptReqCapitalPorRiesgo_Window(FXWindow* owner);
  ~RptReqCapitalPorRiesgo_Window() override;
  RptReqCapitalPorRiesgo_Window(const RptReqCapitalPorRiesgo_Window&) = delete;
  RptReqCapitalPorRiesgo_Window& operator=(const RptReqCapitalPorRiesgo_Window&) = delete;

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);

  enum { ID_CALENDARIO = DialogoContable::ID_LAST, ID_CONSOLIDADO, ID_LAST };

  FXCheckButton* getConsolidado() const { return consolidado; }

protected:
  RptReqCapitalPorRiesgo_Window() = default;
  // Nothing is written to a file: the page is drawn by `onCmdImprime`.
  void Genera() override {}

private:
  // The heading block and its rules on the page begun.
  void encabezado(FXDC& dc) const;

  Parametro* fechaCorte = nullptr;
  FXCheckButton* consolidado = nullptr;
  FXFont* fuente = nullptr;
  FXColor frente = 0;
  FXColor fondo = 0;
};

// An amount of the server's as the page shows it: its exact value to the
// nearest unit (halves away from zero) with thousands separators, a blank
// for 0.
FXString montoRedondeado(const char* monto);

#endif
