#ifndef ACCOUNTING_WTIPODEPRECIACIONES_H
#define ACCOUNTING_WTIPODEPRECIACIONES_H

#include <fx.h>

#include <vector>

// The depreciation types: the list of every type, the type's identifier,
// its rates, currency and four ledger accounts, each account chosen from
// the cached chart or through the account search. Every save and delete
// reloads the catalog's types, which the asset dialog reads.
class TipoDepreciaciones_Window : public FXDialogBox {
  FXDECLARE(TipoDepreciaciones_Window)

public:
  explicit TipoDepreciaciones_Window(FXWindow* owner);
  ~TipoDepreciaciones_Window() override;
  TipoDepreciaciones_Window(const TipoDepreciaciones_Window&) = delete;
  TipoDepreciaciones_Window& operator=(const TipoDepreciaciones_Window&) = delete;

  // The form empty (the record untouched); the list reloaded from the
  // server; record to form; form to record through its setters.
  void Clear();
  void Load();
  void Read();
  void Update();

  // Positions in the catalog's maps, -1 when none holds the value.
  static int FindMoneda(const char* moneda);
  static int FindCuenta(const char* cuenta);

  // Commands.
  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdFind(FXObject*, FXSelector, void*);
  long onCmdClear(FXObject*, FXSelector, void*);
  long onCmdBorrar(FXObject*, FXSelector, void*);
  // Choices.
  long onCmdDepreciacion(FXObject*, FXSelector, void*);
  long onCmdMoneda(FXObject*, FXSelector, void*);
  long onCmdCuenta(FXObject*, FXSelector, void*);
  long onCmdBuscar(FXObject*, FXSelector, void*);
  // The close request: handled, nothing else.
  long onCmdQuit(FXObject*, FXSelector, void*);

  // The four account lists and their search buttons go asset, depreciation,
  // expense, write-off.
  enum {
    ID_AGREGAR = FXDialogBox::ID_LAST,
    ID_FIND,
    ID_CLEAR,
    ID_BORRAR,
    ID_DEPRECIACION,
    ID_MONEDA,
    ID_CUENTA,
    ID_BUSCAR = ID_CUENTA + 4,
    ID_LAST = ID_BUSCAR + 4
  };

protected:
  TipoDepreciaciones_Window() = default;

private:
  FXTextField* campo(FXMatrix* matriz, const char* titulo, int columnas, FXuint tipo, FXDataTarget* enlace);
  template <class V>
  FXDataTarget* enlaza(V& valor) {
    enlaces.push_back(new FXDataTarget(valor));
    return enlaces.back();
  }
  void construye(FXMatrix* datos);
  void llenaDesplegables();
  void muestraFila(int fila);

  // The list of types and the form.
  FXList* lista = nullptr;
  FXComboBox* moneda = nullptr;
  FXComboBox* cuentas[4] = {};

  // The values the fields show and write back as the user types; rates and
  // amounts as their texts, which keep every decimal.
  FXint id = 0;
  FXString descripcion;
  FXString tasaContable;
  FXString tasaFiscal;
  FXString maximo;
  FXString porcentaje;
  FXString claveMoneda;
  FXString codigos[4];

  std::vector<FXDataTarget*> enlaces;
  std::vector<FXIcon*> iconos;
  FXFont* fuente = nullptr;
};

#endif
