#ifndef COLLECTIONS_WAVISODETALLE_H
#define COLLECTIONS_WAVISODETALLE_H

#include <fx.h>

#include <vector>

#include "collections/aviso.h"
#include "collections/detallecobranza.h"

class cFecha;

// Shows an overdue notice the opener found, records the member's answer
// (date, status, remarks) and prints the notice's letter. Everything the
// notice reported is read-only.
class AvisoDetalle_Window : public FXDialogBox {
  FXDECLARE(AvisoDetalle_Window)

public:
  AvisoDetalle_Window(FXWindow* owner, cAviso* aviso);
  AvisoDetalle_Window(const AvisoDetalle_Window&) = delete;
  AvisoDetalle_Window& operator=(const AvisoDetalle_Window&) = delete;

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdImprimir(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_AGREGAR = FXDialogBox::ID_LAST, ID_IMPRIMIR, ID_ESTATUS, ID_CALENDARIO, ID_TIPO, ID_LAST };

protected:
  AvisoDetalle_Window() = default;

private:
  void construye();
  void muestraAviso();
  void imprime();

  cAviso* aviso = nullptr;

  FXComboBox* tipo = nullptr;
  cFecha* contestacion = nullptr;
  FXComboBox* estatus = nullptr;
  FXText* observaciones = nullptr;
  std::vector<FXTextField*> datos;
  IconosDetalle iconos;
};

#endif
