#ifndef GROUPS_WCONTRATOGRUPO_H
#define GROUPS_WCONTRATOGRUPO_H

#include <fx.h>

// "Contrato del Grupo": a new loan contract for the group of the contract
// chosen in the group application (`sContratosol`): loan type, instalments,
// collection rhythm, dates and the group amount.
class contratogrupo_Window : public FXDialogBox {
  FXDECLARE(contratogrupo_Window)

public:
  explicit contratogrupo_Window(FXWindow* owner);
  ~contratogrupo_Window() override;
  contratogrupo_Window(const contratogrupo_Window&) = delete;
  contratogrupo_Window& operator=(const contratogrupo_Window&) = delete;

  // An empty contract with the group's member count; the form into the
  // contract record.
  void Clear();
  void Update();

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdClear(FXObject*, FXSelector, void*);
  long onCmdBorrar(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdtipoprestamoid(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_AGREGAR = FXDialogBox::ID_LAST, ID_CLEAR, ID_BORRAR, ID_CALENDARIO, ID_TIPOPRESTAMO, ID_LAST };

protected:
  contratogrupo_Window() = default;

private:
  void registra();

  FXTextField* integrantes = nullptr;
  FXComboBox* tipos = nullptr;
  FXTextField* amortizaciones = nullptr;
  FXTextField* diasCobro = nullptr;
  FXTextField* mesesCobro = nullptr;
  FXTextField* diaMesCobro = nullptr;
  FXTextField* fecha = nullptr;
  FXTextField* vencimiento = nullptr;
  FXTextField* monto = nullptr;
  FXString tipoprestamoid;
  FXIcon* iconos[5] = {};
};

#endif
