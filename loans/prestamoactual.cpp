/*
 * Defines the single object that the header declares extern.
 */
#include "loans/prestamoactual.h"

cPrestamos prestamo;
