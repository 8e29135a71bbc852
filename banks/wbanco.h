#ifndef BANKS_WBANCO_H
#define BANKS_WBANCO_H

#include <fx.h>

#include "banks/banco.h"
#include "foundation/ventanacatalogo.h"

class cFecha;

// The account shown and edited in the bank accounts window.
extern cBanco banco;

// The work window in which the cooperative's bank accounts are listed,
// created, changed and deleted. The current balance is shown, never typed:
// it follows the movements.
class Banco_Window : public FXMDIChild {
  FXDECLARE(Banco_Window)

public:
  Banco_Window(FXMDIClient* area, FXMDIMenu* menu);
  ~Banco_Window() override;
  Banco_Window(const Banco_Window&) = delete;
  Banco_Window& operator=(const Banco_Window&) = delete;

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
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdBusqueda(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_ACEPTAR = IdsCatalogo::ID_ACEPTAR,
    ID_BUSCAR = IdsCatalogo::ID_BUSCAR,
    ID_NUEVO = IdsCatalogo::ID_NUEVO,
    ID_BORRAR = IdsCatalogo::ID_BORRAR,
    ID_LISTA = IdsCatalogo::ID_LISTA,
    ID_CUENTA = IdsCatalogo::ID_LAST,
    ID_CALENDARIO,
    ID_BUSQUEDA,
    ID_LAST
  };

protected:
  Banco_Window() = default;

private:
  FXTextField* campo(FXMatrix* matriz, const char* etiqueta, int columnas, FXuint opciones, FXString& valor);
  void muestraCuentaContable();
  void muestraFila(const char* cuenta);

  FXList* lista = nullptr;
  FXComboBox* cuentas = nullptr;
  cFecha* fecha = nullptr;
  FXIcon* iconos[7] = {};
  FXFont* letra = nullptr;
  FXDataTarget* enlaces[8] = {};

  FXString noCuenta, nombreBanco, fechaInicio, saldoInicial, saldoActual, saldoPen, serie;
  FXint noCheque = 0;
  FXString cuentaContable;
};

#endif
