#ifndef SAVINGS_WTIPOMOVIMIENTO_H
#define SAVINGS_WTIPOMOVIMIENTO_H

#include <fx.h>

#include <vector>

#include "accounting/cuentaelegible.h"
#include "foundation/formularioregistro.h"
#include "savings/tipomovimiento.h"

// The movement type the window edits; it outlives the window, so a reopened
// window starts empty over the last type, marked new.
extern cTipoMovimiento tipomovimiento;

// The movement types: the list of every type, the type's code, flags, rate
// and nine ledger accounts, each chosen from the cached chart or through the
// account search. Every save and delete reloads the catalog's movement
// types, so cash lines and windows read afterwards see the change. Only the
// administration client shows the commission group (amount, rates, its two
// accounts, whether VAT is broken out); the tellers' program leaves it as
// stored.
class TipoMovimiento_Window : public FXMDIChild, public FormularioRegistro {
  FXDECLARE(TipoMovimiento_Window)

public:
  TipoMovimiento_Window(FXMDIClient* area, FXMDIMenu* menu);
  ~TipoMovimiento_Window() override;
  TipoMovimiento_Window(const TipoMovimiento_Window&) = delete;
  TipoMovimiento_Window& operator=(const TipoMovimiento_Window&) = delete;

  // The list reloaded from the server; the form empty (the record
  // untouched); record to form; form to record through its setters.
  void Load() override;
  void Clear() override;
  void Read() override;
  void Update() override;

  // Commands.
  long onCmdClear(FXObject*, FXSelector, void*);
  long onCmdFind(FXObject*, FXSelector, void*);
  long onCmdBorrar(FXObject*, FXSelector, void*);
  long onCmdAgregar(FXObject*, FXSelector, void*);
  // Choices.
  long onCmdLista(FXObject*, FXSelector, void*);
  long onCmdAplicaSaldo(FXObject*, FXSelector, void*);
  long onCmdCuenta(FXObject*, FXSelector, void*);
  long onCmdBuscar(FXObject*, FXSelector, void*);
  // The close request: handled, nothing else.
  long onCmdQuit(FXObject*, FXSelector, void*);

  // The account drop-downs, then their search buttons, in the order of the
  // form; the last two of each are the commission group's.
  enum {
    ID_LISTA = FXMDIChild::ID_LAST,
    ID_APLICASALDO,
    ID_CUENTADEPOSITO,
    ID_CUENTARETIRO,
    ID_CUENTAINTPAGADO,
    ID_CUENTAINTCOBRADO,
    ID_CUENTAIVAMOVIMIENTO,
    ID_CUENTAISR,
    ID_CUENTAPROVISIONISR,
    ID_CUENTAORDENACREDOR,
    ID_CUENTAORDENDEUDOR,
    ID_CUENTACOMISION,
    ID_CUENTAIVACOMISION,
    ID_BUSCAR,
    ID_CLEAR = ID_BUSCAR + 11,
    ID_FIND,
    ID_BORRAR,
    ID_AGREGAR,
    ID_SINMANEJADOR,
    ID_LAST
  };

  // Where the window sits in the registry of work windows.
  static constexpr int kBandera = 5;

protected:
  TipoMovimiento_Window() = default;

private:
  void tomaClave() override;
  void muestraRegistro() override;
  void filaCuenta(FXMatrix* m, size_t i);
  void construyeComision(FXMatrix* m);
  FXTextField* importe(FXComposite* padre, const char* titulo, FXString& valor);
  FXCheckButton* casilla(FXComposite* padre, const char* titulo, FXSelector id);

  FXList* lista = nullptr;
  FXCheckButton* aplicaSaldo = nullptr;
  FXCheckButton* aceptaDeposito = nullptr;
  FXCheckButton* aceptaRetiro = nullptr;
  FXCheckButton* cuentaOrden = nullptr;
  FXCheckButton* desglosaIva = nullptr;
  std::vector<CuentaElegible> cuentas;

  // The values the fields show and write back as the user types; the rate
  // as its text, which keeps every decimal.
  FXString clave;
  FXString descripcion;
  FXString saldo;
  FXString poliza;
  FXString tasa;
  FXString comision;
  FXString porComision;
  FXString porIvaComision;

  std::vector<FXDataTarget*> enlaces;
  std::vector<FXIcon*> iconos;
  FXFont* fuente = nullptr;
};

#endif
