#ifndef LOANS_FORMAPRESTAMO_H
#define LOANS_FORMAPRESTAMO_H

#include <fx.h>

#include "foundation/date.h"

// How the loan forms read and show their numbers and dates.

double realDe(const FXTextField* campo);
// The whole part of what the field holds, typed as an integer or a real.
int enteroDe(const FXTextField* campo);
void muestraReal(FXTextField* campo, double valor);
void muestraEntero(FXTextField* campo, int valor);
// A stored date as "dd/mm/yyyy" (the year right-aligned in four places).
void muestraFecha(FXTextField* campo, const date& fecha);
// A typed date, the century given to a short year.
date fechaDe(const FXTextField* campo);

#endif
