#ifndef CASHDESK_WINVERSIONDETALLE_H
#define CASHDESK_WINVERSIONDETALLE_H

#include <fx.h>

#include <functional>

#include "savings/movinversion.h"

class cInversion;

// One term investment, new (index -1) or stored (its row in the caller's
// list): type, term, deposits, dates, rate and note number on one tab, the
// beneficiaries on the other. An investment whose voucher exists is shown
// but no longer changed. The money commands post and settle the cash at the
// counter in one transaction: "Mov. Caja" takes the deposit of a stored
// investment, "&Retiro Inversión" pays it out from maturity on, "Retiro
// &Interes" pays its interest inside the payment window of days.
class InversionDetalle_Window : public FXDialogBox {
  FXDECLARE(InversionDetalle_Window)

public:
  InversionDetalle_Window(FXWindow* owner, cInversion* inversion, int indice);
  ~InversionDetalle_Window() override;
  InversionDetalle_Window(const InversionDetalle_Window&) = delete;
  InversionDetalle_Window& operator=(const InversionDetalle_Window&) = delete;

  void Clear();
  void Read();
  void Update();

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdTipoInversion(FXObject*, FXSelector, void*);
  long onCmdPlazo(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdNuevoBeneficiario(FXObject*, FXSelector, void*);
  long onCmdEditBeneficiario(FXObject*, FXSelector, void*);
  long onCmdCancelar(FXObject*, FXSelector, void*);
  long onCmdEfectivo(FXObject*, FXSelector, void*);
  long onCmdRegistraPoliza(FXObject*, FXSelector, void*);
  long onCmdRetiroInversion(FXObject*, FXSelector, void*);
  long onCmdRetiroInteres(FXObject*, FXSelector, void*);
  long onCmdReinversion(FXObject*, FXSelector, void*);
  long onCmdDocumento(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_AGREGAR = FXDialogBox::ID_LAST,
    ID_TIPOINVERSION,
    ID_PLAZO,
    ID_CALINVERSION,
    ID_CALVENCIMIENTO,
    ID_NUEVOBENEFICIARIO,
    ID_TABLA,
    ID_CANCELAR,
    ID_EFECTIVO,
    ID_MOVCAJA,
    ID_RETIROINVERSION,
    ID_RETIROINTERES,
    ID_REINVERSION,
    ID_PAGARE,
    ID_CERTIFICADO,
    ID_PLANPAGOS,
    ID_LAST
  };

  // The position in the type catalog of the type with this code; 0 when none.
  static int FindTipoInversion(const char* clave);

protected:
  InversionDetalle_Window() = default;

private:
  // Maturity and rate follow the chosen type and the opening date.
  void aplicaTipo();
  // Net deposit = cash + documents, less the IDE when the company deducts it.
  void calculaNeto();
  void abreBeneficiario(int posicion);
  // Opens a transaction, posts, settles the answered amount at the counter
  // (positive taken in, negative paid out) and commits only when the money
  // changed hands; then prints the folio's receipt (and, for a deposit,
  // runs the prevention check), reloads the record and closes the dialog.
  void liquida(const std::function<PagoInversion()>& postea, bool deposito);
  void imprimeRecibo(long folio, bool deposito);
  void revisaPrevencion(long folio);
  void ResizeTabla();

  cInversion* inversion = nullptr;
  FXComboBox* clasificacion = nullptr;
  FXComboBox* tipos = nullptr;
  FXComboBox* manejo = nullptr;
  FXComboBox* reinversion = nullptr;
  FXCheckButton* automatica = nullptr;
  FXTextField* plazo = nullptr;
  FXTextField* efectivo = nullptr;
  FXTextField* documentos = nullptr;
  FXTextField* ide = nullptr;
  FXTextField* neto = nullptr;
  FXTextField* fechaInversion = nullptr;
  FXTextField* fechaVencimiento = nullptr;
  FXTextField* tasa = nullptr;
  FXTextField* pagare = nullptr;
  FXTextField* interes = nullptr;
  FXTextField* depositoInteres = nullptr;
  FXTextField* total = nullptr;
  FXTable* tabla = nullptr;
  FXString claveTipo;
  // What "Mov. Caja" collects: the deposit and IDE stored when the dialog
  // opened, not what was typed since.
  Dinero depositoGuardado;
  Dinero ideGuardado;
  FXIcon* iconos[4] = {};
};

#endif
