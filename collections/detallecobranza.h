#ifndef COLLECTIONS_DETALLECOBRANZA_H
#define COLLECTIONS_DETALLECOBRANZA_H

#include <fx.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class cFecha;

// What the collection dialogs (agreement, notice, note) build and do alike.

// The icons of a dialog's buttons, which the dialog owns: a button does not
// delete its icon.
using IconosDetalle = std::vector<std::unique_ptr<FXIcon>>;
IconosDetalle creaIconos(FXApp* app, std::initializer_list<const char**> imagenes);

// The dialog's body: a frame holding a grooved box around a two-column grid
// of captions and controls; the column of buttons goes in the frame after
// it.
FXMatrix* gridDetalle(FXComposite* dialogo, FXHorizontalFrame*& marco);

// The free text of the grid's last row: word-wrapped, without scroll bars,
// in a sunken frame that takes the remaining height.
FXText* areaDetalle(FXMatrix* grid, const char* titulo, int filas, int columnas);

// A row of the dialog's grid: the caption, right-aligned, then the control
// the caller adds to the frame returned (with a button after it when it
// has one).
FXHorizontalFrame* filaDetalle(FXMatrix* grid, const char* titulo);

// A button with only an icon, beside the field of its row.
FXButton* botonDeFila(FXComposite* fila, FXIcon* icono, FXObject* destino, FXSelector id);
// A member key and its magnifier, in the row given: Enter in the key sends
// the magnifier's command, with the key as its sender.
FXTextField* campoClaveSocio(FXComposite* fila, FXIcon* buscar, FXObject* destino, FXSelector id);

// The dialog's column of buttons: the icons are the caller's, in the order
// given, each before its text.
struct BotonDetalle {
  const char* texto;
  FXIcon* icono;
  FXSelector id;
};
void botonesDetalle(FXComposite* marco, FXObject* destino, const std::vector<BotonDetalle>& botones);

// A fixed drop-down list of the entries given, with none current.
FXComboBox* listaFija(FXComposite* fila, FXObject* destino, FXSelector id, int visibles,
                      std::initializer_list<const char*> entradas = {});

// The position of a stored list position in the list: -1 when it is none of
// the list's entries.
FXint entradaDeLista(const FXComboBox& lista, int posicion);

// A date field and its calendar button, in the row given.
cFecha* campoFecha(FXComposite* fila, FXObject* destino, FXIcon* icono, FXSelector id);

// The "Realizo:" list: every user's login in the user catalog's order,
// reloaded now. It only shows who wrote a record, so it is disabled. A
// failed reload throws before the list exists.
FXComboBox* listaRealizo(FXComposite* fila, const std::vector<std::string>& logins);

// Makes the entry whose text is `texto` current; no entry when none is.
void muestraEntrada(FXComboBox& lista, const FXString& texto);

// The logged-in user's login without its trailing blanks.
std::string loginConectado();

// A date field shows a real date as dd/mm/yyyy and anything else empty.
FXString textoDeFecha(const class date& fecha);

// A record's free text for a text area.
FXString textoDe(const class Texto& texto);

// Whether the "Realizo:" text fits its column; when not, the dialog says so.
bool realizoCabe(FXDialogBox& dialogo, const FXTextField& realizo);

// The end of accepting a collection dialog: the question ("Registrar ?" for
// a new record, "Guardar cambios realizados ?" for a stored one) under the
// record's caption, then the store, the success box and the dialog closed
// as accepted. A refused store shows its message and the dialog stays open.
void guardaDetalle(FXDialogBox& dialogo, const char* clase, bool existente,
                   const std::function<void()>& guarda);

#endif
