/*
 * Builds and fills the striped read-only tables of the group windows. A window creates its table
 * once with creaTablaGrupo; each new result then goes through llenaTablaGrupo, which resizes and
 * restyles the table by way of preparaTablaGrupo before writing the cells.
 */
#include "groups/tablagrupo.h"

#include "foundation/engine.h"

FXTable* creaTablaGrupo(FXComposite* padre, FXObject* destino, FXSelector id, int filasVisibles,
                        int columnasVisibles) {
  auto* marco = new FXVerticalFrame(padre, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* tabla =
      new FXTable(marco, destino, id, TABLE_COL_SIZABLE | TABLE_ROW_SIZABLE | TABLE_READONLY | LAYOUT_FILL);
  tabla->setVisibleRows(filasVisibles);
  tabla->setVisibleColumns(columnasVisibles);
  return tabla;
}

void preparaTablaGrupo(FXTable& tabla, int filas, std::initializer_list<ColumnaGrupo> columnas, FXColor par) {
  tabla.setTableSize(filas, static_cast<FXint>(columnas.size()));
  tabla.setBackColor(FXRGB(255, 255, 255));
  // FOX picks a cell's colour by the parity of its row and column. Both column parities get the
  // same colour, so the stripes run across the whole row.
  for (int c = 0; c < 2; ++c) {
    tabla.setCellColor(0, c, par);
    tabla.setCellColor(1, c, FXRGB(240, 255, 240));
  }
  tabla.setRowHeaderWidth(0);
  int c = 0;
  for (const ColumnaGrupo& columna : columnas) {
    tabla.setColumnText(c, columna.titulo);
    tabla.setColumnWidth(c++, columna.ancho);
  }
}

void llenaTablaGrupo(FXTable& tabla, const Resultado& filas, std::initializer_list<ColumnaGrupo> columnas,
                     FXColor par, int aLaDerecha) {
  const int n = filas.filas();
  const int columnasMostradas = static_cast<int>(columnas.size());
  preparaTablaGrupo(tabla, n + 2, columnas, par);
  for (int i = 0; i < n; ++i) {
    for (int c = 0; c < columnasMostradas; ++c) {
      // The result must have at least as many columns as the list of headers. A null value shows
      // as an empty cell, since PQgetvalue returns an empty string for it.
      tabla.setItemText(i, c, PQgetvalue(filas.get(), i, c));
      // An index outside the shown columns, such as -1, leaves every filled cell left-aligned.
      if (c != aLaDerecha) tabla.setItemJustify(i, c, FXTableItem::LEFT);
    }
  }
}
