#ifndef REPORTS_TIPOS_H
#define REPORTS_TIPOS_H

#include <fx.h>

// The type lists of the report dialogs. Items follow the catalog's maps in
// key order, so an item's position is its map key; the item past the last
// key is "<TODOS>", which stands for every type as two blanks. No item is
// chosen at first, which sends an empty code.

// Reloads the member types first; a failed load is shown over `duenio` and
// leaves the list empty, without "<TODOS>".
void llenaTiposSocio(FXWindow* duenio, FXComboBox* combo, bool conTodos);
FXString tipoSocioElegido(const FXComboBox* combo);

// Each movement type by its description, or by code and description.
void llenaTiposMovimiento(FXComboBox* combo, bool conClave, bool conTodos);
FXString tipoMovimientoElegido(const FXComboBox* combo);

#endif
