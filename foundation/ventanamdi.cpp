#include "foundation/ventanamdi.h"

// The child's own default size is its title bar's: the contents' is the one
// that counts, plus the frame and title around them.
void creceAlContenido(FXMDIChild& ventana) {
  FXWindow* contenido = ventana.contentWindow();
  if (!contenido) return;
  ventana.layout();
  const FXint marcoAncho = ventana.getWidth() - contenido->getWidth();
  const FXint marcoAlto = ventana.getHeight() - contenido->getHeight();
  ventana.resize(FXMAX(ventana.getWidth(), contenido->getDefaultWidth() + marcoAncho),
                 FXMAX(ventana.getHeight(), contenido->getDefaultHeight() + marcoAlto));
}
