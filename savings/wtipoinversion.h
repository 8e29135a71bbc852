#ifndef SAVINGS_WTIPOINVERSION_H
#define SAVINGS_WTIPOINVERSION_H

#include <fx.h>

#include <vector>

#include "accounting/cuentaelegible.h"
#include "foundation/formularioregistro.h"
#include "savings/tipoinversion.h"

// The investment type the window edits; it outlives the window.
extern cTipoInversion tipoinversion;

// The investment types: the list of every type, the type's code, rate,
// terms and amount limits, its seven ledger accounts chosen from the cached
// chart, its formula, movement type, class and tax flags. Every save and
// delete reloads the catalog's investment types.
class TipoInversion_Window : public FXMDIChild, public FormularioRegistro {
  FXDECLARE(TipoInversion_Window)

public:
  TipoInversion_Window(FXMDIClient* area, FXMDIMenu* menu);
  ~TipoInversion_Window() override;
  TipoInversion_Window(const TipoInversion_Window&) = delete;
  TipoInversion_Window& operator=(const TipoInversion_Window&) = delete;

  // The form empty; the list reloaded; record to form; form to record.
  void Clear() override;
  void Load() override;
  void Read() override;
  void Update() override;

  // Positions in the catalog's maps, 0 when none holds the value.
  static int FindTipoMovimiento(const char* clave);
  static int FindCalculo(int calculoId);

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdFind(FXObject*, FXSelector, void*);
  long onCmdClear(FXObject*, FXSelector, void*);
  long onCmdBorrar(FXObject*, FXSelector, void*);
  long onCmdLista(FXObject*, FXSelector, void*);
  long onCmdCuenta(FXObject*, FXSelector, void*);
  long onCmdBusca(FXObject*, FXSelector, void*);
  long onCmdCalculo(FXObject*, FXSelector, void*);
  long onCmdTipoMovimiento(FXObject*, FXSelector, void*);
  long onCmdAplicaIvaInversion(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  // The seven account drop-downs, then their seven search buttons.
  enum {
    ID_AGREGAR = FXMDIChild::ID_LAST,
    ID_FIND,
    ID_CLEAR,
    ID_BORRAR,
    ID_LISTA,
    ID_CALCULO,
    ID_TIPOMOVIMIENTO,
    ID_APLICAIVA,
    ID_SINMANEJADOR,
    ID_CUENTA,
    ID_BUSCA = ID_CUENTA + 7,
    ID_LAST = ID_BUSCA + 7
  };

  static constexpr int kBandera = 10;

protected:
  TipoInversion_Window() = default;

private:
  FXTextField* campo(FXComposite* matriz, const char* titulo, int columnas, FXuint tipo,
                     FXDataTarget* enlace);
  FXComboBox* desplegable(FXComposite* padre, int visibles, FXSelector id);
  template <class V>
  FXDataTarget* enlaza(V& valor) {
    enlaces.push_back(new FXDataTarget(valor));
    return enlaces.back();
  }
  void tomaClave() override;
  void muestraRegistro() override;

  FXList* lista = nullptr;
  std::vector<CuentaElegible> cuentas;
  FXComboBox* calculo = nullptr;
  FXComboBox* movimiento = nullptr;
  FXComboBox* clasificacion = nullptr;
  FXCheckButton* aplicaIva = nullptr;
  FXCheckButton* aplicaIsr = nullptr;
  FXCheckButton* reinvierte = nullptr;

  // What the fields show and write back as the user types; rates and
  // amounts as their texts, which keep every decimal.
  FXString clave;
  FXString descripcion;
  FXString tasa;
  FXint plazo = 0;
  FXString montoMin;
  FXString montoMax;
  FXint plazoMax = 0;
  FXint calculoId = 0;
  FXString iva;
  FXString claveMovimiento;

  std::vector<FXDataTarget*> enlaces;
  std::vector<FXIcon*> iconos;
  FXFont* fuente = nullptr;
};

#endif
