#ifndef GROUPS_TABLAGRUPO_H
#define GROUPS_TABLAGRUPO_H

#include <fx.h>

#include <initializer_list>

class Resultado;

// A column of the group windows' tables: its header and width in pixels.
struct ColumnaGrupo {
  const char* titulo;
  int ancho;
};

// The read-only table of the group windows, in a sunken frame, its rows and
// columns resizable by the user.
FXTable* creaTablaGrupo(FXComposite* padre, FXObject* destino, FXSelector id, int filasVisibles,
                        int columnasVisibles);

// Sizes the table to that many empty rows, white, even rows in the colour
// given and odd ones pale green, no row header, with the columns' headers
// and widths (sizing drops them, so they are set again each time).
void preparaTablaGrupo(FXTable& tabla, int filas, std::initializer_list<ColumnaGrupo> columnas, FXColor par);

// Sizes the table to the result's rows and two empty ones, and shows its
// first columns as text, left-aligned but for `aLaDerecha` (the member key,
// which keeps the table's alignment).
void llenaTablaGrupo(FXTable& tabla, const Resultado& filas, std::initializer_list<ColumnaGrupo> columnas,
                     FXColor par, int aLaDerecha);

#endif
