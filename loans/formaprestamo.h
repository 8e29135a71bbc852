#ifndef LOANS_FORMAPRESTAMO_H
#define LOANS_FORMAPRESTAMO_H

#include <fx.h>

#include "foundation/date.h"
#include "foundation/dinero.h"

class cFecha;

// How the loan forms are built, and how they read and show their numbers
// and dates.

namespace forma {

inline constexpr FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;
inline constexpr FXuint kEntero = kCampo | TEXTFIELD_INTEGER | JUSTIFY_RIGHT;
inline constexpr FXuint kReal = kCampo | TEXTFIELD_REAL | JUSTIFY_RIGHT;
inline constexpr FXuint kEtiqueta = JUSTIFY_RIGHT | LAYOUT_FILL_X | LAYOUT_CENTER_Y;
inline constexpr FXuint kComando = BUTTON_NORMAL | ICON_BEFORE_TEXT | LAYOUT_FILL_X;

// Label/field pairs three cells each: the caption, the field and what goes
// beside it (a button, or nothing).
FXMatrix* grilla(FXComposite* padre, int pares);
void nada(FXComposite* grilla);
FXTextField* campo(FXComposite* grilla, const char* etiqueta, int ancho, FXuint opciones = kCampo,
                   FXObject* destino = nullptr, FXSelector id = 0);
// A date field with its calendar button.
cFecha* campoFecha(FXComposite* grilla, const char* etiqueta, FXObject* destino, FXSelector calendario,
                   FXIcon* icono, FXSelector id = 0);
// A pick-only list.
FXComboBox* desplegable(FXComposite* grilla, const char* etiqueta, int visibles, FXObject* destino = nullptr,
                        FXSelector id = 0);
FXCheckButton* marca(FXComposite* grilla, const char* etiqueta);
FXVerticalFrame* pestana(FXTabBook* libro, const char* titulo);
// A read-only table in a sunken frame, white with its first row tinted.
FXTable* tabla(FXComposite* padre, FXObject* destino, FXSelector id, int filas, int columnas,
               FXColor tinte = FXRGB(0xF0, 0xF0, 0xF0));

}  // namespace forma

// A rate or a quantity typed in the field named nombre, exact; text that is
// not a number is refused naming the field.
Decimal numeroDe(const FXTextField* campo, const char* nombre);
// The same for a record field typed double.
double realDe(const FXTextField* campo, const char* nombre);
// The amount typed in a money field, in exact cents; text that is not an
// amount is refused naming the field (nombre), never read as 0.
Dinero montoDe(const FXTextField* campo, const char* nombre);
// The whole part of what the field holds, typed as an integer or a real.
int enteroDe(const FXTextField* campo);
void muestraReal(FXTextField* campo, double valor);
void muestraReal(FXTextField* campo, Dinero valor);
void muestraEntero(FXTextField* campo, int valor);
// A stored date as "dd/mm/yyyy" (the year right-aligned in four places).
void muestraFecha(FXTextField* campo, const date& fecha);
// A typed date, the century given to a short year.
date fechaDe(const FXTextField* campo);

#endif
