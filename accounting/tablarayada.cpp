/*
 * Builds the framed grid and then sizes, stripes and labels it; the second step can be repeated
 * whenever the row count changes.
 */
#include "accounting/tablarayada.h"

FXTable* creaTablaRayada(FXComposite* padre, FXObject* destino, FXSelector id, int filasVisibles,
                         int columnasVisibles) {
  // The parent widgets own the frame and the table, so the caller must not delete the returned
  // pointer.
  auto* marco = new FXVerticalFrame(padre, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* tabla =
      new FXTable(marco, destino, id, TABLE_COL_SIZABLE | TABLE_ROW_SIZABLE | TABLE_READONLY | LAYOUT_FILL);
  tabla->setVisibleRows(filasVisibles);
  tabla->setVisibleColumns(columnasVisibles);
  return tabla;
}

void preparaTablaRayada(FXTable& tabla, int filas, std::initializer_list<ColumnaTabla> columnas, FXColor raya,
                        FXColor otraRaya, int anchoEncabezado) {
  tabla.setTableSize(filas, static_cast<FXint>(columnas.size()));
  tabla.setBackColor(FXRGB(255, 255, 255));
  // FOX picks cell colours by odd or even row and column, so giving both columns one colour makes
  // horizontal stripes.
  for (int c = 0; c < 2; ++c) {
    tabla.setCellColor(0, c, raya);
    tabla.setCellColor(1, c, otraRaya);
  }
  tabla.setRowHeaderWidth(anchoEncabezado);
  int c = 0;
  for (const ColumnaTabla& columna : columnas) {
    tabla.setColumnText(c, columna.titulo);
    tabla.setColumnWidth(c++, columna.ancho);
  }
}
