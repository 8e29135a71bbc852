#ifndef ADMIN_DIALOGOTASA_H
#define ADMIN_DIALOGOTASA_H

#include <fx.h>

// What the two variable-rate dialogs share: the list on the left, the
// command column on the right and the icons they show. Each dialog builds
// its own fields between them.
class DialogoTasa : public FXDialogBox {
public:
  ~DialogoTasa() override;
  DialogoTasa(const DialogoTasa&) = delete;
  DialogoTasa& operator=(const DialogoTasa&) = delete;
  // A window-manager close leaves the dialog open: Cerrar ends it. Each
  // dialog's map binds it.
  long onCmdQuit(FXObject*, FXSelector, void*) { return 1; }

protected:
  DialogoTasa() = default;
  DialogoTasa(FXWindow* duenio, const char* titulo);

  // The horizontal frame the three parts stand in.
  FXHorizontalFrame* marco() const { return cuerpo; }
  void construyeLista(FXSelector id);
  void construyeBotones(FXSelector nuevo, FXSelector borrar, FXSelector aceptar);
  FXIcon* iconoCalendario() const { return iconos[4]; }

  FXList* lista = nullptr;

private:
  FXHorizontalFrame* cuerpo = nullptr;
  FXIcon* iconos[5] = {};
};

// A caption of the dialogs' grids.
void etiquetaTasa(FXComposite* matriz, const char* texto);

#endif
