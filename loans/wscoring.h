#ifndef LOANS_WSCORING_H
#define LOANS_WSCORING_H

#include <fx.h>

#include "foundation/dinero.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "loans/tablascoring.h"

class cSolicitudPrestamo;

// The credit-scoring points of one application: a row per scored person
// and the totals, shown and written at once to "reporte.txt", which
// "&Imprimir" (or a double click on the table) sends to the spooler.
class Scoring_Window : public FXDialogBox {
  FXDECLARE(Scoring_Window)

public:
  Scoring_Window(FXWindow* owner, cSolicitudPrestamo* solicitud);
  ~Scoring_Window() override;
  Scoring_Window(const Scoring_Window&) = delete;
  Scoring_Window& operator=(const Scoring_Window&) = delete;

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_IMPRIME = FXDialogBox::ID_LAST, ID_TABLA, ID_LAST };

protected:
  Scoring_Window() = default;

private:
  void construyeTabla(FXComposite* padre, int detalles);
  void llenaFila(int renglon, const FilaScoring& fila, bool totales);
  void escribeReporte(Dinero monto, const std::vector<FilaScoring>& filas,
                      const std::optional<FilaScoring>& totales);

  FXTable* tabla = nullptr;
  FXIcon* iconoImprimir = nullptr;
  // Whether "reporte.txt" holds the whole report.
  bool reporteEscrito = false;
  FXIcon* iconoCerrar = nullptr;
};

#endif
