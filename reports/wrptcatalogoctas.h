#ifndef REPORTS_WRPTCATALOGOCTAS_H
#define REPORTS_WRPTCATALOGOCTAS_H

#include <vector>

#include "reports/dialogocontable.h"

// The chart of accounts between a start and an end account, with their
// names: previewed as a text report or printed on the printer chosen.
class RptCatalogoCtas_Window : public DialogoContable {
  FXDECLARE(RptCatalogoCtas_Window)

public:
  explicit RptCatalogoCtas_Window(FXWindow* owner);
  ~RptCatalogoCtas_Window() override;
  RptCatalogoCtas_Window(const RptCatalogoCtas_Window&) = delete;
  RptCatalogoCtas_Window& operator=(const RptCatalogoCtas_Window&) = delete;

  long onCmdCuentaI(FXObject*, FXSelector, void*);
  long onCmdCuentaF(FXObject*, FXSelector, void*);
  long onCmdBuscar(FXObject*, FXSelector, void*);
  long onCmdPreview(FXObject*, FXSelector, void*);
  long onCmdImprimir(FXObject*, FXSelector, void*);

  enum {
    ID_PREVIEW = DialogoContable::ID_LAST,
    ID_IMPRIMIR,
    ID_CUENTAI,
    ID_CUENTAF,
    ID_BUSCARI,
    ID_BUSCARF,
    ID_LAST
  };

  FXComboBox* getCuentaI() const { return cuentaI; }
  FXComboBox* getCuentaF() const { return cuentaF; }

protected:
  RptCatalogoCtas_Window() = default;
  void Genera() override;

private:
  // True when the range may be listed; otherwise says why.
  bool Check();
  // The chart reloaded and the accounts of the range, as their lines.
  std::vector<FXString> lineas();

  FXComboBox* cuentaI = nullptr;
  FXComboBox* cuentaF = nullptr;
  FXString codigoI;
  FXString codigoF;
  FXFont* fuente = nullptr;
  FXColor frente = 0;
  FXColor fondo = 0;
};

#endif
