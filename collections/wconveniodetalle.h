#ifndef COLLECTIONS_WCONVENIODETALLE_H
#define COLLECTIONS_WCONVENIODETALLE_H

#include <fx.h>

#include <string>
#include <vector>

#include "collections/convenio.h"
#include "collections/detallecobranza.h"
#include "loans/prestamos.h"

class cFecha;

// Edits one payment agreement of a loan under collection. The opener
// prepares the record (a new one on its loan, or one it found) and runs the
// dialog modally; "&Aceptar" stores it after asking.
class ConvenioDetalle_Window : public FXDialogBox {
  FXDECLARE(ConvenioDetalle_Window)

public:
  // `modo` -1 opens a new agreement; anything else the one given. The user
  // catalog is reloaded first: if that fails the dialog is not built and
  // the failure is thrown to the opener.
  ConvenioDetalle_Window(FXWindow* owner, cConvenio* convenio, int modo);
  ConvenioDetalle_Window(const ConvenioDetalle_Window&) = delete;
  ConvenioDetalle_Window& operator=(const ConvenioDetalle_Window&) = delete;

  void create() override;

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  long onCmdBusquedaPrestamo(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_AGREGAR = FXDialogBox::ID_LAST,
    ID_VIGENTE,
    ID_CALENDARIO,
    ID_CALENDARIOVIGENCIA,
    ID_CALENDARIONEGOCIAR,
    ID_BUSQUEDASOCIO,
    ID_BUSQUEDAPRESTAMO,
    ID_USUARIO,
    ID_LUGAR,
    ID_ACCION,
    ID_LAST
  };

protected:
  ConvenioDetalle_Window() = default;

private:
  void construye();
  void muestraPrestamo();
  void muestraConvenio();
  void muestraNuevo();
  void copiaAlConvenio();

  // Read before any widget is built, so a failed reload opens nothing.
  std::vector<std::string> logins;
  cConvenio* convenio = nullptr;
  cPrestamos prestamo;

  FXTextField* clave = nullptr;
  FXTextField* nombre = nullptr;
  FXTextField* referencia = nullptr;
  cFecha* fecha = nullptr;
  cFecha* vigencia = nullptr;
  FXComboBox* realizo = nullptr;
  FXComboBox* lugar = nullptr;
  FXComboBox* accion = nullptr;
  cFecha* fechaNegociar = nullptr;
  FXTextField* horaNegociar = nullptr;
  FXCheckButton* vigente = nullptr;
  FXText* texto = nullptr;
  IconosDetalle iconos;
};

#endif
