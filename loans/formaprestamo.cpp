/*
 * Lays out form fields in a FOX matrix and converts between field text and numbers, amounts and
 * dates. The matrix places children in the order they are created, so each builder that adds a
 * captioned field must create exactly three: caption, control and a button or an empty frame. One
 * child more or less would shift every field after it. The conversion functions keep no state;
 * they pass the text to the shared parsers and formatters.
 */
#include "loans/formaprestamo.h"

#include "foundation/currency.h"
#include "foundation/fecha.h"

namespace forma {

// Three columns per pair, so grilla(padre, 2) gives rows of six cells.
FXMatrix* grilla(FXComposite* padre, int pares) {
  return new FXMatrix(padre, 3 * pares, MATRIX_BY_COLUMNS | LAYOUT_FILL_X, 0, 0, 0, 0, 2, 2, 2, 2, 4, 2);
}

// Has no size or border; its use is to take up the third cell of a field that has no button.
void nada(FXComposite* grilla) { new FXFrame(grilla, FRAME_NONE, 0, 0, 0, 0, 0, 0, 0, 0); }

FXTextField* campo(FXComposite* grilla, const char* etiqueta, int ancho, FXuint opciones, FXObject* destino,
                   FXSelector id) {
  new FXLabel(grilla, etiqueta, nullptr, kEtiqueta);
  auto* texto = new FXTextField(grilla, ancho, destino, id, opciones);
  nada(grilla);
  return texto;
}

cFecha* campoFecha(FXComposite* grilla, const char* etiqueta, FXObject* destino, FXSelector calendario,
                   FXIcon* icono, FXSelector id) {
  new FXLabel(grilla, etiqueta, nullptr, kEtiqueta);
  // Only a field with a command of its own tells the window: a field sends
  // the window its keys too, and under message 0 they would come back to it
  // through the window's focus without end.
  auto* fecha = new cFecha(destino, grilla, 10, id ? destino : nullptr, id, kCampo);
  // The button fills the third cell, so nada is not called here.
  new FXButton(grilla, "", icono, destino, calendario, BUTTON_NORMAL);
  return fecha;
}

FXComboBox* desplegable(FXComposite* grilla, const char* etiqueta, int visibles, FXObject* destino,
                        FXSelector id) {
  new FXLabel(grilla, etiqueta, nullptr, kEtiqueta);
  auto* combo =
      new FXComboBox(grilla, 20, destino, id, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X);
  combo->setNumVisible(visibles);
  nada(grilla);
  return combo;
}

FXCheckButton* marca(FXComposite* grilla, const char* etiqueta) {
  new FXLabel(grilla, etiqueta, nullptr, kEtiqueta);
  // The box's own text stays empty because the caption already sits in the first cell.
  auto* casilla = new FXCheckButton(grilla, "");
  nada(grilla);
  return casilla;
}

FXVerticalFrame* pestana(FXTabBook* libro, const char* titulo) {
  // FXTabBook pairs its children by turns, a tab and then its page, so the item must be created
  // just before the frame that is returned.
  new FXTabItem(libro, titulo);
  return new FXVerticalFrame(libro, FRAME_RAISED | LAYOUT_FILL);
}

FXTable* tabla(FXComposite* padre, FXObject* destino, FXSelector id, int filas, int columnas, FXColor tinte) {
  auto* marco = new FXVerticalFrame(padre, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* t = new FXTable(marco, destino, id, TABLE_READONLY | TABLE_COL_SIZABLE | LAYOUT_FILL);
  t->setVisibleRows(filas);
  t->setVisibleColumns(columnas);
  t->setRowHeaderWidth(0);
  t->setBackColor(FXRGB(255, 255, 255));
  // FOX picks these colours by whether the row and the column are even or odd. Setting (0, 0) and
  // (0, 1) therefore tints the even rows, counted from 0, across all columns.
  t->setCellColor(0, 0, tinte);
  t->setCellColor(0, 1, tinte);
  return t;
}

}  // namespace forma

Decimal numeroDe(const FXTextField* campo, const char* nombre) {
  return numeroCapturado(campo->getText(), nombre);
}

double realDe(const FXTextField* campo, const char* nombre) { return numeroDe(campo, nombre).aReal(); }

Dinero montoDe(const FXTextField* campo, const char* nombre) {
  return montoCapturado(campo->getText(), nombre);
}

// The text is read as a real and cut toward zero, so "12.7" gives 12.
int enteroDe(const FXTextField* campo) { return static_cast<int>(FXFloatVal(campo->getText())); }

void muestraReal(FXTextField* campo, double valor) { campo->setText(textoReal(valor)); }
void muestraReal(FXTextField* campo, Dinero valor) { campo->setText(importeEditable(valor)); }

void muestraEntero(FXTextField* campo, int valor) { campo->setText(FXStringVal(valor)); }

void muestraFecha(FXTextField* campo, const date& fecha) {
  // 5 March 2024 shows as "05/03/2024"; a year of three digits gets a leading space.
  campo->setText(FXStringFormat("%02d/%02d/%4d", fecha.day(), fecha.month(), fecha.year()));
}

date fechaDe(const FXTextField* campo) { return fechaTecleada(campo->getText()); }
