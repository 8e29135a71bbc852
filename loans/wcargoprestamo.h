/*
 * Declares the window that edits loan-charge rules and the global record it works on. Read and
 * Update carry data between that record and the controls, Load and Clear reset the list and the
 * form, and the onCmd handlers combine these four. The window is tied to a single shared record,
 * so two of them open at once would overwrite each other's rule.
 */
#ifndef LOANS_WCARGOPRESTAMO_H
#define LOANS_WCARGOPRESTAMO_H

#include <fx.h>

#include "foundation/ventanacatalogo.h"
#include "loans/cargoprestamo.h"

// The rule shown and edited in the loan-charge window.
extern cCargoPrestamo cargoprestamo;

// The work window in which the loan-charge rules are listed, looked up by
// id, created, changed and deleted.
class CargoPrestamo_Window : public FXMDIChild {
  FXDECLARE(CargoPrestamo_Window)

public:
  CargoPrestamo_Window(FXMDIClient* area, FXMDIMenu* menu);
  ~CargoPrestamo_Window() override;
  // Not copyable: the window deletes its icons, font and data targets itself, and the targets
  // point into its own `valores`.
  CargoPrestamo_Window(const CargoPrestamo_Window&) = delete;
  CargoPrestamo_Window& operator=(const CargoPrestamo_Window&) = delete;

  void Load();
  void Clear();
  void Read();
  void Update();

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdFind(FXObject*, FXSelector, void*);
  long onCmdClear(FXObject*, FXSelector, void*);
  long onCmdBorrar(FXObject*, FXSelector, void*);
  long onCmdLista(FXObject*, FXSelector, void*);
  long onCmdCuenta(FXObject*, FXSelector, void*);
  long onCmdCuentaIVA(FXObject*, FXSelector, void*);
  long onCmdTipoPrestamoID(FXObject*, FXSelector, void*);
  long onCmdBusqueda(FXObject*, FXSelector, void*);
  long onCmdBusquedaCuentaIVA(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  // The first five repeat the shared catalog ids, because the common list and command buttons are
  // built without being told any others. The window's own ids start at IdsCatalogo::ID_LAST, which
  // keeps them clear of those.
  enum {
    ID_ACEPTAR = IdsCatalogo::ID_ACEPTAR,
    ID_BUSCAR = IdsCatalogo::ID_BUSCAR,
    ID_NUEVO = IdsCatalogo::ID_NUEVO,
    ID_BORRAR = IdsCatalogo::ID_BORRAR,
    ID_LISTA = IdsCatalogo::ID_LISTA,
    ID_CUENTA = IdsCatalogo::ID_LAST,
    ID_CUENTAIVA,
    ID_TIPOPRESTAMOID,
    ID_TIPOCARGO,
    ID_BUSQUEDA,
    ID_BUSQUEDACUENTAIVA,
    ID_LAST
  };

  // The position of the loan type of that key in the catalog, 0 when none.
  static int FindTipoPrestamoID(const char* clave);

protected:
  // Needed by FXIMPLEMENT, whose factory function creates an empty object; the pointers below then
  // stay null.
  CargoPrestamo_Window() = default;

private:
  // The typed values, each bound to its field.
  enum Valor { Id, Descripcion, RangoInicial, RangoFinal, Porcentaje, Monto, Funcion, Valores };

  FXTextField* campo(FXMatrix* matriz, const char* etiqueta, int columnas, FXuint opciones, Valor valor);
  FXComboBox* cuentas(FXMatrix* matriz, const char* etiqueta, int visibles, FXSelector eleccion,
                      FXSelector busqueda);
  FXCheckButton* marca(FXMatrix* matriz, const char* etiqueta);
  void muestraFila(int id);

  FXList* lista = nullptr;
  FXComboBox* tipos = nullptr;
  FXComboBox* cuenta = nullptr;
  FXComboBox* cuentaIva = nullptr;
  FXComboBox* tipoCargo = nullptr;
  FXCheckButton* porAmortizacion = nullptr;
  FXCheckButton* apertura = nullptr;
  FXCheckButton* aplicaIva = nullptr;
  FXCheckButton* porFuncion = nullptr;
  // These three members are freed by the destructor; the widgets above belong to the window's
  // tree.
  FXIcon* iconos[5] = {};
  FXFont* letra = nullptr;
  // One target per typed value; `Valores`, the enum's last name, is the count that sizes both
  // arrays.
  FXDataTarget* enlaces[Valores] = {};

  FXString valores[Valores];
  // Keys of the chosen loan type and accounts, which are what gets saved. They must be changed
  // together with the drop-downs.
  FXString tipoPrestamoId, cuentaId, cuentaIvaId;
};

#endif
