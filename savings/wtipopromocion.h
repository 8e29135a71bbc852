#ifndef SAVINGS_WTIPOPROMOCION_H
#define SAVINGS_WTIPOPROMOCION_H

#include <fx.h>

#include <vector>

#include "savings/tipopromocion.h"

// The promotion type the catalogue window edits; it outlives the window.
extern cTipoPromocion tipopromocion;

// The catalogue of promotion types: the list of every type, and the type's
// movement type, description, dates, condition and status. Every save and
// delete reloads the catalog's list, so the promotions window opened
// afterwards sees the change.
class TipoPromocion_Window : public FXMDIChild {
  FXDECLARE(TipoPromocion_Window)

public:
  TipoPromocion_Window(FXMDIClient* area, FXMDIMenu* menu);
  ~TipoPromocion_Window() override;
  TipoPromocion_Window(const TipoPromocion_Window&) = delete;
  TipoPromocion_Window& operator=(const TipoPromocion_Window&) = delete;

  // The list reloaded from the server; the form empty; record to form; form
  // to record through its setters (a text longer than its room is refused).
  void Load();
  void Clear();
  void Read();
  void Update();

  // Commands.
  long onCmdClear(FXObject*, FXSelector, void*);
  long onCmdBorrar(FXObject*, FXSelector, void*);
  long onCmdAgregar(FXObject*, FXSelector, void*);
  // Choices.
  long onCmdTipoPromocion(FXObject*, FXSelector, void*);
  long onCmdTipoMovimiento(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  // The close request: handled, nothing else.
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_AGREGAR = FXMDIChild::ID_LAST,
    ID_CLEAR,
    ID_BORRAR,
    ID_TIPOPROMOCION,
    ID_TIPOMOVIMIENTO,
    ID_CALINICIO,
    ID_CALFINAL,
    ID_LAST
  };

  // Where the window sits in the registry of work windows.
  static constexpr int kBandera = 91;

protected:
  TipoPromocion_Window() = default;

private:
  void muestraElegido();

  FXList* lista = nullptr;
  FXComboBox* movimiento = nullptr;
  FXComboBox* estatus = nullptr;
  FXTextField* fechaInicio = nullptr;
  FXTextField* fechaFinal = nullptr;
  FXText* condicion = nullptr;

  // The values the fields show and write back as the user types.
  FXint identificador = 0;
  FXString claveMovimiento;
  FXString descripcion;

  std::vector<FXDataTarget*> enlaces;
  std::vector<FXIcon*> iconos;
};

#endif
