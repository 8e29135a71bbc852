#ifndef ACCOUNTING_MARCOREGISTRO_H
#define ACCOUNTING_MARCOREGISTRO_H

#include <fx.h>

#include <vector>

// The layout the depreciation type and asset dialogs share: on the left a
// grooved box with the list of records, in the middle an identification
// box above the form, on the right the buttons "&Nuevo", "&Buscar" and
// "&Borrar" from the top and "&Cerrar" (the dialog's cancel) with
// "&Aceptar" above it from the bottom.
struct MarcoRegistro {
  FXList* lista;
  FXVerticalFrame* centro;   // the form goes here, below the identification
  FXMatrix* identificacion;  // caption and field of the identifier go here
};

// What the buttons send, and their icons (new, find, delete, close, OK).
struct BotonesRegistro {
  FXSelector nuevo;
  FXSelector buscar;
  FXSelector borrar;
  FXSelector aceptar;
};

MarcoRegistro construyeMarco(FXDialogBox* dialogo, const char* tituloLista, int anchoLista,
                             FXSelector idLista, const BotonesRegistro& botones,
                             const std::vector<FXIcon*>& iconos);

#endif
