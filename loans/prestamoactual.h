#ifndef LOANS_PRESTAMOACTUAL_H
#define LOANS_PRESTAMOACTUAL_H

#include "loans/prestamos.h"

// The loan the officer is working on: the loan window edits it, the type
// change dialog loads into it and the cash desk's windows read it. It lives
// from start-up to exit, whatever window is open.
extern cPrestamos prestamo;

#endif
