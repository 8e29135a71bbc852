#include "members/tablabeneficiarios.h"

#include "foundation/dialogos.h"
#include "members/beneficiario.h"

void muestraBeneficiarios(FXTable* tabla, lista<cBeneficiario>& beneficiarios) {
  tabla->setTableSize(beneficiarios.count, 3);
  tabla->setBackColor(FXRGB(255, 255, 255));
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
  if (fila < 0 || fila >= beneficiarios.count) return -1;
  if (beneficiarios.Item(fila).Deleted()) {
    mensajeError(dueno, MBOX_OK, "Error", "El registro ya se encuentra borrado");
    return -1;
  }
  return fila;
}
