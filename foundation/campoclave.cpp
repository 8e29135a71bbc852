/*
 * Adds the difference between "W" and "8" once per column.
 */
#include "foundation/campoclave.h"

FXint CampoClave::getDefaultWidth() {
  return FXTextField::getDefaultWidth() +
         getNumColumns() * (font->getTextWidth("W", 1) - font->getTextWidth("8", 1));
}
