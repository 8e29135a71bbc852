#ifndef FOUNDATION_MENUARCHIVOS_H
#define FOUNDATION_MENUARCHIVOS_H

#include <fx.h>

// The file list's right-click menu, in Spanish. The toolkit's own is in
// English and offers to make, rename, move, copy and delete files, which a
// dialog that only picks a file to read must not do: this one keeps going
// places, the view and the order. It stands between the list and its file
// selector: the right click is its own, every other message goes on to the
// selector.
class MenuArchivos : public FXObject {
  FXDECLARE(MenuArchivos)
public:
  MenuArchivos(FXFileSelector* selector, FXFileList* lista);

  // The menu's entries, its view and order cascades in their own panes.
  static void llena(FXMenuPane& menu, FXMenuPane& vista, FXMenuPane& orden, FXFileSelector* selector,
                    FXFileList* lista);

  long onClicDerecho(FXObject*, FXSelector, void*);
  long onDefault(FXObject* quien, FXSelector sel, void* dato) override;

protected:
  MenuArchivos() = default;

private:
  FXFileSelector* selector = nullptr;
  FXFileList* lista = nullptr;
};

#endif
