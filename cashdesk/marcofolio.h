#ifndef CASHDESK_MARCOFOLIO_H
#define CASHDESK_MARCOFOLIO_H

#include <fx.h>

// The layout of the dialogs that act on a posted folio: a grooved box at
// the left holding a two-column grid for the fields (answered), and at the
// right "&Cerrar" and "&Aceptar", the default, which sends `aceptar` to the
// dialog. The icons stay the caller's to delete.
FXMatrix* marcoDeFolio(FXDialogBox* dialogo, FXSelector aceptar, FXIcon* iconoCerrar, FXIcon* iconoAceptar);

#endif
