#ifndef LOANS_WTIPOPRESTAMO_H
#define LOANS_WTIPOPRESTAMO_H

#include <fx.h>

#include <vector>

#include "accounting/cuentaelegible.h"
#include "foundation/formularioregistro.h"
#include "loans/tipoprestamo.h"

// The loan type the window edits; it outlives the window, so a reopened
// window starts empty over the last type, marked new.
extern cTipoPrestamo tipoprestamo;

// The loan types: the list of every type, the type's key, its general
// values and its ledger accounts on four tabs, each account chosen from the
// cached chart. The administration client moves the limits to a tab of
// their own, where it adds the commission, authorisation, reciprocity, group
// and classification values, and adds the commission accounts. Every save
// and delete reloads the catalog's loan types, so the windows opened
// afterwards see the change.
class TipoPrestamo_Window : public FXMDIChild, public FormularioRegistro {
  FXDECLARE(TipoPrestamo_Window)

public:
  TipoPrestamo_Window(FXMDIClient* area, FXMDIMenu* menu);
  ~TipoPrestamo_Window() override;
  TipoPrestamo_Window(const TipoPrestamo_Window&) = delete;
  TipoPrestamo_Window& operator=(const TipoPrestamo_Window&) = delete;

  // The form empty (the record untouched); the list reloaded from the
  // server; record to form; form to record through its setters.
  void Clear() override;
  void Load() override;
  void Read() override;
  void Update() override;

  // Positions in the catalog's maps, -1 when none holds the value.
  static int FindTipoMovimiento(const char* clave);
  static int FindFinalidad(const char* clave);
  static int FindCalculo(long calculoId);
  static int FindMetodo(const char* clave);

  // Commands.
  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdFind(FXObject*, FXSelector, void*);
  long onCmdClear(FXObject*, FXSelector, void*);
  long onCmdBorrar(FXObject*, FXSelector, void*);
  // Choices.
  long onCmdTipoPrestamo(FXObject*, FXSelector, void*);
  long onCmdCuenta(FXObject*, FXSelector, void*);
  long onCmdBuscar(FXObject*, FXSelector, void*);
  long onCmdTipoMovimiento(FXObject*, FXSelector, void*);
  long onCmdAplicaIva(FXObject*, FXSelector, void*);
  // Tab changes and the close request: handled, nothing else.
  long onCmdPanel(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  // The account drop-downs run from ID_CUENTAACTIVO to ID_CUENTAPROVISIONIVA,
  // on the two bonus rows and on the two commission rows; the account search
  // buttons take the ids between them and the two after the commission rows.
  enum {
    ID_AGREGAR = FXMDIChild::ID_LAST,
    ID_FIND,
    ID_CLEAR,
    ID_BORRAR,
    ID_TIPOPRESTAMO,
    ID_CUENTAACTIVO,
    ID_CUENTAACTIVOVENCIDA,
    ID_CUENTAINTNORMAL,
    ID_CUENTAINTNORMALVENCIDA,
    ID_CUENTAINTNORMALNOCOB,
    ID_CUENTAINTMORA,
    ID_CUENTAINTMORAVENCIDA,
    ID_CUENTAIVA,
    ID_CUENTARIESGOCRED,
    ID_CUENTAORDENAVAL,
    ID_CUENTAORDENINTERES,
    ID_CUENTAINTDEVNOCOBRES,
    ID_CUENTARIESGOCREDRES,
    ID_CUENTAINTMORANOCOBACT,
    ID_CUENTAINTMORADEVNOCOBRES,
    ID_CUENTAFONDORECUPERACION,
    ID_CUENTAGTOSADM,
    ID_CUENTAINTNORMALRESVENCIDA,
    ID_CUENTAINTNORMALRESVIGENTE,
    ID_ORDENINTERESACREEDOR,
    ID_CUENTAORDENAVALACREDOR,
    ID_CUENTAGARANTIADEUDOR,
    ID_CUENTAGARANTIAACREDOR,
    ID_CUENTAPROVISIONIVA,
    ID_PANEL,
    ID_TIPOMOVIMIENTO,
    ID_APLICAIVA,
    ID_BUSCAR_PRIMERO,
    ID_ORDENDEUDORNORMALBONIFICADO = ID_BUSCAR_PRIMERO + 15,
    ID_ORDENACREDORNORMALBONIFICADO,
    ID_BUSCAR_SEGUNDO,
    ID_SINMANEJADOR = ID_BUSCAR_SEGUNDO + 11,
    ID_CUENTACOMISION,
    ID_CUENTAIVACOMISION,
    ID_BUSCARCOMISION,
    ID_BUSCARIVACOMISION,
    ID_LAST
  };

  // Where the window sits in the registry of work windows.
  static constexpr int kBandera = 6;

protected:
  TipoPrestamo_Window() = default;

private:
  void tomaClave() override;
  void muestraRegistro() override;
  FXMatrix* pestana(const char* titulo, int columnas);
  FXTextField* campo(FXMatrix* matriz, const char* titulo, int columnas, FXuint tipo, FXDataTarget* enlace);
  FXComboBox* desplegable(FXComposite* padre, int visibles, FXSelector id);
  template <class V>
  FXDataTarget* enlaza(V& valor) {
    enlaces.push_back(new FXDataTarget(valor));
    return enlaces.back();
  }
  void construyeGenerales(FXMatrix* m);
  void construyeLimites(FXMatrix* limites);
  void construyeIva(FXMatrix* m);
  void construyeComision(FXMatrix* m);
  void construyeCuentas();
  void llenaDesplegables();

  // The list of types and the form.
  FXList* lista = nullptr;
  FXTabBook* pestanas = nullptr;
  FXComboBox* movimiento = nullptr;
  FXComboBox* calculoNormal = nullptr;
  FXComboBox* calculoMora = nullptr;
  FXComboBox* finalidad = nullptr;
  FXComboBox* metodo = nullptr;
  FXCheckButton* aplicaIva = nullptr;
  FXCheckButton* estatus = nullptr;
  FXCheckButton* prestamoGrupal = nullptr;
  std::vector<CuentaElegible> cuentas;

  // The values the fields show and write back as the user types; rates and
  // amounts as their texts, which keep every decimal.
  FXString clave;
  FXString descripcion;
  FXint tantos = 0;
  FXString tasaNormal;
  FXString tasaMora;
  FXint diasVencida = 0;
  FXString montoMaximo;
  FXint plazoMaximo = 0;
  FXString montoMinimo;
  FXint avalesMinimos = 0;
  FXint periodo = 0;
  FXString claveMovimiento;
  FXString iva;
  // Formulas and purpose as read or chosen: one the cache lacks stays.
  long calculoNormalId = 0;
  long calculoMoraId = 0;
  FXString claveFinalidad;
  FXString comision;
  FXString ivaComision;
  FXString reciprocidad;
  FXString clasificacion;
  FXint nivelAutorizacion = 0;

  std::vector<FXDataTarget*> enlaces;
  std::vector<FXIcon*> iconos;
  FXFont* fuente = nullptr;
};

#endif
