#ifndef COLLECTIONS_WTABLONDETALLE_H
#define COLLECTIONS_WTABLONDETALLE_H

#include <fx.h>

#include <string>
#include <vector>

#include "collections/detallecobranza.h"
#include "collections/tablon.h"

class cFecha;

// Writes or edits a note pinned to a member. The opener owns the note and
// runs the dialog modally; "&Aceptar" stores it after asking.
class TablonDetalle_Window : public FXDialogBox {
  FXDECLARE(TablonDetalle_Window)

public:
  // `modo` -1 opens a new note; anything else the note as the caller
  // loaded it. The user catalog is reloaded first: if that fails the dialog
  // is not built and the failure is thrown to the opener.
  TablonDetalle_Window(FXWindow* owner, cTablon* tablon, int modo);
  TablonDetalle_Window(const TablonDetalle_Window&) = delete;
  TablonDetalle_Window& operator=(const TablonDetalle_Window&) = delete;

  void create() override;

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_AGREGAR = FXDialogBox::ID_LAST,
    ID_VIGENTE,
    ID_CALENDARIO,
    ID_CALENDARIOVIGENCIA,
    ID_BUSQUEDASOCIO,
    ID_USUARIO,
    ID_TEXTO,
    ID_LAST
  };

protected:
  TablonDetalle_Window() = default;

private:
  void construye();
  void muestraNota();
  void copiaALaNota();

  // Read before any widget is built, so a failed reload opens nothing.
  std::vector<std::string> logins;
  cTablon* tablon = nullptr;

  FXTextField* clave = nullptr;
  FXTextField* nombre = nullptr;
  cFecha* fecha = nullptr;
  cFecha* vigencia = nullptr;
  FXComboBox* realizo = nullptr;
  FXCheckButton* vigente = nullptr;
  FXText* texto = nullptr;
  IconosDetalle iconos;
};

#endif
