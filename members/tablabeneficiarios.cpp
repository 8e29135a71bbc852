/*
 * Builds the beneficiaries tab, fills its table and turns a choice in it back into a list
 * position. The functions share one rule: table row i is list item i, with deleted items keeping
 * their row, so a row number can index the list directly. After the list changes,
 * muestraBeneficiarios has to run again to keep the two in step.
 */
#include "members/tablabeneficiarios.h"

#include "foundation/dialogos.h"
#include "members/beneficiario.h"

FXTable* hojaBeneficiarios(FXTabBook* pestanas, FXObject* destino, FXSelector idTabla, FXSelector idNuevo,
                           FXIcon* iconoNuevo) {
  new FXTabItem(pestanas, "&Beneficiarios");
  auto* hoja = new FXVerticalFrame(pestanas, FRAME_RAISED | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* marco = new FXVerticalFrame(hoja, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0,
                                    0, 0, 0, 0, 0);
  auto* tabla =
      new FXTable(marco, destino, idTabla,
                  TABLE_COL_SIZABLE | TABLE_ROW_SIZABLE | TABLE_READONLY | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  tabla->setVisibleRows(7);
  tabla->setVisibleColumns(3);
  new FXButton(hoja, "&Nuevo", iconoNuevo, destino, idNuevo, ICON_BEFORE_TEXT | BUTTON_NORMAL);
  return tabla;
}

void muestraBeneficiarios(FXTable* tabla, lista<cBeneficiario>& beneficiarios) {
  tabla->setTableSize(beneficiarios.count, 3);
  tabla->setBackColor(FXRGB(255, 255, 255));
  // The first two arguments are even/odd classes, not one cell: (0, 0) and (0, 1) together tint
  // rows 0, 2, 4 and so on, and leave the odd rows as they are.
  tabla->setCellColor(0, 0, FXRGB(240, 255, 240));
  tabla->setCellColor(0, 1, FXRGB(240, 255, 240));
  const struct {
    const char* titulo;
    int ancho;
  } columnas[] = {{"No", 30}, {"Nombre", 300}, {"%", 48}};
  for (int c = 0; c < 3; ++c) {
    tabla->setColumnText(c, columnas[c].titulo);
    tabla->setColumnWidth(c, columnas[c].ancho);
  }
  tabla->setRowHeaderWidth(0);
  for (int i = 0; i < beneficiarios.count; ++i) {
    const cBeneficiario persona = beneficiarios.Item(i);
    tabla->setItemText(i, 0, FXStringVal(i + 1));
    tabla->setItemJustify(i, 0, FXTableItem::RIGHT);
    tabla->setItemText(
        i, 1, FXStringFormat("%s %s %s", persona.getNombre(), persona.getPaterno(), persona.getMaterno()));
    // Up to eight significant digits without trailing zeros: 33.5 shows as "33.5" and 50 as "50".
    tabla->setItemText(i, 2, FXStringFormat("%.8g", persona.getPorcentajeBeneficiario()));
    tabla->setItemJustify(i, 2, FXTableItem::RIGHT);
    if (persona.Deleted())
      for (int c : {1, 2}) tabla->setItemStipple(i, c, STIPPLE_HORZ);
  }
}

int beneficiarioElegido(FXWindow* dueno, FXTable* tabla, const void* celda,
                        lista<cBeneficiario>& beneficiarios) {
  const auto* posicion = static_cast<const FXTablePos*>(celda);
  const int fila = posicion ? posicion->row : tabla->getCurrentRow();
  // Guards the list access below: a table without a current cell gives a negative row, and an
  // empty list refuses row 0.
  if (fila < 0 || fila >= beneficiarios.count) return -1;
  if (beneficiarios.Item(fila).Deleted()) {
    mensajeError(dueno, MBOX_OK, "Error", "El registro ya se encuentra borrado");
    return -1;
  }
  return fila;
}
