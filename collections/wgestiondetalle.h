#ifndef COLLECTIONS_WGESTIONDETALLE_H
#define COLLECTIONS_WGESTIONDETALLE_H

#include <fx.h>

#include <memory>

#include "collections/detallecobranza.h"
#include "collections/gestion.h"
#include "collections/prestamodetalle.h"

class cFecha;

// Records or edits one collection action. The opener prepares the action (a
// new one on its loan, or one it found) and runs the dialog modally;
// "&Aceptar" stores it after asking.
class GestionDetalle_Window : public FXDialogBox {
  FXDECLARE(GestionDetalle_Window)

public:
  // `modo` -1 opens a new action; anything else the one given.
  GestionDetalle_Window(FXWindow* owner, cGestion* gestion, int modo);
  GestionDetalle_Window(const GestionDetalle_Window&) = delete;
  GestionDetalle_Window& operator=(const GestionDetalle_Window&) = delete;

  void create() override;

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  long onCmdBusquedaPrestamo(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_AGREGAR = FXDialogBox::ID_LAST,
    ID_CALENDARIO,
    ID_BUSQUEDASOCIO,
    ID_BUSQUEDAPRESTAMO,
    ID_TIPO,
    ID_LAST
  };

protected:
  GestionDetalle_Window() = default;

private:
  void construye();
  void muestraGestion();
  void muestraNueva();

  cGestion* gestion = nullptr;

  std::unique_ptr<PrestamoDetalle> prestamo;
  FXComboBox* tipo = nullptr;
  cFecha* fecha = nullptr;
  FXTextField* realizo = nullptr;
  FXText* texto = nullptr;
  FXText* resultado = nullptr;
  IconosDetalle iconos;
};

#endif
