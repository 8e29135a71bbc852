#ifndef GROUPS_TABLAGRUPO_H
#define GROUPS_TABLAGRUPO_H

#include <fx.h>

#include <initializer_list>

#include "accounting/tablarayada.h"

class Resultado;

// The group windows' tables: striped with the colour given and pale green,
// without row header.
void preparaTablaGrupo(FXTable& tabla, int filas, std::initializer_list<ColumnaTabla> columnas, FXColor par);

// Sizes the table to the result's rows and two empty ones, and shows its
// first columns as text, left-aligned but for `aLaDerecha` (the member key,
// which keeps the table's alignment).
void llenaTablaGrupo(FXTable& tabla, const Resultado& filas, std::initializer_list<ColumnaTabla> columnas,
                     FXColor par, int aLaDerecha);

#endif
