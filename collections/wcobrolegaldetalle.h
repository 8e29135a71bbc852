#ifndef COLLECTIONS_WCOBROLEGALDETALLE_H
#define COLLECTIONS_WCOBROLEGALDETALLE_H

#include <fx.h>

#include <memory>

#include "collections/cobrolegal.h"
#include "collections/detallecobranza.h"
#include "collections/prestamodetalle.h"

class cFecha;

// Records or edits a loan's legal collection: the kind of process, the
// lawyer, the date and the texts, beside the extra phones of the loan's
// member. The opener prepares the record and runs the dialog modally.
class CobroLegalDetalle_Window : public FXDialogBox {
  FXDECLARE(CobroLegalDetalle_Window)

public:
  // `modo` -1 opens a new record; anything else the one given.
  CobroLegalDetalle_Window(FXWindow* owner, cCobroLegal* cobroLegal, int modo);
  CobroLegalDetalle_Window(const CobroLegalDetalle_Window&) = delete;
  CobroLegalDetalle_Window& operator=(const CobroLegalDetalle_Window&) = delete;

  void create() override;

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  long onCmdBusquedaPrestamo(FXObject*, FXSelector, void*);
  long onCmdBusquedaAbogado(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_AGREGAR = FXDialogBox::ID_LAST,
    ID_CALENDARIO,
    ID_BUSQUEDASOCIO,
    ID_BUSQUEDAPRESTAMO,
    ID_BUSQUEDAABOGADO,
    ID_TIPO,
    ID_TELEFONOS,
    ID_LAST
  };

protected:
  CobroLegalDetalle_Window() = default;

private:
  void construye();
  void llenaListas();
  void muestraCobro();
  void muestraNuevo();

  cCobroLegal* cobro = nullptr;
  // Starts as the record's own lawyer, so an edited record keeps it unless
  // another is chosen.
  int abogadoElegido = 0;

  std::unique_ptr<PrestamoDetalle> prestamo;
  FXComboBox* tipo = nullptr;
  FXComboBox* telefonos = nullptr;
  cFecha* fecha = nullptr;
  FXTextField* realizo = nullptr;
  FXComboBox* abogados = nullptr;
  FXText* descripcion = nullptr;
  FXText* resultado = nullptr;
  IconosDetalle iconos;
};

#endif
