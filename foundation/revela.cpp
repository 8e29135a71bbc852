#include "foundation/revela.h"

void revela(FXWindow* control) {
  for (FXWindow* w = control; w && w->getParent(); w = w->getParent()) {
    FXWindow* padre = w->getParent();
    const FXint posicion = padre->indexOfChild(w);
    if (auto* paginas = dynamic_cast<FXSwitcher*>(padre)) paginas->setCurrent(posicion);
    // A tab book's children are its tabs and their pages, in turns.
    if (auto* pestanas = dynamic_cast<FXTabBook*>(padre)) pestanas->setCurrent(posicion / 2);
  }
  if (control->canFocus()) control->setFocus();
}
