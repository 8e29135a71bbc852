#ifndef COLLECTIONS_WOBSSOLICITUD_H
#define COLLECTIONS_WOBSSOLICITUD_H

#include <fx.h>

#include "collections/detallecobranza.h"

// Reads and rewrites the remarks of a member's membership application, on
// the login branch whatever branch is linked. It holds the window flag of
// its kind while it exists and gives it back as it found it.
class ObsSolicitud_Window : public FXDialogBox {
  FXDECLARE(ObsSolicitud_Window)

public:
  ObsSolicitud_Window(FXWindow* owner, long socioId);
  ~ObsSolicitud_Window() override;
  ObsSolicitud_Window(const ObsSolicitud_Window&) = delete;
  ObsSolicitud_Window& operator=(const ObsSolicitud_Window&) = delete;

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_AGREGAR = FXDialogBox::ID_LAST, ID_LAST };

  static constexpr int kRegistro = 99;

protected:
  ObsSolicitud_Window() = default;

private:
  void Read();
  void guarda();

  long socioid = 0;
  unsigned char registroPrevio = 0;
  FXText* texto = nullptr;
  IconosDetalle iconos;
};

#endif
