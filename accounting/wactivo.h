#ifndef ACCOUNTING_WACTIVO_H
#define ACCOUNTING_WACTIVO_H

#include <fx.h>

#include <vector>

// The fixed assets: the list of every asset, the asset's identifier and,
// on three tabs, its general data, its book and its tax depreciation. The
// types and currencies come from the catalog; every save and delete
// reloads the catalog's assets.
class Activo_Window : public FXDialogBox {
  FXDECLARE(Activo_Window)

public:
  explicit Activo_Window(FXWindow* owner);
  ~Activo_Window() override;
  Activo_Window(const Activo_Window&) = delete;
  Activo_Window& operator=(const Activo_Window&) = delete;

  // The form empty (the record untouched); the list reloaded from the
  // server; record to form; form to record through its setters.
  void Clear();
  void Load();
  void Read();
  void Update();

  // Positions in the catalog's maps, -1 when none holds the value.
  static int FindDepreciacion(long depreciacionId);
  static int FindMoneda(const char* moneda);

  // Commands.
  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdFind(FXObject*, FXSelector, void*);
  long onCmdClear(FXObject*, FXSelector, void*);
  long onCmdBorrar(FXObject*, FXSelector, void*);
  // Choices.
  long onCmdActivo(FXObject*, FXSelector, void*);
  long onCmdDepreciacion(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdDeduccionInmediata(FXObject*, FXSelector, void*);
  long onCmdMoneda(FXObject*, FXSelector, void*);
  // Tab changes and the close request: handled, nothing else.
  long onCmdPanel(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_AGREGAR = FXDialogBox::ID_LAST,
    ID_FIND,
    ID_CLEAR,
    ID_BORRAR,
    ID_ACTIVO,
    ID_DEPRECIACION,
    ID_PANEL,
    ID_CALENDARIOCONTA,
    ID_CALENDARIOFISCAL,
    ID_DEDUCCIONINMEDIATA,
    ID_METODOCONTA,
    ID_METODOFISCAL,
    ID_MONEDA,
    ID_DEPARTAMENTO,
    ID_LAST
  };

  // The asset's amounts and rates, each a number field.
  enum Numero {
    Valor,
    VidaUtil,
    ValorMercado,
    MontoOriginal,
    TasaConta,
    AcumConta,
    TasaFiscal,
    AcumFiscal,
    MaximoFiscal,
    kNumeros
  };

protected:
  Activo_Window() = default;

private:
  FXMatrix* pestana(FXTabBook* libro, const char* titulo);
  FXTextField* campo(FXMatrix* matriz, const char* titulo, int columnas, FXDataTarget* enlace);
  void numero(FXMatrix* matriz, Numero cual);
  FXComboBox* desplegable(FXMatrix* matriz, const char* titulo, int visibles, FXSelector id);
  FXTextField* campoFecha(FXMatrix* matriz, const char* titulo, FXSelector calendario);
  template <class V>
  FXDataTarget* enlaza(V& valor) {
    enlaces.push_back(new FXDataTarget(valor));
    return enlaces.back();
  }
  void construyeGenerales(FXMatrix* m);
  void construyeContable(FXMatrix* m);
  void construyeFiscal(FXMatrix* m);
  void llenaDesplegables();
  void muestraActivo(long activoId);

  // The list of assets and the form.
  FXList* lista = nullptr;
  FXText* descripcion = nullptr;
  FXComboBox* depreciacion = nullptr;
  FXComboBox* moneda = nullptr;
  FXComboBox* departamento = nullptr;
  FXComboBox* metodoConta = nullptr;
  FXComboBox* metodoFiscal = nullptr;
  FXTextField* fechaConta = nullptr;
  FXTextField* fechaFiscal = nullptr;
  FXCheckButton* deduccion = nullptr;

  // The values the fields show and write back as the user types; amounts
  // and rates as their texts, which keep every decimal.
  FXint id = 0;
  long tipo = 0;
  FXString clave;
  FXString localizacion;
  FXString noSerie;
  FXString inicioConta;
  FXString inicioFiscal;
  FXString deduccionInmediata;
  FXString claveMoneda;
  FXString numeros[kNumeros];

  std::vector<FXDataTarget*> enlaces;
  std::vector<FXIcon*> iconos;
};

#endif
