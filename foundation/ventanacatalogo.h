#ifndef FOUNDATION_VENTANACATALOGO_H
#define FOUNDATION_VENTANACATALOGO_H

#include <fx.h>

#include "foundation/dialogos.h"

// What the catalog work windows (bank accounts, bank movement kinds, loan
// charges) share: their list on the left, their command column on the
// right, and the save and delete flows behind "&Aceptar" and "&Borrar".

// The commands' ids, the same in every one of them.
struct IdsCatalogo {
  enum { ID_ACEPTAR = FXMDIChild::ID_LAST, ID_BUSCAR, ID_NUEVO, ID_BORRAR, ID_LISTA, ID_LAST };
};

// The list of rows in its titled box, of the width given.
FXList* listaDeCatalogo(FXComposite* marco, const char* titulo, FXObject* destino, int ancho);

// "&Nuevo", "&Buscar", "&Borrar", "&Cerrar" (the work window's close) and
// "&Aceptar", with their icons, which the window frees.
void comandosDeCatalogo(FXComposite* marco, FXMDIChild* ventana, FXIcon* iconos[5]);

// "&Aceptar": nothing when the record is unchanged; its check; a question;
// then it is stored and the list reloaded, the row of the record current
// (a new one's, found by `muestraFila`; a changed one stays where it was).
// True when it wrote.
template <class Registro, class Recarga, class MuestraFila>
bool guardaEnCatalogo(FXWindow* ventana, FXList* lista, Registro& registro, Recarga recarga,
                      MuestraFila muestraFila) {
  if (!registro.getDataChanged()) return false;
  registro.Check();
  if (registro.IsNew()) {
    if (pregunta(ventana, MBOX_YES_NO, registro.clase(), "Registrar ?") != MBOX_CLICKED_YES) return false;
    registro.AddNew();
    recarga();
    muestraFila();
    return true;
  }
  if (pregunta(ventana, MBOX_YES_NO, registro.clase(), "Guardar cambios realizados ?") != MBOX_CLICKED_YES)
    return false;
  registro.Update();
  const int fila = lista->getCurrentItem();
  recarga();
  if (fila >= 0 && fila < lista->getNumItems()) lista->setCurrentItem(fila);
  return true;
}

// "&Borrar": the record read again by its key and shown; when it exists, a
// question, the delete, the list reloaded; the window then starts a new one.
template <class Registro, class Lee, class Limpia, class Recarga>
void borraDeCatalogo(FXWindow* ventana, Registro& registro, Lee lee, Limpia limpia, Recarga recarga) {
  registro.Find();
  lee();
  if (registro.IsNew()) {
    limpia();
    return;
  }
  if (pregunta(ventana, MBOX_YES_NO, registro.clase(), "Borrar el registro ?") != MBOX_CLICKED_YES) return;
  registro.Delete();
  recarga();
  limpia();
  registro.setIsNew(true);
}

#endif
