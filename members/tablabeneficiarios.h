#ifndef MEMBERS_TABLABENEFICIARIOS_H
#define MEMBERS_TABLABENEFICIARIOS_H

#include <fx.h>

#include "foundation/lista.h"

class cBeneficiario;

// The "Beneficiarios" tab of a product's detail window: a read-only table
// (`idTabla`, seven rows by three columns visible) and a "&Nuevo" button
// (`idNuevo`) below it, both sending to `destino`. Answers the table.
FXTable* hojaBeneficiarios(FXTabBook* pestanas, FXObject* destino, FXSelector idTabla, FXSelector idNuevo,
                           FXIcon* iconoNuevo);

// A product's beneficiaries in a table: number, full name and share, a
// deleted one struck through.
void muestraBeneficiarios(FXTable* tabla, lista<cBeneficiario>& beneficiarios);

// The row a double click (`celda`, or the current row) chose in that table;
// -1 when it holds no beneficiary or a deleted one, which the user is told.
int beneficiarioElegido(FXWindow* dueno, FXTable* tabla, const void* celda,
                        lista<cBeneficiario>& beneficiarios);

#endif
