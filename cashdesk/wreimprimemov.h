#ifndef CASHDESK_WREIMPRIMEMOV_H
#define CASHDESK_WREIMPRIMEMOV_H

#include <fx.h>

#include "foundation/date.h"

class cFecha;

// Prints a posted receipt of the teller's series again, prints a run of
// folios as one document, or moves a receipt of another series into the
// teller's series under a new folio. It works on the teller's receipt
// `movcaja`, which it leaves cleared whenever it closes.
class ReimprimeMov_Window : public FXDialogBox {
  FXDECLARE(ReimprimeMov_Window)

public:
  ReimprimeMov_Window(FXWindow* owner, bool);
  ~ReimprimeMov_Window() override;
  ReimprimeMov_Window(const ReimprimeMov_Window&) = delete;
  ReimprimeMov_Window& operator=(const ReimprimeMov_Window&) = delete;
  void create() override;

  long onCmdReimprimeMov(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_REIMPRIMEMOV = FXDialogBox::ID_LAST, ID_CALENDARIO, ID_LAST };

  FXTextField* campoSerie() const { return txtSerie; }
  FXTextField* campoFolioInicial() const { return txtFolioInicial; }
  FXTextField* campoFolioFinal() const { return txtFolioFinal; }
  FXTextField* campoFecha() const;
  FXCheckButton* reasigna() const { return chkReasigna; }
  FXCheckButton* imprimeSaldos() const { return chkSaldos; }
  FXCheckButton* agrupa() const { return chkAgrupa; }

private:
  ReimprimeMov_Window() = default;
  FXCheckButton* casilla(FXComposite* rejilla, const char* titulo);
  // Each path answers whether the dialog closes.
  bool imprimeGrupo(const FXString& serie, long desde, long hasta);
  bool reasignaFolio(const FXString& serie, long folio, const date& fecha);
  bool imprimeFolio(long folio);
  void cierra();

  FXTextField* txtSerie = nullptr;
  FXTextField* txtFolioInicial = nullptr;
  FXTextField* txtFolioFinal = nullptr;
  cFecha* txtFecha = nullptr;
  FXCheckButton* chkReasigna = nullptr;
  FXCheckButton* chkSaldos = nullptr;
  FXCheckButton* chkAgrupa = nullptr;
  FXIcon* iconoAceptar = nullptr;
  FXIcon* iconoCerrar = nullptr;
  FXIcon* iconoCalendario = nullptr;
};

#endif
