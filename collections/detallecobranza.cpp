/*
 * Builds the widgets the FOX collection dialogs share and carries out their common checks and
 * saving. A dialog starts with gridDetalle, which hands back both the grid for the rows and the
 * frame that botonesDetalle fills with the button column. Rows come from filaDetalle or
 * areaDetalle, each of which puts exactly two children in the grid, so captions and controls stay
 * paired. For accepting, realizoCabe checks the length of a name, and guardaDetalle asks, runs the
 * caller's store and closes the dialog.
 */
#include "collections/detallecobranza.h"

#include "foundation/conexiones.h"
#include "foundation/date.h"
#include "foundation/dialogos.h"
#include "foundation/engine.h"
#include "foundation/fecha.h"
#include "foundation/mstring.h"
#include "foundation/registro.h"
#include "foundation/utf8.h"

IconosDetalle creaIconos(FXApp* app, std::initializer_list<const char**> imagenes) {
  IconosDetalle iconos;
  for (const char** imagen : imagenes) iconos.emplace_back(new FXXPMIcon(app, imagen));
  return iconos;
}

FXMatrix* gridDetalle(FXComposite* dialogo, FXHorizontalFrame*& marco) {
  marco = new FXHorizontalFrame(dialogo, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  auto* grupo = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  // With two columns the matrix places its children row by row, so one extra child added directly
  // would shift every caption and control after it.
  return new FXMatrix(grupo, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X | LAYOUT_FILL_Y);
}

FXText* areaDetalle(FXMatrix* grid, const char* titulo, int filas, int columnas) {
  new FXLabel(grid, titulo, nullptr, JUSTIFY_RIGHT | LAYOUT_FILL_X);
  auto* hundido = new FXHorizontalFrame(
      grid, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X | LAYOUT_FILL_Y | LAYOUT_FILL_COLUMN | LAYOUT_FILL_ROW,
      0, 0, 0, 0, 0, 0, 0, 0);
  auto* area = new FXText(hundido, nullptr, 0,
                          TEXT_WORDWRAP | VSCROLLER_NEVER | HSCROLLER_NEVER | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  area->setVisibleRows(filas);
  area->setVisibleColumns(columnas);
  return area;
}

FXHorizontalFrame* filaDetalle(FXMatrix* grid, const char* titulo) {
  new FXLabel(grid, titulo, nullptr, JUSTIFY_RIGHT | LAYOUT_FILL_X | LAYOUT_CENTER_Y);
  return new FXHorizontalFrame(grid, LAYOUT_FILL_X | LAYOUT_FILL_COLUMN, 0, 0, 0, 0, 0, 0, 0, 0);
}

FXButton* botonDeFila(FXComposite* fila, FXIcon* icono, FXObject* destino, FXSelector id) {
  return new FXButton(fila, FXString::null, icono, destino, id, BUTTON_NORMAL | LAYOUT_CENTER_Y);
}

FXTextField* campoClaveSocio(FXComposite* fila, FXIcon* buscar, FXObject* destino, FXSelector id) {
  // TEXTFIELD_ENTER_ONLY keeps the command from being sent when the field merely loses focus.
  // Field and button share the id, so the handler has to tell them apart by the sender.
  auto* clave = new FXTextField(fila, 15, destino, id,
                                TEXTFIELD_LIMITED | TEXTFIELD_ENTER_ONLY | FRAME_SUNKEN | FRAME_THICK);
  botonDeFila(fila, buscar, destino, id);
  return clave;
}

void botonesDetalle(FXComposite* marco, FXObject* destino, const std::vector<BotonDetalle>& botones) {
  auto* columna = new FXVerticalFrame(marco, LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  for (const BotonDetalle& boton : botones)
    new FXButton(columna, boton.texto, boton.icono, destino, boton.id,
                 BUTTON_NORMAL | ICON_BEFORE_TEXT | LAYOUT_FILL_X);
}

FXComboBox* listaFija(FXComposite* fila, FXObject* destino, FXSelector id, int visibles,
                      std::initializer_list<const char*> entradas) {
  auto* lista = new FXComboBox(fila, 20, destino, id, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  for (const char* entrada : entradas) lista->appendItem(entrada);
  lista->setNumVisible(visibles);
  // Cleared after the fill, so that appending entries cannot leave one of them selected.
  lista->setCurrentItem(-1);
  return lista;
}

// Positions count from 0: in a list of 6 entries, 0 to 5 come back as given, while 6 or -2 gives
// -1.
FXint entradaDeLista(const FXComboBox& lista, int posicion) {
  return posicion >= 0 && posicion < lista.getNumItems() ? posicion : -1;
}

cFecha* campoFecha(FXComposite* fila, FXObject* destino, FXIcon* icono, FXSelector id) {
  auto* campo = new cFecha(destino, fila, 10, nullptr, 0, TEXTFIELD_NORMAL);
  botonDeFila(fila, icono, destino, id);
  return campo;
}

FXComboBox* listaRealizo(FXComposite* fila, const std::vector<std::string>& logins) {
  auto* lista = new FXComboBox(fila, 20, nullptr, 0, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  lista->setNumVisible(10);
  for (const std::string& login : logins) lista->appendItem(login.c_str());
  lista->setCurrentItem(-1);
  lista->disable();
  return lista;
}

void muestraEntrada(FXComboBox& lista, const FXString& texto) {
  // Cleared first, so an unmatched text does not leave the previous entry showing; among
  // duplicates the first match wins.
  lista.setCurrentItem(-1);
  for (FXint i = 0; i < lista.getNumItems(); ++i) {
    if (lista.getItemText(i) == texto) {
      lista.setCurrentItem(i);
      return;
    }
  }
}

std::string loginConectado() {
  std::string login = glogin;
  // For a login of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
  // text is erased.
  login.erase(login.find_last_not_of(' ') + 1);
  return login;
}

FXString textoDeFecha(const date& fecha) {
  if (!fecha.valid()) return FXString::null;
  // Day 5 of month 3 of 2024 gives 05/03/2024.
  return FXStringFormat("%02d/%02d/%04d", fecha.day(), fecha.month(), fecha.year());
}

FXString textoDe(const Texto& texto) {
  std::vector<char> copia(static_cast<size_t>(texto.getLen()));
  return texto.getTexto(copia.data());
}

bool realizoCabe(FXDialogBox& dialogo, const FXTextField& realizo) {
  try {
    revisaCaptura(realizo.getText().text(), 40, "Quien realizó");
    return true;
  } catch (const ErrorTexto& falla) {
    reportaFalla(&dialogo, falla);
    return false;
  }
}

void guardaDetalle(FXDialogBox& dialogo, const char* clase, bool existente,
                   const std::function<void()>& guarda) {
  try {
    const char* pide = existente ? "Guardar cambios realizados ?" : "Registrar ?";
    // Any answer but Yes stores nothing and leaves the dialog open.
    if (pregunta(&dialogo, MBOX_YES_NO, clase, pide) != MBOX_CLICKED_YES) return;
    // An ErrorTexto thrown here skips both the success box and the closing; other exception types
    // pass on to the caller.
    guarda();
    mensajeInformacion(&dialogo, MBOX_OK, clase, "Transacción exitosa");
    dialogo.handle(&dialogo, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), nullptr);
  } catch (const ErrorTexto& falla) {
    reportaFalla(&dialogo, falla);
  }
}
