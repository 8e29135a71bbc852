#include "loans/formaprestamo.h"

#include "foundation/currency.h"
#include "foundation/fecha.h"

double realDe(const FXTextField* campo) { return FXFloatVal(campo->getText()); }

int enteroDe(const FXTextField* campo) { return static_cast<int>(FXFloatVal(campo->getText())); }

void muestraReal(FXTextField* campo, double valor) { campo->setText(textoReal(valor)); }

void muestraEntero(FXTextField* campo, int valor) { campo->setText(FXStringVal(valor)); }

void muestraFecha(FXTextField* campo, const date& fecha) {
  campo->setText(FXStringFormat("%02d/%02d/%4d", fecha.day(), fecha.month(), fecha.year()));
}

date fechaDe(const FXTextField* campo) { return fechaTecleada(campo->getText()); }
