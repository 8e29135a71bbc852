#ifndef ACCOUNTING_WMOVIPOLIZAS_H
#define ACCOUNTING_WMOVIPOLIZAS_H

#include <fx.h>

#include <map>

#include "accounting/movipolizas.h"

class cPoliza;

// The line the dialog last handled.
extern cMoviPolizas movipoliza;

// Enters, changes or marks deleted one line of a voucher, in the voucher's
// line map under its key (-1 asks for a new line). It writes nothing to the
// database: the voucher stores its lines when it is saved.
class MovPoliza_Window : public FXDialogBox {
  FXDECLARE(MovPoliza_Window)

public:
  MovPoliza_Window(FXWindow* owner, cPoliza& poliza, int clave);
  ~MovPoliza_Window() override;
  MovPoliza_Window(const MovPoliza_Window&) = delete;
  MovPoliza_Window& operator=(const MovPoliza_Window&) = delete;

  // The account picked from the list or the search.
  long onCmdCuenta(FXObject*, FXSelector, void*);
  long onCmdBuscar(FXObject*, FXSelector, void*);
  // The line into the map, or marked deleted there.
  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdBorrar(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_ACEPTAR = FXDialogBox::ID_LAST, ID_BORRAR, ID_CUENTA, ID_BUSCAR, ID_QUIT, ID_LAST };

  FXComboBox* getCuentas() const { return cuentas; }

protected:
  MovPoliza_Window() = default;

private:
  void Read();
  void muestraCuenta(const FXString& codigo);

  FXComboBox* cuentas = nullptr;
  FXFont* fuente = nullptr;
  FXIcon* iconos[4] = {};
  std::map<int, cMoviPolizas>* lineas = nullptr;
  int clave = -1;
  FXString cuenta;
  FXString referencia;
  FXString debe;
  FXString haber;
  FXString descripcion;
  FXDataTarget enlaces[5];
};

#endif
