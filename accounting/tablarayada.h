#ifndef ACCOUNTING_TABLARAYADA_H
#define ACCOUNTING_TABLARAYADA_H

#include <fx.h>

#include <initializer_list>

// A column of the voucher and group grids: its header and width in pixels.
struct ColumnaTabla {
  const char* titulo;
  int ancho;
};

// A read-only grid in a sunken frame whose rows and columns the user may
// resize.
FXTable* creaTablaRayada(FXComposite* padre, FXObject* destino, FXSelector id, int filasVisibles,
                         int columnasVisibles);

// Sizes the grid to that many empty rows, striped with the colour given and
// the other one (white unless told), with a row header that wide (narrow
// unless told), the columns' headers and widths: sizing drops them, so they
// are set again each time.
void preparaTablaRayada(FXTable& tabla, int filas, std::initializer_list<ColumnaTabla> columnas, FXColor raya,
                        FXColor otraRaya = FXRGB(255, 255, 255), int anchoEncabezado = 3);

#endif
